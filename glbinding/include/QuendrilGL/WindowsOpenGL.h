#pragma once

// What OpenGL.h declares on Windows only: the entry points of the DLL pair, WGL and the pixel
// format, the handles, the loading, the rendering contexts and their palettes, and the swap
// interval. OpenGL.h includes it; include that one.

#include <windows.h>

// windows.h maps these two to their A or W forms; here they are variables of their own.
#undef wglUseFontBitmaps
#undef wglUseFontOutlines

#include "EntryPoints.h"
#include "GLRegistry.h"
#include "WGLRegistry.h"

#ifdef __cplusplus
namespace OpenGL {

// NOTE: windows.h declares some of these names (wglCreateContext, SetPixelFormat and others)
// as global functions. Outside this namespace, write OpenGL::wglCreateContext for those.
#define QUENDRILGL_DECLARE_ENTRY_POINT(Result, Name, Parameters)                                   \
  typedef Result(APIENTRY* Name##Proc) Parameters;                                                 \
  extern Name##Proc Name;
#define QUENDRILGL_DECLARE_ALIASED_ENTRY_POINT(Result, Name, LookupName, Parameters)               \
  QUENDRILGL_DECLARE_ENTRY_POINT(Result, Name, Parameters)

QUENDRILGL_GL11_ENTRY_POINTS(QUENDRILGL_DECLARE_ENTRY_POINT)
QUENDRILGL_WGL_ENTRY_POINTS(QUENDRILGL_DECLARE_ENTRY_POINT, QUENDRILGL_DECLARE_ALIASED_ENTRY_POINT)
QUENDRILGL_GL12_ENTRY_POINTS(QUENDRILGL_DECLARE_ENTRY_POINT)
QUENDRILGL_GLU_ENTRY_POINTS(QUENDRILGL_DECLARE_ENTRY_POINT)
QUENDRILGL_PIXEL_FORMAT_ENTRY_POINTS(QUENDRILGL_DECLARE_ENTRY_POINT)
QUENDRILGL_EXTENSION_ENTRY_POINTS(QUENDRILGL_DECLARE_ENTRY_POINT)

#undef QUENDRILGL_DECLARE_ALIASED_ENTRY_POINT
#undef QUENDRILGL_DECLARE_ENTRY_POINT

// The loaded libraries; null when none is loaded.
extern HMODULE GLLibraryHandle;
extern HMODULE GLULibraryHandle;
// True until the first context after a load has had the implementation properties recorded.
extern bool FirstContextPending;
// The pixel format for which the extension variables were last resolved; 0 for none.
extern int LastPixelFormat;

// Threads: loading, unloading, making and destroying contexts and their palettes, and the
// first context's recording of the properties take one lock of the layer, so any thread may
// call them at any time. The variables, the flags and LastPixelFormat are shared by all threads;
// what writes them outside the lock says so below ("one thread at a time"). Unload, or load
// another pair, only while no other thread calls through a variable. The libraries are also
// unloaded when the process exits (after main returns, or at exit()), which sets every variable
// to null: a thread that draws must end before then.

// Loads "OpenGL.DLL" and "GLU.DLL", else "OpenGL32.DLL" and "GLU32.DLL", unless a pair is
// loaded already. True when both libraries of a pair are loaded; false, with every variable
// null and each file's reason in LastGLFailure, when no pair serves. Any thread (the lock): of
// two at once, one loads and the other finds that pair.
bool LoadGLLibraries();
// A pair is taken only when its GL library has what a context needs (wglChoosePixelFormat,
// wglDescribePixelFormat, wglGetPixelFormat, wglCreateContext, wglMakeCurrent, wglDeleteContext
// and glGetString) and its GLU library exports any GLU function; otherwise both are freed.
// Any thread (the lock).
bool LoadGLLibraryPair(const char* GLLibraryName, const char* GLULibraryName);
// Frees both libraries and the palettes the layer made, sets both tables and every registry
// variable to null, the registry's flags to false, FirstContextPending to true and
// LastPixelFormat to 0. The first context's flags stay as the last query set them. Any thread
// (the lock), while no other thread draws.
void UnloadGLLibraries();

// Any GL function by its name, for the context current on the calling thread: what
// wglGetProcAddress gives, else the GL library's own export, else null (also when no library
// is loaded or the name is null or empty). Changes no variable and no flag. Any thread.
PROC LookUpGLFunction(const char* name);
// The same, as the function's own type: LookUpGLFunction<PFNGLGENBUFFERSPROC>("glGenBuffers").
template <typename Function>
Function LookUpGLFunction(const char* name) {
  // NOTE: through void (*)(), which any function pointer type converts from and to without a
  // -Wcast-function-type warning.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(LookUpGLFunction(name)));
}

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
// Any thread (the lock): of two that make the first context after a load at once, one records
// the properties and both get their context.
HGLRC CreateGLContext(HDC dc, ContextOption options, BYTE colorBits, BYTE stencilBits);
// Selects and realizes the colour palette that a palette-managed pixel format needs. The layer
// deletes it when it makes another for the same device context, when the last context created
// there since is destroyed, or at unload; never while it is selected. Any thread (the lock).
void SetupIndexedPalette(HDC dc, PIXELFORMATDESCRIPTOR description);
// Makes the context current on this thread and, when that succeeded, re-resolves the extension
// variables whenever the device context's pixel format differs from the last one. Once
// LoadGLFunctions was called, it makes the registry ready again on a new pixel format, and also
// for a context on the same one whose version, profile or context flags differ from those the
// registry was made ready for (it asks the context its kind; for a context of the same kind it
// looks nothing up). One thread at a time: those variables and LastPixelFormat are written
// outside the lock.
void ActivateGLContext(HDC dc, HGLRC context);
// Leaves the calling thread without a current context. Any thread.
void DeactivateGLContext();
// Deletes the context, and the layer's palette of its device context once no context made with
// that palette is left. Any thread (the lock).
void DestroyGLContext(HGLRC context);

// Sets the first context's flags from the current context's implementation; the registry's flags
// are LoadGLFunctions'. One thread at a time: it writes the flags outside the lock.
void QueryImplementationProperties();

// The context a new one shares its objects with.
typedef HGLRC GLShareContext;
struct GLContextRequest;

// A new rendering context of the requested kind on the device context, or 0 with the reason in
// LastGLFailure. Loads the libraries when needed. Where the driver offers WGL_ARB_pixel_format
// and WGL_ARB_create_context they choose the format and make the context (learnt through a
// temporary hidden window and legacy context of the layer's own, all released again); else
// ChoosePixelFormat and wglCreateContext do, and a request that only the extensions can meet (a
// core profile, debug, samples, sRGB) fails, naming the extension. A device context whose pixel
// format is set already keeps it when it meets the request; else the chosen format is set, and
// stays set should the context then be refused (a window's format is set once). Any thread; the
// calling thread's current context is the same afterwards. The first context after a load
// records the first context's flags from the context returned, read while
// it is current (from OpenGL 3.0 its extensions through glGetStringi); a request that fails
// records none. A share context that is not a live context is refused (ShareRefused), and
// Code is only what the failing call set (0 for none). Activating the new context
// (ActivateGLContext) makes its functions and flags ready as LoadGLFunctions does. The version
// is a minimum: a driver may give a later one that keeps it (Mesa gives 4.5 for 3.3 core).
HGLRC CreateGLContextFor(HDC dc, const GLContextRequest& request);

// The swap interval of the context current on the calling thread: 1 waits for each vertical
// blank, 0 for none, a negative one is adaptive (where WGL_EXT_swap_control_tear is offered).
// False, with the reason in LastGLFailure, where WGL_EXT_swap_control is not offered, no context
// is current or the driver refuses.
bool SetSwapInterval(int interval);
bool SwapInterval(int& interval);

} // namespace OpenGL
#endif // __cplusplus
