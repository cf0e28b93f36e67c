// LoadGLFunctions and the registry's view on Linux against a driver made of this file's own
// functions, put in the layer's variables as a load would: the version and extension texts are
// the test's, and every name the layer asks for is answered, as GLVND's glXGetProcAddressARB
// answers any gl* name. So what is set tells what LoadGLFunctions chose, not what the driver has.

// NOTE: GoogleTest before OpenGL.h, whose Xlib defines None and Bool as macros.
#include <gtest/gtest.h>

#include "OpenGL.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// What the fake driver says, and what it was asked.
struct FakeDriver {
  // The defaults describe a desktop context with nothing current. A test has to set GLXCurrent or
  // EGLCurrent before LoadGLFunctions can succeed.
  const char* Version = "4.5 (Compatibility Profile) Mesa";
  const char* Extensions = "";
  // Served by glGetStringi and counted by GL_NUM_EXTENSIONS, while Extensions above answers
  // glGetString. The two are independent, so a test must fill the one that its context's version
  // is read through.
  std::vector<std::string> IndexedExtensions;
  GLint ContextFlags = 0;
  GLint ProfileMask = 0;
  bool GLXCurrent = false;
  bool EGLCurrent = false;
  const char* GLXList = nullptr;
  int GLXScreen = 0;
  // -1 stands for "never asked", since no screen has that number; the EGL test uses it to show
  // that the GLX list was left alone.
  int AskedScreen = -1;
  const char* EGLDisplayList = nullptr;
  const char* EGLClientList = nullptr;
  // Every name that either lookup was asked for since SetUp. It is not cleared between loads, so a
  // test that reads it should load only once.
  std::set<std::string> Asked;
};

// Global because the fakes are plain functions with the signatures of GL, GLX and EGL, which have
// no room for a pointer to test data. SetUp replaces the whole object, so nothing passes from one
// test to the next.
FakeDriver Driver;
// Only the addresses of these two matter: they serve as non-null context and display handles, and
// the fakes never read what is behind them.
int ContextObject = 0;
int DisplayObject = 0;

// A non-null address to hand out for a name. Its signature is not that of the functions it stands
// for, so the tests compare the variables with null and do not call through them.
void APIENTRY FakeFunction() {}

const GLubyte* APIENTRY FakeGetString(GLenum name) {
  const char* text = name == GL_VERSION      ? Driver.Version
                     : name == GL_EXTENSIONS ? Driver.Extensions
                                             : nullptr;
  return reinterpret_cast<const GLubyte*>(text);
}

// An index past the end gives null. The pointer leads into Driver's own strings, so it holds only
// until a test changes the list.
const GLubyte* APIENTRY FakeGetStringi(GLenum name, GLuint index) {
  return name == GL_EXTENSIONS && index < Driver.IndexedExtensions.size()
             ? reinterpret_cast<const GLubyte*>(Driver.IndexedExtensions[index].c_str())
             : nullptr;
}

// Writes exactly one value, 0 for a name it doesn't know. With three names in IndexedExtensions,
// GL_NUM_EXTENSIONS gives 3 and FakeGetStringi answers indexes 0 to 2.
void APIENTRY FakeGetIntegerv(GLenum name, GLint* value) {
  *value = name == GL_NUM_EXTENSIONS         ? GLint(Driver.IndexedExtensions.size())
           : name == GL_CONTEXT_FLAGS        ? Driver.ContextFlags
           : name == GL_CONTEXT_PROFILE_MASK ? Driver.ProfileMask
                                             : 0;
}

OpenGL::GLProc Answer(const char* name) {
  // Noted before answering, so a test can tell a function that was never asked for from one that
  // was asked for and then dropped.
  Driver.Asked.insert(name);
  // The layer gets this function by lookup, as SetUp does not set it, and calls it to read the
  // indexed list. FakeFunction in its place would return nothing usable.
  if (std::strcmp(name, "glGetStringi") == 0) {
    return reinterpret_cast<OpenGL::GLProc>(FakeGetStringi);
  }
  return FakeFunction;
}

__GLXextFuncPtr FakeGLXGetProcAddress(const GLubyte* name) {
  return Answer(reinterpret_cast<const char*>(name));
}

__eglMustCastToProperFunctionPointerType FakeEGLGetProcAddress(const char* name) {
  return Answer(name);
}

// The context and display handles follow the same flag, so a test never presents one without the
// other.
GLXContext FakeGLXGetCurrentContext() {
  return Driver.GLXCurrent ? reinterpret_cast<GLXContext>(&ContextObject) : nullptr;
}

Display* FakeGLXGetCurrentDisplay() {
  return Driver.GLXCurrent ? reinterpret_cast<Display*>(&DisplayObject) : nullptr;
}

// Follows GLX's convention: Success, which is 0, with the value written, or an error code with the
// value left untouched.
int FakeGLXQueryContext(Display*, GLXContext, int attribute, int* value) {
  if (attribute != GLX_SCREEN) {
    return GLX_BAD_ATTRIBUTE;
  }
  *value = Driver.GLXScreen;
  return Success;
}

const char* FakeGLXQueryExtensionsString(Display*, int screen) {
  // The screen is kept even when the list is null, so a test can see which screen was asked for,
  // and whether one was asked for at all.
  Driver.AskedScreen = screen;
  return Driver.GLXList;
}

EGLContext FakeEGLGetCurrentContext() {
  return Driver.EGLCurrent ? &ContextObject : EGL_NO_CONTEXT;
}

EGLDisplay FakeEGLGetCurrentDisplay() {
  return Driver.EGLCurrent ? &DisplayObject : EGL_NO_DISPLAY;
}

// EGL gives its client extensions for EGL_NO_DISPLAY and a display's own extensions for a real
// display. The fake keeps the two lists apart in the same way, so a test can fill either or both.
const char* FakeEGLQueryString(EGLDisplay display, EGLint name) {
  if (name != EGL_EXTENSIONS) {
    return nullptr;
  }
  return display == EGL_NO_DISPLAY ? Driver.EGLClientList : Driver.EGLDisplayList;
}

// Writes the fakes straight into the layer's public variables instead of loading a library. These
// variables are global, so whatever SetUp or UseEGL sets, TearDown has to null again; a new fake
// needs a line in both places.
class LinuxRegistryFake : public ::testing::Test {
protected:
  void SetUp() override {
    Driver = FakeDriver();
    // A handle of this program: a real one, which finds none of the names.
    Self = dlopen(nullptr, RTLD_NOW);
    OpenGL::GLLibraryHandle = Self;
    OpenGL::glGetString = FakeGetString;
    OpenGL::glGetIntegerv = FakeGetIntegerv;
    OpenGL::glXGetProcAddressARB = FakeGLXGetProcAddress;
    OpenGL::glXGetCurrentContext = FakeGLXGetCurrentContext;
    OpenGL::glXGetCurrentDisplay = FakeGLXGetCurrentDisplay;
    OpenGL::glXQueryContext = FakeGLXQueryContext;
    OpenGL::glXQueryExtensionsString = FakeGLXQueryExtensionsString;
  }

  // Separate from SetUp, so that the GLX tests run with the EGL variables null, as when no EGL
  // library was loaded. It uses Self and so must come after SetUp.
  void UseEGL() {
    OpenGL::EGLLibraryHandle = Self;
    OpenGL::eglGetProcAddress = FakeEGLGetProcAddress;
    OpenGL::eglGetCurrentContext = FakeEGLGetCurrentContext;
    OpenGL::eglGetCurrentDisplay = FakeEGLGetCurrentDisplay;
    OpenGL::eglQueryString = FakeEGLQueryString;
  }

  void TearDown() override {
    // With nothing current the registry empties itself.
    Driver.GLXCurrent = false;
    Driver.EGLCurrent = false;
    // The order matters: first the flags say that nothing is current, then this call empties the
    // registry while the fakes can still answer it, and only then are the variables nulled.
    // Nulling them first would take away the functions that the call asks.
    EXPECT_FALSE(OpenGL::LoadGLFunctions());
    OpenGL::GLLibraryHandle = nullptr;
    OpenGL::EGLLibraryHandle = nullptr;
    OpenGL::glGetString = nullptr;
    OpenGL::glGetIntegerv = nullptr;
    OpenGL::glXGetProcAddressARB = nullptr;
    OpenGL::glXGetCurrentContext = nullptr;
    OpenGL::glXGetCurrentDisplay = nullptr;
    OpenGL::glXQueryContext = nullptr;
    OpenGL::glXQueryExtensionsString = nullptr;
    OpenGL::eglGetProcAddress = nullptr;
    OpenGL::eglGetCurrentContext = nullptr;
    OpenGL::eglGetCurrentDisplay = nullptr;
    OpenGL::eglQueryString = nullptr;
    // The hand variables LoadGLFunctions filled were emptied by the reset above.
    EXPECT_EQ(OpenGL::glBindTexture, nullptr);
    // Closed last, after both library handles that held it have been nulled.
    dlclose(Self);
  }

  void* Self = nullptr;
};

// The first argument is an index into the registry's list, not a version number: index 2 is ES
// 3.1. An index outside the list gives false.
bool VersionNamed(unsigned version, int major, int minor) {
  int knownMajor = 0;
  int knownMinor = 0;
  return OpenGL::KnownGLESVersion(version, knownMajor, knownMinor) && knownMajor == major &&
         knownMinor == minor;
}

// Gathers the commands of every known ES version up to and including the given one. For (3, 0),
// version 2.0 counts by its smaller major and 3.0 by its equal minor, while 3.1 is left out.
// Minors are compared only when the majors are equal.
std::set<std::string> ESCommandsUpTo(int major, int minor) {
  std::set<std::string> names;
  for (unsigned version = 0; version < OpenGL::KnownGLESVersionCount(); ++version) {
    int knownMajor = 0;
    int knownMinor = 0;
    OpenGL::KnownGLESVersion(version, knownMajor, knownMinor);
    if (knownMajor < major || (knownMajor == major && knownMinor <= minor)) {
      for (unsigned at = 0; at < OpenGL::GLESVersionCommandCount(version); ++at) {
        names.insert(OpenGL::GLESVersionCommandName(version, at));
      }
    }
  }
  return names;
}

TEST_F(LinuxRegistryFake, KnowsTheESVersionsTwoToThreeTwoInOrder) {
  ASSERT_EQ(OpenGL::KnownGLESVersionCount(), 4u);
  EXPECT_TRUE(VersionNamed(0, 2, 0));
  EXPECT_TRUE(VersionNamed(1, 3, 0));
  EXPECT_TRUE(VersionNamed(2, 3, 1));
  EXPECT_TRUE(VersionNamed(3, 3, 2));
  // Every ES version brings commands; 2.0 brings glBindTexture, 3.2 glBlendBarrier.
  const std::set<std::string> two = ESCommandsUpTo(2, 0);
  EXPECT_TRUE(two.count("glBindTexture"));
  // The set for 2.0 must not hold a command that 3.2 brought, which shows that each version lists
  // only what it adds.
  EXPECT_FALSE(two.count("glBlendBarrier"));
  EXPECT_TRUE(ESCommandsUpTo(3, 2).count("glBlendBarrier"));
}

// The version text of each kind of context, and what LoadGLFunctions makes of it.
struct VersionCase {
  const char* Text;
  int ESMajor;
  int ESMinor;
  // Separate from the numbers, because a context can be ES without reaching a known ES version:
  // "OpenGL ES-CM 1.1" is true here with 0 and 0, since the known ones start at 2.0.
  bool ESContext;
  int GLMajor;
  int GLMinor;
};

// The rows probe how the text is read. A later number, as in "vendor text 4.6", must not count.
// "OpenGL ESX 3.0" only resembles an ES text, so its number is taken as desktop 3.0. Texts without
// a number give no version, yet LoadGLFunctions still succeeds. Both the fake driver and the fake
// library run through this table.
const VersionCase VersionCases[] = {
    {"OpenGL ES 3.2 Mesa 22.3.6", 3, 2, true, 0, 0},
    {"OpenGL ES 3.0", 3, 0, true, 0, 0},
    {"OpenGL ES 2.0 vendor text 4.6", 2, 0, true, 0, 0},
    {"OpenGL ES-CM 1.1", 0, 0, true, 0, 0},
    {"OpenGL ES-CL 1.0", 0, 0, true, 0, 0},
    {"4.5 (Compatibility Profile) Mesa 22.3.6", 0, 0, false, 4, 5},
    {"3.1 Mesa", 0, 0, false, 3, 1},
    {"OpenGL ESX 3.0", 0, 0, false, 3, 0},
    {"no version at all", 0, 0, false, 0, 0},
    {"", 0, 0, false, 0, 0},
};

// Finds the flag by version number instead of by index. A number the registry doesn't know is a
// test failure, so a mistyped version cannot pass as one that was merely not reached.
bool GLVersionFlag(int major, int minor) {
  for (unsigned version = 0; version < OpenGL::KnownGLVersionCount(); ++version) {
    int knownMajor = 0;
    int knownMinor = 0;
    OpenGL::KnownGLVersion(version, knownMajor, knownMinor);
    if (knownMajor == major && knownMinor == minor) {
      return OpenGL::KnownGLVersionFlag(version);
    }
  }
  ADD_FAILURE() << "no GL version " << major << "." << minor;
  return false;
}

TEST_F(LinuxRegistryFake, TheVersionTextDecidesBetweenESAndDesktopVersions) {
  for (const VersionCase& testCase : VersionCases) {
    SCOPED_TRACE(testCase.Text);
    Driver.Version = testCase.Text;
    Driver.GLXCurrent = true;
    ASSERT_TRUE(OpenGL::LoadGLFunctions());
    EXPECT_EQ(OpenGL::GLESContext, testCase.ESContext);
    for (unsigned version = 0; version < OpenGL::KnownGLESVersionCount(); ++version) {
      int major = 0;
      int minor = 0;
      OpenGL::KnownGLESVersion(version, major, minor);
      // A context reaches its own version and every earlier one. "OpenGL ES 3.0" reaches 2.0 by
      // the major and 3.0 by the equal minor, but not 3.1. A row with 0 and 0 reaches none.
      const bool reached =
          major < testCase.ESMajor || (major == testCase.ESMajor && minor <= testCase.ESMinor);
      EXPECT_EQ(OpenGL::KnownGLESVersionFlag(version), reached) << major << "." << minor;
    }
    EXPECT_EQ(OpenGL::GLESVersion_2_0, testCase.ESMajor >= 2);
    EXPECT_EQ(OpenGL::GLESVersion_3_2, testCase.ESMajor == 3 && testCase.ESMinor == 2);
    // Desktop versions from 1.3 only for a desktop text.
    EXPECT_EQ(GLVersionFlag(1, 3), testCase.GLMajor >= 2 || testCase.GLMajor == 1);
    EXPECT_EQ(GLVersionFlag(3, 0), testCase.GLMajor >= 3);
    EXPECT_EQ(GLVersionFlag(4, 5), testCase.GLMajor == 4 && testCase.GLMinor >= 5);
    // No row reaches desktop 4.6, not even the ES 2.0 one that has "4.6" later in its text.
    EXPECT_FALSE(GLVersionFlag(4, 6));
    // ProfileMask is 0 in every row, so nothing here may count as a core profile.
    EXPECT_FALSE(OpenGL::GLCoreProfile);
  }
}

TEST_F(LinuxRegistryFake, AnESContextSetsItsVersionsCommandsAndNoDesktopOnes) {
  Driver.Version = "OpenGL ES 3.2 Mesa";
  Driver.GLXCurrent = true;
  ASSERT_TRUE(OpenGL::LoadGLFunctions());
  const std::set<std::string> es = ESCommandsUpTo(3, 2);
  // The driver answers for every name, so a null variable here can only come from the layer's own
  // choice.
  for (const std::string& name : es) {
    EXPECT_TRUE(OpenGL::GLCommandSet(name.c_str())) << name;
  }
  // A desktop version's commands that no ES version has stay null, the hand tables' among them,
  // however readily the driver answers for them.
  unsigned desktopOnly = 0;
  for (unsigned version = 0; version < OpenGL::KnownGLVersionCount(); ++version) {
    for (unsigned at = 0; at < OpenGL::GLVersionCommandCount(version); ++at) {
      const char* const name = OpenGL::GLVersionCommandName(version, at);
      // Commands that desktop GL shares with ES 3.2 are skipped; they are rightly set. For the
      // others two things are checked: the variable is null, and the driver was not even asked for
      // the name.
      if (!es.count(name)) {
        ++desktopOnly;
        EXPECT_FALSE(OpenGL::GLCommandSet(name)) << name;
        EXPECT_FALSE(Driver.Asked.count(name)) << name;
      }
    }
  }
  // Keeps the loop honest: with an empty or wrongly matched list it would check nothing and still
  // pass.
  EXPECT_GT(desktopOnly, 600u);
  EXPECT_EQ(OpenGL::glBegin, nullptr);
  EXPECT_EQ(OpenGL::glClampColor, nullptr);
  EXPECT_NE(OpenGL::glBlendBarrier, nullptr);
  EXPECT_NE(OpenGL::glBindTexture, nullptr);
}

TEST_F(LinuxRegistryFake, AnESContextKeepsTheESExtensionsItLists) {
  Driver.Version = "OpenGL ES 3.2 Mesa";
  // Two names that the registry knows and one that it doesn't. The unknown one must be passed over
  // without disturbing the others.
  Driver.IndexedExtensions = {"GL_OES_mapbuffer", "GL_KHR_debug", "GL_EXT_not_known_anywhere"};
  Driver.GLXCurrent = true;
  ASSERT_TRUE(OpenGL::LoadGLFunctions());
  EXPECT_TRUE(OpenGL::GL_OES_mapbuffer);
  EXPECT_TRUE(OpenGL::GL_KHR_debug);
  EXPECT_FALSE(OpenGL::GL_OES_vertex_array_object);
  EXPECT_NE(OpenGL::glMapBufferOES, nullptr);
  // GL_KHR_debug's ES form brings its KHR-suffixed functions.
  EXPECT_NE(OpenGL::glDebugMessageCallbackKHR, nullptr);
  // The driver would have answered for this function as well; it stays null because its extension
  // is not in the context's list.
  EXPECT_EQ(OpenGL::glBindVertexArrayOES, nullptr);
  EXPECT_TRUE(OpenGL::CurrentContextListsExtension("GL_OES_mapbuffer"));
  EXPECT_FALSE(OpenGL::CurrentContextListsExtension("GL_OES_vertex_array_object"));
}

// The version number and the context's address are the same in all three loads, so neither can
// tell the layer that the choice has changed; only the kind of version text does. Commands of the
// earlier kind have to be nulled as well as those of the new kind set, in both directions.
TEST_F(LinuxRegistryFake, SwitchingBetweenESAndDesktopOfTheSameNumberChoosesAgain) {
  Driver.GLXCurrent = true;
  Driver.Version = "OpenGL ES 3.1";
  ASSERT_TRUE(OpenGL::LoadGLFunctions());
  EXPECT_TRUE(OpenGL::GLESVersion_3_1);
  EXPECT_EQ(OpenGL::glClampColor, nullptr);
  Driver.Version = "3.1 Mesa";
  ASSERT_TRUE(OpenGL::LoadGLFunctions());
  EXPECT_FALSE(OpenGL::GLESVersion_3_1);
  EXPECT_FALSE(OpenGL::GLESContext);
  EXPECT_TRUE(OpenGL::GLVersion_3_1);
  EXPECT_NE(OpenGL::glClampColor, nullptr);
  EXPECT_EQ(OpenGL::glBlendBarrier, nullptr);
  Driver.Version = "OpenGL ES 3.1";
  ASSERT_TRUE(OpenGL::LoadGLFunctions());
  EXPECT_TRUE(OpenGL::GLESContext);
  EXPECT_EQ(OpenGL::glClampColor, nullptr);
}

TEST_F(LinuxRegistryFake, TheGLXListOfTheContextsScreenSetsTheGLXFlags) {
  Driver.GLXCurrent = true;
  // Not the default 0, so code that always asked for screen 0 would show up in AskedScreen.
  Driver.GLXScreen = 1;
  Driver.GLXList = "GLX_ARB_create_context GLX_EXT_swap_control GLX_MESA_not_a_real_one";
  ASSERT_TRUE(OpenGL::LoadGLFunctions());
  EXPECT_EQ(Driver.AskedScreen, 1);
  EXPECT_TRUE(OpenGL::GLX_ARB_create_context);
  EXPECT_TRUE(OpenGL::GLX_EXT_swap_control);
  EXPECT_FALSE(OpenGL::GLX_SGI_swap_control);
  // Names have to match whole: listing GLX_ARB_create_context must not set the flag of the longer
  // name that begins with it.
  EXPECT_FALSE(OpenGL::GLX_ARB_create_context_profile);
  EXPECT_NE(OpenGL::glXCreateContextAttribsARB, nullptr);
  EXPECT_NE(OpenGL::glXSwapIntervalEXT, nullptr);
  EXPECT_EQ(OpenGL::glXSwapIntervalSGI, nullptr);
  // No EGL context: no EGL flag.
  EXPECT_FALSE(OpenGL::EGL_KHR_fence_sync);
  // Starting from "unset" shows that the query writes the source in both outcomes: the name of the
  // function used when there is a list, and null when there is none.
  const char* source = "unset";
  const char* const list = OpenGL::CurrentGLXExtensionNames(source);
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list, Driver.GLXList);
  EXPECT_STREQ(source, "glXQueryExtensionsString");
  EXPECT_TRUE(OpenGL::CurrentContextListsExtension("GLX_EXT_swap_control"));
  EXPECT_FALSE(OpenGL::CurrentContextListsExtension("GLX_SGI_swap_control"));
  source = "unset";
  EXPECT_EQ(OpenGL::CurrentEGLExtensionNames(source), nullptr);
  EXPECT_EQ(source, nullptr);
}

TEST_F(LinuxRegistryFake, TheEGLListIsTheDisplaysThenTheClientsAndSetsTheEGLFlags) {
  UseEGL();
  Driver.EGLCurrent = true;
  Driver.Version = "OpenGL ES 3.2 Mesa";
  Driver.EGLDisplayList = "EGL_KHR_fence_sync EGL_KHR_image_base";
  Driver.EGLClientList = "EGL_EXT_platform_base EGL_MESA_platform_surfaceless";
  // Filled on purpose although no GLX context is current, so that a layer which read it anyway
  // would set the flag checked below.
  Driver.GLXList = "GLX_EXT_swap_control";
  ASSERT_TRUE(OpenGL::LoadGLFunctions());
  EXPECT_TRUE(OpenGL::EGL_KHR_fence_sync);
  EXPECT_TRUE(OpenGL::EGL_KHR_image_base);
  EXPECT_TRUE(OpenGL::EGL_EXT_platform_base);
  EXPECT_TRUE(OpenGL::EGL_MESA_platform_surfaceless);
  EXPECT_FALSE(OpenGL::EGL_KHR_wait_sync);
  EXPECT_NE(OpenGL::eglCreateSyncKHR, nullptr);
  EXPECT_NE(OpenGL::eglGetPlatformDisplayEXT, nullptr);
  EXPECT_EQ(OpenGL::eglWaitSyncKHR, nullptr);
  // No GLX context is current: the GLX list is not asked.
  EXPECT_FALSE(OpenGL::GLX_EXT_swap_control);
  EXPECT_EQ(Driver.AskedScreen, -1);
  const char* source = nullptr;
  const char* const list = OpenGL::CurrentEGLExtensionNames(source);
  ASSERT_NE(list, nullptr);
  // One text from two queries: the display's names first, then the client's, with a single space
  // between them.
  EXPECT_STREQ(list, "EGL_KHR_fence_sync EGL_KHR_image_base EGL_EXT_platform_base "
                     "EGL_MESA_platform_surfaceless");
  EXPECT_STREQ(source, "eglQueryString");
  EXPECT_TRUE(OpenGL::CurrentContextListsExtension("EGL_KHR_fence_sync"));
  EXPECT_TRUE(OpenGL::CurrentContextListsExtension("EGL_EXT_platform_base"));
}

TEST_F(LinuxRegistryFake, AnEGLDisplayWithoutAListStillGivesTheClientsOne) {
  UseEGL();
  Driver.EGLCurrent = true;
  // EGLDisplayList stays null, so the result must be the client's list alone, without a leading
  // space. Once that is null too, both the list and its source are null.
  Driver.EGLClientList = "EGL_EXT_client_extensions";
  ASSERT_TRUE(OpenGL::LoadGLFunctions());
  EXPECT_TRUE(OpenGL::EGL_EXT_client_extensions);
  const char* source = nullptr;
  EXPECT_STREQ(OpenGL::CurrentEGLExtensionNames(source), "EGL_EXT_client_extensions");
  Driver.EGLClientList = nullptr;
  EXPECT_EQ(OpenGL::CurrentEGLExtensionNames(source), nullptr);
  EXPECT_EQ(source, nullptr);
}

TEST_F(LinuxRegistryFake, ACoreContextKeepsTheCoreProfilesRemovalsNull) {
  Driver.GLXCurrent = true;
  Driver.Version = "4.5 (Core Profile) Mesa";
  // The core profile is taken from this bit, read through glGetIntegerv. The driver would still
  // answer for the functions the core profile removed, so the layer has to leave them null by
  // itself.
  Driver.ProfileMask = GL_CONTEXT_CORE_PROFILE_BIT;
  ASSERT_TRUE(OpenGL::LoadGLFunctions());
  EXPECT_TRUE(OpenGL::GLCoreProfile);
  EXPECT_FALSE(OpenGL::GLESContext);
  EXPECT_TRUE(OpenGL::GLVersion_4_5);
  EXPECT_EQ(OpenGL::glWindowPos2d, nullptr);
  EXPECT_EQ(OpenGL::glLoadTransposeMatrixf, nullptr);
  // This one came with desktop 3.0 and stays in the core profile, so core must not null everything
  // that is old.
  EXPECT_NE(OpenGL::glClampColor, nullptr);
  EXPECT_NE(OpenGL::glCreateBuffers, nullptr);
}

// The view's Linux queries with nothing loaded, nothing current, bad names and bad indexes.
TEST(LinuxRegistryView, AnswersNothingWhereThereIsNothing) {
  // Checks that the fixtures before it put everything back; with a library still loaded the
  // answers below would mean nothing.
  ASSERT_EQ(OpenGL::GLLibraryHandle, nullptr);
  const char* source = "unset";
  EXPECT_EQ(OpenGL::CurrentGLXExtensionNames(source), nullptr);
  EXPECT_EQ(source, nullptr);
  source = "unset";
  EXPECT_EQ(OpenGL::CurrentEGLExtensionNames(source), nullptr);
  EXPECT_EQ(source, nullptr);
  EXPECT_FALSE(OpenGL::CurrentContextListsExtension("GLX_EXT_swap_control"));
  EXPECT_FALSE(OpenGL::CurrentContextListsExtension(nullptr));
  const unsigned count = OpenGL::KnownGLESVersionCount();
  // Starting from 7 shows that a failed query sets both numbers to 0 instead of leaving the
  // caller's values.
  int major = 7;
  int minor = 7;
  // The count is the first index past the end, the nearest wrong one. The queries have to answer
  // it with false, 0 or null and not read beyond their tables.
  EXPECT_FALSE(OpenGL::KnownGLESVersion(count, major, minor));
  EXPECT_EQ(major, 0);
  EXPECT_EQ(minor, 0);
  EXPECT_FALSE(OpenGL::KnownGLESVersionFlag(count));
  EXPECT_EQ(OpenGL::GLESVersionCommandCount(count), 0u);
  EXPECT_EQ(OpenGL::GLESVersionCommandName(count, 0), nullptr);
  EXPECT_EQ(OpenGL::GLESVersionCommandName(0, OpenGL::GLESVersionCommandCount(0)), nullptr);
  EXPECT_NE(OpenGL::GLESVersionCommandName(0, 0), nullptr);
  for (unsigned version = 0; version < count; ++version) {
    EXPECT_FALSE(OpenGL::KnownGLESVersionFlag(version));
  }
  EXPECT_EQ(OpenGL::KnownWGLExtensionCount(), 0u);
  EXPECT_EQ(OpenGL::KnownWGLExtensionName(0), nullptr);
  EXPECT_EQ(OpenGL::KnownGLXExtensionName(OpenGL::KnownGLXExtensionCount()), nullptr);
  EXPECT_EQ(OpenGL::KnownEGLExtensionName(OpenGL::KnownEGLExtensionCount()), nullptr);
  EXPECT_FALSE(OpenGL::GLCommandSet(nullptr));
  EXPECT_FALSE(OpenGL::GLCommandSet("glXNoSuchFunction"));
  EXPECT_FALSE(OpenGL::KnownExtension("GLX_NO_such_extension"));
  EXPECT_EQ(OpenGL::ExtensionCommandCount("EGL_NO_such_extension"), 0u);
}

// Each family's names are its own, and each is known with its commands.
TEST(LinuxRegistryView, KnowsTheGLXAndEGLFamiliesInByteOrder) {
  struct Family {
    // Pointers to the registry's count and name functions, so that one loop checks all three
    // families.
    unsigned (*Count)();
    const char* (*Name)(unsigned);
    const char* Prefix;
    const char* Member;
  };
  const Family families[] = {
      {OpenGL::KnownGLXExtensionCount, OpenGL::KnownGLXExtensionName, "GLX_",
       "GLX_ARB_create_context"},
      {OpenGL::KnownEGLExtensionCount, OpenGL::KnownEGLExtensionName, "EGL_", "EGL_KHR_fence_sync"},
      {OpenGL::KnownGLExtensionCount, OpenGL::KnownGLExtensionName, "GL_", "GL_OES_mapbuffer"},
  };
  for (const Family& family : families) {
    SCOPED_TRACE(family.Prefix);
    const unsigned count = family.Count();
    // Guards the loop below, which would pass on an empty list.
    ASSERT_GT(count, 40u);
    bool member = false;
    for (unsigned at = 0; at < count; ++at) {
      const std::string name = family.Name(at);
      // rfind from position 0 tests only the start of the name. A GLX_ name does not begin with
      // "GL_", so a name in the wrong family is caught.
      EXPECT_EQ(name.rfind(family.Prefix, 0), 0u) << name;
      EXPECT_TRUE(OpenGL::KnownExtension(name.c_str())) << name;
      member = member || name == family.Member;
    }
    EXPECT_TRUE(member) << family.Member;
  }
  // The four are the create, destroy, client wait and get attribute functions of EGL's sync
  // objects.
  EXPECT_EQ(OpenGL::ExtensionCommandCount("EGL_KHR_fence_sync"), 4u);
  EXPECT_STREQ(OpenGL::ExtensionCommandName("GLX_EXT_swap_control", 0), "glXSwapIntervalEXT");
}

// The same through the fake libGL.so.1 of tests/fixtures/linux, loaded as a program's library
// and its context made current, its texts set by the environment.
class LinuxRegistryFakeLibrary : public ::testing::Test {
protected:
  void SetUp() override {
    // The steps depend on each other: the load sets the glX variables, which give a config, then a
    // context, and that has to be current before LoadGLFunctions can succeed in the tests.
    ASSERT_TRUE(OpenGL::LoadGLLibraryPair(QUENDRIL_LINUX_FAKES "/libGL.so.1", nullptr))
        << OpenGL::LastGLFailure().Text;
    int count = 0;
    GLXFBConfig* const configs = OpenGL::glXChooseFBConfig(FakeDisplay, 0, nullptr, &count);
    ASSERT_TRUE(configs && count == 1);
    // Copied out before the array is freed, because the context is made from it afterwards.
    const GLXFBConfig config = configs[0];
    std::free(configs);
    Context = OpenGL::glXCreateNewContext(FakeDisplay, config, GLX_RGBA_TYPE, nullptr, True);
    ASSERT_NE(Context, nullptr);
    ASSERT_TRUE(OpenGL::glXMakeContextCurrent(FakeDisplay, 1, 1, Context));
  }

  void TearDown() override {
    // TearDown also runs when SetUp stopped at a failed load, and then this variable is null. The
    // context is released before the unload, which nulls the function needed for it.
    if (OpenGL::glXMakeContextCurrent) {
      OpenGL::glXMakeContextCurrent(FakeDisplay, 0, 0, nullptr);
    }
    OpenGL::UnloadGLLibraries();
    unsetenv("FAKE_GL_VERSION");
    unsetenv("FAKE_GLX_EXTENSIONS");
    unsetenv("FAKE_GLX_PROC_ADDRESS");
  }

  // The fake never reads the display.
  Display* const FakeDisplay = reinterpret_cast<Display*>(&DisplayObject);
  GLXContext Context = nullptr;
};

TEST_F(LinuxRegistryFakeLibrary, OddVersionTextsGiveTheirVersionsAndNothingElse) {
  // GLVND's way: a function for any gl* name.
  setenv("FAKE_GLX_PROC_ADDRESS", "stub", 1);
  // The context stays the same for every row and only the version text changes, so each load has
  // to clear what the previous row had set.
  for (const VersionCase& testCase : VersionCases) {
    SCOPED_TRACE(testCase.Text);
    setenv("FAKE_GL_VERSION", testCase.Text, 1);
    ASSERT_TRUE(OpenGL::LoadGLFunctions()) << OpenGL::LastGLFailure().Text;
    EXPECT_EQ(OpenGL::GLESContext, testCase.ESContext);
    EXPECT_EQ(OpenGL::GLESVersion_2_0, testCase.ESMajor >= 2);
    EXPECT_EQ(OpenGL::GLESVersion_3_0, testCase.ESMajor >= 3);
    EXPECT_EQ(OpenGL::GLESVersion_3_2, testCase.ESMajor == 3 && testCase.ESMinor == 2);
    EXPECT_EQ(OpenGL::GLVersion_3_0, testCase.GLMajor >= 3);
    EXPECT_EQ(OpenGL::GLVersion_4_5, testCase.GLMajor == 4 && testCase.GLMinor >= 5);
    EXPECT_EQ(OpenGL::glBlendBarrier != nullptr, testCase.ESMajor == 3 && testCase.ESMinor == 2);
    EXPECT_EQ(OpenGL::glClampColor != nullptr, testCase.GLMajor >= 3);
    // In both worlds from the start of this table's range: ES has it since 2.0 and desktop GL
    // since 1.5. The table has no desktop 1.x row, so a major of 2 or more is enough as a test.
    EXPECT_EQ(OpenGL::glBindBuffer != nullptr, testCase.ESMajor >= 2 || testCase.GLMajor >= 2);
  }
}

TEST_F(LinuxRegistryFakeLibrary, TheGLXListSetsTheGLXFlagsAndFunctions) {
  setenv("FAKE_GLX_EXTENSIONS", "GLX_MESA_swap_control GLX_ARB_create_context_profile", 1);
  setenv("FAKE_GLX_PROC_ADDRESS", "stub", 1);
  ASSERT_TRUE(OpenGL::LoadGLFunctions()) << OpenGL::LastGLFailure().Text;
  EXPECT_TRUE(OpenGL::GLX_MESA_swap_control);
  EXPECT_TRUE(OpenGL::GLX_ARB_create_context_profile);
  // The other way round from the fake driver's test: the listed name contains this shorter one, so
  // a plain search for a part of the text would set it wrongly.
  EXPECT_FALSE(OpenGL::GLX_ARB_create_context);
  EXPECT_FALSE(OpenGL::GLX_EXT_swap_control);
  EXPECT_NE(OpenGL::glXSwapIntervalMESA, nullptr);
  EXPECT_NE(OpenGL::glXGetSwapIntervalMESA, nullptr);
  EXPECT_EQ(OpenGL::glXSwapIntervalEXT, nullptr);
  // Belongs to GLX_ARB_create_context, which is not listed. It stays null although the stub
  // setting would answer for the name.
  EXPECT_EQ(OpenGL::glXCreateContextAttribsARB, nullptr);
  // Then a context whose list has the other one: the flags and functions follow the new list.
  setenv("FAKE_GLX_EXTENSIONS", "GLX_EXT_swap_control", 1);
  ASSERT_TRUE(OpenGL::LoadGLFunctions());
  EXPECT_FALSE(OpenGL::GLX_MESA_swap_control);
  EXPECT_TRUE(OpenGL::GLX_EXT_swap_control);
  EXPECT_EQ(OpenGL::glXSwapIntervalMESA, nullptr);
  EXPECT_NE(OpenGL::glXSwapIntervalEXT, nullptr);
}

} // namespace
