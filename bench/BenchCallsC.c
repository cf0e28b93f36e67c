/* The calls from C through the layer's variable, by OpenGL.h's name for it. */
#include <QuendrilGL/OpenGL.h>

#include "BenchCalls.h"

unsigned CallsFromC(int count) {
  unsigned errors = 0;
  int call;
  for (call = 0; call < count; ++call) {
    errors += glGetError();
  }
  return errors;
}
