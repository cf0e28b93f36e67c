/* A second unit of the cases' program that includes the header as the first does: the program
   links, and the name is the same variable in both. */
#ifdef CHECKED_THROUGH_OPENGL_H
#include "OpenGL.h"
#else
#define GL_GLEXT_PROTOTYPES
#include "OpenGLProgram.h"
#endif

#include "LayerVariables.h"

void* SecondUnitAddress(void) {
  return (void*)&glGenBuffersARB;
}
