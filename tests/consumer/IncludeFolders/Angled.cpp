// Found through PACKAGE_PREFIX/include alone.
#include <QuendrilGL/OpenGL.h>

bool LoadedThroughAngledInclude() {
  return OpenGL::LoadGLLibraries();
}
