// A C++ program of another project on Linux: an OpenGL 3.3 core context through EGL on a pbuffer,
// a clear to blue read back, one flag and the version text. Exit 0 only when all of it worked.
#include <QuendrilGL/OpenGL.h>

#include <cstdio>

namespace {

// Reads LastGLFailure at the time of the call, so it has to be called before another operation of
// the layer can change the record. Its 1 becomes the exit code.
int Fail(const char* what) {
  std::fprintf(stderr, "failed: %s (%s)\n", what, OpenGL::LastGLFailure().Text);
  return 1;
}

} // namespace

int main() {
  if (!OpenGL::LoadGLLibraries()) {
    return Fail("no OpenGL library loads");
  }
  EGLDisplay display = OpenGL::OpenEGLDisplay(OpenGL::SurfacelessPlatform, nullptr);
  if (!display) {
    return Fail("no surfaceless EGL display");
  }
  // Only double buffering is changed. The version and profile stay at the defaults, which the test
  // of GLVersion_3_3 and GLCoreProfile below expects to be 3.3 core.
  OpenGL::GLContextRequest request;
  request.DoubleBuffered = false;
  EGLConfig config = nullptr;
  // The chosen configuration comes back through the last argument, and both the context and the
  // pbuffer are made from it so that they fit together.
  if (!OpenGL::ChooseEGLConfig(display, request, EGL_PBUFFER_BIT, config)) {
    return Fail("no EGL configuration meets the request");
  }
  EGLContext context = OpenGL::CreateEGLContextFor(display, config, request);
  EGLSurface pbuffer = OpenGL::CreateEGLPbuffer(display, config, 1, 1);
  if (!context || !pbuffer) {
    return Fail("CreateEGLContextFor or CreateEGLPbuffer made nothing");
  }
  // Loading is tried only once the context is current, and the flags tested next are read after
  // it.
  if (!OpenGL::ActivateEGLContext(display, pbuffer, pbuffer, context) ||
      !OpenGL::LoadGLFunctions()) {
    return Fail("the context could not be made current and ready");
  }
  if (!OpenGL::GLVersion_3_3 || !OpenGL::GLCoreProfile) {
    return Fail("the context is no OpenGL 3.3 core profile");
  }
  std::printf("GLVersion_3_3: yes\n");

  unsigned char pixel[4] = {};
  OpenGL::glViewport(0, 0, 1, 1);
  OpenGL::glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
  OpenGL::glClear(GL_COLOR_BUFFER_BIT);
  OpenGL::glFinish();
  OpenGL::glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  std::printf("GL_VERSION: %s\n", reinterpret_cast<const char*>(OpenGL::glGetString(GL_VERSION)));
  std::printf("pixel: %u %u %u %u\n", pixel[0], pixel[1], pixel[2], pixel[3]);
  // Teardown runs in reverse: the context stops being current, then surface and context go, then
  // the display that owns them, then the libraries.
  OpenGL::DeactivateEGLContext(display);
  OpenGL::DestroyEGLSurface(display, pbuffer);
  OpenGL::DestroyEGLContext(display, context);
  OpenGL::CloseEGLDisplay(display);
  OpenGL::UnloadGLLibraries();
  // The colour is judged after the teardown, so a mismatch leaves nothing open. Red and green must
  // be 0 and blue 255.
  if (pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 255) {
    return Fail("the clear to blue was not read back");
  }
  return 0;
}
