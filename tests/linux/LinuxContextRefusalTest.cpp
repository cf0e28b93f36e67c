// The GLX and EGL operations' refusals on the fake libGL.so.1 and libEGL.so.1 beside the test
// program: for each, its kind, text and code, nothing left behind that the fake made, and the
// calling thread's current context as it was. The X errors come through the program's own X
// display (DISPLAY), raised by the fake as Xlib would.

// NOTE: before OpenGL.h, whose Xlib defines None, which GoogleTest uses as a name.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "OpenGL.h"

#include "LinuxTestDisplay.h"

using namespace OpenGL;

namespace {

// SetUp and TearDown both clear these, so no setting passes from one test to the next. A new
// variable used by a refusal row belongs here too. FAKE_LIBEGL_MISSING is not among them, and the
// test that sets it unsets it.
const char* const FakeVariables[] = {
    "FAKE_GLX_NO_CONFIGS",     "FAKE_GLX_REFUSE_CONTEXT", "FAKE_GLX_DEPTH_BITS",
    "FAKE_GLX_REFUSE_ATTRIBS", "FAKE_GLX_REFUSE_CURRENT", "FAKE_GLX_REFUSE_PBUFFER",
    "FAKE_GLX_REFUSE_SWAP",    "FAKE_GLX_EXTENSIONS",     "FAKE_GL_VERSION",
    "FAKE_EGL_REFUSE_CONTEXT", "FAKE_EGL_EXTENSIONS"};

// What the fake offers unless a case says otherwise.
const char* const OfferedGLX =
    "GLX_ARB_create_context GLX_ARB_create_context_profile GLX_EXT_swap_control";

// Loads the libraries anew for each test and unloads them afterwards. The tests share the X
// display, the fake's count of live objects and the server's first GLX error code through its
// members.
class FakeContexts : public testing::Test {
protected:
  void SetUp() override {
    for (const char* variable : FakeVariables) {
      unsetenv(variable);
    }
    setenv("FAKE_GLX_EXTENSIONS", OfferedGLX, 1);
    display = TestDisplay();
    ASSERT_NE(display, nullptr) << "no X display: DISPLAY must name one";
    ASSERT_TRUE(LoadGLLibraries()) << LastGLFailure().Text;
    // The symbol is looked up in the very library the layer loaded, so a null result shows that
    // another libGL was found first.
    liveObjects = reinterpret_cast<int (*)()>(dlsym(GLLibraryHandle, "FakeLibGLLiveObjects"));
    ASSERT_NE(liveObjects, nullptr) << "the fake libGL.so.1 is not beside the test program";
    int major = 0;
    int events = 0;
    // The X server assigns GLX its error codes, so the expected codes are counted from this base.
    // With a base of 150, GLXBadContext is 150 and GLXBadProfileARB is 163.
    ASSERT_TRUE(XQueryExtension(display, "GLX", &major, &events, &glxErrors));
  }

  // GoogleTest runs this even when an assertion in SetUp failed, so the display may still be null.
  // The context is released while the library's functions are still loaded.
  void TearDown() override {
    for (const char* variable : FakeVariables) {
      unsetenv(variable);
    }
    if (display) {
      DeactivateGLXContext(display);
    }
    UnloadGLLibraries();
  }

  Display* display = nullptr;
  // Points into the loaded library, so it must not be called after UnloadGLLibraries.
  int (*liveObjects)() = nullptr;
  int glxErrors = 0;
};

// One row of the GLX table: a variable that makes the fake refuse, the operation to try under it,
// and the failure the layer must then report.
struct Refusal {
  const char* Name;
  // The variable set, and its value.
  const char* Variable;
  const char* Value;
  // Gives true when the operation succeeded, which the test counts as wrong. The context passed in
  // is the spare one, not the current one.
  std::function<bool(Display*, GLXFBConfig, GLXContext)> Operation;
  GLFailureKind Kind;
  // A string rather than a pointer, because some texts are put together at run time from
  // glxErrors.
  std::string Text;
  unsigned long Code;
};

// Makes one context current, then runs each row with its variable set. Every refusal must be
// reported once, leave the live count unchanged and leave context, drawable and display current as
// they were.
TEST_F(FakeContexts, EachGLXRefusalTellsWhyAndLeavesTheCurrentContextAsItWas) {
  GLXFBConfig config = nullptr;
  ASSERT_TRUE(ChooseGLXConfig(display, 0, GLContextRequest{}, config)) << LastGLFailure().Text;
  const GLXContext current = CreateGLXContextFor(display, config, GLContextRequest{});
  ASSERT_NE(current, nullptr) << LastGLFailure().Text;
  // No window of this program has this number. It only has to be recognised again after each
  // refusal.
  const GLXDrawable drawable = 0x42;
  ASSERT_TRUE(ActivateGLXContext(display, drawable, drawable, current)) << LastGLFailure().Text;

  // Turns a request into an operation for the table. The inner lambda copies the request, so it
  // does not depend on the argument's lifetime.
  const auto create = [](const GLContextRequest& request) {
    return [request](Display* on, GLXFBConfig with, GLXContext) {
      return CreateGLXContextFor(on, with, request) != nullptr;
    };
  };
  GLContextRequest core;
  GLContextRequest sharing;
  sharing.ShareWith = current;
  GLContextRequest compatibility;
  compatibility.Profile = CompatibilityProfile;
  const std::string glx = " from X_GLXCreateContextAttribsARB";
  const std::vector<Refusal> refusals = {
      {"no config", "FAKE_GLX_NO_CONFIGS", "1",
       [](Display* on, GLXFBConfig, GLXContext) {
         // A local result keeps the refused choice away from the config that the other rows use.
         GLXFBConfig none = nullptr;
         return ChooseGLXConfig(on, 0, GLContextRequest{}, none);
       },
       NoPixelFormat, "no GLX config of screen 0 draws OpenGL in RGBA to windows", 0},
      {"config short of depth", "FAKE_GLX_DEPTH_BITS", "16",
       [](Display* on, GLXFBConfig, GLXContext) {
         GLXFBConfig none = nullptr;
         return ChooseGLXConfig(on, 0, GLContextRequest{}, none);
       },
       NoPixelFormat, "no GLX config with 24 depth bits; the most offered is 16", 0},
      {"context refused", "FAKE_GLX_REFUSE_ATTRIBS", "silent", create(core), ContextRefused,
       "the driver refused version 3.3 core", 0},
      {"version refused", "FAKE_GLX_REFUSE_ATTRIBS", "version", create(core), VersionRefused,
       "the driver refused version 3.3 core: X error BadMatch (8)" + glx, 8},
      {"profile refused", "FAKE_GLX_REFUSE_ATTRIBS", "profile", create(core), VersionRefused,
       "the driver refused the core profile of version 3.3: X error GLXBadProfileARB (" +
           std::to_string(glxErrors + 13) + ")" + glx,
       static_cast<unsigned long>(glxErrors + 13)},
      {"share refused", "FAKE_GLX_REFUSE_ATTRIBS", "share", create(sharing), ShareRefused,
       "the context to share with is not a live context: X error GLXBadContext (" +
           std::to_string(glxErrors) + ")" + glx,
       static_cast<unsigned long>(glxErrors)},
      {"extension missing", "FAKE_GLX_EXTENSIONS", "GLX_EXT_swap_control", create(core),
       ExtensionMissing, "GLX_ARB_create_context is not offered: a core-profile context needs it",
       0},
      {"legacy version short", "FAKE_GLX_EXTENSIONS", "GLX_EXT_swap_control", create(compatibility),
       ExtensionMissing,
       "GLX_ARB_create_context is not offered, and the driver's legacy context is OpenGL 2.1: "
       "3.3 compatibility was asked for",
       0},
      {"legacy context refused", "FAKE_GLX_REFUSE_CONTEXT", "1",
       [](Display* on, GLXFBConfig with, GLXContext) {
         // A row names only one variable, so the operation changes the second one itself. The loop
         // puts the offered list back afterwards.
         setenv("FAKE_GLX_EXTENSIONS", "", 1);
         GLContextRequest highest;
         highest.Profile = CompatibilityProfile;
         // Asking for the highest version there is avoids the refusal of the row above, where 3.3
         // is more than the legacy context's 2.1. The call then gets as far as
         // glXCreateNewContext.
         highest.MajorVersion = HighestGLVersion;
         return CreateGLXContextFor(on, with, highest) != nullptr;
       },
       ContextRefused, "glXCreateNewContext failed", 0},
      {"activation failed", "FAKE_GLX_REFUSE_CURRENT", "1",
       [](Display* on, GLXFBConfig, GLXContext other) {
         // Uses the spare context and another drawable, so an activation that took effect would
         // show in the checks for current and 0x42.
         return ActivateGLXContext(on, 0x43, 0x43, other);
       },
       ActivationFailed, "glXMakeContextCurrent failed", 0},
      {"pbuffer refused", "FAKE_GLX_REFUSE_PBUFFER", "1",
       [](Display* on, GLXFBConfig with, GLXContext) {
         // A GLX pbuffer is a number and not a pointer, so 0 means that none was made.
         return CreateGLXPbuffer(on, with, 8, 8) != 0;
       },
       SurfaceRefused, "glXCreatePbuffer failed: X error BadAlloc (11) from X_GLXCreatePbuffer",
       11},
      {"swap interval refused", "FAKE_GLX_REFUSE_SWAP", "1",
       [](Display*, GLXFBConfig, GLXContext) { return SetSwapInterval(2); }, SwapIntervalRefused,
       "the driver refused the swap interval 2: X error BadValue (2) from X_GLXVendorPrivate", 2},
      {"adaptive interval", "FAKE_GLX_EXTENSIONS", OfferedGLX,
       [](Display*, GLXFBConfig, GLXContext) { return SetSwapInterval(-1); }, ExtensionMissing,
       "GLX_EXT_swap_control_tear is not offered: the adaptive swap interval -1 needs it", 0},
      {"no swap extension", "FAKE_GLX_EXTENSIONS", "GLX_ARB_create_context",
       [](Display*, GLXFBConfig, GLXContext) { return SetSwapInterval(1); }, ExtensionMissing,
       "neither GLX_EXT_swap_control nor GLX_MESA_swap_control is offered", 0},
  };
  // Made before the loop, so it is already in each row's live count and does not look like
  // something left behind.
  const GLXContext other = CreateGLXContextFor(display, config, GLContextRequest{});
  ASSERT_NE(other, nullptr);
  std::vector<std::string> heard;
  // The callback is a plain function pointer, so its lambda can capture nothing. A static pointer
  // can be used without capture and leads it to the local vector.
  static std::vector<std::string>* hearing = nullptr;
  hearing = &heard;
  const GLFailureCallback previous =
      SetGLFailureCallback([](GLFailure failure) { hearing->push_back(failure.Text); });
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.Name);
    setenv(refusal.Variable, refusal.Value, 1);
    // Counted afresh for each row, so one row that leaves an object behind does not make the later
    // rows fail.
    const int live = liveObjects();
    heard.clear();
    EXPECT_FALSE(refusal.Operation(display, config, other));
    // Copied at once, before the calls below can change the layer's record.
    const GLFailure failure = LastGLFailure();
    EXPECT_EQ(failure.Kind, refusal.Kind);
    EXPECT_EQ(failure.Text, refusal.Text);
    EXPECT_EQ(failure.Code, refusal.Code);
    // Comparing the whole vector also checks the number of calls: a refusal reported twice, or not
    // at all, fails here.
    EXPECT_EQ(heard, std::vector<std::string>{refusal.Text});
    EXPECT_EQ(liveObjects(), live);
    // These ask GLX itself rather than the layer, so they show the thread's real state after the
    // refusal.
    EXPECT_EQ(glXGetCurrentContext(), current);
    EXPECT_EQ(glXGetCurrentDrawable(), drawable);
    EXPECT_EQ(glXGetCurrentDisplay(), display);
    unsetenv(refusal.Variable);
    // Must follow the unsetenv, because for some rows that has just removed this same variable.
    setenv("FAKE_GLX_EXTENSIONS", OfferedGLX, 1);
  }
  // The callback writes to a vector that ends with this test, so it must not stay installed.
  SetGLFailureCallback(previous);
  DestroyGLXContext(display, other);
  DestroyGLXContext(display, current);
  // Reaches zero only if these two contexts were the last live objects of the fake.
  EXPECT_EQ(liveObjects(), 0);
}

TEST_F(FakeContexts, TheSwapIntervalIsSetAndReadBackThroughEitherGLXExtension) {
  GLXFBConfig config = nullptr;
  ASSERT_TRUE(ChooseGLXConfig(display, 0, GLContextRequest{}, config));
  const GLXContext context = CreateGLXContextFor(display, config, GLContextRequest{});
  ASSERT_NE(context, nullptr);
  ASSERT_TRUE(ActivateGLXContext(display, 0x42, 0x42, context));
  // Each list offers just one of the two swap control extensions, so both ways of setting and
  // reading the interval are taken.
  for (const char* extensions : {"GLX_ARB_create_context GLX_ARB_create_context_profile "
                                 "GLX_EXT_swap_control",
                                 "GLX_ARB_create_context GLX_ARB_create_context_profile "
                                 "GLX_MESA_swap_control"}) {
    SCOPED_TRACE(extensions);
    setenv("FAKE_GLX_EXTENSIONS", extensions, 1);
    // Each value differs from the one before, also from the final 1 of the first list to the 0 of
    // the second, so a set that did nothing shows in the value read back.
    for (const int wanted : {0, 3, 1}) {
      ASSERT_TRUE(SetSwapInterval(wanted)) << LastGLFailure().Text;
      // None of the wanted values, so a read that claims success without writing is noticed.
      int interval = -7;
      ASSERT_TRUE(SwapInterval(interval)) << LastGLFailure().Text;
      EXPECT_EQ(interval, wanted);
      // A successful call must also leave no failure on record.
      EXPECT_EQ(LastGLFailure().Kind, NoFailure);
    }
  }
  DestroyGLXContext(display, context);
}

// Does for EGL what the GLX test does, but without the callback or a live count: it checks the
// reported failure and that context and display stay current.
TEST_F(FakeContexts, EachEGLRefusalTellsWhyAndLeavesTheCurrentContextAsItWas) {
  const EGLDisplay egl = OpenEGLDisplay(DefaultPlatform, nullptr);
  ASSERT_NE(egl, nullptr) << LastGLFailure().Text;
  EGLConfig config = nullptr;
  GLContextRequest es;
  es.Profile = ESProfile;
  es.MajorVersion = 3;
  es.MinorVersion = 2;
  // No surface type is asked for, as the context is made current without surfaces below.
  ASSERT_TRUE(ChooseEGLConfig(egl, es, 0, config)) << LastGLFailure().Text;
  const EGLContext current = CreateEGLContextFor(egl, config, es);
  ASSERT_NE(current, nullptr) << LastGLFailure().Text;
  ASSERT_TRUE(ActivateEGLContext(egl, nullptr, nullptr, current)) << LastGLFailure().Text;
  // Each row is a call of CreateEGLContextFor, so it holds the arguments instead of a function.
  // The texts are fixed because EGL error codes do not vary as GLX ones do.
  struct EGLRefusal {
    const char* Name;
    const char* Variable;
    const char* Value;
    GLContextRequest Request;
    EGLConfig Config;
    GLFailureKind Kind;
    const char* Text;
    unsigned long Code;
  };
  // The first row has a usable config and the fake refuses the context. The second passes a null
  // config, which stands for EGL_NO_CONFIG_KHR, while the offered list lacks the extension for it.
  const EGLRefusal refusals[] = {
      {"version refused", "FAKE_EGL_REFUSE_CONTEXT", "1", es, config, VersionRefused,
       "the driver refused version 3.2 ES: eglCreateContext failed: EGL_BAD_MATCH (0x3009)",
       0x3009},
      {"no config context", "FAKE_EGL_EXTENSIONS", "EGL_KHR_create_context", es, nullptr,
       ExtensionMissing,
       "EGL_KHR_no_config_context is not offered: a context without a config "
       "(EGL_NO_CONFIG_KHR) needs it",
       0},
  };
  for (const EGLRefusal& refusal : refusals) {
    SCOPED_TRACE(refusal.Name);
    setenv(refusal.Variable, refusal.Value, 1);
    EXPECT_EQ(CreateEGLContextFor(egl, refusal.Config, refusal.Request), nullptr);
    EXPECT_EQ(LastGLFailure().Kind, refusal.Kind);
    EXPECT_STREQ(LastGLFailure().Text, refusal.Text);
    EXPECT_EQ(LastGLFailure().Code, refusal.Code);
    EXPECT_EQ(eglGetCurrentContext(), current);
    EXPECT_EQ(eglGetCurrentDisplay(), egl);
    // Nothing is set again here, since SetUp gives no EGL variable a value.
    unsetenv(refusal.Variable);
  }
  DeactivateEGLContext(egl);
  DestroyEGLContext(egl, current);
  CloseEGLDisplay(egl);
}

} // namespace

namespace {

TEST_F(FakeContexts, AnEGLLibraryWithoutTheConfigFunctionsOpensNoDisplay) {
  // SetUp has already loaded the libraries, so they are unloaded first and the next load meets the
  // changed setting.
  UnloadGLLibraries();
  setenv("FAKE_LIBEGL_MISSING", "eglGetConfigAttrib", 1);
  ASSERT_TRUE(LoadGLLibraries()) << LastGLFailure().Text;
  // Needed only during the load, and cleared at once so that later loads find the whole library.
  unsetenv("FAKE_LIBEGL_MISSING");
  EXPECT_EQ(OpenEGLDisplay(DefaultPlatform, nullptr), nullptr);
  EXPECT_EQ(LastGLFailure().Kind, LibraryLacksFunctions);
  EXPECT_STREQ(LastGLFailure().Text,
               "the EGL library lacks the display, config and context functions");
  // From here on no library is loaded, and each operation must refuse by itself. TearDown later
  // deactivates and unloads once more in this state.
  UnloadGLLibraries();
  // The surfaceless platform takes no native display, so any non-null pointer is wrong.
  // InvalidRequest rather than LibraryNotLoaded shows that the arguments are checked before the
  // library.
  EXPECT_EQ(OpenEGLDisplay(SurfacelessPlatform, reinterpret_cast<void*>(1)), nullptr);
  EXPECT_EQ(LastGLFailure().Kind, InvalidRequest);
  EXPECT_FALSE(ActivateEGLContext(nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(LastGLFailure().Kind, LibraryNotLoaded);
  EXPECT_STREQ(LastGLFailure().Text, "no EGL library is loaded");
  // The X display is still open, so the refusal comes from the missing library alone.
  EXPECT_FALSE(ActivateGLXContext(display, 0, 0, nullptr));
  EXPECT_EQ(LastGLFailure().Kind, LibraryNotLoaded);
  EXPECT_STREQ(LastGLFailure().Text, "no OpenGL library is loaded");
  int interval = 9;
  EXPECT_FALSE(SwapInterval(interval));
  EXPECT_EQ(LastGLFailure().Kind, LibraryNotLoaded);
  // A failed read must leave the caller's variable untouched, so the 9 has to survive.
  EXPECT_EQ(interval, 9);
}

} // namespace
