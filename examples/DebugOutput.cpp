// A debug context (GL_KHR_debug) on a hidden window: the driver's messages go to a callback,
// which prints them; a deliberate error (glEnable of no capability) shows what it reports.

#include "OpenGL.h"

#include <cstdio>
#include <string>

using namespace OpenGL;

namespace {

int Errors = 0;

void APIENTRY PrintMessage(GLenum, GLenum type, GLuint id, GLenum, GLsizei, const GLchar* message,
                           const void*) {
  if (type == GL_DEBUG_TYPE_ERROR) {
    ++Errors;
  }
  std::printf("debug message %u (%s): %s\n", id, type == GL_DEBUG_TYPE_ERROR ? "error" : "other",
              message);
}

int Fail(const char* what, const std::string& why = std::string()) {
  std::fprintf(stderr, "DebugOutput: %s%s%s\n", what, why.empty() ? "" : ": ", why.c_str());
  return 1;
}

} // namespace

int main() {
  WNDCLASSA windowClass = {};
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "DebugOutput";
  if (!RegisterClassA(&windowClass)) {
    return Fail("the window class could not be registered");
  }
  HWND window = CreateWindowExA(0, "DebugOutput", "Debug output", WS_OVERLAPPEDWINDOW, 0, 0, 64, 64,
                                nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) {
    return Fail("the window could not be created");
  }
  HDC dc = GetDC(window);
  GLContextRequest request;
  request.Debug = true;
  HGLRC context = CreateGLContextFor(dc, request);
  if (!context) {
    return Fail("no debug context", std::string(LastGLFailure().Text));
  }
  ActivateGLContext(dc, context);
  if (!GLDebugContext || !GL_KHR_debug || !glDebugMessageCallback) {
    return Fail("the context offers no GL_KHR_debug");
  }
  // Synchronous: the callback runs inside the call that went wrong.
  glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
  glDebugMessageCallback(PrintMessage, nullptr);
  glEnable(0xFFFF);
  std::printf("glGetError: 0x%x\n", glGetError());
  std::printf("errors reported: %d\n", Errors);
  DeactivateGLContext();
  DestroyGLContext(context);
  ReleaseDC(window, dc);
  DestroyWindow(window);
  UnloadGLLibraries();
  return Errors == 1 ? 0 : 1;
}
