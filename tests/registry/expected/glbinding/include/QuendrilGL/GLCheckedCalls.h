// Generated from the Khronos registry (the fixture registry)
// by scripts/generate-registry.py; do not edit.
// clang-format off
#pragma once

// Included alone, it comes after OpenGL.h.
#ifndef QUENDRILGL_GL11_ENTRY_POINTS
#include "OpenGL.h"
#endif

#if defined(QUENDRILGL_CHECK_ERRORS) && !defined(QUENDRILGL_CHECK_CALLS)
#define QUENDRILGL_CHECK_CALLS
#endif

#ifdef __cplusplus
#define QUENDRILGL_NO_RETURN [[noreturn]]
extern "C" {
#elif defined(__GNUC__)
#define QUENDRILGL_NO_RETURN __attribute__((__noreturn__))
#else
#define QUENDRILGL_NO_RETURN
#endif
// The report of a call through the null variable of that name: it says why the variable is null
// and ends the program with code 70.
QUENDRILGL_NO_RETURN void OpenGL_ReportNullCallOf(const char* name);
// A function that makes that report when it is called, in place of the null variable; the
// second names the layer's operations as C writes them (OpenGL_LoadGLLibraries).
void (APIENTRY* OpenGL_NullCallOf(const char* name))(void);
void (APIENTRY* OpenGL_NullCallInCOf(const char* name))(void);
// The error-checking build's: reads the GL's errors after the named call (not within glBegin
// and glEnd), notes a primitive's start and end, and answers the program's own glGetError.
void OpenGL_CheckGLCall(const char* name);
void OpenGL_BeginGLPrimitive(void);
void OpenGL_EndGLPrimitive(void);
GLenum OpenGL_KeptGLError(GLenum (APIENTRY* getError)(void));
#ifdef __cplusplus
}
#endif

// For the checked builds (QUENDRILGL_CHECK_CALLS): each name's call, OpenGL_<name>(...) once
// the name's macro has made it so, becomes a checked call. Only a call expands: the name alone,
// tested, assigned or taken the address of, is the variable, as in the normal build. The name
// is written unqualified, so that a program's own local of that name is the one called.
// A null variable gives a function that reports the call when it is made, once the arguments
// are evaluated, as the call would be: in f(g()) with both null, g's call is the one reported.
#ifdef __cplusplus
#define QUENDRILGL_NULL_CALL_OF OpenGL_NullCallOf
#else
#define QUENDRILGL_NULL_CALL_OF OpenGL_NullCallInCOf
#endif
#define QUENDRILGL_CHECKED_POINTER(variable, text) \
  (variable ? variable : (__typeof__(variable))QUENDRILGL_NULL_CALL_OF(text))
#define QUENDRILGL_CHECKED_CALL(name, ...) \
  QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name)(__VA_ARGS__)
#ifdef QUENDRILGL_CHECK_ERRORS
// After each GL call its errors are read, except within glBegin and glEnd, where reading them is
// itself an error: glEnd reads those of the whole block. The result of a call is kept.
#define QUENDRILGL_CHECKED_VOID(name, ...) \
  ({ QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name)(__VA_ARGS__); OpenGL_CheckGLCall(#name); })
#define QUENDRILGL_CHECKED_VALUE(type, name, ...) \
  ({ type OpenGL_CallResult = QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name)(__VA_ARGS__); \
     OpenGL_CheckGLCall(#name); OpenGL_CallResult; })
#define QUENDRILGL_CHECKED_BEGIN(name, ...) \
  ({ QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name)(__VA_ARGS__); OpenGL_BeginGLPrimitive(); })
#define QUENDRILGL_CHECKED_END(name, ...) \
  ({ QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name)(__VA_ARGS__); OpenGL_EndGLPrimitive(); })
#define QUENDRILGL_CHECKED_GET_ERROR(name, ...) \
  OpenGL_KeptGLError(QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name))
#else
#define QUENDRILGL_CHECKED_VOID(name, ...) \
  QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name)(__VA_ARGS__)
#define QUENDRILGL_CHECKED_VALUE(type, name, ...) \
  QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name)(__VA_ARGS__)
#define QUENDRILGL_CHECKED_BEGIN(name, ...) \
  QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name)(__VA_ARGS__)
#define QUENDRILGL_CHECKED_END(name, ...) \
  QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name)(__VA_ARGS__)
#define QUENDRILGL_CHECKED_GET_ERROR(name, ...) \
  QUENDRILGL_CHECKED_POINTER(OpenGL_##name, #name)(__VA_ARGS__)
#endif

#ifdef __cplusplus
// In C++ OpenGL_<name> is the layer's variable itself. A program's own declaration
// of a mapped name meets the line below that declares it first.
inline constexpr auto& OpenGL_glBegin = ::OpenGL::glBegin; // glBegin is the layer's variable: drop the program's own declaration of it
inline constexpr auto& OpenGL_wglCreateContext = ::OpenGL::wglCreateContext; // wglCreateContext is the layer's variable: drop the program's own declaration of it
#ifdef GL_GLEXT_PROTOTYPES
inline constexpr auto& OpenGL_glBindBuffer = ::OpenGL::glBindBuffer; // under GL_GLEXT_PROTOTYPES glBindBuffer is the layer's variable: drop the program's own declaration of it, or do not define GL_GLEXT_PROTOTYPES and keep the program's own pointer
inline constexpr auto& OpenGL_glBindBufferARB = ::OpenGL::glBindBufferARB; // under GL_GLEXT_PROTOTYPES glBindBufferARB is the layer's variable: drop the program's own declaration of it, or do not define GL_GLEXT_PROTOTYPES and keep the program's own pointer
inline constexpr auto& OpenGL_glBufferData = ::OpenGL::glBufferData; // under GL_GLEXT_PROTOTYPES glBufferData is the layer's variable: drop the program's own declaration of it, or do not define GL_GLEXT_PROTOTYPES and keep the program's own pointer
inline constexpr auto& OpenGL_glDebugMessageCallback = ::OpenGL::glDebugMessageCallback; // under GL_GLEXT_PROTOTYPES glDebugMessageCallback is the layer's variable: drop the program's own declaration of it, or do not define GL_GLEXT_PROTOTYPES and keep the program's own pointer
inline constexpr auto& OpenGL_glGetStringi = ::OpenGL::glGetStringi; // under GL_GLEXT_PROTOTYPES glGetStringi is the layer's variable: drop the program's own declaration of it, or do not define GL_GLEXT_PROTOTYPES and keep the program's own pointer
inline constexpr auto& OpenGL_glShaderSource = ::OpenGL::glShaderSource; // under GL_GLEXT_PROTOTYPES glShaderSource is the layer's variable: drop the program's own declaration of it, or do not define GL_GLEXT_PROTOTYPES and keep the program's own pointer
#endif
#ifdef WGL_WGLEXT_PROTOTYPES
inline constexpr auto& OpenGL_wglCreateContextAttribsARB = ::OpenGL::wglCreateContextAttribsARB; // under WGL_WGLEXT_PROTOTYPES wglCreateContextAttribsARB is the layer's variable: drop the program's own declaration of it, or do not define WGL_WGLEXT_PROTOTYPES and keep the program's own pointer
#endif
#endif // __cplusplus

#define OpenGL_glBegin(...) QUENDRILGL_CHECKED_BEGIN(glBegin, __VA_ARGS__)
#define OpenGL_glBindBuffer(...) QUENDRILGL_CHECKED_VOID(glBindBuffer, __VA_ARGS__)
#define OpenGL_glBindBufferARB(...) QUENDRILGL_CHECKED_VOID(glBindBufferARB, __VA_ARGS__)
#define OpenGL_glBufferData(...) QUENDRILGL_CHECKED_VOID(glBufferData, __VA_ARGS__)
#define OpenGL_glDebugMessageCallback(...) QUENDRILGL_CHECKED_VOID(glDebugMessageCallback, __VA_ARGS__)
#define OpenGL_glGetStringi(...) QUENDRILGL_CHECKED_VALUE(const GLubyte *, glGetStringi, __VA_ARGS__)
#define OpenGL_glShaderSource(...) QUENDRILGL_CHECKED_VOID(glShaderSource, __VA_ARGS__)
#define OpenGL_wglCreateContext(...) QUENDRILGL_CHECKED_CALL(wglCreateContext, __VA_ARGS__)
#define OpenGL_wglCreateContextAttribsARB(...) QUENDRILGL_CHECKED_CALL(wglCreateContextAttribsARB, __VA_ARGS__)
#define OpenGL_wglNotInTheRegistry(...) QUENDRILGL_CHECKED_CALL(wglNotInTheRegistry, __VA_ARGS__)
