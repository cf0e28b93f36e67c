// GLXTriangle: the coloured triangle of ModernTriangle on an X window, through the binding
// layer alone: a GLX framebuffer configuration and an OpenGL 3.3 core-profile context of the
// layer's choosing, GLSL shaders, a vertex buffer and a vertex array. Xlib makes the window
// (Xlib is no GL library: the layer loads GLX itself).
//   GLXTriangle                          shows the triangle until the window is closed
//   GLXTriangle --frames N               draws N frames and ends
//   GLXTriangle --screenshot FILE.ppm    also writes the last frame as a binary PPM file
// Exit codes: 0 success, 1 no library, X display, window or context, 2 the OpenGL is older
// than 3.3, 3 the shaders do not build, 4 the picture cannot be written, 64 a wrong command line.

#include "OpenGL.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace OpenGL;

namespace {

const char* const ProgramName = "GLXTriangle";
const char* const UsageLine = "usage: GLXTriangle [--frames N] [--screenshot FILE.ppm]";
const unsigned ClientWidth = 400;
const unsigned ClientHeight = 300;
// Each a multiple of 1/255, so that the clear colour is stored exactly.
const GLfloat ClearColour[4] = {0.2f, 0.4f, 0.6f, 1.0f};

// x, y, then red, green, blue per corner.
const GLfloat Corners[] = {
    -0.8f, -0.8f, 1.0f, 0.0f, 0.0f, //
    0.8f,  -0.8f, 0.0f, 1.0f, 0.0f, //
    0.0f,  0.8f,  0.0f, 0.0f, 1.0f, //
};

const char* const VertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 colour;
out vec3 cornerColour;
void main() {
  cornerColour = colour;
  gl_Position = vec4(position, 0.0, 1.0);
}
)";

const char* const FragmentShader = R"(#version 330 core
in vec3 cornerColour;
out vec4 fragmentColour;
void main() {
  fragmentColour = vec4(cornerColour, 1.0);
}
)";

Display* XDisplay = nullptr;
Window XWindow = 0;
Colormap XColourMap = 0;
Atom DeleteWindow = 0;
GLXWindow Drawable = 0;
GLXContext Context = nullptr;
GLuint Program = 0;
GLuint VertexArray = 0;
GLuint VertexBuffer = 0;
int Width = static_cast<int>(ClientWidth);
int Height = static_cast<int>(ClientHeight);

// Errors of X requests, counted instead of ending the program as Xlib's own handler would: a
// window destroyed from outside makes the frames' requests fail until its DestroyNotify is read.
int XErrors = 0;
unsigned char LastXError = 0;

int CountXError(Display*, XErrorEvent* error) {
  ++XErrors;
  LastXError = error->error_code;
  return 0;
}

// The window gets the configuration's visual, so that GLX can draw into it; mapped on return.
bool OpenWindow(GLXFBConfig config) {
  XVisualInfo* visual = glXGetVisualFromFBConfig(XDisplay, config);
  if (!visual) {
    return false;
  }
  const Window root = RootWindow(XDisplay, visual->screen);
  XColourMap = XCreateColormap(XDisplay, root, visual->visual, AllocNone);
  XSetWindowAttributes attributes = {};
  attributes.colormap = XColourMap;
  attributes.event_mask = StructureNotifyMask | ExposureMask;
  XWindow = XCreateWindow(XDisplay, root, 0, 0, ClientWidth, ClientHeight, 0, visual->depth,
                          InputOutput, visual->visual, CWColormap | CWEventMask, &attributes);
  XFree(visual);
  if (!XWindow) {
    return false;
  }
  XStoreName(XDisplay, XWindow, "GLX triangle");
  DeleteWindow = XInternAtom(XDisplay, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(XDisplay, XWindow, &DeleteWindow, 1);
  XMapWindow(XDisplay, XWindow);
  XEvent event = {};
  do {
    XNextEvent(XDisplay, &event);
  } while (event.type != MapNotify || event.xmap.window != XWindow);
  Drawable = glXCreateWindow(XDisplay, config, XWindow, nullptr);
  return Drawable != 0;
}

// The one place that decides which context the program gets; current on return.
bool MakeCurrentContext() {
  if (!LoadGLLibraries()) {
    std::fprintf(stderr, "%s: no OpenGL library loads: %s\n", ProgramName, LastGLFailure().Text);
    return false;
  }
  XDisplay = XOpenDisplay(nullptr);
  XSetErrorHandler(CountXError);
  if (!XDisplay) {
    std::fprintf(stderr, "%s: no X display could be opened (DISPLAY is %s)\n", ProgramName,
                 std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "not set");
    return false;
  }
  GLContextRequest request;
  request.MajorVersion = 3;
  request.MinorVersion = 3;
  request.Profile = CoreProfile;
  GLXFBConfig config = nullptr;
  if (!ChooseGLXConfig(XDisplay, DefaultScreen(XDisplay), request, config)) {
    std::fprintf(stderr, "%s: no GLX framebuffer configuration serves: %s\n", ProgramName,
                 LastGLFailure().Text);
    return false;
  }
  if (!OpenWindow(config)) {
    std::fprintf(stderr, "%s: the window could not be created\n", ProgramName);
    return false;
  }
  Context = CreateGLXContextFor(XDisplay, config, request);
  if (!Context || !ActivateGLXContext(XDisplay, Drawable, Drawable, Context) ||
      !LoadGLFunctions()) {
    std::fprintf(stderr, "%s: no OpenGL rendering context could be made: %s\n", ProgramName,
                 LastGLFailure().Text);
    return false;
  }
  return true;
}

// What the program calls beyond OpenGL 1.1, besides what GLVersion_3_3 promises: a driver may
// claim a version and still lack a function.
bool HasWhatItNeeds() {
  return GLVersion_3_3 && glCreateShader && glShaderSource && glCompileShader && glGetShaderiv &&
         glGetShaderInfoLog && glCreateProgram && glAttachShader && glLinkProgram &&
         glGetProgramiv && glGetProgramInfoLog && glDeleteShader && glDeleteProgram &&
         glUseProgram && glGenVertexArrays && glBindVertexArray && glDeleteVertexArrays &&
         glGenBuffers && glBindBuffer && glBufferData && glDeleteBuffers && glVertexAttribPointer &&
         glEnableVertexAttribArray;
}

GLuint CompileShader(GLenum kind, const char* source, const char* what) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::fprintf(stderr, "%s: the %s shader does not compile: %s\n", ProgramName, what, log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

bool BuildScene() {
  const GLuint vertex = CompileShader(GL_VERTEX_SHADER, VertexShader, "vertex");
  const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, FragmentShader, "fragment");
  if (!vertex || !fragment) {
    return false;
  }
  Program = glCreateProgram();
  glAttachShader(Program, vertex);
  glAttachShader(Program, fragment);
  glLinkProgram(Program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(Program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[1024] = "";
    glGetProgramInfoLog(Program, sizeof log, nullptr, log);
    std::fprintf(stderr, "%s: the shaders do not link: %s\n", ProgramName, log);
    return false;
  }

  glGenVertexArrays(1, &VertexArray);
  glBindVertexArray(VertexArray);
  glGenBuffers(1, &VertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, VertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof Corners, Corners, GL_STATIC_DRAW);
  const GLsizei stride = 5 * sizeof(GLfloat);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(2 * sizeof(GLfloat)));
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  return true;
}

void DrawFrame() {
  glViewport(0, 0, Width, Height);
  glClearColor(ClearColour[0], ClearColour[1], ClearColour[2], ClearColour[3]);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(Program);
  glBindVertexArray(VertexArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// The back buffer as drawn, before it is swapped, top row first, as a binary PPM.
bool SavePicture(const char* path) {
  std::vector<GLubyte> pixels(static_cast<size_t>(Width) * Height * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, Width, Height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  if (glGetError() != GL_NO_ERROR) {
    return false;
  }
  FILE* file = std::fopen(path, "wb");
  if (!file) {
    return false;
  }
  std::fprintf(file, "P6\n%d %d\n255\n", Width, Height);
  bool written = true;
  for (int row = Height - 1; row >= 0 && written; --row) {
    const size_t rowBytes = static_cast<size_t>(Width) * 3;
    written =
        std::fwrite(&pixels[static_cast<size_t>(row) * rowBytes], 1, rowBytes, file) == rowBytes;
  }
  return std::fclose(file) == 0 && written;
}

const char* VersionText() {
  const GLubyte* text = glGetString(GL_VERSION);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// False once the window is asked to close or is destroyed (XWindow then 0); the size follows
// the window's.
bool HandleEvents() {
  while (XPending(XDisplay)) {
    XEvent event = {};
    XNextEvent(XDisplay, &event);
    if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == DeleteWindow) {
      return false;
    }
    if (event.type == DestroyNotify) {
      XWindow = 0;
      return false;
    }
    if (event.type == ConfigureNotify) {
      Width = event.xconfigure.width;
      Height = event.xconfigure.height;
    }
  }
  return true;
}

// frames: 0 for until the window is closed.
int Run(long frames, const char* picturePath) {
  if (!MakeCurrentContext()) {
    return 1;
  }
  if (!HasWhatItNeeds()) {
    std::fprintf(stderr, "%s: OpenGL 3.3 is needed, but this context is \"%s\"\n", ProgramName,
                 VersionText());
    return 2;
  }
  if (!BuildScene()) {
    return 3;
  }
  for (long frame = 1;; ++frame) {
    const bool open = HandleEvents();
    if (!XWindow) {
      // Destroyed from outside: nothing is left to draw into or to read back.
      if (picturePath) {
        std::fprintf(stderr, "%s: the window was destroyed before its last frame was read\n",
                     ProgramName);
        return 4;
      }
      return 0;
    }
    const bool last = !open || frame == frames;
    DrawFrame();
    if (last && picturePath) {
      glFinish();
      if (!SavePicture(picturePath)) {
        std::fprintf(stderr, "%s: the picture could not be written to %s\n", ProgramName,
                     picturePath);
        return 4;
      }
    }
    if (last && XErrors) {
      std::fprintf(stderr, "%s: %d X requests failed, the last with error %u\n", ProgramName,
                   XErrors, LastXError);
      return 1;
    }
    if (last) {
      return 0;
    }
    glXSwapBuffers(XDisplay, Drawable);
  }
}

void CloseAll() {
  if (Program && glDeleteProgram) {
    glDeleteProgram(Program);
  }
  if (VertexBuffer && glDeleteBuffers) {
    glDeleteBuffers(1, &VertexBuffer);
  }
  if (VertexArray && glDeleteVertexArrays) {
    glDeleteVertexArrays(1, &VertexArray);
  }
  if (XDisplay) {
    DeactivateGLXContext(XDisplay);
    if (Context) {
      DestroyGLXContext(XDisplay, Context);
    }
    if (Drawable) {
      glXDestroyWindow(XDisplay, Drawable);
    }
    if (XWindow) {
      XDestroyWindow(XDisplay, XWindow);
    }
    if (XColourMap) {
      XFreeColormap(XDisplay, XColourMap);
    }
    XCloseDisplay(XDisplay);
  }
  UnloadGLLibraries();
}

// A whole positive count, or 0.
long FrameCount(const char* text) {
  char* end = nullptr;
  errno = 0;
  const long count = std::strtol(text, &end, 10);
  return errno == 0 && end != text && *end == '\0' && count > 0 && count < LONG_MAX ? count : 0;
}

} // namespace

int main(int argc, char** argv) {
  long frames = 0;
  const char* picturePath = nullptr;
  for (int index = 1; index < argc; ++index) {
    const bool valued = index + 1 < argc;
    if (valued && std::strcmp(argv[index], "--frames") == 0 && !frames &&
        (frames = FrameCount(argv[index + 1])) > 0) {
      ++index;
    } else if (valued && std::strcmp(argv[index], "--screenshot") == 0 && !picturePath) {
      picturePath = argv[++index];
    } else {
      std::fprintf(stderr, "%s\n", UsageLine);
      return 64;
    }
  }
  const int status = Run(frames, picturePath);
  CloseAll();
  return status;
}
