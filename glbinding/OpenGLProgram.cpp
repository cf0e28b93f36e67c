#include "OpenGLProgram.h"

#include "LayerShared.h"

// Defined here under its own name, not the program's macro for it.
#undef gluErrorUnicodeStringEXT

#include <string.h>

namespace OpenGL {

using namespace Internal;

void ReportNullCall(const char* name) {
  char message[256] = "QuendrilGL: ";
  strncat(message, name ? name : "a function", 64);
  strcat(message, " was called before it was loaded: call OpenGL::LoadGLLibraries() first, and "
                  "OpenGL::LoadGLFunctions() for functions past OpenGL 1.1\n");
  OutputDebugStringA(message);
  HANDLE output = GetStdHandle(STD_ERROR_HANDLE);
  DWORD written = 0;
  if (output == nullptr || output == INVALID_HANDLE_VALUE ||
      !WriteFile(output, message, static_cast<DWORD>(strlen(message)), &written, nullptr)) {
    MessageBoxA(nullptr, message, "QuendrilGL", MB_OK | MB_ICONERROR);
  }
  ExitProcess(70);
}

namespace {

// Under the lock: the GLU library is not freed while it is asked.
PROC GLUExport(const char* name) {
  const LibraryLock lock;
  return GLULibraryHandle ? GetProcAddress(GLULibraryHandle, name) : nullptr;
}

} // namespace

const wchar_t* APIENTRY gluErrorUnicodeStringEXT(GLenum errorCode) {
  typedef const wchar_t*(APIENTRY * Function)(GLenum);
  const PROC address = GLUExport("gluErrorUnicodeStringEXT");
  if (!address) {
    return nullptr;
  }
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address))(errorCode);
}

} // namespace OpenGL
