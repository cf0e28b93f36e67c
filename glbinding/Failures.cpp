#include "OpenGL.h"
#include "LayerShared.h"

#include <atomic>

namespace OpenGL {

namespace {

// NOTE: one record per thread: a failure on one thread is neither overwritten nor cleared by
// what another thread does meanwhile.
thread_local std::string FailureText;
thread_local unsigned long FailureCode = 0;
thread_local GLFailureKind FailureKind = NoFailure;
// How deep the calling thread is in the layer's operations, and how many records it has written:
// only the outermost operation tells the callback, and only of a record written during it.
thread_local unsigned OperationDepth = 0;
thread_local unsigned long RecordWrites = 0;

std::atomic<GLFailureCallback> FailureCallback{nullptr};

} // namespace

using namespace Internal;

bool Internal::RecordGLFailure(GLFailureKind kind, const std::string& text, unsigned long code) {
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

} // namespace OpenGL
