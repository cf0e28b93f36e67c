// One cheap GL call (glGetError on a current context) made from C through the layer, from C++
// through the layer and linked straight to opengl32, each 10^6 times a round by default, side
// by side in one run.
//   BenchCalls.exe [--rounds N] [--calls N] [--results FILE] [--rounds-file FILE]

#include "BenchCalls.h"
#include "BenchReport.h"
#include "OpenGL.h"

#include <cstdio>
#include <iterator>

using namespace OpenGL;

namespace {

const char Usage[] = "BenchCalls.exe [--rounds N] [--calls N] [--results FILE] "
                     "[--rounds-file FILE]";

int Rounds = 7;
int Calls = 1000000;
const char* ResultsPath = nullptr;
const char* RoundsPath = nullptr;

// Keeps the sums alive, so that no loop can be left out by the compiler.
volatile unsigned Sink = 0;

void FromCxx() {
  unsigned errors = 0;
  for (int call = 0; call < Calls; ++call) {
    errors += OpenGL::glGetError();
  }
  Sink = Sink + errors;
}

void FromC() {
  Sink = Sink + CallsFromC(Calls);
}

void Direct() {
  Sink = Sink + CallsDirect(Calls);
}

} // namespace

int main(int argumentCount, char** arguments) {
  const BenchOption options[] = {{"--rounds", &Rounds, nullptr},
                                 {"--calls", &Calls, nullptr},
                                 {"--results", nullptr, &ResultsPath},
                                 {"--rounds-file", nullptr, &RoundsPath}};
  ReadBenchOptions(argumentCount, arguments, options, std::size(options), Usage);
  if (!OpenReportFiles(ResultsPath, RoundsPath)) {
    FailBenchmark("a report file could not be opened");
  }
  WNDCLASSA windowClass = {};
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "BenchCallsWindow";
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(0, windowClass.lpszClassName, "BenchCalls", WS_POPUP, 0, 0, 64, 64,
                                nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) {
    FailBenchmark("the window could not be created");
  }
  HDC dc = GetDC(window);
  // The system's pair, so that the layer's glGetError and opengl32's export are one function.
  if (!LoadGLLibraryPair("OpenGL32.DLL", "GLU32.DLL")) {
    FailBenchmark("OpenGL32.DLL and GLU32.DLL could not be loaded through the layer");
  }
  HGLRC context = CreateGLContext(dc, DoubleBuffered, 0, 0);
  if (!context) {
    FailBenchmark("no rendering context could be created");
  }
  ActivateGLContext(dc, context);

  void (*const variants[])() = {FromC, FromCxx, Direct};
  for (auto variant : variants) {
    variant();
  }
  const auto perCall = MeasureTurns(variants, 3, Rounds, 1, 1e9 / Calls);
  char title[128];
  std::snprintf(title, sizeof(title), "glGetError on a current context, %d rounds of %d calls",
                Rounds, Calls);
  ReportHeading(title);
  const char* const direct = "linked to opengl32";
  const char* const cxx = "from C++ through the layer";
  ReportFigure("call", "from C through the layer", 0, "ns", Calls, perCall[0], direct,
               Median(perCall[2]));
  ReportFigure("call", "from C, beside C++", 0, "ns", Calls, perCall[0], cxx, Median(perCall[1]));
  ReportFigure("call", cxx, 0, "ns", Calls, perCall[1], direct, Median(perCall[2]));
  ReportFigure("call", direct, 0, "ns", Calls, perCall[2], nullptr, 0.0);

  DeactivateGLContext();
  DestroyGLContext(context);
  ReleaseDC(window, dc);
  DestroyWindow(window);
  UnloadGLLibraries();
  CloseReportFiles();
  return 0;
}
