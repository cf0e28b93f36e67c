// EGL contexts of the layer on Mesa's own libraries: desktop OpenGL and OpenGL ES 2.0 to 3.2 on
// the surfaceless platform, a pbuffer, a window surface on the X display DISPLAY names, and
// refusals that leave the thread's current context as it was.

// NOTE: before OpenGL.h, whose Xlib defines None, which GoogleTest uses as a name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "OpenGL.h"

#include "LinuxTestDisplay.h"

using namespace OpenGL;

namespace {

// Takes EGL contexts through the layer from start to finish and compares what EGL and GL then
// report with what was asked for. SetUp opens a surfaceless display for each test; a test then
// chooses a config, makes a context from it and makes that current, with or without a surface.
// What the helpers and tests make goes into the fixture's lists, which TearDown works through, so
// a test that stops at a failed assertion still cleans up. Refusals are judged by the record in
// LastGLFailure, read straight after the call, and by what is still current on the thread.
constexpr GLenum ProfileMask = 0x9126;
constexpr GLenum RGBA = 0x1908;
constexpr GLenum UnsignedByte = 0x1401;
constexpr GLenum ColorBufferBit = 0x4000;
constexpr EGLint PbufferBit = 0x0001;
constexpr EGLint WindowBit = 0x0004;
constexpr EGLint NativeVisualID = 0x302E;
constexpr EGLint OpenGLESAPI = 0x30A0;
constexpr EGLint OpenGLAPI = 0x30A2;

// LookUpGLFunction finds an entry point by name and returns it as one of these types, so each must
// match GL's own signature: a call through a wrong one is undefined behaviour that no compiler
// reports.
typedef void (*ClearColorFunction)(GLfloat, GLfloat, GLfloat, GLfloat);
typedef void (*ClearFunction)(GLbitfield);
typedef void (*ReadPixelsFunction)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
typedef void (*GetIntegervFunction)(GLenum, GLint*);
typedef const GLubyte* (*GetStringFunction)(GLenum);
typedef void (*FinishFunction)();

// Needs a current context. A null answer becomes an empty string, because building a std::string
// from null is undefined; the checks on the text then fail in the ordinary way.
std::string Version() {
  const GLubyte* text = LookUpGLFunction<GetStringFunction>("glGetString")(0x1F02);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// Clears the current draw surface and reads pixel (0, 0) back, so a context with a surface must be
// current. Channels of 0.0 and 1.0 come back as exactly 0 and 255, which lets callers compare for
// equality: (0, 1, 0) gives {0, 255, 0}. Alpha is read but left out of the result.
std::vector<unsigned> ClearAndRead(float red, float green, float blue) {
  LookUpGLFunction<ClearColorFunction>("glClearColor")(red, green, blue, 1.0f);
  LookUpGLFunction<ClearFunction>("glClear")(ColorBufferBit);
  LookUpGLFunction<FinishFunction>("glFinish")();
  // RGBA in unsigned bytes writes four bytes per pixel, so a smaller array would be overrun. The
  // zeros make a read that wrote nothing look black, which no caller expects.
  unsigned char pixel[4] = {};
  LookUpGLFunction<ReadPixelsFunction>("glReadPixels")(0, 0, 1, 1, RGBA, UnsignedByte, pixel);
  return {pixel[0], pixel[1], pixel[2]};
}

// Holds what a test makes until TearDown. Contexts and surfaces are kept in pairs with their
// display, since the window test has a second display open beside the surfaceless one.
class LinuxEGL : public testing::Test {
protected:
  // A failed ASSERT here skips the test's body, but GoogleTest still runs TearDown, which
  // therefore has to cope with a null display.
  void SetUp() override {
    ASSERT_TRUE(LoadGLLibraries()) << LastGLFailure().Text;
    display = OpenEGLDisplay(SurfacelessPlatform, nullptr);
    ASSERT_NE(display, nullptr) << LastGLFailure().Text;
    // Success must also clear the record, or a failure left by an earlier test could be taken for
    // this one's.
    EXPECT_EQ(LastGLFailure().Kind, NoFailure);
  }

  // Goes from the dependent to what it depends on: contexts, surfaces, EGL displays, and the X
  // windows last, as a window surface draws into its window. The X connection itself is left open.
  void TearDown() override {
    for (const auto& [on, context] : contexts) {
      // EGL only marks a context for deletion while it is current, and several tests end with
      // theirs current, so it is released first.
      DeactivateEGLContext(on);
      DestroyEGLContext(on, context);
    }
    for (const auto& [on, surface] : surfaces) {
      DestroyEGLSurface(on, surface);
    }
    if (x11) {
      CloseEGLDisplay(x11);
    }
    if (display) {
      CloseEGLDisplay(display);
    }
    if (xDisplay) {
      for (Window window : windows) {
        XDestroyWindow(xDisplay, window);
      }
    }
  }

  // Uses EXPECT because GoogleTest's ASSERT macros need a function that returns void. The test
  // goes on after a failure here, so callers check for null themselves. A surfaceType of 0 is
  // passed where the context will be current without a surface.
  EGLConfig Config(EGLDisplay on, const GLContextRequest& request, EGLint surfaceType) {
    EGLConfig config = nullptr;
    EXPECT_TRUE(ChooseEGLConfig(on, request, surfaceType, config)) << LastGLFailure().Text;
    return config;
  }

  // Only a context that was made is listed, so TearDown never meets a null one. The config may be
  // null, for a context that is tied to none.
  EGLContext Context(EGLDisplay on, EGLConfig config, const GLContextRequest& request) {
    EGLContext context = CreateEGLContextFor(on, config, request);
    EXPECT_NE(context, nullptr) << LastGLFailure().Text;
    if (context) {
      contexts.emplace_back(on, context);
    }
    return context;
  }

  // The surfaceless display every test gets. This and the two below start null, which is how
  // TearDown knows what was opened.
  EGLDisplay display = nullptr;
  EGLDisplay x11 = nullptr;
  Display* xDisplay = nullptr;
  std::vector<std::pair<EGLDisplay, EGLContext>> contexts;
  std::vector<std::pair<EGLDisplay, EGLSurface>> surfaces;
  std::vector<Window> windows;
};

// A request and the least the context made from it may report.
struct KindCase {
  const char* Name;
  int Major;
  int Minor;
  GLProfile Profile;
  // Desktop version strings begin with the number itself, so this is empty for them.
  const char* VersionStart;
  // The version as major * 10 + minor, so 4.5 is 45. It is a lower bound, because a driver may
  // give a newer version than the one asked for.
  int Least;
};

// With HighestGLVersion the request names no version to compare with, so Least gives the version
// the driver is expected to reach at least.
const KindCase KindCases[] = {
    {"4.5 core", 4, 5, CoreProfile, "", 45},
    {"3.3 compatibility", 3, 3, CompatibilityProfile, "", 33},
    {"highest core", HighestGLVersion, 0, CoreProfile, "", 45},
    {"ES 2.0", 2, 0, ESProfile, "OpenGL ES ", 20},
    {"ES 3.0", 3, 0, ESProfile, "OpenGL ES ", 30},
    {"ES 3.2", 3, 2, ESProfile, "OpenGL ES ", 32},
    {"highest ES", HighestGLVersion, 0, ESProfile, "OpenGL ES ", 32},
};

// The kinds take turns on one display, and each round ends with nothing current, so no round can
// pass on the context of the one before.
TEST_F(LinuxEGL, EachKindOfContextIsCurrentWithoutASurface) {
  for (const KindCase& kind : KindCases) {
    SCOPED_TRACE(kind.Name);
    GLContextRequest request;
    request.MajorVersion = kind.Major;
    request.MinorVersion = kind.Minor;
    request.Profile = kind.Profile;
    const EGLConfig config = Config(display, request, 0);
    ASSERT_NE(config, nullptr);
    const EGLContext context = Context(display, config, request);
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(ActivateEGLContext(display, nullptr, nullptr, context)) << LastGLFailure().Text;
    EXPECT_EQ(eglGetCurrentContext(), context);
    // The bound API is thread state of its own beside the current context, so activation has to
    // switch it as the kinds alternate between desktop OpenGL and OpenGL ES.
    EXPECT_EQ(eglQueryAPI(),
              static_cast<EGLenum>(kind.Profile == ESProfile ? OpenGLESAPI : OpenGLAPI));
    const std::string version = Version();
    // rfind with position 0 can match only at the start, which makes it a test for a prefix; an
    // empty prefix matches any text.
    ASSERT_EQ(version.rfind(kind.VersionStart, 0), 0u) << version;
    int major = 0;
    int minor = 0;
    // Parsing starts after the prefix. "OpenGL ES 3.2" skips 10 characters, reads 3 and 2 and
    // gives 32; a desktop string skips none. Both numbers must be found, hence the 2.
    ASSERT_EQ(std::sscanf(version.c_str() + std::string(kind.VersionStart).size(), "%d.%d", &major,
                          &minor),
              2)
        << version;
    EXPECT_GE(major * 10 + minor, kind.Least) << version;
    // Profiles belong to desktop OpenGL, so an OpenGL ES context is not asked for a mask. Core
    // reads as 1, compatibility as 2.
    if (kind.Profile != ESProfile) {
      GLint mask = 0;
      LookUpGLFunction<GetIntegervFunction>("glGetIntegerv")(ProfileMask, &mask);
      EXPECT_EQ(mask, kind.Profile == CoreProfile ? 1 : 2);
    }
    DeactivateEGLContext(display);
    EXPECT_EQ(eglGetCurrentContext(), nullptr);
  }
}

// The pbuffer's sides differ, 16 by 8, so a width and height passed in the wrong order would show
// in the width read back.
TEST_F(LinuxEGL, APbufferIsDrawnAndReadBack) {
  GLContextRequest request;
  request.Profile = ESProfile;
  request.MajorVersion = 3;
  request.MinorVersion = 0;
  // The config must be one that can back a pbuffer, or EGL may refuse to create the surface from
  // it.
  const EGLConfig config = Config(display, request, PbufferBit);
  ASSERT_NE(config, nullptr);
  const EGLContext context = Context(display, config, request);
  const EGLSurface pbuffer = CreateEGLPbuffer(display, config, 16, 8);
  ASSERT_NE(pbuffer, nullptr) << LastGLFailure().Text;
  surfaces.emplace_back(display, pbuffer);
  ASSERT_TRUE(ActivateEGLContext(display, pbuffer, pbuffer, context)) << LastGLFailure().Text;
  EXPECT_EQ(eglGetCurrentSurface(0x3059), pbuffer);
  EXPECT_EQ(ClearAndRead(0.0f, 1.0f, 0.0f), (std::vector<unsigned>{0, 255, 0}));
  EGLint width = 0;
  eglQuerySurface(display, pbuffer, 0x3057, &width);
  EXPECT_EQ(width, 16);
  // A side of 0 is refused with the layer's own message, which names both sides.
  EXPECT_EQ(CreateEGLPbuffer(display, config, 16, 0), nullptr);
  EXPECT_EQ(LastGLFailure().Kind, InvalidRequest);
  EXPECT_STREQ(LastGLFailure().Text,
               "a pbuffer of 16 by 0 pixels was asked for; each side is at least 1");
}

// The order matters: the config is chosen first, then the window is made with the visual that
// config names, and only then the surface on it. A window of another visual may not match the
// config.
TEST_F(LinuxEGL, AWindowSurfaceOnX11IsDrawnAndReadBack) {
  xDisplay = TestDisplay();
  ASSERT_NE(xDisplay, nullptr) << "no X display: DISPLAY must name one";
  x11 = OpenEGLDisplay(X11Platform, xDisplay);
  ASSERT_NE(x11, nullptr) << LastGLFailure().Text;
  GLContextRequest request;
  request.Profile = CompatibilityProfile;
  request.MajorVersion = HighestGLVersion;
  const EGLConfig config = Config(x11, request, WindowBit);
  ASSERT_NE(config, nullptr);
  EGLint visualID = 0;
  ASSERT_TRUE(eglGetConfigAttrib(x11, config, NativeVisualID, &visualID));
  XVisualInfo wanted = {};
  wanted.visualid = static_cast<VisualID>(visualID);
  int count = 0;
  XVisualInfo* visual = XGetVisualInfo(xDisplay, VisualIDMask, &wanted, &count);
  ASSERT_NE(visual, nullptr);
  const int screen = DefaultScreen(xDisplay);
  XSetWindowAttributes attributes = {};
  // A window whose visual is not its parent's needs a colormap of that visual, or the X server
  // refuses it with BadMatch.
  attributes.colormap =
      XCreateColormap(xDisplay, RootWindow(xDisplay, screen), visual->visual, AllocNone);
  const Window window =
      XCreateWindow(xDisplay, RootWindow(xDisplay, screen), 0, 0, 32, 32, 0, visual->depth,
                    InputOutput, visual->visual, CWColormap, &attributes);
  // The depth and visual are read from this record for the window above, so it is freed only now.
  XFree(visual);
  windows.push_back(window);
  XMapWindow(xDisplay, window);
  // Waits until the server has handled the window's creation and mapping, before EGL uses the
  // window.
  XSync(xDisplay, False);
  const EGLSurface surface = CreateEGLWindowSurface(x11, config, window);
  ASSERT_NE(surface, nullptr) << LastGLFailure().Text;
  surfaces.emplace_back(x11, surface);
  const EGLContext context = Context(x11, config, request);
  ASSERT_TRUE(ActivateEGLContext(x11, surface, surface, context)) << LastGLFailure().Text;
  EXPECT_EQ(ClearAndRead(1.0f, 0.0f, 1.0f), (std::vector<unsigned>{255, 0, 255}));
  // Swapped only after the pixel was read, because the back buffer's contents are undefined after
  // a swap unless they are asked to be preserved.
  EXPECT_TRUE(eglSwapBuffers(x11, surface));
  // The interval is the surface's, read back as it was set; 1 before any.
  int interval = -1;
  ASSERT_TRUE(SwapInterval(interval)) << LastGLFailure().Text;
  EXPECT_EQ(interval, 1);
  // EGL keeps an interval within the config's bounds, and so does what is read back.
  EGLint lowest = -1;
  EGLint highest = -1;
  ASSERT_TRUE(eglGetConfigAttrib(x11, config, 0x303B, &lowest));
  ASSERT_TRUE(eglGetConfigAttrib(x11, config, 0x303C, &highest));
  // The values go up and then down again, so each call has a change to make.
  for (const int wanted : {0, 2, 1}) {
    ASSERT_TRUE(SetSwapInterval(wanted)) << LastGLFailure().Text;
    ASSERT_TRUE(SwapInterval(interval));
    // With bounds of 0 and 1, for example, 2 reads back as 1, while 0 and 1 read back unchanged.
    EXPECT_EQ(interval,
              std::min(std::max(wanted, static_cast<int>(lowest)), static_cast<int>(highest)));
  }
  // A negative interval is refused outright and not raised to the lowest bound like other values
  // out of range.
  EXPECT_FALSE(SetSwapInterval(-1));
  EXPECT_EQ(LastGLFailure().Kind, SwapIntervalRefused);
  EXPECT_STREQ(LastGLFailure().Text, "EGL has no adaptive swap interval: -1 was asked for");

  EXPECT_EQ(CreateEGLWindowSurface(x11, config, 0), nullptr);
  EXPECT_EQ(LastGLFailure().Kind, InvalidRequest);
  EXPECT_STREQ(LastGLFailure().Text, "the window is None");
}

// Makes one OpenGL ES context current on a pbuffer, then provokes a refused version, a refused
// activation and an impossible config, and checks after each that the thread still has that
// context.
TEST_F(LinuxEGL, ARefusedRequestLeavesTheCurrentContextAsItWas) {
  GLContextRequest request;
  request.Profile = ESProfile;
  request.MajorVersion = 3;
  request.MinorVersion = 2;
  const EGLConfig config = Config(display, request, PbufferBit);
  ASSERT_NE(config, nullptr);
  const EGLContext current = Context(display, config, request);
  const EGLSurface pbuffer = CreateEGLPbuffer(display, config, 4, 4);
  ASSERT_NE(pbuffer, nullptr);
  surfaces.emplace_back(display, pbuffer);
  ASSERT_TRUE(ActivateEGLContext(display, pbuffer, pbuffer, current));

  GLContextRequest refused;
  refused.MajorVersion = 4;
  refused.MinorVersion = 6;
  // Choosing a config for 4.6 works; the version is turned down only when the driver is asked for
  // the context.
  const EGLConfig desktop = Config(display, refused, 0);
  ASSERT_NE(desktop, nullptr);
  // Mesa's llvmpipe gives 4.5 at most.
  EXPECT_EQ(CreateEGLContextFor(display, desktop, refused), nullptr);
  EXPECT_EQ(LastGLFailure().Kind, VersionRefused);
  EXPECT_STREQ(LastGLFailure().Text,
               "the driver refused version 4.6 core: eglCreateContext failed: EGL_BAD_MATCH "
               "(0x3009)");
  // The record's code is the EGL error as a number, the same one the text shows.
  EXPECT_EQ(LastGLFailure().Code, 0x3009u);
  EXPECT_EQ(eglGetCurrentContext(), current);
  EXPECT_EQ(eglGetCurrentSurface(0x3059), pbuffer);
  EXPECT_EQ(eglGetCurrentDisplay(), display);
  // Making a desktop context needs the desktop API bound, so a refusal must also put the OpenGL ES
  // binding back.
  EXPECT_EQ(eglQueryAPI(), static_cast<EGLenum>(OpenGLESAPI));

  // A context that is none of the display's cannot be made current.
  EXPECT_FALSE(ActivateEGLContext(display, pbuffer, pbuffer, reinterpret_cast<EGLContext>(8)));
  EXPECT_EQ(LastGLFailure().Kind, ActivationFailed);
  // Only the start is compared, so the check holds whichever EGL_BAD_ error the driver answers
  // with.
  EXPECT_EQ(std::string(LastGLFailure().Text).rfind("eglMakeCurrent failed: EGL_BAD_", 0), 0u)
      << LastGLFailure().Text;
  EXPECT_EQ(eglGetCurrentContext(), current);
  EXPECT_EQ(eglGetCurrentSurface(0x3059), pbuffer);

  // A copy of the request that worked, so the sample count alone can be the reason for the
  // refusal.
  GLContextRequest many = request;
  many.Samples = 64;
  EGLConfig none = nullptr;
  EXPECT_FALSE(ChooseEGLConfig(display, many, PbufferBit, none));
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(LastGLFailure().Kind, NoPixelFormat);
  EXPECT_EQ(std::string(LastGLFailure().Text)
                .rfind("no EGL config with 64 samples; the most "
                       "offered is ",
                       0),
            0u)
      << LastGLFailure().Text;
  EXPECT_EQ(eglGetCurrentContext(), current);
}

// Gives each bad request to both the config chooser and the context maker, which must refuse it
// with the same kind and the same text.
TEST_F(LinuxEGL, ABadRequestIsRefusedBeforeAnythingIsMade) {
  struct BadCase {
    const char* Name;
    GLContextRequest Request;
    const char* Text;
  };
  std::vector<BadCase> cases(3);
  cases[0] = {
      "ES 3.3", {}, "there is no OpenGL ES version 3.3 that EGL makes (2.0, 3.0, 3.1 or 3.2)"};
  // Only the profile is changed, so the version is the request's default of 3.3, which desktop
  // OpenGL has and OpenGL ES does not.
  cases[0].Request.Profile = ESProfile;
  cases[1] = {"sRGB",
              {},
              "EGL has no sRGB-capable configs: a surface's colour space is sRGB "
              "(EGL_GL_COLORSPACE, EGL_KHR_gl_colorspace), not its config"};
  cases[1].Request.SRGB = true;
  cases[2] = {
      "ES forward", {}, "forward-compatible contexts are desktop OpenGL's, not OpenGL ES's"};
  cases[2].Request.Profile = ESProfile;
  // OpenGL ES 3.0 exists, so the forward-compatible flag is all there is to refuse.
  cases[2].Request.MajorVersion = 3;
  cases[2].Request.MinorVersion = 0;
  cases[2].Request.ForwardCompatible = true;
  // A config from a good request, so that CreateEGLContextFor has only the bad request to object
  // to.
  const EGLConfig config = Config(display, GLContextRequest{}, 0);
  for (const BadCase& bad : cases) {
    SCOPED_TRACE(bad.Name);
    EGLConfig chosen = nullptr;
    EXPECT_FALSE(ChooseEGLConfig(display, bad.Request, 0, chosen));
    EXPECT_EQ(chosen, nullptr);
    EXPECT_EQ(LastGLFailure().Kind, InvalidRequest);
    EXPECT_STREQ(LastGLFailure().Text, bad.Text);
    EXPECT_EQ(CreateEGLContextFor(display, config, bad.Request), nullptr);
    EXPECT_EQ(LastGLFailure().Kind, InvalidRequest);
    EXPECT_STREQ(LastGLFailure().Text, bad.Text);
  }
  GLContextRequest es2;
  es2.Profile = ESProfile;
  es2.MajorVersion = 2;
  es2.MinorVersion = 0;
  // A desktop config renders no OpenGL ES 2 where the display's configs are not all of both.
  EGLint renderable = 0;
  eglGetConfigAttrib(display, config, 0x3040, &renderable);
  // Where the config serves OpenGL ES 2 as well, the request is a good one and there is no refusal
  // to check.
  if (!(renderable & 0x0004)) {
    EXPECT_EQ(CreateEGLContextFor(display, config, es2), nullptr);
    EXPECT_EQ(LastGLFailure().Kind, InvalidRequest);
  }
  EXPECT_EQ(CreateEGLContextFor(nullptr, config, GLContextRequest{}), nullptr);
  EXPECT_EQ(LastGLFailure().Kind, InvalidRequest);
  EXPECT_STREQ(LastGLFailure().Text, "the EGL display is EGL_NO_DISPLAY");
  // The pointer only has to be non-null; it leads to nothing that could be read.
  EXPECT_EQ(OpenEGLDisplay(SurfacelessPlatform, reinterpret_cast<void*>(1)), nullptr);
  EXPECT_EQ(LastGLFailure().Kind, InvalidRequest);
  EXPECT_STREQ(LastGLFailure().Text, "the surfaceless platform takes no native display");
}

TEST_F(LinuxEGL, AContextWithoutAConfigIsMadeWhereOffered) {
  GLContextRequest request;
  request.Profile = ESProfile;
  request.MajorVersion = 3;
  request.MinorVersion = 2;
  const std::string extensions = eglQueryString(display, 0x3055);
  // The spaces on both sides make the name match whole, so a longer extension name that contains
  // it does not count.
  if ((" " + extensions + " ").find(" EGL_KHR_no_config_context ") == std::string::npos) {
    // Without the extension a null config must be refused, and the test ends there.
    EXPECT_EQ(CreateEGLContextFor(display, nullptr, request), nullptr);
    EXPECT_EQ(LastGLFailure().Kind, ExtensionMissing);
    return;
  }
  const EGLContext context = Context(display, nullptr, request);
  ASSERT_NE(context, nullptr);
  ASSERT_TRUE(ActivateEGLContext(display, nullptr, nullptr, context)) << LastGLFailure().Text;
  EXPECT_EQ(Version().rfind("OpenGL ES 3.2", 0), 0u) << Version();
}

} // namespace

namespace {

// The registry's flags are global and describe the current context, so they must follow each
// activation. The second round returns to a context that was current before, which shows that
// flags are cleared as well as set.
TEST_F(LinuxEGL, ActivatingAnOpenGLESContextMakesTheRegistryReadyForIt) {
  GLContextRequest es;
  es.Profile = ESProfile;
  es.MajorVersion = 3;
  es.MinorVersion = 2;
  GLContextRequest desktop;
  desktop.MajorVersion = 4;
  desktop.MinorVersion = 5;
  const EGLConfig esConfig = Config(display, es, 0);
  const EGLConfig desktopConfig = Config(display, desktop, 0);
  ASSERT_NE(esConfig, nullptr);
  ASSERT_NE(desktopConfig, nullptr);
  const EGLContext esContext = Context(display, esConfig, es);
  const EGLContext desktopContext = Context(display, desktopConfig, desktop);
  ASSERT_NE(esContext, nullptr);
  ASSERT_NE(desktopContext, nullptr);
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(ActivateEGLContext(display, nullptr, nullptr, esContext)) << LastGLFailure().Text;
    EXPECT_TRUE(GLESContext);
    EXPECT_TRUE(GLESVersion_3_2);
    EXPECT_FALSE(GLVersion_4_5);
    ASSERT_TRUE(ActivateEGLContext(display, nullptr, nullptr, desktopContext));
    EXPECT_FALSE(GLESContext);
    EXPECT_FALSE(GLESVersion_3_2);
    EXPECT_TRUE(GLVersion_4_5);
    EXPECT_TRUE(GLCoreProfile);
  }
}

} // namespace

#include "LinuxContextsC.h"

namespace {

// Runs the C functions inside this test's process. The result is 0 or the number of the step that
// failed, so a failure names its place.
TEST_F(LinuxEGL, AContextIsMadeFromC) {
  char version[64] = "";
  EXPECT_EQ(MakeESContextFromC(version, sizeof version), 0) << LastGLFailure().Text;
  EXPECT_EQ(std::string(version).rfind("OpenGL ES 3.2", 0), 0u) << version;
}

} // namespace
