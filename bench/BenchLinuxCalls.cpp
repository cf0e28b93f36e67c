// One cheap GL call (glGetError on a current context) through the layer's variable beside the
// same call through the pointer the driver gave (eglGetProcAddress), each 10^6 times a round by
// default, side by side in one run, on an EGL context of Mesa's surfaceless platform.
//   BenchLinuxCalls [--rounds N] [--calls N] [--results FILE] [--rounds-file FILE]

#include "BenchLinuxContexts.h"
#include "BenchReport.h"

#include <cstdio>
#include <iterator>

using namespace OpenGL;

namespace {

const char Usage[] =
    "BenchLinuxCalls [--rounds N] [--calls N] [--results FILE] [--rounds-file FILE]";

int Rounds = 7;
int Calls = 1000000;
const char* ResultsPath = nullptr;
const char* RoundsPath = nullptr;

// Keeps the sums alive, so that no loop can be left out by the compiler.
volatile unsigned Sink = 0;

// Held as the layer holds its own: a variable of the program, read at each call.
PFNGLGETERRORPROC DriverGetError = nullptr;

void ThroughLayer() {
  unsigned errors = 0;
  for (int call = 0; call < Calls; ++call) {
    errors += OpenGL::glGetError();
  }
  Sink = Sink + errors;
}

void ThroughDriver() {
  unsigned errors = 0;
  for (int call = 0; call < Calls; ++call) {
    errors += DriverGetError();
  }
  Sink = Sink + errors;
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
  if (!LoadGLLibraries()) {
    FailBenchmark("no OpenGL library loads through the layer");
  }
  BenchEGLContext egl = OpenBenchEGLContext(CoreProfile, 3, 3);
  if (!LoadGLFunctions() || !OpenGL::glGetError || !OpenGL::eglGetProcAddress) {
    FailBenchmark("glGetError or eglGetProcAddress is missing");
  }
  DriverGetError = reinterpret_cast<PFNGLGETERRORPROC>(OpenGL::eglGetProcAddress("glGetError"));
  if (!DriverGetError) {
    FailBenchmark("eglGetProcAddress gave no glGetError");
  }

  void (*const variants[])() = {ThroughLayer, ThroughDriver};
  for (auto variant : variants) {
    variant();
  }
  const auto perCall = MeasureTurns(variants, 2, Rounds, 1, 1e9 / Calls);
  char title[128];
  std::snprintf(title, sizeof(title), "glGetError on a current EGL context, %d rounds of %d calls",
                Rounds, Calls);
  ReportHeading(title);
  const char* const driver = "through the driver's pointer";
  ReportFigure("call", "through the layer's variable", 0, "ns", Calls, perCall[0], driver,
               Median(perCall[1]));
  ReportFigure("call", driver, 0, "ns", Calls, perCall[1], nullptr, 0.0);

  CloseBenchEGLContext(egl);
  UnloadGLLibraries();
  CloseReportFiles();
  return 0;
}
