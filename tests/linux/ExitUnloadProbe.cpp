// Loads the fakes beside it and returns from main: the layer unloads them at exit. A handler
// given to atexit before the first load runs after the layer's own, and ends the process with 3
// when a library or a variable outlived it.
#include "OpenGL.h"

#include <cstdlib>
#include <unistd.h>

namespace {

void CheckUnloaded() {
  const bool unloaded = !OpenGL::GLLibraryHandle && !OpenGL::GLXLibraryHandle &&
                        !OpenGL::GLULibraryHandle && !OpenGL::EGLLibraryHandle &&
                        !OpenGL::glGetString && !OpenGL::glXCreateNewContext &&
                        !OpenGL::gluGetString && !OpenGL::eglGetProcAddress;
  if (!unloaded) {
    _exit(3);
  }
}

} // namespace

int main() {
  std::atexit(CheckUnloaded);
  if (!OpenGL::LoadGLLibraries() || !OpenGL::glGetString || !OpenGL::gluGetString ||
      !OpenGL::eglGetProcAddress) {
    return 2;
  }
  return 0;
}
