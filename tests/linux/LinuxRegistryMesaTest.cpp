// LoadGLFunctions on the system's Mesa: GLX contexts on the X display of DISPLAY (Xvfb in the
// test runs), EGL contexts on the surfaceless platform, each made with raw GLX or EGL calls
// through the layer's own variables.

// NOTE: GoogleTest before OpenGL.h, whose Xlib defines None and Bool as macros.
#include <gtest/gtest.h>

#include "OpenGL.h"
#include "RegistryTables.h"

#include <cstring>
#include <set>
#include <sstream>
#include <string>

namespace {

// Splits on whitespace, so a later lookup matches whole names: with "GL_AB GL_ABC" listed, "GL_A"
// is not found, where a substring search would find it. A null text gives an empty set, and a
// repeated name counts once.
std::set<std::string> Words(const char* text) {
  std::set<std::string> words;
  std::istringstream stream(text ? text : "");
  for (std::string word; stream >> word;) {
    words.insert(word);
  }
  return words;
}

// The minor number matters only when the majors are equal: 4.0 reaches 3.3 because 4 > 3, while
// 3.2 does not, because 2 < 3.
bool VersionReached(int major, int minor, int wantedMajor, int wantedMinor) {
  return major > wantedMajor || (major == wantedMajor && minor >= wantedMinor);
}

// Every function of every known GL version up to major.minor is set (1.0 to 1.2 by the load's
// hand tables, the rest by LoadGLFunctions), and the flags from 1.3 (LoadGLFunctions') are set
// exactly up to it.
void ExpectGLVersionsUpTo(int major, int minor) {
  // Counts the names tested in each reached version, so a name that two versions list counts
  // twice.
  unsigned checked = 0;
  for (unsigned version = 0; version < OpenGL::KnownGLVersionCount(); ++version) {
    int knownMajor = 0;
    int knownMinor = 0;
    OpenGL::KnownGLVersion(version, knownMajor, knownMinor);
    const bool reached = VersionReached(major, minor, knownMajor, knownMinor);
    // Versions below 1.3 skip only the flag test; their functions are still tested below.
    if (VersionReached(knownMajor, knownMinor, 1, 3)) {
      EXPECT_EQ(OpenGL::KnownGLVersionFlag(version), reached) << knownMajor << "." << knownMinor;
    }
    // For a version above the context's, only the flag is tested. Nothing is claimed about its
    // functions.
    if (!reached) {
      continue;
    }
    for (unsigned at = 0; at < OpenGL::GLVersionCommandCount(version); ++at) {
      const char* const name = OpenGL::GLVersionCommandName(version, at);
      EXPECT_TRUE(OpenGL::GLCommandSet(name)) << name;
      ++checked;
    }
  }
  // Without this floor, an empty version table or empty command lists would let the loops pass
  // with nothing tested.
  EXPECT_GT(checked, 1000u);
}

// Each known extension of the family has its flag set exactly when the driver's list names it
// (but the first context's flags, QueryImplementationProperties'), and the view says the same.
void ExpectFlagsFollow(const char* list, unsigned (*count)(), const char* (*nameOf)(unsigned)) {
  // Words would turn a null list into an empty set, and the loop would then expect every flag to
  // be false. The assertion ends only this helper; the calling test runs on.
  ASSERT_NE(list, nullptr);
  const std::set<std::string> listed = Words(list);
  unsigned set = 0;
  for (unsigned at = 0; at < count(); ++at) {
    const char* const name = nameOf(at);
    const bool named = listed.count(name) != 0;
    // Asked for every known name, including the first context's extensions whose flags are skipped
    // below.
    EXPECT_EQ(OpenGL::CurrentContextListsExtension(name), named) << name;
    // A result at or above RegistryExtensionCount is no valid row, so the assertion must come
    // before ExtensionNames is indexed.
    const unsigned row = OpenGL::Internal::RegistryExtensionIndex(name, std::strlen(name));
    ASSERT_LT(row, OpenGL::Internal::RegistryExtensionCount) << name;
    const OpenGL::Internal::ExtensionName& known = OpenGL::Internal::ExtensionNames[row];
    if (!known.FirstContext) {
      EXPECT_EQ(*known.Flag, named) << name;
      // A true flag adds 1, so this ends as the number of flags that are set.
      set += *known.Flag;
    }
  }
  // At least four flags must be set, otherwise an empty driver list matched by all-false flags
  // would pass.
  EXPECT_GT(set, 3u);
}

// What the test made: a display and its context, undone at the end of each test.
struct GLXSetup {
  // Null or 0 means not made yet. TearDown relies on these defaults to undo only what a partly
  // failed setup has made.
  Display* XDisplay = nullptr;
  GLXContext Context = nullptr;
  GLXPbuffer Pbuffer = 0;
};

class LinuxRegistryGLX : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure here skips the test body, but GoogleTest still runs TearDown, which
    // therefore has to cope with a missing display.
    ASSERT_TRUE(OpenGL::LoadGLLibraries()) << OpenGL::LastGLFailure().Text;
    ASSERT_NE(OpenGL::glXChooseFBConfig, nullptr);
    Setup.XDisplay = XOpenDisplay(nullptr);
    ASSERT_NE(Setup.XDisplay, nullptr) << "these tests need an X display with GLX (DISPLAY)";
  }

  // A pbuffer context of the first RGBA pbuffer config: glXCreateNewContext's, or through
  // glXCreateContextAttribsARB with these attributes.
  void MakeCurrent(const int* attributes) {
    const int wanted[] = {GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT, 0};
    int count = 0;
    GLXFBConfig* const configs =
        OpenGL::glXChooseFBConfig(Setup.XDisplay, DefaultScreen(Setup.XDisplay), wanted, &count);
    ASSERT_TRUE(configs && count > 0);
    // XFree releases only the array. The config handle copied out of it belongs to the display and
    // stays usable afterwards.
    const GLXFBConfig config = configs[0];
    XFree(configs);
    if (attributes) {
      // Looked up directly because LoadGLFunctions, which the tests call after this, has not yet
      // filled the layer's own glXCreateContextAttribsARB.
      const auto create =
          OpenGL::LookUpGLFunction<PFNGLXCREATECONTEXTATTRIBSARBPROC>("glXCreateContextAttribsARB");
      ASSERT_NE(create, nullptr);
      Setup.Context = create(Setup.XDisplay, config, nullptr, True, attributes);
    } else {
      Setup.Context =
          OpenGL::glXCreateNewContext(Setup.XDisplay, config, GLX_RGBA_TYPE, nullptr, True);
    }
    ASSERT_NE(Setup.Context, nullptr);
    // A small pbuffer is enough: it gives the context a drawable without a window, and the tests
    // draw nothing.
    const int size[] = {GLX_PBUFFER_WIDTH, 16, GLX_PBUFFER_HEIGHT, 16, 0};
    Setup.Pbuffer = OpenGL::glXCreatePbuffer(Setup.XDisplay, config, size);
    ASSERT_NE(Setup.Pbuffer, 0u);
    ASSERT_TRUE(
        OpenGL::glXMakeContextCurrent(Setup.XDisplay, Setup.Pbuffer, Setup.Pbuffer, Setup.Context));
  }

  // Undoes the setup in reverse. The context is released first, since GLX puts off destroying a
  // context that is still current. The display closes after everything made on it, and the
  // libraries unload last because these calls go through the layer's pointers.
  void TearDown() override {
    if (Setup.XDisplay) {
      if (OpenGL::glXMakeContextCurrent) {
        OpenGL::glXMakeContextCurrent(Setup.XDisplay, 0, 0, nullptr);
      }
      if (Setup.Pbuffer) {
        OpenGL::glXDestroyPbuffer(Setup.XDisplay, Setup.Pbuffer);
      }
      if (Setup.Context) {
        OpenGL::glXDestroyContext(Setup.XDisplay, Setup.Context);
      }
      XCloseDisplay(Setup.XDisplay);
    }
    OpenGL::UnloadGLLibraries();
    // The unload leaves every registry variable and flag null and false.
    EXPECT_EQ(OpenGL::glCreateBuffers, nullptr);
    EXPECT_FALSE(OpenGL::GLVersion_4_5);
    EXPECT_FALSE(OpenGL::GLX_ARB_create_context);
  }

  GLXSetup Setup;
};

TEST_F(LinuxRegistryGLX, ACompatibilityContextSetsEveryFunctionOfItsVersions) {
  ASSERT_NO_FATAL_FAILURE(MakeCurrent(nullptr));
  ASSERT_TRUE(OpenGL::LoadGLFunctions()) << OpenGL::LastGLFailure().Text;
  int major = 0;
  int minor = 0;
  ASSERT_TRUE(OpenGL::CurrentGLVersion(major, minor));
  // Fatal, because the checks below take 4.5 as given. The context was requested without a
  // version, so the driver chose it.
  ASSERT_TRUE(VersionReached(major, minor, 4, 5)) << major << "." << minor;
  EXPECT_TRUE(OpenGL::GLVersion_4_5);
  EXPECT_TRUE(OpenGL::GLCompatibilityProfile);
  EXPECT_FALSE(OpenGL::GLCoreProfile);
  EXPECT_FALSE(OpenGL::GLESContext);
  EXPECT_FALSE(OpenGL::GLESVersion_2_0);
  ExpectGLVersionsUpTo(major, minor);
  // Set here and null in the core context test: together they show that the load follows the
  // profile and not just the version.
  EXPECT_NE(OpenGL::glWindowPos2d, nullptr);
  const char* source = nullptr;
  const char* const list = OpenGL::CurrentGLXExtensionNames(source);
  EXPECT_STREQ(source, "glXQueryExtensionsString");
  ExpectFlagsFollow(list, OpenGL::KnownGLXExtensionCount, OpenGL::KnownGLXExtensionName);
  EXPECT_EQ(OpenGL::GLX_ARB_create_context, Words(list).count("GLX_ARB_create_context") != 0);
  // The pointer and the flag must agree both ways: no function without its extension, and no
  // extension without its function.
  EXPECT_EQ(OpenGL::glXCreateContextAttribsARB != nullptr, OpenGL::GLX_ARB_create_context);
  // No EGL context is current.
  EXPECT_EQ(OpenGL::CurrentEGLExtensionNames(source), nullptr);
  EXPECT_FALSE(OpenGL::EGL_KHR_fence_sync);
}

TEST_F(LinuxRegistryGLX, ACoreContextLeavesTheCoreProfilesRemovalsNull) {
  // Name and value pairs closed by 0, asking for a 4.5 core profile context.
  const int attributes[] = {GLX_CONTEXT_MAJOR_VERSION_ARB,
                            4,
                            GLX_CONTEXT_MINOR_VERSION_ARB,
                            5,
                            GLX_CONTEXT_PROFILE_MASK_ARB,
                            GLX_CONTEXT_CORE_PROFILE_BIT_ARB,
                            0};
  ASSERT_NO_FATAL_FAILURE(MakeCurrent(attributes));
  ASSERT_TRUE(OpenGL::LoadGLFunctions()) << OpenGL::LastGLFailure().Text;
  EXPECT_TRUE(OpenGL::GLCoreProfile);
  EXPECT_TRUE(OpenGL::GLVersion_4_5);
  EXPECT_FALSE(OpenGL::GLESContext);
  // The registry's own variables of the functions the core profile removed.
  const char* const removed[] = {"glWindowPos2d", "glLoadTransposeMatrixf", "glFogCoordf",
                                 "glSecondaryColor3f", "glMultiTexCoord2f"};
  for (const char* name : removed) {
    EXPECT_FALSE(OpenGL::GLCommandSet(name)) << name;
  }
  // Functions the core profile keeps. Without them, a load that set nothing at all would satisfy
  // the loop above.
  const char* const kept[] = {"glCreateBuffers", "glClampColor", "glDrawArraysInstanced",
                              "glBindVertexArray", "glGetStringi"};
  for (const char* name : kept) {
    EXPECT_TRUE(OpenGL::GLCommandSet(name)) << name;
  }
}

class LinuxRegistryEGL : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(OpenGL::LoadGLLibraries()) << OpenGL::LastGLFailure().Text;
    ASSERT_NE(OpenGL::EGLLibraryHandle, nullptr);
    ASSERT_NE(OpenGL::eglGetPlatformDisplay, nullptr);
    // The surfaceless platform needs no X server or other native display, so the native display
    // argument is null.
    Display = OpenGL::eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    ASSERT_NE(Display, EGL_NO_DISPLAY);
    EGLint major = 0;
    EGLint minor = 0;
    ASSERT_TRUE(OpenGL::eglInitialize(Display, &major, &minor));
  }

  // The bound API decides which kind of context eglCreateContext makes, so eglBindAPI has to come
  // first. The renderable bit must belong to the same API, or the chosen config may not support
  // the context.
  void MakeCurrent(EGLenum api, EGLint renderable, EGLint wantedMajor, EGLint wantedMinor) {
    ASSERT_TRUE(OpenGL::eglBindAPI(api));
    // NOTE: the surfaceless platform has no window configs, EGL's default surface type.
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, renderable,
                             EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // Room for one config, so count is 1 when at least one matches and 0 when none does;
    // eglChooseConfig succeeds in both cases.
    ASSERT_TRUE(OpenGL::eglChooseConfig(Display, wanted, &config, 1, &count));
    ASSERT_EQ(count, 1);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, wantedMajor, EGL_CONTEXT_MINOR_VERSION,
                                 wantedMinor, EGL_NONE};
    Context = OpenGL::eglCreateContext(Display, config, EGL_NO_CONTEXT, attributes);
    ASSERT_NE(Context, EGL_NO_CONTEXT);
    // No surfaces are bound: the context is current without a drawable, which is enough for
    // queries and function loading.
    ASSERT_TRUE(OpenGL::eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, Context));
  }

  void TearDown() override {
    // The display is missing when SetUp failed early, and the EGL pointers may then be null too,
    // so all EGL calls stay inside this test.
    if (Display != EGL_NO_DISPLAY) {
      OpenGL::eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      if (Context != EGL_NO_CONTEXT) {
        OpenGL::eglDestroyContext(Display, Context);
      }
      OpenGL::eglTerminate(Display);
    }
    OpenGL::UnloadGLLibraries();
    EXPECT_FALSE(OpenGL::GLESVersion_2_0);
    EXPECT_FALSE(OpenGL::GLESContext);
    EXPECT_FALSE(OpenGL::EGL_KHR_fence_sync);
  }

  EGLDisplay Display = EGL_NO_DISPLAY;
  EGLContext Context = EGL_NO_CONTEXT;
};

TEST_F(LinuxRegistryEGL, ADesktopContextOnTheSurfacelessPlatform) {
  ASSERT_NO_FATAL_FAILURE(MakeCurrent(EGL_OPENGL_API, EGL_OPENGL_BIT, 4, 5));
  ASSERT_TRUE(OpenGL::LoadGLFunctions()) << OpenGL::LastGLFailure().Text;
  int major = 0;
  int minor = 0;
  ASSERT_TRUE(OpenGL::CurrentGLVersion(major, minor));
  EXPECT_TRUE(VersionReached(major, minor, 4, 5)) << major << "." << minor;
  EXPECT_TRUE(OpenGL::GLVersion_4_5);
  EXPECT_FALSE(OpenGL::GLESContext);
  EXPECT_FALSE(OpenGL::GLESVersion_2_0);
  EXPECT_NE(OpenGL::glCreateBuffers, nullptr);
  // This unsuffixed name belongs to ES 3.2 and not to desktop GL, so it stays null here. The ES
  // test expects the opposite.
  EXPECT_EQ(OpenGL::glBlendBarrier, nullptr);
  const char* source = nullptr;
  const char* const list = OpenGL::CurrentEGLExtensionNames(source);
  EXPECT_STREQ(source, "eglQueryString");
  ExpectFlagsFollow(list, OpenGL::KnownEGLExtensionCount, OpenGL::KnownEGLExtensionName);
  // SetUp got its display from this very platform, so the driver must list the extension.
  EXPECT_TRUE(OpenGL::EGL_MESA_platform_surfaceless);
  EXPECT_EQ(OpenGL::CurrentGLXExtensionNames(source), nullptr);
}

TEST_F(LinuxRegistryEGL, AnES32ContextSetsTheESVersionsAndNoDesktopOnes) {
  // The ES3 bit covers every 3.x context; the 3.2 comes from the version arguments.
  ASSERT_NO_FATAL_FAILURE(MakeCurrent(EGL_OPENGL_ES_API, EGL_OPENGL_ES3_BIT, 3, 2));
  ASSERT_TRUE(OpenGL::LoadGLFunctions()) << OpenGL::LastGLFailure().Text;
  EXPECT_TRUE(OpenGL::GLESContext);
  EXPECT_TRUE(OpenGL::GLESVersion_2_0);
  EXPECT_TRUE(OpenGL::GLESVersion_3_0);
  EXPECT_TRUE(OpenGL::GLESVersion_3_1);
  EXPECT_TRUE(OpenGL::GLESVersion_3_2);
  EXPECT_FALSE(OpenGL::GLCoreProfile);
  EXPECT_FALSE(OpenGL::GLCompatibilityProfile);
  // A set, so that a function listed by several ES versions counts once towards the minimum below.
  std::set<std::string> es;
  for (unsigned version = 0; version < OpenGL::KnownGLESVersionCount(); ++version) {
    // Expects every version in the ES table, so this holds only while the table has none above
    // what the context reaches.
    EXPECT_TRUE(OpenGL::KnownGLESVersionFlag(version));
    for (unsigned at = 0; at < OpenGL::GLESVersionCommandCount(version); ++at) {
      const char* const name = OpenGL::GLESVersionCommandName(version, at);
      EXPECT_TRUE(OpenGL::GLCommandSet(name)) << name;
      es.insert(name);
    }
  }
  EXPECT_GT(es.size(), 300u);
  for (unsigned version = 0; version < OpenGL::KnownGLVersionCount(); ++version) {
    int major = 0;
    int minor = 0;
    OpenGL::KnownGLVersion(version, major, minor);
    // An ES 3.2 context must not pass for desktop GL 3.2, so even the flags of versions
    // numerically below 3.2 have to be false. Versions before 1.3 are left out, as their flags are
    // not set by LoadGLFunctions.
    if (VersionReached(major, minor, 1, 3)) {
      EXPECT_FALSE(OpenGL::KnownGLVersionFlag(version)) << major << "." << minor;
    }
  }
  // Desktop-only functions of the registry stay null in an ES context.
  const char* const desktopOnly[] = {"glClampColor", "glGetBufferSubData", "glWindowPos2d",
                                     "glMultiDrawArrays", "glCreateBuffers"};
  for (const char* name : desktopOnly) {
    EXPECT_FALSE(OpenGL::GLCommandSet(name)) << name;
  }
  EXPECT_NE(OpenGL::glBlendBarrier, nullptr);
  EXPECT_NE(OpenGL::glPrimitiveBoundingBox, nullptr);
  // The GL extension list of an ES context: its ES extensions' flags follow it.
  const char* source = nullptr;
  // The call needs these two outputs, but the test uses only the returned list.
  int driverCount = 0;
  int missingAt = 0;
  const char* const list = OpenGL::CurrentGLExtensionNames(source, driverCount, missingAt);
  ExpectFlagsFollow(list, OpenGL::KnownGLExtensionCount, OpenGL::KnownGLExtensionName);
  EXPECT_EQ(OpenGL::GL_OES_mapbuffer, Words(list).count("GL_OES_mapbuffer") != 0);
  const char* eglSource = nullptr;
  // The EGL flags are checked too, since one load has to fill both the GL and the EGL families for
  // this context.
  ExpectFlagsFollow(OpenGL::CurrentEGLExtensionNames(eglSource), OpenGL::KnownEGLExtensionCount,
                    OpenGL::KnownEGLExtensionName);
}

} // namespace
