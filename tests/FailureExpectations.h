#ifndef QUENDRIL_TESTS_FAILURE_EXPECTATIONS_H
#define QUENDRIL_TESTS_FAILURE_EXPECTATIONS_H

// One row of a table of failing paths: what the operation answered against what the record and
// the failure callback say. Shared by the fake-library and the real-driver tables.

#include "OpenGL.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace FailureExpectations {

// What the failure callback heard, copied as it was told.
inline int CallbackCalls = 0;
inline std::string CallbackText;
inline DWORD CallbackCode = 0;
inline OpenGL::GLFailureKind CallbackKind = OpenGL::NoFailure;

inline void NoteFailure(OpenGL::GLFailure failure) {
  ++CallbackCalls;
  CallbackText = failure.Text;
  CallbackCode = failure.Code;
  CallbackKind = failure.Kind;
}

inline void StartPath() {
  CallbackCalls = 0;
  CallbackText = "(not told)";
}

// A success has the empty record and tells the callback nothing; a failure has its kind, a text
// that matches the pattern and its code, and tells the callback once, of the same record.
inline void ExpectPathResult(bool succeeded, OpenGL::GLFailureKind kind, const char* pattern,
                             DWORD code) {
  const OpenGL::GLFailure failure = OpenGL::LastGLFailure();
  const std::string text = failure.Text;
  EXPECT_EQ(kind == OpenGL::NoFailure, succeeded);
  EXPECT_EQ(kind, failure.Kind);
  EXPECT_TRUE(std::regex_search(text, std::regex(pattern))) << text;
  EXPECT_EQ(code, failure.Code);
  if (kind == OpenGL::NoFailure) {
    EXPECT_EQ(0, CallbackCalls);
  } else {
    EXPECT_EQ(1, CallbackCalls);
    EXPECT_EQ(text, CallbackText);
    EXPECT_EQ(failure.Code, CallbackCode);
    EXPECT_EQ(failure.Kind, CallbackKind);
  }
}

} // namespace FailureExpectations

#endif
