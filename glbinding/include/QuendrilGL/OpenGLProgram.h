#pragma once

// For an existing program written against the platform's GL/gl.h, GL/glu.h, GL/glext.h and
// GL/wglext.h: include this header in their place (before or after <windows.h>), add
// OpenGL::LoadGLLibraries() before the first GL or WGL call, and, for anything past OpenGL 1.1,
// OpenGL::LoadGLFunctions() once the program's context is current. The rest of the code
// compiles unchanged and nothing is linked but the layer. A C program does the same, with
// OpenGL_LoadGLLibraries() and OpenGL_LoadGLFunctions() (OpenGL.h's C names).
//
// What it does: every function that GL/gl.h and GL/glu.h declare, and each WGL function of
// <windows.h> (wglCreateContext, wglMakeCurrent, SetPixelFormat and the other names that
// <windows.h> itself declares), is a macro for the layer's variable of that name: glBegin is
// OpenGL::glBegin. The functions of GL/glext.h and GL/wglext.h become such macros only when the
// program defines GL_GLEXT_PROTOTYPES or WGL_WGLEXT_PROTOTYPES before this header, as those
// headers declare them only then; without it a program's own pointers for extension functions
// (PFNGLACTIVETEXTUREARBPROC glActiveTextureARB, filled by wglGetProcAddress) are untouched.
// Every type and constant of those headers is defined as they define it (OpenGL.h).
//
// What it costs: the names are macros (about 400, and about 3,200 with both prototype
// switches), so nothing else in the program may bear one: a member, parameter or local variable
// named glBegin no longer compiles, nor does OpenGL::glBegin after this header. Each
// call goes through a variable, as a call linked to OpenGL32 goes through the import table.
//
// NOTE: every variable is null until LoadGLLibraries (or, past OpenGL 1.1, LoadGLFunctions)
// fills it, so a GL call before the load jumps to address 0 and the program crashes without a
// word. Define QUENDRILGL_CHECK_CALLS before this header (best for the whole program, on the
// compiler's command line) to find such a call: a call through a null variable then says why it
// is null (called before the load, after the unload, not offered by the current context, or not
// yet made ready for it by LoadGLFunctions) on standard error (in a message box when there is
// none) and ends the program with exit code 70. Only calls are checked: the names tested,
// assigned or taken the address of answer as in the normal build. QUENDRILGL_CHECK_ERRORS (which
// implies QUENDRILGL_CHECK_CALLS) also reads glGetError after each GL call and reports the first
// error, naming the call; the program goes on, and its own glGetError still answers the errors
// the check took. Without them the names are the variables themselves, with no check and no
// cost.

// OpenGL.h then leaves the names to this header (in C it would make every name of the layer a
// macro).
#define QUENDRILGL_PROGRAM
#include "OpenGL.h"

#if defined(QUENDRILGL_CHECK_CALLS) || defined(QUENDRILGL_CHECK_ERRORS)
// Before the names' macros, which would change the names it refers to.
#include "GLCheckedCalls.h"
#endif

#ifndef __cplusplus
// C: the same names as macros for the C names of the layer's variables (QUENDRILGL_NAME, of
// OpenGL.h); the operations are reached by their C names, OpenGL_LoadGLLibraries() and the others.
#include "GLProgramNames.h"

#define gluErrorUnicodeStringEXT QUENDRILGL_NAME(gluErrorUnicodeStringEXT)
#else

namespace OpenGL {

// Writes which function was called through its null variable and ends the program (code 70).
[[noreturn]] void ReportNullCall(const char* name);

// GL/glu.h's one function that has no variable: GLU's own export, looked up at each call; null
// when no library is loaded or the GLU library lacks it.
const wchar_t* APIENTRY gluErrorUnicodeStringEXT(GLenum errorCode);

} // namespace OpenGL

#ifdef QUENDRILGL_CHECK_CALLS
#define QUENDRILGL_NAME(name) OpenGL_##name
#else
#define QUENDRILGL_NAME(name) ::OpenGL::name
#endif

#include "GLProgramNames.h"

#define gluErrorUnicodeStringEXT ::OpenGL::gluErrorUnicodeStringEXT

#endif // __cplusplus
