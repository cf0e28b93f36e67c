#include "OpenGL.h"
#include "LayerShared.h"

#include <atomic>
#include <cstddef>

namespace OpenGL {

namespace {

// NOTE: one record per thread: a failure on one thread is neither overwritten nor cleared by
// what another thread does meanwhile.
thread_local std::string FailureText;
thread_local DWORD FailureCode = 0;
thread_local GLFailureKind FailureKind = NoFailure;
// How deep the calling thread is in the layer's operations, and how many records it has written:
// only the outermost operation tells the callback, and only of a record written during it.
thread_local unsigned OperationDepth = 0;
thread_local unsigned long RecordWrites = 0;

std::atomic<GLFailureCallback> FailureCallback{nullptr};

} // namespace

using namespace Internal;

bool Internal::RecordGLFailure(GLFailureKind kind, const std::string& text, DWORD code) {
  FailureText = text;
  FailureCode = code;
  FailureKind = kind;
  ++RecordWrites;
  return false;
}

void Internal::ClearGLFailure() {
  FailureText.clear();
  FailureCode = 0;
  FailureKind = NoFailure;
  ++RecordWrites;
}

GLFailure LastGLFailure() {
  return {FailureText.c_str(), FailureCode, FailureKind};
}

GLFailureCallback SetGLFailureCallback(GLFailureCallback callback) {
  return FailureCallback.exchange(callback);
}

GLFailureCallback Internal::CurrentFailureCallback() {
  return FailureCallback.load();
}

Internal::OperationReport::OperationReport() : WritesBefore(RecordWrites) {
  ++OperationDepth;
}

Internal::OperationReport::~OperationReport() {
  --OperationDepth;
  // An ExtensionListCut is a note on a success, not a failure: the callback does not hear it.
  if (OperationDepth == 0 && RecordWrites != WritesBefore && FailureKind != NoFailure &&
      FailureKind != ExtensionListCut) {
    if (const GLFailureCallback callback = FailureCallback.load()) {
      callback(LastGLFailure());
    }
  }
}

std::string Internal::SystemText(DWORD code, const char* subject) {
  char text[512] = "";
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, code, 0, text, sizeof text, nullptr);
  const std::string raw(text, length);
  // The system leaves its inserts (%1 and so on) unfilled: %1 becomes the subject, others go.
  std::string message;
  for (std::size_t index = 0; index < raw.size(); ++index) {
    const char character = raw[index];
    if (character == '%' && index + 1 < raw.size() && raw[index + 1] >= '1' &&
        raw[index + 1] <= '9') {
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
  return code ? ": " + SystemMessage(code) : std::string();
}

std::string Internal::SystemMessage(DWORD code, const char* subject) {
  std::string message = SystemText(code, subject);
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

} // namespace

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
  const int bits = GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES);
  if (GetObjectType(dc) == OBJ_DC) {
    return "no pixel format offers OpenGL on this " + std::to_string(bits) + "-bit display";
  }
  return "no pixel format offers OpenGL on this device context (" + std::to_string(bits) +
         " bits per pixel)";
}

} // namespace OpenGL
