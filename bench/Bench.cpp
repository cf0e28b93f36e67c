// Measures what the demonstration spends its time on: loading the libraries with their 448
// lookups, and drawing frames on the system's OpenGL. Prints the results; asserts nothing.
//   Bench.exe [frames]

#include "Demo.h"

#include <cstdio>
#include <cstdlib>

using namespace OpenGL;

namespace {

// Seconds on the performance counter, meaningful only as the difference between two calls. The
// counter's frequency is fixed while the system runs, so it is asked for once, and 0 marks it as
// not yet read.
double Seconds() {
  static LARGE_INTEGER frequency = {};
  if (!frequency.QuadPart) {
    QueryPerformanceFrequency(&frequency);
  }
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

} // namespace

int main(int argumentCount, char** arguments) {
  const int frames = argumentCount > 1 ? std::atoi(arguments[1]) : 500;

  const int loads = 50;
  double start = Seconds();
  for (int load = 0; load < loads; ++load) {
    LoadGLLibraries();
    UnloadGLLibraries();
  }
  // Total seconds become milliseconds per pass: 50 passes in 0.1 s give 0.1 * 1000 / 50 = 2 ms
  // each.
  std::printf("load and unload of the library pair: %.3f ms each\n",
              (Seconds() - start) * 1000.0 / loads);

  // The last pass above left the libraries unloaded, and the lookups and the drawing below need
  // them.
  LoadGLLibraries();
  const int resolutions = 2000;
  start = Seconds();
  for (int resolution = 0; resolution < resolutions; ++resolution) {
    ResolveCoreEntryPoints();
  }
  std::printf("resolution of the core table: %.1f us each\n",
              (Seconds() - start) * 1e6 / resolutions);

  CreateMainWindow();
  MainDC = GetDC(MainWindow);
  HGLRC context = CreateGLContext(MainDC, DoubleBuffered, 0, 0);
  if (!context) {
    std::printf("no rendering context could be created\n");
    return 1;
  }
  ActivateGLContext(MainDC, context);
  SetupScene();
  ShowWindow(MainWindow, SW_SHOW);
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    DispatchMessageA(&message);
  }
  // One frame outside the clock, so that what only the first drawing costs stays out of the
  // figure.
  RenderFrame();
  start = Seconds();
  for (int frame = 0; frame < frames; ++frame) {
    RenderFrame();
  }
  const double elapsed = Seconds() - start;
  std::printf("%d frames at %dx%d: %.1f frames/s, %.3f ms each\n", frames, ScreenWidth,
              ScreenHeight, frames / elapsed, elapsed * 1000.0 / frames);

  DeactivateGLContext();
  DestroyGLContext(context);
  ReleaseDC(MainWindow, MainDC);
  DestroyWindow(MainWindow);
  // Comes after DestroyWindow because a class cannot be unregistered while a window of it still
  // exists.
  UnregisterClassA("glClass", GetModuleHandleA(nullptr));
  UnloadGLLibraries();
  return 0;
}
