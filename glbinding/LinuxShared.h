#pragma once

// What the layer's Linux sources share among themselves: the loading's files and texts, and the
// failure codes of dlopen, GLX and EGL. Never installed.

#include "LayerShared.h"

#include <string>

namespace OpenGL::Internal {

// The files LoadGLLibraries tries after the program's own folder, by slot.
enum LibraryFile : unsigned {
  // The GLVND pair: gl* of the one, glX* of the other.
  SystemOpenGL,
  SystemGLX,
  // A library of both.
  SystemLibGL,
  SystemGLU,
  SystemEGL,
  // The gl* functions of a load of EGL alone, the first of them that loads.
  SystemOpenGLForEGL,
  SystemGLESForEGL,
  LibraryFileCount
};
extern const char* const SystemLibraryFiles[LibraryFileCount];

// LoadGLLibraries' work, from this folder (empty: none; else ending in '/', where libGL.so.1,
// libGLU.so.1 and libEGL.so.1 are looked for first) and these system files; folderReason says why
// there is no folder, for the failure's text. Called under the lock.
bool LoadGLLibrariesFrom(const std::string& folder, const std::string& folderReason,
                         const char* const (&files)[LibraryFileCount]);

// The folder of the running program (of /proc/self/exe), ending in '/'; empty when it is not
// known, with the reason in `reason`.
std::string ProgramFolder(std::string& reason);

// A file's name for a text: "(no name)" for a null or empty one.
std::string LibraryName(const char* name);
// What dlerror says now, on one line; "unknown error" when it says nothing.
std::string DlerrorText();
// errno's message and number: "No such file or directory (errno 2)".
std::string ErrnoText(int error);
// "libOpenGL.so.0 with libGLX.so.0 (libOpenGL.so.0: loads; libGLX.so.0: <dlerror's text>)".
std::string PairText(const char* first, const std::string& firstState, const char* second,
                     const std::string& secondState);
// "libGL.so.1 (libGL.so.1: <dlerror's text>)".
std::string FileText(const char* name, const std::string& state);

} // namespace OpenGL::Internal
