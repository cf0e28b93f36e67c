/*
 * Opens and closes the GL contexts the Linux benchmarks measure on, one pair of functions for GLX
 * and one for EGL. Opening goes from display to configuration to context and leaves the context
 * current; a step that fails ends the program, so callers need not check what they get. Closing
 * undoes this in reverse and needs the display still open.
 */
#include "BenchLinuxContexts.h"

#include "BenchReport.h"

#include <string>

using namespace OpenGL;

namespace {

GLContextRequest Request(GLProfile profile, int major, int minor) {
  GLContextRequest request;
  request.Profile = profile;
  request.MajorVersion = major;
  request.MinorVersion = minor;
  return request;
}

// The joined string is a temporary that lives until FailBenchmark's call ends, so its c_str()
// stays valid there.
[[noreturn]] void FailWithRecord(const char* what) {
  FailBenchmark((std::string(what) + ": " + LastGLFailure().Text).c_str());
}

} // namespace

BenchGLXContext OpenBenchGLXContext(GLProfile profile, int major, int minor) {
  BenchGLXContext made = {XOpenDisplay(nullptr), nullptr, 0};
  if (!made.display) {
    FailBenchmark("the X display could not be opened (is DISPLAY set?)");
  }
  const GLContextRequest request = Request(profile, major, minor);
  GLXFBConfig config = nullptr;
  if (!ChooseGLXConfig(made.display, DefaultScreen(made.display), request, config)) {
    FailWithRecord("no GLX configuration serves");
  }
  made.context = CreateGLXContextFor(made.display, config, request);
  // With no context the pbuffer is skipped, so the failure reported below is still the context's
  // own.
  made.pbuffer = made.context ? CreateGLXPbuffer(made.display, config, 16, 16) : 0;
  if (!made.context || !made.pbuffer ||
      !ActivateGLXContext(made.display, made.pbuffer, made.pbuffer, made.context)) {
    FailWithRecord("no GLX context could be made current");
  }
  return made;
}

void CloseBenchGLXContext(BenchGLXContext& made) {
  // Released before it is destroyed; the display goes last, since the calls before it use it.
  DeactivateGLXContext(made.display);
  DestroyGLXPbuffer(made.display, made.pbuffer);
  DestroyGLXContext(made.display, made.context);
  XCloseDisplay(made.display);
  made = {};
}

BenchEGLContext OpenBenchEGLContext(GLProfile profile, int major, int minor) {
  BenchEGLContext made = {OpenEGLDisplay(SurfacelessPlatform, nullptr), nullptr};
  if (!made.display) {
    FailWithRecord("no surfaceless EGL display");
  }
  GLContextRequest request = Request(profile, major, minor);
  // The context is made current on no surface, so the configuration need not offer depth or
  // stencil bits.
  request.DepthBits = 0;
  request.StencilBits = 0;
  EGLConfig config = nullptr;
  if (!ChooseEGLConfig(made.display, request, EGL_PBUFFER_BIT, config)) {
    FailWithRecord("no EGL configuration serves");
  }
  made.context = CreateEGLContextFor(made.display, config, request);
  if (!made.context ||
      !ActivateEGLContext(made.display, EGL_NO_SURFACE, EGL_NO_SURFACE, made.context)) {
    FailWithRecord("no EGL context could be made current");
  }
  return made;
}

void CloseBenchEGLContext(BenchEGLContext& made) {
  DeactivateEGLContext(made.display);
  DestroyEGLContext(made.display, made.context);
  CloseEGLDisplay(made.display);
  made = {};
}
