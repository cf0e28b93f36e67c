/*
 * Draws the model by calling OpenGL and GLU through their imports. A context is created and made
 * current first; SetupDirectScene then sets the state and matrices that RenderDirectFrame relies
 * on without setting them again. The rotation angle is shared by those two: set-up puts it back to
 * 0 and each frame advances it.
 */
#include "DirectScene.h"

#include "GLDefinitions.h"
#include "ModelMesh.h"
#include "Rotation.h"

// NOTE: declared as the platform's headers declare them, imported: each call goes through the
// import table, one indirect call, as a call through the binding layer's variable does.
extern "C" {
__declspec(dllimport) void APIENTRY glBegin(GLenum mode);
__declspec(dllimport) void APIENTRY glClear(GLbitfield mask);
__declspec(dllimport) void APIENTRY glEnable(GLenum capability);
__declspec(dllimport) void APIENTRY glEnd();
__declspec(dllimport) void APIENTRY glFinish();
__declspec(dllimport) void APIENTRY glHint(GLenum target, GLenum mode);
__declspec(dllimport) void APIENTRY glMatrixMode(GLenum mode);
__declspec(dllimport) void APIENTRY glNormal3f(GLfloat x, GLfloat y, GLfloat z);
__declspec(dllimport) void APIENTRY glPopMatrix();
__declspec(dllimport) void APIENTRY glPushMatrix();
__declspec(dllimport) void APIENTRY glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
__declspec(dllimport) void APIENTRY glTranslatef(GLfloat x, GLfloat y, GLfloat z);
__declspec(dllimport) void APIENTRY glVertex3f(GLfloat x, GLfloat y, GLfloat z);
__declspec(dllimport) void APIENTRY glViewport(GLint x, GLint y, GLsizei width, GLsizei height);
__declspec(dllimport) BOOL APIENTRY wglSwapBuffers(HDC dc);
__declspec(dllimport) void APIENTRY
    gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar);
}

namespace {

// One angle for the program, not one per context.
int DirectRotationAngle = 0;

} // namespace

HGLRC CreateDirectContext(HDC dc) {
  return wglCreateContext(dc);
}

void MakeDirectContextCurrent(HDC dc, HGLRC context) {
  wglMakeCurrent(dc, context);
}

void DestroyDirectContext(HGLRC context) {
  // A null context is skipped, so the result of a failed creation can be passed here.
  if (context) {
    wglDeleteContext(context);
  }
}

void SetupDirectScene(int width, int height) {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glEnable(GL_NORMALIZE);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glMatrixMode(GL_PROJECTION);
  glViewport(0, 0, width, height);
  // This multiplies the current matrix, so it counts on the projection still being the identity
  // that a new context starts with.
  gluPerspective(60.0, 4.0 / 3.0, 1.0, 100.0);
  // Modelview stays selected, because RenderDirectFrame moves and turns the model without choosing
  // a matrix.
  glMatrixMode(GL_MODELVIEW);
  DirectRotationAngle = 0;
}

void RenderDirectFrame(HDC dc) {
  // Advanced before drawing, so the first frame after set-up shows the angle that follows 0.
  DirectRotationAngle = NextRotationAngle(DirectRotationAngle);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Saved here and restored at the end; otherwise the shift by -8 and the turn would add up from
  // frame to frame.
  glPushMatrix();
  glTranslatef(0.0f, 0.0f, -8.0f);
  glRotatef(static_cast<GLfloat>(DirectRotationAngle), 1.0f, 0.0f, 0.0f);
  // Entry 0 of a triangle is its normal, entries 1 to 3 are its corners.
  for (const auto& triangle : ModelMesh) {
    glBegin(GL_TRIANGLES);
    glNormal3f(triangle[0][0], triangle[0][1], triangle[0][2]);
    for (int vertex = 1; vertex <= 3; ++vertex) {
      glVertex3f(triangle[vertex][0], triangle[vertex][1], triangle[vertex][2]);
    }
    glEnd();
  }
  wglSwapBuffers(dc);
  glPopMatrix();
}

void ClearAndSwapDirect(HDC dc) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  wglSwapBuffers(dc);
}

void FinishDirect() {
  glFinish();
}
