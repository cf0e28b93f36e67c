// A file written for the platform's GL headers, on the layer through OpenGLProgram.h, against
// the fake libraries: each of its calls reaches the library through the layer's variable, the
// names that windows.h declares too among them, and GLU's one function without a variable
// gives null where the library has none.

#include "BindingTestSupport.h"

#define GL_GLEXT_PROTOTYPES
#include "OpenGLProgram.h"

#include <cstring>
#include <string>

namespace {

using ProgramNames = BindingCase;

} // namespace

TEST_F(ProgramNames, EachCallReachesTheLibraryThroughTheLayersVariable) {
  UseScenario("pair");
  ASSERT_TRUE(OpenGL::LoadGLLibraries());
  HDC dc = OpenMemoryDC();
  SetFakePixelFormatOf(dc, 3);
  ClearFixtureCalls();

  HGLRC context = wglCreateContext(dc);
  ASSERT_TRUE(context);
  EXPECT_TRUE(wglMakeCurrent(dc, context));
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  wglUseFontBitmaps(dc, 32, 96, 1000);
  EXPECT_EQ(wglGetCurrentContext(), context);
  wglMakeCurrent(NULL, NULL);
  wglDeleteContext(context);

  const std::string handle = FixtureHandle(dc);
  EXPECT_EQ((std::vector<std::string>{"wglCreateContext " + handle,
                                      "wglMakeCurrent " + handle + " " + FixtureHandle(context),
                                      "glClear 0x4000", "glEnable 0xde1",
                                      "wglUseFontBitmapsA " + handle + " 32 96 1000",
                                      "wglGetCurrentContext", "wglMakeCurrent 0x0 0x0",
                                      "wglDeleteContext " + FixtureHandle(context)}),
            FixtureCalls());
  CloseTestDC(dc);
}

TEST_F(ProgramNames, TheUnicodeErrorTextIsNullWhereGLUHasNone) {
  EXPECT_EQ(nullptr, gluErrorUnicodeStringEXT(GL_INVALID_ENUM)) << "nothing loaded";
  UseScenario("pair");
  ASSERT_TRUE(OpenGL::LoadGLLibraries());
  EXPECT_EQ(nullptr, gluErrorUnicodeStringEXT(GL_INVALID_ENUM)) << "the fake GLU lacks it";
  OpenGL::UnloadGLLibraries();
  EXPECT_EQ(nullptr, gluErrorUnicodeStringEXT(GL_INVALID_ENUM)) << "unloaded";
}

TEST_F(ProgramNames, TheUnicodeErrorTextIsTheSystemGLUsOwn) {
  ASSERT_TRUE(OpenGL::LoadGLLibraryPair("OpenGL32.DLL", "GLU32.DLL"));
  const wchar_t* wide = gluErrorUnicodeStringEXT(GL_INVALID_ENUM);
  const char* narrow = reinterpret_cast<const char*>(gluErrorString(GL_INVALID_ENUM));
  ASSERT_NE(nullptr, wide);
  ASSERT_NE(nullptr, narrow);
  EXPECT_EQ(std::wstring(narrow, narrow + std::strlen(narrow)), std::wstring(wide));
  EXPECT_NE(L"", std::wstring(wide));
}
