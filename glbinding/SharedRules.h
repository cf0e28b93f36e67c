#pragma once

// What the layer's own files share that needs no Windows header, so that its Windows-free part
// can use it too. Not the user's interface.

#include <cstddef>

namespace OpenGL::Internal {

// NOTE: OpenGL 2.0 and later have every 1.x function, so a version counts as at least 1.x
// whenever (major, minor) is not below (1, x).
constexpr bool VersionAtLeast(int major, int minor, int wantedMajor, int wantedMinor) {
  return major > wantedMajor || (major == wantedMajor && minor >= wantedMinor);
}

// NOTE: inline; MinGW's strlen is the C runtime's, a call per name, and on Wine a byte at a
// time behind it. Also usable where a length must be known at compile time.
constexpr std::size_t TextLength(const char* text) {
  std::size_t length = 0;
  while (text[length] != '\0') {
    ++length;
  }
  return length;
}

// "OpenGL ES 3.2 Mesa", "OpenGL ES-CM 1.1": the form of an OpenGL ES context's GL_VERSION.
constexpr bool IsESVersionText(const char* text) {
  constexpr char prefix[] = "OpenGL ES";
  if (!text) {
    return false;
  }
  for (std::size_t at = 0; at + 1 < sizeof prefix; ++at) {
    if (text[at] != prefix[at]) {
      return false;
    }
  }
  return text[sizeof prefix - 1] == ' ' || text[sizeof prefix - 1] == '-';
}

} // namespace OpenGL::Internal
