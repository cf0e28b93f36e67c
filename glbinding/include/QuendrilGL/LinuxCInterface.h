#pragma once

// The layer's operations for C on Linux, shared ones included, in one list; CInterface.h
// includes it (in C++ within namespace OpenGL, with C linkage): include that one.

// Included alone, it brings CInterface.h, which includes it in its place.
#include "CInterface.h"

// OpenGL.h's operations.
bool OpenGL_LoadGLLibraries(void);
bool OpenGL_LoadGLLibraryPair(const char* GLLibraryName, const char* GLULibraryName);
void OpenGL_UnloadGLLibraries(void);
GLProc OpenGL_LookUpGLFunction(const char* name);
bool OpenGL_LoadGLFunctions(void);
void OpenGL_QueryImplementationProperties(void);
// A request with GLContextRequest's defaults (3.3 core, double-buffered, 24 colour, 8 alpha,
// 24 depth and 8 stencil bits).
#if defined(__cplusplus) && defined(__clang__)
// NOTE: only its default member values make the C++ type more than C's; it is copied and
// returned as C's, so clang's warning about a C++ result does not apply.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif
GLContextRequest OpenGL_DefaultGLContextRequest(void);
#if defined(__cplusplus) && defined(__clang__)
#pragma clang diagnostic pop
#endif
GLFailure OpenGL_LastGLFailure(void);
GLFailureCallback OpenGL_SetGLFailureCallback(GLFailureCallback callback);

// RegistryView.h's queries.
unsigned OpenGL_KnownGLVersionCount(void);
bool OpenGL_KnownGLVersion(unsigned version, int* major, int* minor);
unsigned OpenGL_GLVersionCommandCount(unsigned version);
const char* OpenGL_GLVersionCommandName(unsigned version, unsigned at);
bool OpenGL_KnownGLVersionFlag(unsigned version);
unsigned OpenGL_KnownGLExtensionCount(void);
const char* OpenGL_KnownGLExtensionName(unsigned extension);
bool OpenGL_KnownExtension(const char* name);
unsigned OpenGL_ExtensionCommandCount(const char* extension);
const char* OpenGL_ExtensionCommandName(const char* extension, unsigned at);
bool OpenGL_GLCommandSet(const char* command);
bool OpenGL_CurrentGLVersion(int* major, int* minor);
bool OpenGL_CurrentContextListsExtension(const char* name);
const char* OpenGL_CurrentGLExtensionNames(const char** source, int* driverCount, int* missingAt);

// LinuxContexts.h's operations; a null request asks for GLContextRequest's defaults, and a null
// config pointer leaves the answer unwritten.
bool OpenGL_ChooseGLXConfig(Display* display, int screen, const GLContextRequest* request,
                            GLXFBConfig* config);
GLXContext OpenGL_CreateGLXContextFor(Display* display, GLXFBConfig config,
                                      const GLContextRequest* request);
GLXPbuffer OpenGL_CreateGLXPbuffer(Display* display, GLXFBConfig config, int width, int height);
bool OpenGL_ActivateGLXContext(Display* display, GLXDrawable draw, GLXDrawable read,
                               GLXContext context);
void OpenGL_DeactivateGLXContext(Display* display);
void OpenGL_DestroyGLXContext(Display* display, GLXContext context);
void OpenGL_DestroyGLXPbuffer(Display* display, GLXPbuffer pbuffer);
EGLDisplay OpenGL_OpenEGLDisplay(EGLPlatform platform, void* nativeDisplay);
void OpenGL_CloseEGLDisplay(EGLDisplay display);
bool OpenGL_ChooseEGLConfig(EGLDisplay display, const GLContextRequest* request, EGLint surfaceType,
                            EGLConfig* config);
EGLContext OpenGL_CreateEGLContextFor(EGLDisplay display, EGLConfig config,
                                      const GLContextRequest* request);
EGLSurface OpenGL_CreateEGLPbuffer(EGLDisplay display, EGLConfig config, int width, int height);
EGLSurface OpenGL_CreateEGLWindowSurface(EGLDisplay display, EGLConfig config,
                                         unsigned long window);
bool OpenGL_ActivateEGLContext(EGLDisplay display, EGLSurface draw, EGLSurface read,
                               EGLContext context);
void OpenGL_DeactivateEGLContext(EGLDisplay display);
void OpenGL_DestroyEGLContext(EGLDisplay display, EGLContext context);
void OpenGL_DestroyEGLSurface(EGLDisplay display, EGLSurface surface);
bool OpenGL_SetSwapInterval(int interval);
bool OpenGL_SwapInterval(int* interval);

#ifndef __cplusplus
// In C each of them is reached by its C++ name too (the swap interval's names are
// LinuxCNames.h's, as the shared operations' are).
#ifndef ChooseGLXConfig
#define ChooseGLXConfig QUENDRILGL_NAME(ChooseGLXConfig)
#endif
#ifndef CreateGLXContextFor
#define CreateGLXContextFor QUENDRILGL_NAME(CreateGLXContextFor)
#endif
#ifndef CreateGLXPbuffer
#define CreateGLXPbuffer QUENDRILGL_NAME(CreateGLXPbuffer)
#endif
#ifndef ActivateGLXContext
#define ActivateGLXContext QUENDRILGL_NAME(ActivateGLXContext)
#endif
#ifndef DeactivateGLXContext
#define DeactivateGLXContext QUENDRILGL_NAME(DeactivateGLXContext)
#endif
#ifndef DestroyGLXContext
#define DestroyGLXContext QUENDRILGL_NAME(DestroyGLXContext)
#endif
#ifndef DestroyGLXPbuffer
#define DestroyGLXPbuffer QUENDRILGL_NAME(DestroyGLXPbuffer)
#endif
#ifndef OpenEGLDisplay
#define OpenEGLDisplay QUENDRILGL_NAME(OpenEGLDisplay)
#endif
#ifndef CloseEGLDisplay
#define CloseEGLDisplay QUENDRILGL_NAME(CloseEGLDisplay)
#endif
#ifndef ChooseEGLConfig
#define ChooseEGLConfig QUENDRILGL_NAME(ChooseEGLConfig)
#endif
#ifndef CreateEGLContextFor
#define CreateEGLContextFor QUENDRILGL_NAME(CreateEGLContextFor)
#endif
#ifndef CreateEGLPbuffer
#define CreateEGLPbuffer QUENDRILGL_NAME(CreateEGLPbuffer)
#endif
#ifndef CreateEGLWindowSurface
#define CreateEGLWindowSurface QUENDRILGL_NAME(CreateEGLWindowSurface)
#endif
#ifndef ActivateEGLContext
#define ActivateEGLContext QUENDRILGL_NAME(ActivateEGLContext)
#endif
#ifndef DeactivateEGLContext
#define DeactivateEGLContext QUENDRILGL_NAME(DeactivateEGLContext)
#endif
#ifndef DestroyEGLContext
#define DestroyEGLContext QUENDRILGL_NAME(DestroyEGLContext)
#endif
#ifndef DestroyEGLSurface
#define DestroyEGLSurface QUENDRILGL_NAME(DestroyEGLSurface)
#endif
#endif // __cplusplus
