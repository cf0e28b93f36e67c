#pragma once

// What the C unit of the tests offers its C++ tests: the sequence of every operation run from C,
// each kind of shared variable read and written from C, and the C types' layout. Included after
// the layer's header of the including unit.

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Appends the formatted text to the log, a text of `size` bytes in all.
void AppendAnswer(char* log, size_t size, const char* format, ...);

// Every operation of the layer once, with its answers written to the log: a context made by
// CreateGLContext on `dc`, one of 3.3 core by CreateGLContextFor on `kindDC`; the libraries are
// unloaded at the end.
void RunSequenceFromC(HDC dc, HDC kindDC, char* log, size_t size);

// One variable of each kind, by its number: 0 glClear (the hand tables), 1 glGenBuffers (the
// registry), 2 GL_EXT_bgra (a first context's flag), 3 GL_ARB_vertex_buffer_object (a registry
// flag), 4 GLCoreProfile (a kind flag), 5 GLVersion_1_2, 6 LastPixelFormat, 7 GLLibraryHandle,
// 8 FirstContextPending (module variables). A flag reads 0 or 1.
enum { SharedVariableCount = 9 };
intptr_t ReadSharedFromC(int variable);
void WriteSharedFromC(int variable, intptr_t value);

// Each row a size, offset or value of the layer's types and constants as the unit sees them.
#define C_INTERFACE_LAYOUT(X)                                                                      \
  X(sizeof(GLContextRequest))                                                                      \
  X(offsetof(GLContextRequest, MajorVersion))                                                      \
  X(offsetof(GLContextRequest, MinorVersion))                                                      \
  X(offsetof(GLContextRequest, Profile))                                                           \
  X(offsetof(GLContextRequest, ForwardCompatible))                                                 \
  X(offsetof(GLContextRequest, Debug))                                                             \
  X(offsetof(GLContextRequest, RobustAccess))                                                      \
  X(offsetof(GLContextRequest, NoError))                                                           \
  X(offsetof(GLContextRequest, ShareWith))                                                         \
  X(offsetof(GLContextRequest, ColorBits))                                                         \
  X(offsetof(GLContextRequest, AlphaBits))                                                         \
  X(offsetof(GLContextRequest, DepthBits))                                                         \
  X(offsetof(GLContextRequest, StencilBits))                                                       \
  X(offsetof(GLContextRequest, DoubleBuffered))                                                    \
  X(offsetof(GLContextRequest, Samples))                                                           \
  X(offsetof(GLContextRequest, SRGB))                                                              \
  X(sizeof(GLFailure))                                                                             \
  X(offsetof(GLFailure, Text))                                                                     \
  X(offsetof(GLFailure, Code))                                                                     \
  X(offsetof(GLFailure, Kind))                                                                     \
  X(sizeof(GLFailureKind))                                                                         \
  X(sizeof(GLProfile))                                                                             \
  X(sizeof(ContextOption))                                                                         \
  X(sizeof(GLFailureCallback))                                                                     \
  X(NoContextOptions)                                                                              \
  X(DoubleBuffered)                                                                                \
  X(SupportGDI)                                                                                    \
  X(Stereo)                                                                                        \
  X(CoreProfile)                                                                                   \
  X(CompatibilityProfile)                                                                          \
  X(HighestGLVersion)                                                                              \
  X(MostGLExtensionNames)                                                                          \
  X(NoFailure)                                                                                     \
  X(NoLibraryPair)                                                                                 \
  X(LibraryLacksFunctions)                                                                         \
  X(LibraryNotLoaded)                                                                              \
  X(InvalidRequest)                                                                                \
  X(SystemRefused)                                                                                 \
  X(NoPixelFormat)                                                                                 \
  X(PixelFormatAlreadySet)                                                                         \
  X(PixelFormatRefused)                                                                            \
  X(ExtensionMissing)                                                                              \
  X(ContextRefused)                                                                                \
  X(VersionRefused)                                                                                \
  X(ShareRefused)                                                                                  \
  X(ActivationFailed)                                                                              \
  X(NothingCurrent)                                                                                \
  X(SwapIntervalRefused)                                                                           \
  X(ExtensionListCut)                                                                              \
  X(GLCallError)

// The C forms with null for each pointer: a context of the default request, and each answer's
// truth as a bit (KnownGLVersion of 1.0, SwapInterval, CurrentGLVersion, CurrentGLExtensionNames
// not null, CurrentWGLExtensionNames not null, from bit 0 up).
HGLRC CreateContextForNullRequestFromC(HDC dc);
int NullAnswersFromC(void);

extern const long long CLayout[];
extern const unsigned CLayoutCount;

#ifdef __cplusplus
} // extern "C"

// The same sequence through namespace OpenGL.
void RunSequenceFromCxx(HDC dc, HDC kindDC, char* log, size_t size);
#endif
