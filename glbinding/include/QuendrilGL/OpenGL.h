#pragma once

// QuendrilGL: run-time binding to OpenGL, WGL and GLU on Windows. Include this header (as
// <QuendrilGL/OpenGL.h> or "OpenGL.h") and link QuendrilGL::OpenGL; nothing else is linked.
//
// Loading. LoadGLLibraries() loads "OpenGL.DLL" with "GLU.DLL", else the system's
// "OpenGL32.DLL" with "GLU32.DLL", and fills the tables: every function of OpenGL 1.1, part of
// 1.2, WGL, GLU 1.2 and 40 vendor-extension functions, each a variable of namespace OpenGL named
// exactly like the function. Call it before any GL call.
//
// The null rule. A variable is null while its function is not available: before the load,
// after an unload, or when the library or the current context lacks it. Calling a null
// variable crashes at address 0, so test the variable (or its extension's flag) first.
//
// Contexts. CreateGLContext(dc, ...) makes a rendering context (and the palette an 8-bit
// display needs), ActivateGLContext makes it current, DeactivateGLContext and DestroyGLContext
// end it. The first context after a load records the flags; functions past OpenGL 1.2 and of
// the registry's extensions are ready after LoadGLFunctions() with a context current.
// CreateGLContextFor(dc, request) makes a context of a chosen version, profile and pixel format
// (GLContextRequest's defaults: 3.3 core); SetSwapInterval sets vertical sync.
//
// Failures. An operation that fails answers false or 0 and changes nothing else it names;
// LastGLFailure() then says why: a kind (GLFailureKind), a text naming the step that failed,
// and the failing call's code. SetGLFailureCallback hears of each failure as it happens.
//
// Flags. One bool per version and per extension, named like it (GLVersion_1_2, GL_EXT_bgra,
// WGL_ARB_create_context), in two families that are set at different times:
// - the first context's flags (Properties.h), 41 of them: GLVersion_1_0 to GLVersion_1_2,
//   GLUVersion_1_1, GLUVersion_1_2 and 36 extension flags. The first context after a load
//   records them (QueryImplementationProperties); false until then, kept through an unload.
// - the registry's flags (GLRegistryFlags.h): GLVersion_1_3 to GLVersion_4_6, one per other GL
//   and WGL extension of the registry, and the context's kind (GLCoreProfile and the others).
//   LoadGLFunctions sets them for the context current then; false until then, cleared by an
//   unload.
//
// Unloading. UnloadGLLibraries() frees both libraries, sets every variable to null and clears
// the registry's flags; the first context's flags stay as they were recorded. The layer does so
// itself when the process exits, so a thread that draws ends before main returns.
//
// Threads. Loading, unloading, CreateGLContext, DestroyGLContext and SetupIndexedPalette take the
// layer's lock and may be called from any thread; each operation below says which it is.
//
// Names <windows.h> also declares (wglCreateContext, wglMakeCurrent, SetPixelFormat and others)
// are variables here too: write OpenGL::wglCreateContext outside the namespace.
//
// Other GL headers. This header declares every GL type and constant itself; <GL/gl.h>,
// <GL/glu.h>, <GL/glext.h> or <GL/wglext.h> included before it is refused, and after it they are
// empty. A program written for them includes <QuendrilGL/OpenGLProgram.h> instead, which makes
// each function name a macro for the layer's variable.
//
// C. In a C file every name of the layer (each variable, flag and operation) is a macro for its
// C name, OpenGL_ and the C++ name: glClear is OpenGL_glClear, the very variable C++ calls
// OpenGL::glClear, and LoadGLLibraries is OpenGL_LoadGLLibraries (CInterface.h). Types and
// constants keep their names. A C file includes this header or OpenGLProgram.h, not both.

// It refuses the platform's GL headers included before and makes later ones empty.
#include "GLDefinitions.h"

#include <windows.h>

// windows.h maps these two to their A or W forms; here they are variables of their own.
#undef wglUseFontBitmaps
#undef wglUseFontOutlines

#include "EntryPoints.h"
#include "GLRegistry.h"
#include "WGLRegistry.h"
#include "Properties.h"
#include "RegistryView.h"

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

// Makes every function of the registry (GLRegistry.h) and the registry's flags ready for the
// context current on the calling thread: the version flags up to the context's own, the flags of
// the extensions it and its WGL list name, the functions of those versions and extensions (each by
// the rule of LookUpGLFunction; in a core context not those its profile removed), and the context's
// kind (GLCoreProfile and the others). Every other registry variable is null and every other flag
// false. False, with all of them null and false, when no library is loaded or no context is
// current. From then on ActivateGLContext does it again whenever the pixel format changes or the
// context it activates differs in version, profile or context flags, until the next unload. It
// writes each variable and flag once, with its new value: one that stays available is never
// null or false in between. From 3.0 the extension list is read name by name up to the first
// name glGetStringi does not give and at most 16384 names; a list cut so is still a success,
// recorded as ExtensionListCut. The first context's flags are not touched, and a variable of the
// other tables keeps a value of its own; only a null one is filled. One thread at a time.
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

// Stands in GLContextRequest::MajorVersion for "the highest version the driver gives".
constexpr int HighestGLVersion = 0;

enum GLProfile : unsigned { CoreProfile, CompatibilityProfile };

// What CreateGLContextFor asks for. The defaults: OpenGL 3.3, core profile, on a double-buffered
// RGBA pixel format of at least 24 colour, 8 alpha, 24 depth and 8 stencil bits, without
// multisampling and sRGB. Bits and samples are minimums; the booleans are met exactly.
struct GLContextRequest {
  int MajorVersion = 3;
  int MinorVersion = 3;
  GLProfile Profile = CoreProfile;
  bool ForwardCompatible = false;
  bool Debug = false;
  // Robust buffer access, with reset notification: the context is lost on a reset.
  bool RobustAccess = false;
  // Asked for where WGL_ARB_create_context_no_error is offered; elsewhere an ordinary context.
  bool NoError = false;
  // A context whose objects the new one shares, or 0.
  HGLRC ShareWith = nullptr;
  int ColorBits = 24;
  int AlphaBits = 8;
  int DepthBits = 24;
  int StencilBits = 8;
  bool DoubleBuffered = true;
  // 0: no multisampling.
  int Samples = 0;
  bool SRGB = false;
};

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

// What kind of failure a record describes: one list for every operation, so that a program
// can decide what to do next without reading the text.
enum GLFailureKind : unsigned {
  NoFailure = 0,
  // No library pair loads: a file of each pair is missing or does not load.
  NoLibraryPair,
  // A pair loads, but its GL library lacks the pixel format and context functions.
  LibraryLacksFunctions,
  // No library is loaded (the operation does not load one itself).
  LibraryNotLoaded,
  // The device context or a field of the request is not valid.
  InvalidRequest,
  // The system refused the layer's own hidden window, its class or its device context.
  SystemRefused,
  // No pixel format meets the request, or none offers OpenGL on the device context.
  NoPixelFormat,
  // The device context's pixel format, set already, does not meet the request.
  PixelFormatAlreadySet,
  // SetPixelFormat refused the chosen pixel format.
  PixelFormatRefused,
  // A WGL extension that the request needs is not offered.
  ExtensionMissing,
  // The driver made no context and said no more.
  ContextRefused,
  // The driver refused the version or the profile (ERROR_INVALID_VERSION_ARB,
  // ERROR_INVALID_PROFILE_ARB).
  VersionRefused,
  // The context to share objects with is not a live context, or the sharing was refused.
  ShareRefused,
  // wglMakeCurrent failed, or the context did not become current.
  ActivationFailed,
  // No context is current on the calling thread.
  NothingCurrent,
  // The driver refused the swap interval.
  SwapIntervalRefused,
  // Not a failure: the operation succeeded, but the driver's extension list was longer than
  // the layer reads, or glGetStringi gave no name at an index within it, and only the names
  // before were read.
  ExtensionListCut,
  // Not an operation's: in the error-checking build of OpenGLProgram.h (QUENDRILGL_CHECK_ERRORS)
  // a GL call raised a GL error, which Code is; passed to the callback only, never recorded.
  GLCallError,
};

// Why the calling thread's last failed operation of the layer failed: its kind, a text naming
// what failed, and the system's or the driver's code (0 when the failing call gave none).
// Kinds each operation may record:
//   LoadGLLibraries, LoadGLLibraryPair: NoLibraryPair, LibraryLacksFunctions.
//   CreateGLContext: those two, NoPixelFormat, PixelFormatRefused, ContextRefused.
//   CreateGLContextFor: InvalidRequest, NoLibraryPair, LibraryLacksFunctions, SystemRefused,
//     NoPixelFormat, PixelFormatAlreadySet, PixelFormatRefused, ExtensionMissing,
//     ContextRefused, VersionRefused, ShareRefused, ActivationFailed.
//   ActivateGLContext: LibraryNotLoaded, ActivationFailed; ExtensionListCut when it made the
//     registry ready and the context became current.
//   LoadGLFunctions: LibraryNotLoaded, NothingCurrent; ExtensionListCut with a true answer.
//   SetSwapInterval, SwapInterval: LibraryNotLoaded, NothingCurrent, ExtensionMissing,
//     SwapIntervalRefused.
// Each of these operations writes the record; its success clears it (kind NoFailure, the empty
// text and 0), except ExtensionListCut. Text is never null; it stays valid until the thread's
// next operation of the layer that writes the record (copy it to keep it).
struct GLFailure {
  const char* Text;
  DWORD Code;
  GLFailureKind Kind;
};
GLFailure LastGLFailure();

// Called with each failure an operation of the layer ends with, on the thread that failed, once
// the record is written (LastGLFailure gives the same); none by default. An ExtensionListCut is
// not a failure and is not passed to it: LastGLFailure alone tells of it. Several threads may
// call it at once. It must not call the layer's operations. The previous one is returned.
// Any thread.
typedef void (*GLFailureCallback)(GLFailure failure);
GLFailureCallback SetGLFailureCallback(GLFailureCallback callback);

} // namespace OpenGL
#endif // __cplusplus

#ifndef __cplusplus
#include "CDeclarations.h"
#include "CInterface.h"
// The checked builds, in C through this header too (OpenGLProgram.h).
#if defined(QUENDRILGL_CHECK_CALLS) || defined(QUENDRILGL_CHECK_ERRORS)
#include "GLCheckedCalls.h"
#endif

// The one place where a name becomes its C name; OpenGLProgram.h maps its names through it too.
#define QUENDRILGL_NAME(name) OpenGL_##name
#ifndef QUENDRILGL_PROGRAM
#define QUENDRILGL_EVERY_NAME
#include "GLProgramNames.h"
#endif
#endif // __cplusplus
