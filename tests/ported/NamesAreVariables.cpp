// Without the check of calls, each name of OpenGLProgram.h is the layer's variable itself: no
// call goes through anything more than it does with OpenGL.h.
#include "OpenGL.h"

namespace {

// Taken before the names become macros, which hide the qualified names.
constexpr OpenGL::glClearProc* ClearVariable = &OpenGL::glClear;
constexpr OpenGL::wglMakeCurrentProc* MakeCurrentVariable = &OpenGL::wglMakeCurrent;
constexpr OpenGL::gluNewQuadricProc* NewQuadricVariable = &OpenGL::gluNewQuadric;
constexpr OpenGL::wglUseFontBitmapsAProc* FontBitmapsVariable = &OpenGL::wglUseFontBitmapsA;
constexpr PFNGLACTIVETEXTUREARBPROC* ActiveTextureVariable = &OpenGL::glActiveTextureARB;

} // namespace

#define GL_GLEXT_PROTOTYPES
#include "OpenGLProgram.h"

static_assert(&glClear == ClearVariable, "glClear is the variable");
static_assert(&wglMakeCurrent == MakeCurrentVariable, "a name that windows.h declares too");
static_assert(&gluNewQuadric == NewQuadricVariable, "a GLU name");
static_assert(&wglUseFontBitmaps == FontBitmapsVariable, "the ANSI form, as windows.h maps it");
static_assert(&glActiveTextureARB == ActiveTextureVariable, "an extension's prototype");
