#include "OpenGL.h"
#include "RegistryTables.h"
#include "LayerShared.h"

#include <cstdlib>

namespace OpenGL {

#define DEFINE_ENTRY_POINT(Result, Name, Parameters) Name##Proc Name = nullptr;
#define DEFINE_ALIASED_ENTRY_POINT(Result, Name, LookupName, Parameters) Name##Proc Name = nullptr;
GL11_ENTRY_POINTS(DEFINE_ENTRY_POINT)
WGL_ENTRY_POINTS(DEFINE_ENTRY_POINT, DEFINE_ALIASED_ENTRY_POINT)
GL12_ENTRY_POINTS(DEFINE_ENTRY_POINT)
GLU_ENTRY_POINTS(DEFINE_ENTRY_POINT)
PIXEL_FORMAT_ENTRY_POINTS(DEFINE_ENTRY_POINT)
EXTENSION_ENTRY_POINTS(DEFINE_ENTRY_POINT)
#undef DEFINE_ALIASED_ENTRY_POINT
#undef DEFINE_ENTRY_POINT

HMODULE GLLibraryHandle = nullptr;
HMODULE GLULibraryHandle = nullptr;
bool FirstContextPending = true;
int LastPixelFormat = 0;

namespace {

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

// What any context needs of a pair: the GL library's pixel format and context functions and
// glGetString, and at least one function of GLU. A mini-driver that exports only part of
// OpenGL 1.1 still qualifies.
bool PairProvidesAContext() {
  if (!wglChoosePixelFormat || !wglDescribePixelFormat || !wglGetPixelFormat || !wglCreateContext ||
      !wglMakeCurrent || !wglDeleteContext || !glGetString) {
    return false;
  }
  bool anyGLU = false;
#define NOTE_GLU_FUNCTION(Result, Name, Parameters) anyGLU = anyGLU || Name != nullptr;
  GLU_ENTRY_POINTS(NOTE_GLU_FUNCTION)
#undef NOTE_GLU_FUNCTION
  return anyGLU;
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

// Start-up loads nothing; at process exit the libraries are freed.
[[maybe_unused]] const bool ModuleStarted = std::atexit(ShutDownModule) == 0;

} // namespace

void EnterLibraryLock() {
  EnterCriticalSection(&LibraryLockSection());
}

void LeaveLibraryLock() {
  LeaveCriticalSection(&LibraryLockSection());
}

bool LoadGLLibraries() {
  EnterLibraryLock();
  // NOTE: the first pair wins; the system's OpenGL32/GLU32 are only the fallback.
  const bool loaded = (GLLibraryHandle && GLULibraryHandle) ||
                      LoadGLLibraryPair("OpenGL.DLL", "GLU.DLL") ||
                      LoadGLLibraryPair("OpenGL32.DLL", "GLU32.DLL");
  LeaveLibraryLock();
  return loaded;
}

bool LoadGLLibraryPair(const char* GLLibraryName, const char* GLULibraryName) {
  bool loaded = false;
  EnterLibraryLock();
  UnloadGLLibraries();
  const UINT previousErrorMode = SetErrorMode(SEM_NOOPENFILEERRORBOX);
  try {
    GLLibraryHandle = LoadTrustedLibrary(GLLibraryName);
    GLULibraryHandle = LoadTrustedLibrary(GLULibraryName);
    if (IsLoaded(GLLibraryHandle) && IsLoaded(GLULibraryHandle)) {
      ResolveCoreEntryPoints();
      loaded = PairProvidesAContext();
    }
    // A pair that is not taken is freed whole: whichever file loaded, and its variables.
    if (!loaded) {
      UnloadGLLibraries();
    }
  } catch (...) {
    SetErrorMode(previousErrorMode);
    LeaveLibraryLock();
    throw;
  }
  SetErrorMode(previousErrorMode);
  LeaveLibraryLock();
  return loaded;
}

void UnloadGLLibraries() {
  EnterLibraryLock();
  DeleteLayerPalettes();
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
  LeaveLibraryLock();
}

void ResetCoreEntryPoints() {
#define RESET_ENTRY_POINT(Result, Name, Parameters) Name = nullptr;
#define RESET_ALIASED_ENTRY_POINT(Result, Name, LookupName, Parameters) Name = nullptr;
  GL11_ENTRY_POINTS(RESET_ENTRY_POINT)
  WGL_ENTRY_POINTS(RESET_ENTRY_POINT, RESET_ALIASED_ENTRY_POINT)
  GL12_ENTRY_POINTS(RESET_ENTRY_POINT)
  GLU_ENTRY_POINTS(RESET_ENTRY_POINT)
  PIXEL_FORMAT_ENTRY_POINTS(RESET_ENTRY_POINT)
#undef RESET_ALIASED_ENTRY_POINT
#undef RESET_ENTRY_POINT
}

void ResolveCoreEntryPoints() {
#define LOOK_UP_IN_GL(Result, Name, Parameters) Store(Name, GetProcAddress(GLLibraryHandle, #Name));
#define LOOK_UP_ALIAS_IN_GL(Result, Name, LookupName, Parameters)                                  \
  Store(Name, GetProcAddress(GLLibraryHandle, #LookupName));
#define LOOK_UP_IN_GLU(Result, Name, Parameters)                                                   \
  Store(Name, GetProcAddress(GLULibraryHandle, #Name));
#define LOOK_UP_PIXEL_FORMAT(Result, Name, Parameters)                                             \
  Store(Name, GetProcAddress(GLLibraryHandle, #Name));                                             \
  UsePlatformFallback(Name);

  if (IsLoaded(GLLibraryHandle)) {
    GL11_ENTRY_POINTS(LOOK_UP_IN_GL)
    WGL_ENTRY_POINTS(LOOK_UP_IN_GL, LOOK_UP_ALIAS_IN_GL)
    GL12_ENTRY_POINTS(LOOK_UP_IN_GL)
  }
  if (IsLoaded(GLULibraryHandle)) {
    GLU_ENTRY_POINTS(LOOK_UP_IN_GLU)
  }
  PIXEL_FORMAT_ENTRY_POINTS(LOOK_UP_PIXEL_FORMAT)

#undef LOOK_UP_PIXEL_FORMAT
#undef LOOK_UP_IN_GLU
#undef LOOK_UP_ALIAS_IN_GL
#undef LOOK_UP_IN_GL
}

void ResetExtensionEntryPoints() {
#define RESET_ENTRY_POINT(Result, Name, Parameters) Name = nullptr;
  EXTENSION_ENTRY_POINTS(RESET_ENTRY_POINT)
#undef RESET_ENTRY_POINT
  LastPixelFormat = 0;
}

namespace {

// Some drivers answer 1, 2, 3 or -1 instead of null for a function they lack.
FARPROC ExtensionAddress(const char* name) {
  PROC address = wglGetProcAddress(name);
  const INT_PTR value = reinterpret_cast<INT_PTR>(address);
  return value >= -1 && value <= 3 ? nullptr : address;
}

} // namespace

PROC LookUpGLFunction(const char* name) {
  if (!name || !*name || !IsLoaded(GLLibraryHandle)) {
    return nullptr;
  }
  // NOTE: wglGetProcAddress knows only what lies beyond OpenGL 1.1; the 1.1 functions are
  // found among the GL library's own exports.
  if (wglGetProcAddress) {
    if (PROC address = ExtensionAddress(name)) {
      return address;
    }
  }
  return GetProcAddress(GLLibraryHandle, name);
}

void ResolveExtensionEntryPoints() {
#define LOOK_UP_EXTENSION(Result, Name, Parameters) Store(Name, ExtensionAddress(#Name));
#define CLEAR_EXTENSION(Result, Name, Parameters) Name = nullptr;
  if (wglGetProcAddress) {
    EXTENSION_ENTRY_POINTS(LOOK_UP_EXTENSION)
  } else {
    EXTENSION_ENTRY_POINTS(CLEAR_EXTENSION)
  }
#undef CLEAR_EXTENSION
#undef LOOK_UP_EXTENSION
  LastPixelFormat = 0;
}

} // namespace OpenGL
