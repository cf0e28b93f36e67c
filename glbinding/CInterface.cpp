// The operations for C, each calling the C++ operation of the same name.
#include "CInterface.h"

#include "OpenGLProgram.h"

// Defined below under its C name, not the program's macro for it.
#undef gluErrorUnicodeStringEXT

// An answer the C++ operation writes back starts as the caller's own, so that what it leaves
// alone stays as it was. Each definition names its declaration in namespace OpenGL, so a definition
// that does not match it does not compile.
using OpenGL::ContextOption;
using OpenGL::GLContextRequest;
using OpenGL::GLFailure;
using OpenGL::GLFailureCallback;
using OpenGL::GLFailureKind;
using OpenGL::GLProfile;

static_assert(sizeof(ContextOption) == sizeof(unsigned) && sizeof(GLProfile) == sizeof(unsigned) &&
                  sizeof(GLFailureKind) == sizeof(unsigned),
              "C's enumerations are as large as unsigned");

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

bool OpenGL::OpenGL_LoadGLFunctions(void) {
  return LoadGLFunctions();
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

GLContextRequest OpenGL::OpenGL_DefaultGLContextRequest(void) {
  return GLContextRequest{};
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

GLFailure OpenGL::OpenGL_LastGLFailure(void) {
  return LastGLFailure();
}

GLFailureCallback OpenGL::OpenGL_SetGLFailureCallback(GLFailureCallback callback) {
  return SetGLFailureCallback(callback);
}

unsigned OpenGL::OpenGL_KnownGLVersionCount(void) {
  return KnownGLVersionCount();
}

bool OpenGL::OpenGL_KnownGLVersion(unsigned version, int* major, int* minor) {
  int majorAnswer = major ? *major : 0;
  int minorAnswer = minor ? *minor : 0;
  const bool known = KnownGLVersion(version, majorAnswer, minorAnswer);
  if (major) {
    *major = majorAnswer;
  }
  if (minor) {
    *minor = minorAnswer;
  }
  return known;
}

unsigned OpenGL::OpenGL_GLVersionCommandCount(unsigned version) {
  return GLVersionCommandCount(version);
}

const char* OpenGL::OpenGL_GLVersionCommandName(unsigned version, unsigned at) {
  return GLVersionCommandName(version, at);
}

bool OpenGL::OpenGL_KnownGLVersionFlag(unsigned version) {
  return KnownGLVersionFlag(version);
}

unsigned OpenGL::OpenGL_KnownGLExtensionCount(void) {
  return KnownGLExtensionCount();
}

const char* OpenGL::OpenGL_KnownGLExtensionName(unsigned extension) {
  return KnownGLExtensionName(extension);
}

unsigned OpenGL::OpenGL_KnownWGLExtensionCount(void) {
  return KnownWGLExtensionCount();
}

const char* OpenGL::OpenGL_KnownWGLExtensionName(unsigned extension) {
  return KnownWGLExtensionName(extension);
}

bool OpenGL::OpenGL_KnownExtension(const char* name) {
  return KnownExtension(name);
}

unsigned OpenGL::OpenGL_ExtensionCommandCount(const char* extension) {
  return ExtensionCommandCount(extension);
}

const char* OpenGL::OpenGL_ExtensionCommandName(const char* extension, unsigned at) {
  return ExtensionCommandName(extension, at);
}

bool OpenGL::OpenGL_GLCommandSet(const char* command) {
  return GLCommandSet(command);
}

bool OpenGL::OpenGL_CurrentGLVersion(int* major, int* minor) {
  int majorAnswer = major ? *major : 0;
  int minorAnswer = minor ? *minor : 0;
  const bool known = CurrentGLVersion(majorAnswer, minorAnswer);
  if (major) {
    *major = majorAnswer;
  }
  if (minor) {
    *minor = minorAnswer;
  }
  return known;
}

bool OpenGL::OpenGL_CurrentContextListsExtension(const char* name) {
  return CurrentContextListsExtension(name);
}

const char* OpenGL::OpenGL_CurrentGLExtensionNames(const char** source, int* driverCount,
                                                   int* missingAt) {
  const char* sourceAnswer = source ? *source : nullptr;
  int driverCountAnswer = driverCount ? *driverCount : 0;
  int missingAtAnswer = missingAt ? *missingAt : 0;
  const char* names = CurrentGLExtensionNames(sourceAnswer, driverCountAnswer, missingAtAnswer);
  if (source) {
    *source = sourceAnswer;
  }
  if (driverCount) {
    *driverCount = driverCountAnswer;
  }
  if (missingAt) {
    *missingAt = missingAtAnswer;
  }
  return names;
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
