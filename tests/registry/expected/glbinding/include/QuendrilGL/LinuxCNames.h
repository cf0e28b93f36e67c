// Generated from the Khronos registry (the fixture registry)
// by scripts/generate-registry.py; do not edit.
// clang-format off
#pragma once

// For C on Linux: each name of the layer (its functions' variables, its flags and its
// operations) as a macro for the layer's own, through QUENDRILGL_NAME, which OpenGL.h
// defines in C.

#define glBegin QUENDRILGL_NAME(glBegin)
#define glXGetCurrentContext QUENDRILGL_NAME(glXGetCurrentContext)
#define glXGetProcAddressARB QUENDRILGL_NAME(glXGetProcAddressARB)
#define eglGetCurrentContext QUENDRILGL_NAME(eglGetCurrentContext)
#define eglClientWaitSyncKHR QUENDRILGL_NAME(eglClientWaitSyncKHR)
#define eglCreateSyncKHR QUENDRILGL_NAME(eglCreateSyncKHR)
#define glBindBuffer QUENDRILGL_NAME(glBindBuffer)
#define glBindBufferARB QUENDRILGL_NAME(glBindBufferARB)
#define glBufferData QUENDRILGL_NAME(glBufferData)
#define glDebugMessageCallback QUENDRILGL_NAME(glDebugMessageCallback)
#define glGetStringi QUENDRILGL_NAME(glGetStringi)
#define glOnlyInES QUENDRILGL_NAME(glOnlyInES)
#define glShaderSource QUENDRILGL_NAME(glShaderSource)
#define glXSwapIntervalEXT QUENDRILGL_NAME(glXSwapIntervalEXT)
#define GLVersion_1_1 QUENDRILGL_NAME(GLVersion_1_1)
#define GL_ARB_vertex_buffer_object QUENDRILGL_NAME(GL_ARB_vertex_buffer_object)
#define GLVersion_1_5 QUENDRILGL_NAME(GLVersion_1_5)
#define GLVersion_3_2 QUENDRILGL_NAME(GLVersion_3_2)
#define GL_KHR_debug QUENDRILGL_NAME(GL_KHR_debug)
#define GL_OES_only_in_es QUENDRILGL_NAME(GL_OES_only_in_es)
#define GLX_ARB_get_proc_address QUENDRILGL_NAME(GLX_ARB_get_proc_address)
#define GLX_EXT_swap_control QUENDRILGL_NAME(GLX_EXT_swap_control)
#define GLX_SGIX_dmbuffer QUENDRILGL_NAME(GLX_SGIX_dmbuffer)
#define EGL_KHR_fence_sync QUENDRILGL_NAME(EGL_KHR_fence_sync)
#define GLESVersion_2_0 QUENDRILGL_NAME(GLESVersion_2_0)
#define GLCoreProfile QUENDRILGL_NAME(GLCoreProfile)
#define GLESContext QUENDRILGL_NAME(GLESContext)
#define LoadGLLibraries QUENDRILGL_NAME(LoadGLLibraries)
