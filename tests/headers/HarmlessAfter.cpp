// The platform's GL headers included after the chief header are empty: their macros cannot turn
// the extension flags into numbers, and their declarations cannot clash with the layer's.
#include "OpenGL.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>
#include <GL/wglext.h>

#include <type_traits>

static_assert(std::is_same<decltype(OpenGL::GL_EXT_bgra), bool>::value, "a flag, not a macro");
static_assert(std::is_same<decltype(OpenGL::GL_EXT_abgr), bool>::value, "a flag, not a macro");
static_assert(std::is_same<decltype(OpenGL::GLU_EXT_nurbs_tessellator), bool>::value,
              "a flag, not a macro");

using namespace OpenGL;

bool* HarmlessAfterFlag() {
  return &GL_EXT_bgra;
}

// A context without options needs no cast.
HGLRC HarmlessAfterContexts(HDC dc) {
  DestroyGLContext(CreateGLContext(dc, {}, 0, 0));
  return CreateGLContext(dc, NoContextOptions, 0, 0);
}
