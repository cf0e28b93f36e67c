// ActivateGLContext and the registry: contexts of differing versions, profiles and flags on one
// pixel format, each finding the functions and flags of its own kind, a refill that writes
// each variable once, and the tables of each kind swapped in on a switch back.

#include "BindingTestFlags.h"
#include "BindingTestSupport.h"
#include "WindowsContextTables.h"
#include "RegistryTables.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace OpenGL;
using namespace OpenGL::Internal;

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

// Every variable (both hand-written tables' and the registry's) and every flag by name, as a
// number: what a program can see of the layer's readiness for a context.
using LayerView = std::map<std::string, INT_PTR>;

LayerView ViewOfLayer() {
  LayerView view;
  for (const auto& table : {CoreEntryPoints(), ExtensionEntryPoints()}) {
    for (const auto& [name, address] : table) {
      view[name] = reinterpret_cast<INT_PTR>(address);
    }
  }
  for (unsigned index = 0; index < RegistryCommandCount; ++index) {
    PROC address = nullptr;
    std::memcpy(&address, RegistryCommands[index].Variable, sizeof address);
    view[RegistryCommands[index].Name] = reinterpret_cast<INT_PTR>(address);
  }
  for (unsigned index = 0; index < RegistryVersionCount; ++index) {
    if (RegistryVersionFlags[index]) {
      view["version " + std::to_string(index)] = *RegistryVersionFlags[index];
    }
  }
  for (unsigned index = 0; index < RegistryExtensionCount; ++index) {
    view[ExtensionNames[index].Name] = *ExtensionNames[index].Flag;
  }
  for (const auto* flags : {&GLExtensionFlags, &GLUExtensionFlags}) {
    for (const auto& [name, flag] : *flags) {
      view[name] = *flag;
    }
  }
  const std::vector<bool> versions = VersionFlagValues();
  for (std::size_t at = 0; at < versions.size(); ++at) {
    view["first context version " + std::to_string(at)] = versions[at];
  }
  const std::pair<const char*, bool> kind[] = {
      {"GLCoreProfile", GLCoreProfile},
      {"GLCompatibilityProfile", GLCompatibilityProfile},
      {"GLDebugContext", GLDebugContext},
      {"GLForwardCompatibleContext", GLForwardCompatibleContext},
      {"GLRobustAccessContext", GLRobustAccessContext},
      {"GLNoErrorContext", GLNoErrorContext}};
  for (const auto& [name, value] : kind) {
    view[name] = value;
  }
  return view;
}

// The names whose values differ, for a message that says where.
std::vector<std::string> Differences(const LayerView& expected, const LayerView& seen) {
  std::vector<std::string> names;
  for (const auto& [name, value] : expected) {
    const auto found = seen.find(name);
    if (found == seen.end() || found->second != value) {
      names.push_back(name);
    }
  }
  return names;
}

// Two kinds of context on each of two pixel formats, each kind answering addresses of its own.
struct KindsOnTwoFormats {
  HDC DCs[2];
  HGLRC Contexts[4];
  int Formats[4];
};

KindsOnTwoFormats MakeKindsOnTwoFormats() {
  KindsOnTwoFormats made = {};
  made.DCs[0] = LoadFakeForContextKinds();
  SetFakeAddressesByKind(true);
  made.DCs[1] = OpenOtherDCForContextKinds();
  const GLContextRequest requests[] = {
      Request(3, 3, CoreProfile, false), Request(2, 1, CompatibilityProfile, false),
      Request(2, 1, CompatibilityProfile, false), Request(3, 3, CoreProfile, true)};
  for (int at = 0; at < 4; ++at) {
    made.Contexts[at] = CreateGLContextFor(made.DCs[at / 2], requests[at]);
    made.Formats[at] = at < 2 ? KindsPixelFormat : KindsOtherPixelFormat;
    EXPECT_NE(nullptr, made.Contexts[at]) << LastGLFailure().Text;
  }
  return made;
}

void EndKindsOnTwoFormats(const KindsOnTwoFormats& made) {
  DeactivateGLContext();
  for (HGLRC context : made.Contexts) {
    DestroyGLContext(context);
  }
  CloseTestDC(made.DCs[1]);
  CloseTestDC(made.DCs[0]);
}

HDC DCOf(const KindsOnTwoFormats& made, int context) {
  return made.DCs[context / 2];
}

// What a fresh resolution and LoadGLFunctions give each of the contexts, asked of the driver
// directly with it current.
std::vector<LayerView> FreshViews(const KindsOnTwoFormats& made) {
  std::vector<LayerView> views;
  for (int at = 0; at < 4; ++at) {
    ActivateGLContext(DCOf(made, at), made.Contexts[at]);
    Internal::ResolveExtensionEntryPoints();
    EXPECT_TRUE(LoadGLFunctions()) << LastGLFailure().Text;
    views.push_back(ViewOfLayer());
  }
  return views;
}

// Starts as a process that has met none of the kinds yet; the variables stay as they are.
void ForgetKindsMet() {
  OpenGL::Internal::ForgetContextTables();
  LastPixelFormat = 0;
}

std::size_t LookUpsMade() {
  return FixtureCallsNamed("wglGetProcAddress").size();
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

TEST_F(BindingActivation, ASwitchBackToAKindMetBeforeSwapsInExactlyWhatAFreshLoadGives) {
  const KindsOnTwoFormats made = MakeKindsOnTwoFormats();
  const std::vector<LayerView> fresh = FreshViews(made);
  // The fake tells every kind and format apart: no view may stand for another.
  for (int at = 0; at < 4; ++at) {
    for (int other = at + 1; other < 4; ++other) {
      ASSERT_NE(fresh[at], fresh[other]) << at << " and " << other;
    }
  }
  // 0: 3.3 core and 1: 4.5 compatibility on one format, 2: 4.5 compatibility and 3: 3.3 core
  // debug on the other.
  const std::pair<const char*, std::vector<int>> sequences[] = {
      {"two kinds on one format", {0, 1, 0, 1, 1, 0, 1, 0}},
      {"one kind on two formats", {1, 2, 1, 2, 2, 1}},
      {"one format, then the other", {0, 1, 2, 3, 3, 2, 1, 0}},
      {"every context in turn", {0, 2, 1, 3, 0, 3, 1, 2, 0, 1, 2, 3}},
      {"each context after each other", {3, 0, 3, 1, 3, 2, 0, 1, 0, 2, 1, 2}},
  };
  for (const auto& [title, sequence] : sequences) {
    SCOPED_TRACE(title);
    ForgetKindsMet();
    std::set<int> met;
    int step = 0;
    for (int context : sequence) {
      SCOPED_TRACE("step " + std::to_string(++step) + ", context " + std::to_string(context));
      ClearFixtureCalls();
      ActivateGLContext(DCOf(made, context), made.Contexts[context]);
      EXPECT_EQ(NoFailure, LastGLFailure().Kind) << LastGLFailure().Text;
      EXPECT_EQ(made.Formats[context], LastPixelFormat);
      if (met.count(context)) {
        EXPECT_EQ(0u, LookUpsMade()) << "a kind met before is swapped in";
      } else {
        EXPECT_GT(LookUpsMade(), 100u) << "a kind met first is looked up";
      }
      met.insert(context);
      EXPECT_EQ(std::vector<std::string>{}, Differences(fresh[context], ViewOfLayer()));
    }
  }

  // A LoadGLFunctions of the program's own still asks the driver, and the table follows it.
  ActivateGLContext(DCOf(made, 1), made.Contexts[1]);
  ClearFixtureCalls();
  ASSERT_TRUE(LoadGLFunctions());
  EXPECT_GT(LookUpsMade(), 100u);
  ActivateGLContext(DCOf(made, 2), made.Contexts[2]);
  ClearFixtureCalls();
  ActivateGLContext(DCOf(made, 1), made.Contexts[1]);
  EXPECT_EQ(0u, LookUpsMade());
  EXPECT_EQ(std::vector<std::string>{}, Differences(fresh[1], ViewOfLayer()));
  EndKindsOnTwoFormats(made);

  // An unload forgets every table with the variables: the next kinds are looked up afresh.
  UnloadGLLibraries();
  EXPECT_EQ(std::vector<std::string>{}, SetEntryPoints());
  const KindsOnTwoFormats again = MakeKindsOnTwoFormats();
  for (int context : {0, 1, 2, 3}) {
    SCOPED_TRACE("after the unload, context " + std::to_string(context));
    ClearFixtureCalls();
    ActivateGLContext(DCOf(again, context), again.Contexts[context]);
    EXPECT_GT(LookUpsMade(), 100u);
    const LayerView activated = ViewOfLayer();
    Internal::ResolveExtensionEntryPoints();
    ASSERT_TRUE(LoadGLFunctions());
    EXPECT_EQ(std::vector<std::string>{}, Differences(ViewOfLayer(), activated));
  }
  EndKindsOnTwoFormats(again);
}

TEST_F(BindingActivation, MoreKindsThanTablesDropTheOneActivatedLongestAgo) {
  const KindsOnTwoFormats made = MakeKindsOnTwoFormats();
  const std::vector<LayerView> fresh = FreshViews(made);
  ForgetKindsMet();
  // Room for the two kinds of the first format and no more; the third one pushes out the kind
  // activated longest ago (0, since 1 was activated after it).
  const unsigned limit = OpenGL::Internal::ContextTableLimit;
  ASSERT_GE(limit, 2u);
  for (int context : {0, 1}) {
    ActivateGLContext(DCOf(made, context), made.Contexts[context]);
  }
  // Fills every other table with kinds of made-up formats by hand: the contexts of the second
  // format, each reported on formats no device context has.
  int madeUpFormat = 100;
  for (unsigned filled = 2; filled < limit; ++filled) {
    SetFakePixelFormatOf(made.DCs[1], ++madeUpFormat);
    ActivateGLContext(made.DCs[1], made.Contexts[2]);
  }
  ActivateGLContext(DCOf(made, 1), made.Contexts[1]);
  SetFakePixelFormatOf(made.DCs[1], KindsOtherPixelFormat);
  ClearFixtureCalls();
  ActivateGLContext(DCOf(made, 2), made.Contexts[2]);
  EXPECT_GT(LookUpsMade(), 100u) << "a kind beyond the tables is looked up";
  const std::tuple<int, bool> steps[] = {{1, false}, {2, false}, {0, true}, {1, false}};
  for (const auto& [context, looksUp] : steps) {
    SCOPED_TRACE("context " + std::to_string(context));
    ClearFixtureCalls();
    ActivateGLContext(DCOf(made, context), made.Contexts[context]);
    EXPECT_EQ(looksUp, LookUpsMade() > 0);
    EXPECT_EQ(std::vector<std::string>{}, Differences(fresh[context], ViewOfLayer()));
  }
  EndKindsOnTwoFormats(made);
}

TEST_F(BindingActivation, ASwapSaysWhatTheLoadSaidOfACutList) {
  const KindsOnTwoFormats made = MakeKindsOnTwoFormats();
  SetFakeNullExtensionAt(0);
  const char* const cut = "glGetStringi gives no name for extension 0 of 1; the first 0 were read";
  for (int round = 0; round < 3; ++round) {
    for (int context : {0, 2}) {
      SCOPED_TRACE("round " + std::to_string(round) + ", context " + std::to_string(context));
      ClearFixtureCalls();
      ActivateGLContext(DCOf(made, context), made.Contexts[context]);
      EXPECT_EQ(round > 0, LookUpsMade() == 0);
      EXPECT_EQ(ExtensionListCut, LastGLFailure().Kind);
      EXPECT_STREQ(cut, LastGLFailure().Text);
      EXPECT_FALSE(GL_ARB_debug_output);
    }
  }
  EndKindsOnTwoFormats(made);
}

TEST_F(BindingActivation, LoadGLFunctionsAsksForEachNameOnceTheListReadersIncluded) {
  const KindsOnTwoFormats made = MakeKindsOnTwoFormats();
  for (int context = 0; context < 4; ++context) {
    SCOPED_TRACE("context " + std::to_string(context));
    ActivateGLContext(DCOf(made, context), made.Contexts[context]);
    ClearFixtureCalls();
    ASSERT_TRUE(LoadGLFunctions());
    std::map<std::string, int> asked;
    for (const std::string& call : FixtureCallsNamed("wglGetProcAddress")) {
      ++asked[call];
    }
    ASSERT_GT(asked.size(), 100u);
    for (const auto& [call, times] : asked) {
      EXPECT_EQ(1, times) << call;
    }
    const std::string format = " " + std::to_string(made.Formats[context]);
    for (const char* reader : {"glGetStringi", "wglGetExtensionsStringARB"}) {
      EXPECT_EQ(1u, asked.count("wglGetProcAddress " + std::string(reader) + format)) << reader;
    }
    // The registry's variables hold what the list reading was given.
    EXPECT_EQ(LookUpGLFunction("glGetStringi"), AsProc(OpenGL::glGetStringi));
    EXPECT_EQ(LookUpGLFunction("wglGetExtensionsStringARB"),
              AsProc(OpenGL::wglGetExtensionsStringARB));
    EXPECT_NE(nullptr, OpenGL::glGetStringi);
  }
  EndKindsOnTwoFormats(made);
}

TEST_F(BindingActivation, AContextThatDidNotBecomeCurrentGetsNoTableButTheLoadsAnswer) {
  const KindsOnTwoFormats made = MakeKindsOnTwoFormats();
  for (int context : {0, 2}) {
    ActivateGLContext(DCOf(made, context), made.Contexts[context]);
  }
  ASSERT_TRUE(GLVersion_4_5);
  // The driver says each activation succeeded and leaves no context current.
  SetFakeFailingCall("wglGetCurrentContext", ERROR_INVALID_HANDLE);
  for (int context : {0, 2}) {
    SCOPED_TRACE("context " + std::to_string(context));
    ActivateGLContext(DCOf(made, context), made.Contexts[context]);
    EXPECT_EQ(NothingCurrent, LastGLFailure().Kind) << LastGLFailure().Text;
    EXPECT_FALSE(GLVersion_3_3);
    EXPECT_EQ(nullptr, OpenGL::glIsBuffer);
  }
  SetFakeFailingCall("wglGetCurrentContext", 0);
  ClearFixtureCalls();
  ActivateGLContext(DCOf(made, 0), made.Contexts[0]);
  EXPECT_EQ(0u, LookUpsMade()) << "its table is kept";
  EXPECT_EQ(NoFailure, LastGLFailure().Kind);
  EXPECT_TRUE(GLVersion_3_3);
  EXPECT_TRUE(GLCoreProfile);
  EndKindsOnTwoFormats(made);
}
