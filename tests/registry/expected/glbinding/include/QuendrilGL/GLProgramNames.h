// Generated from the Khronos registry (the fixture registry)
// by scripts/generate-registry.py; do not edit.
// clang-format off
#pragma once

// Every function name of the platform's GL headers as a macro for the layer's
// variable, through QUENDRILGL_NAME, which OpenGLProgram.h defines.

// GL/gl.h: OpenGL 1.0 and 1.1
#define glBegin QUENDRILGL_NAME(glBegin)

// GL/glu.h

// <windows.h>: the WGL functions of the layer (the rest stay the system's)
#define wglCreateContext QUENDRILGL_NAME(wglCreateContext)

#ifdef GL_GLEXT_PROTOTYPES
#define glBindBuffer QUENDRILGL_NAME(glBindBuffer)
#define glBindBufferARB QUENDRILGL_NAME(glBindBufferARB)
#define glBufferData QUENDRILGL_NAME(glBufferData)
#define glDebugMessageCallback QUENDRILGL_NAME(glDebugMessageCallback)
#define glGetStringi QUENDRILGL_NAME(glGetStringi)
#define glShaderSource QUENDRILGL_NAME(glShaderSource)
#endif

#ifdef WGL_WGLEXT_PROTOTYPES
#define wglCreateContextAttribsARB QUENDRILGL_NAME(wglCreateContextAttribsARB)
#endif
