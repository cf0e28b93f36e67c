// Against the system's own OpenGL32.DLL and GLU32.DLL (Mesa behind Wine here): loading, a real
// context on a real window, the implementation's flags, and a drawn frame read back.

#include "Demo.h"
#include "FailureExpectations.h"
#include "ModelMesh.h"
#include "PropertyRules.h"
#include "RegistryTables.h"
#include "c/CInterfaceCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace OpenGL;
using namespace OpenGL::Internal;

namespace {

// Entry points of differing signatures are brought to one type here so that they can be compared
// with what GetProcAddress and wglGetProcAddress return. The step through void (*)() is the
// neutral function type that compilers accept without a cast warning. The result is compared,
// never called.
template <typename EntryPoint>
FARPROC AsProc(EntryPoint entryPoint) {
  return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(entryPoint));
}

// Splits at whitespace, so names are matched whole: a list holding just GL_EXT_texture3D does not
// count as holding GL_EXT_texture. A null text gives an empty set, and a name listed twice is kept
// once.
std::set<std::string> Words(const unsigned char* text) {
  std::set<std::string> words;
  std::istringstream stream(text ? reinterpret_cast<const char*>(text) : "");
  for (std::string word; stream >> word;) {
    words.insert(word);
  }
  return words;
}

// The width and height are those of the whole window with its frame, so the client area is
// smaller. The result may be null, which callers have to check.
HWND CreateTestWindow(int width, int height) {
  WNDCLASSA windowClass = {};
  // With CS_OWNDC a window keeps one device context for its lifetime, so the pixel format and the
  // state set through it stay with the window.
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "RealOpenGLTestWindow";
  // From the second call in a process on, this fails because the class already exists. The result
  // is ignored, as the class registered first serves the later windows too.
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(0, windowClass.lpszClassName, "Real OpenGL test",
                                WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, width, height, nullptr,
                                nullptr, windowClass.hInstance, nullptr);
  return window;
}

// Empties the thread's queue and returns at once when nothing is waiting, unlike a GetMessage
// loop, which would block the test.
void PumpMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    DispatchMessageA(&message);
  }
}

// The loaded handles and function variables are global, so they are dropped after each test, also
// when an assertion ended it early. The next test then starts with nothing loaded.
class RealLibraries : public ::testing::Test {
protected:
  void TearDown() override {
    UnloadGLLibraries();
  }
};

TEST_F(RealLibraries, LoadFillsTheCoreTableFromOpenGL32AndGLU32) {
  ASSERT_TRUE(LoadGLLibraries());
  // The whole handle is kept: on 64-bit Wine GLU32.DLL may be mapped above 4 GiB.
  EXPECT_EQ(GetModuleHandleA("opengl32.dll"), GLLibraryHandle);
  EXPECT_EQ(GetModuleHandleA("glu32.dll"), GLULibraryHandle);

// The entry point lists are macros that apply their argument to each function. For glClear this
// compares OpenGL::glClear with the export looked up as "glClear". The null check comes as well
// because two nulls would compare equal and hide a missing export. The lists below that use only
// the equality allow a function to be absent, provided the variable is null too.
#define EXPECT_EXPORTED(Result, Name, Parameters)                                                  \
  EXPECT_NE(nullptr, AsProc(OpenGL::Name)) << #Name;                                               \
  EXPECT_EQ(GetProcAddress(GLLibraryHandle, #Name), AsProc(OpenGL::Name)) << #Name;
  QUENDRILGL_GL11_ENTRY_POINTS(EXPECT_EXPORTED)
#undef EXPECT_EXPORTED
#define EXPECT_FROM_GLU(Result, Name, Parameters)                                                  \
  EXPECT_NE(nullptr, AsProc(OpenGL::Name)) << #Name;                                               \
  EXPECT_EQ(GetProcAddress(GLULibraryHandle, #Name), AsProc(OpenGL::Name)) << #Name;
  QUENDRILGL_GLU_ENTRY_POINTS(EXPECT_FROM_GLU)
#undef EXPECT_FROM_GLU
#define EXPECT_AS_EXPORTED(Result, Name, Parameters)                                               \
  EXPECT_EQ(GetProcAddress(GLLibraryHandle, #Name), AsProc(OpenGL::Name)) << #Name;
#define EXPECT_ALIAS_EXPORTED(Result, Name, LookupName, Parameters)                                \
  EXPECT_EQ(GetProcAddress(GLLibraryHandle, #LookupName), AsProc(OpenGL::Name)) << #Name;
  QUENDRILGL_WGL_ENTRY_POINTS(EXPECT_AS_EXPORTED, EXPECT_ALIAS_EXPORTED)
  // OpenGL32.DLL exports no OpenGL 1.2 function; each variable is exactly what is exported.
  QUENDRILGL_GL12_ENTRY_POINTS(EXPECT_AS_EXPORTED)
#undef EXPECT_ALIAS_EXPORTED
#undef EXPECT_AS_EXPORTED

  EXPECT_NE(nullptr, OpenGL::wglCreateContext);
  EXPECT_NE(nullptr, OpenGL::wglGetProcAddress);
  EXPECT_NE(nullptr, wglUseFontBitmaps);
  // The names without a suffix are variables of their own and hold the ANSI forms, so each must
  // equal its counterpart ending in A.
  EXPECT_EQ(AsProc(OpenGL::wglUseFontBitmapsA), AsProc(wglUseFontBitmaps));
  EXPECT_EQ(AsProc(OpenGL::wglUseFontOutlinesA), AsProc(wglUseFontOutlines));
  EXPECT_NE(nullptr, wglSwapBuffers);
  EXPECT_NE(nullptr, wglChoosePixelFormat);
  EXPECT_NE(nullptr, wglGetPixelFormat);
  EXPECT_NE(nullptr, wglDescribePixelFormat);
  // OpenGL32.DLL has no SetPixelFormat export of its own, so gdi32's is taken.
  EXPECT_EQ(nullptr, GetProcAddress(GLLibraryHandle, "SetPixelFormat"));
  EXPECT_EQ(GetProcAddress(GetModuleHandleA("gdi32.dll"), "SetPixelFormat"),
            AsProc(OpenGL::SetPixelFormat));
}

TEST_F(RealLibraries, UnloadReturnsEveryVariableAndFlagToItsStartValue) {
  ASSERT_TRUE(LoadGLLibraries());
  // Both values are moved off their start values first. Otherwise the checks after unloading could
  // pass on variables that nothing had reset.
  FirstContextPending = false;
  LastPixelFormat = 7;
  UnloadGLLibraries();
  EXPECT_EQ(nullptr, GLLibraryHandle);
  EXPECT_EQ(nullptr, GLULibraryHandle);
  EXPECT_TRUE(FirstContextPending);
  EXPECT_EQ(0, LastPixelFormat);
// Expanded over the entry point lists, this names the function whose variable kept an address. The
// alias form drops the lookup name, since only the variable matters once the libraries are gone.
#define EXPECT_NULL(Result, Name, Parameters) EXPECT_EQ(nullptr, AsProc(OpenGL::Name)) << #Name;
#define EXPECT_ALIAS_NULL(Result, Name, LookupName, Parameters)                                    \
  EXPECT_NULL(Result, Name, Parameters)
  QUENDRILGL_GL11_ENTRY_POINTS(EXPECT_NULL)
  QUENDRILGL_WGL_ENTRY_POINTS(EXPECT_NULL, EXPECT_ALIAS_NULL)
  QUENDRILGL_GL12_ENTRY_POINTS(EXPECT_NULL)
  QUENDRILGL_GLU_ENTRY_POINTS(EXPECT_NULL)
  QUENDRILGL_PIXEL_FORMAT_ENTRY_POINTS(EXPECT_NULL)
  QUENDRILGL_EXTENSION_ENTRY_POINTS(EXPECT_NULL)
#undef EXPECT_ALIAS_NULL
#undef EXPECT_NULL
}

// Gives a test a visible window and its device context. The test makes the context itself and
// stores it in Context, which hands it to TearDown for destruction.
class RealContext : public ::testing::Test {
protected:
  void SetUp() override {
    Window = CreateTestWindow(320, 240);
    ASSERT_NE(nullptr, Window);
    DC = GetDC(Window);
    // Showing the window queues messages. They are handled before the test draws, so that they do
    // not arrive in the middle of it.
    PumpMessages();
  }
  void TearDown() override {
    // The order matters: the context stops being current before it is destroyed, it goes before
    // the device context and window it was made for, and the libraries go last because the wgl
    // functions live in them. This also runs after a failed assertion, when Context may still be
    // null.
    DeactivateGLContext();
    DestroyGLContext(Context);
    ReleaseDC(Window, DC);
    DestroyWindow(Window);
    UnloadGLLibraries();
  }
  HWND Window = nullptr;
  HDC DC = nullptr;
  HGLRC Context = nullptr;
};

TEST_F(RealContext, ContextOnAWindowDrawsAndTheFirstActivationResolvesExtensions) {
  // The test does not load the libraries itself. The calls through OpenGL:: pointers below depend
  // on CreateGLContext having done so.
  Context = CreateGLContext(DC, DoubleBuffered, 0, 0);
  ASSERT_NE(nullptr, Context);
  EXPECT_FALSE(FirstContextPending);
  EXPECT_EQ(nullptr, OpenGL::wglGetCurrentContext()) << "the first context must leave none current";
  // Creating a context leaves the recorded format at 0. It is filled on activation, as the checks
  // after ActivateGLContext show.
  EXPECT_EQ(0, LastPixelFormat);

  PIXELFORMATDESCRIPTOR format = {};
  // wglDescribePixelFormat returns the highest format index on success and 0 on failure, so a
  // result above 0 means the descriptor was filled.
  ASSERT_GT(wglDescribePixelFormat(DC, wglGetPixelFormat(DC), sizeof(format), &format), 0);
  EXPECT_TRUE(format.dwFlags & PFD_DOUBLEBUFFER);
  EXPECT_TRUE(format.dwFlags & PFD_SUPPORT_OPENGL);
  EXPECT_TRUE(format.dwFlags & PFD_DRAW_TO_WINDOW);

  ActivateGLContext(DC, Context);
  EXPECT_EQ(Context, OpenGL::wglGetCurrentContext());
  EXPECT_NE(0, LastPixelFormat);
  EXPECT_EQ(wglGetPixelFormat(DC), LastPixelFormat);

  // Counts the functions found. Without it the comparisons would also pass on a driver that
  // resolved none of them, null against null.
  int resolved = 0;
// wglGetProcAddress may report failure with 1, 2, 3 or -1 as well as null. These are brought to
// null before comparing: a returned 2 becomes nullptr, and the variable must then be null too. The
// expected address is asked for again here, which needs the context to be current.
#define EXPECT_CURRENT_ADDRESS(Result, Name, Parameters)                                           \
  {                                                                                                \
    PROC expected = OpenGL::wglGetProcAddress(#Name);                                              \
    if (reinterpret_cast<INT_PTR>(expected) >= -1 && reinterpret_cast<INT_PTR>(expected) <= 3) {   \
      expected = nullptr;                                                                          \
    }                                                                                              \
    EXPECT_EQ(expected, AsProc(OpenGL::Name)) << #Name;                                            \
    resolved += OpenGL::Name != nullptr;                                                           \
  }
  QUENDRILGL_EXTENSION_ENTRY_POINTS(EXPECT_CURRENT_ADDRESS)
#undef EXPECT_CURRENT_ADDRESS
  EXPECT_GT(resolved, 0) << "the implementation offers none of the extension functions";

  // Nothing is swapped: in a double-buffered context both the clear and glReadPixels work on the
  // back buffer by default. A red of 1.0 reads back as 255 in an 8-bit channel. The point (10, 10)
  // counts from the lower left corner and lies well inside the client area.
  glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();
  GLubyte pixel[4] = {};
  glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  EXPECT_EQ(GL_NO_ERROR, glGetError());
  EXPECT_EQ(255, pixel[0]);
  EXPECT_EQ(0, pixel[1]);
  EXPECT_EQ(0, pixel[2]);
}

// OpenGL32 exports only OpenGL 1.1; what lies beyond is the current context's.
TEST_F(RealContext, AnyFunctionIsFoundForTheCurrentContext) {
  Context = CreateGLContext(DC, DoubleBuffered, 0, 0);
  ASSERT_NE(nullptr, Context);
  // With no context current, only what OpenGL32.DLL exports can be found. That is why glClear is
  // found on the next line while this later function is not.
  EXPECT_EQ(nullptr, LookUpGLFunction("glDrawRangeElements")) << "no context is current";
  EXPECT_EQ(GetProcAddress(GLLibraryHandle, "glClear"), LookUpGLFunction("glClear"));

  ActivateGLContext(DC, Context);
  EXPECT_EQ(nullptr, GetProcAddress(GLLibraryHandle, "glDrawRangeElements"));
  EXPECT_EQ(nullptr, AsProc(OpenGL::glDrawRangeElements));
  // Both functions are newer than OpenGL 1.1, so their addresses have to come from the current
  // context. The lookup must return exactly what wglGetProcAddress gives.
  for (const char* name : {"glDrawRangeElements", "glActiveTexture"}) {
    EXPECT_NE(nullptr, LookUpGLFunction(name)) << name;
    EXPECT_EQ(OpenGL::wglGetProcAddress(name), LookUpGLFunction(name)) << name;
  }
  EXPECT_EQ(AsProc(OpenGL::glClear), LookUpGLFunction("glClear"));
  EXPECT_EQ(nullptr, LookUpGLFunction("glNoSuchFunction"));
  // LookUpGLFunction found this function above, yet its variable is still null: a lookup returns
  // an address and stores nothing.
  EXPECT_EQ(nullptr, AsProc(OpenGL::glDrawRangeElements)) << "a lookup changes no variable";
}

TEST_F(RealContext, FlagsAgreeWithTheImplementationsOwnTexts) {
  Context = CreateGLContext(DC, DoubleBuffered, 0, 0);
  ASSERT_NE(nullptr, Context);
  ActivateGLContext(DC, Context);

  int major = 0;
  int minor = 0;
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  ASSERT_NE(nullptr, version);
  // Reads the leading numbers only, so a text starting with "4.5" gives 4 and 5 whatever follows.
  // A result other than 2 means the text does not start with a version, and the comparisons below
  // would be meaningless.
  ASSERT_EQ(2, std::sscanf(version, "%d.%d", &major, &minor)) << version;
  EXPECT_TRUE(GLVersion_1_0);
  // A higher major number covers the 1.x versions whatever its minor number is. For 4.0, major > 1
  // is enough although 0 is below 1; for 1.1, this flag is true and the one for 1.2 is false.
  EXPECT_EQ(major > 1 || minor >= 1, GLVersion_1_1) << version;
  EXPECT_EQ(major > 1 || minor >= 2, GLVersion_1_2) << version;

  const char* gluVersion = reinterpret_cast<const char*>(gluGetString(GLU_VERSION));
  ASSERT_NE(nullptr, gluVersion);
  // From here major and minor hold the GLU version, so the OpenGL checks have to stay above this
  // line.
  ASSERT_EQ(2, std::sscanf(gluVersion, "%d.%d", &major, &minor)) << gluVersion;
  EXPECT_TRUE(GLUVersion_1_1);
  EXPECT_EQ(major > 1 || minor >= 2, GLUVersion_1_2) << gluVersion;

  const std::set<std::string> extensions = Words(glGetString(GL_EXTENSIONS));
  ASSERT_FALSE(extensions.empty());
// Each flag variable is named like its extension, so one macro argument serves both as the text to
// look for and as the variable. The comparison works in both directions: an extension that is
// listed needs a true flag, one that is not listed a false one.
#define EXPECT_LISTED_AS(Name) EXPECT_EQ(extensions.count(#Name) == 1, Name) << #Name;
  QUENDRILGL_GL_EXTENSION_FLAGS(EXPECT_LISTED_AS)
#undef EXPECT_LISTED_AS
  const std::set<std::string> gluExtensions = Words(gluGetString(GLU_EXTENSIONS));
#define EXPECT_GLU_LISTED_AS(Name) EXPECT_EQ(gluExtensions.count(#Name) == 1, Name) << #Name;
  QUENDRILGL_GLU_EXTENSION_FLAGS(EXPECT_GLU_LISTED_AS)
#undef EXPECT_GLU_LISTED_AS
}

// The functions of OpenGL 1.0 to 4.5, and of the extensions its lists name, that Mesa's 4.5
// compatibility context (Mesa 22.3.6 llvmpipe under Wine 8.0) does not give: none of either.
const std::set<std::string> VersionFunctionsMesaLacks = {};
// A name put into either set turns its check around: ExpectGroupSet then demands a null variable.
// An entry therefore fails the test as soon as the driver starts giving that function.
const std::set<std::string> ExtensionFunctionsMesaLacks = {};

// Variable is the address of a function pointer whose type differs from command to command.
// Copying its bytes reads the pointer without naming that type. The index is not checked and must
// be below RegistryCommandCount.
PROC CommandAddress(unsigned command) {
  PROC address = nullptr;
  std::memcpy(&address, RegistryCommands[command].Variable, sizeof address);
  return address;
}

// Every function of the group is set, except the named ones, which are null; a variable of the
// registry's own holds what LookUpGLFunction gives.
void ExpectGroupSet(const RegistryCommandList& list, const std::set<std::string>& lacking,
                    const std::string& what) {
  for (unsigned at = 0; at < list.Count; ++at) {
    // A group stores indexes into RegistryCommands, not names, so both the name and the variable
    // are reached through that table.
    const unsigned command = list.Commands[at];
    const char* const name = RegistryCommands[command].Name;
    if (lacking.count(name)) {
      EXPECT_EQ(nullptr, CommandAddress(command))
          << what << ": " << name << " is listed as lacking";
      continue;
    }
    EXPECT_NE(nullptr, CommandAddress(command)) << what << ": " << name;
    // Variables with another owner are only required to be set, because their address may come
    // from elsewhere than LookUpGLFunction.
    if (RegistryCommands[command].Owner == 0) {
      EXPECT_EQ(LookUpGLFunction(name), CommandAddress(command)) << what << ": " << name;
    }
  }
}

TEST_F(RealContext, LoadGLFunctionsSetsEveryFunctionOfTheVersionsAndExtensionsItReports) {
  Context = CreateGLContext(DC, DoubleBuffered, 0, 0);
  ASSERT_NE(nullptr, Context);
  ActivateGLContext(DC, Context);
  ASSERT_TRUE(LoadGLFunctions());

  const std::string version = DriverText(glGetString(GL_VERSION));
  EXPECT_TRUE(GLVersion_4_5) << version;
  EXPECT_FALSE(GLVersion_4_6) << version;
  GLint profile = 0;
  glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
  EXPECT_NE(0, profile & GL_CONTEXT_COMPATIBILITY_PROFILE_BIT) << version;
  EXPECT_NE(std::string::npos, version.find("Compatibility Profile")) << version;
  EXPECT_TRUE(GLCompatibilityProfile);
  EXPECT_FALSE(GLCoreProfile);

  for (unsigned index = 0; index < RegistryVersionCount; ++index) {
    // Major and minor are folded into one number for comparing: 3.3 becomes 33 and 4.5 becomes 45.
    // Groups above 45 are skipped, as the context reports 4.5 and not 4.6.
    const int number = RegistryVersionNumbers[index][0] * 10 + RegistryVersionNumbers[index][1];
    if (number <= 45) {
      ExpectGroupSet(RegistryVersionCommands[index], VersionFunctionsMesaLacks,
                     "OpenGL " + std::to_string(number / 10) + "." + std::to_string(number % 10));
    }
  }
  // Of 4.6 and of no extension listed here.
  EXPECT_EQ(nullptr, AsProc(OpenGL::glSpecializeShader));

  // The lists as the context gives them, read here on their own.
  const auto getStringi = LookUpGLFunction<PFNGLGETSTRINGIPROC>("glGetStringi");
  ASSERT_NE(nullptr, getStringi);
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  // A short or empty list would let the loop below pass after checking next to nothing.
  ASSERT_GT(count, 200);
  std::vector<std::string> names;
  for (GLint index = 0; index < count; ++index) {
    names.push_back(DriverText(getStringi(GL_EXTENSIONS, static_cast<GLuint>(index))));
  }
  const auto getWGLList =
      LookUpGLFunction<PFNWGLGETEXTENSIONSSTRINGARBPROC>("wglGetExtensionsStringARB");
  ASSERT_NE(nullptr, getWGLList);
  const std::set<std::string> wglNames =
      Words(reinterpret_cast<const unsigned char*>(getWGLList(OpenGL::wglGetCurrentDC())));
  EXPECT_EQ(1u, wglNames.count("WGL_ARB_create_context"));
  // The WGL names join the OpenGL ones because the registry indexes both kinds in one table, and a
  // single loop can check their flags and functions.
  names.insert(names.end(), wglNames.begin(), wglNames.end());

  std::vector<bool> listed(RegistryExtensionCount, false);
  unsigned known = 0;
  for (const std::string& name : names) {
    const unsigned index = RegistryExtensionIndex(name.data(), name.size());
    // RegistryExtensionCount as an index means that the name was not found. A driver may list
    // extensions the registry does not have, and these are passed over.
    if (index == RegistryExtensionCount) {
      continue;
    }
    ++known;
    listed[index] = true;
    EXPECT_TRUE(*ExtensionNames[index].Flag) << name;
    ExpectGroupSet(RegistryExtensionCommands[index], ExtensionFunctionsMesaLacks, name);
  }
  EXPECT_GT(known, 200u);
  // This is the other direction: what the context did not list must have a false flag. Entries
  // marked FirstContext are left out, so a flag of theirs that is true here is no failure.
  for (unsigned index = 0; index < RegistryExtensionCount; ++index) {
    if (!listed[index] && !ExtensionNames[index].FirstContext) {
      EXPECT_FALSE(*ExtensionNames[index].Flag) << ExtensionNames[index].Name;
    }
  }
  EXPECT_TRUE(GL_ARB_vertex_array_object);
  EXPECT_TRUE(WGL_ARB_create_context);
  EXPECT_FALSE(GL_NV_command_list);
}

// The query functions and the variables set by LoadGLFunctions describe the same context. This
// test compares them entry by entry over the whole registry, so a disagreement is reported under
// the name of its command or extension.
TEST_F(RealContext, TheRegistryViewAgreesWithWhatLoadGLFunctionsSet) {
  Context = CreateGLContext(DC, DoubleBuffered, 0, 0);
  ASSERT_NE(nullptr, Context);
  ActivateGLContext(DC, Context);
  ASSERT_TRUE(LoadGLFunctions());

  int major = 0;
  int minor = 0;
  ASSERT_TRUE(CurrentGLVersion(major, minor));
  int parsedMajor = 0;
  int parsedMinor = 0;
  ParseVersionNumbers(DriverText(glGetString(GL_VERSION)), parsedMajor, parsedMinor);
  EXPECT_EQ(parsedMajor, major);
  EXPECT_EQ(parsedMinor, minor);
  for (unsigned command = 0; command < RegistryCommandCount; ++command) {
    PROC value = nullptr;
    std::memcpy(&value, RegistryCommands[command].Variable, sizeof value);
    // The query takes a name and the variable is read directly, so this also shows that the name
    // leads to the right table entry.
    EXPECT_EQ(value != nullptr, GLCommandSet(RegistryCommands[command].Name))
        << RegistryCommands[command].Name;
  }
  unsigned listed = 0;
  for (unsigned index = 0; index < RegistryExtensionCount; ++index) {
    const bool lists = CurrentContextListsExtension(ExtensionNames[index].Name);
    // The bool adds 0 or 1. The total is checked after the loop, since a query that answered false
    // throughout could otherwise agree with flags that are all false.
    listed += lists;
    if (!ExtensionNames[index].FirstContext) {
      EXPECT_EQ(*ExtensionNames[index].Flag, lists) << ExtensionNames[index].Name;
    }
  }
  EXPECT_GT(listed, 200u);
  const char* source = nullptr;
  int count = 0;
  int missing = 0;
  const char* names = CurrentGLExtensionNames(source, count, missing);
  ASSERT_NE(nullptr, names);
  EXPECT_STREQ("glGetStringi", source);
  EXPECT_EQ(-1, missing);
  // Words keeps a repeated name once, so this equality fails both on a wrong count and on a name
  // that appears twice in the joined text.
  EXPECT_EQ(static_cast<std::size_t>(count),
            Words(reinterpret_cast<const unsigned char*>(names)).size());
  const char* wglSource = nullptr;
  const char* wglNames = CurrentWGLExtensionNames(wglSource);
  EXPECT_STREQ("wglGetExtensionsStringARB", wglSource);
  EXPECT_EQ(
      1u, Words(reinterpret_cast<const unsigned char*>(wglNames)).count("WGL_ARB_create_context"));
}

TEST_F(RealContext, LoadGLFunctionsOnACoreContextRecordsItsProfileAndLeavesWhatCoreRemoved) {
  // A core context can only be asked for through wglCreateContextAttribsARB, whose address needs a
  // current context. This first, compatibility context provides it.
  Context = CreateGLContext(DC, DoubleBuffered, 0, 0);
  ASSERT_NE(nullptr, Context);
  ActivateGLContext(DC, Context);
  ASSERT_TRUE(LoadGLFunctions());
  ASSERT_NE(nullptr, AsProc(OpenGL::wglCreateContextAttribsARB));
  // Checked while the compatibility context is current, so that the null expected at the end shows
  // that the second load cleared a variable which had been set.
  EXPECT_NE(nullptr, AsProc(OpenGL::glWindowPos2d));

  // The list is made of name and value pairs, and the single 0 at the end closes it. Without that
  // 0 the driver would read past the array.
  const int attributes[] = {WGL_CONTEXT_MAJOR_VERSION_ARB,
                            4,
                            WGL_CONTEXT_MINOR_VERSION_ARB,
                            5,
                            WGL_CONTEXT_PROFILE_MASK_ARB,
                            WGL_CONTEXT_CORE_PROFILE_BIT_ARB,
                            0};
  const HGLRC core = OpenGL::wglCreateContextAttribsARB(DC, nullptr, attributes);
  ASSERT_NE(nullptr, core);
  ASSERT_TRUE(OpenGL::wglMakeCurrent(DC, core));
  // LoadGLFunctions works on whichever context is current, so it has to run again after the
  // switch, or the variables and flags would still describe the compatibility context. Its result
  // is stored and tested below with EXPECT, so a failure does not leave the test before core is
  // deleted.
  const bool loaded = LoadGLFunctions();
  const std::string version = DriverText(glGetString(GL_VERSION));
  GLint profile = 0;
  glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);

  EXPECT_TRUE(loaded);
  EXPECT_NE(0, profile & GL_CONTEXT_CORE_PROFILE_BIT) << version;
  EXPECT_TRUE(GLCoreProfile) << version;
  EXPECT_FALSE(GLCompatibilityProfile) << version;
  EXPECT_TRUE(GLVersion_4_5) << version;
  EXPECT_FALSE(GLVersion_4_6) << version;
  // Read name by name: a core context has no GL_EXTENSIONS text.
  EXPECT_TRUE(GL_ARB_vertex_array_object);
  EXPECT_TRUE(WGL_ARB_create_context_profile);
  EXPECT_NE(nullptr, AsProc(OpenGL::glGenVertexArrays));
  EXPECT_NE(nullptr, AsProc(OpenGL::glCreateBuffers));
  // Of 1.4, removed from the core profile in 3.2.
  EXPECT_EQ(nullptr, AsProc(OpenGL::glWindowPos2d));

  // The fixture destroys only Context. The core context has to be released and deleted here, while
  // the libraries are still loaded.
  OpenGL::wglMakeCurrent(nullptr, nullptr);
  OpenGL::wglDeleteContext(core);
}

// What the window shows, read through GDI as 0xRRGGBB values, bottom row first like OpenGL's
// window coordinates.
std::vector<unsigned> ReadWindow(HDC dc, int width, int height) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A positive height makes a bottom-up bitmap: the first row in memory is the lowest one on the
  // screen. A negative height would turn the picture over and break the comparison with OpenGL
  // coordinates.
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  // At 32 bits a pixel fills one unsigned and rows need no padding, so pixel (x, y) is at y *
  // width + x.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, dc, 0, 0, SRCCOPY);
  // GDI may hold back drawing calls in a batch. The copy has to be finished before the bitmap's
  // memory is read directly.
  GdiFlush();
  const unsigned* first = static_cast<const unsigned*>(bits);
  // The memory belongs to the bitmap and goes with it, so the pixels are copied out before the
  // cleanup.
  std::vector<unsigned> pixels(first, first + static_cast<size_t>(width) * height);
  // A bitmap cannot be deleted while it is selected into a device context, so the earlier one is
  // put back first.
  SelectObject(memory, previous);
  DeleteDC(memory);
  DeleteObject(bitmap);
  return pixels;
}

// Where the mesh must appear: its 42 positions through the frame's own transformation, in the
// window coordinates of a screen-sized viewport.
void ExpectedMeshBox(double angleDegrees, double& left, double& right, double& bottom,
                     double& top) {
  const double pi = 3.14159265358979323846;
  const double angle = angleDegrees * pi / 180.0;
  // The cotangent of 30 degrees, about 1.732, is half of a 60 degree vertical field of view. This
  // angle, the 4:3 aspect and the distance of 8 below must match the projection the frame is drawn
  // with.
  const double focal = 1.0 / std::tan(30.0 * pi / 180.0);
  const double aspect = 4.0 / 3.0;
  // The box starts inside out, so the first vertex sets all four sides.
  left = bottom = 1e9;
  right = top = -1e9;
  for (const auto& triangle : ModelMesh) {
    // The positions are elements 1 to 3 of a triangle; element 0 is not a position and is left
    // out.
    for (int vertex = 1; vertex <= 3; ++vertex) {
      // The mesh turns about the x axis, so x stays as it is and only y and z mix.
      const double x = triangle[vertex][0];
      const double y =
          triangle[vertex][1] * std::cos(angle) - triangle[vertex][2] * std::sin(angle);
      const double z =
          triangle[vertex][1] * std::sin(angle) + triangle[vertex][2] * std::cos(angle);
      // The eye looks along negative z, so the mesh is moved 8 units away and -eyeZ is the
      // positive divisor of the perspective. For x = 1 at depth 8, 1.732 / 1.333 / 8 is about
      // 0.162, which lands at (0.162 + 1) / 2, or about 58 percent of the screen's width. A point
      // at x = 0 lands in the middle.
      const double eyeZ = z - 8.0;
      const double windowX = (focal / aspect * x / -eyeZ + 1.0) / 2.0 * ScreenWidth;
      const double windowY = (focal * y / -eyeZ + 1.0) / 2.0 * ScreenHeight;
      left = std::min(left, windowX);
      right = std::max(right, windowX);
      bottom = std::min(bottom, windowY);
      top = std::max(top, windowY);
    }
  }
}

// Runs the demo's own window, scene and frame functions, with MainWindow and MainDC shared between
// them and the test. The result is judged by what GDI reads from the window, so it covers the
// presented picture and not just the OpenGL buffer.
TEST(RealFrame, TheLitMeshAppearsOnBlackWhereTheProjectionPutsIt) {
  CreateMainWindow();
  ASSERT_NE(nullptr, MainWindow);
  MainDC = GetDC(MainWindow);
  ASSERT_TRUE(LoadGLLibraries());
  HGLRC context = CreateGLContext(MainDC, DoubleBuffered, 0, 0);
  ASSERT_NE(nullptr, context);
  ActivateGLContext(MainDC, context);
  SetupScene();
  // The window is shown and its waiting messages are handled before the frame is drawn, because
  // the pixels are read from the window itself and later repainting could cover them.
  ShowWindow(MainWindow, SW_SHOW);
  PumpMessages();
  RenderFrame();

  RECT client = {};
  GetClientRect(MainWindow, &client);
  // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
  const int width = client.right;
  const int height = client.bottom;
  ASSERT_GT(width, 0);
  ASSERT_GT(height, 0);
  const std::vector<unsigned> pixels = ReadWindow(MainDC, width, height);

  // This box also starts inside out. If no pixel is lit, litRight stays at -1, which is how an
  // empty picture is noticed below.
  int litLeft = width, litRight = -1, litBottom = height, litTop = -1;
  std::set<unsigned> shades;
  // One counter for each 24-bit colour: 16,777,216 ints, 64 MiB in all. This allows a colour to be
  // used directly as an index.
  std::vector<int> shadeCounts(1 << 24);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The top byte of a 32-bit pixel carries no colour, so it is masked off. It must not reach
      // the comparison with black or the index into shadeCounts.
      const unsigned colour = pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF;
      if (colour == 0) {
        continue;
      }
      litLeft = std::min(litLeft, x);
      litRight = std::max(litRight, x);
      litBottom = std::min(litBottom, y);
      litTop = std::max(litTop, y);
      // A colour counts as a shade once it covers 30 pixels. The test for equality inserts it
      // exactly once, at the thirtieth pixel, and colours on only a few pixels are left out.
      if (++shadeCounts[colour] == 30) {
        shades.insert(colour);
      }
    }
  }
  ASSERT_GE(litRight, 0) << "nothing was drawn";

  double left, right, bottom, top;
  // A single RenderFrame after SetupScene is expected to show the mesh turned by 10 degrees.
  ExpectedMeshBox(10.0, left, right, bottom, top);
  // Everything outside the mesh's silhouette stays black; its box matches the projection.
  EXPECT_NEAR(left, litLeft, 2.0);
  // A pixel index names the left or lower edge of the pixel, so the far sides need one more. Lit
  // columns 100 to 199 cover 100.0 to 200.0, which is 199 + 1. The two pixels of tolerance allow
  // for rounding at the edges.
  EXPECT_NEAR(right, litRight + 1, 2.0);
  EXPECT_NEAR(bottom, litBottom, 2.0);
  EXPECT_NEAR(top, litTop + 1, 2.0);
  // The viewport is the screen's size, larger than the client area: the picture's centre lies
  // above the client area's centre.
  EXPECT_GT((bottom + top) / 2, height / 2.0);
  // Flat-shaded facets: many distinct shades, each filling a patch of pixels.
  EXPECT_GE(shades.size(), 8u);

  DeactivateGLContext();
  DestroyGLContext(context);
  ReleaseDC(MainWindow, MainDC);
  DestroyWindow(MainWindow);
  // The class outlives its window, so it is unregistered to let a later CreateMainWindow in this
  // process register it again.
  UnregisterClassA("glClass", GetModuleHandleA(nullptr));
  UnloadGLLibraries();
}

// Contexts of a chosen kind, each on a window of its own: a window's pixel format is set once.
class RealContextRequests : public ::testing::Test {
protected:
  void SetUp() override {
    Window = CreateTestWindow(160, 120);
    ASSERT_NE(nullptr, Window);
    DC = GetDC(Window);
    PumpMessages();
  }
  // Besides the framework, the test of several kinds calls this between its cases, so it has to
  // leave a state from which SetUp can start again with nothing loaded.
  void TearDown() override {
    DeactivateGLContext();
    DestroyGLContext(Context);
    ReleaseDC(Window, DC);
    DestroyWindow(Window);
    UnloadGLLibraries();
  }
  HWND Window = nullptr;
  HDC DC = nullptr;
  HGLRC Context = nullptr;
};

// A query that OpenGL refuses leaves the value untouched, so -1 comes back and does not pass for a
// real answer of 0. A context must be current.
int Integer(GLenum name) {
  GLint value = -1;
  glGetIntegerv(name, &value);
  return value;
}

TEST_F(RealContextRequests, EachKindIsMadeAndReadsBackAsAskedFor) {
  // The first fields are the request, and ProfileMask and Flags are what the finished context must
  // report.
  struct Case {
    const char* Name;
    int Major;
    int Minor;
    GLProfile Profile;
    bool Debug;
    int Samples;
    int ProfileMask;
    int Flags;
  };
  const Case cases[] = {
      {"3.3 core, 4 samples", 3, 3, CoreProfile, false, 4, GL_CONTEXT_CORE_PROFILE_BIT, 0},
      {"4.5 core", 4, 5, CoreProfile, false, 0, GL_CONTEXT_CORE_PROFILE_BIT, 0},
      {"4.5 compatibility, debug", 4, 5, CompatibilityProfile, true, 0,
       GL_CONTEXT_COMPATIBILITY_PROFILE_BIT, GL_CONTEXT_FLAG_DEBUG_BIT},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    // The first case uses the window from SetUp. For later cases Context is still set from the
    // case before, which shows that the window already has its pixel format and has to be
    // replaced.
    if (Context) {
      TearDown();
      SetUp();
    }
    GLContextRequest request;
    request.MajorVersion = test.Major;
    request.MinorVersion = test.Minor;
    request.Profile = test.Profile;
    request.Debug = test.Debug;
    request.Samples = test.Samples;
    Context = CreateGLContextFor(DC, request);
    ASSERT_NE(nullptr, Context) << std::string(LastGLFailure().Text);
    EXPECT_EQ("", std::string(LastGLFailure().Text));
    EXPECT_EQ(nullptr, OpenGL::wglGetCurrentContext());
    ActivateGLContext(DC, Context);
    ASSERT_EQ(Context, OpenGL::wglGetCurrentContext());
    // A driver may give a later version that keeps the one asked for (Mesa gives 4.5 for 3.3).
    EXPECT_GE(Integer(GL_MAJOR_VERSION) * 10 + Integer(GL_MINOR_VERSION),
              test.Major * 10 + test.Minor);
    EXPECT_EQ(test.ProfileMask, Integer(GL_CONTEXT_PROFILE_MASK));
    // Only the debug bit is compared, so other flags a driver may set do not matter.
    EXPECT_EQ(test.Flags, Integer(GL_CONTEXT_FLAGS) & GL_CONTEXT_FLAG_DEBUG_BIT);
    EXPECT_EQ(test.Samples, Integer(GL_SAMPLES));
    // Made ready on activation, as LoadGLFunctions makes them.
    EXPECT_EQ(test.Profile == CoreProfile, GLCoreProfile);
    EXPECT_EQ(test.Debug, GLDebugContext);
    EXPECT_TRUE(GLVersion_3_3);
    // For the 3.3 case the left side is true and nothing is asked about 4.5, since a driver may
    // give either. The 4.5 cases need the flag.
    EXPECT_TRUE(test.Major == 3 || GLVersion_4_5);
    EXPECT_NE(nullptr, OpenGL::glGenVertexArrays);
    // The function was removed from the core profile, so it must be null for core and set for
    // compatibility.
    EXPECT_EQ(test.Profile == CoreProfile, OpenGL::glWindowPos2i == nullptr);
  }
}

TEST_F(RealContextRequests, TheSwapIntervalIsReadBack) {
  Context = CreateGLContextFor(DC, GLContextRequest());
  ASSERT_NE(nullptr, Context) << std::string(LastGLFailure().Text);
  ActivateGLContext(DC, Context);
  // Each step differs from the one before, so a call that reports success without changing the
  // interval is caught, even if the driver's starting value is 1.
  for (int interval : {1, 0, 1}) {
    EXPECT_TRUE(SetSwapInterval(interval)) << std::string(LastGLFailure().Text);
    // The start value is none of the intervals set here, so a read that writes nothing fails the
    // comparison.
    int read = -5;
    EXPECT_TRUE(SwapInterval(read));
    EXPECT_EQ(interval, read);
  }
}

TEST_F(RealContextRequests, Version46IsRefusedWithTheDriversReason) {
  GLContextRequest request;
  request.MajorVersion = 4;
  request.MinorVersion = 6;
  EXPECT_EQ(nullptr, CreateGLContextFor(DC, request));
  // A position of 0 means that the text begins with these words; what follows is left open. The
  // word core appears although the request names no profile, because core is the default.
  EXPECT_EQ(0u, std::string(LastGLFailure().Text).find("the driver refused version 4.6 core"))
      << std::string(LastGLFailure().Text);
  // Nothing of the layer's own is current or left.
  EXPECT_EQ(nullptr, OpenGL::wglGetCurrentContext());
  WNDCLASSEXA info = {};
  info.cbSize = sizeof(info);
  // The class name carries the thread's id. Failing to find the class shows that the helper
  // window's class was unregistered even though the request was refused.
  EXPECT_FALSE(GetClassInfoExA(
      GetModuleHandleA(nullptr),
      ("QuendrilGLBootstrap" + std::to_string(GetCurrentThreadId())).c_str(), &info));
  // The highest version the driver gives is found instead.
  request.MajorVersion = HighestGLVersion;
  // The same device context is used again, so this also shows that a refused request leaves the
  // window usable for another one.
  Context = CreateGLContextFor(DC, request);
  ASSERT_NE(nullptr, Context) << std::string(LastGLFailure().Text);
  ActivateGLContext(DC, Context);
  EXPECT_GE(Integer(GL_MAJOR_VERSION) * 10 + Integer(GL_MINOR_VERSION), 33);
}

std::vector<std::string> DebugMessages;

// Drivers may also send notices of other types, for example on performance. They are left out
// here, as the test expects exactly one message. The vector is global because the callback is a
// plain function and its user pointer is not used.
void APIENTRY NoteDebugMessage(GLenum, GLenum type, GLuint, GLenum, GLsizei, const GLchar* message,
                               const void*) {
  if (type == GL_DEBUG_TYPE_ERROR) {
    DebugMessages.push_back(message);
  }
}

TEST_F(RealContextRequests, ADebugContextReportsADeliberateError) {
  GLContextRequest request;
  request.Debug = true;
  Context = CreateGLContextFor(DC, request);
  ASSERT_NE(nullptr, Context) << std::string(LastGLFailure().Text);
  ActivateGLContext(DC, Context);
  ASSERT_TRUE(GL_KHR_debug);
  ASSERT_NE(nullptr, OpenGL::glDebugMessageCallback);
  DebugMessages.clear();
  // Synchronous output makes the driver call back on this thread before the failing call returns.
  // Without it the message could arrive after the size is checked, or from another thread while
  // the vector is being read.
  glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
  OpenGL::glDebugMessageCallback(NoteDebugMessage, nullptr);
  // This value is no capability OpenGL knows, so the call raises GL_INVALID_ENUM and changes no
  // state.
  glEnable(0xFFFF);
  EXPECT_EQ(GLenum(GL_INVALID_ENUM), glGetError());
  ASSERT_EQ(1u, DebugMessages.size());
  EXPECT_FALSE(DebugMessages[0].empty());
}

// The names glGetStringi gives for the context current now.
std::set<std::string> IndexedNames() {
  // The set stays empty when glGetStringi cannot be found. If the count cannot be read, Integer
  // gives -1 and the loop does not run. Callers therefore have to check for an empty set before
  // relying on it.
  std::set<std::string> names;
  const auto getStringi = LookUpGLFunction<PFNGLGETSTRINGIPROC>("glGetStringi");
  if (!getStringi) {
    return names;
  }
  for (int index = 0; index < Integer(GL_NUM_EXTENSIONS); ++index) {
    if (const GLubyte* name = getStringi(GL_EXTENSIONS, static_cast<GLuint>(index))) {
      names.insert(reinterpret_cast<const char*>(name));
    }
  }
  return names;
}

TEST_F(RealContextRequests, TheFirstContextsFlagsAreTheCoreContextsOwnList) {
  // The flags under test are filled by the first context after loading, so no earlier test may
  // have left one behind.
  ASSERT_TRUE(FirstContextPending);
  GLContextRequest request;
  request.MajorVersion = 4;
  request.MinorVersion = 5;
  Context = CreateGLContextFor(DC, request);
  ASSERT_NE(nullptr, Context) << std::string(LastGLFailure().Text);
  EXPECT_FALSE(FirstContextPending);
  EXPECT_EQ(nullptr, OpenGL::wglGetCurrentContext());
  ActivateGLContext(DC, Context);
  ASSERT_EQ(GL_CONTEXT_CORE_PROFILE_BIT, Integer(GL_CONTEXT_PROFILE_MASK));
  const std::set<std::string> indexed = IndexedNames();
  ASSERT_FALSE(indexed.empty());
  // Wine's core context still answers GL_EXTENSIONS, with the compatibility profile's list.
  const std::set<std::string> text = Words(glGetString(GL_EXTENSIONS));
  // Counts names that only the GL_EXTENSIONS text has. With at least one, flags read from the
  // wrong list would differ from the indexed names, and the loop below can notice it.
  int onlyInText = 0;
  for (const char* name : {"GL_EXT_bgra", "GL_EXT_vertex_array", "GL_EXT_texture3D"}) {
    onlyInText += text.count(name) != 0 && indexed.count(name) == 0;
  }
  EXPECT_GT(onlyInText, 0) << "the core context's two lists agree: nothing to tell them apart";
#define FLAG_AND_NAME(Name) {#Name, &Name},
  // The flag list expands to pairs such as {"GL_EXT_bgra", &GL_EXT_bgra}, so a loop can report the
  // name together with the value of its variable.
  const std::pair<const char*, bool*> flags[] = {QUENDRILGL_GL_EXTENSION_FLAGS(FLAG_AND_NAME)};
#undef FLAG_AND_NAME
  for (const auto& [name, flag] : flags) {
    EXPECT_EQ(indexed.count(name) != 0, *flag) << name;
  }
  EXPECT_TRUE(GLVersion_1_2);
}

// The windows a path opens, each with its own pixel format, destroyed after it.
std::vector<HWND> PathWindows;

// Opens a new window on each call, since a window that already has a pixel format could not take
// another. The window is remembered in PathWindows, and the caller's loop destroys it after the
// path.
HDC PathWindowDC() {
  PathWindows.push_back(CreateTestWindow(160, 120));
  PumpMessages();
  return GetDC(PathWindows.back());
}

bool RequestOn(HDC dc, const GLContextRequest& request) {
  // What an earlier call left (Wine's CreateWindowExA leaves this) is no code of a failure.
  SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  const HGLRC context = CreateGLContextFor(dc, request);
  // Only success or failure is passed on, so the context is given up here. The recorded failure is
  // looked at after this call.
  DestroyGLContext(context);
  return context != nullptr;
}

bool Request(const GLContextRequest& request) {
  return RequestOn(PathWindowDC(), request);
}

// Creation leaves no context current, so with current false SetSwapInterval runs without one and
// has to fail. The result is that of SetSwapInterval; a context that could not be made is reported
// on its own by the EXPECT.
bool SwapWith(int interval, bool current) {
  const HDC dc = PathWindowDC();
  const HGLRC context = CreateGLContextFor(dc, GLContextRequest());
  EXPECT_NE(nullptr, context);
  if (current) {
    ActivateGLContext(dc, context);
  }
  // Set again because creating the window, the context and the activation may all have changed the
  // thread's error code since.
  SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  const bool set = SetSwapInterval(interval);
  DeactivateGLContext();
  DestroyGLContext(context);
  return set;
}

bool EightBitDisplay() {
  const HDC screen = GetDC(nullptr);
  // Colour depth is bits per plane times planes: 8 * 1 is an 8-bit display, 32 * 1 is not.
  const int bits = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
  ReleaseDC(nullptr, screen);
  return bits == 8;
}

TEST(RealFailures, EachFailingPathSaysItsCauseAndTellsTheCallbackOnce) {
  // Run returns whether the operation succeeded, and the other fields are the failure it must
  // record. Text is a pattern for the message, and Code is the system error expected with it. The
  // success rows use NoFailure, an empty text and 0.
  struct Path {
    const char* Name;
    bool (*Run)();
    GLFailureKind Kind;
    const char* Text;
    DWORD Code;
    // Run only on an 8-bit display.
    bool EightBit;
  };
  const Path paths[] = {
      {"4.6",
       [] {
         GLContextRequest request;
         request.MajorVersion = 4;
         request.MinorVersion = 6;
         return Request(request);
       },
       // Wine's wglCreateContextAttribsARB sets no code when it refuses a version.
       ContextRefused, "^the driver refused version 4\\.6 core$", 0, false},
      {"8 samples",
       [] {
         GLContextRequest request;
         request.Samples = 8;
         return Request(request);
       },
       NoPixelFormat, "^no pixel format with 8 samples; the most offered is [1-7]$", 0, false},
      {"16 samples",
       [] {
         GLContextRequest request;
         request.Samples = 16;
         return Request(request);
       },
       NoPixelFormat, "^no pixel format with 16 samples; the most offered is [1-9]\\d?$", 0, false},
      {"robust access, not offered",
       [] {
         GLContextRequest request;
         request.RobustAccess = true;
         return Request(request);
       },
       ExtensionMissing, "^WGL_ARB_create_context_robustness is not offered", 0, false},
      {"no-error with debug",
       [] {
         // The request keeps the default version and profile, which is why the expected text says
         // 3.3 core. Debug and no-error contradict each other, so the driver has to refuse the
         // pair.
         GLContextRequest request;
         request.NoError = true;
         request.Debug = true;
         return Request(request);
       },
       ContextRefused, "^the driver refused version 3\\.3 core \\(debug, no-error\\)$", 0, false},
      {"a destroyed share context",
       [] {
         // The share handle is real but already destroyed when it is used, so it is not null and
         // gets as far as the check for a live context.
         const HGLRC share = CreateGLContextFor(PathWindowDC(), GLContextRequest());
         EXPECT_NE(nullptr, share);
         DestroyGLContext(share);
         GLContextRequest request;
         request.ShareWith = share;
         return Request(request);
       },
       ShareRefused, "^the context to share with is not a live context", ERROR_INVALID_OPERATION,
       false},
      {"an adaptive swap interval without the tear extension", [] { return SwapWith(-1, true); },
       ExtensionMissing, "^WGL_EXT_swap_control_tear is not offered", 0, false},
      {"nothing current for the swap interval", [] { return SwapWith(1, false); }, NothingCurrent,
       "^no context is current on this thread$", 0, false},
      {"a memory device context",
       [] {
         const HDC dc = CreateCompatibleDC(nullptr);
         const bool made = RequestOn(dc, GLContextRequest());
         DeleteDC(dc);
         return made;
       },
       NoPixelFormat,
       "^no pixel format offers OpenGL on this device context \\(\\d+ bits per pixel\\)$", 0,
       false},
      {"an enhanced metafile device context",
       [] {
         const HDC dc = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
         const bool made = RequestOn(dc, GLContextRequest());
         // Closing the metafile ends its device context and returns a handle to the finished file,
         // which has to be deleted separately.
         DeleteEnhMetaFile(CloseEnhMetaFile(dc));
         return made;
       },
       NoPixelFormat,
       "^no pixel format offers OpenGL on this device context \\(\\d+ bits per pixel\\)$", 0,
       false},
      {"the screen's device context",
       [] {
         const HDC dc = GetDC(nullptr);
         const bool made = RequestOn(dc, GLContextRequest());
         // The screen's device context is shared and was obtained with GetDC, so it is released
         // and not deleted, unlike the memory one above.
         ReleaseDC(nullptr, dc);
         return made;
       },
       // Wine refuses a format on the screen without a code.
       PixelFormatRefused, "^SetPixelFormat refused pixel format \\d+$", 0, false},
      {"an 8-bit display", [] { return Request(GLContextRequest()); }, NoPixelFormat,
       "^no pixel format offers OpenGL on this 8-bit display$", 0, true},
      {"a pair that does not load", [] { return LoadGLLibraryPair("NoSuchGL.DLL", "GLU32.DLL"); },
       NoLibraryPair,
       "^NoSuchGL\\.DLL with GLU32\\.DLL \\(NoSuchGL\\.DLL: .* \\(error 126\\); GLU32\\.DLL: "
       "loads\\)$",
       126, false},
      {"a pair that lacks functions", [] { return LoadGLLibraryPair("GLU32.DLL", "GLU32.DLL"); },
       LibraryLacksFunctions, "^GLU32\\.DLL with GLU32\\.DLL \\(GLU32\\.DLL: loads, but lacks wgl",
       0, false},
      {"success: the default request", [] { return Request(GLContextRequest()); }, NoFailure, "^$",
       0, false},
      {"success: the swap interval", [] { return SwapWith(1, true); }, NoFailure, "^$", 0, false},
  };
  const bool eightBit = EightBitDisplay();
  // The callback stays installed for the whole loop, and the one it replaces is put back
  // afterwards.
  const GLFailureCallback before = SetGLFailureCallback(FailureExpectations::NoteFailure);
  for (const Path& path : paths) {
    SCOPED_TRACE(path.Name);
    // NOTE: an 8-bit display offers no pixel format at all here: its row runs only on one (the
    // test RealOpenGL.EightBitFailures), and the others only on a display that has formats.
    if (path.EightBit != eightBit) {
      continue;
    }
    // StartPath has to come directly before Run and ExpectPathResult directly after it, so that
    // what the callback notes belongs to this row alone.
    FailureExpectations::StartPath();
    const bool succeeded = path.Run();
    FailureExpectations::ExpectPathResult(succeeded, path.Kind, path.Text, path.Code);
    // The rows that load a library pair by name may leave the function pointer null. This counts
    // as no context being current, and calling through it would crash.
    EXPECT_EQ(nullptr, OpenGL::wglGetCurrentContext ? OpenGL::wglGetCurrentContext() : nullptr);
    for (HWND window : PathWindows) {
      DestroyWindow(window);
    }
    PathWindows.clear();
    // Each row starts with nothing loaded and the first context still pending, so its outcome does
    // not depend on the rows before it.
    UnloadGLLibraries();
  }
  SetGLFailureCallback(before);
  if (!eightBit) {
    // The newest version Mesa gives here is below the refused 4.6.
    const HDC dc = PathWindowDC();
    GLContextRequest highest;
    highest.MajorVersion = HighestGLVersion;
    const HGLRC context = CreateGLContextFor(dc, highest);
    ASSERT_NE(nullptr, context) << std::string(LastGLFailure().Text);
    ActivateGLContext(dc, context);
    // Shows that the refusal in the first row comes from the driver's limit. Once a driver gives
    // 4.6, this check fails and that row needs another version.
    EXPECT_LT(Integer(GL_MAJOR_VERSION) * 10 + Integer(GL_MINOR_VERSION), 46);
    DeactivateGLContext();
    DestroyGLContext(context);
    DestroyWindow(PathWindows.back());
    PathWindows.clear();
    UnloadGLLibraries();
  }
}

} // namespace

namespace {

// Every operation from C answers as from C++ on the real libraries: the sequence of
// tests/c/CInterfaceSequence.inc, each time on two new windows, since a window's pixel format is
// set once.
TEST(RealFromC, EveryOperationAnswersFromCAsFromCxx) {
  // Starts the first run from the unloaded state, whatever ran earlier in this process.
  UnloadGLLibraries();
  std::string logs[2];
  for (int language = 0; language < 2; ++language) {
    const HWND window = CreateTestWindow(64, 64);
    const HWND kindWindow = CreateTestWindow(64, 64);
    ASSERT_NE(nullptr, window);
    ASSERT_NE(nullptr, kindWindow);
    PumpMessages();
    const HDC dc = GetDC(window);
    const HDC kindDC = GetDC(kindWindow);
    // The buffer is static to keep 32 KiB off the stack, and both runs use it. It is emptied
    // before each run, so one that writes nothing gives an empty log and not the previous text.
    static char log[32768];
    log[0] = 0;
    (language == 0 ? RunSequenceFromC : RunSequenceFromCxx)(dc, kindDC, log, sizeof log);
    // Index 0 holds the log from C and index 1 the one from C++. The text is copied because the
    // next run overwrites the buffer.
    logs[language] = log;
    ReleaseDC(kindWindow, kindDC);
    ReleaseDC(window, dc);
    DestroyWindow(kindWindow);
    DestroyWindow(window);
  }
  std::vector<std::string> lines[2];
  for (int language = 0; language < 2; ++language) {
    std::istringstream stream(logs[language]);
    for (std::string line; std::getline(stream, line);) {
      lines[language].push_back(line);
    }
  }
  // The loop below uses one index for both logs, so the number of lines has to match first. The
  // whole C log is printed when it does not.
  ASSERT_EQ(lines[1].size(), lines[0].size()) << logs[0];
  for (size_t line = 0; line < lines[0].size(); ++line) {
    EXPECT_EQ(lines[1][line], lines[0][line]);
  }
  // Two logs that fail in the same way would be equal, so some answers are also checked against
  // fixed values. Searching the C log is enough, since its lines have just been compared with
  // those from C++.
  for (const char* answer :
       {"LoadGLLibraries: 1", "CreateGLContext: 1", "pixel: 0 0 255 255, error 0",
        "CreateGLContextFor: 1", "CurrentContextListsExtension: 1", "LoadGLLibraryPair: 0",
        "heard 2: failure 3", "SetGLFailureCallback: 1"}) {
    EXPECT_NE(std::string::npos, logs[0].find(answer)) << answer << " in\n" << logs[0];
  }
  EXPECT_NE(std::string::npos, logs[0].find("core context: GLVersion_1_1 1, GLVersion_3_3 1"))
      << logs[0];
  EXPECT_NE(std::string::npos, logs[0].find("GLCoreProfile 1, GLCompatibilityProfile 0"))
      << logs[0];
}

} // namespace
