#pragma once

// What the layer's own files share and its users do not see.

#include "OpenGL.h"
#include "PropertyRules.h"
#include "SharedRules.h"

#include <string>

namespace OpenGL::Internal {

// The tables of OpenGL.h set to null or looked up again. These four write the variables outside the
// lock: one thread at a time, and not while another loads or unloads.
void ResetCoreEntryPoints();
void ResolveCoreEntryPoints();
void ResetExtensionEntryPoints();
// Asks wglGetProcAddress for every extension function, so for the context current now.
void ResolveExtensionEntryPoints();

// What wglGetProcAddress gave, unless one of the values some drivers give for "none" (1, 2, 3
// or -1).
inline PROC UsableWGLAddress(PROC address) {
  const INT_PTR value = reinterpret_cast<INT_PTR>(address);
  return value >= -1 && value <= 3 ? nullptr : address;
}

// The rule of LookUpGLFunction for a name that is not empty while the GL library is loaded.
// NOTE: wglGetProcAddress knows only what lies beyond OpenGL 1.1; the 1.1 functions are found
// among the GL library's own exports.
inline PROC ResolveGLFunction(const char* name) {
  if (wglGetProcAddress) {
    if (const PROC address = UsableWGLAddress(wglGetProcAddress(name))) {
      return address;
    }
  }
  return GetProcAddress(GLLibraryHandle, name);
}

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

// A context handle the driver gave (not 0 and not an error value), and a device context that
// draws into memory or a metafile rather than a window.
bool IsContext(HGLRC context);
bool IsBitmapDC(HDC dc);

// The WGL extension list of the context current on the calling thread (through
// wglGetExtensionsStringARB, else ...EXT, whose name goes to *source); null when neither gives
// one.
const char* CurrentWGLExtensionList(const char** source = nullptr);

// Deselects and deletes every palette SetupIndexedPalette made; called under the lock.
void DeleteLayerPalettes();
// The palette made for this device context, if any, goes with the new context too.
void NotePaletteContext(HDC dc, HGLRC context);

// The most extension names read from a context's GL_NUM_EXTENSIONS: more than any driver lists,
// so that a driver's wrong count cannot make a read endless.
constexpr GLint ExtensionNameLimit = MostGLExtensionNames;

// Keeps the kind, the text and the code (the failing call's, 0 for none) as the calling
// thread's last failure, which LastGLFailure reads. Always false, for
// `return RecordGLFailure(...);`.
bool RecordGLFailure(GLFailureKind kind, const std::string& text, DWORD code);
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

// The system's message for a code on one line, its first insert (%1) filled with the subject and
// the others dropped; empty when the system has none.
std::string SystemText(DWORD code, const char* subject = nullptr);
// The same without its closing full stop; "error N" when the system has none.
std::string SystemMessage(DWORD code, const char* subject = nullptr);

// ": <message>" for a code a failing call set; empty for 0, when it set none.
std::string CodeText(DWORD code);

// What became of one library file of a pair: "loads", or "<message> (error 126)".
std::string LibraryLoadState(const char* name, bool loaded, DWORD error);
// "OpenGL.DLL with GLU.DLL (OpenGL.DLL: loads; GLU.DLL: <message> (error 126))".
void RecordPairFailure(GLFailureKind kind, const char* glName, const std::string& glState,
                       const char* gluName, const std::string& gluState, DWORD code);

// "no pixel format offers OpenGL on this 8-bit display" (or "on this device context (N bits per
// pixel)" for one that is no window's).
std::string NoPixelFormatText(HDC dc);

} // namespace OpenGL::Internal
