/* The cases of the checked build, one per run, written as a program written for OpenGL32 writes
   them. Built as C and as C++ (CheckedCases.cpp), each normally, with QUENDRILGL_CHECK_CALLS
   and with QUENDRILGL_CHECK_ERRORS; CheckedBuildTest.py runs every build on its table of what
   each case answers in each. Each case prints what it found on standard output. */
#ifdef CHECKED_THROUGH_OPENGL_H
#include "OpenGL.h"
#else
#define GL_GLEXT_PROTOTYPES
#include "OpenGLProgram.h"
#endif

#include "LayerVariables.h"

#include <stdio.h>
#include <string.h>

#ifdef __cplusplus
#define LAYER(name) OpenGL::name
using OpenGL::DoubleBuffered;
using OpenGL::GLCallError;
using OpenGL::GLFailure;
using OpenGL::NoFailure;
#else
#define LAYER(name) OpenGL_##name
#endif

#ifndef __cplusplus
/* A program's own declaration of a mapped name: in C the name is the layer's variable, and this
   declares it again (in C++ it does not compile). */
extern PFNGLGENBUFFERSARBPROC glGenBuffersARB;
#endif

static HDC WindowDC;

/* A hidden window's device context, a context of the layer on it made current, and with `ready`
   the registry's functions made ready for it. */
static int MakeContext(int ready) {
  WNDCLASSA windowClass;
  HWND window;
  HGLRC context;
  memset(&windowClass, 0, sizeof windowClass);
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(NULL);
  windowClass.lpszClassName = "CheckedCases";
  windowClass.style = CS_OWNDC;
  RegisterClassA(&windowClass);
  window = CreateWindowA("CheckedCases", "CheckedCases", WS_OVERLAPPEDWINDOW, 0, 0, 64, 64, NULL,
                         NULL, windowClass.hInstance, NULL);
  WindowDC = window ? GetDC(window) : NULL;
  context = WindowDC ? LAYER(CreateGLContext)(WindowDC, DoubleBuffered, 24, 0) : NULL;
  if (!context) {
    fprintf(stderr, "CheckedCases: no context\n");
    return 0;
  }
  LAYER(ActivateGLContext)(WindowDC, context);
  if (ready && !LAYER(LoadGLFunctions)()) {
    fprintf(stderr, "CheckedCases: LoadGLFunctions failed\n");
    return 0;
  }
  return 1;
}

typedef int (*CallCountFunction)(void);
typedef const char* (*CallFunction)(int);
typedef void (*ClearCallsFunction)(void);

static FARPROC FixtureExport(const char* name) {
  HMODULE fake = GetModuleHandleA("OpenGL.DLL");
  return fake ? GetProcAddress(fake, name) : NULL;
}

static void ClearFixtureCalls(void) {
  const FARPROC clear = FixtureExport("FixtureClearCalls");
  if (clear) {
    ((ClearCallsFunction)(void (*)(void))clear)();
  }
}

/* The names of the fake GL's calls since the last clear, on one line. */
static void PrintFixtureCalls(void) {
  const FARPROC count = FixtureExport("FixtureCallCount");
  const FARPROC call = FixtureExport("FixtureCall");
  int at;
  int calls;
  if (!count || !call) {
    printf("calls: (not the fake GL)\n");
    return;
  }
  calls = ((CallCountFunction)(void (*)(void))count)();
  printf("calls:");
  for (at = 0; at < calls; ++at) {
    const char* line = ((CallFunction)(void (*)(void))call)(at);
    printf(" %.*s", (int)strcspn(line, " "), line);
  }
  printf("\n");
}

#if defined(QUENDRILGL_CHECK_CALLS) || !defined(__cplusplus)
/* What the program's own pointer points at in the local case. */
static void APIENTRY OwnGenBuffers(GLsizei count, GLuint* buffers) {
  GLsizei at;
  for (at = 0; at < count; ++at) {
    buffers[at] = 7;
  }
}
#endif

static void HeardFailure(GLFailure failure) {
  printf("callback: kind %s, code 0x%04lX, %s\n",
         failure.Kind == GLCallError ? "GLCallError" : "another", (unsigned long)failure.Code,
         failure.Text);
}

static int RunCase(const char* name) {
  if (strcmp(name, "tested") == 0) {
    /* Not offered by the fake GL nor by Mesa. */
    if (!MakeContext(1)) {
      return 1;
    }
    printf("if %d, != NULL %d, ! %d\n", glBeginConditionalRenderNVX ? 1 : 0,
           glBeginConditionalRenderNVX != NULL, !glBeginConditionalRenderNVX);
    if (glBeginConditionalRenderNVX) {
      glBeginConditionalRenderNVX(1);
      printf("the guarded call was made\n");
    }
  } else if (strcmp(name, "assigned") == 0) {
    PFNGLGENBUFFERSARBPROC* address;
    if (!LAYER(LoadGLLibraries)()) {
      return 1;
    }
    glGenBuffersARB = (PFNGLGENBUFFERSARBPROC)wglGetProcAddress("glGenBuffersARB");
    address = &glGenBuffersARB;
    printf("& is the layer's variable %d, as in the second unit %d, which holds the value "
           "assigned %d\n",
           (void*)address == LayerVariable("glGenBuffersARB"),
           (void*)address == SecondUnitAddress(),
           *(PFNGLGENBUFFERSARBPROC*)LayerVariable("glGenBuffersARB") == glGenBuffersARB &&
               glGenBuffersARB != NULL);
  } else if (strcmp(name, "extern") == 0) {
#ifndef __cplusplus
    printf("the extern is the layer's variable %d\n",
           (void*)&glGenBuffersARB == LayerVariable("glGenBuffersARB"));
#else
    printf("not built\n");
#endif
  } else if (strcmp(name, "local") == 0) {
#if defined(QUENDRILGL_CHECK_CALLS) || !defined(__cplusplus)
    PFNGLGENBUFFERSARBPROC glGenBuffersARB = OwnGenBuffers;
    GLuint buffer = 0;
    glGenBuffersARB(1, &buffer);
    printf("the local was called: %u\n", buffer);
#else
    printf("not built\n");
#endif
  } else if (strcmp(name, "before-load") == 0) {
    glClear(GL_COLOR_BUFFER_BIT);
  } else if (strcmp(name, "after-unload") == 0) {
    if (!LAYER(LoadGLLibraries)()) {
      return 1;
    }
    LAYER(UnloadGLLibraries)();
    glClear(GL_COLOR_BUFFER_BIT);
  } else if (strcmp(name, "not-offered") == 0) {
    GLuint array = 0;
    if (!MakeContext(1)) {
      return 1;
    }
    glGenVertexArrays(1, &array);
  } else if (strcmp(name, "extension-not-offered") == 0) {
    if (!MakeContext(1)) {
      return 1;
    }
    glBeginConditionalRenderNVX(1);
  } else if (strcmp(name, "not-ready") == 0) {
    GLuint array = 0;
    if (!MakeContext(0)) {
      return 1;
    }
    glGenVertexArrays(1, &array);
  } else if (strcmp(name, "error") == 0 || strcmp(name, "error-callback") == 0) {
    GLenum first;
    GLenum second;
    if (!MakeContext(1)) {
      return 1;
    }
    if (strcmp(name, "error-callback") == 0) {
      LAYER(SetGLFailureCallback)(HeardFailure);
    }
    glBindBuffer(0xDEAD, 1);
    printf("went on\n");
    first = glGetError();
    second = glGetError();
    printf("glGetError 0x%04X, then 0x%04X; LastGLFailure %s\n", first, second,
           LAYER(LastGLFailure)().Kind == NoFailure ? "NoFailure" : "written");
  } else if (strcmp(name, "block") == 0 || strcmp(name, "failed-block") == 0) {
    if (!MakeContext(1)) {
      return 1;
    }
    ClearFixtureCalls();
    glBegin(strcmp(name, "block") == 0 ? GL_TRIANGLES : 0xDEAD);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(1.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, 1.0f, 0.0f);
    glEnd();
    glFlush();
    PrintFixtureCalls();
    printf("glGetError 0x%04X\n", glGetError());
  } else if (strcmp(name, "value") == 0) {
    const GLubyte* version;
    if (!MakeContext(1)) {
      return 1;
    }
    ClearFixtureCalls();
    version = glGetString(GL_VERSION);
    wglGetCurrentContext();
    PrintFixtureCalls();
    printf("GL_VERSION %s\n", version ? (const char*)version : "(null)");
  } else {
    fprintf(stderr, "CheckedCases: unknown case %s\n", name);
    return 64;
  }
  printf("returned\n");
  return 0;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: CheckedCases CASE\n");
    return 64;
  }
  return RunCase(argv[1]);
}
