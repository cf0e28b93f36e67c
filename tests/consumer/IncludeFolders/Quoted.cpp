// Found through PACKAGE_PREFIX/include/QuendrilGL alone.
#include "OpenGL.h"

bool LoadedThroughQuotedInclude() {
  return OpenGL::LoadGLLibraries();
}
