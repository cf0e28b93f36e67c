#pragma once

// What the layer's own files share and its users do not see, on every platform.

#include "OpenGL.h"
#include "PropertyRules.h"
#include "SharedRules.h"

#include <cstdint>
#include <string>

namespace OpenGL::Internal {

// The hand tables of OpenGL.h set to null or looked up again. They write the variables outside
// the lock: one thread at a time, and not while another loads or unloads.
void ResetCoreEntryPoints();
void ResolveCoreEntryPoints();

// The seam between the shared code and each platform's: every platform defines these.

// The shared code's function-pointer type, of every slot and every answer.
using GLAddress = void (*)();

// An address a lookup gave, unless one of the values some drivers give for "none" (0, 1, 2, 3
// or -1).
inline GLAddress UsableAddress(GLAddress address) {
  const auto value = reinterpret_cast<std::intptr_t>(address);
  return value >= -1 && value <= 3 ? nullptr : address;
}

// The rule of LookUpGLFunction for a name that is not empty while the GL library is loaded.
GLAddress ResolveGLFunction(const char* name);
// The same rule for the context current now, decided once: a run of many look-ups for one
// context asks for it first and calls it for each name.
using GLResolver = GLAddress (*)(const char* name);
GLResolver CurrentResolver();
// A library is loaded and a context (of any API) is current on the calling thread.
bool ContextCurrent();
enum class ExtensionList : unsigned char;
// The platform's extension list of that family for the context current on the calling thread
// (WGL on Windows; GLX or EGL on Linux), and in *source the call that gave it when source is not
// null; null, with a null source, when there is none.
const char* CurrentPlatformExtensionList(ExtensionList family, const char** source);

// The first context's 41 flags from the context current now, as the first context after a load
// records them: from OpenGL 3.0 (and OpenGL ES 3.0) its extensions through glGetStringi.
void RecordFirstContextProperties();

// The layer's lock, held for the life of one of these: while the libraries are loaded or
// unloaded, while a context is created and its first properties recorded, and while the palettes
// the layer made are changed. Released on every way out, an exception's too. The thread that
// holds it may take it again: CreateGLContext loads the libraries under it.
struct LibraryLock {
  LibraryLock();
  ~LibraryLock();
  LibraryLock(const LibraryLock&) = delete;
  LibraryLock& operator=(const LibraryLock&) = delete;
};

// The most extension names read from a context's GL_NUM_EXTENSIONS: more than any driver lists,
// so that a driver's wrong count cannot make a read endless.
constexpr GLint ExtensionNameLimit = MostGLExtensionNames;

// Keeps the kind, the text and the code (the failing call's, 0 for none) as the calling
// thread's last failure, which LastGLFailure reads. Always false, for
// `return RecordGLFailure(...);`.
bool RecordGLFailure(GLFailureKind kind, const std::string& text, unsigned long code);
void ClearGLFailure();
// The program's failure callback now, or null; for what is not an operation's failure.
GLFailureCallback CurrentFailureCallback();

// True from an UnloadGLLibraries that freed a loaded pair until the next pair loads: the checked
// build's report tells a call after the unload from one before any load.
extern bool LibrariesUnloaded;

// One in each public operation that writes the record, for the length of the operation: when
// the outermost one ends with a failure recorded during it, the program's callback hears of it.
// Operations that call one another tell it once, of the failure the caller sees.
struct OperationReport {
  OperationReport();
  ~OperationReport();
  OperationReport(const OperationReport&) = delete;
  OperationReport& operator=(const OperationReport&) = delete;
  unsigned long WritesBefore;
};

} // namespace OpenGL::Internal
