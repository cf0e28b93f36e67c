// clang-format off
#define QUENDRILGL_GL11_ENTRY_POINTS(X) \
  X(void, glBegin, (GLenum mode))

#define QUENDRILGL_WGL_ENTRY_POINTS(X, XAlias) \
  X(HGLRC, wglCreateContext, (HDC dc)) \
  X(BOOL, wglNotInTheRegistry, (HDC dc))

// The parentheses around the parameters keep their comma inside one macro argument, so X receives
// exactly three.
#define QUENDRILGL_EXTENSION_ENTRY_POINTS(X) \
  X(void, glBindBufferARB, (GLenum target, GLuint buffer))
// clang-format on
