// LoadGLFunctions on Linux beside its floors: on Mesa's GLX compatibility and 4.5 core contexts
// and on an EGL OpenGL ES 3.2 context, against looking up the same names raw (through
// glXGetProcAddressARB or eglGetProcAddress, the bad values refused, else the libraries'
// exports) and keeping nothing, and against the same with the context's lists read (the GL list
// by glGetStringi, and GLX's or EGL's). The GLX contexts need the X display DISPLAY names.
//   BenchLinuxRegistry [--rounds N] [--loads N] [--results FILE] [--rounds-file FILE]

#include "BenchLinuxContexts.h"
#include "BenchReport.h"
#include "LayerShared.h"
#include "PropertyRules.h"
#include "RegistryTables.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

using namespace OpenGL;
using namespace OpenGL::Internal;

namespace {

const char Usage[] =
    "BenchLinuxRegistry [--rounds N] [--loads N] [--results FILE] [--rounds-file FILE]";

int Rounds = 7;
int Loads = 20;
const char* ResultsPath = nullptr;
const char* RoundsPath = nullptr;

volatile std::uintptr_t Sink = 0;

bool SlotIsNull(unsigned command) {
  GLAddress address = nullptr;
  std::memcpy(&address, RegistryCommands[command].Variable, sizeof address);
  return address == nullptr;
}

// The names LoadGLFunctions looks up on this context, each once.
std::vector<const char*> LookedUpNames;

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

// An OpenGL ES context makes ready the ES versions' commands, never the desktop versions'.
void CollectLookedUpNames(const std::vector<bool>& filledBefore, int removedFrom, bool es) {
  LookedUpNames.clear();
  std::vector<bool> taken(RegistryCommandCount, false);
  if (es) {
    for (unsigned index = 0; index < RegistryESVersionCount; ++index) {
      if (*RegistryESVersionFlags[index]) {
        NoteGroup(RegistryESVersionCommands[index], filledBefore, taken, 0);
      }
    }
  } else {
    for (unsigned index = 0; index < RegistryVersionCount; ++index) {
      if (!RegistryVersionFlags[index] || *RegistryVersionFlags[index]) {
        NoteGroup(RegistryVersionCommands[index], filledBefore, taken, removedFrom);
      }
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

bool Usable(GLAddress address) {
  const std::intptr_t value = reinterpret_cast<std::intptr_t>(address);
  return value < -1 || value > 3;
}

GLAddress Exported(const char* name) {
  for (void* library : {GLLibraryHandle, GLXLibraryHandle}) {
    if (void* address = library ? dlsym(library, name) : nullptr) {
      return reinterpret_cast<GLAddress>(address);
    }
  }
  return nullptr;
}

// The rule of LookUpGLFunction done by hand, for a GLX context and for an EGL one.
void RawGLXLookUps() {
  const auto getProcAddress = OpenGL::glXGetProcAddressARB;
  std::uintptr_t sum = 0;
  for (const char* name : LookedUpNames) {
    GLAddress address = getProcAddress(reinterpret_cast<const GLubyte*>(name));
    if (!Usable(address)) {
      address = Exported(name);
    }
    sum += reinterpret_cast<std::uintptr_t>(address);
  }
  Sink = Sink + sum;
}

void RawEGLLookUps() {
  const auto getProcAddress = OpenGL::eglGetProcAddress;
  std::uintptr_t sum = 0;
  for (const char* name : LookedUpNames) {
    GLAddress address = getProcAddress(name);
    if (!Usable(address)) {
      address = Exported(name);
    }
    sum += reinterpret_cast<std::uintptr_t>(address);
  }
  Sink = Sink + sum;
}

// What reading the lists costs alone: the GL list name by name, as LoadGLFunctions must from 3.0
// on, and the platform's text.
PFNGLGETSTRINGIPROC GetStringi = nullptr;

void GLListReadByName() {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  std::uintptr_t sum = 0;
  for (GLint index = 0; index < count; ++index) {
    sum += reinterpret_cast<std::uintptr_t>(GetStringi(GL_EXTENSIONS, static_cast<GLuint>(index)));
  }
  Sink = Sink + sum;
}

void RawGLXLookUpsAndLists() {
  RawGLXLookUps();
  GLListReadByName();
  Display* display = OpenGL::glXGetCurrentDisplay();
  const char* text = OpenGL::glXQueryExtensionsString(display, DefaultScreen(display));
  Sink = Sink + (text ? std::strlen(text) : 0);
}

void RawEGLLookUpsAndLists() {
  RawEGLLookUps();
  GLListReadByName();
  const char* text = OpenGL::eglQueryString(OpenGL::eglGetCurrentDisplay(), EGL_EXTENSIONS);
  const char* client = OpenGL::eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  Sink = Sink + (text ? std::strlen(text) : 0) + (client ? std::strlen(client) : 0);
}

// LoadGLFunctions on the context current now, beside its floors.
void MeasureLoadOn(const char* kind, bool es) {
  GetStringi = LookUpGLFunction<PFNGLGETSTRINGIPROC>("glGetStringi");
  if (!GetStringi || !glGetIntegerv) {
    FailBenchmark("glGetStringi or glGetIntegerv is missing");
  }
  LoadAll();
  std::vector<bool> filledBefore(RegistryCommandCount, false);
  for (unsigned command = 0; command < RegistryCommandCount; ++command) {
    filledBefore[command] = RegistryCommands[command].Owner != 0 && !SlotIsNull(command) &&
                            !RegistryFilledVariable(RegistryCommands[command].Variable);
  }
  int major = 0;
  int minor = 0;
  const std::string version = DriverText(glGetString(GL_VERSION));
  ParseVersionNumbers(version, major, minor);
  CollectLookedUpNames(filledBefore, GLCoreProfile ? major * 10 + minor : 0, es);

  void (*const variants[])() = {LoadAll, es ? RawEGLLookUps : RawGLXLookUps,
                                es ? RawEGLLookUpsAndLists : RawGLXLookUpsAndLists};
  const auto perLoad = MeasureTurns(variants, 3, Rounds, Loads, 1e3);
  char title[192];
  std::snprintf(title, sizeof(title),
                "LoadGLFunctions on the real %s context (%s, %u names), %d "
                "rounds of %d",
                kind, version.c_str(), static_cast<unsigned>(LookedUpNames.size()), Rounds, Loads);
  ReportHeading(title);
  const std::string figure = std::string("LoadGLFunctions ") + kind;
  const std::string floor = std::string(kind) + ": the same names looked up raw";
  const std::string withLists = std::string(kind) + ": the same raw with the lists read";
  ReportFigure("registry", figure.c_str(), 0, "ms", Loads, perLoad[0], floor.c_str(),
               Median(perLoad[1]));
  ReportFigure("registry", figure.c_str(), 0, "ms", Loads, perLoad[0], withLists.c_str(),
               Median(perLoad[2]));
  ReportFigure("registry", floor.c_str(), 0, "ms", Loads, perLoad[1], nullptr, 0.0);
  ReportFigure("registry", withLists.c_str(), 0, "ms", Loads, perLoad[2], nullptr, 0.0);
}

} // namespace

int main(int argumentCount, char** arguments) {
  const BenchOption options[] = {{"--rounds", &Rounds, nullptr},
                                 {"--loads", &Loads, nullptr},
                                 {"--results", nullptr, &ResultsPath},
                                 {"--rounds-file", nullptr, &RoundsPath}};
  ReadBenchOptions(argumentCount, arguments, options, std::size(options), Usage);
  if (!OpenReportFiles(ResultsPath, RoundsPath)) {
    FailBenchmark("a report file could not be opened");
  }
  if (!LoadGLLibraries()) {
    FailBenchmark("no OpenGL library loads through the layer");
  }

  BenchGLXContext glx = OpenBenchGLXContext(CompatibilityProfile, 1, 0);
  MeasureLoadOn("GLX compatibility", false);
  CloseBenchGLXContext(glx);

  glx = OpenBenchGLXContext(CoreProfile, 4, 5);
  MeasureLoadOn("GLX core", false);
  if (!GLCoreProfile) {
    FailBenchmark("the 4.5 GLX context is no core one");
  }
  CloseBenchGLXContext(glx);

  BenchEGLContext egl = OpenBenchEGLContext(ESProfile, 3, 2);
  MeasureLoadOn("EGL OpenGL ES", true);
  if (!GLESVersion_3_2) {
    FailBenchmark("the EGL context is no OpenGL ES 3.2 one");
  }
  CloseBenchEGLContext(egl);

  UnloadGLLibraries();
  CloseReportFiles();
  return 0;
}
