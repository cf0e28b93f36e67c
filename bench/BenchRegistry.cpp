// The registry's costs beside their floors: LoadGLFunctions on the real compatibility and core
// contexts against looking up the same names raw and keeping nothing; ActivateGLContext
// alternating between contexts of two pixel formats against alternating between two of one,
// and a bare wglMakeCurrent; and the recording of every registry extension flag from synthetic
// lists, in the text form and in the form glGetStringi gives, against one read of the list.
//   BenchRegistry.exe [--rounds N] [--loads N] [--switches N] [--repeats N]
//                     [--results FILE] [--rounds-file FILE]

#include "BenchReport.h"
#include "OpenGL.h"
#include "PropertyRules.h"
#include "WindowsShared.h"
#include "RegistryTables.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace OpenGL;
using namespace OpenGL::Internal;

namespace {

const char Usage[] = "BenchRegistry.exe [--rounds N] [--loads N] [--switches N] [--repeats N] "
                     "[--results FILE] [--rounds-file FILE]";

int Rounds = 7;
int Loads = 20;
// Activations per round and variant, half of them to each of the two contexts.
int Switches = 2000;
// Recordings of each 64 KB list per round; the other sizes take as many bytes in all.
int Repeats = 40;
const char* ResultsPath = nullptr;
const char* RoundsPath = nullptr;

volatile std::uintptr_t Sink = 0;

const std::size_t KB = 1024;
const std::size_t ListSizes[] = {4 * KB, 16 * KB, 64 * KB, 256 * KB};
const std::size_t BytesPerSize = 256 * KB;

bool SlotIsNull(unsigned command) {
  PROC address = nullptr;
  std::memcpy(&address, RegistryCommands[command].Variable, sizeof address);
  return address == nullptr;
}

// The names LoadGLFunctions looks up on this context, each once.
std::vector<const char*> LookedUpNames;

// Whether version major.minor is at least that of major * 10 + minor `version`.
bool Reaches(int major, int minor, int version) {
  return major * 10 + minor >= version;
}

// `removedFrom`: a core context's version as major * 10 + minor, whose removals are not looked
// up; 0 for every other group.
void NoteGroup(const RegistryCommandList& list, const std::vector<bool>& filledBefore,
               std::vector<bool>& taken, int removedFrom) {
  for (unsigned at = 0; at < list.Count; ++at) {
    const unsigned command = list.Commands[at];
    const int removal = RegistryCommands[command].CoreRemoval;
    if (removedFrom != 0 && removal != 0 && Reaches(removedFrom / 10, removedFrom % 10, removal)) {
      continue;
    }
    // A hand-written table's variable that its own resolution set is not looked up again.
    if (!taken[command] && !filledBefore[command]) {
      taken[command] = true;
      LookedUpNames.push_back(RegistryCommands[command].Name);
    }
  }
}

void CollectLookedUpNames(const std::vector<bool>& filledBefore, int removedFrom) {
  LookedUpNames.clear();
  std::vector<bool> taken(RegistryCommandCount, false);
  for (unsigned index = 0; index < RegistryVersionCount; ++index) {
    if (!RegistryVersionFlags[index] || *RegistryVersionFlags[index]) {
      NoteGroup(RegistryVersionCommands[index], filledBefore, taken, removedFrom);
    }
  }
  for (unsigned index = 0; index < RegistryExtensionCount; ++index) {
    if (*ExtensionNames[index].Flag) {
      NoteGroup(RegistryExtensionCommands[index], filledBefore, taken, 0);
    }
  }
}

void LoadAll() {
  if (!LoadGLFunctions()) {
    FailBenchmark("LoadGLFunctions answered false");
  }
}

// The rule of LookUpGLFunction done by hand: wglGetProcAddress, its bad values refused, else
// the GL library's export.
void RawLookUps() {
  const auto getProcAddress = OpenGL::wglGetProcAddress;
  std::uintptr_t sum = 0;
  for (const char* name : LookedUpNames) {
    PROC address = getProcAddress(name);
    const std::intptr_t value = reinterpret_cast<std::intptr_t>(address);
    if (value >= -1 && value <= 3) {
      address = GetProcAddress(GLLibraryHandle, name);
    }
    sum += reinterpret_cast<std::uintptr_t>(address);
  }
  Sink = Sink + sum;
}

// What reading the extension list name by name costs alone, as LoadGLFunctions must from 3.0 on.
PFNGLGETSTRINGIPROC GetStringi = nullptr;

void ListReadByName() {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  std::uintptr_t sum = 0;
  for (GLint index = 0; index < count; ++index) {
    sum += reinterpret_cast<std::uintptr_t>(GetStringi(GL_EXTENSIONS, static_cast<GLuint>(index)));
  }
  Sink = Sink + sum;
}

void RawLookUpsAndList() {
  RawLookUps();
  ListReadByName();
}

// A popup window of the class BenchRegistry registers, and its device context.
HWND OpenBenchWindow(HDC& dc) {
  static bool registered = false;
  WNDCLASSA windowClass = {};
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "BenchRegistryWindow";
  if (!registered) {
    registered = RegisterClassA(&windowClass) != 0;
  }
  HWND window = CreateWindowExA(0, windowClass.lpszClassName, "BenchRegistry", WS_POPUP, 0, 0, 64,
                                64, nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) {
    FailBenchmark("the window could not be created");
  }
  dc = GetDC(window);
  return window;
}

void CloseBenchWindow(HWND window, HDC dc) {
  ReleaseDC(window, dc);
  DestroyWindow(window);
}

// The real context's GL and WGL texts, recorded as LoadGLFunctions records a text form.
std::string RealGLText;
std::string RealWGLText;
std::vector<unsigned char> RealListed;

void RecordRealLists() {
  bool* const listed = reinterpret_cast<bool*>(RealListed.data());
  std::fill_n(listed, RegistryExtensionCount, false);
  RecordRegistryExtensions(RealGLText.data(), RealGLText.size(), 0, RegistryGLExtensionCount,
                           listed);
  RecordRegistryExtensions(RealWGLText.data(), RealWGLText.size(), RegistryGLExtensionCount,
                           RegistryExtensionCount, listed);
  Sink = Sink + RealListed[0];
}

// The floor of that recording: one read of the same two texts.
void ReadRealLists() {
  Sink = Sink + static_cast<std::size_t>(std::count(RealGLText.begin(), RealGLText.end(), ' ') +
                                         std::count(RealWGLText.begin(), RealWGLText.end(), ' '));
}

void EndBenchWindows() {
  UnregisterClassA("BenchRegistryWindow", GetModuleHandleA(nullptr));
}

// LoadGLFunctions on the context current now, beside its floors: the names it looks up there,
// raw, and those with its list read by glGetStringi.
void MeasureLoadOn(const char* kind, const char* figure) {
  GetStringi = LookUpGLFunction<PFNGLGETSTRINGIPROC>("glGetStringi");
  if (!OpenGL::wglGetProcAddress || !GetStringi || !glGetIntegerv) {
    FailBenchmark("wglGetProcAddress, glGetStringi or glGetIntegerv is missing");
  }
  LoadAll();
  // What the hand-written tables' own resolution set, which LoadGLFunctions leaves be.
  std::vector<bool> filledBefore(RegistryCommandCount, false);
  for (unsigned command = 0; command < RegistryCommandCount; ++command) {
    filledBefore[command] = RegistryCommands[command].Owner != 0 && !SlotIsNull(command) &&
                            !RegistryFilledVariable(RegistryCommands[command].Variable);
  }
  int major = 0;
  int minor = 0;
  const std::string version = DriverText(glGetString(GL_VERSION));
  ParseVersionNumbers(version, major, minor);
  CollectLookedUpNames(filledBefore, GLCoreProfile ? major * 10 + minor : 0);

  RealGLText = DriverText(glGetString(GL_EXTENSIONS));
  const auto getWGLExtensions =
      LookUpGLFunction<PFNWGLGETEXTENSIONSSTRINGARBPROC>("wglGetExtensionsStringARB");
  RealWGLText =
      getWGLExtensions ? std::string(getWGLExtensions(OpenGL::wglGetCurrentDC())) : std::string();
  RealListed.assign(RegistryExtensionCount, 0);

  void (*const variants[])() = {LoadAll, RawLookUps, RawLookUpsAndList, RecordRealLists,
                                ReadRealLists};
  const auto perLoad = MeasureTurns(variants, 5, Rounds, Loads, 1e3);
  char title[192];
  std::snprintf(title, sizeof(title),
                "LoadGLFunctions on the real %s context (%s, %u names), %d "
                "rounds of %d",
                kind, version.c_str(), static_cast<unsigned>(LookedUpNames.size()), Rounds, Loads);
  ReportHeading(title);
  const std::string floor =
      std::string(kind == std::string("core") ? "core " : "") + "the same names looked up raw";
  const std::string withList = std::string(kind == std::string("core") ? "core " : "") +
                               "the same raw with the list read by name";
  ReportFigure("registry", figure, 0, "ms", Loads, perLoad[0], floor.c_str(), Median(perLoad[1]));
  ReportFigure("registry", figure, 0, "ms", Loads, perLoad[0], withList.c_str(),
               Median(perLoad[2]));
  // The matcher's share of a load: the recording of this context's two texts.
  ReportFigure("registry", (std::string(figure) + ": recording of its GL and WGL texts").c_str(),
               RealGLText.size() + RealWGLText.size(), "ms", Loads, perLoad[3], figure,
               Median(perLoad[0]));
  ReportFigure("registry", (std::string(figure) + ": one read of its GL and WGL texts").c_str(),
               RealGLText.size() + RealWGLText.size(), "ms", Loads, perLoad[4], figure,
               Median(perLoad[0]));
  ReportFigure("registry", floor.c_str(), 0, "ms", Loads, perLoad[1], nullptr, 0.0);
  ReportFigure("registry", withList.c_str(), 0, "ms", Loads, perLoad[2], nullptr, 0.0);
}

void MeasureLoadGLFunctions() {
  HDC dc = nullptr;
  HWND window = OpenBenchWindow(dc);
  HGLRC context = CreateGLContext(dc, DoubleBuffered, 0, 0);
  if (!context) {
    FailBenchmark("no rendering context could be created");
  }
  ActivateGLContext(dc, context);
  MeasureLoadOn("compatibility", "LoadGLFunctions");
  DeactivateGLContext();
  DestroyGLContext(context);
  CloseBenchWindow(window, dc);

  window = OpenBenchWindow(dc);
  GLContextRequest request;
  request.MajorVersion = 4;
  request.MinorVersion = 5;
  request.Profile = CoreProfile;
  context = CreateGLContextFor(dc, request);
  if (!context) {
    FailBenchmark("no 4.5 core context could be created");
  }
  ActivateGLContext(dc, context);
  if (!GLCoreProfile) {
    FailBenchmark("the 4.5 context is no core one");
  }
  MeasureLoadOn("core", "LoadGLFunctions core");
  DeactivateGLContext();
  DestroyGLContext(context);
  CloseBenchWindow(window, dc);
  UnloadGLLibraries();
}

// The two pairs the activations alternate between: contexts of two pixel formats, and two
// contexts of one.
HDC SwitchDCs[2] = {};
HGLRC SwitchContexts[2] = {};
HDC SameFormatDCs[2] = {};
HGLRC SameFormatContexts[2] = {};
int SwitchTurn = 0;

void ActivateAcrossFormats() {
  SwitchTurn ^= 1;
  ActivateGLContext(SwitchDCs[SwitchTurn], SwitchContexts[SwitchTurn]);
}

void ActivateWithinFormat() {
  SwitchTurn ^= 1;
  ActivateGLContext(SameFormatDCs[SwitchTurn], SameFormatContexts[SwitchTurn]);
}

void BareMakeCurrentAcrossFormats() {
  SwitchTurn ^= 1;
  OpenGL::wglMakeCurrent(SwitchDCs[SwitchTurn], SwitchContexts[SwitchTurn]);
}

void MeasureActivation() {
  // A plain double-buffered window, a second one of its format, and a multisampled one.
  HDC plainDC = nullptr;
  HDC otherDC = nullptr;
  HDC multisampledDC = nullptr;
  HWND plain = OpenBenchWindow(plainDC);
  HWND other = OpenBenchWindow(otherDC);
  HWND multisampled = OpenBenchWindow(multisampledDC);
  GLContextRequest request;
  request.MajorVersion = 2;
  request.MinorVersion = 1;
  request.Profile = CompatibilityProfile;
  const HGLRC plainContext = CreateGLContextFor(plainDC, request);
  const HGLRC otherContext = CreateGLContextFor(otherDC, request);
  request.Samples = 4;
  const HGLRC multisampledContext = CreateGLContextFor(multisampledDC, request);
  if (!plainContext || !otherContext || !multisampledContext) {
    FailBenchmark("the contexts to switch between could not be created");
  }
  const int plainFormat = GetPixelFormat(plainDC);
  const int multisampledFormat = GetPixelFormat(multisampledDC);
  if (plainFormat == multisampledFormat || GetPixelFormat(otherDC) != plainFormat) {
    FailBenchmark("the windows' pixel formats are not as the switches need");
  }
  SwitchDCs[0] = plainDC;
  SwitchContexts[0] = plainContext;
  SwitchDCs[1] = multisampledDC;
  SwitchContexts[1] = multisampledContext;
  SameFormatDCs[0] = plainDC;
  SameFormatContexts[0] = plainContext;
  SameFormatDCs[1] = otherDC;
  SameFormatContexts[1] = otherContext;
  ActivateGLContext(plainDC, plainContext);
  LoadAll();
  ActivateGLContext(multisampledDC, multisampledContext);
  ActivateGLContext(plainDC, plainContext);

  void (*const variants[])() = {ActivateAcrossFormats, ActivateWithinFormat,
                                BareMakeCurrentAcrossFormats};
  const auto perSwitch = MeasureTurns(variants, 3, Rounds, Switches, 1e6);
  char title[192];
  std::snprintf(title, sizeof(title),
                "ActivateGLContext alternating after LoadGLFunctions (pixel formats %d and %d), "
                "%d rounds of %d",
                plainFormat, multisampledFormat, Rounds, Switches);
  ReportHeading(title);
  const char* const across = "ActivateGLContext across formats";
  const char* const within = "ActivateGLContext within a format";
  const char* const bare = "wglMakeCurrent across formats";
  ReportFigure("activation", across, 0, "us", Switches, perSwitch[0], within, Median(perSwitch[1]));
  ReportFigure("activation", across, 0, "us", Switches, perSwitch[0], bare, Median(perSwitch[2]));
  ReportFigure("activation", within, 0, "us", Switches, perSwitch[1], bare, Median(perSwitch[2]));
  ReportFigure("activation", bare, 0, "us", Switches, perSwitch[2], nullptr, 0.0);

  DeactivateGLContext();
  DestroyGLContext(plainContext);
  DestroyGLContext(otherContext);
  DestroyGLContext(multisampledContext);
  CloseBenchWindow(multisampled, multisampledDC);
  CloseBenchWindow(other, otherDC);
  CloseBenchWindow(plain, plainDC);
  UnloadGLLibraries();
}

// A list of about `size` bytes shaped like a driver's: names of 12 to 50 bytes that begin with
// "GL_", among them the registry's GL extensions, spread through the list in turn.
std::string SyntheticList(std::size_t size, std::uint32_t variant) {
  RestartBenchRandom(variant);
  std::uint32_t wanted = BenchRandom(RegistryGLExtensionCount);
  std::string text;
  for (;;) {
    std::string name;
    // About every other name is one of the registry's.
    if (BenchRandom(2) == 0) {
      name = ExtensionNames[wanted].Name;
      wanted = (wanted + 1) % RegistryGLExtensionCount;
    } else {
      name = MadeUpExtensionName();
    }
    if (text.size() + 1 + name.size() > size) {
      return text;
    }
    text += text.empty() ? name : " " + name;
  }
}

struct SyntheticLists {
  std::vector<std::string> texts;
  // Each text cut into the names glGetStringi would give one by one, each ending in a null.
  std::vector<std::string> storage;
  std::vector<std::vector<const char*>> names;
};

SyntheticLists* CurrentLists = nullptr;
std::size_t NextList = 0;
std::unique_ptr<bool[]> Listed;

std::size_t TakeList() {
  const std::size_t list = NextList;
  NextList = (NextList + 1) % CurrentLists->texts.size();
  return list;
}

// What LoadGLFunctions does with the text form.
void RecordFromText() {
  const std::string& text = CurrentLists->texts[TakeList()];
  std::fill_n(Listed.get(), RegistryExtensionCount, false);
  RecordRegistryExtensions(text.data(), text.size(), 0, RegistryGLExtensionCount, Listed.get());
  Sink = Sink + Listed[0];
}

// And with the names glGetStringi gives.
void RecordFromNames() {
  const std::vector<const char*>& names = CurrentLists->names[TakeList()];
  std::fill_n(Listed.get(), RegistryExtensionCount, false);
  for (const char* name : names) {
    const unsigned found = RegistryExtensionIndex(name, std::strlen(name));
    if (found < RegistryGLExtensionCount) {
      Listed[found] = true;
    }
  }
  Sink = Sink + Listed[0];
}

void ReadText() {
  const std::string& text = CurrentLists->texts[TakeList()];
  Sink = Sink + static_cast<std::size_t>(std::count(text.begin(), text.end(), ' '));
}

void ReadNames() {
  std::size_t length = 0;
  for (const char* name : CurrentLists->names[TakeList()]) {
    length += std::strlen(name);
  }
  Sink = Sink + length;
}

void MeasureRecording() {
  Listed.reset(new bool[RegistryExtensionCount]());
  char title[192];
  std::snprintf(title, sizeof(title),
                "Recording of the %u registry GL extension flags from synthetic lists, %d rounds, "
                "%u KB of distinct lists per size",
                RegistryGLExtensionCount, Rounds, static_cast<unsigned>(BytesPerSize / KB));
  ReportHeading(title);
  const char* const names[] = {"from the text", "from the names one by one", "one read of the text",
                               "one read of the names"};
  std::vector<double> medians[4];
  for (std::size_t size : ListSizes) {
    SyntheticLists lists;
    for (std::size_t made = 0; made < BytesPerSize; made += size) {
      lists.texts.push_back(
          SyntheticList(size, static_cast<std::uint32_t>(size + lists.texts.size())));
    }
    // Kept apart from the texts and whole before any pointer into it is taken.
    for (const std::string& text : lists.texts) {
      std::string copy = text;
      std::replace(copy.begin(), copy.end(), ' ', '\0');
      lists.storage.push_back(copy);
    }
    for (const std::string& copy : lists.storage) {
      std::vector<const char*> cut;
      for (std::size_t at = 0; at < copy.size(); at += std::strlen(copy.data() + at) + 1) {
        cut.push_back(copy.data() + at);
      }
      lists.names.push_back(cut);
    }
    CurrentLists = &lists;
    NextList = 0;
    const int count = std::max(1, static_cast<int>(Repeats * (64 * KB) / size));
    void (*const variants[])() = {RecordFromText, RecordFromNames, ReadText, ReadNames};
    const auto perList = MeasureTurns(variants, 4, Rounds, count, 1e6);
    for (int variant = 0; variant < 4; ++variant) {
      medians[variant].push_back(Median(perList[static_cast<std::size_t>(variant)]));
    }
    ReportFigure("registry recording", names[0], size, "us", count, perList[0], names[2],
                 Median(perList[2]));
    ReportFigure("registry recording", names[1], size, "us", count, perList[1], names[3],
                 Median(perList[3]));
    ReportFigure("registry recording", names[2], size, "us", count, perList[2], nullptr, 0.0);
    ReportFigure("registry recording", names[3], size, "us", count, perList[3], nullptr, 0.0);
    CurrentLists = nullptr;
  }
  ReportGrowth("list", names, medians, 4);
}

} // namespace

int main(int argumentCount, char** arguments) {
  const BenchOption options[] = {
      {"--rounds", &Rounds, nullptr},       {"--loads", &Loads, nullptr},
      {"--switches", &Switches, nullptr},   {"--repeats", &Repeats, nullptr},
      {"--results", nullptr, &ResultsPath}, {"--rounds-file", nullptr, &RoundsPath}};
  ReadBenchOptions(argumentCount, arguments, options, std::size(options), Usage);
  if (!OpenReportFiles(ResultsPath, RoundsPath)) {
    FailBenchmark("a report file could not be opened");
  }
  MeasureLoadGLFunctions();
  MeasureActivation();
  EndBenchWindows();
  MeasureRecording();
  CloseReportFiles();
  return 0;
}
