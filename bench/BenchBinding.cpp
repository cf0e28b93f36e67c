// The binding layer's own costs beside their floors: loading the libraries against a bare
// LoadLibrary and FreeLibrary of the system pair, the query of the implementation properties
// against the driver's texts alone, and the recording of the extension flags on synthetic
// texts against the per-name scan it replaced and against one read of the text.
//   BenchBinding.exe [--rounds N] [--loads N] [--queries N] [--repeats N]
//                    [--results FILE] [--rounds-file FILE]

#include "BenchReport.h"
#include "OpenGL.h"
#include "PerNameScan.h"
#include "PropertyRules.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

using namespace OpenGL;
using namespace OpenGL::Internal;

namespace {

const char Usage[] = "BenchBinding.exe [--rounds N] [--loads N] [--queries N] [--repeats N] "
                     "[--results FILE] [--rounds-file FILE]";

int Rounds = 7;
int Loads = 100;
int Queries = 2000;
// Recordings of each 64 KB text per round; the other sizes take as many bytes in all.
int Repeats = 40;
const char* ResultsPath = nullptr;
const char* RoundsPath = nullptr;

// Keeps the floors' results alive, so that no pass can be left out by the compiler.
volatile std::size_t Sink = 0;

const std::size_t KB = 1024;
const std::size_t TextSizes[] = {4 * KB, 16 * KB, 64 * KB, 256 * KB};
// Every size is measured on this many bytes of distinct texts, so that neither the caches nor
// the branch predictor learn one small text by heart.
const std::size_t BytesPerSize = 256 * KB;

void WholeLoad() {
  if (!LoadGLLibraries()) {
    FailBenchmark("OpenGL32.DLL and GLU32.DLL could not be loaded through the layer");
  }
  UnloadGLLibraries();
}

void SystemPairLoad() {
  if (!LoadGLLibraryPair("OpenGL32.DLL", "GLU32.DLL")) {
    FailBenchmark("OpenGL32.DLL and GLU32.DLL could not be loaded through the layer");
  }
  UnloadGLLibraries();
}

void BareLoad() {
  HMODULE gl = LoadLibraryA("OpenGL32.DLL");
  HMODULE glu = LoadLibraryA("GLU32.DLL");
  if (!gl || !glu) {
    FailBenchmark("OpenGL32.DLL and GLU32.DLL could not be loaded");
  }
  FreeLibrary(glu);
  FreeLibrary(gl);
}

void MeasureLoading() {
  void (*const variants[])() = {WholeLoad, SystemPairLoad, BareLoad};
  // NOTE: the first load of a process sets up the driver; it is not what is measured.
  for (auto variant : variants) {
    variant();
  }
  const auto perLoad = MeasureTurns(variants, 3, Rounds, Loads, 1e3);
  char title[128];
  std::snprintf(title, sizeof(title), "Library load and unload, %d rounds of %d", Rounds, Loads);
  ReportHeading(title);
  const char* const bare = "bare LoadLibrary and FreeLibrary";
  ReportFigure("load", "LoadGLLibraries (both pairs tried)", 0, "ms", Loads, perLoad[0], bare,
               Median(perLoad[2]));
  ReportFigure("load", "LoadGLLibraryPair (system pair)", 0, "ms", Loads, perLoad[1], bare,
               Median(perLoad[2]));
  ReportFigure("load", bare, 0, "ms", Loads, perLoad[2], nullptr, 0.0);
}

void DriverTextsAlone() {
  const std::string glVersion = DriverText(glGetString(GL_VERSION));
  const std::string gluVersion = DriverText(gluGetString(GLU_VERSION));
  const std::string glExtensions = DriverText(glGetString(GL_EXTENSIONS));
  const std::string gluExtensions = DriverText(gluGetString(GLU_EXTENSIONS));
  Sink = Sink + glVersion.size() + gluVersion.size() + glExtensions.size() + gluExtensions.size();
}

void MeasureQuery() {
  WNDCLASSA windowClass = {};
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "BenchBindingWindow";
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(0, windowClass.lpszClassName, "BenchBinding", WS_POPUP, 0, 0, 64,
                                64, nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) {
    FailBenchmark("the window could not be created");
  }
  HDC dc = GetDC(window);
  HGLRC context = CreateGLContext(dc, DoubleBuffered, 0, 0);
  if (!context) {
    FailBenchmark("no rendering context could be created");
  }
  ActivateGLContext(dc, context);
  if (!glGetString || !gluGetString) {
    FailBenchmark("glGetString or gluGetString is missing");
  }
  const std::string extensions = DriverText(glGetString(GL_EXTENSIONS));
  const std::size_t names = static_cast<std::size_t>(
      std::count(extensions.begin(), extensions.end(), ' ') + (extensions.empty() ? 0 : 1));

  void (*const variants[])() = {QueryImplementationProperties, DriverTextsAlone};
  const auto perQuery = MeasureTurns(variants, 2, Rounds, Queries, 1e6);
  char title[160];
  std::snprintf(title, sizeof(title),
                "Properties of the real context (extension text %u bytes, %u names), "
                "%d rounds of %d",
                static_cast<unsigned>(extensions.size()), static_cast<unsigned>(names), Rounds,
                Queries);
  ReportHeading(title);
  ReportFigure("query", "QueryImplementationProperties", extensions.size(), "us", Queries,
               perQuery[0], "the driver's texts alone", Median(perQuery[1]));
  ReportFigure("query", "the driver's texts alone", extensions.size(), "us", Queries, perQuery[1],
               nullptr, 0.0);

  DeactivateGLContext();
  DestroyGLContext(context);
  ReleaseDC(window, dc);
  DestroyWindow(window);
  UnregisterClassA(windowClass.lpszClassName, windowClass.hInstance);
  UnloadGLLibraries();
}

// An extension text of about `size` bytes, shaped like a driver's: names of 12 to 50 bytes
// that all begin with "GL_", among them every other wanted GL name, spread through the text.
std::string SyntheticText(std::size_t size, std::uint32_t variant) {
  static const char* const Wanted[] = {
#define WANTED_NAME(Name) #Name,
      QUENDRILGL_GL_EXTENSION_FLAGS(WANTED_NAME)
#undef WANTED_NAME
  };
  RestartBenchRandom(variant);
  const std::size_t wantedEvery = size / (std::size(Wanted) / 2 + 1);
  std::size_t nextWanted = wantedEvery;
  std::size_t wanted = 0;
  std::string text;
  for (;;) {
    std::string name;
    if (text.size() >= nextWanted && wanted < std::size(Wanted)) {
      name = Wanted[wanted];
      wanted += 2;
      nextWanted += wantedEvery;
    } else {
      name = MadeUpExtensionName();
    }
    if (text.size() + 1 + name.size() > size) {
      return text;
    }
    text += text.empty() ? name : " " + name;
  }
}

const std::vector<std::string>* CurrentTexts = nullptr;
std::size_t NextText = 0;

const std::string& TakeText() {
  const std::string& text = (*CurrentTexts)[NextText];
  NextText = (NextText + 1) % CurrentTexts->size();
  return text;
}

void OnePassRecording() {
  RecordImplementationProperties("4.5", TakeText(), true, "1.2", "");
}

void PerNameScan() {
  RecordExtensionsPerName(TakeText(), true, "");
}

void OneRead() {
  const std::string& text = TakeText();
  Sink = Sink + static_cast<std::size_t>(std::count(text.begin(), text.end(), ' '));
}

void MeasureRecording() {
  char title[160];
  std::snprintf(title, sizeof(title),
                "Recording of the extension flags on synthetic texts, %d rounds, "
                "%u KB of distinct texts per size",
                Rounds, static_cast<unsigned>(BytesPerSize / KB));
  ReportHeading(title);
  const char* const names[] = {"one-pass recording", "per-name scan (the one replaced)",
                               "one read of the text"};
  std::vector<double> medians[3];
  for (std::size_t size : TextSizes) {
    std::vector<std::string> texts;
    for (std::size_t made = 0; made < BytesPerSize; made += size) {
      texts.push_back(SyntheticText(size, static_cast<std::uint32_t>(size + texts.size())));
    }
    CurrentTexts = &texts;
    NextText = 0;
    const int count = std::max(1, static_cast<int>(Repeats * (64 * KB) / size));
    void (*const variants[])() = {OnePassRecording, PerNameScan, OneRead};
    const auto perText = MeasureTurns(variants, 3, Rounds, count, 1e6);
    for (int variant = 0; variant < 3; ++variant) {
      medians[variant].push_back(Median(perText[static_cast<std::size_t>(variant)]));
    }
    ReportFigure("recording", names[0], size, "us", count, perText[0], names[2],
                 Median(perText[2]));
    ReportFigure("recording", names[1], size, "us", count, perText[1], names[0],
                 Median(perText[0]));
    ReportFigure("recording", names[2], size, "us", count, perText[2], nullptr, 0.0);
    CurrentTexts = nullptr;
  }
  ReportGrowth("text", names, medians, 3);
}

} // namespace

int main(int argumentCount, char** arguments) {
  const BenchOption options[] = {
      {"--rounds", &Rounds, nullptr},       {"--loads", &Loads, nullptr},
      {"--queries", &Queries, nullptr},     {"--repeats", &Repeats, nullptr},
      {"--results", nullptr, &ResultsPath}, {"--rounds-file", nullptr, &RoundsPath}};
  ReadBenchOptions(argumentCount, arguments, options, std::size(options), Usage);
  if (!OpenReportFiles(ResultsPath, RoundsPath)) {
    FailBenchmark("a report file could not be opened");
  }
  // Loading first: later, a context leaves the driver set up in the process.
  MeasureLoading();
  MeasureQuery();
  MeasureRecording();
  CloseReportFiles();
  return 0;
}
