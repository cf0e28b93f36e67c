#pragma once

// The layer's operations for C: each one of OpenGL.h and RegistryView.h as OpenGL_ and its C++
// name, answering as the C++ operation does. A reference parameter is a pointer here; a null
// pointer for an answer that is written back leaves that answer unwritten. OpenGL.h includes
// this header in C; in C++ the same functions are declared in namespace OpenGL with C linkage,
// for the layer's own definitions.
//
// The types and constants keep their C++ names and layout in C. C has no default member values:
// OpenGL_DefaultGLContextRequest() gives a request with GLContextRequest's defaults.

#ifdef __cplusplus

#include "OpenGL.h"

namespace OpenGL {
extern "C" {

#else

#include <stdbool.h>

#include "GLDefinitions.h"

// As OpenGL.h declares them for C++: the same values, sizes and member order.
#ifdef _WIN32
typedef enum ContextOption {
  NoContextOptions = 0,
  DoubleBuffered = 1u << 0,
  SupportGDI = 1u << 1,
  Stereo = 1u << 2,
} ContextOption;

typedef HGLRC GLShareContext;
#else
typedef void* GLShareContext;
typedef void (*GLProc)(void);
#endif

enum { HighestGLVersion = 0 };

typedef enum GLProfile { CoreProfile, CompatibilityProfile, ESProfile } GLProfile;

typedef struct GLContextRequest {
  int MajorVersion;
  int MinorVersion;
  GLProfile Profile;
  bool ForwardCompatible;
  bool Debug;
  bool RobustAccess;
  bool NoError;
  GLShareContext ShareWith;
  int ColorBits;
  int AlphaBits;
  int DepthBits;
  int StencilBits;
  bool DoubleBuffered;
  int Samples;
  bool SRGB;
} GLContextRequest;

typedef enum GLFailureKind {
  NoFailure = 0,
  NoLibraryPair,
  LibraryLacksFunctions,
  LibraryNotLoaded,
  InvalidRequest,
  SystemRefused,
  NoPixelFormat,
  PixelFormatAlreadySet,
  PixelFormatRefused,
  ExtensionMissing,
  ContextRefused,
  VersionRefused,
  ShareRefused,
  ActivationFailed,
  NothingCurrent,
  SwapIntervalRefused,
  ExtensionListCut,
  GLCallError,
  DisplayRefused,
  SurfaceRefused,
} GLFailureKind;

typedef struct GLFailure {
  const char* Text;
  unsigned long Code;
  GLFailureKind Kind;
} GLFailure;

typedef void (*GLFailureCallback)(GLFailure failure);

enum { MostGLExtensionNames = 16384 };

#endif // __cplusplus

// The operations, each platform's in a header of its own: Windows' those of the DLL pair, WGL and
// the palette, Linux's those of GLX and EGL, both the shared ones.
#ifdef _WIN32
#include "WindowsCInterface.h"
#else
#include "LinuxCInterface.h"
#endif

#ifdef __cplusplus
} // extern "C"
} // namespace OpenGL
#endif
