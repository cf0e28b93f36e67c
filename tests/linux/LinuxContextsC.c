// The Linux contexts' operations from C, through their C++ names as C reaches them: an OpenGL ES
// 3.2 context on Mesa's surfaceless platform, made current, asked its version, made ready and
// asked the registry's view, and a refusal's record. Compiled as C99 and as C11.
#include "OpenGL.h"

#include <string.h>

#include "LinuxContextsC.h"

int MakeESContextFromC(char* version, int size) {
  if (!LoadGLLibraries()) {
    return 1;
  }
  EGLDisplay display = OpenEGLDisplay(SurfacelessPlatform, NULL);
  if (!display) {
    return 2;
  }
  GLContextRequest request = DefaultGLContextRequest();
  request.Profile = ESProfile;
  request.MajorVersion = 3;
  request.MinorVersion = 2;
  EGLConfig config = NULL;
  int step = 0;
  EGLContext context = NULL;
  if (!ChooseEGLConfig(display, &request, 0, &config) || !config) {
    step = 3;
  } else if (!(context = CreateEGLContextFor(display, config, &request))) {
    step = 4;
  } else if (!ActivateEGLContext(display, NULL, NULL, context)) {
    step = 5;
  } else {
    const char* text = (const char*)glGetString(GL_VERSION);
    strncpy(version, text ? text : "", (size_t)size - 1);
    version[size - 1] = '\0';
    // The registry's view from C: the ES versions and the EGL family, made ready for this
    // context, and an index out of range.
    int major = 0;
    int minor = 0;
    const char* source = NULL;
    const unsigned esVersions = KnownGLESVersionCount();
    if (!LoadGLFunctions() || esVersions != 4 ||
        !KnownGLESVersion(esVersions - 1, &major, &minor) || major != 3 || minor != 2 ||
        !KnownGLESVersionFlag(esVersions - 1) || !GLESVersion_3_2 ||
        GLESVersionCommandCount(0) == 0 || !GLESVersionCommandName(0, 0) ||
        KnownGLESVersion(esVersions, &major, &minor) || major != 0 ||
        KnownEGLExtensionCount() == 0 || !KnownEGLExtensionName(0) ||
        KnownEGLExtensionName(KnownEGLExtensionCount()) || KnownGLXExtensionCount() == 0 ||
        !CurrentEGLExtensionNames(&source) || !source || CurrentGLXExtensionNames(&source) ||
        source) {
      step = 7;
    }
    // A version EGL does not make is refused before anything is made, the context kept current.
    request.MinorVersion = 3;
    if (CreateEGLContextFor(display, config, &request) || LastGLFailure().Kind != InvalidRequest ||
        eglGetCurrentContext() != context) {
      step = 6;
    }
    DeactivateEGLContext(display);
  }
  DestroyEGLContext(display, context);
  CloseEGLDisplay(display);
  return step;
}
