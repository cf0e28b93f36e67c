// The Linux operations for C, each calling the C++ operation of the same name.
#include "CInterface.h"

// An answer the C++ operation writes back starts as the caller's own, so that what it leaves
// alone stays as it was. Each definition names its declaration in namespace OpenGL, so a definition
// that does not match it does not compile.
using OpenGL::EGLPlatform;
using OpenGL::GLContextRequest;

// EGLPlatform crosses from C by value in OpenGL_OpenEGLDisplay, so both languages must agree on
// its size; an underlying type of another width stops the build here.
static_assert(sizeof(EGLPlatform) == sizeof(unsigned), "C's enumerations are as large as unsigned");

namespace {

// Lets a C caller pass null to ask for the defaults, which are whatever GLContextRequest's own
// initialisers give. The result is a copy, so the caller's struct is only read.
GLContextRequest RequestOrDefaults(const GLContextRequest* request) {
  return request ? *request : GLContextRequest{};
}

} // namespace

// Because the definition's name is qualified with OpenGL::, names in its body are looked up in
// that namespace, and the plain LoadGLLibraries is found without a prefix. The other definitions
// rely on the same rule.
bool OpenGL::OpenGL_LoadGLLibraries(void) {
  return LoadGLLibraries();
}

bool OpenGL::OpenGL_LoadGLLibraryPair(const char* GLLibraryName, const char* GLULibraryName) {
  return LoadGLLibraryPair(GLLibraryName, GLULibraryName);
}

void OpenGL::OpenGL_UnloadGLLibraries(void) {
  UnloadGLLibraries();
}

OpenGL::GLProc OpenGL::OpenGL_LookUpGLFunction(const char* name) {
  return LookUpGLFunction(name);
}

void OpenGL::OpenGL_QueryImplementationProperties(void) {
  QueryImplementationProperties();
}

// A null config is allowed: the choice is still made, and the caller learns only whether it
// succeeded.
bool OpenGL::OpenGL_ChooseGLXConfig(Display* display, int screen, const GLContextRequest* request,
                                    GLXFBConfig* config) {
  // ChooseGLXConfig takes a reference, which cannot be null, so a local stands between it and the
  // pointer. The caller's *config is read here, so it must be initialised before the call.
  GLXFBConfig answer = config ? *config : nullptr;
  const bool chosen = ChooseGLXConfig(display, screen, RequestOrDefaults(request), answer);
  // The copy back does not depend on chosen: after a failure the caller gets whatever the
  // operation left in answer.
  if (config) {
    *config = answer;
  }
  return chosen;
}

GLXContext OpenGL::OpenGL_CreateGLXContextFor(Display* display, GLXFBConfig config,
                                              const GLContextRequest* request) {
  return CreateGLXContextFor(display, config, RequestOrDefaults(request));
}

GLXPbuffer OpenGL::OpenGL_CreateGLXPbuffer(Display* display, GLXFBConfig config, int width,
                                           int height) {
  return CreateGLXPbuffer(display, config, width, height);
}

bool OpenGL::OpenGL_ActivateGLXContext(Display* display, GLXDrawable draw, GLXDrawable read,
                                       GLXContext context) {
  return ActivateGLXContext(display, draw, read, context);
}

void OpenGL::OpenGL_DeactivateGLXContext(Display* display) {
  DeactivateGLXContext(display);
}

void OpenGL::OpenGL_DestroyGLXContext(Display* display, GLXContext context) {
  DestroyGLXContext(display, context);
}

void OpenGL::OpenGL_DestroyGLXPbuffer(Display* display, GLXPbuffer pbuffer) {
  DestroyGLXPbuffer(display, pbuffer);
}

EGLDisplay OpenGL::OpenGL_OpenEGLDisplay(EGLPlatform platform, void* nativeDisplay) {
  return OpenEGLDisplay(platform, nativeDisplay);
}

void OpenGL::OpenGL_CloseEGLDisplay(EGLDisplay display) {
  CloseEGLDisplay(display);
}

// Null works as in OpenGL_ChooseGLXConfig: a null request means defaults, and a null config
// discards the handle but keeps the verdict.
bool OpenGL::OpenGL_ChooseEGLConfig(EGLDisplay display, const GLContextRequest* request,
                                    EGLint surfaceType, EGLConfig* config) {
  EGLConfig answer = config ? *config : nullptr;
  const bool chosen = ChooseEGLConfig(display, RequestOrDefaults(request), surfaceType, answer);
  if (config) {
    *config = answer;
  }
  return chosen;
}

EGLContext OpenGL::OpenGL_CreateEGLContextFor(EGLDisplay display, EGLConfig config,
                                              const GLContextRequest* request) {
  return CreateEGLContextFor(display, config, RequestOrDefaults(request));
}

EGLSurface OpenGL::OpenGL_CreateEGLPbuffer(EGLDisplay display, EGLConfig config, int width,
                                           int height) {
  return CreateEGLPbuffer(display, config, width, height);
}

EGLSurface OpenGL::OpenGL_CreateEGLWindowSurface(EGLDisplay display, EGLConfig config,
                                                 unsigned long window) {
  return CreateEGLWindowSurface(display, config, window);
}

bool OpenGL::OpenGL_ActivateEGLContext(EGLDisplay display, EGLSurface draw, EGLSurface read,
                                       EGLContext context) {
  return ActivateEGLContext(display, draw, read, context);
}

void OpenGL::OpenGL_DeactivateEGLContext(EGLDisplay display) {
  DeactivateEGLContext(display);
}

void OpenGL::OpenGL_DestroyEGLContext(EGLDisplay display, EGLContext context) {
  DestroyEGLContext(display, context);
}

void OpenGL::OpenGL_DestroyEGLSurface(EGLDisplay display, EGLSurface surface) {
  DestroyEGLSurface(display, surface);
}

bool OpenGL::OpenGL_SetSwapInterval(int interval) {
  return SetSwapInterval(interval);
}

// A null interval turns this into a test of whether the interval can be read.
bool OpenGL::OpenGL_SwapInterval(int* interval) {
  // SwapInterval writes its argument only on success. If *interval holds 7 and no context is
  // current, it returns false before writing, and 7 is stored back unchanged.
  int answer = interval ? *interval : 0;
  const bool known = SwapInterval(answer);
  if (interval) {
    *interval = answer;
  }
  return known;
}
