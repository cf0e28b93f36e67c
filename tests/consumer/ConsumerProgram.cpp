// A file of the same program written for the platform's GL headers and moved onto the layer by
// OpenGLProgram.h: its names are the layer's variables.
#include "OpenGLProgram.h"

const GLubyte* CurrentVersionText() {
  return wglGetCurrentContext() ? glGetString(GL_VERSION) : NULL;
}
