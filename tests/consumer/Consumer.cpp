// A program of another project: a context on a hidden window through the binding layer, then
// one flag and the version text of the implementation. Exit 0 only when all of it worked.

#ifdef CONSUMER_OF_THE_PACKAGE
#include <QuendrilGL/OpenGL.h>
#else
#include "OpenGL.h"
#endif

#include <cstdio>
#include <cstring>

// In ConsumerProgram.cpp, through OpenGLProgram.h's names.
const GLubyte* CurrentVersionText();

namespace {

// Prints only the given text and gives the exit code 1 for main to return. Each early return
// leaves the window and context to the end of the process.
int Fail(const char* what) {
  std::fprintf(stderr, "failed: %s\n", what);
  return 1;
}

} // namespace

int main() {
  WNDCLASSA windowClass = {};
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "ConsumerWindow";
  if (RegisterClassA(&windowClass) == 0) {
    return Fail("the window class could not be registered");
  }
  HWND window = CreateWindowExA(0, windowClass.lpszClassName, "Consumer", WS_OVERLAPPEDWINDOW, 0, 0,
                                64, 64, nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) {
    return Fail("the window could not be created");
  }
  HDC dc = GetDC(window);

  // No LoadGLLibraries comes before this call, so the program works only if CreateGLContext loads
  // the libraries by itself.
  HGLRC context = OpenGL::CreateGLContext(dc, OpenGL::DoubleBuffered, 0, 0);
  if (!context) {
    return Fail("CreateGLContext made no context on the window");
  }
  // The flag must already be set here, although the context becomes current only below.
  if (!OpenGL::GLVersion_1_1) {
    return Fail("the implementation reports no OpenGL 1.1");
  }
  std::printf("GLVersion_1_1: yes\n");

  OpenGL::ActivateGLContext(dc, context);
  if (OpenGL::wglGetCurrentContext() != context) {
    return Fail("ActivateGLContext left the context not current");
  }
  const GLubyte* version = OpenGL::glGetString(GL_VERSION);
  // A null pointer and an empty text both count as failure, and the null test has to come first.
  if (!version || !*version) {
    return Fail("glGetString(GL_VERSION) gave no text");
  }
  std::printf("GL_VERSION: %s\n", reinterpret_cast<const char*>(version));
  const GLubyte* programVersion = CurrentVersionText();
  // CurrentVersionText gives NULL when its own wglGetCurrentContext finds no context, so null is
  // ruled out before strcmp. The texts are compared, not the pointers, as only the content has to
  // agree.
  if (!programVersion || std::strcmp(reinterpret_cast<const char*>(programVersion),
                                     reinterpret_cast<const char*>(version)) != 0) {
    return Fail("OpenGLProgram.h's glGetString gave another text");
  }

  // The context goes before the device context and window it was made on, and the libraries go
  // last because the calls above need them.
  OpenGL::DeactivateGLContext();
  OpenGL::DestroyGLContext(context);
  ReleaseDC(window, dc);
  DestroyWindow(window);
  OpenGL::UnloadGLLibraries();
  return 0;
}
