/*
 * Builds the wording for failure records: system error codes become one-line text that can be set
 * inside a longer sentence, and the state of a library pair or a device context's colour depth
 * becomes a phrase. SystemText does the cleaning, SystemMessage trims its result and supplies a
 * fallback, and the other functions that take an error code go through SystemMessage.
 */
#include "WindowsShared.h"

#include <cstddef>
#include <string>

namespace OpenGL {

using namespace Internal;

std::string Internal::SystemText(DWORD code, const char* subject) {
  char text[512] = "";
  // Inserts must be ignored because no arguments are passed for them. A failed call returns 0,
  // which leaves raw and so the result empty.
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, code, 0, text, sizeof text, nullptr);
  const std::string raw(text, length);
  // The system leaves its inserts (%1 and so on) unfilled: %1 becomes the subject, others go.
  std::string message;
  for (std::size_t index = 0; index < raw.size(); ++index) {
    const char character = raw[index];
    if (character == '%' && index + 1 < raw.size() && raw[index + 1] >= '1' &&
        raw[index + 1] <= '9') {
      // A further digit makes it another insert: %10 to %19 must not be taken for %1 and a stray
      // digit.
      const bool first = raw[index + 1] == '1' &&
                         (index + 2 >= raw.size() || raw[index + 2] < '0' || raw[index + 2] > '9');
      ++index;
      while (index + 1 < raw.size() && raw[index + 1] >= '0' && raw[index + 1] <= '9') {
        ++index;
      }
      if (first && subject) {
        message += subject;
      }
    } else if (character == '\r' || character == '\n') {
      message += ' ';
    } else {
      message += character;
    }
  }
  std::size_t doubled;
  // A line end of \r\n has become two spaces; each pass removes one until only single spaces are
  // left, so at most one can lead the text below.
  while ((doubled = message.find("  ")) != std::string::npos) {
    message.erase(doubled, 1);
  }
  while (!message.empty() && message.back() == ' ') {
    message.pop_back();
  }
  if (!message.empty() && message.front() == ' ') {
    message.erase(0, 1);
  }
  return message;
}

std::string Internal::CodeText(DWORD code) {
  // Code 0 adds nothing, so callers can append the result unconditionally.
  return code ? ": " + SystemMessage(code) : std::string();
}

std::string Internal::SystemMessage(DWORD code, const char* subject) {
  std::string message = SystemText(code, subject);
  while (!message.empty() && (message.back() == ' ' || message.back() == '.')) {
    message.pop_back();
  }
  // A code the system has no text for, say 12345, still yields "error 12345".
  return message.empty() ? "error " + std::to_string(code) : message;
}

} // namespace OpenGL

namespace OpenGL {

namespace {

std::string LibraryName(const char* name) {
  return name && *name ? name : "(no name)";
}

} // namespace

// The error counts only when loaded is false. The name fills %1: 193 for GLU.DLL gives "GLU.DLL is
// not a valid Win32 application (error 193)".
std::string Internal::LibraryLoadState(const char* name, bool loaded, DWORD error) {
  return loaded ? std::string("loads")
                : SystemMessage(error, LibraryName(name).c_str()) + " (error " +
                      std::to_string(error) + ")";
}

void Internal::RecordPairFailure(GLFailureKind kind, const char* glName, const std::string& glState,
                                 const char* gluName, const std::string& gluState, DWORD code) {
  RecordGLFailure(kind,
                  LibraryName(glName) + " with " + LibraryName(gluName) + " (" +
                      LibraryName(glName) + ": " + glState + "; " + LibraryName(gluName) + ": " +
                      gluState + ")",
                  code);
}

} // namespace OpenGL

namespace OpenGL {

std::string Internal::NoPixelFormatText(HDC dc) {
  // Depth is split over planes: 4 planes of 1 bit make 4.
  const int bits = GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES);
  if (GetObjectType(dc) == OBJ_DC) {
    return "no pixel format offers OpenGL on this " + std::to_string(bits) + "-bit display";
  }
  return "no pixel format offers OpenGL on this device context (" + std::to_string(bits) +
         " bits per pixel)";
}

} // namespace OpenGL
