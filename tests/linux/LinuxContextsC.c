// The Linux contexts' operations from C, through their C++ names as C reaches them: an OpenGL ES
// 3.2 context on Mesa's surfaceless platform, made current, asked its version, and a refusal's
// record. Compiled as C99 and as C11.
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
