// The calls linked straight to opengl32's export: the floor of a call through the layer.
#include <windows.h>

#include <GL/gl.h>

#include "BenchCalls.h"

unsigned CallsDirect(int count) {
  unsigned errors = 0;
  for (int call = 0; call < count; ++call) {
    errors += glGetError();
  }
  return errors;
}
