/* A C program of another project: a context on a hidden window through the layer, a clear to
   blue read back, one flag and the version text. Exit 0 only when all of it worked. */
#include <QuendrilGL/OpenGL.h>

#include <stdio.h>

/* Gives the exit code 1, so main can return the call itself. The text in brackets is the layer's
   last recorded failure whatever step failed, so it explains calls of the layer and not the Win32
   calls before them. */
static int Fail(const char* what) {
  GLFailure failure = LastGLFailure();
  fprintf(stderr, "failed: %s (%s)\n", what, failure.Text);
  return 1;
}

int main(void) {
  WNDCLASSA windowClass = {0};
  HWND window;
  HDC dc;
  HGLRC context;
  unsigned char pixel[4] = {0, 0, 0, 0};
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(NULL);
  windowClass.lpszClassName = "CConsumerWindow";
  if (RegisterClassA(&windowClass) == 0) {
    return Fail("the window class could not be registered");
  }
  window = CreateWindowExA(0, windowClass.lpszClassName, "C consumer", WS_OVERLAPPEDWINDOW, 0, 0,
                           64, 64, NULL, NULL, windowClass.hInstance, NULL);
  if (!window) {
    return Fail("the window could not be created");
  }
  dc = GetDC(window);

  if (!LoadGLLibraries()) {
    return Fail("no library pair loads");
  }
  context = CreateGLContext(dc, DoubleBuffered, 0, 0);
  if (!context) {
    return Fail("CreateGLContext made no context on the window");
  }
  /* Read before ActivateGLContext, so the program counts on CreateGLContext alone to have set the
     flag. */
  if (!GLVersion_1_1) {
    return Fail("the implementation reports no OpenGL 1.1");
  }
  printf("GLVersion_1_1: yes\n");

  ActivateGLContext(dc, context);
  glViewport(0, 0, 1, 1);
  glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();
  /* One RGBA pixel of unsigned bytes takes exactly the four bytes of the array. */
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  printf("GL_VERSION: %s\n", (const char*)glGetString(GL_VERSION));
  printf("pixel: %u %u %u %u\n", pixel[0], pixel[1], pixel[2], pixel[3]);
  DeactivateGLContext();
  DestroyGLContext(context);
  ReleaseDC(window, dc);
  DestroyWindow(window);
  UnloadGLLibraries();
  /* Tested after the teardown, so a wrong colour still releases everything. Blue 1.0 reads back as
     255. Alpha is left out, and the array starts at zero, so a read that wrote nothing fails on
     blue. */
  if (pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 255) {
    return Fail("the clear to blue was not read back");
  }
  return 0;
}
