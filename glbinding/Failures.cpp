#include "OpenGL.h"
#include "LayerShared.h"

namespace OpenGL {

namespace {

// NOTE: one record per thread: a failure on one thread is neither overwritten nor cleared by
// what another thread does meanwhile.
thread_local GLFailure Failure;

} // namespace

bool RecordGLFailure(const std::string& text, DWORD code) {
  Failure.Text = text;
  Failure.Code = code;
  return false;
}

void ClearGLFailure() {
  Failure.Text.clear();
  Failure.Code = 0;
}

GLFailure LastGLFailure() {
  return Failure;
}

std::string SystemMessage(DWORD code) {
  char text[512] = "";
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, code, 0, text, sizeof text, nullptr);
  std::string message(text, length);
  for (char& character : message) {
    if (character == '\r' || character == '\n') {
      character = ' ';
    }
  }
  while (!message.empty() && (message.back() == ' ' || message.back() == '.')) {
    message.pop_back();
  }
  return message.empty() ? "error " + std::to_string(code) : message;
}

} // namespace OpenGL

namespace OpenGL {

namespace {

std::string LibraryName(const char* name) {
  return name && *name ? name : "(no name)";
}

std::string LibraryState(const char* name, bool loaded, DWORD error) {
  return LibraryName(name) + ": " +
         (loaded ? std::string("loads")
                 : SystemMessage(error) + " (error " + std::to_string(error) + ")");
}

} // namespace

void RecordPairFailure(const char* glName, bool glLoaded, DWORD glError, const char* gluName,
                       bool gluLoaded, DWORD gluError) {
  RecordGLFailure(LibraryName(glName) + " with " + LibraryName(gluName) + " (" +
                      LibraryState(glName, glLoaded, glError) + "; " +
                      LibraryState(gluName, gluLoaded, gluError) + ")",
                  glLoaded ? gluError : glError);
}

} // namespace OpenGL

namespace OpenGL {

std::string NoPixelFormatText(HDC dc) {
  const int bits = GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES);
  if (GetObjectType(dc) == OBJ_DC) {
    return "no pixel format offers OpenGL on this " + std::to_string(bits) + "-bit display";
  }
  return "no pixel format offers OpenGL on this device context (" + std::to_string(bits) +
         " bits per pixel)";
}

void RecordLegacyContextResult(HDC dc, bool made, int format, DWORD chooseError, bool formatSet,
                               DWORD setError, DWORD createError) {
  if (made) {
    ClearGLFailure();
  } else if (format == 0) {
    RecordGLFailure(NoPixelFormatText(dc), chooseError);
  } else if (!formatSet) {
    RecordGLFailure("SetPixelFormat refused pixel format " + std::to_string(format) + ": " +
                        SystemMessage(setError),
                    setError);
  } else {
    RecordGLFailure("wglCreateContext failed on pixel format " + std::to_string(format) + ": " +
                        SystemMessage(createError),
                    createError);
  }
}

} // namespace OpenGL
