// ActivateGLContext and the registry: contexts of differing versions, profiles and flags on one
// pixel format, each finding the functions and flags of its own kind, and a refill that writes
// each variable once.

#include "BindingTestSupport.h"

#include <string>
#include <vector>

using namespace OpenGL;

namespace {

using BindingActivation = BindingCase;

struct ContextKind {
  int Major;
  int Minor;
  bool Core;
  bool Debug;
};

GLContextRequest Request(int major, int minor, GLProfile profile, bool debug) {
  GLContextRequest request;
  request.MajorVersion = major;
  request.MinorVersion = minor;
  request.Profile = profile;
  request.Debug = debug;
  return request;
}

void ExpectReadyFor(const ContextKind& kind) {
  const int version = kind.Major * 10 + kind.Minor;
  EXPECT_EQ(kind.Core, GLCoreProfile);
  EXPECT_EQ(!kind.Core, GLCompatibilityProfile);
  EXPECT_EQ(kind.Debug, GLDebugContext);
  EXPECT_TRUE(GLVersion_3_3);
  EXPECT_EQ(version >= 45, GLVersion_4_5);
  EXPECT_TRUE(GL_ARB_debug_output);
  EXPECT_NE(nullptr, OpenGL::glIsBuffer);
  // Removed from the core profile in 3.2; a compatibility context keeps it.
  EXPECT_EQ(kind.Core, OpenGL::glWindowPos2i == nullptr);
  EXPECT_EQ(version >= 43, OpenGL::glDebugMessageCallback != nullptr);
}

// Every look-up the layer makes passes here, and checks that what stays available through a
// refill is not null in the middle of it.
wglGetProcAddressProc DriverGetProcAddress = nullptr;
int LookUpsSeen = 0;
std::vector<std::string> EmptiedMidway;

PROC WINAPI WatchingGetProcAddress(LPCSTR name) {
  ++LookUpsSeen;
  const std::pair<const char*, bool> watched[] = {
      {"glIsBuffer", OpenGL::glIsBuffer != nullptr},
      {"glDrawRangeElements", OpenGL::glDrawRangeElements != nullptr},
      {"glDebugMessageCallbackARB", OpenGL::glDebugMessageCallbackARB != nullptr},
      {"GLVersion_3_3", GLVersion_3_3},
      {"GL_ARB_debug_output", GL_ARB_debug_output}};
  for (const auto& [what, present] : watched) {
    if (!present) {
      EmptiedMidway.push_back(std::string(what) + " at the look-up of " + name);
    }
  }
  return DriverGetProcAddress(name);
}

} // namespace

TEST_F(BindingActivation, EachKindOfContextOnOneFormatGetsItsOwnFunctionsAndFlags) {
  struct Case {
    const char* Title;
    GLContextRequest FirstRequest;
    ContextKind First;
    GLContextRequest SecondRequest;
    ContextKind Second;
  };
  // The fake's newest is 4.5: asked for 2.1, it gives a 4.5 compatibility context.
  const Case cases[] = {
      {"a 3.3 core and a 2.1 compatibility context",
       Request(3, 3, CoreProfile, false),
       {3, 3, true, false},
       Request(2, 1, CompatibilityProfile, false),
       {4, 5, false, false}},
      {"two versions of the core profile",
       Request(3, 3, CoreProfile, false),
       {3, 3, true, false},
       Request(4, 5, CoreProfile, false),
       {4, 5, true, false}},
      {"3.3 core without and with the debug flag",
       Request(3, 3, CoreProfile, false),
       {3, 3, true, false},
       Request(3, 3, CoreProfile, true),
       {3, 3, true, true}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Title);
    const HDC dc = LoadFakeForContextKinds();
    const HGLRC first = CreateGLContextFor(dc, test.FirstRequest);
    const HGLRC second = CreateGLContextFor(dc, test.SecondRequest);
    ASSERT_NE(nullptr, first) << LastGLFailure().Text;
    ASSERT_NE(nullptr, second) << LastGLFailure().Text;
    for (int round = 0; round < 2; ++round) {
      ActivateGLContext(dc, first);
      ASSERT_EQ(KindsPixelFormat, LastPixelFormat);
      {
        SCOPED_TRACE("the first context current");
        ExpectReadyFor(test.First);
      }
      ActivateGLContext(dc, second);
      SCOPED_TRACE("the second context current");
      ExpectReadyFor(test.Second);
    }
    // The variables describe it already: it asks the context its kind and looks nothing up.
    ClearFixtureCalls();
    ActivateGLContext(dc, second);
    EXPECT_TRUE(FixtureCallsNamed("wglGetProcAddress").empty());
    EXPECT_EQ(1u, FixtureCallsNamed("glGetString").size());
    ExpectReadyFor(test.Second);

    DeactivateGLContext();
    DestroyGLContext(first);
    DestroyGLContext(second);
    CloseTestDC(dc);
    UnloadGLLibraries();
  }
}

TEST_F(BindingActivation, ARefillWritesEachVariableAndFlagOnceWithItsNewValue) {
  const HDC dc = LoadFakeForContextKinds();
  const HGLRC core = CreateGLContextFor(dc, Request(3, 3, CoreProfile, false));
  const HGLRC compatibility = CreateGLContextFor(dc, Request(2, 1, CompatibilityProfile, false));
  const HDC other = OpenOtherDCForContextKinds();
  const HGLRC elsewhere = CreateGLContextFor(other, Request(2, 1, CompatibilityProfile, false));
  ASSERT_NE(nullptr, core);
  ASSERT_NE(nullptr, compatibility);
  ASSERT_NE(nullptr, elsewhere);
  ActivateGLContext(dc, core);
  // The fake exports no 1.2 function: LoadGLFunctions fills this hand-written variable itself.
  ASSERT_NE(nullptr, OpenGL::glDrawRangeElements);

  DriverGetProcAddress = OpenGL::wglGetProcAddress;
  OpenGL::wglGetProcAddress = WatchingGetProcAddress;
  LookUpsSeen = 0;
  EmptiedMidway.clear();
  // Another kind on the same pixel format, and on another one.
  for (int round = 0; round < 3; ++round) {
    ActivateGLContext(dc, compatibility);
    ActivateGLContext(other, elsewhere);
    ActivateGLContext(dc, core);
  }
  OpenGL::wglGetProcAddress = DriverGetProcAddress;
  EXPECT_GT(LookUpsSeen, 1000) << "the refills looked up nothing";
  EXPECT_EQ(std::vector<std::string>{}, EmptiedMidway);
  EXPECT_EQ(nullptr, OpenGL::glWindowPos2i) << "what is gone is null at the end";

  DeactivateGLContext();
  DestroyGLContext(core);
  DestroyGLContext(compatibility);
  DestroyGLContext(elsewhere);
  CloseTestDC(other);
  CloseTestDC(dc);
}
