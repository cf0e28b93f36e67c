// EGLTriangle: the coloured triangle drawn off screen with OpenGL ES 3.0, through the binding
// layer alone: an EGL context on Mesa's surfaceless platform (no display, no window), a
// framebuffer object to draw into, the picture read back and written as a binary PPM file.
//   EGLTriangle FILE.ppm
// Exit codes: 0 success, 1 no library, EGL display or context, 2 the context lacks OpenGL ES 3.0, 3
// the shaders do not build, 4 the framebuffer cannot be made or the picture cannot be written, 64 a
// wrong command line.

#include "OpenGL.h"

#include <cstdio>
#include <vector>

using namespace OpenGL;

namespace {

const char* const ProgramName = "EGLTriangle";
const int PictureWidth = 400;
const int PictureHeight = 300;
// Each a multiple of 1/255, so that the clear colour is stored exactly.
const GLfloat ClearColour[4] = {0.2f, 0.4f, 0.6f, 1.0f};

// x, y, then red, green, blue per corner.
const GLfloat Corners[] = {
    -0.8f, -0.8f, 1.0f, 0.0f, 0.0f, //
    0.8f,  -0.8f, 0.0f, 1.0f, 0.0f, //
    0.0f,  0.8f,  0.0f, 0.0f, 1.0f, //
};

const char* const VertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 colour;
out vec3 cornerColour;
void main() {
  cornerColour = colour;
  gl_Position = vec4(position, 0.0, 1.0);
}
)";

const char* const FragmentShader = R"(#version 300 es
precision mediump float;
in vec3 cornerColour;
out vec4 fragmentColour;
void main() {
  fragmentColour = vec4(cornerColour, 1.0);
}
)";

EGLDisplay Display = nullptr;
EGLContext Context = nullptr;
GLuint Program = 0;
GLuint VertexArray = 0;
GLuint VertexBuffer = 0;
GLuint Framebuffer = 0;
GLuint Renderbuffer = 0;

// The one place that decides which context the program gets; current on return, drawing into
// no surface at all.
bool MakeCurrentContext() {
  Display = OpenEGLDisplay(SurfacelessPlatform, nullptr);
  if (!Display) {
    return false;
  }
  GLContextRequest request;
  request.MajorVersion = 3;
  request.MinorVersion = 0;
  request.Profile = ESProfile;
  // The picture is drawn into a framebuffer object; the config's own buffers are not used.
  request.DepthBits = 0;
  request.StencilBits = 0;
  request.DoubleBuffered = false;
  EGLConfig config = nullptr;
  if (!ChooseEGLConfig(Display, request, EGL_PBUFFER_BIT, config)) {
    return false;
  }
  Context = CreateEGLContextFor(Display, config, request);
  return Context && ActivateEGLContext(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, Context);
}

// What the program calls beyond OpenGL ES 2.0's core, besides what GLESVersion_3_0 promises: a
// driver may claim a version and still lack a function.
bool HasWhatItNeeds() {
  return GLESVersion_3_0 && glCreateShader && glShaderSource && glCompileShader && glGetShaderiv &&
         glGetShaderInfoLog && glCreateProgram && glAttachShader && glLinkProgram &&
         glGetProgramiv && glGetProgramInfoLog && glDeleteShader && glDeleteProgram &&
         glUseProgram && glGenVertexArrays && glBindVertexArray && glDeleteVertexArrays &&
         glGenBuffers && glBindBuffer && glBufferData && glDeleteBuffers && glVertexAttribPointer &&
         glEnableVertexAttribArray && glGenFramebuffers && glBindFramebuffer &&
         glFramebufferRenderbuffer && glCheckFramebufferStatus && glDeleteFramebuffers &&
         glGenRenderbuffers && glBindRenderbuffer && glRenderbufferStorage && glDeleteRenderbuffers;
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

bool MakeFramebuffer() {
  glGenRenderbuffers(1, &Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, Renderbuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, PictureWidth, PictureHeight);
  glGenFramebuffers(1, &Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, Renderbuffer);
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void DrawFrame() {
  glViewport(0, 0, PictureWidth, PictureHeight);
  glClearColor(ClearColour[0], ClearColour[1], ClearColour[2], ClearColour[3]);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(Program);
  glBindVertexArray(VertexArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// The framebuffer as drawn, top row first, as a binary PPM. OpenGL ES reads RGBA bytes always.
bool SavePicture(const char* path) {
  std::vector<GLubyte> pixels(static_cast<size_t>(PictureWidth) * PictureHeight * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, PictureWidth, PictureHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (glGetError() != GL_NO_ERROR) {
    return false;
  }
  FILE* file = std::fopen(path, "wb");
  if (!file) {
    return false;
  }
  std::fprintf(file, "P6\n%d %d\n255\n", PictureWidth, PictureHeight);
  bool written = true;
  std::vector<GLubyte> line(static_cast<size_t>(PictureWidth) * 3);
  for (int row = PictureHeight - 1; row >= 0 && written; --row) {
    const GLubyte* source = &pixels[static_cast<size_t>(row) * PictureWidth * 4];
    for (size_t column = 0; column < static_cast<size_t>(PictureWidth); ++column) {
      line[column * 3] = source[column * 4];
      line[column * 3 + 1] = source[column * 4 + 1];
      line[column * 3 + 2] = source[column * 4 + 2];
    }
    written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
  }
  return std::fclose(file) == 0 && written;
}

const char* VersionText() {
  const GLubyte* text = glGetString ? glGetString(GL_VERSION) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

int Run(const char* picturePath) {
  if (!LoadGLLibraries()) {
    std::fprintf(stderr, "%s: no OpenGL library loads: %s\n", ProgramName, LastGLFailure().Text);
    return 1;
  }
  if (!MakeCurrentContext() || !LoadGLFunctions()) {
    std::fprintf(stderr, "%s: no OpenGL ES context could be made: %s\n", ProgramName,
                 LastGLFailure().Text);
    return 1;
  }
  if (!HasWhatItNeeds()) {
    std::fprintf(stderr, "%s: OpenGL ES 3.0 is needed, but this context is \"%s\"\n", ProgramName,
                 VersionText());
    return 2;
  }
  if (!BuildScene()) {
    return 3;
  }
  if (!MakeFramebuffer()) {
    std::fprintf(stderr, "%s: the framebuffer object is not complete\n", ProgramName);
    return 4;
  }
  DrawFrame();
  glFinish();
  if (!SavePicture(picturePath)) {
    std::fprintf(stderr, "%s: the picture could not be written to %s\n", ProgramName, picturePath);
    return 4;
  }
  return 0;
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
  if (Framebuffer && glDeleteFramebuffers) {
    glDeleteFramebuffers(1, &Framebuffer);
  }
  if (Renderbuffer && glDeleteRenderbuffers) {
    glDeleteRenderbuffers(1, &Renderbuffer);
  }
  if (Display) {
    DeactivateEGLContext(Display);
    if (Context) {
      DestroyEGLContext(Display, Context);
    }
    CloseEGLDisplay(Display);
  }
  UnloadGLLibraries();
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: %s FILE.ppm\n", ProgramName);
    return 64;
  }
  const int status = Run(argv[1]);
  CloseAll();
  return status;
}
