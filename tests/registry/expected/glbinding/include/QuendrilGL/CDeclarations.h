// Generated from the Khronos registry (the fixture registry)
// by scripts/generate-registry.py; do not edit.
// clang-format off
#pragma once

// For C: every variable and flag of namespace OpenGL, declared as OpenGL_ and its C++
// name. Each is the C++ object itself, reached by its C++ symbol (Itanium mangling,
// which MinGW's g++ and clang++ share): a write on either side is seen on the other.

#ifndef __cplusplus

#include <stdbool.h>

#include "GLDefinitions.h"
#include "GLRegistry.h"
#include "WGLRegistry.h"

#define QUENDRILGL_STRINGIZE_(x) #x
#define QUENDRILGL_STRINGIZE(x) QUENDRILGL_STRINGIZE_(x)
#define QUENDRILGL_SYMBOL(name) __asm__(QUENDRILGL_STRINGIZE(__USER_LABEL_PREFIX__) "_ZN6OpenGL" name "E")

// EntryPoints.h's tables
extern void (APIENTRY* OpenGL_glBegin)(GLenum mode) QUENDRILGL_SYMBOL("7glBegin");
extern HGLRC (APIENTRY* OpenGL_wglCreateContext)(HDC dc) QUENDRILGL_SYMBOL("16wglCreateContext");
extern BOOL (APIENTRY* OpenGL_wglNotInTheRegistry)(HDC dc) QUENDRILGL_SYMBOL("19wglNotInTheRegistry");
extern void (APIENTRY* OpenGL_glBindBufferARB)(GLenum target, GLuint buffer) QUENDRILGL_SYMBOL("15glBindBufferARB");

// The registry's functions
extern PFNGLBINDBUFFERPROC OpenGL_glBindBuffer QUENDRILGL_SYMBOL("12glBindBuffer");
extern PFNGLBUFFERDATAPROC OpenGL_glBufferData QUENDRILGL_SYMBOL("12glBufferData");
extern PFNGLDEBUGMESSAGECALLBACKPROC OpenGL_glDebugMessageCallback QUENDRILGL_SYMBOL("22glDebugMessageCallback");
extern PFNGLGETSTRINGIPROC OpenGL_glGetStringi QUENDRILGL_SYMBOL("12glGetStringi");
extern PFNGLSHADERSOURCEPROC OpenGL_glShaderSource QUENDRILGL_SYMBOL("14glShaderSource");
extern PFNWGLCREATECONTEXTATTRIBSARBPROC OpenGL_wglCreateContextAttribsARB QUENDRILGL_SYMBOL("26wglCreateContextAttribsARB");

// The flags
extern bool OpenGL_GLVersion_1_1 QUENDRILGL_SYMBOL("13GLVersion_1_1");
extern bool OpenGL_GL_ARB_vertex_buffer_object QUENDRILGL_SYMBOL("27GL_ARB_vertex_buffer_object");
extern bool OpenGL_GLVersion_1_5 QUENDRILGL_SYMBOL("13GLVersion_1_5");
extern bool OpenGL_GLVersion_3_2 QUENDRILGL_SYMBOL("13GLVersion_3_2");
extern bool OpenGL_GL_KHR_debug QUENDRILGL_SYMBOL("12GL_KHR_debug");
extern bool OpenGL_WGL_ARB_create_context QUENDRILGL_SYMBOL("22WGL_ARB_create_context");
extern bool OpenGL_GLCoreProfile QUENDRILGL_SYMBOL("13GLCoreProfile");

// OpenGL.h's own variables
extern int OpenGL_LastPixelFormat QUENDRILGL_SYMBOL("15LastPixelFormat");

#endif // __cplusplus
