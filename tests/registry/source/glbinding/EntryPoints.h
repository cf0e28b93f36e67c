// clang-format off
#define GL11_ENTRY_POINTS(X) \
  X(void, glBegin, (GLenum mode))

// Both rows expand through X, yet a caller must still pass an argument for XAlias.
#define WGL_ENTRY_POINTS(X, XAlias) \
  X(HGLRC, wglCreateContext, (HDC dc)) \
  X(BOOL, wglNotInTheRegistry, (HDC dc))

#define EXTENSION_ENTRY_POINTS(X) \
  X(void, glBindBufferARB, (GLenum target, GLuint buffer))
// clang-format on
