// ModernTriangle: a coloured triangle drawn with GLSL shaders, a vertex buffer and a vertex
// array, through the binding layer alone. Needs OpenGL 3.3.
//   ModernTriangle.exe                 shows the triangle until the window is closed
//   ModernTriangle.exe --save FILE     draws it once, writes the picture as a PPM file and ends
// Exit codes: 0 success, 1 no window or context, 2 the OpenGL is older than 3.3, 3 the shaders
// do not build, 4 the picture cannot be written, 64 a wrong command line.

#include "OpenGL.h"

#include <cstdio>
#include <cstring>
#include <vector>

using namespace OpenGL;

namespace {

// Draws one triangle in a Win32 window, either over and over until the window closes or once into
// a picture file. Run goes through the steps in a fixed order: window, context, function loading,
// a check for what is needed, shaders and buffers, then drawing. Each step relies on the one
// before, and the first that fails becomes the exit code. The handles sit in globals that start
// out null or zero, so CloseAll can tell after any outcome which GL objects and window there are
// to release. The program name also serves as the window class name, so registration and creation
// must both use it.
const char* const ProgramName = "ModernTriangle";
const int ClientWidth = 400;
const int ClientHeight = 300;
const GLfloat ClearColour[4] = {0.1f, 0.2f, 0.3f, 1.0f};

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

// Null before creation and again once WM_DESTROY has been handled; CloseAll uses that to leave a
// window that is already gone alone.
HWND Window = nullptr;
HDC WindowDC = nullptr;
HGLRC Context = nullptr;
GLuint Program = 0;
GLuint VertexArray = 0;
GLuint VertexBuffer = 0;

// Closing the window reaches this through DefWindowProcA, which answers WM_CLOSE by destroying the
// window. The WM_QUIT posted here is what ends the loop in Run.
LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    ReleaseDC(window, WindowDC);
    Window = nullptr;
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool OpenWindow() {
  WNDCLASSA windowClass = {};
  // A device context of the window's own keeps its pixel format and stays the same for the
  // window's life, so the one fetched once into WindowDC can serve every frame.
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = ProgramName;
  if (!RegisterClassA(&windowClass)) {
    return false;
  }
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  // The wanted size is that of the drawing area, so the frame is added around it. Left and top
  // turn negative: with borders of 8, left is -8 and right 408, which makes the window 416 wide
  // for a client width of 400.
  RECT frame = {0, 0, ClientWidth, ClientHeight};
  AdjustWindowRect(&frame, style, FALSE);
  Window = CreateWindowExA(0, ProgramName, "Modern triangle", style, CW_USEDEFAULT, CW_USEDEFAULT,
                           frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                           windowClass.hInstance, nullptr);
  if (!Window) {
    return false;
  }
  WindowDC = GetDC(Window);
  return WindowDC != nullptr;
}

// The one place that decides which context the program gets; current on return.
HGLRC MakeCurrentContext(HDC dc) {
  HGLRC context = CreateGLContext(dc, DoubleBuffered, 0, 0);
  if (context) {
    ActivateGLContext(dc, context);
  }
  return context;
}

// What the program calls beyond OpenGL 1.1, besides what GLVersion_3_3 promises: a driver may
// claim a version and still lack a function.
bool HasWhatItNeeds() {
  // Meaningful only after LoadGLFunctions, which fills in what is tested here. BuildScene and
  // DrawFrame call these functions without further checks, so a newly used one belongs in this
  // list.
  return GLVersion_3_3 && glCreateShader && glShaderSource && glCompileShader && glGetShaderiv &&
         glGetShaderInfoLog && glCreateProgram && glAttachShader && glLinkProgram &&
         glGetProgramiv && glGetProgramInfoLog && glDeleteShader && glDeleteProgram &&
         glUseProgram && glGenVertexArrays && glBindVertexArray && glDeleteVertexArrays &&
         glGenBuffers && glBindBuffer && glBufferData && glDeleteBuffers && glVertexAttribPointer &&
         glEnableVertexAttribArray;
}

// Gives 0 on failure, which is never the name of a shader, after printing the driver's log cut to
// the 1024 bytes of the buffer.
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
  // Tested only after both have been compiled, so that one run reports the errors of both shaders.
  if (!vertex || !fragment) {
    return false;
  }
  Program = glCreateProgram();
  glAttachShader(Program, vertex);
  glAttachShader(Program, fragment);
  glLinkProgram(Program);
  // A shader attached to a program is only marked for deletion here; it goes away when CloseAll
  // deletes the program.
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
  // Bound before the attribute calls below, because the vertex array records their layout and
  // DrawFrame then needs to bind nothing else. Each glVertexAttribPointer also captures the buffer
  // bound to GL_ARRAY_BUFFER at that moment.
  glBindVertexArray(VertexArray);
  glGenBuffers(1, &VertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, VertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof Corners, Corners, GL_STATIC_DRAW);
  // Five floats of 4 bytes make 20 bytes per corner: the position at byte 0, the colour at byte 8.
  // The second corner's colour is thus read from byte 28.
  const GLsizei stride = 5 * sizeof(GLfloat);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(2 * sizeof(GLfloat)));
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  return true;
}

// Leaves the picture in the back buffer; swapping or reading it is up to the caller.
void DrawFrame(int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(ClearColour[0], ClearColour[1], ClearColour[2], ClearColour[3]);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(Program);
  glBindVertexArray(VertexArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// The back buffer as drawn, top row first, as a binary PPM.
bool SavePicture(const char* path, int width, int height) {
  std::vector<GLubyte> pixels(static_cast<size_t>(width) * height * 3);
  // Rows are packed without padding. With the default alignment of 4, a width of 401 would take
  // 1204 bytes a row instead of 1203 and overrun the vector.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  // Also catches an error still pending from earlier GL calls, so a picture drawn with errors is
  // not saved.
  if (glGetError() != GL_NO_ERROR) {
    return false;
  }
  FILE* file = std::fopen(path, "wb");
  if (!file) {
    return false;
  }
  std::fprintf(file, "P6\n%d %d\n255\n", width, height);
  bool written = true;
  // OpenGL delivers the bottom row first while PPM starts at the top, so the rows are written in
  // reverse.
  for (int row = height - 1; row >= 0 && written; --row) {
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    written =
        std::fwrite(&pixels[static_cast<size_t>(row) * rowBytes], 1, rowBytes, file) == rowBytes;
  }
  // fclose stands first so that the file is closed even after a failed write; its result also
  // reveals a failure in flushing buffered data.
  return std::fclose(file) == 0 && written;
}

// A client rectangle starts at 0, 0, so its right and bottom are the width and height.
void ClientSize(int& width, int& height) {
  RECT client = {};
  GetClientRect(Window, &client);
  width = client.right;
  height = client.bottom;
}

const char* VersionText() {
  const GLubyte* text = glGetString(GL_VERSION);
  return text ? reinterpret_cast<const char*>(text) : "";
}

int Run(const char* picturePath) {
  if (!OpenWindow()) {
    std::fprintf(stderr, "%s: the window could not be created\n", ProgramName);
    return 1;
  }
  Context = MakeCurrentContext(WindowDC);
  // Functions are loaded only once the context is current, since on Windows their addresses are
  // looked up through it.
  if (!Context || !LoadGLFunctions()) {
    std::fprintf(stderr, "%s: no OpenGL rendering context could be made\n", ProgramName);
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
  ShowWindow(Window, picturePath ? SW_SHOWNOACTIVATE : SW_SHOWNORMAL);
  int width = 0;
  int height = 0;
  ClientSize(width, height);
  // The frame is read back without a swap, after which the back buffer's contents would be
  // undefined.
  if (picturePath) {
    DrawFrame(width, height);
    glFinish();
    if (!SavePicture(picturePath, width, height)) {
      std::fprintf(stderr, "%s: the picture could not be written to %s\n", ProgramName,
                   picturePath);
      return 4;
    }
    return 0;
  }
  MSG message = {};
  for (;;) {
    // The queue is emptied before each frame. After WM_DESTROY the WM_QUIT is met in this same
    // inner loop, so no frame is drawn for a destroyed window.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        return 0;
      }
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    ClientSize(width, height);
    DrawFrame(width, height);
    OpenGL::wglSwapBuffers(WindowDC);
  }
}

// GL objects go first, while the context is still current, then the context, the window and lastly
// the library. The function pointers are tested too, as Run may have ended before they were
// loaded.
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
  DeactivateGLContext();
  DestroyGLContext(Context);
  if (Window) {
    ReleaseDC(Window, WindowDC);
    DestroyWindow(Window);
  }
  UnloadGLLibraries();
}

} // namespace

int main(int argc, char** argv) {
  const char* picturePath = nullptr;
  if (argc == 3 && std::strcmp(argv[1], "--save") == 0) {
    picturePath = argv[2];
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: %s [--save FILE]\n", ProgramName);
    return 64;
  }
  const int status = Run(picturePath);
  // Runs after failures as well, since Run returns without releasing anything itself.
  CloseAll();
  return status;
}
