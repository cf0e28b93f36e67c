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
//
// Linux. The same header, package and target; the layer dlopens libGL.so.1 with libGLU.so.1
// beside the program, else the system's libOpenGL.so.0 with libGLX.so.0, else its libGL.so.1,
// and libEGL.so.1 where there is one; GLX and EGL take the place of WGL (LinuxOpenGL.h).

// It refuses the platform's GL headers included before and makes later ones empty.
#include "GLDefinitions.h"

#ifdef _WIN32
#include "WindowsOpenGL.h"
#else
#include "LinuxOpenGL.h"
#endif

#include "Properties.h"
#include "RegistryView.h"

#ifdef __cplusplus
namespace OpenGL {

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

// Stands in GLContextRequest::MajorVersion for "the highest version the driver gives".
constexpr int HighestGLVersion = 0;

// An OpenGL ES context (EGL only on Linux); CreateGLContextFor on Windows refuses it.
enum GLProfile : unsigned { CoreProfile, CompatibilityProfile, ESProfile };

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
  GLShareContext ShareWith = nullptr;
  int ColorBits = 24;
  int AlphaBits = 8;
  int DepthBits = 24;
  int StencilBits = 8;
  bool DoubleBuffered = true;
  // 0: no multisampling.
  int Samples = 0;
  bool SRGB = false;
};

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
  // A WGL extension that the request needs is not offered (on Linux a GLX or EGL one).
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
  // EGL gave no display for the platform, or eglInitialize failed (Linux).
  DisplayRefused,
  // The driver made no pbuffer or window surface (Linux).
  SurfaceRefused,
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
// On Linux (LinuxContexts.h):
//   ChooseGLXConfig: InvalidRequest, NoLibraryPair, LibraryLacksFunctions, ExtensionMissing,
//     NoPixelFormat (no config meets the request).
//   CreateGLXContextFor: InvalidRequest, NoLibraryPair, LibraryLacksFunctions, ExtensionMissing,
//     ContextRefused, VersionRefused, ShareRefused.
//   ChooseEGLConfig: InvalidRequest, LibraryNotLoaded, LibraryLacksFunctions, ExtensionMissing,
//     NoPixelFormat.
//   CreateEGLContextFor: InvalidRequest, LibraryNotLoaded, LibraryLacksFunctions,
//     ExtensionMissing, ContextRefused, VersionRefused, ShareRefused.
//   CreateGLXPbuffer, CreateEGLPbuffer, CreateEGLWindowSurface: InvalidRequest,
//     LibraryNotLoaded, LibraryLacksFunctions, SurfaceRefused.
//   OpenEGLDisplay: InvalidRequest, NoLibraryPair, LibraryNotLoaded, LibraryLacksFunctions,
//     ExtensionMissing, DisplayRefused.
//   ActivateGLXContext, ActivateEGLContext: LibraryNotLoaded, LibraryLacksFunctions (GLX without
//     libX11.so.6), ActivationFailed; ExtensionListCut as ActivateGLContext.
//   SetSwapInterval, SwapInterval: as above, and LibraryLacksFunctions.
// The codes there are X's and GLX's error codes and EGL's eglGetError values.
// Each of these operations writes the record; its success clears it (kind NoFailure, the empty
// text and 0), except ExtensionListCut. Text is never null; it stays valid until the thread's
// next operation of the layer that writes the record (copy it to keep it).
struct GLFailure {
  const char* Text;
  unsigned long Code;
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
#ifdef _WIN32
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
#else
#include "LinuxCDeclarations.h"
#include "CInterface.h"
#define QUENDRILGL_NAME(name) OpenGL_##name
#include "LinuxCNames.h"
#endif
#endif // __cplusplus
