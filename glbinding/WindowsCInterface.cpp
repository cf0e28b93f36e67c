// The operations for C of Windows, each calling the C++ operation of the same name.
#include "CInterface.h"

#include "OpenGLProgram.h"

// Defined below under its C name, not the program's macro for it.
#undef gluErrorUnicodeStringEXT

// An answer the C++ operation writes back starts as the caller's own, so that what it leaves
// alone stays as it was.
using OpenGL::ContextOption;
using OpenGL::GLContextRequest;

static_assert(sizeof(ContextOption) == sizeof(unsigned), "C's enumeration is as large as unsigned");

bool OpenGL::OpenGL_LoadGLLibraries(void) {
  return LoadGLLibraries();
}

bool OpenGL::OpenGL_LoadGLLibraryPair(const char* GLLibraryName, const char* GLULibraryName) {
  return LoadGLLibraryPair(GLLibraryName, GLULibraryName);
}

void OpenGL::OpenGL_UnloadGLLibraries(void) {
  UnloadGLLibraries();
}

PROC OpenGL::OpenGL_LookUpGLFunction(const char* name) {
  return LookUpGLFunction(name);
}

HGLRC OpenGL::OpenGL_CreateGLContext(HDC dc, ContextOption options, BYTE colorBits,
                                     BYTE stencilBits) {
  return CreateGLContext(dc, options, colorBits, stencilBits);
}

void OpenGL::OpenGL_SetupIndexedPalette(HDC dc, PIXELFORMATDESCRIPTOR description) {
  SetupIndexedPalette(dc, description);
}

void OpenGL::OpenGL_ActivateGLContext(HDC dc, HGLRC context) {
  ActivateGLContext(dc, context);
}

void OpenGL::OpenGL_DeactivateGLContext(void) {
  DeactivateGLContext();
}

void OpenGL::OpenGL_DestroyGLContext(HGLRC context) {
  DestroyGLContext(context);
}

void OpenGL::OpenGL_QueryImplementationProperties(void) {
  QueryImplementationProperties();
}

HGLRC OpenGL::OpenGL_CreateGLContextFor(HDC dc, const GLContextRequest* request) {
  return CreateGLContextFor(dc, request ? *request : GLContextRequest{});
}

bool OpenGL::OpenGL_SetSwapInterval(int interval) {
  return SetSwapInterval(interval);
}

bool OpenGL::OpenGL_SwapInterval(int* interval) {
  int answer = interval ? *interval : 0;
  const bool known = SwapInterval(answer);
  if (interval) {
    *interval = answer;
  }
  return known;
}

unsigned OpenGL::OpenGL_KnownWGLExtensionCount(void) {
  return KnownWGLExtensionCount();
}

const char* OpenGL::OpenGL_KnownWGLExtensionName(unsigned extension) {
  return KnownWGLExtensionName(extension);
}

const char* OpenGL::OpenGL_CurrentWGLExtensionNames(const char** source) {
  const char* sourceAnswer = source ? *source : nullptr;
  const char* names = CurrentWGLExtensionNames(sourceAnswer);
  if (source) {
    *source = sourceAnswer;
  }
  return names;
}

const wchar_t* APIENTRY OpenGL::OpenGL_gluErrorUnicodeStringEXT(GLenum errorCode) {
  return gluErrorUnicodeStringEXT(errorCode);
}
