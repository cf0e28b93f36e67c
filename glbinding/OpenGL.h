#pragma once

// NOTE: one message and nothing else for a C file, so nothing below adds errors of its own.
#ifndef __cplusplus
#error "QuendrilGL's headers are C++ (C++17); compile this file as C++"
#else

// Run-time binding to OpenGL 1.1 (with part of 1.2), WGL, GLU 1.2 and a set of vendor
// extensions. Every function is reached through a variable of namespace OpenGL that bears the
// function's name and is null while the function is not available; nothing is linked.

// It refuses the platform's GL headers included before and makes later ones empty.
#include "GLDefinitions.h"

#include <windows.h>

// windows.h maps these two to their A or W forms; here they are variables of their own.
#undef wglUseFontBitmaps
#undef wglUseFontOutlines

#include "EntryPoints.h"
#include "GLRegistry.h"
#include "Properties.h"

namespace OpenGL {

// NOTE: windows.h declares some of these names (wglCreateContext, SetPixelFormat and others)
// as global functions. Outside this namespace, write OpenGL::wglCreateContext for those.
#define DECLARE_ENTRY_POINT(Result, Name, Parameters)                                              \
  typedef Result(APIENTRY* Name##Proc) Parameters;                                                 \
  extern Name##Proc Name;
#define DECLARE_ALIASED_ENTRY_POINT(Result, Name, LookupName, Parameters)                          \
  DECLARE_ENTRY_POINT(Result, Name, Parameters)

GL11_ENTRY_POINTS(DECLARE_ENTRY_POINT)
WGL_ENTRY_POINTS(DECLARE_ENTRY_POINT, DECLARE_ALIASED_ENTRY_POINT)
GL12_ENTRY_POINTS(DECLARE_ENTRY_POINT)
GLU_ENTRY_POINTS(DECLARE_ENTRY_POINT)
PIXEL_FORMAT_ENTRY_POINTS(DECLARE_ENTRY_POINT)
EXTENSION_ENTRY_POINTS(DECLARE_ENTRY_POINT)

#undef DECLARE_ALIASED_ENTRY_POINT
#undef DECLARE_ENTRY_POINT

// The loaded libraries; null when none is loaded.
extern HMODULE GLLibraryHandle;
extern HMODULE GLULibraryHandle;
// True until the first context after a load has had the implementation properties recorded.
extern bool FirstContextPending;
// The pixel format for which the extension variables were last resolved; 0 for none.
extern int LastPixelFormat;

// Threads: loading, unloading, CreateGLContext, DestroyGLContext and SetupIndexedPalette take
// one lock of the layer and may be called from any thread; of two threads that make the first
// context after a load at once, one records the properties. LookUpGLFunction and
// DeactivateGLContext may be called from any thread. The variables, the flags and
// LastPixelFormat are shared by all threads: ActivateGLContext, QueryImplementationProperties
// and the Reset and Resolve operations write them unlocked, so call those from one thread at a
// time, and unload or load another pair only while no other thread calls through a variable.

// Loads "OpenGL.DLL" and "GLU.DLL", else "OpenGL32.DLL" and "GLU32.DLL", unless a pair is
// loaded already. True when both libraries of a pair are loaded.
bool LoadGLLibraries();
// A pair is taken only when its GL library has what a context needs (wglChoosePixelFormat,
// wglDescribePixelFormat, wglGetPixelFormat, wglCreateContext, wglMakeCurrent, wglDeleteContext
// and glGetString) and its GLU library exports any GLU function; otherwise both are freed.
bool LoadGLLibraryPair(const char* GLLibraryName, const char* GLULibraryName);
// Frees both libraries and the palettes the layer made, sets both tables and every registry
// variable to null, the registry's flags to false, FirstContextPending to true and
// LastPixelFormat to 0. The 41 version and extension flags of QueryImplementationProperties stay
// as the last query set them.
void UnloadGLLibraries();
void ResetCoreEntryPoints();
void ResolveCoreEntryPoints();
void ResetExtensionEntryPoints();
// Asks wglGetProcAddress for every extension function, so for the context current now.
void ResolveExtensionEntryPoints();

// Any GL function by its name, for the context current on the calling thread: what
// wglGetProcAddress gives, else the GL library's own export, else null (also when no library
// is loaded or the name is null or empty). Changes no variable and no flag.
PROC LookUpGLFunction(const char* name);
// The same, as the function's own type: LookUpGLFunction<PFNGLGENBUFFERSPROC>("glGenBuffers").
template <typename Function>
Function LookUpGLFunction(const char* name) {
  // NOTE: through void (*)(), which any function pointer type converts from and to without a
  // -Wcast-function-type warning.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(LookUpGLFunction(name)));
}

// Makes every function and flag of the registry (GLRegistry.h) ready for the context current on
// the calling thread: the version flags up to the context's own, the flags of the extensions it
// and its WGL list name, the functions of those versions and extensions (each by the rule of
// LookUpGLFunction; in a core context not those its profile removed), and the context's kind
// (GLCoreProfile and the others). Every other registry variable is null and every other flag
// false. False, with all of them null and false, when no library is loaded or no context is
// current. From then on ActivateGLContext does it again whenever the pixel format changes,
// until the next unload. The 41 flags of QueryImplementationProperties are not touched, and a
// variable of the other tables keeps a value of its own; only a null one is filled.
bool LoadGLFunctions();

// Options of a new rendering context, combined with |; NoContextOptions (or {}) for none.
enum ContextOption : unsigned {
  NoContextOptions = 0,
  DoubleBuffered = 1u << 0,
  SupportGDI = 1u << 1,
  Stereo = 1u << 2,
};

inline ContextOption operator|(ContextOption left, ContextOption right) {
  return static_cast<ContextOption>(static_cast<unsigned>(left) | static_cast<unsigned>(right));
}

// A new rendering context on the device context, or 0. Loads the libraries when needed. The
// first context after a load is made current to record the implementation properties, and then
// no context is current on the calling thread; a later call leaves the current context alone.
// When that context cannot be made current nothing is recorded and the next context is asked.
HGLRC CreateGLContext(HDC dc, ContextOption options, BYTE colorBits, BYTE stencilBits);
// Selects and realizes the colour palette that a palette-managed pixel format needs. The layer
// deletes it when it makes another for the same device context, when the last context created
// there since is destroyed, or at unload; never while it is selected.
void SetupIndexedPalette(HDC dc, PIXELFORMATDESCRIPTOR description);
// Makes the context current on this thread and, when that succeeded, re-resolves the extension
// variables whenever the device context's pixel format differs from the last one.
void ActivateGLContext(HDC dc, HGLRC context);
void DeactivateGLContext();
void DestroyGLContext(HGLRC context);

// Sets every version and extension flag from the current context's implementation.
void QueryImplementationProperties();

} // namespace OpenGL

#endif // __cplusplus
