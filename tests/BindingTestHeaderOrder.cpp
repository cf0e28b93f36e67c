// The chief header after <windows.h> (the other tests include it first): the generic font
// functions stay variables of their own names instead of windows.h's macros for the A forms,
// and the names windows.h declares as functions are reached in the namespace.

#include <windows.h>

#include "OpenGL.h"

#include <gtest/gtest.h>

#include <type_traits>

static_assert(std::is_same<decltype(OpenGL::SetPixelFormat), OpenGL::SetPixelFormatProc>::value,
              "SetPixelFormat is the binding's variable");

// Were windows.h's macros still in force, both sides would name the A forms' variables.
TEST(BindingHeaderOrder, GenericFontVariablesAreNotTheAFormsOnes) {
  EXPECT_NE(static_cast<void*>(&OpenGL::wglUseFontBitmaps),
            static_cast<void*>(&OpenGL::wglUseFontBitmapsA));
  EXPECT_NE(static_cast<void*>(&OpenGL::wglUseFontOutlines),
            static_cast<void*>(&OpenGL::wglUseFontOutlinesA));
}
