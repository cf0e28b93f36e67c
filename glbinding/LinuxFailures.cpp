/*
 * Turns the raw results of failed library loads into one-line texts without keeping state; the
 * loader passes DlerrorText's answer as the state that PairText and FileText join to the file
 * names.
 */
#include "LinuxShared.h"

#include <dlfcn.h>

#include <cstring>
#include <string>

namespace OpenGL {

std::string Internal::LibraryName(const char* name) {
  return name && *name ? name : "(no name)";
}

std::string Internal::DlerrorText() {
  // Asked once and kept: reading the error also clears it, so a second call would give null.
  const char* const error = dlerror();
  std::string text = error && *error ? error : "unknown error";
  for (char& character : text) {
    if (character == '\n' || character == '\r') {
      character = ' ';
    }
  }
  return text;
}

std::string Internal::ErrnoText(int error) {
  char buffer[256] = "";
  // NOTE: glibc's strerror_r (the GNU one) may answer with a text of its own, not the buffer.
  const char* const text = strerror_r(error, buffer, sizeof buffer);
  return std::string(text && *text ? text : "unknown error") + " (errno " + std::to_string(error) +
         ")";
}

std::string Internal::PairText(const char* first, const std::string& firstState, const char* second,
                               const std::string& secondState) {
  return LibraryName(first) + " with " + LibraryName(second) + " (" + LibraryName(first) + ": " +
         firstState + "; " + LibraryName(second) + ": " + secondState + ")";
}

std::string Internal::FileText(const char* name, const std::string& state) {
  // A null name with state "no file named" gives "(no name) ((no name): no file named)".
  return LibraryName(name) + " (" + LibraryName(name) + ": " + state + ")";
}

} // namespace OpenGL
