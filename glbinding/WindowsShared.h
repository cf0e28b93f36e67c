#pragma once

// What the layer's Windows files share among themselves.

#include "LayerShared.h"

#include <string>

namespace OpenGL::Internal {

// The table of the 40 vendor-extension functions set to null, and looked up again. They write
// the variables outside the lock: one thread at a time, and not while another loads or unloads.
void ResetExtensionEntryPoints();
// Asks wglGetProcAddress for every extension function, so for the context current now.
void ResolveExtensionEntryPoints();

// What wglGetProcAddress gave, unless one of the values some drivers give for "none" (1, 2, 3
// or -1).
inline PROC UsableWGLAddress(PROC address) {
  const INT_PTR value = reinterpret_cast<INT_PTR>(address);
  return value >= -1 && value <= 3 ? nullptr : address;
}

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
