// Fills the registry through the fake pair and leaves main, naming nothing that the layer's
// library-loading file defines: the linker then takes that file only for the others' sake, and
// places its start-up code where it will. The layer's unload at process exit must still come
// before the destruction of the statics made before the first load: the check below is one
// such static, and at its destruction the libraries must be freed and every variable null.

#include "OpenGL.h"
#include "RegistryTables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

int Token = 0;

void Fail(const char* why) {
  std::printf("at exit: %s\n", why);
  std::fflush(stdout);
  std::_Exit(3);
}

void CheckAtExit(int*) {
  if (GetModuleHandleA("OpenGL.DLL") || GetModuleHandleA("GLU.DLL")) {
    Fail("the libraries are still loaded: the unload has not run before this static went");
  }
  for (unsigned index = 0; index < OpenGL::Internal::RegistryCommandCount; ++index) {
    void* value = nullptr;
    std::memcpy(&value, OpenGL::Internal::RegistryCommands[index].Variable, sizeof value);
    if (value) {
      std::printf("%s ", OpenGL::Internal::RegistryCommands[index].Name);
      Fail("is not null after the unload");
    }
  }
  if (OpenGL::GLVersion_1_5 || OpenGL::GLVersion_2_1) {
    Fail("a registry flag is still true after the unload");
  }
  std::puts("at exit: unloaded first, every variable null");
  std::fflush(stdout);
}

// NOTE: a static with a destructor, made at start-up like the layer's own.
const std::unique_ptr<int, void (*)(int*)> ExitCheck(&Token, CheckAtExit);

} // namespace

int main() {
  std::string folder = std::string(FIXTURE_ROOT) + "\\pair-own-setpixelformat";
  for (char& character : folder) {
    if (character == '/') {
      character = '\\';
    }
  }
  const std::wstring wideFolder(folder.begin(), folder.end());
  SetEnvironmentVariableA("FIXTURE_GL_VERSION", "2.1");
  HDC dc = CreateCompatibleDC(nullptr);
  if (!AddDllDirectory(wideFolder.c_str()) || !dc) {
    std::puts("the fixture folder or the device context is missing");
    return 1;
  }
  HGLRC context = OpenGL::CreateGLContext(dc, OpenGL::DoubleBuffered, 0, 0);
  OpenGL::ActivateGLContext(dc, context);
  if (!context || !OpenGL::LoadGLFunctions() || !OpenGL::glIsBuffer || !OpenGL::GLVersion_2_1) {
    std::puts("the fake pair gave no context or no registry");
    return 1;
  }
  SetEnvironmentVariableA("FIXTURE_REPORT_FREE", "1");
  std::puts("registry filled through the fake pair");
  std::fflush(stdout);
  return 0;
}
