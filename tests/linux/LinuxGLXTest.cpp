// GLX contexts of the layer on Mesa's own libraries, on the X display DISPLAY names (the tests'
// virtual display): configs, each kind of context, a window and a pbuffer, sharing, the swap
// interval, samples and sRGB, and refusals that leave the thread's current context as it was.

// NOTE: before OpenGL.h, whose Xlib defines None, which GoogleTest uses as a name.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "OpenGL.h"

#include "LinuxTestDisplay.h"

using namespace OpenGL;

namespace {

// The GL constants the checks read back.
constexpr GLenum ContextFlags = 0x821E;
constexpr GLenum ProfileMask = 0x9126;
constexpr GLenum SamplesOf = 0x80A9;
constexpr GLenum ResetStrategy = 0x8256;
constexpr GLenum LoseContextOnReset = 0x8252;
// Bits of the ContextFlags value. The test masks the value with these four, so another bit set by
// a driver does not fail it.
constexpr GLint ForwardCompatibleBit = 1;
constexpr GLint DebugBit = 2;
constexpr GLint RobustAccessBit = 4;
constexpr GLint NoErrorBit = 8;
constexpr GLenum Texture2D = 0x0DE1;
constexpr GLenum RGBA = 0x1908;
constexpr GLenum UnsignedByte = 0x1401;
constexpr GLenum ColorBufferBit = 0x4000;
// This and the next two concern GLX configs, not GL state: they are used with
// glXGetFBConfigAttrib, which needs no current context. PbufferBit is one bit of the DrawableType
// value.
constexpr int SRGBCapable = 0x20B2;
constexpr int DrawableType = 0x8010;
constexpr int PbufferBit = 4;

typedef void (*ClearColorFunction)(GLfloat, GLfloat, GLfloat, GLfloat);
typedef void (*ClearFunction)(GLbitfield);
typedef void (*ReadPixelsFunction)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
typedef void (*GetIntegervFunction)(GLenum, GLint*);
typedef const GLubyte* (*GetStringFunction)(GLenum);
typedef void (*GenTexturesFunction)(GLsizei, GLuint*);
typedef void (*BindTextureFunction)(GLenum, GLuint);
typedef GLboolean (*IsTextureFunction)(GLuint);
typedef void (*FinishFunction)();

// glGetIntegerv writes nothing for a name the context does not know, so the value starts at -1,
// which cannot be mistaken for a real 0.
GLint Integer(GLenum name) {
  GLint value = -1;
  LookUpGLFunction<GetIntegervFunction>("glGetIntegerv")(name, &value);
  return value;
}

// Asks the context that is current at the time of the call. An empty string stands for a null
// answer, and the sscanf in the test then finds no version in it.
std::string Version() {
  const GLubyte* text = LookUpGLFunction<GetStringFunction>("glGetString")(0x1F02);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// Clears the current drawable to the colour and reads its lower left pixel back.
std::vector<unsigned> ClearAndRead(float red, float green, float blue) {
  LookUpGLFunction<ClearColorFunction>("glClearColor")(red, green, blue, 1.0f);
  LookUpGLFunction<ClearFunction>("glClear")(ColorBufferBit);
  LookUpGLFunction<FinishFunction>("glFinish")();
  // One RGBA pixel is four bytes. Zeroed first, so a read that fails gives black and not leftover
  // stack contents.
  unsigned char pixel[4] = {};
  LookUpGLFunction<ReadPixelsFunction>("glReadPixels")(0, 0, 1, 1, RGBA, UnsignedByte, pixel);
  return {pixel[0], pixel[1], pixel[2]};
}

// Keeps the X display and everything made on it. The helpers build on each other: Config feeds
// Context, Pbuffer and MakeWindow, and CurrentOnWindow joins them into a context ready to draw.
// What they make is listed as it is made, so a test may stop at any assertion.
class LinuxGLX : public testing::Test {
protected:
  // If an assertion fails here the test's body is skipped, but TearDown still runs; that is why it
  // checks the display for null.
  void SetUp() override {
    display = TestDisplay();
    ASSERT_NE(display, nullptr) << "no X display: DISPLAY must name one with GLX";
    ASSERT_TRUE(LoadGLLibraries()) << LastGLFailure().Text;
    screen = DefaultScreen(display);
  }

  void TearDown() override {
    if (display) {
      // GLX keeps a context alive for as long as it is current, even after it is destroyed, so the
      // thread lets go of it first. The drawables go after the contexts that drew on them.
      DeactivateGLXContext(display);
      for (GLXContext context : contexts) {
        DestroyGLXContext(display, context);
      }
      for (GLXPbuffer pbuffer : pbuffers) {
        DestroyGLXPbuffer(display, pbuffer);
      }
      for (Window window : windows) {
        XDestroyWindow(display, window);
      }
    }
  }

  // Reports a failure without ending the test, as a function with a result cannot use ASSERT. A
  // caller that needs the config has to check it for null.
  GLXFBConfig Config(const GLContextRequest& request) {
    GLXFBConfig config = nullptr;
    EXPECT_TRUE(ChooseGLXConfig(display, screen, request, config)) << LastGLFailure().Text;
    return config;
  }

  // Lists the context for TearDown only if it was made. The test sees null otherwise, with the
  // failure already reported.
  GLXContext Context(GLXFBConfig config, const GLContextRequest& request) {
    GLXContext context = CreateGLXContextFor(display, config, request);
    EXPECT_NE(context, nullptr) << LastGLFailure().Text;
    if (context) {
      contexts.push_back(context);
    }
    return context;
  }

  // The size hardly matters, since ClearAndRead looks at a single corner pixel. 0 is the X id for
  // no resource, so it is not listed.
  GLXPbuffer Pbuffer(GLXFBConfig config) {
    const GLXPbuffer pbuffer = CreateGLXPbuffer(display, config, 16, 16);
    EXPECT_NE(pbuffer, 0u) << LastGLFailure().Text;
    if (pbuffer) {
      pbuffers.push_back(pbuffer);
    }
    return pbuffer;
  }

  // Makes the window with the config's own visual, which GLX needs in order to make a context of
  // that config current on it. Returns 0 if the config has no visual, as can happen with one meant
  // only for pbuffers.
  Window MakeWindow(GLXFBConfig config) {
    XVisualInfo* visual = glXGetVisualFromFBConfig(display, config);
    EXPECT_NE(visual, nullptr);
    if (!visual) {
      return 0;
    }
    XSetWindowAttributes attributes = {};
    // The config's visual may differ from the root window's, and X then refuses a window that has
    // no colormap of the same visual.
    attributes.colormap =
        XCreateColormap(display, RootWindow(display, screen), visual->visual, AllocNone);
    const Window window =
        XCreateWindow(display, RootWindow(display, screen), 0, 0, 64, 64, 0, visual->depth,
                      InputOutput, visual->visual, CWColormap, &attributes);
    // Freed only here, because creating the window still read the depth and the visual from it.
    XFree(visual);
    XMapWindow(display, window);
    // A round trip to the server, so the window exists and is mapped before GLX is given it; any X
    // error from making it arrives here and not in a later call.
    XSync(display, False);
    windows.push_back(window);
    return window;
  }

  // A context of the request made current on a window of its own.
  GLXContext CurrentOnWindow(const GLContextRequest& request) {
    const GLXFBConfig config = Config(request);
    if (!config) {
      return nullptr;
    }
    const GLXContext context = Context(config, request);
    const Window window = MakeWindow(config);
    // By now both are already in the fixture's lists, so whichever one was made is still cleaned
    // up.
    if (!context || !window) {
      return nullptr;
    }
    // A failed activation is reported but the context is returned all the same, so a non-null
    // result alone does not prove that it is current.
    EXPECT_TRUE(ActivateGLXContext(display, window, window, context)) << LastGLFailure().Text;
    return context;
  }

  // A null list becomes an empty one, so that every extension then counts as not offered.
  std::string Extensions() {
    const char* list = glXQueryExtensionsString(display, screen);
    return list ? list : "";
  }

  // Puts spaces around both the list and the name to match whole names only. Otherwise
  // GLX_ARB_create_context would be found inside GLX_ARB_create_context_robustness.
  bool Offered(const char* name) {
    const std::string list = " " + Extensions() + " ";
    return list.find(" " + std::string(name) + " ") != std::string::npos;
  }

  // Comes from TestDisplay and is not closed by the fixture.
  Display* display = nullptr;
  int screen = 0;
  std::vector<GLXContext> contexts;
  std::vector<GLXPbuffer> pbuffers;
  std::vector<Window> windows;
};

// One request per kind, each made current on a window and on a pbuffer: the version, the
// profile and the flags the context reports.
struct KindCase {
  const char* Name;
  int Major;
  int Minor;
  GLProfile Profile;
  bool ForwardCompatible;
  bool Debug;
  bool RobustAccess;
  bool NoError;
  // What the context must report for ProfileMask: 1 for core, 2 for compatibility.
  GLint Mask;
  // The bits expected in ContextFlags, before allowing for a driver that does not offer no-error
  // contexts.
  GLint Flags;
};

// Each case with an option sets exactly one, so a wrong flag read back points to the option that
// caused it.
const KindCase KindCases[] = {
    {"4.5 compatibility", 4, 5, CompatibilityProfile, false, false, false, false, 2, 0},
    {"3.3 core", 3, 3, CoreProfile, false, false, false, false, 1, 0},
    {"4.5 core", 4, 5, CoreProfile, false, false, false, false, 1, 0},
    {"highest core", HighestGLVersion, 0, CoreProfile, false, false, false, false, 1, 0},
    {"3.3 core forward-compatible", 3, 3, CoreProfile, true, false, false, false, 1,
     ForwardCompatibleBit},
    {"4.5 core debug", 4, 5, CoreProfile, false, true, false, false, 1, DebugBit},
    {"4.5 core robust", 4, 5, CoreProfile, false, false, true, false, 1, RobustAccessBit},
    {"4.5 core no-error", 4, 5, CoreProfile, false, false, false, true, 1, NoErrorBit},
};

// Takes each kind through its whole life: chosen, made, current on a window, drawn, moved to a
// pbuffer, drawn again and released.
TEST_F(LinuxGLX, EachKindOfContextDrawsOnAWindowAndAPbuffer) {
  for (const KindCase& kind : KindCases) {
    SCOPED_TRACE(kind.Name);
    GLContextRequest request;
    request.MajorVersion = kind.Major;
    request.MinorVersion = kind.Minor;
    request.Profile = kind.Profile;
    request.ForwardCompatible = kind.ForwardCompatible;
    request.Debug = kind.Debug;
    request.RobustAccess = kind.RobustAccess;
    request.NoError = kind.NoError;
    const GLXFBConfig config = Config(request);
    ASSERT_NE(config, nullptr);
    // Robust access is a promise to the caller, so without the extension the request must fail and
    // name what is missing. No-error is treated differently further down: it is dropped without a
    // failure.
    if (kind.RobustAccess && !Offered("GLX_ARB_create_context_robustness")) {
      // Mesa on a virtual display without DRI offers no robustness.
      EXPECT_EQ(CreateGLXContextFor(display, config, request), nullptr);
      EXPECT_EQ(LastGLFailure().Kind, ExtensionMissing);
      EXPECT_STREQ(LastGLFailure().Text, "GLX_ARB_create_context_robustness is not offered: a "
                                         "context with robust access needs it");
      continue;
    }
    const GLXContext context = Context(config, request);
    ASSERT_NE(context, nullptr);
    const Window window = MakeWindow(config);
    ASSERT_TRUE(ActivateGLXContext(display, window, window, context)) << LastGLFailure().Text;
    EXPECT_EQ(glXGetCurrentContext(), context);
    EXPECT_EQ(glXGetCurrentDrawable(), window);
    int major = 0;
    int minor = 0;
    // Desktop version strings start with the number, so nothing is skipped: "4.5 (Core Profile)"
    // gives 4 and 5.
    ASSERT_EQ(std::sscanf(Version().c_str(), "%d.%d", &major, &minor), 2) << Version();
    // HighestGLVersion is a marker and not a version, so 4.5 stands in as the least to accept.
    // Otherwise 3.3 becomes 33 and must be reached or passed.
    const int asked = kind.Major == HighestGLVersion ? 45 : kind.Major * 10 + kind.Minor;
    EXPECT_GE(major * 10 + minor, asked) << Version();
    EXPECT_EQ(Integer(ProfileMask), kind.Mask);
    const bool noErrorOffered = Offered("GLX_ARB_create_context_no_error");
    // Where no-error is not offered the context is still made, only without the bit: the case then
    // expects 0 in place of NoErrorBit. The other cases keep their flags.
    const GLint wanted = kind.NoError && !noErrorOffered ? 0 : kind.Flags;
    EXPECT_EQ(Integer(ContextFlags) &
                  (ForwardCompatibleBit | DebugBit | RobustAccessBit | NoErrorBit),
              wanted);
    // A robust context must also report that it is lost on a graphics reset, which is the strategy
    // it was made with.
    if (kind.RobustAccess) {
      EXPECT_EQ(Integer(ResetStrategy), static_cast<GLint>(LoseContextOnReset));
    }
    // A no-error context reads nothing back reliably after an error, so only the others draw.
    EXPECT_EQ(ClearAndRead(1.0f, 0.0f, 0.0f), (std::vector<unsigned>{255, 0, 0}));
    // The same context moves straight from the window to a pbuffer of the same config, with no
    // release between. Blue follows red, so a pixel left over from the window could not pass.
    const GLXPbuffer pbuffer = Pbuffer(config);
    ASSERT_NE(pbuffer, 0u);
    ASSERT_TRUE(ActivateGLXContext(display, pbuffer, pbuffer, context)) << LastGLFailure().Text;
    EXPECT_EQ(glXGetCurrentDrawable(), pbuffer);
    EXPECT_EQ(ClearAndRead(0.0f, 0.0f, 1.0f), (std::vector<unsigned>{0, 0, 255}));
    DeactivateGLXContext(display);
    EXPECT_EQ(glXGetCurrentContext(), nullptr);
  }
}

// Makes three contexts from one config: one that owns a texture, one that shares with it and one
// that does not. The last is the control, showing that the name is visible through sharing and not
// by chance.
TEST_F(LinuxGLX, ASharingContextSeesTheOthersTexture) {
  GLContextRequest request;
  const GLXFBConfig config = Config(request);
  ASSERT_NE(config, nullptr);
  const GLXContext first = Context(config, request);
  ASSERT_NE(first, nullptr);
  request.ShareWith = first;
  const GLXContext sharing = Context(config, request);
  // Cleared again before the third context, which would otherwise share as well.
  request.ShareWith = nullptr;
  const GLXContext alone = Context(config, request);
  ASSERT_NE(sharing, nullptr);
  ASSERT_NE(alone, nullptr);
  const GLXPbuffer pbuffer = Pbuffer(config);
  ASSERT_TRUE(ActivateGLXContext(display, pbuffer, pbuffer, first));
  GLuint texture = 0;
  LookUpGLFunction<GenTexturesFunction>("glGenTextures")(1, &texture);
  // glGenTextures only reserves a name; the texture exists from its first bind, and glIsTexture
  // answers false until then.
  LookUpGLFunction<BindTextureFunction>("glBindTexture")(Texture2D, texture);
  ASSERT_NE(texture, 0u);
  ASSERT_TRUE(ActivateGLXContext(display, pbuffer, pbuffer, sharing));
  EXPECT_TRUE(LookUpGLFunction<IsTextureFunction>("glIsTexture")(texture));
  ASSERT_TRUE(ActivateGLXContext(display, pbuffer, pbuffer, alone));
  EXPECT_FALSE(LookUpGLFunction<IsTextureFunction>("glIsTexture")(texture));
}

// Checks the interval first with nothing current, then on a window. Either of two extensions is
// enough, and without both the two calls must fail.
TEST_F(LinuxGLX, TheSwapIntervalIsSetAndReadBack) {
  // A value no driver would report, so the checks below can tell that a failed SwapInterval left
  // its argument alone.
  int interval = -5;
  EXPECT_FALSE(SwapInterval(interval));
  EXPECT_EQ(LastGLFailure().Kind, NothingCurrent);
  EXPECT_EQ(interval, -5);
  // The interval belongs to the current drawable, so a window has to be current before there is
  // one to set.
  ASSERT_NE(CurrentOnWindow(GLContextRequest{}), nullptr);
  if (!Offered("GLX_EXT_swap_control") && !Offered("GLX_MESA_swap_control")) {
    // Mesa on a virtual display without DRI offers neither; the fake libGL offers each.
    EXPECT_FALSE(SetSwapInterval(1));
    EXPECT_EQ(LastGLFailure().Kind, ExtensionMissing);
    EXPECT_STREQ(LastGLFailure().Text,
                 "neither GLX_EXT_swap_control nor GLX_MESA_swap_control is offered");
    EXPECT_FALSE(SwapInterval(interval));
    EXPECT_EQ(LastGLFailure().Kind, ExtensionMissing);
    EXPECT_EQ(interval, -5);
    return;
  }
  // Goes up to 2 and back to 0, so that lowering the interval is tried too. What is read back must
  // be exactly what was set.
  for (const int wanted : {0, 1, 2, 0}) {
    ASSERT_TRUE(SetSwapInterval(wanted)) << LastGLFailure().Text;
    EXPECT_EQ(LastGLFailure().Kind, NoFailure);
    ASSERT_TRUE(SwapInterval(interval)) << LastGLFailure().Text;
    EXPECT_EQ(interval, wanted);
  }
}

TEST_F(LinuxGLX, FourSamplesAreReadBack) {
  GLContextRequest request;
  request.Samples = 4;
  ASSERT_NE(CurrentOnWindow(request), nullptr);
  // At least 4, because a driver may choose a config with more samples than were asked for.
  EXPECT_GE(Integer(SamplesOf), 4);
  request.Samples = 0;
  // Makes a second window and context, which replace the first pair as current. Asking for 0 must
  // give a config without multisampling, so here the count has to match exactly.
  ASSERT_NE(CurrentOnWindow(request), nullptr);
  EXPECT_EQ(Integer(SamplesOf), 0);
}

// Asks the config itself, so no context or window is needed.
TEST_F(LinuxGLX, AnSRGBConfigIsSRGBCapable) {
  GLContextRequest request;
  request.SRGB = true;
  const GLXFBConfig config = Config(request);
  ASSERT_NE(config, nullptr);
  int capable = 0;
  ASSERT_EQ(glXGetFBConfigAttrib(display, config, SRGBCapable, &capable), Success);
  EXPECT_NE(capable, 0);
}

// Tries a version the driver refuses and then a config that does not exist, with a context current
// on a window throughout, and checks after each that this context is still current.
TEST_F(LinuxGLX, ARefusedRequestLeavesTheCurrentContextAsItWas) {
  const GLXContext current = CurrentOnWindow(GLContextRequest{});
  ASSERT_NE(current, nullptr);
  // CurrentOnWindow returns only the context, so its window is fetched here for the later
  // comparison.
  const GLXDrawable drawable = glXGetCurrentDrawable();
  GLContextRequest request;
  request.MajorVersion = 4;
  request.MinorVersion = 6;
  const GLXFBConfig config = Config(request);
  // The config for 4.6 is found; only making the context fails.
  ASSERT_NE(config, nullptr);
  // Mesa's llvmpipe gives 4.5 at most.
  EXPECT_EQ(CreateGLXContextFor(display, config, request), nullptr);
  const GLFailure failure = LastGLFailure();
  EXPECT_EQ(failure.Kind, VersionRefused) << failure.Text;
  // GLX answers a bad version with an X error, and Xlib's default handler ends the process on one.
  // Getting this far means that the layer caught the error and turned it into a record.
  EXPECT_EQ(std::string(failure.Text).rfind("the driver refused version 4.6 core: X error ", 0), 0u)
      << failure.Text;
  EXPECT_NE(failure.Code, 0u);
  // The error's code in the text is the record's, and the request is the call made.
  const std::string tail =
      " (" + std::to_string(failure.Code) + ") from X_GLXCreateContextAttribsARB";
  const std::string text = failure.Text;
  // The sizes are compared first because the subtraction is unsigned: for a text shorter than the
  // tail it would wrap round to a huge position, and compare would throw.
  EXPECT_TRUE(text.size() > tail.size() &&
              text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
      << text;
  EXPECT_EQ(glXGetCurrentContext(), current);
  EXPECT_EQ(glXGetCurrentDrawable(), drawable);
  EXPECT_EQ(glXGetCurrentDisplay(), display);

  // Back to a version the driver has, so only the 64 samples are left to refuse.
  request.MajorVersion = 3;
  request.MinorVersion = 3;
  request.Samples = 64;
  GLXFBConfig none = nullptr;
  EXPECT_FALSE(ChooseGLXConfig(display, screen, request, none));
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(LastGLFailure().Kind, NoPixelFormat);
  // Compares the beginning alone, as the text goes on with the highest count this driver offers.
  EXPECT_EQ(std::string(LastGLFailure().Text)
                .rfind("no GLX config with 64 samples; the most "
                       "offered is ",
                       0),
            0u)
      << LastGLFailure().Text;
  EXPECT_EQ(glXGetCurrentContext(), current);
}

// Each case must be refused alike by ChooseGLXConfig and CreateGLXContextFor, with the same kind
// and text, and the config passed in must stay null.
TEST_F(LinuxGLX, ABadRequestIsRefusedBeforeAnythingIsMade) {
  struct BadCase {
    const char* Name;
    GLContextRequest Request;
    const char* Text;
  };
  // Every case starts from the default request, core 3.3, and changes as little as it needs for
  // one rule to be broken.
  std::vector<BadCase> cases(5);
  cases[0] = {"ES", {}, "an OpenGL ES context is made through EGL (CreateEGLContextFor)"};
  cases[0].Request.Profile = ESProfile;
  cases[1] = {"unknown version", {}, "there is no OpenGL version 3.7"};
  // Only the minor version changes, which makes the request 3.7.
  cases[1].Request.MinorVersion = 7;
  cases[2] = {"core 3.1", {}, "the core profile begins with OpenGL 3.2; 3.1 was asked for"};
  cases[2].Request.MinorVersion = 1;
  cases[3] = {"depth", {}, "DepthBits 256 is out of range (0 to 255)"};
  // One past the largest value allowed, 255.
  cases[3].Request.DepthBits = 256;
  cases[4] = {
      "forward 2.1", {}, "forward-compatible contexts begin with OpenGL 3.0; 2.1 was asked for"};
  // The compatibility profile is needed here: with core, 2.1 would already break the rule that
  // core begins with 3.2, and the forward-compatible rule would not be the one tested.
  cases[4].Request.Profile = CompatibilityProfile;
  cases[4].Request.MajorVersion = 2;
  cases[4].Request.MinorVersion = 1;
  cases[4].Request.ForwardCompatible = true;
  // A good config, so that making the context can fail only because of the request.
  const GLXFBConfig config = Config(GLContextRequest{});
  ASSERT_NE(config, nullptr);
  for (const BadCase& bad : cases) {
    SCOPED_TRACE(bad.Name);
    GLXFBConfig chosen = nullptr;
    EXPECT_FALSE(ChooseGLXConfig(display, screen, bad.Request, chosen));
    EXPECT_EQ(chosen, nullptr);
    EXPECT_EQ(LastGLFailure().Kind, InvalidRequest);
    EXPECT_STREQ(LastGLFailure().Text, bad.Text);
    EXPECT_EQ(CreateGLXContextFor(display, config, bad.Request), nullptr);
    EXPECT_EQ(LastGLFailure().Kind, InvalidRequest);
    EXPECT_STREQ(LastGLFailure().Text, bad.Text);
  }
  EXPECT_EQ(CreateGLXPbuffer(display, config, 0, 16), 0u);
  EXPECT_EQ(LastGLFailure().Kind, InvalidRequest);
  EXPECT_STREQ(LastGLFailure().Text,
               "a pbuffer of 0 by 16 pixels was asked for; each side is at least 1");
  GLXFBConfig chosen = nullptr;
  // Screens are numbered from 0, so the count is the first number that names none.
  EXPECT_FALSE(ChooseGLXConfig(display, ScreenCount(display), GLContextRequest{}, chosen));
  EXPECT_EQ(LastGLFailure().Kind, InvalidRequest);
  EXPECT_FALSE(ChooseGLXConfig(nullptr, 0, GLContextRequest{}, chosen));
  EXPECT_STREQ(LastGLFailure().Text, "the display is not valid");
}

// Tries to make a good context current on a drawable that does not exist, and checks that the
// earlier context and its window are still current.
TEST_F(LinuxGLX, AnActivationThatFailsLeavesTheCurrentContextAsItWas) {
  const GLXContext current = CurrentOnWindow(GLContextRequest{});
  ASSERT_NE(current, nullptr);
  const GLXDrawable drawable = glXGetCurrentDrawable();
  GLContextRequest request;
  const GLXFBConfig config = Config(request);
  // Uses the same default request as the current context, so nothing but the drawable can be
  // wrong.
  const GLXContext other = Context(config, request);
  ASSERT_NE(other, nullptr);
  // A drawable that is no window of the display's.
  EXPECT_FALSE(ActivateGLXContext(display, 0x7fffff0, 0x7fffff0, other));
  const GLFailure failure = LastGLFailure();
  EXPECT_EQ(failure.Kind, ActivationFailed);
  // Only the start of the text is fixed here; what follows it is left to the driver's error.
  EXPECT_EQ(std::string(failure.Text).rfind("glXMakeContextCurrent failed", 0), 0u) << failure.Text;
  EXPECT_EQ(glXGetCurrentContext(), current);
  EXPECT_EQ(glXGetCurrentDrawable(), drawable);
}

TEST_F(LinuxGLX, APbufferNeedsAConfigThatOffersOne) {
  const GLXFBConfig config = Config(GLContextRequest{});
  ASSERT_NE(config, nullptr);
  int types = 0;
  glXGetFBConfigAttrib(display, config, DrawableType, &types);
  // Checks that the config offers pbuffers at all before one is made from it, so that a failure
  // below is the layer's and not the config's.
  ASSERT_NE(types & PbufferBit, 0) << "Mesa's configs offer pbuffers";
  EXPECT_NE(Pbuffer(config), 0u);
  // A call that succeeds leaves no failure in the record.
  EXPECT_EQ(LastGLFailure().Kind, NoFailure);
}

} // namespace

namespace {

// Loading the libraries arms FirstContextPending, and the next context made fills in the
// registry's version flags and disarms it. The test clears a flag by hand to see whether making a
// context writes it.
TEST_F(LinuxGLX, TheFirstContextAfterALoadRecordsTheFlagsAndLeavesNothingCurrent) {
  // The libraries may have been loaded by an earlier test whose first context is long past, so
  // they are unloaded to begin afresh.
  UnloadGLLibraries();
  ASSERT_TRUE(LoadGLLibraries()) << LastGLFailure().Text;
  ASSERT_TRUE(FirstContextPending);
  GLContextRequest request;
  request.Profile = CompatibilityProfile;
  request.MajorVersion = 2;
  request.MinorVersion = 1;
  const GLXFBConfig config = Config(request);
  ASSERT_NE(config, nullptr);
  // Cleared by hand, so that finding it true afterwards proves that it was recorded anew. A 2.1
  // context includes 1.1 and 1.2.
  GLVersion_1_1 = false;
  const GLXContext context = Context(config, request);
  ASSERT_NE(context, nullptr);
  EXPECT_FALSE(FirstContextPending);
  EXPECT_TRUE(GLVersion_1_1);
  EXPECT_TRUE(GLVersion_1_2);
  // Reading the flags takes a current context, so the new one is current for a moment; it must be
  // released again, as nothing was current before.
  EXPECT_EQ(glXGetCurrentContext(), nullptr);
  // A later context records nothing: the flag set false stays so.
  GLVersion_1_1 = false;
  ASSERT_NE(Context(config, request), nullptr);
  EXPECT_FALSE(GLVersion_1_1);
  // The flag is global and outlives the test, so the true value is put back for whatever runs
  // next.
  GLVersion_1_1 = true;
}

// Switches between a core and a compatibility context of the same version, so the profile flags
// are what has to change. The second round shows that they follow a return to an earlier context
// too.
TEST_F(LinuxGLX, ActivatingAContextOfAnotherKindMakesTheRegistryReadyForIt) {
  GLContextRequest core;
  core.MajorVersion = 4;
  core.MinorVersion = 5;
  // Copied from the core request so that only the profile differs; one config and one pbuffer then
  // serve both contexts.
  GLContextRequest compatibility = core;
  compatibility.Profile = CompatibilityProfile;
  const GLXFBConfig config = Config(core);
  ASSERT_NE(config, nullptr);
  const GLXContext coreContext = Context(config, core);
  const GLXContext compatibilityContext = Context(config, compatibility);
  ASSERT_NE(coreContext, nullptr);
  ASSERT_NE(compatibilityContext, nullptr);
  const GLXPbuffer pbuffer = Pbuffer(config);
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(ActivateGLXContext(display, pbuffer, pbuffer, coreContext));
    EXPECT_TRUE(GLCoreProfile);
    EXPECT_FALSE(GLCompatibilityProfile);
    EXPECT_TRUE(GLVersion_4_5);
    // The registry holds function pointers as well as flags, and this one must be loaded for a 4.5
    // context.
    EXPECT_NE(glGenVertexArrays, nullptr);
    ASSERT_TRUE(ActivateGLXContext(display, pbuffer, pbuffer, compatibilityContext));
    EXPECT_FALSE(GLCoreProfile);
    EXPECT_TRUE(GLCompatibilityProfile);
  }
}

} // namespace

namespace {

// Covers a thread that uses both GLX and EGL. Making an EGL context has to borrow the thread to
// record the flags and then return the GLX context with its drawable and display. Activating a
// context of either kind on purpose takes the place of the other.
TEST_F(LinuxGLX, AnEGLContextRecordingTheFlagsGivesTheGLXContextBack) {
  const GLXContext current = CurrentOnWindow(GLContextRequest{});
  ASSERT_NE(current, nullptr);
  const GLXDrawable drawable = glXGetCurrentDrawable();
  const EGLDisplay egl = OpenEGLDisplay(SurfacelessPlatform, nullptr);
  ASSERT_NE(egl, nullptr) << LastGLFailure().Text;
  GLContextRequest request;
  request.Profile = ESProfile;
  request.MajorVersion = 3;
  request.MinorVersion = 0;
  EGLConfig config = nullptr;
  ASSERT_TRUE(ChooseEGLConfig(egl, request, 0, config)) << LastGLFailure().Text;
  // The EGL context is made current for the recording, and the GLX one current again after.
  FirstContextPending = true;
  // Set false so that a true value afterwards can only come from the recording done for the EGL
  // context.
  GLVersion_1_0 = false;
  const EGLContext context = CreateEGLContextFor(egl, config, request);
  ASSERT_NE(context, nullptr) << LastGLFailure().Text;
  EXPECT_FALSE(FirstContextPending);
  EXPECT_TRUE(GLVersion_1_0);
  EXPECT_EQ(eglGetCurrentContext(), nullptr);
  EXPECT_EQ(glXGetCurrentContext(), current);
  EXPECT_EQ(glXGetCurrentDrawable(), drawable);
  EXPECT_EQ(glXGetCurrentDisplay(), display);
  // Activating the EGL context leaves GLX's; a failed one gives it back.
  EXPECT_FALSE(ActivateEGLContext(egl, nullptr, nullptr, reinterpret_cast<EGLContext>(8)));
  EXPECT_EQ(glXGetCurrentContext(), current);
  // Now the EGL context is meant to stay, so the GLX context is no longer current and nothing
  // gives it back until the test activates it again.
  ASSERT_TRUE(ActivateEGLContext(egl, nullptr, nullptr, context)) << LastGLFailure().Text;
  EXPECT_EQ(eglGetCurrentContext(), context);
  EXPECT_EQ(glXGetCurrentContext(), nullptr);
  // The other direction: activating the GLX context must release the EGL one.
  ASSERT_TRUE(ActivateGLXContext(display, drawable, drawable, current)) << LastGLFailure().Text;
  EXPECT_EQ(glXGetCurrentContext(), current);
  EXPECT_EQ(eglGetCurrentContext(), nullptr);
  // The EGL context and display are not in this fixture's lists, so the test ends them itself, the
  // context before its display. The context is no longer current by now, so it goes at once.
  DestroyEGLContext(egl, context);
  CloseEGLDisplay(egl);
}

} // namespace
