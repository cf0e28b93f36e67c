#pragma once

// NOTE: one entry a line; clang-format would read "GLint* params" in the macro arguments
// as a product and break the lists.
// clang-format off
// OpenGL 1.1, in byte order of the names; that order is the lookup order.
#define QUENDRILGL_GL11_ENTRY_POINTS(X) \
  X(void, glAccum, (GLenum op, GLfloat value)) \
  X(void, glAlphaFunc, (GLenum func, GLclampf ref)) \
  X(GLboolean, glAreTexturesResident, (GLsizei n, const GLuint* textures, GLboolean* residences)) \
  X(void, glArrayElement, (GLint i)) \
  X(void, glBegin, (GLenum mode)) \
  X(void, glBindTexture, (GLenum target, GLuint texture)) \
  X(void, glBitmap, (GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig, GLfloat xmove, GLfloat ymove, const GLubyte* bitmap)) \
  X(void, glBlendFunc, (GLenum sfactor, GLenum dfactor)) \
  X(void, glCallList, (GLuint list)) \
  X(void, glCallLists, (GLsizei n, GLenum type, const GLvoid* lists)) \
  X(void, glClear, (GLbitfield mask)) \
  X(void, glClearAccum, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha)) \
  X(void, glClearColor, (GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha)) \
  X(void, glClearDepth, (GLclampd depth)) \
  X(void, glClearIndex, (GLfloat c)) \
  X(void, glClearStencil, (GLint s)) \
  X(void, glClipPlane, (GLenum plane, const GLdouble* equation)) \
  X(void, glColor3b, (GLbyte red, GLbyte green, GLbyte blue)) \
  X(void, glColor3bv, (const GLbyte* v)) \
  X(void, glColor3d, (GLdouble red, GLdouble green, GLdouble blue)) \
  X(void, glColor3dv, (const GLdouble* v)) \
  X(void, glColor3f, (GLfloat red, GLfloat green, GLfloat blue)) \
  X(void, glColor3fv, (const GLfloat* v)) \
  X(void, glColor3i, (GLint red, GLint green, GLint blue)) \
  X(void, glColor3iv, (const GLint* v)) \
  X(void, glColor3s, (GLshort red, GLshort green, GLshort blue)) \
  X(void, glColor3sv, (const GLshort* v)) \
  X(void, glColor3ub, (GLubyte red, GLubyte green, GLubyte blue)) \
  X(void, glColor3ubv, (const GLubyte* v)) \
  X(void, glColor3ui, (GLuint red, GLuint green, GLuint blue)) \
  X(void, glColor3uiv, (const GLuint* v)) \
  X(void, glColor3us, (GLushort red, GLushort green, GLushort blue)) \
  X(void, glColor3usv, (const GLushort* v)) \
  X(void, glColor4b, (GLbyte red, GLbyte green, GLbyte blue, GLbyte alpha)) \
  X(void, glColor4bv, (const GLbyte* v)) \
  X(void, glColor4d, (GLdouble red, GLdouble green, GLdouble blue, GLdouble alpha)) \
  X(void, glColor4dv, (const GLdouble* v)) \
  X(void, glColor4f, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha)) \
  X(void, glColor4fv, (const GLfloat* v)) \
  X(void, glColor4i, (GLint red, GLint green, GLint blue, GLint alpha)) \
  X(void, glColor4iv, (const GLint* v)) \
  X(void, glColor4s, (GLshort red, GLshort green, GLshort blue, GLshort alpha)) \
  X(void, glColor4sv, (const GLshort* v)) \
  X(void, glColor4ub, (GLubyte red, GLubyte green, GLubyte blue, GLubyte alpha)) \
  X(void, glColor4ubv, (const GLubyte* v)) \
  X(void, glColor4ui, (GLuint red, GLuint green, GLuint blue, GLuint alpha)) \
  X(void, glColor4uiv, (const GLuint* v)) \
  X(void, glColor4us, (GLushort red, GLushort green, GLushort blue, GLushort alpha)) \
  X(void, glColor4usv, (const GLushort* v)) \
  X(void, glColorMask, (GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha)) \
  X(void, glColorMaterial, (GLenum face, GLenum mode)) \
  X(void, glColorPointer, (GLint size, GLenum type, GLsizei stride, const GLvoid* pointer)) \
  X(void, glCopyPixels, (GLint x, GLint y, GLsizei width, GLsizei height, GLenum type)) \
  X(void, glCopyTexImage1D, (GLenum target, GLint level, GLenum internalformat, GLint x, GLint y, GLsizei width, GLint border)) \
  X(void, glCopyTexImage2D, (GLenum target, GLint level, GLenum internalformat, GLint x, GLint y, GLsizei width, GLsizei height, GLint border)) \
  X(void, glCopyTexSubImage1D, (GLenum target, GLint level, GLint xoffset, GLint x, GLint y, GLsizei width)) \
  X(void, glCopyTexSubImage2D, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x, GLint y, GLsizei width, GLsizei height)) \
  X(void, glCullFace, (GLenum mode)) \
  X(void, glDeleteLists, (GLuint list, GLsizei range)) \
  X(void, glDeleteTextures, (GLsizei n, const GLuint* textures)) \
  X(void, glDepthFunc, (GLenum func)) \
  X(void, glDepthMask, (GLboolean flag)) \
  X(void, glDepthRange, (GLclampd zNear, GLclampd zFar)) \
  X(void, glDisable, (GLenum cap)) \
  X(void, glDisableClientState, (GLenum array)) \
  X(void, glDrawArrays, (GLenum mode, GLint first, GLsizei count)) \
  X(void, glDrawBuffer, (GLenum mode)) \
  X(void, glDrawElements, (GLenum mode, GLsizei count, GLenum type, const GLvoid* indices)) \
  X(void, glDrawPixels, (GLsizei width, GLsizei height, GLenum format, GLenum type, const GLvoid* pixels)) \
  X(void, glEdgeFlag, (GLboolean flag)) \
  X(void, glEdgeFlagPointer, (GLsizei stride, const GLvoid* pointer)) \
  X(void, glEdgeFlagv, (const GLboolean* flag)) \
  X(void, glEnable, (GLenum cap)) \
  X(void, glEnableClientState, (GLenum array)) \
  X(void, glEnd, (void)) \
  X(void, glEndList, (void)) \
  X(void, glEvalCoord1d, (GLdouble u)) \
  X(void, glEvalCoord1dv, (const GLdouble* u)) \
  X(void, glEvalCoord1f, (GLfloat u)) \
  X(void, glEvalCoord1fv, (const GLfloat* u)) \
  X(void, glEvalCoord2d, (GLdouble u, GLdouble v)) \
  X(void, glEvalCoord2dv, (const GLdouble* u)) \
  X(void, glEvalCoord2f, (GLfloat u, GLfloat v)) \
  X(void, glEvalCoord2fv, (const GLfloat* u)) \
  X(void, glEvalMesh1, (GLenum mode, GLint i1, GLint i2)) \
  X(void, glEvalMesh2, (GLenum mode, GLint i1, GLint i2, GLint j1, GLint j2)) \
  X(void, glEvalPoint1, (GLint i)) \
  X(void, glEvalPoint2, (GLint i, GLint j)) \
  X(void, glFeedbackBuffer, (GLsizei size, GLenum type, GLfloat* buffer)) \
  X(void, glFinish, (void)) \
  X(void, glFlush, (void)) \
  X(void, glFogf, (GLenum pname, GLfloat param)) \
  X(void, glFogfv, (GLenum pname, const GLfloat* params)) \
  X(void, glFogi, (GLenum pname, GLint param)) \
  X(void, glFogiv, (GLenum pname, const GLint* params)) \
  X(void, glFrontFace, (GLenum mode)) \
  X(void, glFrustum, (GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear, GLdouble zFar)) \
  X(GLuint, glGenLists, (GLsizei range)) \
  X(void, glGenTextures, (GLsizei n, GLuint* textures)) \
  X(void, glGetBooleanv, (GLenum pname, GLboolean* params)) \
  X(void, glGetClipPlane, (GLenum plane, GLdouble* equation)) \
  X(void, glGetDoublev, (GLenum pname, GLdouble* params)) \
  X(GLenum, glGetError, (void)) \
  X(void, glGetFloatv, (GLenum pname, GLfloat* params)) \
  X(void, glGetIntegerv, (GLenum pname, GLint* params)) \
  X(void, glGetLightfv, (GLenum light, GLenum pname, GLfloat* params)) \
  X(void, glGetLightiv, (GLenum light, GLenum pname, GLint* params)) \
  X(void, glGetMapdv, (GLenum target, GLenum query, GLdouble* v)) \
  X(void, glGetMapfv, (GLenum target, GLenum query, GLfloat* v)) \
  X(void, glGetMapiv, (GLenum target, GLenum query, GLint* v)) \
  X(void, glGetMaterialfv, (GLenum face, GLenum pname, GLfloat* params)) \
  X(void, glGetMaterialiv, (GLenum face, GLenum pname, GLint* params)) \
  X(void, glGetPixelMapfv, (GLenum map, GLfloat* values)) \
  X(void, glGetPixelMapuiv, (GLenum map, GLuint* values)) \
  X(void, glGetPixelMapusv, (GLenum map, GLushort* values)) \
  X(void, glGetPointerv, (GLenum pname, GLvoid** params)) \
  X(void, glGetPolygonStipple, (GLubyte* mask)) \
  X(const GLubyte*, glGetString, (GLenum name)) \
  X(void, glGetTexEnvfv, (GLenum target, GLenum pname, GLfloat* params)) \
  X(void, glGetTexEnviv, (GLenum target, GLenum pname, GLint* params)) \
  X(void, glGetTexGendv, (GLenum coord, GLenum pname, GLdouble* params)) \
  X(void, glGetTexGenfv, (GLenum coord, GLenum pname, GLfloat* params)) \
  X(void, glGetTexGeniv, (GLenum coord, GLenum pname, GLint* params)) \
  X(void, glGetTexImage, (GLenum target, GLint level, GLenum format, GLenum type, GLvoid* pixels)) \
  X(void, glGetTexLevelParameterfv, (GLenum target, GLint level, GLenum pname, GLfloat* params)) \
  X(void, glGetTexLevelParameteriv, (GLenum target, GLint level, GLenum pname, GLint* params)) \
  X(void, glGetTexParameterfv, (GLenum target, GLenum pname, GLfloat* params)) \
  X(void, glGetTexParameteriv, (GLenum target, GLenum pname, GLint* params)) \
  X(void, glHint, (GLenum target, GLenum mode)) \
  X(void, glIndexMask, (GLuint mask)) \
  X(void, glIndexPointer, (GLenum type, GLsizei stride, const GLvoid* pointer)) \
  X(void, glIndexd, (GLdouble c)) \
  X(void, glIndexdv, (const GLdouble* c)) \
  X(void, glIndexf, (GLfloat c)) \
  X(void, glIndexfv, (const GLfloat* c)) \
  X(void, glIndexi, (GLint c)) \
  X(void, glIndexiv, (const GLint* c)) \
  X(void, glIndexs, (GLshort c)) \
  X(void, glIndexsv, (const GLshort* c)) \
  X(void, glIndexub, (GLubyte c)) \
  X(void, glIndexubv, (const GLubyte* c)) \
  X(void, glInitNames, (void)) \
  X(void, glInterleavedArrays, (GLenum format, GLsizei stride, const GLvoid* pointer)) \
  X(GLboolean, glIsEnabled, (GLenum cap)) \
  X(GLboolean, glIsList, (GLuint list)) \
  X(GLboolean, glIsTexture, (GLuint texture)) \
  X(void, glLightModelf, (GLenum pname, GLfloat param)) \
  X(void, glLightModelfv, (GLenum pname, const GLfloat* params)) \
  X(void, glLightModeli, (GLenum pname, GLint param)) \
  X(void, glLightModeliv, (GLenum pname, const GLint* params)) \
  X(void, glLightf, (GLenum light, GLenum pname, GLfloat param)) \
  X(void, glLightfv, (GLenum light, GLenum pname, const GLfloat* params)) \
  X(void, glLighti, (GLenum light, GLenum pname, GLint param)) \
  X(void, glLightiv, (GLenum light, GLenum pname, const GLint* params)) \
  X(void, glLineStipple, (GLint factor, GLushort pattern)) \
  X(void, glLineWidth, (GLfloat width)) \
  X(void, glListBase, (GLuint base)) \
  X(void, glLoadIdentity, (void)) \
  X(void, glLoadMatrixd, (const GLdouble* m)) \
  X(void, glLoadMatrixf, (const GLfloat* m)) \
  X(void, glLoadName, (GLuint name)) \
  X(void, glLogicOp, (GLenum opcode)) \
  X(void, glMap1d, (GLenum target, GLdouble u1, GLdouble u2, GLint stride, GLint order, const GLdouble* points)) \
  X(void, glMap1f, (GLenum target, GLfloat u1, GLfloat u2, GLint stride, GLint order, const GLfloat* points)) \
  X(void, glMap2d, (GLenum target, GLdouble u1, GLdouble u2, GLint ustride, GLint uorder, GLdouble v1, GLdouble v2, GLint vstride, GLint vorder, const GLdouble* points)) \
  X(void, glMap2f, (GLenum target, GLfloat u1, GLfloat u2, GLint ustride, GLint uorder, GLfloat v1, GLfloat v2, GLint vstride, GLint vorder, const GLfloat* points)) \
  X(void, glMapGrid1d, (GLint un, GLdouble u1, GLdouble u2)) \
  X(void, glMapGrid1f, (GLint un, GLfloat u1, GLfloat u2)) \
  X(void, glMapGrid2d, (GLint un, GLdouble u1, GLdouble u2, GLint vn, GLdouble v1, GLdouble v2)) \
  X(void, glMapGrid2f, (GLint un, GLfloat u1, GLfloat u2, GLint vn, GLfloat v1, GLfloat v2)) \
  X(void, glMaterialf, (GLenum face, GLenum pname, GLfloat param)) \
  X(void, glMaterialfv, (GLenum face, GLenum pname, const GLfloat* params)) \
  X(void, glMateriali, (GLenum face, GLenum pname, GLint param)) \
  X(void, glMaterialiv, (GLenum face, GLenum pname, const GLint* params)) \
  X(void, glMatrixMode, (GLenum mode)) \
  X(void, glMultMatrixd, (const GLdouble* m)) \
  X(void, glMultMatrixf, (const GLfloat* m)) \
  X(void, glNewList, (GLuint list, GLenum mode)) \
  X(void, glNormal3b, (GLbyte nx, GLbyte ny, GLbyte nz)) \
  X(void, glNormal3bv, (const GLbyte* v)) \
  X(void, glNormal3d, (GLdouble nx, GLdouble ny, GLdouble nz)) \
  X(void, glNormal3dv, (const GLdouble* v)) \
  X(void, glNormal3f, (GLfloat nx, GLfloat ny, GLfloat nz)) \
  X(void, glNormal3fv, (const GLfloat* v)) \
  X(void, glNormal3i, (GLint nx, GLint ny, GLint nz)) \
  X(void, glNormal3iv, (const GLint* v)) \
  X(void, glNormal3s, (GLshort nx, GLshort ny, GLshort nz)) \
  X(void, glNormal3sv, (const GLshort* v)) \
  X(void, glNormalPointer, (GLenum type, GLsizei stride, const GLvoid* pointer)) \
  X(void, glOrtho, (GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear, GLdouble zFar)) \
  X(void, glPassThrough, (GLfloat token)) \
  X(void, glPixelMapfv, (GLenum map, GLsizei mapsize, const GLfloat* values)) \
  X(void, glPixelMapuiv, (GLenum map, GLsizei mapsize, const GLuint* values)) \
  X(void, glPixelMapusv, (GLenum map, GLsizei mapsize, const GLushort* values)) \
  X(void, glPixelStoref, (GLenum pname, GLfloat param)) \
  X(void, glPixelStorei, (GLenum pname, GLint param)) \
  X(void, glPixelTransferf, (GLenum pname, GLfloat param)) \
  X(void, glPixelTransferi, (GLenum pname, GLint param)) \
  X(void, glPixelZoom, (GLfloat xfactor, GLfloat yfactor)) \
  X(void, glPointSize, (GLfloat size)) \
  X(void, glPolygonMode, (GLenum face, GLenum mode)) \
  X(void, glPolygonOffset, (GLfloat factor, GLfloat units)) \
  X(void, glPolygonStipple, (const GLubyte* mask)) \
  X(void, glPopAttrib, (void)) \
  X(void, glPopClientAttrib, (void)) \
  X(void, glPopMatrix, (void)) \
  X(void, glPopName, (void)) \
  X(void, glPrioritizeTextures, (GLsizei n, const GLuint* textures, const GLclampf* priorities)) \
  X(void, glPushAttrib, (GLbitfield mask)) \
  X(void, glPushClientAttrib, (GLbitfield mask)) \
  X(void, glPushMatrix, (void)) \
  X(void, glPushName, (GLuint name)) \
  X(void, glRasterPos2d, (GLdouble x, GLdouble y)) \
  X(void, glRasterPos2dv, (const GLdouble* v)) \
  X(void, glRasterPos2f, (GLfloat x, GLfloat y)) \
  X(void, glRasterPos2fv, (const GLfloat* v)) \
  X(void, glRasterPos2i, (GLint x, GLint y)) \
  X(void, glRasterPos2iv, (const GLint* v)) \
  X(void, glRasterPos2s, (GLshort x, GLshort y)) \
  X(void, glRasterPos2sv, (const GLshort* v)) \
  X(void, glRasterPos3d, (GLdouble x, GLdouble y, GLdouble z)) \
  X(void, glRasterPos3dv, (const GLdouble* v)) \
  X(void, glRasterPos3f, (GLfloat x, GLfloat y, GLfloat z)) \
  X(void, glRasterPos3fv, (const GLfloat* v)) \
  X(void, glRasterPos3i, (GLint x, GLint y, GLint z)) \
  X(void, glRasterPos3iv, (const GLint* v)) \
  X(void, glRasterPos3s, (GLshort x, GLshort y, GLshort z)) \
  X(void, glRasterPos3sv, (const GLshort* v)) \
  X(void, glRasterPos4d, (GLdouble x, GLdouble y, GLdouble z, GLdouble w)) \
  X(void, glRasterPos4dv, (const GLdouble* v)) \
  X(void, glRasterPos4f, (GLfloat x, GLfloat y, GLfloat z, GLfloat w)) \
  X(void, glRasterPos4fv, (const GLfloat* v)) \
  X(void, glRasterPos4i, (GLint x, GLint y, GLint z, GLint w)) \
  X(void, glRasterPos4iv, (const GLint* v)) \
  X(void, glRasterPos4s, (GLshort x, GLshort y, GLshort z, GLshort w)) \
  X(void, glRasterPos4sv, (const GLshort* v)) \
  X(void, glReadBuffer, (GLenum mode)) \
  X(void, glReadPixels, (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, GLvoid* pixels)) \
  X(void, glRectd, (GLdouble x1, GLdouble y1, GLdouble x2, GLdouble y2)) \
  X(void, glRectdv, (const GLdouble* v1, const GLdouble* v2)) \
  X(void, glRectf, (GLfloat x1, GLfloat y1, GLfloat x2, GLfloat y2)) \
  X(void, glRectfv, (const GLfloat* v1, const GLfloat* v2)) \
  X(void, glRecti, (GLint x1, GLint y1, GLint x2, GLint y2)) \
  X(void, glRectiv, (const GLint* v1, const GLint* v2)) \
  X(void, glRects, (GLshort x1, GLshort y1, GLshort x2, GLshort y2)) \
  X(void, glRectsv, (const GLshort* v1, const GLshort* v2)) \
  X(GLint, glRenderMode, (GLenum mode)) \
  X(void, glRotated, (GLdouble angle, GLdouble x, GLdouble y, GLdouble z)) \
  X(void, glRotatef, (GLfloat angle, GLfloat x, GLfloat y, GLfloat z)) \
  X(void, glScaled, (GLdouble x, GLdouble y, GLdouble z)) \
  X(void, glScalef, (GLfloat x, GLfloat y, GLfloat z)) \
  X(void, glScissor, (GLint x, GLint y, GLsizei width, GLsizei height)) \
  X(void, glSelectBuffer, (GLsizei size, GLuint* buffer)) \
  X(void, glShadeModel, (GLenum mode)) \
  X(void, glStencilFunc, (GLenum func, GLint ref, GLuint mask)) \
  X(void, glStencilMask, (GLuint mask)) \
  X(void, glStencilOp, (GLenum fail, GLenum zfail, GLenum zpass)) \
  X(void, glTexCoord1d, (GLdouble s)) \
  X(void, glTexCoord1dv, (const GLdouble* v)) \
  X(void, glTexCoord1f, (GLfloat s)) \
  X(void, glTexCoord1fv, (const GLfloat* v)) \
  X(void, glTexCoord1i, (GLint s)) \
  X(void, glTexCoord1iv, (const GLint* v)) \
  X(void, glTexCoord1s, (GLshort s)) \
  X(void, glTexCoord1sv, (const GLshort* v)) \
  X(void, glTexCoord2d, (GLdouble s, GLdouble t)) \
  X(void, glTexCoord2dv, (const GLdouble* v)) \
  X(void, glTexCoord2f, (GLfloat s, GLfloat t)) \
  X(void, glTexCoord2fv, (const GLfloat* v)) \
  X(void, glTexCoord2i, (GLint s, GLint t)) \
  X(void, glTexCoord2iv, (const GLint* v)) \
  X(void, glTexCoord2s, (GLshort s, GLshort t)) \
  X(void, glTexCoord2sv, (const GLshort* v)) \
  X(void, glTexCoord3d, (GLdouble s, GLdouble t, GLdouble r)) \
  X(void, glTexCoord3dv, (const GLdouble* v)) \
  X(void, glTexCoord3f, (GLfloat s, GLfloat t, GLfloat r)) \
  X(void, glTexCoord3fv, (const GLfloat* v)) \
  X(void, glTexCoord3i, (GLint s, GLint t, GLint r)) \
  X(void, glTexCoord3iv, (const GLint* v)) \
  X(void, glTexCoord3s, (GLshort s, GLshort t, GLshort r)) \
  X(void, glTexCoord3sv, (const GLshort* v)) \
  X(void, glTexCoord4d, (GLdouble s, GLdouble t, GLdouble r, GLdouble q)) \
  X(void, glTexCoord4dv, (const GLdouble* v)) \
  X(void, glTexCoord4f, (GLfloat s, GLfloat t, GLfloat r, GLfloat q)) \
  X(void, glTexCoord4fv, (const GLfloat* v)) \
  X(void, glTexCoord4i, (GLint s, GLint t, GLint r, GLint q)) \
  X(void, glTexCoord4iv, (const GLint* v)) \
  X(void, glTexCoord4s, (GLshort s, GLshort t, GLshort r, GLshort q)) \
  X(void, glTexCoord4sv, (const GLshort* v)) \
  X(void, glTexCoordPointer, (GLint size, GLenum type, GLsizei stride, const GLvoid* pointer)) \
  X(void, glTexEnvf, (GLenum target, GLenum pname, GLfloat param)) \
  X(void, glTexEnvfv, (GLenum target, GLenum pname, const GLfloat* params)) \
  X(void, glTexEnvi, (GLenum target, GLenum pname, GLint param)) \
  X(void, glTexEnviv, (GLenum target, GLenum pname, const GLint* params)) \
  X(void, glTexGend, (GLenum coord, GLenum pname, GLdouble param)) \
  X(void, glTexGendv, (GLenum coord, GLenum pname, const GLdouble* params)) \
  X(void, glTexGenf, (GLenum coord, GLenum pname, GLfloat param)) \
  X(void, glTexGenfv, (GLenum coord, GLenum pname, const GLfloat* params)) \
  X(void, glTexGeni, (GLenum coord, GLenum pname, GLint param)) \
  X(void, glTexGeniv, (GLenum coord, GLenum pname, const GLint* params)) \
  X(void, glTexImage1D, (GLenum target, GLint level, GLint internalformat, GLsizei width, GLint border, GLenum format, GLenum type, const GLvoid* pixels)) \
  X(void, glTexImage2D, (GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type, const GLvoid* pixels)) \
  X(void, glTexParameterf, (GLenum target, GLenum pname, GLfloat param)) \
  X(void, glTexParameterfv, (GLenum target, GLenum pname, const GLfloat* params)) \
  X(void, glTexParameteri, (GLenum target, GLenum pname, GLint param)) \
  X(void, glTexParameteriv, (GLenum target, GLenum pname, const GLint* params)) \
  X(void, glTexSubImage1D, (GLenum target, GLint level, GLint xoffset, GLsizei width, GLenum format, GLenum type, const GLvoid* pixels)) \
  X(void, glTexSubImage2D, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLenum type, const GLvoid* pixels)) \
  X(void, glTranslated, (GLdouble x, GLdouble y, GLdouble z)) \
  X(void, glTranslatef, (GLfloat x, GLfloat y, GLfloat z)) \
  X(void, glVertex2d, (GLdouble x, GLdouble y)) \
  X(void, glVertex2dv, (const GLdouble* v)) \
  X(void, glVertex2f, (GLfloat x, GLfloat y)) \
  X(void, glVertex2fv, (const GLfloat* v)) \
  X(void, glVertex2i, (GLint x, GLint y)) \
  X(void, glVertex2iv, (const GLint* v)) \
  X(void, glVertex2s, (GLshort x, GLshort y)) \
  X(void, glVertex2sv, (const GLshort* v)) \
  X(void, glVertex3d, (GLdouble x, GLdouble y, GLdouble z)) \
  X(void, glVertex3dv, (const GLdouble* v)) \
  X(void, glVertex3f, (GLfloat x, GLfloat y, GLfloat z)) \
  X(void, glVertex3fv, (const GLfloat* v)) \
  X(void, glVertex3i, (GLint x, GLint y, GLint z)) \
  X(void, glVertex3iv, (const GLint* v)) \
  X(void, glVertex3s, (GLshort x, GLshort y, GLshort z)) \
  X(void, glVertex3sv, (const GLshort* v)) \
  X(void, glVertex4d, (GLdouble x, GLdouble y, GLdouble z, GLdouble w)) \
  X(void, glVertex4dv, (const GLdouble* v)) \
  X(void, glVertex4f, (GLfloat x, GLfloat y, GLfloat z, GLfloat w)) \
  X(void, glVertex4fv, (const GLfloat* v)) \
  X(void, glVertex4i, (GLint x, GLint y, GLint z, GLint w)) \
  X(void, glVertex4iv, (const GLint* v)) \
  X(void, glVertex4s, (GLshort x, GLshort y, GLshort z, GLshort w)) \
  X(void, glVertex4sv, (const GLshort* v)) \
  X(void, glVertexPointer, (GLint size, GLenum type, GLsizei stride, const GLvoid* pointer)) \
  X(void, glViewport, (GLint x, GLint y, GLsizei width, GLsizei height))

// WGL, in lookup order; the two generic font functions are looked up under their ANSI names.
#define QUENDRILGL_WGL_ENTRY_POINTS(X, XAlias) \
  X(BOOL, wglCopyContext, (HGLRC source, HGLRC destination, UINT mask)) \
  X(HGLRC, wglCreateContext, (HDC dc)) \
  X(HGLRC, wglCreateLayerContext, (HDC dc, int layerPlane)) \
  X(BOOL, wglDeleteContext, (HGLRC context)) \
  X(HGLRC, wglGetCurrentContext, (void)) \
  X(HDC, wglGetCurrentDC, (void)) \
  X(PROC, wglGetProcAddress, (LPCSTR name)) \
  X(BOOL, wglMakeCurrent, (HDC dc, HGLRC context)) \
  X(BOOL, wglShareLists, (HGLRC source, HGLRC destination)) \
  X(BOOL, wglUseFontBitmapsA, (HDC dc, DWORD first, DWORD count, DWORD listBase)) \
  X(BOOL, wglUseFontBitmapsW, (HDC dc, DWORD first, DWORD count, DWORD listBase)) \
  XAlias(BOOL, wglUseFontBitmaps, wglUseFontBitmapsA, (HDC dc, DWORD first, DWORD count, DWORD listBase)) \
  X(BOOL, wglUseFontOutlinesA, (HDC dc, DWORD first, DWORD count, DWORD listBase, FLOAT deviation, FLOAT extrusion, int format, LPGLYPHMETRICSFLOAT glyphMetrics)) \
  X(BOOL, wglUseFontOutlinesW, (HDC dc, DWORD first, DWORD count, DWORD listBase, FLOAT deviation, FLOAT extrusion, int format, LPGLYPHMETRICSFLOAT glyphMetrics)) \
  XAlias(BOOL, wglUseFontOutlines, wglUseFontOutlinesA, (HDC dc, DWORD first, DWORD count, DWORD listBase, FLOAT deviation, FLOAT extrusion, int format, LPGLYPHMETRICSFLOAT glyphMetrics)) \
  X(BOOL, wglDescribeLayerPlane, (HDC dc, int pixelFormat, int layerPlane, UINT bytes, LPLAYERPLANEDESCRIPTOR description)) \
  X(int, wglSetLayerPaletteEntries, (HDC dc, int layerPlane, int start, int entries, const COLORREF* colors)) \
  X(int, wglGetLayerPaletteEntries, (HDC dc, int layerPlane, int start, int entries, COLORREF* colors)) \
  X(BOOL, wglRealizeLayerPalette, (HDC dc, int layerPlane, BOOL realize)) \
  X(BOOL, wglSwapLayerBuffers, (HDC dc, UINT planes))

// The part of OpenGL 1.2 that is bound (range elements, 3D images, imaging), in lookup order.
#define QUENDRILGL_GL12_ENTRY_POINTS(X) \
  X(void, glDrawRangeElements, (GLenum mode, GLuint start, GLuint end, GLsizei count, GLenum type, const GLvoid* indices)) \
  X(void, glTexImage3D, (GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLsizei depth, GLint border, GLenum format, GLenum type, const GLvoid* pixels)) \
  X(void, glBlendColor, (GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha)) \
  X(void, glBlendEquation, (GLenum mode)) \
  X(void, glColorSubTable, (GLenum target, GLsizei start, GLsizei count, GLenum format, GLenum type, const GLvoid* data)) \
  X(void, glCopyColorSubTable, (GLenum target, GLsizei start, GLint x, GLint y, GLsizei width)) \
  X(void, glColorTable, (GLenum target, GLenum internalformat, GLsizei width, GLenum format, GLenum type, const GLvoid* table)) \
  X(void, glCopyColorTable, (GLenum target, GLenum internalformat, GLint x, GLint y, GLsizei width)) \
  X(void, glColorTableParameteriv, (GLenum target, GLenum pname, const GLint* params)) \
  X(void, glColorTableParameterfv, (GLenum target, GLenum pname, const GLfloat* params)) \
  X(void, glGetColorTable, (GLenum target, GLenum format, GLenum type, GLvoid* table)) \
  X(void, glGetColorTableParameteriv, (GLenum target, GLenum pname, GLint* params)) \
  X(void, glGetColorTableParameterfv, (GLenum target, GLenum pname, GLfloat* params)) \
  X(void, glConvolutionFilter1D, (GLenum target, GLenum internalformat, GLsizei width, GLenum format, GLenum type, const GLvoid* image)) \
  X(void, glConvolutionFilter2D, (GLenum target, GLenum internalformat, GLsizei width, GLsizei height, GLenum format, GLenum type, const GLvoid* image)) \
  X(void, glCopyConvolutionFilter1D, (GLenum target, GLenum internalformat, GLint x, GLint y, GLsizei width)) \
  X(void, glCopyConvolutionFilter2D, (GLenum target, GLenum internalformat, GLint x, GLint y, GLsizei width, GLsizei height)) \
  X(void, glGetConvolutionFilter, (GLenum target, GLenum format, GLenum type, GLvoid* image)) \
  X(void, glSeparableFilter2D, (GLenum target, GLenum internalformat, GLsizei width, GLsizei height, GLenum format, GLenum type, const GLvoid* row, const GLvoid* column)) \
  X(void, glGetSeparableFilter, (GLenum target, GLenum format, GLenum type, GLvoid* row, GLvoid* column, GLvoid* span)) \
  X(void, glConvolutionParameteri, (GLenum target, GLenum pname, GLint params)) \
  X(void, glConvolutionParameteriv, (GLenum target, GLenum pname, const GLint* params)) \
  X(void, glConvolutionParameterf, (GLenum target, GLenum pname, GLfloat params)) \
  X(void, glConvolutionParameterfv, (GLenum target, GLenum pname, const GLfloat* params)) \
  X(void, glGetConvolutionParameteriv, (GLenum target, GLenum pname, GLint* params)) \
  X(void, glGetConvolutionParameterfv, (GLenum target, GLenum pname, GLfloat* params)) \
  X(void, glHistogram, (GLenum target, GLsizei width, GLenum internalformat, GLboolean sink)) \
  X(void, glResetHistogram, (GLenum target)) \
  X(void, glGetHistogram, (GLenum target, GLboolean reset, GLenum format, GLenum type, GLvoid* values)) \
  X(void, glGetHistogramParameteriv, (GLenum target, GLenum pname, GLint* params)) \
  X(void, glGetHistogramParameterfv, (GLenum target, GLenum pname, GLfloat* params)) \
  X(void, glMinmax, (GLenum target, GLenum internalformat, GLboolean sink)) \
  X(void, glResetMinmax, (GLenum target)) \
  X(void, glGetMinmax, (GLenum target, GLboolean reset, GLenum format, GLenum type, GLvoid* values)) \
  X(void, glGetMinmaxParameteriv, (GLenum target, GLenum pname, GLint* params)) \
  X(void, glGetMinmaxParameterfv, (GLenum target, GLenum pname, GLfloat* params))

// GLU 1.2, in byte order of the names; that order is the lookup order.
#define QUENDRILGL_GLU_ENTRY_POINTS(X) \
  X(void, gluBeginCurve, (GLUnurbs* nobj)) \
  X(void, gluBeginPolygon, (GLUtesselator* tess)) \
  X(void, gluBeginSurface, (GLUnurbs* nobj)) \
  X(void, gluBeginTrim, (GLUnurbs* nobj)) \
  X(int, gluBuild1DMipmaps, (GLenum target, GLint components, GLint width, GLenum format, GLenum type, const GLvoid* data)) \
  X(int, gluBuild2DMipmaps, (GLenum target, GLint components, GLint width, GLint height, GLenum format, GLenum type, const GLvoid* data)) \
  X(void, gluCylinder, (GLUquadric* qobj, GLdouble baseRadius, GLdouble topRadius, GLdouble height, GLint slices, GLint stacks)) \
  X(void, gluDeleteNurbsRenderer, (GLUnurbs* nobj)) \
  X(void, gluDeleteQuadric, (GLUquadric* state)) \
  X(void, gluDeleteTess, (GLUtesselator* tess)) \
  X(void, gluDisk, (GLUquadric* qobj, GLdouble innerRadius, GLdouble outerRadius, GLint slices, GLint loops)) \
  X(void, gluEndCurve, (GLUnurbs* nobj)) \
  X(void, gluEndPolygon, (GLUtesselator* tess)) \
  X(void, gluEndSurface, (GLUnurbs* nobj)) \
  X(void, gluEndTrim, (GLUnurbs* nobj)) \
  X(const GLubyte*, gluErrorString, (GLenum errCode)) \
  X(void, gluGetNurbsProperty, (GLUnurbs* nobj, GLenum property, GLfloat* value)) \
  X(const GLubyte*, gluGetString, (GLenum name)) \
  X(void, gluGetTessProperty, (GLUtesselator* tess, GLenum which, GLdouble* value)) \
  X(void, gluLoadSamplingMatrices, (GLUnurbs* nobj, const GLfloat modelMatrix[16], const GLfloat projMatrix[16], const GLint viewport[4])) \
  X(void, gluLookAt, (GLdouble eyex, GLdouble eyey, GLdouble eyez, GLdouble centerx, GLdouble centery, GLdouble centerz, GLdouble upx, GLdouble upy, GLdouble upz)) \
  X(GLUnurbs*, gluNewNurbsRenderer, (void)) \
  X(GLUquadric*, gluNewQuadric, (void)) \
  X(GLUtesselator*, gluNewTess, (void)) \
  X(void, gluNextContour, (GLUtesselator* tess, GLenum type)) \
  X(void, gluNurbsCallback, (GLUnurbs* nobj, GLenum which, GLUCallback fn)) \
  X(void, gluNurbsCurve, (GLUnurbs* nobj, GLint nknots, GLfloat* knot, GLint stride, GLfloat* ctlarray, GLint order, GLenum type)) \
  X(void, gluNurbsProperty, (GLUnurbs* nobj, GLenum property, GLfloat value)) \
  X(void, gluNurbsSurface, (GLUnurbs* nobj, GLint sknot_count, GLfloat* sknot, GLint tknot_count, GLfloat* tknot, GLint s_stride, GLint t_stride, GLfloat* ctlarray, GLint sorder, GLint torder, GLenum type)) \
  X(void, gluOrtho2D, (GLdouble left, GLdouble right, GLdouble bottom, GLdouble top)) \
  X(void, gluPartialDisk, (GLUquadric* qobj, GLdouble innerRadius, GLdouble outerRadius, GLint slices, GLint loops, GLdouble startAngle, GLdouble sweepAngle)) \
  X(void, gluPerspective, (GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar)) \
  X(void, gluPickMatrix, (GLdouble x, GLdouble y, GLdouble width, GLdouble height, GLint viewport[4])) \
  X(int, gluProject, (GLdouble objx, GLdouble objy, GLdouble objz, const GLdouble modelMatrix[16], const GLdouble projMatrix[16], const GLint viewport[4], GLdouble* winx, GLdouble* winy, GLdouble* winz)) \
  X(void, gluPwlCurve, (GLUnurbs* nobj, GLint count, GLfloat* array, GLint stride, GLenum type)) \
  X(void, gluQuadricCallback, (GLUquadric* qobj, GLenum which, GLUCallback fn)) \
  X(void, gluQuadricDrawStyle, (GLUquadric* quadObject, GLenum drawStyle)) \
  X(void, gluQuadricNormals, (GLUquadric* quadObject, GLenum normals)) \
  X(void, gluQuadricOrientation, (GLUquadric* quadObject, GLenum orientation)) \
  X(void, gluQuadricTexture, (GLUquadric* quadObject, GLboolean textureCoords)) \
  X(int, gluScaleImage, (GLenum format, GLint widthin, GLint heightin, GLenum typein, const GLvoid* datain, GLint widthout, GLint heightout, GLenum typeout, GLvoid* dataout)) \
  X(void, gluSphere, (GLUquadric* qobj, GLdouble radius, GLint slices, GLint stacks)) \
  X(void, gluTessBeginContour, (GLUtesselator* tess)) \
  X(void, gluTessBeginPolygon, (GLUtesselator* tess, GLvoid* polygonData)) \
  X(void, gluTessCallback, (GLUtesselator* tess, GLenum which, GLUCallback fn)) \
  X(void, gluTessEndContour, (GLUtesselator* tess)) \
  X(void, gluTessEndPolygon, (GLUtesselator* tess)) \
  X(void, gluTessNormal, (GLUtesselator* tess, GLdouble x, GLdouble y, GLdouble z)) \
  X(void, gluTessProperty, (GLUtesselator* tess, GLenum which, GLdouble value)) \
  X(void, gluTessVertex, (GLUtesselator* tess, GLdouble coords[3], GLvoid* data)) \
  X(int, gluUnProject, (GLdouble winx, GLdouble winy, GLdouble winz, const GLdouble modelMatrix[16], const GLdouble projMatrix[16], const GLint viewport[4], GLdouble* objx, GLdouble* objy, GLdouble* objz))

// Pixel-format functions of the GL library, in lookup order.
#define QUENDRILGL_PIXEL_FORMAT_ENTRY_POINTS(X) \
  X(BOOL, wglSwapBuffers, (HDC dc)) \
  X(int, wglChoosePixelFormat, (HDC dc, const PIXELFORMATDESCRIPTOR* description)) \
  X(int, wglGetPixelFormat, (HDC dc)) \
  X(BOOL, SetPixelFormat, (HDC dc, int format, const PIXELFORMATDESCRIPTOR* description)) \
  X(int, wglDescribePixelFormat, (HDC dc, int format, UINT bytes, LPPIXELFORMATDESCRIPTOR description))

// Vendor extensions, reached through wglGetProcAddress for the current context, in lookup order.
#define QUENDRILGL_EXTENSION_ENTRY_POINTS(X) \
  X(void, glArrayElementEXT, (GLint i)) \
  X(void, glDrawArraysEXT, (GLenum mode, GLint first, GLsizei count)) \
  X(void, glVertexPointerEXT, (GLint size, GLenum type, GLsizei stride, GLsizei count, const GLvoid* pointer)) \
  X(void, glNormalPointerEXT, (GLenum type, GLsizei stride, GLsizei count, const GLvoid* pointer)) \
  X(void, glColorPointerEXT, (GLint size, GLenum type, GLsizei stride, GLsizei count, const GLvoid* pointer)) \
  X(void, glIndexPointerEXT, (GLenum type, GLsizei stride, GLsizei count, const GLvoid* pointer)) \
  X(void, glTexCoordPointerEXT, (GLint size, GLenum type, GLsizei stride, GLsizei count, const GLvoid* pointer)) \
  X(void, glEdgeFlagPointerEXT, (GLsizei stride, GLsizei count, const GLboolean* pointer)) \
  X(void, glGetPointervEXT, (GLenum pname, GLvoid** params)) \
  X(void, glArrayElementArrayEXT, (GLenum mode, GLsizei count, const GLvoid* pi)) \
  X(void, glAddSwapHintRectWIN, (GLint x, GLint y, GLsizei width, GLsizei height)) \
  X(void, glColorTableEXT, (GLenum target, GLenum internalFormat, GLsizei width, GLenum format, GLenum type, const GLvoid* table)) \
  X(void, glColorSubTableEXT, (GLenum target, GLsizei start, GLsizei count, GLenum format, GLenum type, const GLvoid* data)) \
  X(void, glGetColorTableEXT, (GLenum target, GLenum format, GLenum type, GLvoid* data)) \
  X(void, glGetColorTableParameterivEXT, (GLenum target, GLenum pname, GLint* params)) \
  X(void, glGetColorTableParameterfvEXT, (GLenum target, GLenum pname, GLfloat* params)) \
  X(void, glLockArraysEXT, (GLint first, GLsizei count)) \
  X(void, glUnlockArraysEXT, (void)) \
  X(void, glCopyTexImage1DEXT, (GLenum target, GLint level, GLenum internalformat, GLint x, GLint y, GLsizei width, GLint border)) \
  X(void, glCopyTexSubImage1DEXT, (GLenum target, GLint level, GLint xoffset, GLint x, GLint y, GLsizei width)) \
  X(void, glCopyTexImage2DEXT, (GLenum target, GLint level, GLenum internalformat, GLint x, GLint y, GLsizei width, GLsizei height, GLint border)) \
  X(void, glCopyTexSubImage2DEXT, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x, GLint y, GLsizei width, GLsizei height)) \
  X(void, glCopyTexSubImage3DEXT, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint zoffset, GLint x, GLint y, GLsizei width, GLsizei height)) \
  X(void, glCullParameterfvEXT, (GLenum pname, GLfloat* params)) \
  X(void, glCullParameterdvEXT, (GLenum pname, GLdouble* params)) \
  X(void, glIndexFuncEXT, (GLenum func, GLclampf ref)) \
  X(void, glIndexMaterialEXT, (GLenum face, GLenum mode)) \
  X(void, glPolygonOffsetEXT, (GLfloat factor, GLfloat bias)) \
  X(void, glTexSubImage1DEXT, (GLenum target, GLint level, GLint xoffset, GLsizei width, GLenum format, GLenum type, const GLvoid* pixels)) \
  X(void, glTexSubImage2DEXT, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLenum type, const GLvoid* pixels)) \
  X(void, glTexSubImage3DEXT, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint zoffset, GLsizei width, GLsizei height, GLsizei depth, GLenum format, GLenum type, const GLvoid* pixels)) \
  X(void, glGenTexturesEXT, (GLsizei n, GLuint* textures)) \
  X(void, glDeleteTexturesEXT, (GLsizei n, const GLuint* textures)) \
  X(void, glBindTextureEXT, (GLenum target, GLuint texture)) \
  X(void, glPrioritizeTexturesEXT, (GLsizei n, const GLuint* textures, const GLclampf* priorities)) \
  X(GLboolean, glAreTexturesResidentEXT, (GLsizei n, const GLuint* textures, GLboolean* residences)) \
  X(GLboolean, glIsTextureEXT, (GLuint texture)) \
  X(void, gluNurbsCallbackDataEXT, (GLUnurbs* nurb, GLvoid* userData)) \
  X(GLUnurbs*, gluNewNurbsTessellatorEXT, (void)) \
  X(void, gluDeleteNurbsTessellatorEXT, (GLUnurbs* nurb))
// clang-format on
