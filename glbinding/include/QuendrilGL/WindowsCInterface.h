#pragma once

// The layer's operations for C on Windows, shared ones included, in one list; CInterface.h
// includes it (in C++ within namespace OpenGL, with C linkage): include that one.

// Included alone, it brings CInterface.h, which includes it in its place.
#include "CInterface.h"

// OpenGL.h's operations.
bool OpenGL_LoadGLLibraries(void);
bool OpenGL_LoadGLLibraryPair(const char* GLLibraryName, const char* GLULibraryName);
void OpenGL_UnloadGLLibraries(void);
PROC OpenGL_LookUpGLFunction(const char* name);
bool OpenGL_LoadGLFunctions(void);
HGLRC OpenGL_CreateGLContext(HDC dc, ContextOption options, BYTE colorBits, BYTE stencilBits);
void OpenGL_SetupIndexedPalette(HDC dc, PIXELFORMATDESCRIPTOR description);
void OpenGL_ActivateGLContext(HDC dc, HGLRC context);
void OpenGL_DeactivateGLContext(void);
void OpenGL_DestroyGLContext(HGLRC context);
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
// A null request asks for the defaults.
HGLRC OpenGL_CreateGLContextFor(HDC dc, const GLContextRequest* request);
bool OpenGL_SetSwapInterval(int interval);
bool OpenGL_SwapInterval(int* interval);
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
unsigned OpenGL_KnownWGLExtensionCount(void);
const char* OpenGL_KnownWGLExtensionName(unsigned extension);
bool OpenGL_KnownExtension(const char* name);
unsigned OpenGL_ExtensionCommandCount(const char* extension);
const char* OpenGL_ExtensionCommandName(const char* extension, unsigned at);
bool OpenGL_GLCommandSet(const char* command);
bool OpenGL_CurrentGLVersion(int* major, int* minor);
bool OpenGL_CurrentContextListsExtension(const char* name);
const char* OpenGL_CurrentGLExtensionNames(const char** source, int* driverCount, int* missingAt);
const char* OpenGL_CurrentWGLExtensionNames(const char** source);

// OpenGLProgram.h's one function of GL/glu.h that has no variable.
const wchar_t* APIENTRY OpenGL_gluErrorUnicodeStringEXT(GLenum errorCode);
