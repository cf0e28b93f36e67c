// The operations for C of every platform, each calling the C++ operation of the same name.
#include "CInterface.h"

// An answer the C++ operation writes back starts as the caller's own, so that what it leaves
// alone stays as it was. Each definition names its declaration in namespace OpenGL, so a definition
// that does not match it does not compile.
using OpenGL::GLContextRequest;
using OpenGL::GLFailure;
using OpenGL::GLFailureCallback;
using OpenGL::GLFailureKind;
using OpenGL::GLProfile;

// Enumeration values cross between C and C++ as plain memory, so both sides must agree on their
// size. Giving either type a larger or smaller underlying type stops the build here.
static_assert(sizeof(GLProfile) == sizeof(unsigned) && sizeof(GLFailureKind) == sizeof(unsigned),
              "C's enumerations are as large as unsigned");

// The qualified name puts the body in the scope of namespace OpenGL, so the plain call finds the
// C++ operation; the OpenGL_ prefix keeps the wrapper from calling itself.
bool OpenGL::OpenGL_LoadGLFunctions(void) {
  return LoadGLFunctions();
}

// C has no default member initialisers, so a C caller gets its starting values from here and then
// changes what it needs.
GLContextRequest OpenGL::OpenGL_DefaultGLContextRequest(void) {
  return GLContextRequest{};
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

// The C++ operation takes references, which cannot be null, so locals stand in for pointers the
// caller leaves out: with minor null, major is still answered. A pointer that is given is read
// before the call, so its variable must already hold a value.
bool OpenGL::OpenGL_KnownGLVersion(unsigned version, int* major, int* minor) {
  int majorAnswer = major ? *major : 0;
  int minorAnswer = minor ? *minor : 0;
  const bool known = KnownGLVersion(version, majorAnswer, minorAnswer);
  // Written back whatever the result; if the operation set nothing, this stores the caller's own
  // value again.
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

// Handles optional pointers as OpenGL_KnownGLVersion does, so variables passed in must be
// initialised here too.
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

// Each of the three answers can be left out on its own by passing null. For source it is the
// caller's pointer that gets replaced, not the characters it points to.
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
