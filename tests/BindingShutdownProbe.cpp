// Loads the fake pair and leaves main: the binding layer's own shutdown step must free both
// libraries at process exit. The fakes report that freeing on standard output.

#include "OpenGL.h"

#include <cstdio>
#include <string>

int main() {
  // The layer's start-up step has run by now and must have loaded nothing.
  if (OpenGL::GLLibraryHandle || OpenGL::GLULibraryHandle || !OpenGL::FirstContextPending ||
      GetModuleHandleA("OpenGL.DLL") || GetModuleHandleA("GLU.DLL")) {
    std::puts("something was loaded before main");
    return 1;
  }
  std::string folder = std::string(FIXTURE_ROOT) + "\\pair";
  for (char& character : folder) {
    if (character == '/') {
      character = '\\';
    }
  }
  const std::wstring wideFolder(folder.begin(), folder.end());
  if (!AddDllDirectory(wideFolder.c_str()) || !OpenGL::LoadGLLibraries() ||
      !GetModuleHandleA("OpenGL.DLL") || !GetModuleHandleA("GLU.DLL")) {
    std::puts("the fake pair could not be loaded");
    return 1;
  }
  SetEnvironmentVariableA("FIXTURE_REPORT_FREE", "1");
  std::puts("nothing loaded at start-up; fake pair loaded");
  std::fflush(stdout);
  return 0;
}
