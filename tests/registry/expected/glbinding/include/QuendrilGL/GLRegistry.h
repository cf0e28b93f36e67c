// Generated from the Khronos registry (the fixture registry)
// by scripts/generate-registry.py; do not edit.
// clang-format off
#pragma once

// Everything the registry names for OpenGL 1.0 to 4.6 and its GL extensions: types and
// constants global as in GL/glext.h, and one variable per function in namespace
// OpenGL, null until LoadGLFunctions finds it.

#include "GLDefinitions.h"
#include "GLRegistryFlags.h"

// The versions, announced as GL/glext.h announces them
#define GL_VERSION_1_5 1
#define GL_VERSION_3_2 1

// Types
typedef char GLchar;
#ifdef _WIN64
typedef signed long long int GLsizeiptr;
#else
typedef signed long int GLsizeiptr;
#endif
typedef long long GLint64;
typedef unsigned int GLhandleARB;
typedef void (APIENTRY *GLDEBUGPROC)(GLenum source,GLuint id,const GLchar *message,const void *userParam);

// GL_VERSION_1_5
#define GL_ARRAY_BUFFER 0x8892

// GL_VERSION_3_2
#define GL_INVALID_INDEX 0xFFFFFFFFu
#define GL_TIMEOUT_IGNORED 0xFFFFFFFFFFFFFFFFull

// GL_ARB_vertex_buffer_object
#define GL_ARRAY_BUFFER_ARB 0x8892

// GL_KHR_debug
#define GL_DEBUG_OUTPUT_SYNCHRONOUS 0x8242

// Function types, named as GL/glext.h names them
typedef void (APIENTRY *PFNGLBEGINPROC)(GLenum mode);
typedef void (APIENTRY *PFNGLBINDBUFFERPROC)(GLenum target, GLuint buffer);
typedef void (APIENTRY *PFNGLBINDBUFFERARBPROC)(GLenum target, GLuint buffer);
typedef void (APIENTRY *PFNGLBUFFERDATAPROC)(GLenum target, GLsizeiptr size, const void *data, GLenum usage);
typedef void (APIENTRY *PFNGLDEBUGMESSAGECALLBACKPROC)(GLDEBUGPROC callback, const void *userParam);
typedef const GLubyte *(APIENTRY *PFNGLGETSTRINGIPROC)(GLenum name, GLuint index);
typedef void (APIENTRY *PFNGLSHADERSOURCEPROC)(GLuint shader, const GLchar *const *string);

#ifdef __cplusplus
namespace OpenGL {

extern PFNGLBINDBUFFERPROC glBindBuffer;
extern PFNGLBUFFERDATAPROC glBufferData;
extern PFNGLDEBUGMESSAGECALLBACKPROC glDebugMessageCallback;
extern PFNGLGETSTRINGIPROC glGetStringi;
extern PFNGLSHADERSOURCEPROC glShaderSource;

} // namespace OpenGL
#endif // __cplusplus
