#pragma once

// What OpenGL.h declares on Linux only: the entry points of OpenGL 1.1, 1.2, GLU, GLX and EGL,
// the library handles, the loading and the GLX and EGL contexts. OpenGL.h includes it; include
// that one.

// GLX's types are Xlib's (Display, XVisualInfo, Window, Pixmap, Font, Bool).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "EntryPoints.h"
#include "GLRegistry.h"
#include "LinuxEntryPoints.h"

#ifdef __cplusplus
namespace OpenGL {

// NOTE: each a variable of this namespace, so that GL/glx.h and EGL/egl.h, which declare the same
// names as functions, may still be included after this header.
#define QUENDRILGL_DECLARE_ENTRY_POINT(Result, Name, Parameters)                                   \
  typedef Result(APIENTRY* Name##Proc) Parameters;                                                 \
  extern Name##Proc Name;

QUENDRILGL_GL11_ENTRY_POINTS(QUENDRILGL_DECLARE_ENTRY_POINT)
QUENDRILGL_GL12_ENTRY_POINTS(QUENDRILGL_DECLARE_ENTRY_POINT)
QUENDRILGL_GLU_ENTRY_POINTS(QUENDRILGL_DECLARE_ENTRY_POINT)
QUENDRILGL_GLX_ENTRY_POINTS(QUENDRILGL_DECLARE_ENTRY_POINT)
QUENDRILGL_EGL_ENTRY_POINTS(QUENDRILGL_DECLARE_ENTRY_POINT)

#undef QUENDRILGL_DECLARE_ENTRY_POINT

// The loaded libraries (dlopen's handles); null when none is loaded. GLXLibraryHandle is
// GLLibraryHandle itself for a libGL.so.1, which carries both gl* and glX*; GLLibraryHandle may be
// null when EGL alone was loaded.
extern void* GLLibraryHandle;
extern void* GLXLibraryHandle;
extern void* GLULibraryHandle;
extern void* EGLLibraryHandle;
// True until the first context after a load has had the implementation properties recorded.
extern bool FirstContextPending;

// Threads: loading and unloading take one lock of the layer, so any thread may call them at any
// time. The variables and the flags are shared by all threads. Unload, or load again, only while
// no other thread calls through a variable. The libraries are also unloaded when the process
// exits (after main returns, or at exit()), which sets every variable to null: a thread that
// draws must end before then.

// Loads, unless a set is loaded already, the first of: libGL.so.1 beside the program (in the
// folder of /proc/self/exe, never the current directory); the system's libOpenGL.so.0 (gl*) with
// libGLX.so.0 (glX*); the system's libGL.so.1. GLU (libGLU.so.1, beside the program for the first,
// else the system's) and EGL (libEGL.so.1, beside the program, else the system's) are loaded too
// where they are; without them their variables stay null and the load still succeeds. A GL set is
// taken only when it has glXChooseFBConfig, glXCreateNewContext, glXMakeContextCurrent,
// glXDestroyContext, glXGetCurrentContext and glGetString. When no GL set serves but libEGL.so.1
// has eglGetProcAddress, eglInitialize, eglCreateContext, eglMakeCurrent and
// eglGetCurrentContext, EGL alone is loaded (a machine without X), with the gl* functions of
// libOpenGL.so.0 or libGLESv2.so.2 where one loads, else of eglGetProcAddress. False, with every
// variable null and each file's reason in LastGLFailure, when nothing serves. Any thread (the
// lock).
bool LoadGLLibraries();
// Loads this GL library, which carries both gl* and glX* (as libGL.so.1 does), with this GLU
// library (null or one that does not load: none) and EGL as LoadGLLibraries does. A name with a
// slash is that file; a bare one is looked for as dlopen does. Any thread (the lock).
bool LoadGLLibraryPair(const char* GLLibraryName, const char* GLULibraryName);
// Frees the libraries, sets every variable to null and FirstContextPending to true. The first
// context's flags stay as the last query set them. Any thread (the lock), while no other thread
// draws.
void UnloadGLLibraries();

// The generic function pointer LookUpGLFunction answers with.
typedef void (*GLProc)(void);

// Any GL, GLX or EGL function by its name, for the context current on the calling thread: what
// eglGetProcAddress gives while an EGL context is current, else what glXGetProcAddressARB gives,
// else the GL library's own export, else the GLX library's; null when no library is loaded or the
// name is null or empty. NOTE: GLVND's glXGetProcAddressARB gives a stub for any name that starts
// with gl, offered or not: a non-null answer does not tell that the context has the function.
// LoadGLFunctions asks only for what the context offers, so its variables keep the null rule.
// Changes no variable and no flag. Any thread.
GLProc LookUpGLFunction(const char* name);
// The same, as the function's own type.
template <typename Function>
Function LookUpGLFunction(const char* name) {
  return reinterpret_cast<Function>(LookUpGLFunction(name));
}

// Sets the first context's flags from the current context's implementation; the registry's flags
// are LoadGLFunctions'. One thread at a time: it writes the flags outside the lock.
void QueryImplementationProperties();

// The context a new one shares its objects with: a GLXContext or an EGLContext.
typedef void* GLShareContext;
struct GLContextRequest;

} // namespace OpenGL
#endif // __cplusplus

#include "LinuxContexts.h"

// The registry's Linux part: OpenGL ES, GLX's and EGL's extensions.
#include "GLESRegistry.h"
#include "GLXRegistry.h"
#include "EGLRegistry.h"
