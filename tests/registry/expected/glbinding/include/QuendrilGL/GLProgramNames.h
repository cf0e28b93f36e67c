// Generated from the Khronos registry (the fixture registry)
// by scripts/generate-registry.py; do not edit.
// clang-format off
#pragma once

// Every function name of the platform's GL headers as a macro for the layer's
// variable, through QUENDRILGL_NAME, which OpenGLProgram.h defines (and OpenGL.h in
// C, which also defines QUENDRILGL_EVERY_NAME for every name of the layer).

// Included alone, it is OpenGLProgram.h.
#ifndef QUENDRILGL_NAME
#include "OpenGLProgram.h"
#endif

// GL/gl.h: OpenGL 1.0 and 1.1
#define glBegin QUENDRILGL_NAME(glBegin)

// GL/glu.h

// <windows.h>: the WGL functions of the layer (the rest stay the system's)
#define wglCreateContext QUENDRILGL_NAME(wglCreateContext)

#if defined(GL_GLEXT_PROTOTYPES) || defined(QUENDRILGL_EVERY_NAME)
#define glBindBuffer QUENDRILGL_NAME(glBindBuffer)
#define glBindBufferARB QUENDRILGL_NAME(glBindBufferARB)
#define glBufferData QUENDRILGL_NAME(glBufferData)
#define glDebugMessageCallback QUENDRILGL_NAME(glDebugMessageCallback)
#define glGetStringi QUENDRILGL_NAME(glGetStringi)
#define glShaderSource QUENDRILGL_NAME(glShaderSource)
#endif

#if defined(WGL_WGLEXT_PROTOTYPES) || defined(QUENDRILGL_EVERY_NAME)
#define wglCreateContextAttribsARB QUENDRILGL_NAME(wglCreateContextAttribsARB)
#endif

// The layer's names that no platform header declares: its other functions, the
// flags, its own variables and its operations.
#ifdef QUENDRILGL_EVERY_NAME
#define wglNotInTheRegistry QUENDRILGL_NAME(wglNotInTheRegistry)
#define GLVersion_1_1 QUENDRILGL_NAME(GLVersion_1_1)
#define GL_ARB_vertex_buffer_object QUENDRILGL_NAME(GL_ARB_vertex_buffer_object)
#define GLVersion_1_5 QUENDRILGL_NAME(GLVersion_1_5)
#define GLVersion_3_2 QUENDRILGL_NAME(GLVersion_3_2)
#define GL_KHR_debug QUENDRILGL_NAME(GL_KHR_debug)
#define WGL_ARB_create_context QUENDRILGL_NAME(WGL_ARB_create_context)
#define GLCoreProfile QUENDRILGL_NAME(GLCoreProfile)
#define LastPixelFormat QUENDRILGL_NAME(LastPixelFormat)
#define LoadGLLibraries QUENDRILGL_NAME(LoadGLLibraries)
#endif
