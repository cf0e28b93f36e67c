#pragma once

// The Linux benchmarks' contexts, made through the layer: a GLX one current on a small pbuffer
// of the X display DISPLAY names, or an EGL one current on no surface of Mesa's surfaceless
// platform. Each ends the program through FailBenchmark when it cannot be made.

#include "OpenGL.h"

struct BenchGLXContext {
  Display* display;
  GLXContext context;
  GLXPbuffer pbuffer;
};

struct BenchEGLContext {
  EGLDisplay display;
  EGLContext context;
};

BenchGLXContext OpenBenchGLXContext(OpenGL::GLProfile profile, int major, int minor);
void CloseBenchGLXContext(BenchGLXContext& made);

BenchEGLContext OpenBenchEGLContext(OpenGL::GLProfile profile, int major, int minor);
void CloseBenchEGLContext(BenchEGLContext& made);
