// LookUpGLFunction against the fake libraries: the current context's answer first, the GL
// library's export after it, and nothing for bad names or with nothing loaded.

#include "BindingTestFlags.h"
#include "BindingTestSupport.h"

#include <tuple>

using namespace OpenGL;

namespace {

using BindingLookUp = BindingCase;

FARPROC Export(const char* name) {
  return GetProcAddress(GLLibraryHandle, name);
}

INT_PTR Value(PROC address) {
  return reinterpret_cast<INT_PTR>(address);
}

// Everything that a lookup must leave as it found it.
auto LayerState() {
  return std::make_tuple(CoreEntryPoints(), ExtensionEntryPoints(), VersionFlagValues(),
                         ExtensionsFlagged(), GLLibraryHandle, GLULibraryHandle,
                         FirstContextPending, LastPixelFormat);
}

} // namespace

TEST_F(BindingLookUp, TheCurrentContextsAnswerComesFirst) {
  UseScenario("pair");
  ASSERT_TRUE(LoadGLLibraries());
  HDC dc = OpenMemoryDC();
  SetFakePixelFormatOf(dc, 3);
  HGLRC context = CreateGLContext(dc, DoubleBuffered, 0, 0);
  ActivateGLContext(dc, context);
  SetEveryFlag(true);
  LastPixelFormat = 5;
  const auto before = LayerState();
  ClearFixtureCalls();

  // The fake answers for any name, with an address that tells the pixel format apart; an
  // exported function too is given as the context's own.
  for (const char* name : {"glActiveTexture", "glDrawRangeElements", "glClear"}) {
    EXPECT_EQ(FakeProcAddress(name, 3), Value(LookUpGLFunction(name))) << name;
  }
  EXPECT_EQ((std::vector<std::string>{"wglGetProcAddress glActiveTexture 3",
                                      "wglGetProcAddress glDrawRangeElements 3",
                                      "wglGetProcAddress glClear 3"}),
            FixtureCalls());
  EXPECT_EQ(before, LayerState());
  DeactivateGLContext();
  DestroyGLContext(context);
  CloseTestDC(dc);
}

TEST_F(BindingLookUp, WithoutAnAnswerTheExportIsTaken) {
  UseScenario("pair");
  ASSERT_TRUE(LoadGLLibraries());
  ASSERT_NE(nullptr, Export("glClear"));
  ASSERT_EQ(nullptr, Export("glActiveTexture"));
  const auto before = LayerState();

  // What counts as no answer: null and the small values some drivers give instead.
  for (INT_PTR none : {INT_PTR(0), INT_PTR(1), INT_PTR(2), INT_PTR(3), INT_PTR(-1)}) {
    SetFakeProcAddress("glClear", none);
    SetFakeProcAddress("glActiveTexture", none);
    EXPECT_EQ(Export("glClear"), LookUpGLFunction("glClear")) << none;
    EXPECT_EQ(nullptr, LookUpGLFunction("glActiveTexture")) << none;
  }
  // A value just past those is an answer.
  SetFakeProcAddress("glActiveTexture", 4);
  EXPECT_EQ(4, Value(LookUpGLFunction("glActiveTexture")));
  EXPECT_EQ(before, LayerState());
}

TEST_F(BindingLookUp, AGLLibraryWithoutWglGetProcAddressGivesItsExportsAlone) {
  UseScenario("pair");
  ASSERT_TRUE(LoadGLLibraries());
  OpenGL::wglGetProcAddress = nullptr;
  ClearFixtureCalls();
  EXPECT_EQ(Export("glClear"), LookUpGLFunction("glClear"));
  EXPECT_EQ(Export("wglSwapBuffers"), LookUpGLFunction("wglSwapBuffers"));
  EXPECT_EQ(nullptr, LookUpGLFunction("glActiveTexture"));
  EXPECT_TRUE(FixtureCalls().empty());
}

TEST_F(BindingLookUp, BadNamesAndNoLibraryGiveNull) {
  EXPECT_EQ(nullptr, LookUpGLFunction("glClear")) << "nothing is loaded";
  EXPECT_EQ(nullptr, GLLibraryHandle) << "a lookup loads nothing";

  UseScenario("pair");
  ASSERT_TRUE(LoadGLLibraries());
  ClearFixtureCalls();
  EXPECT_EQ(nullptr, LookUpGLFunction(nullptr));
  EXPECT_EQ(nullptr, LookUpGLFunction(""));
  EXPECT_TRUE(FixtureCalls().empty()) << "a bad name reaches no library";

  UnloadGLLibraries();
  EXPECT_EQ(nullptr, LookUpGLFunction("glClear")) << "after an unload";
}
