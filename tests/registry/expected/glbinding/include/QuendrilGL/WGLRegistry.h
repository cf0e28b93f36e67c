// Generated from the Khronos registry (the fixture registry)
// by scripts/generate-registry.py; do not edit.
// clang-format off
#pragma once

// Everything the registry names for WGL's extensions: types and constants global as in
// GL/wglext.h, one variable per function in namespace OpenGL, null until
// LoadGLFunctions finds it, and one flag per WGL extension.

#include <windows.h>

#include "GLRegistry.h"

// Types
DECLARE_HANDLE(HPBUFFERARB);

// WGL_ARB_create_context
#define WGL_CONTEXT_MAJOR_VERSION_ARB 0x2091

// Function types, named as GL/wglext.h names them
typedef HGLRC (APIENTRY *PFNWGLCREATECONTEXTPROC)(HDC hDc);
typedef HGLRC (APIENTRY *PFNWGLCREATECONTEXTATTRIBSARBPROC)(HDC hDC, HGLRC hShareContext, const int *attribList);

#ifdef __cplusplus
namespace OpenGL {

extern PFNWGLCREATECONTEXTATTRIBSARBPROC wglCreateContextAttribsARB;

extern bool WGL_ARB_create_context;

} // namespace OpenGL
#endif // __cplusplus
