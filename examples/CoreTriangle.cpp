// A window with an OpenGL 3.3 core-profile context on a pixel format of 4 samples, drawn with
// vertical sync: one triangle from a vertex buffer and two shaders. It draws until the window
// is closed; with --frames N it draws N frames, prints what it was given and ends.

#include "OpenGL.h"

#include <cstdio>
#include <string>
#include <cstdlib>
#include <cstring>

using namespace OpenGL;

namespace {

const char* const VertexShader = "#version 330 core\n"
                                 "layout(location = 0) in vec2 position;\n"
                                 "void main() { gl_Position = vec4(position, 0.0, 1.0); }\n";
const char* const FragmentShader = "#version 330 core\n"
                                   "out vec4 colour;\n"
                                   "void main() { colour = vec4(1.0, 0.5, 0.0, 1.0); }\n";
// Three x, y pairs. The middle of the window lies inside the triangle, so the centre pixel read in
// the last frame should show the fragment shader's orange, not the clear colour.
const float Triangle[] = {-0.8f, -0.8f, 0.8f, -0.8f, 0.0f, 0.8f};

// Set by WindowProcedure while main dispatches messages, and read by the frame loop on the same
// thread.
bool Closed = false;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    // The message is not passed on, because DefWindowProcA would destroy the window while the loop
    // may still draw to it. main destroys it after the context is gone.
    Closed = true;
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Returns 1 so that main can report and leave with the exit code in one statement.
int Fail(const char* what, const std::string& why = std::string()) {
  std::fprintf(stderr, "CoreTriangle: %s%s%s\n", what, why.empty() ? "" : ": ", why.c_str());
  return 1;
}

// Needs a current context. Gives 0 when the source does not compile, which main tests for.
GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  return compiled ? shader : 0;
}

} // namespace

int main(int argc, char** argv) {
  int frames = -1;
  if (argc == 3 && std::strcmp(argv[1], "--frames") == 0) {
    // A text that is no number gives 0, and the loop then draws no frame.
    frames = std::atoi(argv[2]);
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: CoreTriangle [--frames N]\n");
    return 64;
  }
  WNDCLASSA windowClass = {};
  // The window keeps one device context of its own, so the one fetched below serves for the pixel
  // format, the context and every swap.
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = "CoreTriangle";
  if (!RegisterClassA(&windowClass)) {
    return Fail("the window class could not be registered");
  }
  HWND window = CreateWindowExA(0, "CoreTriangle", "Core triangle", WS_OVERLAPPEDWINDOW, 0, 0, 400,
                                300, nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) {
    return Fail("the window could not be created");
  }
  HDC dc = GetDC(window);

  GLContextRequest request;
  request.MajorVersion = 3;
  request.MinorVersion = 3;
  request.Profile = CoreProfile;
  request.Samples = 4;
  HGLRC context = CreateGLContextFor(dc, request);
  if (!context) {
    return Fail("no 3.3 core-profile context with 4 samples", std::string(LastGLFailure().Text));
  }
  // The context's functions and flags are ready from its activation on.
  ActivateGLContext(dc, context);
  if (!SetSwapInterval(1)) {
    return Fail("no vertical sync", std::string(LastGLFailure().Text));
  }
  // The interval and sample count are read back, so the lines printed show what is in effect and
  // not what was requested.
  int interval = 0;
  SwapInterval(interval);
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLES, &samples);
  std::printf("GL_VERSION: %s\n", reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  std::printf("core profile: %s\n", GLCoreProfile ? "yes" : "no");
  std::printf("samples: %d\n", samples);
  std::printf("swap interval: %d\n", interval);

  const GLuint program = glCreateProgram();
  const GLuint vertex = Compile(GL_VERTEX_SHADER, VertexShader);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, FragmentShader);
  if (!vertex || !fragment) {
    return Fail("a shader did not compile");
  }
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  GLuint vertexArray = 0, buffer = 0;
  // A core profile has no default vertex array, so one must be bound before the attribute calls
  // below.
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof Triangle, Triangle, GL_STATIC_DRAW);
  // Attribute 0 matches the shader's layout location. Stride 0 means tightly packed, here 8 bytes
  // per corner, and the null pointer is offset 0 in the bound buffer.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glEnableVertexAttribArray(0);
  ShowWindow(window, SW_SHOW);

  // Without --frames, frames is -1, which frame never equals as it counts up from 0, so only
  // closing the window ends the loop.
  for (int frame = 0; !Closed && frame != frames; ++frame) {
    MSG message;
    // Empties the queue without waiting, so drawing goes on when there are no messages.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessageA(&message);
    }
    RECT area;
    // Asked for in each frame, so the viewport follows a resized window.
    GetClientRect(window, &area);
    glViewport(0, 0, area.right, area.bottom);
    glClearColor(0.0f, 0.0f, 0.2f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // With --frames 5 this holds for frame 4; without the option it never holds.
    if (frame + 1 == frames) {
      // The last frame's centre, read before it is shown.
      GLubyte centre[4] = {};
      glReadPixels(area.right / 2, area.bottom / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, centre);
      std::printf("centre: %d %d %d\n", centre[0], centre[1], centre[2]);
    }
    wglSwapBuffers(dc);
  }
  // Errors stay recorded until asked for, so this one call covers the drawing above, and its
  // answer also decides the exit code.
  const GLenum error = glGetError();
  std::printf("errors: %s\n", error == GL_NO_ERROR ? "none" : "some");

  glDeleteBuffers(1, &buffer);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  // The context is released before it is destroyed, and the libraries go last because the calls
  // above still need them.
  DeactivateGLContext();
  DestroyGLContext(context);
  ReleaseDC(window, dc);
  DestroyWindow(window);
  UnloadGLLibraries();
  return error == GL_NO_ERROR ? 0 : 1;
}
