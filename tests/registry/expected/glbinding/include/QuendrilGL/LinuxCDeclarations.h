// Generated from the Khronos registry (the fixture registry)
// by scripts/generate-registry.py; do not edit.
// clang-format off
#pragma once

// For C on Linux: every variable and flag of namespace OpenGL, declared as OpenGL_ and
// its C++ name. Each is the C++ object itself, reached by its C++ symbol (Itanium
// mangling, which g++ and clang++ share): a write on either side is seen on the other.

#ifndef __cplusplus

#include <stdbool.h>

#include "GLDefinitions.h"
#include "GLRegistry.h"
#include "GLESRegistry.h"
#include "GLXRegistry.h"
#include "EGLRegistry.h"

#define QUENDRILGL_STRINGIZE_(x) #x
#define QUENDRILGL_STRINGIZE(x) QUENDRILGL_STRINGIZE_(x)
#define QUENDRILGL_SYMBOL(name) __asm__(QUENDRILGL_STRINGIZE(__USER_LABEL_PREFIX__) "_ZN6OpenGL" name "E")

// The hand tables (EntryPoints.h's and LinuxEntryPoints.h's)
extern void (APIENTRY* OpenGL_glBegin)(GLenum mode) QUENDRILGL_SYMBOL("7glBegin");
extern GLXContext (APIENTRY* OpenGL_glXGetCurrentContext)(void) QUENDRILGL_SYMBOL("20glXGetCurrentContext");
extern __GLXextFuncPtr (APIENTRY* OpenGL_glXGetProcAddressARB)(const GLubyte* procName) QUENDRILGL_SYMBOL("20glXGetProcAddressARB");
extern EGLContext (APIENTRY* OpenGL_eglGetCurrentContext)(void) QUENDRILGL_SYMBOL("20eglGetCurrentContext");

// The registry's functions
extern PFNEGLCLIENTWAITSYNCKHRPROC OpenGL_eglClientWaitSyncKHR QUENDRILGL_SYMBOL("20eglClientWaitSyncKHR");
extern PFNEGLCREATESYNCKHRPROC OpenGL_eglCreateSyncKHR QUENDRILGL_SYMBOL("16eglCreateSyncKHR");
extern PFNGLBINDBUFFERPROC OpenGL_glBindBuffer QUENDRILGL_SYMBOL("12glBindBuffer");
extern PFNGLBINDBUFFERARBPROC OpenGL_glBindBufferARB QUENDRILGL_SYMBOL("15glBindBufferARB");
extern PFNGLBUFFERDATAPROC OpenGL_glBufferData QUENDRILGL_SYMBOL("12glBufferData");
extern PFNGLDEBUGMESSAGECALLBACKPROC OpenGL_glDebugMessageCallback QUENDRILGL_SYMBOL("22glDebugMessageCallback");
extern PFNGLGETSTRINGIPROC OpenGL_glGetStringi QUENDRILGL_SYMBOL("12glGetStringi");
extern PFNGLONLYINESPROC OpenGL_glOnlyInES QUENDRILGL_SYMBOL("10glOnlyInES");
extern PFNGLSHADERSOURCEPROC OpenGL_glShaderSource QUENDRILGL_SYMBOL("14glShaderSource");
extern PFNGLXSWAPINTERVALEXTPROC OpenGL_glXSwapIntervalEXT QUENDRILGL_SYMBOL("18glXSwapIntervalEXT");

// The flags
extern bool OpenGL_GLVersion_1_1 QUENDRILGL_SYMBOL("13GLVersion_1_1");
extern bool OpenGL_GL_ARB_vertex_buffer_object QUENDRILGL_SYMBOL("27GL_ARB_vertex_buffer_object");
extern bool OpenGL_GLVersion_1_5 QUENDRILGL_SYMBOL("13GLVersion_1_5");
extern bool OpenGL_GLVersion_3_2 QUENDRILGL_SYMBOL("13GLVersion_3_2");
extern bool OpenGL_GL_KHR_debug QUENDRILGL_SYMBOL("12GL_KHR_debug");
extern bool OpenGL_GL_OES_only_in_es QUENDRILGL_SYMBOL("17GL_OES_only_in_es");
extern bool OpenGL_GLX_ARB_get_proc_address QUENDRILGL_SYMBOL("24GLX_ARB_get_proc_address");
extern bool OpenGL_GLX_EXT_swap_control QUENDRILGL_SYMBOL("20GLX_EXT_swap_control");
extern bool OpenGL_GLX_SGIX_dmbuffer QUENDRILGL_SYMBOL("17GLX_SGIX_dmbuffer");
extern bool OpenGL_EGL_KHR_fence_sync QUENDRILGL_SYMBOL("18EGL_KHR_fence_sync");
extern bool OpenGL_GLESVersion_2_0 QUENDRILGL_SYMBOL("15GLESVersion_2_0");
extern bool OpenGL_GLCoreProfile QUENDRILGL_SYMBOL("13GLCoreProfile");
extern bool OpenGL_GLESContext QUENDRILGL_SYMBOL("11GLESContext");

#endif // __cplusplus
