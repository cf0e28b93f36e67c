// Frames per second of the demonstration's frame through the binding layer, beside the same
// frame linked straight to OpenGL32 and GLU32, the same frame built on the layer through
// OpenGLProgram.h's names (without checks, with the check of calls and with the check of every
// call's errors) and a bare clear and swap, all
// on the demonstration's screen-sized window. The variants take turns within every round.
//   BenchFrames.exe [--rounds N] [--frames N] [--results FILE] [--rounds-file FILE]

#include "BenchReport.h"
#include "Demo.h"
#include "DirectScene.h"
#include "ProgramScene.h"

#include <cstdio>
#include <iterator>
#include <vector>

namespace {

const char Usage[] =
    "BenchFrames.exe [--rounds N] [--frames N] [--results FILE] [--rounds-file FILE]";

int Rounds = 7;
int Frames = 1000;
const char* ResultsPath = nullptr;
const char* RoundsPath = nullptr;

// NOTE: a context for each variant, so that every block of every variant begins with the same
// switch of context and none of them is spared its cost.
HGLRC LayerContext = nullptr;
HGLRC DirectContext = nullptr;
HGLRC ClearContext = nullptr;
HGLRC ProgramContext = nullptr;
HGLRC CheckedContext = nullptr;
HGLRC ErrorCheckedContext = nullptr;

const char* const VariantNames[] = {"frame through the layer",
                                    "frame linked directly",
                                    "clear and swap",
                                    "frame through OpenGLProgram.h",
                                    "frame through OpenGLProgram.h checked",
                                    "frame through OpenGLProgram.h error-checked"};
const int VariantCount = 6;

void PumpMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    DispatchMessageA(&message);
  }
}

// Seconds that one variant takes for `frames` frames on its own context; the GL has finished
// all earlier work before the clock starts and all of this before it stops.
double TimeFrames(int variant, int frames) {
  double start = 0.0;
  if (variant == 0) {
    OpenGL::ActivateGLContext(MainDC, LayerContext);
    OpenGL::glFinish();
    start = Seconds();
    for (int frame = 0; frame < frames; ++frame) {
      RenderFrame();
    }
    OpenGL::glFinish();
  } else if (variant == 3) {
    MakeProgramContextCurrent(MainDC, ProgramContext);
    OpenGL::glFinish();
    start = Seconds();
    for (int frame = 0; frame < frames; ++frame) {
      RenderProgramFrame(MainDC);
    }
    OpenGL::glFinish();
  } else if (variant == 4) {
    MakeProgramContextCurrentChecked(MainDC, CheckedContext);
    OpenGL::glFinish();
    start = Seconds();
    for (int frame = 0; frame < frames; ++frame) {
      RenderProgramFrameChecked(MainDC);
    }
    OpenGL::glFinish();
  } else if (variant == 5) {
    MakeProgramContextCurrentErrorChecked(MainDC, ErrorCheckedContext);
    OpenGL::glFinish();
    start = Seconds();
    for (int frame = 0; frame < frames; ++frame) {
      RenderProgramFrameErrorChecked(MainDC);
    }
    OpenGL::glFinish();
  } else {
    MakeDirectContextCurrent(MainDC, variant == 1 ? DirectContext : ClearContext);
    FinishDirect();
    start = Seconds();
    if (variant == 1) {
      for (int frame = 0; frame < frames; ++frame) {
        RenderDirectFrame(MainDC);
      }
    } else {
      for (int frame = 0; frame < frames; ++frame) {
        ClearAndSwapDirect(MainDC);
      }
    }
    FinishDirect();
  }
  return Seconds() - start;
}

} // namespace

int main(int argumentCount, char** arguments) {
  const BenchOption options[] = {{"--rounds", &Rounds, nullptr},
                                 {"--frames", &Frames, nullptr},
                                 {"--results", nullptr, &ResultsPath},
                                 {"--rounds-file", nullptr, &RoundsPath}};
  ReadBenchOptions(argumentCount, arguments, options, std::size(options), Usage);
  if (!OpenReportFiles(ResultsPath, RoundsPath)) {
    FailBenchmark("a report file could not be opened");
  }

  CreateMainWindow();
  if (!MainWindow) {
    FailBenchmark("the window could not be created");
  }
  MainDC = GetDC(MainWindow);
  if (!OpenGL::LoadGLLibraries()) {
    FailBenchmark("OpenGL could not be loaded");
  }
  LayerContext = OpenGL::CreateGLContext(MainDC, OpenGL::DoubleBuffered, 0, 0);
  if (!LayerContext) {
    FailBenchmark("no rendering context could be created through the layer");
  }
  OpenGL::ActivateGLContext(MainDC, LayerContext);
  SetupScene();
  DirectContext = CreateDirectContext(MainDC);
  if (!DirectContext) {
    FailBenchmark("no rendering context could be created directly");
  }
  MakeDirectContextCurrent(MainDC, DirectContext);
  SetupDirectScene(ScreenWidth, ScreenHeight);
  ClearContext = CreateDirectContext(MainDC);
  if (!ClearContext) {
    FailBenchmark("no rendering context could be created directly");
  }
  MakeDirectContextCurrent(MainDC, ClearContext);
  SetupDirectScene(ScreenWidth, ScreenHeight);
  ProgramContext = CreateProgramContext(MainDC);
  CheckedContext = CreateProgramContextChecked(MainDC);
  ErrorCheckedContext = CreateProgramContextErrorChecked(MainDC);
  if (!ProgramContext || !CheckedContext || !ErrorCheckedContext) {
    FailBenchmark("no rendering context could be created through OpenGLProgram.h");
  }
  MakeProgramContextCurrent(MainDC, ProgramContext);
  SetupProgramScene(ScreenWidth, ScreenHeight);
  MakeProgramContextCurrentChecked(MainDC, CheckedContext);
  SetupProgramSceneChecked(ScreenWidth, ScreenHeight);
  MakeProgramContextCurrentErrorChecked(MainDC, ErrorCheckedContext);
  SetupProgramSceneErrorChecked(ScreenWidth, ScreenHeight);
  ShowWindow(MainWindow, SW_SHOW);
  PumpMessages();

  // NOTE: a round interleaves the variants in blocks of at most BlockFrames frames, each block
  // begun by another variant, so that a change of the machine's load within the round falls
  // on all of them alike.
  const int BlockFrames = 25;
  std::vector<double> framesPerSecond[VariantCount];
  for (int round = 0; round < Rounds; ++round) {
    double seconds[VariantCount] = {};
    int block = 0;
    for (int done = 0; done < Frames; done += BlockFrames, ++block) {
      const int frames = Frames - done < BlockFrames ? Frames - done : BlockFrames;
      for (int turn = 0; turn < VariantCount; ++turn) {
        const int variant = (round + block + turn) % VariantCount;
        seconds[variant] += TimeFrames(variant, frames);
      }
      PumpMessages();
    }
    for (int variant = 0; variant < VariantCount; ++variant) {
      framesPerSecond[variant].push_back(Frames / seconds[variant]);
    }
  }

  char title[160];
  std::snprintf(title, sizeof(title), "Frames at %dx%d, %d rounds of %d frames", ScreenWidth,
                ScreenHeight, Rounds, Frames);
  ReportHeading(title);
  const double directMedian = Median(framesPerSecond[1]);
  const double clearMedian = Median(framesPerSecond[2]);
  ReportFigure("frames", VariantNames[0], 0, "frames/s", Frames, framesPerSecond[0],
               VariantNames[1], directMedian);
  ReportFigure("frames", VariantNames[1], 0, "frames/s", Frames, framesPerSecond[1],
               VariantNames[2], clearMedian);
  ReportFigure("frames", VariantNames[2], 0, "frames/s", Frames, framesPerSecond[2], nullptr, 0.0);
  ReportFigure("frames", VariantNames[3], 0, "frames/s", Frames, framesPerSecond[3],
               VariantNames[1], directMedian);
  ReportFigure("frames", VariantNames[4], 0, "frames/s", Frames, framesPerSecond[4],
               VariantNames[3], Median(framesPerSecond[3]));
  ReportFigure("frames", VariantNames[5], 0, "frames/s", Frames, framesPerSecond[5],
               VariantNames[3], Median(framesPerSecond[3]));
  CloseReportFiles();

  MakeDirectContextCurrent(nullptr, nullptr);
  DestroyProgramContextErrorChecked(ErrorCheckedContext);
  DestroyProgramContextChecked(CheckedContext);
  DestroyProgramContext(ProgramContext);
  DestroyDirectContext(ClearContext);
  DestroyDirectContext(DirectContext);
  OpenGL::DeactivateGLContext();
  OpenGL::DestroyGLContext(LayerContext);
  ReleaseDC(MainWindow, MainDC);
  DestroyWindow(MainWindow);
  UnregisterClassA("glClass", GetModuleHandleA(nullptr));
  OpenGL::UnloadGLLibraries();
  return 0;
}
