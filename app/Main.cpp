#include "Demo.h"

#include <string>

using namespace OpenGL;

namespace {

MSG MessageRecord = {};

// A start that cannot go on: everything made so far is taken down, then one message.
int EndStart(const std::string& text, HGLRC context = nullptr) {
  DeactivateGLContext();
  DestroyGLContext(context);
  if (MainWindow) {
    ReleaseDC(MainWindow, MainDC);
    DestroyWindow(MainWindow);
    // The window's end posted a quit message, which would close the message box at once.
    MSG quit;
    PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }
  UnregisterClassA("glClass", GetModuleHandleA(nullptr));
  MessageBoxA(nullptr, text.c_str(), "Quendril", MB_TASKMODAL | MB_ICONERROR);
  return 1;
}

// The one message for a window that OpenGL cannot draw in: the step that failed, and the
// layer's record of why, when it has one.
std::string NoContextMessage(const char* cause, const std::string& why = std::string()) {
  return std::string("OpenGL cannot draw in the window: ") + cause +
         (why.empty() ? std::string() : ": " + why) + ".";
}

// The step of CreateGLContext that the layer recorded as failed.
const char* FailedContextStep(GLFailureKind kind) {
  switch (kind) {
  case NoPixelFormat:
  case PixelFormatRefused:
    return "no pixel format could be chosen and set for it (ChoosePixelFormat or SetPixelFormat "
           "failed)";
  case ContextRefused:
    return "wglCreateContext made no rendering context";
  default:
    return "no rendering context could be made for it";
  }
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  CreateMainWindow();
  if (!MainWindow) {
    return EndStart("The window could not be created.");
  }
  MainDC = GetDC(MainWindow);
  if (!LoadGLLibraries()) {
    return EndStart("OpenGL could not be loaded: neither OpenGL.DLL with GLU.DLL nor "
                    "OpenGL32.DLL with GLU32.DLL could be loaded: " +
                    std::string(LastGLFailure().Text) + ".");
  }
  const std::string missing = MissingSceneFunctions();
  if (!missing.empty()) {
    return EndStart("OpenGL lacks functions that Quendril draws with: " + missing + ".");
  }
  HGLRC context = CreateGLContext(MainDC, DoubleBuffered, 0, 0);
  if (!context) {
    const GLFailure failure = LastGLFailure();
    return EndStart(NoContextMessage(FailedContextStep(failure.Kind), failure.Text));
  }
  ActivateGLContext(MainDC, context);
  // Copied: the record lasts only until the layer's next operation.
  const GLFailure activation = LastGLFailure();
  const std::string activationText = activation.Text;
  if (OpenGL::wglGetCurrentContext && OpenGL::wglGetCurrentContext() != context) {
    // The layer records a wglMakeCurrent that failed; a driver may also say it succeeded and
    // leave the context not current. ExtensionListCut notes a success, of the LoadGLFunctions
    // that activation may run.
    return EndStart(
        activation.Kind != NoFailure && activation.Kind != ExtensionListCut
            ? NoContextMessage("wglMakeCurrent could not make its rendering context current",
                               activationText)
            : NoContextMessage("its rendering context did not become current, though "
                               "wglMakeCurrent succeeded"),
        context);
  }
  SetupScene();
  ShowWindow(MainWindow, SW_SHOW);

  // NOTE: at most one message per pass and a frame in every pass; the loop never waits, and
  // the pass that removes WM_QUIT still draws its frame.
  do {
    if (PeekMessageA(&MessageRecord, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&MessageRecord);
      DispatchMessageA(&MessageRecord);
    }
    RenderFrame();
  } while (MessageRecord.message != WM_QUIT);

  DeactivateGLContext();
  DestroyGLContext(context);
  ReleaseDC(MainWindow, MainDC);
  UnregisterClassA("glClass", GetModuleHandleA(nullptr));
  UnloadGLLibraries();
  DestroyWindow(MainWindow);
  return 0;
}
