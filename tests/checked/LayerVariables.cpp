// The layer's own variables, reached without OpenGLProgram.h's macros, so that the checked cases
// can tell whether a name of the program is the layer's variable.
#include "OpenGL.h"
#include "LayerVariables.h"

#include <string.h>

extern "C" void* LayerVariable(const char* name) {
  struct Row {
    const char* Name;
    void* Variable;
  };
  static const Row rows[] = {{"glGenBuffersARB", &OpenGL::glGenBuffersARB},
                             {"glBeginConditionalRenderNVX", &OpenGL::glBeginConditionalRenderNVX},
                             {"glGenVertexArrays", &OpenGL::glGenVertexArrays}};
  for (const Row& row : rows) {
    if (strcmp(row.Name, name) == 0) {
      return row.Variable;
    }
  }
  return nullptr;
}
