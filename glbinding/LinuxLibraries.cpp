#include "LinuxShared.h"
#include "RegistryTables.h"

#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>

namespace OpenGL {

using namespace Internal;

#define DEFINE_ENTRY_POINT(Result, Name, Parameters) Name##Proc Name = nullptr;
QUENDRILGL_GL11_ENTRY_POINTS(DEFINE_ENTRY_POINT)
QUENDRILGL_GL12_ENTRY_POINTS(DEFINE_ENTRY_POINT)
QUENDRILGL_GLU_ENTRY_POINTS(DEFINE_ENTRY_POINT)
QUENDRILGL_GLX_ENTRY_POINTS(DEFINE_ENTRY_POINT)
QUENDRILGL_EGL_ENTRY_POINTS(DEFINE_ENTRY_POINT)
#undef DEFINE_ENTRY_POINT

void* GLLibraryHandle = nullptr;
void* GLXLibraryHandle = nullptr;
void* GLULibraryHandle = nullptr;
void* EGLLibraryHandle = nullptr;
bool FirstContextPending = true;

bool Internal::LibrariesUnloaded = false;

const char* const Internal::SystemLibraryFiles[LibraryFileCount] = {
    "libOpenGL.so.0", "libGLX.so.0",    "libGL.so.1",    "libGLU.so.1",
    "libEGL.so.1",    "libOpenGL.so.0", "libGLESv2.so.2"};

namespace {

// Whether the set loaded now was taken; one that is not is freed again at once.
bool SetTaken = false;

// NOTE: recursive, as Windows' critical section: CreateGLContext-like operations load under it.
// Never destroyed, so that the unload at process exit can still take it.
pthread_mutex_t& LibraryMutex() {
  static pthread_mutex_t mutex;
  static const bool initialised = [] {
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
    return true;
  }();
  static_cast<void>(initialised);
  return mutex;
}

// dlsym's answer as a function pointer; null for a null handle.
GLAddress Symbol(void* library, const char* name) {
  return library ? reinterpret_cast<GLAddress>(dlsym(library, name)) : nullptr;
}

template <typename EntryPoint>
void Store(EntryPoint& variable, GLAddress address) {
  variable = reinterpret_cast<EntryPoint>(address);
}

// A file by its name: a name with a slash is that file, a bare one is looked for where dlopen
// looks (never the current directory). Writes "loads" or dlerror's text to `state`.
void* OpenLibrary(const char* name, std::string& state) {
  // NOTE: dlopen(nullptr) would answer with the program itself.
  if (!name || !*name) {
    state = "no file named";
    return nullptr;
  }
  dlerror();
  void* const library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
  state = library ? "loads" : DlerrorText();
  return library;
}

void CloseLibrary(void*& library) {
  if (library) {
    dlclose(library);
    library = nullptr;
  }
}

// What a context needs of a GL set that it lacks, named with commas; empty when it has them all.
std::string MissingContextFunctions() {
  std::string missing;
  const std::pair<const char*, bool> needed[] = {
      {"glXChooseFBConfig", glXChooseFBConfig != nullptr},
      {"glXCreateNewContext", glXCreateNewContext != nullptr},
      {"glXMakeContextCurrent", glXMakeContextCurrent != nullptr},
      {"glXDestroyContext", glXDestroyContext != nullptr},
      {"glXGetCurrentContext", glXGetCurrentContext != nullptr},
      {"glGetString", glGetString != nullptr}};
  for (const auto& [name, present] : needed) {
    if (!present) {
      missing += (missing.empty() ? "" : ", ") + std::string(name);
    }
  }
  return missing;
}

// The same of an EGL library for a load of EGL alone.
std::string MissingEGLFunctions() {
  std::string missing;
  const std::pair<const char*, bool> needed[] = {
      {"eglGetProcAddress", eglGetProcAddress != nullptr},
      {"eglInitialize", eglInitialize != nullptr},
      {"eglCreateContext", eglCreateContext != nullptr},
      {"eglMakeCurrent", eglMakeCurrent != nullptr},
      {"eglGetCurrentContext", eglGetCurrentContext != nullptr}};
  for (const auto& [name, present] : needed) {
    if (!present) {
      missing += (missing.empty() ? "" : ", ") + std::string(name);
    }
  }
  return missing;
}

bool AnyGLUFunction() {
  bool anyGLU = false;
#define NOTE_GLU_FUNCTION(Result, Name, Parameters) anyGLU = anyGLU || Name != nullptr;
  QUENDRILGL_GLU_ENTRY_POINTS(NOTE_GLU_FUNCTION)
#undef NOTE_GLU_FUNCTION
  return anyGLU;
}

void ResetGLUEntryPoints() {
#define RESET_ENTRY_POINT(Result, Name, Parameters) Name = nullptr;
  QUENDRILGL_GLU_ENTRY_POINTS(RESET_ENTRY_POINT)
#undef RESET_ENTRY_POINT
}

// Takes a GL set when it has what a context needs: `glName` with gl* (and glX* when `glxName` is
// null), `glxName` with glX*. Else frees it and writes each file's state, `lacks` when the set
// loaded but lacks functions.
bool TakeGLSet(const char* glName, const char* glxName, std::string& glState, std::string& glxState,
               bool& lacks) {
  GLLibraryHandle = OpenLibrary(glName, glState);
  GLXLibraryHandle = glxName ? OpenLibrary(glxName, glxState) : GLLibraryHandle;
  if (GLLibraryHandle && GLXLibraryHandle) {
    ResolveCoreEntryPoints();
    const std::string missing = MissingContextFunctions();
    if (missing.empty()) {
      return true;
    }
    lacks = true;
    // Each file of a pair is told what it lacks of its own kind.
    const auto lacking = [&missing](bool glx) {
      std::string own;
      std::size_t start = 0;
      while (start < missing.size()) {
        std::size_t end = missing.find(", ", start);
        end = end == std::string::npos ? missing.size() : end;
        const std::string name = missing.substr(start, end - start);
        if ((name.compare(0, 3, "glX") == 0) == glx) {
          own += (own.empty() ? "" : ", ") + name;
        }
        start = end + 2;
      }
      return own.empty() ? std::string("loads") : "loads, but lacks " + own;
    };
    glState = glxName ? lacking(false) : "loads, but lacks " + missing;
    glxState = lacking(true);
  }
  if (GLXLibraryHandle != GLLibraryHandle) {
    CloseLibrary(GLXLibraryHandle);
  }
  GLXLibraryHandle = nullptr;
  CloseLibrary(GLLibraryHandle);
  ResetCoreEntryPoints();
  return false;
}

// The same, with the set's reason in the Windows form.
bool TakeGLSet(const char* glName, const char* glxName, std::string& reason, bool& lacks) {
  std::string glState;
  std::string glxState;
  if (TakeGLSet(glName, glxName, glState, glxState, lacks)) {
    return true;
  }
  reason = glxName ? PairText(glName, glState, glxName, glxState) : FileText(glName, glState);
  return false;
}

// The first GLU library of these that loads and has a GLU function; none is no failure.
void LoadGLU(const char* const* names, unsigned count) {
  for (unsigned at = 0; at < count && !GLULibraryHandle; ++at) {
    std::string state;
    GLULibraryHandle = OpenLibrary(names[at], state);
    if (GLULibraryHandle) {
      ResolveCoreEntryPoints();
      if (!AnyGLUFunction()) {
        CloseLibrary(GLULibraryHandle);
        ResetGLUEntryPoints();
      }
    }
  }
}

// libEGL.so.1 beside the program, else the system's; its state (of the last tried) to `state`.
void LoadEGL(const std::string& folder, const char* systemName, std::string& state) {
  if (!folder.empty()) {
    EGLLibraryHandle = OpenLibrary((folder + "libEGL.so.1").c_str(), state);
  }
  if (!EGLLibraryHandle) {
    EGLLibraryHandle = OpenLibrary(systemName, state);
  }
  if (EGLLibraryHandle) {
    ResolveCoreEntryPoints();
  }
}

void ShutDownModule() {
  UnloadGLLibraries();
}

// NOTE: registered by the first load, not at start-up, as on Windows: a function given to atexit
// runs before the destructor of every static whose construction ended before it was given.
bool ExitUnloadRegistered = false;

void RegisterExitUnload() {
  if (!ExitUnloadRegistered) {
    ExitUnloadRegistered = std::atexit(ShutDownModule) == 0;
  }
}

void NoteTaken() {
  ResolveCoreEntryPoints();
  LibrariesUnloaded = false;
  SetTaken = true;
  ClearGLFailure();
}

} // namespace

Internal::LibraryLock::LibraryLock() {
  pthread_mutex_lock(&LibraryMutex());
}

Internal::LibraryLock::~LibraryLock() {
  pthread_mutex_unlock(&LibraryMutex());
}

std::string Internal::ProgramFolder(std::string& reason) {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) {
    reason = length < 0 ? "readlink /proc/self/exe: " + ErrnoText(errno)
                        : std::string("readlink /proc/self/exe: the path is too long");
    return std::string();
  }
  const std::string program(path, static_cast<std::size_t>(length));
  const std::size_t slash = program.rfind('/');
  // NOTE: the kernel gives an absolute path; anything else is not trusted as a folder.
  if (program.empty() || program[0] != '/' || slash == std::string::npos) {
    reason = "readlink /proc/self/exe: not an absolute path";
    return std::string();
  }
  return program.substr(0, slash + 1);
}

bool Internal::LoadGLLibrariesFrom(const std::string& folder, const std::string& folderReason,
                                   const char* const (&files)[LibraryFileCount]) {
  RegisterExitUnload();
  UnloadGLLibraries();
  std::string reasons;
  bool lacks = false;
  bool taken = false;
  std::string reason;
  const std::string besideGL = folder + "libGL.so.1";
  const std::string besideGLU = folder + "libGLU.so.1";
  // NOTE: the program's own libGL.so.1 first, then GLVND's pair, then a system libGL.so.1.
  if (folder.empty()) {
    reasons = "libGL.so.1 beside the program (" + folderReason + ")";
  } else if (!(taken = TakeGLSet(besideGL.c_str(), nullptr, reason, lacks))) {
    reasons = reason;
  }
  if (!taken && !(taken = TakeGLSet(files[SystemOpenGL], files[SystemGLX], reason, lacks))) {
    reasons += ", " + reason;
  }
  const bool besideTaken = taken && !folder.empty() && reasons.empty();
  if (!taken && !(taken = TakeGLSet(files[SystemLibGL], nullptr, reason, lacks))) {
    reasons += ", " + reason;
  }
  if (taken) {
    const char* const beside[] = {besideGLU.c_str(), files[SystemGLU]};
    const char* const system[] = {files[SystemGLU]};
    if (besideTaken) {
      LoadGLU(beside, 2);
    } else {
      LoadGLU(system, 1);
    }
  }
  std::string eglState;
  LoadEGL(folder, files[SystemEGL], eglState);
  if (!taken && EGLLibraryHandle) {
    const std::string missing = MissingEGLFunctions();
    if (missing.empty()) {
      std::string state;
      GLLibraryHandle = OpenLibrary(files[SystemOpenGLForEGL], state);
      if (!GLLibraryHandle) {
        GLLibraryHandle = OpenLibrary(files[SystemGLESForEGL], state);
      }
      taken = true;
    } else {
      eglState = "loads, but lacks " + missing;
      lacks = true;
    }
  }
  if (taken) {
    NoteTaken();
    return true;
  }
  RecordGLFailure(
      lacks ? LibraryLacksFunctions : NoLibraryPair,
      "no OpenGL library loads: " + reasons + "; and no EGL alone: libEGL.so.1: " + eglState, 0);
  UnloadGLLibraries();
  return false;
}

bool LoadGLLibraries() {
  const OperationReport report;
  const LibraryLock lock;
  if (SetTaken) {
    ClearGLFailure();
    return true;
  }
  std::string folderReason;
  const std::string folder = ProgramFolder(folderReason);
  return LoadGLLibrariesFrom(folder, folderReason, SystemLibraryFiles);
}

bool LoadGLLibraryPair(const char* GLLibraryName, const char* GLULibraryName) {
  const OperationReport report;
  const LibraryLock lock;
  RegisterExitUnload();
  UnloadGLLibraries();
  std::string glState;
  std::string unused;
  bool lacks = false;
  if (!TakeGLSet(GLLibraryName, nullptr, glState, unused, lacks)) {
    // In the Windows form, with what became of the GLU file too.
    std::string gluState;
    void* glu = GLULibraryName ? OpenLibrary(GLULibraryName, gluState) : nullptr;
    CloseLibrary(glu);
    RecordGLFailure(lacks ? LibraryLacksFunctions : NoLibraryPair,
                    GLULibraryName ? PairText(GLLibraryName, glState, GLULibraryName, gluState)
                                   : FileText(GLLibraryName, glState),
                    0);
    return false;
  }
  if (GLULibraryName) {
    LoadGLU(&GLULibraryName, 1);
  }
  std::string folderReason;
  std::string eglState;
  LoadEGL(ProgramFolder(folderReason), SystemLibraryFiles[SystemEGL], eglState);
  NoteTaken();
  return true;
}

void UnloadGLLibraries() {
  const LibraryLock lock;
  LibrariesUnloaded = LibrariesUnloaded || SetTaken;
  SetTaken = false;
  if (GLXLibraryHandle != GLLibraryHandle) {
    CloseLibrary(GLXLibraryHandle);
  }
  GLXLibraryHandle = nullptr;
  CloseLibrary(GLLibraryHandle);
  CloseLibrary(GLULibraryHandle);
  CloseLibrary(EGLLibraryHandle);
  ResetCoreEntryPoints();
  ResetRegistryFunctions();
  FirstContextPending = true;
}

void Internal::ResetCoreEntryPoints() {
#define RESET_ENTRY_POINT(Result, Name, Parameters) Name = nullptr;
  QUENDRILGL_GL11_ENTRY_POINTS(RESET_ENTRY_POINT)
  QUENDRILGL_GL12_ENTRY_POINTS(RESET_ENTRY_POINT)
  QUENDRILGL_GLU_ENTRY_POINTS(RESET_ENTRY_POINT)
  QUENDRILGL_GLX_ENTRY_POINTS(RESET_ENTRY_POINT)
  QUENDRILGL_EGL_ENTRY_POINTS(RESET_ENTRY_POINT)
#undef RESET_ENTRY_POINT
}

namespace {

// A gl* function of a load of EGL alone without a GL library: what eglGetProcAddress gives.
GLAddress EGLCoreAddress(const char* name) {
  return eglGetProcAddress ? UsableAddress(eglGetProcAddress(name)) : nullptr;
}

} // namespace

void Internal::ResolveCoreEntryPoints() {
#define LOOK_UP_IN_GL(Result, Name, Parameters)                                                    \
  Store(Name, GLLibraryHandle ? Symbol(GLLibraryHandle, #Name) : EGLCoreAddress(#Name));
#define LOOK_UP_IN_GLX(Result, Name, Parameters) Store(Name, Symbol(GLXLibraryHandle, #Name));
#define LOOK_UP_IN_GLU(Result, Name, Parameters) Store(Name, Symbol(GLULibraryHandle, #Name));
#define LOOK_UP_IN_EGL(Result, Name, Parameters) Store(Name, Symbol(EGLLibraryHandle, #Name));
  QUENDRILGL_EGL_ENTRY_POINTS(LOOK_UP_IN_EGL)
  if (GLLibraryHandle || SetTaken || EGLLibraryHandle) {
    QUENDRILGL_GL11_ENTRY_POINTS(LOOK_UP_IN_GL)
    QUENDRILGL_GL12_ENTRY_POINTS(LOOK_UP_IN_GL)
  }
  QUENDRILGL_GLX_ENTRY_POINTS(LOOK_UP_IN_GLX)
  QUENDRILGL_GLU_ENTRY_POINTS(LOOK_UP_IN_GLU)
#undef LOOK_UP_IN_EGL
#undef LOOK_UP_IN_GLU
#undef LOOK_UP_IN_GLX
#undef LOOK_UP_IN_GL
}

namespace {

// Each lookup ends, when its API has no answer, with the libraries' own exports.
GLAddress ExportedFunction(const char* name) {
  if (const GLAddress address = Symbol(GLLibraryHandle, name)) {
    return address;
  }
  return GLXLibraryHandle != GLLibraryHandle ? Symbol(GLXLibraryHandle, name) : nullptr;
}

GLAddress ResolveThroughEGL(const char* name) {
  if (const GLAddress address = UsableAddress(eglGetProcAddress(name))) {
    return address;
  }
  return ExportedFunction(name);
}

GLAddress ResolveThroughGLX(const char* name) {
  if (const GLAddress address =
          UsableAddress(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)))) {
    return address;
  }
  return ExportedFunction(name);
}

} // namespace

GLResolver Internal::CurrentResolver() {
  // NOTE: an EGL context current asks EGL only; GLX's lookup would answer for another API.
  if (eglGetCurrentContext && eglGetProcAddress && eglGetCurrentContext()) {
    return ResolveThroughEGL;
  }
  if (glXGetProcAddressARB) {
    return ResolveThroughGLX;
  }
  // EGL alone was loaded: its lookup is the only one.
  return eglGetProcAddress ? ResolveThroughEGL : ExportedFunction;
}

GLAddress Internal::ResolveGLFunction(const char* name) {
  return CurrentResolver()(name);
}

GLProc LookUpGLFunction(const char* name) {
  if (!name || !*name || !SetTaken) {
    return nullptr;
  }
  return ResolveGLFunction(name);
}

void QueryImplementationProperties() {
  // NOTE: both versions are asked for before the two extension lists, as on Windows.
  const std::string glVersion = DriverText(glGetString ? glGetString(GL_VERSION) : nullptr);
  const bool gluPresent = gluGetString != nullptr;
  const std::string gluVersion = DriverText(gluPresent ? gluGetString(GLU_VERSION) : nullptr);
  const std::string glExtensions = DriverText(glGetString ? glGetString(GL_EXTENSIONS) : nullptr);
  const std::string gluExtensions = DriverText(gluPresent ? gluGetString(GLU_EXTENSIONS) : nullptr);
  RecordImplementationProperties(glVersion, glExtensions, gluPresent, gluVersion, gluExtensions);
}

} // namespace OpenGL
