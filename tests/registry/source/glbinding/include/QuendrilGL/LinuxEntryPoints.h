// The hand-written GLX and EGL declarations that the fixture registry's output must not repeat.
typedef struct __GLXcontextRec* GLXContext;
typedef XID GLXDrawable;
typedef void (*__GLXextFuncPtr)(void);
typedef void* EGLDisplay;
typedef void* EGLContext;

// clang-format off
#define QUENDRILGL_GLX_ENTRY_POINTS(X) \
  X(GLXContext, glXGetCurrentContext, (void)) \
  X(__GLXextFuncPtr, glXGetProcAddressARB, (const GLubyte* procName))

#define QUENDRILGL_EGL_ENTRY_POINTS(X) \
  X(EGLContext, eglGetCurrentContext, (void))
// clang-format on
