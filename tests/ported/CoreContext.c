/* An OpenGL 3.3 core profile context made the way such programs make one: a throw-away window
   and legacy context to find wglCreateContextAttribsARB, then the real window's context through
   it, and every function past OpenGL 1.1 in a pointer of the program's own. One frame of three
   overlapping triangles from a vertex buffer and a vertex array, drawn by a shader program. */
#include <windows.h>

#ifdef ON_THE_LAYER
#include <QuendrilGL/OpenGLProgram.h>
#else
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/wglext.h>
#endif

#include "Picture.h"

/* A legacy context on a short-lived window yields the pointer that creates the 3.3 core context on
   the real window. With that context current, the remaining pointers are filled, a shader program
   and vertex data are built, one depth-tested frame is drawn and the back buffer is saved. The
   pointers are shared by the whole program and start as NULL, so the order is fixed: creation
   pointer, real context, FindFunctions, then DrawFrame. A failing step ends the program with a
   message and a nonzero exit code. */
PFNWGLCREATECONTEXTATTRIBSARBPROC wglCreateContextAttribsARB = NULL;
PFNGLGENBUFFERSPROC glGenBuffers = NULL;
PFNGLBINDBUFFERPROC glBindBuffer = NULL;
PFNGLBUFFERDATAPROC glBufferData = NULL;
PFNGLDELETEBUFFERSPROC glDeleteBuffers = NULL;
PFNGLGENVERTEXARRAYSPROC glGenVertexArrays = NULL;
PFNGLBINDVERTEXARRAYPROC glBindVertexArray = NULL;
PFNGLDELETEVERTEXARRAYSPROC glDeleteVertexArrays = NULL;
PFNGLVERTEXATTRIBPOINTERPROC glVertexAttribPointer = NULL;
PFNGLENABLEVERTEXATTRIBARRAYPROC glEnableVertexAttribArray = NULL;
PFNGLCREATESHADERPROC glCreateShader = NULL;
PFNGLSHADERSOURCEPROC glShaderSource = NULL;
PFNGLCOMPILESHADERPROC glCompileShader = NULL;
PFNGLGETSHADERIVPROC glGetShaderiv = NULL;
PFNGLGETSHADERINFOLOGPROC glGetShaderInfoLog = NULL;
PFNGLDELETESHADERPROC glDeleteShader = NULL;
PFNGLCREATEPROGRAMPROC glCreateProgram = NULL;
PFNGLATTACHSHADERPROC glAttachShader = NULL;
PFNGLBINDATTRIBLOCATIONPROC glBindAttribLocation = NULL;
PFNGLLINKPROGRAMPROC glLinkProgram = NULL;
PFNGLGETPROGRAMIVPROC glGetProgramiv = NULL;
PFNGLGETPROGRAMINFOLOGPROC glGetProgramInfoLog = NULL;
PFNGLUSEPROGRAMPROC glUseProgram = NULL;
PFNGLDELETEPROGRAMPROC glDeleteProgram = NULL;
PFNGLGETUNIFORMLOCATIONPROC glGetUniformLocation = NULL;
PFNGLUNIFORMMATRIX4FVPROC glUniformMatrix4fv = NULL;

/* The input names position and colour and the uniform name turn are looked up as strings in
   MakeProgram and DrawFrame, so a renaming has to be made in both places. The #version line needs
   its own newline, as a directive ends with its line. */
static const char* vertexShader = "#version 330 core\n"
                                  "in vec3 position;\n"
                                  "in vec3 colour;\n"
                                  "uniform mat4 turn;\n"
                                  "out vec3 shade;\n"
                                  "void main() {\n"
                                  "  shade = colour;\n"
                                  "  gl_Position = turn * vec4(position, 1.0);\n"
                                  "}\n";
/* The interpolated colour is squared per component, which darkens the middle tones: 0.5 becomes
   0.25, while 0 and 1 stay as they are. */
static const char* fragmentShader = "#version 330 core\n"
                                    "in vec3 shade;\n"
                                    "out vec4 fragment;\n"
                                    "void main() {\n"
                                    "  fragment = vec4(shade * shade, 1.0);\n"
                                    "}\n";

/* Position and colour of each corner; the triangles cross in depth. */
static const GLfloat corners[9][6] = {
    {-0.9f, -0.8f, 0.5f, 1.0f, 0.2f, 0.1f},   {0.7f, -0.6f, -0.5f, 1.0f, 0.9f, 0.1f},
    {-0.2f, 0.9f, 0.0f, 0.9f, 0.1f, 0.6f},    {0.9f, -0.9f, 0.4f, 0.1f, 1.0f, 0.3f},
    {0.5f, 0.8f, -0.6f, 0.2f, 0.8f, 1.0f},    {-0.8f, 0.1f, 0.0f, 0.1f, 0.5f, 0.2f},
    {-0.6f, -0.95f, -0.7f, 0.3f, 0.2f, 1.0f}, {0.95f, 0.3f, 0.6f, 0.9f, 0.9f, 0.9f},
    {-0.95f, 0.7f, 0.2f, 0.1f, 0.1f, 0.5f}};

/* Needs a current context, as wglGetProcAddress finds nothing without one, and its pointers may
   hold for that context's pixel format alone; so it runs after the core context is made current.
   Every pointer is fetched before the test, and one NULL among them fails the whole call. A new
   function needs its declaration, its fetch and its place in the test. */
static bool FindFunctions(void) {
  glGenBuffers = (PFNGLGENBUFFERSPROC)wglGetProcAddress("glGenBuffers");
  glBindBuffer = (PFNGLBINDBUFFERPROC)wglGetProcAddress("glBindBuffer");
  glBufferData = (PFNGLBUFFERDATAPROC)wglGetProcAddress("glBufferData");
  glDeleteBuffers = (PFNGLDELETEBUFFERSPROC)wglGetProcAddress("glDeleteBuffers");
  glGenVertexArrays = (PFNGLGENVERTEXARRAYSPROC)wglGetProcAddress("glGenVertexArrays");
  glBindVertexArray = (PFNGLBINDVERTEXARRAYPROC)wglGetProcAddress("glBindVertexArray");
  glDeleteVertexArrays = (PFNGLDELETEVERTEXARRAYSPROC)wglGetProcAddress("glDeleteVertexArrays");
  glVertexAttribPointer = (PFNGLVERTEXATTRIBPOINTERPROC)wglGetProcAddress("glVertexAttribPointer");
  glEnableVertexAttribArray =
      (PFNGLENABLEVERTEXATTRIBARRAYPROC)wglGetProcAddress("glEnableVertexAttribArray");
  glCreateShader = (PFNGLCREATESHADERPROC)wglGetProcAddress("glCreateShader");
  glShaderSource = (PFNGLSHADERSOURCEPROC)wglGetProcAddress("glShaderSource");
  glCompileShader = (PFNGLCOMPILESHADERPROC)wglGetProcAddress("glCompileShader");
  glGetShaderiv = (PFNGLGETSHADERIVPROC)wglGetProcAddress("glGetShaderiv");
  glGetShaderInfoLog = (PFNGLGETSHADERINFOLOGPROC)wglGetProcAddress("glGetShaderInfoLog");
  glDeleteShader = (PFNGLDELETESHADERPROC)wglGetProcAddress("glDeleteShader");
  glCreateProgram = (PFNGLCREATEPROGRAMPROC)wglGetProcAddress("glCreateProgram");
  glAttachShader = (PFNGLATTACHSHADERPROC)wglGetProcAddress("glAttachShader");
  glBindAttribLocation = (PFNGLBINDATTRIBLOCATIONPROC)wglGetProcAddress("glBindAttribLocation");
  glLinkProgram = (PFNGLLINKPROGRAMPROC)wglGetProcAddress("glLinkProgram");
  glGetProgramiv = (PFNGLGETPROGRAMIVPROC)wglGetProcAddress("glGetProgramiv");
  glGetProgramInfoLog = (PFNGLGETPROGRAMINFOLOGPROC)wglGetProcAddress("glGetProgramInfoLog");
  glUseProgram = (PFNGLUSEPROGRAMPROC)wglGetProcAddress("glUseProgram");
  glDeleteProgram = (PFNGLDELETEPROGRAMPROC)wglGetProcAddress("glDeleteProgram");
  glGetUniformLocation = (PFNGLGETUNIFORMLOCATIONPROC)wglGetProcAddress("glGetUniformLocation");
  glUniformMatrix4fv = (PFNGLUNIFORMMATRIX4FVPROC)wglGetProcAddress("glUniformMatrix4fv");
  return glGenBuffers && glBindBuffer && glBufferData && glDeleteBuffers && glGenVertexArrays &&
         glBindVertexArray && glDeleteVertexArrays && glVertexAttribPointer &&
         glEnableVertexAttribArray && glCreateShader && glShaderSource && glCompileShader &&
         glGetShaderiv && glGetShaderInfoLog && glDeleteShader && glCreateProgram &&
         glAttachShader && glBindAttribLocation && glLinkProgram && glGetProgramiv &&
         glGetProgramInfoLog && glUseProgram && glDeleteProgram && glGetUniformLocation &&
         glUniformMatrix4fv;
}

/* Serves both the throw-away window and the real one, so the two ask for the same format. It has
   to succeed before a context is created on the DC. ChoosePixelFormat returns 0 when it fails,
   which skips SetPixelFormat and gives false. */
static bool SetWindowFormat(HDC dc) {
  PIXELFORMATDESCRIPTOR pfd;
  int format;
  memset(&pfd, 0, sizeof pfd);
  pfd.nSize = sizeof pfd;
  pfd.nVersion = 1;
  pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  pfd.iPixelType = PFD_TYPE_RGBA;
  pfd.cColorBits = 24;
  /* DrawFrame relies on a depth buffer to sort out the crossing triangles. */
  pfd.cDepthBits = 24;
  format = ChoosePixelFormat(dc, &pfd);
  return format && SetPixelFormat(dc, format, &pfd);
}

/* A window's pixel format is set once, so the legacy context that finds the function lives on
   a window of its own. */
static bool FindCreateContextAttribs(void) {
  /* The caption is also the window class's name, and a class name can be registered once, so this
     caption has to differ from the real window's. The x position is 256 + 16 = 272, to the right
     of the picture window's place. */
  HWND window = OpenPictureWindowAt("CoreContextDummy", PICTURE_WIDTH + 16, 0);
  HDC dc;
  HGLRC context;
  if (!window) {
    return false;
  }
  dc = GetDC(window);
  /* The context is assigned inside the condition, so a format that cannot be set skips creation
     and deletion alike, while the DC and the window below are released on either path. */
  if (SetWindowFormat(dc) && (context = wglCreateContext(dc)) != NULL) {
    if (wglMakeCurrent(dc, context)) {
      wglCreateContextAttribsARB =
          (PFNWGLCREATECONTEXTATTRIBSARBPROC)wglGetProcAddress("wglCreateContextAttribsARB");
      /* The context is made non-current before it is deleted; the pointer found through it is kept
         for main. */
      wglMakeCurrent(NULL, NULL);
    }
    wglDeleteContext(context);
  }
  ReleaseDC(window, dc);
  DestroyWindow(window);
  /* Whichever step failed, the pointer is then still NULL, so this one test covers them. */
  return wglCreateContextAttribsARB != NULL;
}

/* Returns the shader's name, which the caller owns, or 0 after printing the log and deleting the
   shader. 0 can stand for failure because OpenGL gives no shader that name. */
static GLuint CompileShader(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  GLint compiled = GL_FALSE;
  /* The NULL lengths make OpenGL read the source up to its terminating zero. */
  glShaderSource(shader, 1, &source, NULL);
  glCompileShader(shader);
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char log[1024];
    glGetShaderInfoLog(shader, sizeof log, NULL, log);
    fprintf(stderr, "shader: %s\n", log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

/* Both shaders are compiled before either result is tested, so errors in both are reported in one
   run. The caller owns the program returned and deletes it; 0 means that compiling or linking
   failed. */
static GLuint MakeProgram(void) {
  GLuint vertex = CompileShader(GL_VERTEX_SHADER, vertexShader);
  GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, fragmentShader);
  GLuint program;
  GLint linked = GL_FALSE;
  if (!vertex || !fragment) {
    return 0;
  }
  program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  /* Locations 0 and 1 are the ones DrawFrame feeds. A binding takes effect at the next link, so
     these calls have to stand before glLinkProgram. */
  glBindAttribLocation(program, 0, "position");
  glBindAttribLocation(program, 1, "colour");
  glLinkProgram(program);
  /* Shaders still attached are merely marked for deletion here and disappear with the program, so
     no one has to keep their names. */
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[1024];
    glGetProgramInfoLog(program, sizeof log, NULL, log);
    fprintf(stderr, "program: %s\n", log);
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

static bool DrawFrame(void) {
  /* A turn of 20 degrees about z, column by column. */
  static const GLfloat turn[16] = {0.9396926f, 0.3420201f, 0.0f, 0.0f, -0.3420201f, 0.9396926f,
                                   0.0f,       0.0f,       0.0f, 0.0f, 1.0f,        0.0f,
                                   0.0f,       0.0f,       0.0f, 1.0f};
  /* Each object made here is deleted again before the return, apart from the early exit, where
     none has been made yet. */
  GLuint buffer, vertexArray;
  GLuint program = MakeProgram();
  if (!program) {
    return false;
  }
  glGenVertexArrays(1, &vertexArray);
  /* A core context has no default vertex array to draw from, so one is bound before the attribute
     calls, which store their settings in it. */
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  /* Each corner is six floats, 24 bytes: position at byte 0 and colour at byte 12. The last
     argument is an offset into the buffer bound to GL_ARRAY_BUFFER at the time of the call, so the
     buffer has to be bound first. */
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(GLfloat), (const void*)0);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(GLfloat),
                        (const void*)(3 * sizeof(GLfloat)));
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);

  glViewport(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);
  glClearColor(0.05f, 0.1f, 0.15f, 1.0f);
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  /* The nearer fragment wins whatever the drawing order. With w at 1 and the default depth range,
     z = -0.5 is stored as 0.25 and z = 0.5 as 0.75, both under the cleared 1.0. */
  glDepthFunc(GL_LESS);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glUseProgram(program);
  /* The uniform goes to the program in use, so glUseProgram comes first. GL_FALSE takes the matrix
     as it stands, column by column: the corner (-0.95, 0.7) moves to about (-1.13, 0.33), past the
     left edge, and its triangle is clipped there. A name not found gives location -1, which is
     ignored without an error. */
  glUniformMatrix4fv(glGetUniformLocation(program, "turn"), 1, GL_FALSE, turn);
  glDrawArrays(GL_TRIANGLES, 0, 9);
  glUseProgram(0);
  glBindVertexArray(0);
  glDeleteBuffers(1, &buffer);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteProgram(program);
  /* The error flag stays set until it is read, so this one test also covers the earlier calls on
     this context. */
  return glGetError() == GL_NO_ERROR;
}

int main(int argc, char** argv) {
  /* Pairs of name and value, ended by a single 0. */
  static const int attributes[] = {WGL_CONTEXT_MAJOR_VERSION_ARB,
                                   3,
                                   WGL_CONTEXT_MINOR_VERSION_ARB,
                                   3,
                                   WGL_CONTEXT_PROFILE_MASK_ARB,
                                   WGL_CONTEXT_CORE_PROFILE_BIT_ARB,
                                   0};
  HWND window;
  HDC dc;
  HGLRC context;
  GLint major = 0, minor = 0, profile = 0;
  bool saved;

  if (argc != 2) {
    fprintf(stderr, "usage: CoreContext PICTURE.ppm\n");
    return 64;
  }
#ifdef ON_THE_LAYER
  if (!OpenGL_LoadGLLibraries()) {
    return Fail("LoadGLLibraries");
  }
#endif
  if (!FindCreateContextAttribs()) {
    return Fail("wglCreateContextAttribsARB");
  }
  window = OpenPictureWindow("CoreContext");
  if (!window) {
    return Fail("CreateWindow");
  }
  dc = GetDC(window);
  if (!SetWindowFormat(dc)) {
    return Fail("SetPixelFormat");
  }
  /* NULL means that no objects are shared with another context. */
  context = wglCreateContextAttribsARB(dc, NULL, attributes);
  if (!context || !wglMakeCurrent(dc, context)) {
    return Fail("the 3.3 core context");
  }
  /* These queries use glGetIntegerv, an OpenGL 1.1 function, so they can run before FindFunctions.
     A query that fails leaves its variable at 0, and the test below then refuses the context. */
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
  /* A driver may give a later version than the one asked for: 4.6 counts as 46 and passes, 3.2 as
     32 and fails. */
  if (major * 10 + minor < 33 || !(profile & GL_CONTEXT_CORE_PROFILE_BIT)) {
    fprintf(stderr, "the context is %d.%d, profile mask %d\n", major, minor, profile);
    return 1;
  }
  if (!FindFunctions()) {
    return Fail("the functions past OpenGL 1.1");
  }
  if (!DrawFrame()) {
    return Fail("DrawFrame");
  }
  /* The picture is read from the back buffer while the context is current, and the buffers are
     never swapped. */
  saved = SavePicture(argv[1]);

  wglMakeCurrent(NULL, NULL);
  wglDeleteContext(context);
  ReleaseDC(window, dc);
  DestroyWindow(window);
  return saved ? 0 : Fail("SavePicture");
}
