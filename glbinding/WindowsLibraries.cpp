#include "OpenGL.h"
#include "RegistryTables.h"
#include "WindowsShared.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace OpenGL {

using namespace Internal;

#define DEFINE_ENTRY_POINT(Result, Name, Parameters) Name##Proc Name = nullptr;
#define DEFINE_ALIASED_ENTRY_POINT(Result, Name, LookupName, Parameters) Name##Proc Name = nullptr;
QUENDRILGL_GL11_ENTRY_POINTS(DEFINE_ENTRY_POINT)
QUENDRILGL_WGL_ENTRY_POINTS(DEFINE_ENTRY_POINT, DEFINE_ALIASED_ENTRY_POINT)
QUENDRILGL_GL12_ENTRY_POINTS(DEFINE_ENTRY_POINT)
QUENDRILGL_GLU_ENTRY_POINTS(DEFINE_ENTRY_POINT)
QUENDRILGL_PIXEL_FORMAT_ENTRY_POINTS(DEFINE_ENTRY_POINT)
QUENDRILGL_EXTENSION_ENTRY_POINTS(DEFINE_ENTRY_POINT)
#undef DEFINE_ALIASED_ENTRY_POINT
#undef DEFINE_ENTRY_POINT

HMODULE GLLibraryHandle = nullptr;
HMODULE GLULibraryHandle = nullptr;
bool FirstContextPending = true;
int LastPixelFormat = 0;

bool Internal::LibrariesUnloaded = false;

namespace {

// Whether the pair loaded now was taken; a pair that is not is freed again at once.
bool PairTaken = false;

// Any handle but null: a 32-bit module may be mapped at or above 0x80000000, a 64-bit one
// above 4 GiB.
bool IsLoaded(HMODULE library) {
  return library != nullptr;
}

// NOTE: a critical section, not a std::mutex: it may be entered again by its holder, needs no
// thread library beside kernel32, and is never destroyed, so the shutdown at process exit can
// still take it.
CRITICAL_SECTION& LibraryLockSection() {
  static CRITICAL_SECTION section;
  static const bool initialised = (InitializeCriticalSection(&section), true);
  static_cast<void>(initialised);
  return section;
}

// What any context needs of a pair's GL library that it lacks: its pixel format and context
// functions and glGetString, named with commas; empty when it has them all. A mini-driver that
// exports only part of OpenGL 1.1 still has them.
std::string MissingContextFunctions() {
  std::string missing;
  const std::pair<const char*, bool> needed[] = {
      {"wglChoosePixelFormat", wglChoosePixelFormat != nullptr},
      {"wglDescribePixelFormat", wglDescribePixelFormat != nullptr},
      {"wglGetPixelFormat", wglGetPixelFormat != nullptr},
      {"wglCreateContext", wglCreateContext != nullptr},
      {"wglMakeCurrent", wglMakeCurrent != nullptr},
      {"wglDeleteContext", wglDeleteContext != nullptr},
      {"glGetString", glGetString != nullptr}};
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

bool PairProvidesAContext() {
  return MissingContextFunctions().empty() && AnyGLUFunction();
}

// What the files of a pair that PairProvidesAContext refused lack, for the failure's text:
// "loads, but lacks wglMakeCurrent, glGetString"; "loads" when one lacks nothing.
std::string GLLibraryState() {
  const std::string missing = MissingContextFunctions();
  return missing.empty() ? "loads" : "loads, but lacks " + missing;
}

std::string GLULibraryState() {
  return AnyGLUFunction() ? "loads" : "loads, but lacks every GLU function";
}

// GetProcAddress's generic result goes through void (*)(), which every function pointer type
// may be cast from without a -Wcast-function-type warning.
template <typename EntryPoint>
void Store(EntryPoint& variable, FARPROC address) {
  variable = reinterpret_cast<EntryPoint>(reinterpret_cast<void (*)()>(address));
}

template <typename EntryPoint>
void UsePlatformFallback(EntryPoint&) {}

// A GL library without its own SetPixelFormat gets gdi32's, which forwards to the driver.
void UsePlatformFallback(SetPixelFormatProc& variable) {
  if (!variable) {
    variable = ::SetPixelFormat;
  }
}

// The program's own folder and the system folder, never the current directory, where a
// planted "OpenGL.DLL" would otherwise be run as the GL library.
HMODULE LoadTrustedLibrary(const char* name) {
  // Not every system's loader takes a null name calmly.
  if (!name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  HMODULE library = LoadLibraryExA(name, nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
  if (!library && GetLastError() == ERROR_INVALID_PARAMETER) {
    // A system without the search flags refuses them; it only has the plain search.
    library = LoadLibraryA(name);
  }
  return library;
}

void ShutDownModule() {
  UnloadGLLibraries();
}

// Start-up loads nothing; at process exit the libraries are freed. NOTE: registered by the
// first load, not at start-up: a function given to atexit runs before the destructor of every
// static whose construction ended before it was given, and the order of the files' start-up
// code is the linker's. Registered at start-up it ran, in a program that names nothing of this
// file, after the statics of the others had been destroyed.
bool ExitUnloadRegistered = false;

void RegisterExitUnload() {
  if (!ExitUnloadRegistered) {
    ExitUnloadRegistered = std::atexit(ShutDownModule) == 0;
  }
}

} // namespace

Internal::LibraryLock::LibraryLock() {
  EnterCriticalSection(&LibraryLockSection());
}

Internal::LibraryLock::~LibraryLock() {
  LeaveCriticalSection(&LibraryLockSection());
}

bool LoadGLLibraries() {
  const OperationReport report;
  const LibraryLock lock;
  bool loaded = GLLibraryHandle && GLULibraryHandle;
  // NOTE: the first pair wins; the system's OpenGL32/GLU32 are only the fallback.
  if (loaded) {
    ClearGLFailure();
  } else if (!(loaded = LoadGLLibraryPair("OpenGL.DLL", "GLU.DLL"))) {
    // Copied: the next pair's attempt writes the record again.
    const std::string first = LastGLFailure().Text;
    const GLFailureKind firstKind = LastGLFailure().Kind;
    if (!(loaded = LoadGLLibraryPair("OpenGL32.DLL", "GLU32.DLL"))) {
      const GLFailure second = LastGLFailure();
      // A pair that loaded but lacks functions says more than a file that is missing.
      const GLFailureKind kind = firstKind == LibraryLacksFunctions ? firstKind : second.Kind;
      RecordGLFailure(kind, "no OpenGL library pair loads: " + first + ", " + second.Text,
                      second.Code);
    }
  }
  return loaded;
}

bool LoadGLLibraryPair(const char* GLLibraryName, const char* GLULibraryName) {
  const OperationReport report;
  bool loaded = false;
  const LibraryLock lock;
  RegisterExitUnload();
  UnloadGLLibraries();
  const UINT previousErrorMode = SetErrorMode(SEM_NOOPENFILEERRORBOX);
  try {
    GLLibraryHandle = LoadTrustedLibrary(GLLibraryName);
    const DWORD glError = GetLastError();
    GLULibraryHandle = LoadTrustedLibrary(GLULibraryName);
    const DWORD gluError = GetLastError();
    if (IsLoaded(GLLibraryHandle) && IsLoaded(GLULibraryHandle)) {
      ResolveCoreEntryPoints();
      loaded = PairProvidesAContext();
      if (loaded) {
        LibrariesUnloaded = false;
        PairTaken = true;
        ClearGLFailure();
      } else {
        RecordPairFailure(LibraryLacksFunctions, GLLibraryName, GLLibraryState(), GLULibraryName,
                          GLULibraryState(), 0);
      }
    } else {
      const bool glLoaded = IsLoaded(GLLibraryHandle);
      RecordPairFailure(NoLibraryPair, GLLibraryName,
                        LibraryLoadState(GLLibraryName, glLoaded, glError), GLULibraryName,
                        LibraryLoadState(GLULibraryName, IsLoaded(GLULibraryHandle), gluError),
                        glLoaded ? gluError : glError);
    }
    // A pair that is not taken is freed whole: whichever file loaded, and its variables.
    if (!loaded) {
      UnloadGLLibraries();
    }
  } catch (...) {
    SetErrorMode(previousErrorMode);
    throw;
  }
  SetErrorMode(previousErrorMode);
  return loaded;
}

void UnloadGLLibraries() {
  const LibraryLock lock;
  DeleteLayerPalettes();
  LibrariesUnloaded = LibrariesUnloaded || PairTaken;
  PairTaken = false;
  if (IsLoaded(GLLibraryHandle)) {
    FreeLibrary(GLLibraryHandle);
  }
  if (IsLoaded(GLULibraryHandle)) {
    FreeLibrary(GLULibraryHandle);
  }
  GLLibraryHandle = nullptr;
  GLULibraryHandle = nullptr;
  ResetCoreEntryPoints();
  ResetExtensionEntryPoints();
  ResetRegistryFunctions();
  FirstContextPending = true;
}

void Internal::ResetCoreEntryPoints() {
#define RESET_ENTRY_POINT(Result, Name, Parameters) Name = nullptr;
#define RESET_ALIASED_ENTRY_POINT(Result, Name, LookupName, Parameters) Name = nullptr;
  QUENDRILGL_GL11_ENTRY_POINTS(RESET_ENTRY_POINT)
  QUENDRILGL_WGL_ENTRY_POINTS(RESET_ENTRY_POINT, RESET_ALIASED_ENTRY_POINT)
  QUENDRILGL_GL12_ENTRY_POINTS(RESET_ENTRY_POINT)
  QUENDRILGL_GLU_ENTRY_POINTS(RESET_ENTRY_POINT)
  QUENDRILGL_PIXEL_FORMAT_ENTRY_POINTS(RESET_ENTRY_POINT)
#undef RESET_ALIASED_ENTRY_POINT
#undef RESET_ENTRY_POINT
}

void Internal::ResolveCoreEntryPoints() {
#define LOOK_UP_IN_GL(Result, Name, Parameters) Store(Name, GetProcAddress(GLLibraryHandle, #Name));
#define LOOK_UP_ALIAS_IN_GL(Result, Name, LookupName, Parameters)                                  \
  Store(Name, GetProcAddress(GLLibraryHandle, #LookupName));
#define LOOK_UP_IN_GLU(Result, Name, Parameters)                                                   \
  Store(Name, GetProcAddress(GLULibraryHandle, #Name));
#define LOOK_UP_PIXEL_FORMAT(Result, Name, Parameters)                                             \
  Store(Name, GetProcAddress(GLLibraryHandle, #Name));                                             \
  UsePlatformFallback(Name);

  if (IsLoaded(GLLibraryHandle)) {
    QUENDRILGL_GL11_ENTRY_POINTS(LOOK_UP_IN_GL)
    QUENDRILGL_WGL_ENTRY_POINTS(LOOK_UP_IN_GL, LOOK_UP_ALIAS_IN_GL)
    QUENDRILGL_GL12_ENTRY_POINTS(LOOK_UP_IN_GL)
  }
  if (IsLoaded(GLULibraryHandle)) {
    QUENDRILGL_GLU_ENTRY_POINTS(LOOK_UP_IN_GLU)
  }
  QUENDRILGL_PIXEL_FORMAT_ENTRY_POINTS(LOOK_UP_PIXEL_FORMAT)

#undef LOOK_UP_PIXEL_FORMAT
#undef LOOK_UP_IN_GLU
#undef LOOK_UP_ALIAS_IN_GL
#undef LOOK_UP_IN_GL
}

void Internal::ResetExtensionEntryPoints() {
#define RESET_ENTRY_POINT(Result, Name, Parameters) Name = nullptr;
  QUENDRILGL_EXTENSION_ENTRY_POINTS(RESET_ENTRY_POINT)
#undef RESET_ENTRY_POINT
  LastPixelFormat = 0;
}

namespace {

FARPROC ExtensionAddress(const char* name) {
  return UsableWGLAddress(wglGetProcAddress(name));
}

// A variable that LoadGLFunctions filled is left to it when this resolution finds nothing: it
// follows and writes that variable once, so that it is not null in between.
template <typename EntryPoint>
void StoreExtension(EntryPoint& variable, FARPROC address) {
  if (address || !RegistryFilledVariable(&variable)) {
    Store(variable, address);
  }
}

} // namespace

PROC LookUpGLFunction(const char* name) {
  if (!name || !*name || !IsLoaded(GLLibraryHandle)) {
    return nullptr;
  }
  return reinterpret_cast<PROC>(ResolveGLFunction(name));
}

// NOTE: wglGetProcAddress knows only what lies beyond OpenGL 1.1; the 1.1 functions are found
// among the GL library's own exports.
GLAddress Internal::ResolveGLFunction(const char* name) {
  if (wglGetProcAddress) {
    if (const PROC address = UsableWGLAddress(wglGetProcAddress(name))) {
      return reinterpret_cast<GLAddress>(address);
    }
  }
  return reinterpret_cast<GLAddress>(GetProcAddress(GLLibraryHandle, name));
}

// One rule for every context.
GLResolver Internal::CurrentResolver() {
  return ResolveGLFunction;
}

bool Internal::ContextCurrent() {
  return GLLibraryHandle && wglGetCurrentContext && glGetString && wglGetCurrentContext();
}

const char* Internal::CurrentPlatformExtensionList(ExtensionList family, const char** source) {
  const char* unused = nullptr;
  const char** from = source ? source : &unused;
  *from = nullptr;
  return family == ExtensionList::WGL ? CurrentWGLExtensionList(from) : nullptr;
}

void Internal::ResolveExtensionEntryPoints() {
#define LOOK_UP_EXTENSION(Result, Name, Parameters) StoreExtension(Name, ExtensionAddress(#Name));
#define CLEAR_EXTENSION(Result, Name, Parameters) Name = nullptr;
  if (wglGetProcAddress) {
    QUENDRILGL_EXTENSION_ENTRY_POINTS(LOOK_UP_EXTENSION)
  } else {
    QUENDRILGL_EXTENSION_ENTRY_POINTS(CLEAR_EXTENSION)
  }
#undef CLEAR_EXTENSION
#undef LOOK_UP_EXTENSION
  LastPixelFormat = 0;
}

} // namespace OpenGL
