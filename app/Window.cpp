#include "Demo.h"

#include <cstdlib>

HWND MainWindow = nullptr;
HDC MainDC = nullptr;
int ScreenWidth = 0;
int ScreenHeight = 0;

WNDCLASSA WindowClassRecord = {};

void CreateMainWindow() {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WindowClassRecord.style = CS_HREDRAW | CS_VREDRAW;
  WindowClassRecord.lpfnWndProc = MainWindowProc;
  WindowClassRecord.cbClsExtra = 0;
  WindowClassRecord.cbWndExtra = 0;
  WindowClassRecord.hInstance = instance;
  WindowClassRecord.hIcon = nullptr;
  WindowClassRecord.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // No background brush: the system never erases what OpenGL draws.
  WindowClassRecord.hbrBackground = nullptr;
  WindowClassRecord.lpszMenuName = nullptr;
  WindowClassRecord.lpszClassName = "glClass";
  if (LOWORD(RegisterClassA(&WindowClassRecord)) == 0) {
    MessageBoxA(MainWindow, "WndClass could not be registered !", nullptr,
                MB_TASKMODAL | MB_ICONERROR);
    std::exit(0);
  }

  ScreenWidth = GetSystemMetrics(SM_CXSCREEN);
  ScreenHeight = GetSystemMetrics(SM_CYSCREEN);
  // A system menu alone gives a fixed frame with a title bar and a close button, but no
  // sizing border and no minimise or maximise box. Hidden until the scene is set up.
  MainWindow = CreateWindowExA(0, "glClass", "Quendril", WS_SYSMENU, 0, 0, ScreenWidth,
                               ScreenHeight, nullptr, nullptr, instance, nullptr);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
