// Takes the class name "glClass" before the demonstration's window code asks for it, so that
// its registration fails as it would with the name already taken.
#include "Demo.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  WNDCLASSA taken = {};
  taken.lpfnWndProc = DefWindowProcA;
  taken.hInstance = GetModuleHandleA(nullptr);
  taken.lpszClassName = "glClass";
  if (!RegisterClassA(&taken)) {
    return 2;
  }
  CreateMainWindow();
  // CreateMainWindow ends the process itself when its registration fails.
  return 3;
}
