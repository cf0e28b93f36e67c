/* A C program of another project on Linux: an OpenGL ES 2.0 context through EGL on a pbuffer, a
   clear to blue read back, one flag and the version text. Exit 0 only when all of it worked. */
#include <QuendrilGL/OpenGL.h>

#include <stdio.h>

/* Adds the layer's last failure to the message and gives the exit code 1 for main to return. */
static int Fail(const char* what) {
  GLFailure failure = OpenGL_LastGLFailure();
  fprintf(stderr, "failed: %s (%s)\n", what, failure.Text);
  return 1;
}

int main(void) {
  GLContextRequest request = OpenGL_DefaultGLContextRequest();
  EGLDisplay display;
  EGLConfig config = NULL;
  EGLContext context;
  EGLSurface pbuffer;
  unsigned char pixel[4] = {0, 0, 0, 0};

  if (!OpenGL_LoadGLLibraries()) {
    return Fail("no OpenGL library loads");
  }
  /* The surfaceless platform needs no window system, so there is no native display to pass. */
  display = OpenGL_OpenEGLDisplay(SurfacelessPlatform, NULL);
  if (!display) {
    return Fail("no surfaceless EGL display");
  }
  /* The default request is changed to ES 2.0 without depth or stencil, since a colour clear needs
     neither. Double buffering is off because the pixel is read without any swap. */
  request.MajorVersion = 2;
  request.MinorVersion = 0;
  request.Profile = ESProfile;
  request.DepthBits = 0;
  request.StencilBits = 0;
  request.DoubleBuffered = false;
  if (!OpenGL_ChooseEGLConfig(display, &request, EGL_PBUFFER_BIT, &config)) {
    return Fail("no EGL configuration meets the request");
  }
  /* Both objects are made before either is tested, so the one message covers a failure of either. */
  context = OpenGL_CreateEGLContextFor(display, config, &request);
  pbuffer = OpenGL_CreateEGLPbuffer(display, config, 1, 1);
  if (!context || !pbuffer) {
    return Fail("CreateEGLContextFor or CreateEGLPbuffer made nothing");
  }
  /* The order matters: LoadGLFunctions runs only if the activation succeeded, because it prepares
     the functions for the current context. The pbuffer serves for both drawing and reading. */
  if (!OpenGL_ActivateEGLContext(display, pbuffer, pbuffer, context) || !OpenGL_LoadGLFunctions()) {
    return Fail("the context could not be made current and ready");
  }
  if (!GLESVersion_2_0) {
    return Fail("the context reports no OpenGL ES 2.0");
  }
  printf("GLESVersion_2_0: yes\n");

  glViewport(0, 0, 1, 1);
  glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  printf("GL_VERSION: %s\n", (const char*)glGetString(GL_VERSION));
  printf("pixel: %u %u %u %u\n", pixel[0], pixel[1], pixel[2], pixel[3]);
  /* The context is released from the thread before its surface and itself are destroyed. The
     display closes after both, and the libraries unload last. */
  OpenGL_DeactivateEGLContext(display);
  OpenGL_DestroyEGLSurface(display, pbuffer);
  OpenGL_DestroyEGLContext(display, context);
  OpenGL_CloseEGLDisplay(display);
  OpenGL_UnloadGLLibraries();
  /* The zeroed array makes an unwritten read fail on blue, which must be 255. Alpha is not
     compared. */
  if (pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 255) {
    return Fail("the clear to blue was not read back");
  }
  return 0;
}
