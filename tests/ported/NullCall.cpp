// A program that calls a function before it is loaded, built with the check of calls switched
// on: the check must name the function and end the program, not let it jump to address 0.
#define QUENDRILGL_CHECK_CALLS
#define GL_GLEXT_PROTOTYPES
#include "OpenGLProgram.h"

#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: NullCall glClear|SetPixelFormat|gluNewQuadric|glActiveTextureARB\n");
    return 64;
  }
  const char* name = argv[1];
  if (strcmp(name, "glClear") == 0) {
    glClear(GL_COLOR_BUFFER_BIT);
  } else if (strcmp(name, "SetPixelFormat") == 0) {
    PIXELFORMATDESCRIPTOR pfd = {};
    SetPixelFormat(GetDC(NULL), 1, &pfd);
  } else if (strcmp(name, "gluNewQuadric") == 0) {
    gluDeleteQuadric(gluNewQuadric());
  } else if (strcmp(name, "glActiveTextureARB") == 0) {
    // Past OpenGL 1.1 the load alone is not enough: LoadGLFunctions fills these.
    if (!OpenGL::LoadGLLibraries()) {
      fprintf(stderr, "LoadGLLibraries failed\n");
      return 1;
    }
    glActiveTextureARB(GL_TEXTURE1_ARB);
  } else {
    fprintf(stderr, "NullCall: unknown case %s\n", name);
    return 64;
  }
  fprintf(stderr, "NullCall: %s returned\n", name);
  return 0;
}
