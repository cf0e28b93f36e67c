// Contexts of a chosen kind, the swap interval and the failure record, against the fake GL with
// a SetPixelFormat of its own and the WGL extension functions it offers by its WGL list.

#include "BindingTestSupport.h"
#include "FailureExpectations.h"

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

using namespace OpenGL;

namespace {

using BindingContextRequests = BindingCase;

// Drives context creation, the swap interval and library loading against a scripted GL, then
// compares the calls the fake logged and the text and code of LastGLFailure with expected values.
// A test loads a scenario, sets what the fake offers or which call fails, makes its request, and
// often checks that the layer's hidden window, class and temporary context are gone. The log is
// cleared just before a request where exact calls matter, since it otherwise also holds calls from
// the setup. Tables that load the fake unload it after each case, so the next case loads it
// afresh. The table of failing paths works through helpers that share PathDCs and PathScenario,
// which its loop resets between paths.
const char* const AllExtensions =
    "WGL_ARB_extensions_string WGL_ARB_create_context WGL_ARB_create_context_profile "
    "WGL_ARB_create_context_no_error WGL_ARB_create_context_robustness WGL_ARB_pixel_format "
    "WGL_ARB_multisample "
    "WGL_ARB_framebuffer_sRGB WGL_EXT_swap_control";

// What the default request sends wglChoosePixelFormatARB for a window, before its closing 0.
const std::string DefaultFormatAttributes =
    "0x2001=1 0x2010=1 0x2011=1 0x2013=8235 0x2014=24 0x201b=8 0x2022=24 0x2023=8 ";

// The handle the fake's wglCreateContext gives until SetFakeContextResult changes it. A context
// made by the legacy path is recognised by it.
HGLRC const LegacyContext = reinterpret_cast<HGLRC>(0x1001);

// Gives the fake one pixel format, as the legacy path finds it: double-buffered RGBA with 32
// colour, 8 alpha, 24 depth and 8 stencil bits, which it returns.
PIXELFORMATDESCRIPTOR DescribeDoubleBufferedFormat() {
  PIXELFORMATDESCRIPTOR format = {};
  format.nSize = sizeof(format);
  format.nVersion = 1;
  format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  format.cColorBits = 32;
  format.cAlphaBits = 8;
  format.cDepthBits = 24;
  format.cStencilBits = 8;
  // The description goes in under number 1, the format the tests expect to be chosen. The caller
  // keeps the returned copy, so changing that copy later has no effect on the fake until it is set
  // again.
  SetFakeDescription(1, format);
  return format;
}

// The system's own text for a code, as one line without its closing full stop.
std::string SystemMessageText(DWORD code) {
  // FormatMessageA returns the number of characters written, which becomes the string's length. On
  // failure it returns 0, so the message is empty and the "error N" text is used.
  char text[512] = "";
  std::string message(text,
                      FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, code, 0, text, sizeof text, nullptr));
  // The trailing full stop, blanks and line break go one by one, so "Access is denied.\r\n"
  // becomes "Access is denied". The test for empty comes first because back() must not be called
  // on an empty string.
  while (!message.empty() && std::string(" .\r\n").find(message.back()) != std::string::npos) {
    message.pop_back();
  }
  // Wine has no text for some codes; the layer then says "error N".
  return message.empty() ? "error " + std::to_string(code) : message;
}

// This has to be the very name the layer registers on the calling thread. With another name the
// check for a leftover class would pass whatever the layer left registered.
std::string BootstrapClassName() {
  return "QuendrilGLBootstrap" + std::to_string(GetCurrentThreadId());
}

// The count parameter carries the address of the caller's int. Returning TRUE keeps the
// enumeration going; FALSE would stop it at the first window.
BOOL CALLBACK CountWindow(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

// Counts the top-level windows of this thread only, so windows of other threads cannot disturb a
// comparison of before and after.
int ThreadWindowCount() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

// The device contexts, other than the test's own, that the fake saw a call on.
std::vector<HDC> OtherDCsSeen(HDC own) {
  // Reads the fake's log, so it sees only calls made since the last ClearFixtureCalls. A device
  // context may appear more than once, which does no harm as each entry is merely checked.
  std::vector<HDC> seen;
  for (const char* name : {"wglChoosePixelFormat", "SetPixelFormat", "wglCreateContext"}) {
    for (const std::string& call : FixtureCallsNamed(name)) {
      // A logged call is its name, the device context in hexadecimal and then any further
      // arguments. From "SetPixelFormat 0x1234 7" this leaves "0x1234 7", and the next step cuts
      // it to "0x1234". For wglCreateContext no blank follows the handle, so find gives npos and
      // the whole rest is taken.
      const std::string text = call.substr(call.find(' ') + 1);
      const HDC dc =
          reinterpret_cast<HDC>(std::stoull(text.substr(0, text.find(' ')), nullptr, 16));
      if (dc != own) {
        seen.push_back(dc);
      }
    }
  }
  return seen;
}

// Nothing of the layer's bootstrap outlives the call: its window and device context, its class,
// its temporary context; and what was current before is current again.
void ExpectNothingLeftBehind(HDC own, int windowsBefore, int contextsExpected, HGLRC current) {
  // Call this after the request and before the log is cleared, as the hidden window's device
  // context is known only from the log. windowsBefore must be counted with the test's own window
  // already open. contextsExpected is 1 when the request made a context that still lives and 0
  // when it failed.
  EXPECT_EQ(windowsBefore, ThreadWindowCount()) << "a window stayed";
  WNDCLASSEXA info = {};
  info.cbSize = sizeof(info);
  // The lookup succeeds only while the class is registered for this module, so a failure here is
  // the wanted result.
  EXPECT_FALSE(GetClassInfoExA(GetModuleHandleA(nullptr), BootstrapClassName().c_str(), &info))
      << "the layer's class stayed registered";
  const std::vector<HDC> others = OtherDCsSeen(own);
  for (HDC dc : others) {
    // WindowFromDC gives null once a device context no longer belongs to a window. When the log
    // names no other device context the loop checks nothing.
    EXPECT_EQ(nullptr, WindowFromDC(dc)) << "the hidden window's device context stayed";
  }
  EXPECT_EQ(contextsExpected, FakeLiveContexts()) << "a temporary context stayed";
  EXPECT_EQ(current, OpenGL::wglGetCurrentContext());
}

// A test's device context and the thread's window count taken once that device context's window
// was open.
struct PreparedDC {
  HDC DC;
  int Windows;
};

// Brings the fake to the state a request starts from. The extension list is set after loading,
// because it is the loaded fake that receives it. A null list stands for a driver without the WGL
// extensions.
PreparedDC LoadFakeAndOpenDC(const char* extensions) {
  UseScenario("pair-own-setpixelformat");
  // An ASSERT macro returns without a value and so cannot be used in a function that returns one;
  // a failed load is only noted here.
  EXPECT_TRUE(LoadGLLibraries());
  SetFakeWGLExtensions(extensions);
  const HDC dc = OpenWindowDC();
  // The window count is taken after OpenWindowDC, so the test's own window is part of it and only
  // a window left by the layer makes a difference later.
  return {dc, ThreadWindowCount()};
}

// Pixel formats for wglGetPixelFormatAttribivARB to describe: each draws to a window with
// OpenGL, RGBA and double-buffered, with its colour, alpha, depth and stencil bits and samples.
void SetFakeFormats(const std::vector<std::vector<int>>& formats) {
  // The number of formats is asked of format 0, which is no real format; the real ones are
  // numbered from 1, hence the index plus one below.
  SetFakeFormatAttribute(0, WGL_NUMBER_PIXEL_FORMATS_ARB, static_cast<int>(formats.size()));
  for (std::size_t index = 0; index < formats.size(); ++index) {
    const int format = static_cast<int>(index) + 1;
    // Each row must hold five numbers in the order colour, alpha, depth, stencil, samples. They
    // are indexed without a check, so a shorter row would be read past its end.
    const std::vector<int>& counts = formats[index];
    const std::pair<int, int> attributes[] = {{WGL_DRAW_TO_WINDOW_ARB, 1},
                                              {WGL_SUPPORT_OPENGL_ARB, 1},
                                              {WGL_PIXEL_TYPE_ARB, WGL_TYPE_RGBA_ARB},
                                              {WGL_DOUBLE_BUFFER_ARB, 1},
                                              {WGL_COLOR_BITS_ARB, counts[0]},
                                              {WGL_ALPHA_BITS_ARB, counts[1]},
                                              {WGL_DEPTH_BITS_ARB, counts[2]},
                                              {WGL_STENCIL_BITS_ARB, counts[3]},
                                              {WGL_SAMPLES_ARB, counts[4]}};
    for (const auto& [name, value] : attributes) {
      SetFakeFormatAttribute(format, name, value);
    }
  }
}

} // namespace

// Each case states the exact attribute lists for one request, written by the fake as name=value
// pairs with a closing 0. The lists are compared as whole strings, so the order of the attributes
// counts as well as their values.
TEST_F(BindingContextRequests, EachRequestSendsItsAttributeLists) {
  struct Case {
    const char* Name;
    GLContextRequest Request;
    std::string FormatAttributes;
    std::string ContextAttributes;
  };
  // A request left at its defaults asks for the core profile of 3.3, as the first case's context
  // list shows, so each variable below sets only what its case is about.
  GLContextRequest shared;
  // The handle is only passed through to the fake, and the call must name it as the share
  // argument. The attribute lists stay those of the default request.
  shared.ShareWith = reinterpret_cast<HGLRC>(0x4040);
  GLContextRequest compatibilityDebug;
  compatibilityDebug.MajorVersion = 4;
  compatibilityDebug.MinorVersion = 5;
  compatibilityDebug.Profile = CompatibilityProfile;
  // Debug and forward-compatible go out together as one attribute, 0x2094=3, not as two.
  compatibilityDebug.Debug = true;
  compatibilityDebug.ForwardCompatible = true;
  GLContextRequest robust;
  robust.RobustAccess = true;
  robust.NoError = true;
  // Samples and sRGB add attributes before the closing 0: 4 samples give 0x2041=1 and 0x2042=4,
  // and sRGB gives 0x20a9=1. Zero alpha bits and single buffering are still sent, as 0x201b=0 and
  // 0x2011=0, rather than left out.
  GLContextRequest samples;
  samples.Samples = 4;
  samples.SRGB = true;
  samples.AlphaBits = 0;
  samples.DoubleBuffered = false;
  // Although the request names the compatibility profile, a 3.0 context list must carry no 0x9126
  // entry and holds only the version, 0x2091=3 0x2092=0.
  GLContextRequest old;
  old.MajorVersion = 3;
  old.MinorVersion = 0;
  old.Profile = CompatibilityProfile;
  old.ColorBits = 16;
  old.DepthBits = 16;
  old.StencilBits = 0;
  const Case cases[] = {
      {"defaults", GLContextRequest(), DefaultFormatAttributes + "0",
       "0x2091=3 0x2092=3 0x9126=1 0"},
      {"4.5 compatibility, debug, forward-compatible", compatibilityDebug,
       DefaultFormatAttributes + "0", "0x2091=4 0x2092=5 0x9126=2 0x2094=3 0"},
      {"robust access, no error", robust, DefaultFormatAttributes + "0",
       "0x2091=3 0x2092=3 0x9126=1 0x2094=4 0x8256=33362 0x31b3=1 0"},
      {"4 samples, sRGB, no alpha, single-buffered", samples,
       "0x2001=1 0x2010=1 0x2011=0 0x2013=8235 0x2014=24 0x201b=0 0x2022=24 0x2023=8 0x2041=1 "
       "0x2042=4 0x20a9=1 0",
       "0x2091=3 0x2092=3 0x9126=1 0"},
      {"sharing objects", shared, DefaultFormatAttributes + "0", "0x2091=3 0x2092=3 0x9126=1 0"},
      {"3.0 has no profile", old,
       "0x2001=1 0x2010=1 0x2011=1 0x2013=8235 0x2014=16 0x201b=8 0x2022=16 0x2023=0 0",
       "0x2091=3 0x2092=0 0"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    const PreparedDC prepared = LoadFakeAndOpenDC(AllExtensions);
    // The fake answers the format search with 7, a number different from the hidden window's
    // format 1, so the SetPixelFormat check below can tell that the search result was used.
    SetFakeChosenFormatARB(7);
    // From here the log holds only what this request causes, which lets the checks compare the
    // complete list of calls of a name.
    ClearFixtureCalls();
    const HGLRC context = CreateGLContextFor(prepared.DC, test.Request);
    EXPECT_NE(nullptr, context);
    EXPECT_EQ("", std::string(LastGLFailure().Text));
    EXPECT_EQ(0u, LastGLFailure().Code);
    const std::string dc = FixtureHandle(prepared.DC);
    EXPECT_EQ(std::vector<std::string>{"wglChoosePixelFormatARB " + dc + " " +
                                       test.FormatAttributes + " 1"},
              FixtureCallsNamed("wglChoosePixelFormatARB"));
    // The layer also sets a format on its hidden window, so only the last SetPixelFormat is looked
    // at; it must be on the caller's device context.
    EXPECT_EQ("SetPixelFormat " + dc + " 7", FixtureCallsNamed("SetPixelFormat").back());
    EXPECT_EQ(std::vector<std::string>{"wglCreateContextAttribsARB " + dc + " " +
                                       FixtureHandle(test.Request.ShareWith) + " " +
                                       test.ContextAttributes},
              FixtureCallsNamed("wglCreateContextAttribsARB"));
    // One live context is expected, the one just returned; a second would be the temporary one.
    // Destroying it below must bring the count to 0.
    ExpectNothingLeftBehind(prepared.DC, prepared.Windows, 1, nullptr);
    DestroyGLContext(context);
    EXPECT_EQ(0, FakeLiveContexts());
    CloseTestDC(prepared.DC);
    UnloadGLLibraries();
  }
}

// Each case makes one request fail and checks the text, the code and that nothing stays.
// FailingCall is null when no call is forced to fail. ChosenFormatARB 0 means that the search
// finds no format. HighestVersion is ten times the major version plus the minor one, so 45 stands
// for 4.5, and 0 refuses every version.
TEST_F(BindingContextRequests, EachFailureSaysWhyAndLeavesNothingBehind) {
  struct Case {
    const char* Name;
    const char* Extensions;
    GLContextRequest Request;
    const char* FailingCall;
    DWORD FailingCode;
    int ChosenFormatARB;
    int HighestVersion;
    std::string Text;
    DWORD Code;
  };
  const char* const legacyOnly = "WGL_ARB_extensions_string";
  // Lacks the profile, robustness and sRGB extensions, so one list serves three cases, and the
  // request decides which lack is reported.
  const char* const withoutProfiles =
      "WGL_ARB_create_context WGL_ARB_pixel_format WGL_ARB_multisample";
  const char* const contextOnly = "WGL_ARB_create_context WGL_ARB_create_context_profile";
  GLContextRequest newest;
  newest.MajorVersion = 4;
  newest.MinorVersion = 6;
  GLContextRequest eightSamples;
  eightSamples.Samples = 8;
  GLContextRequest fourSamples;
  fourSamples.Samples = 4;
  GLContextRequest robustOnly;
  // The compatibility profile is needed here: with the core profile the same extension list
  // already fails for want of WGL_ARB_create_context_profile, and the robustness message would not
  // be reached.
  robustOnly.Profile = CompatibilityProfile;
  robustOnly.RobustAccess = true;
  GLContextRequest srgb;
  srgb.Profile = CompatibilityProfile;
  srgb.SRGB = true;
  GLContextRequest highest;
  // HighestGLVersion replaces the major version and asks the layer to search. The profile stays
  // core, so the search ends at 3.2, the first version with that profile.
  highest.MajorVersion = HighestGLVersion;
  GLContextRequest compatibility33;
  compatibility33.Profile = CompatibilityProfile;
  // Version 1.1 with the compatibility profile is something the legacy path can serve, so the
  // debug flag alone is what needs WGL_ARB_create_context.
  GLContextRequest debugLegacy = compatibility33;
  debugLegacy.MajorVersion = 1;
  debugLegacy.MinorVersion = 1;
  debugLegacy.Debug = true;
  // Code 5 in the table is ERROR_ACCESS_DENIED. Its text is asked of the system, so the expected
  // messages match in whatever language the system uses.
  const std::string denied = SystemMessageText(ERROR_ACCESS_DENIED);
  // Code 0 goes with failures that the layer finds for itself, such as a missing extension, and
  // with a search that finds no format. The others carry the code of the call that failed. When no
  // version at all is given, the text ends with the last refusal, of 3.2 core, and the code is
  // that refusal's.
  const Case cases[] = {
      {"4.6 refused", AllExtensions, newest, nullptr, 0, 1, 45,
       "the driver refused version 4.6 core", 0xC0072095},
      {"profile refused", AllExtensions, GLContextRequest(), "wglCreateContextAttribsARB",
       0xC0072096, 1, 46, "the driver refused the core profile of version 3.3", 0xC0072096},
      {"no format with 8 samples", AllExtensions, eightSamples, nullptr, 0, 0, 46,
       "no pixel format with 8 samples; the most offered is 4", 0},
      {"wglChoosePixelFormatARB fails", AllExtensions, GLContextRequest(),
       "wglChoosePixelFormatARB", 5, 1, 46, "wglChoosePixelFormatARB failed: " + denied, 5},
      {"highest, none given", AllExtensions, highest, nullptr, 0, 1, 0,
       "the driver gives no core-profile context of any version: the driver refused version "
       "3.2 core",
       0xC0072095},
      {"core without WGL_ARB_create_context", legacyOnly, GLContextRequest(), nullptr, 0, 1, 46,
       "WGL_ARB_create_context is not offered: a core-profile context needs it", 0},
      {"debug without WGL_ARB_create_context", legacyOnly, debugLegacy, nullptr, 0, 1, 46,
       "WGL_ARB_create_context is not offered: a debug context needs it", 0},
      {"3.3 above the legacy context's 1.1", legacyOnly, compatibility33, nullptr, 0, 1, 46,
       "WGL_ARB_create_context is not offered, and the driver's legacy context is OpenGL 1.1: "
       "3.3 compatibility was asked for",
       0},
      {"core without WGL_ARB_create_context_profile", withoutProfiles, GLContextRequest(), nullptr,
       0, 1, 46, "WGL_ARB_create_context_profile is not offered: a core-profile context needs it",
       0},
      {"samples without WGL_ARB_pixel_format", contextOnly, fourSamples, nullptr, 0, 1, 46,
       "WGL_ARB_pixel_format is not offered: a pixel format with samples needs it", 0},
      {"robust access without its extension", withoutProfiles, robustOnly, nullptr, 0, 1, 46,
       "WGL_ARB_create_context_robustness is not offered: a context with robust access needs it",
       0},
      {"sRGB without its extension", withoutProfiles, srgb, nullptr, 0, 1, 46,
       "WGL_ARB_framebuffer_sRGB is not offered: an sRGB-capable pixel format needs it", 0},
      {"the temporary context fails", AllExtensions, GLContextRequest(), "wglCreateContext", 5, 1,
       46, "wglCreateContext failed on the layer's hidden window: " + denied, 5},
      {"the temporary context cannot be made current", AllExtensions, GLContextRequest(),
       "wglMakeCurrent", 5, 1, 46, "the temporary context could not be made current: " + denied, 5},
      {"the hidden window gets no format", AllExtensions, GLContextRequest(), "SetPixelFormat", 5,
       1, 46, "SetPixelFormat refused pixel format 1 on the layer's hidden window: " + denied, 5},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    const PreparedDC prepared = LoadFakeAndOpenDC(test.Extensions);
    SetFakeChosenFormatARB(test.ChosenFormatARB);
    SetFakeHighestContextVersion(test.HighestVersion);
    // One format with 4 samples is all the fake describes, which is where "the most offered is 4"
    // comes from when 8 are asked for.
    SetFakeFormats({{32, 8, 24, 8, 4}});
    if (test.FailingCall) {
      SetFakeFailingCall(test.FailingCall, test.FailingCode);
    }
    ClearFixtureCalls();
    EXPECT_EQ(nullptr, CreateGLContextFor(prepared.DC, test.Request));
    EXPECT_EQ(test.Text, std::string(LastGLFailure().Text));
    EXPECT_EQ(test.Code, LastGLFailure().Code);
    // No live context is expected: even when the failure comes after the temporary context was
    // made, that context must be gone.
    ExpectNothingLeftBehind(prepared.DC, prepared.Windows, 0, nullptr);
    CloseTestDC(prepared.DC);
    UnloadGLLibraries();
  }
}

// Registers the bootstrap class first, so that the layer's own registration fails. The layer must
// report that and must not remove a class it did not register. ExpectNothingLeftBehind is not used
// because it demands that the class be absent, while here it must still be there.
TEST_F(BindingContextRequests, AClassOfTheLayersNameTakenAlreadyIsAFailureAndStaysTheOwners) {
  const PreparedDC prepared = LoadFakeAndOpenDC(AllExtensions);
  WNDCLASSEXA taken = {};
  taken.cbSize = sizeof(taken);
  taken.lpfnWndProc = DefWindowProcA;
  taken.hInstance = GetModuleHandleA(nullptr);
  // The string is kept in a variable because lpszClassName only points at its characters, and
  // RegisterClassExA reads them later.
  const std::string name = BootstrapClassName();
  taken.lpszClassName = name.c_str();
  ASSERT_NE(0, RegisterClassExA(&taken));
  EXPECT_EQ(nullptr, CreateGLContextFor(prepared.DC, GLContextRequest()));
  EXPECT_EQ("the layer's window class could not be registered: " +
                SystemMessageText(ERROR_CLASS_ALREADY_EXISTS),
            std::string(LastGLFailure().Text));
  EXPECT_EQ(DWORD(ERROR_CLASS_ALREADY_EXISTS), LastGLFailure().Code);
  EXPECT_EQ(prepared.Windows, ThreadWindowCount());
  EXPECT_EQ(0, FakeLiveContexts());
  // Unregistering succeeds only if the class still exists, so this proves that the layer left it
  // alone, and it also cleans up for tests that run later on the same thread.
  EXPECT_TRUE(UnregisterClassA(name.c_str(), GetModuleHandleA(nullptr)))
      << "the layer unregistered a class it had not registered";
  CloseTestDC(prepared.DC);
}

// Each request here is wrong in itself, so it must be refused with its own text before the GL
// library is touched. The values lie next to the limits: 256 just above 255, core 3.1 just below
// 3.2, forward-compatible 2.1 just below 3.0.
TEST_F(BindingContextRequests, BadRequestsAreToldApartBeforeAnythingIsLoaded) {
  struct Case {
    const char* Name;
    GLContextRequest Request;
    bool WithDC;
    std::string Text;
  };
  GLContextRequest negative;
  negative.Samples = -1;
  GLContextRequest tooMany;
  tooMany.DepthBits = 256;
  GLContextRequest unknown;
  unknown.MajorVersion = 5;
  unknown.MinorVersion = 0;
  GLContextRequest oldCore;
  oldCore.MajorVersion = 3;
  oldCore.MinorVersion = 1;
  GLContextRequest oldForward;
  oldForward.MajorVersion = 2;
  oldForward.MinorVersion = 1;
  oldForward.Profile = CompatibilityProfile;
  oldForward.ForwardCompatible = true;
  GLContextRequest strangeProfile;
  // A value outside the enumeration's two profiles, to show that it is refused and not taken for
  // one of them.
  strangeProfile.Profile = static_cast<GLProfile>(7);
  const Case cases[] = {
      {"no device context", GLContextRequest(), false, "the device context is not valid"},
      {"negative samples", negative, true, "Samples -1 is out of range (0 to 255)"},
      {"256 depth bits", tooMany, true, "DepthBits 256 is out of range (0 to 255)"},
      {"no version 5.0", unknown, true, "there is no OpenGL version 5.0"},
      {"core 3.1", oldCore, true, "the core profile begins with OpenGL 3.2; 3.1 was asked for"},
      {"forward-compatible 2.1", oldForward, true,
       "forward-compatible contexts begin with OpenGL 3.0; 2.1 was asked for"},
      {"profile 7", strangeProfile, true, "the profile is neither core nor compatibility"},
  };
  // Once is enough for the whole table, as no case gets as far as loading the library.
  UseScenario("pair-own-setpixelformat");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    const HDC dc = test.WithDC ? OpenWindowDC() : nullptr;
    EXPECT_EQ(nullptr, CreateGLContextFor(dc, test.Request));
    EXPECT_EQ(test.Text, std::string(LastGLFailure().Text));
    // GetModuleHandleA finds a module only if it is already loaded and never loads one, so null
    // shows that the refusal came before loading.
    EXPECT_EQ(nullptr, GetModuleHandleA("OpenGL.DLL"));
    if (dc) {
      CloseTestDC(dc);
    }
  }
}

TEST_F(BindingContextRequests, TheHighestVersionIsSoughtFromTheNewestDown) {
  const PreparedDC prepared = LoadFakeAndOpenDC(AllExtensions);
  // With 4.4 as the highest version the fake refuses 4.6 and 4.5 and accepts 4.4, so exactly three
  // calls are expected, in that order.
  SetFakeHighestContextVersion(44);
  GLContextRequest request;
  request.MajorVersion = HighestGLVersion;
  ClearFixtureCalls();
  const HGLRC context = CreateGLContextFor(prepared.DC, request);
  EXPECT_NE(nullptr, context);
  // The 0x0 is the null share handle, as the request shares with no context.
  const std::string prefix = "wglCreateContextAttribsARB " + FixtureHandle(prepared.DC) + " 0x0 ";
  EXPECT_EQ((std::vector<std::string>{prefix + "0x2091=4 0x2092=6 0x9126=1 0",
                                      prefix + "0x2091=4 0x2092=5 0x9126=1 0",
                                      prefix + "0x2091=4 0x2092=4 0x9126=1 0"}),
            FixtureCallsNamed("wglCreateContextAttribsARB"));
  // The two refusals on the way down are part of the search; once a version succeeds no trace of
  // them may stay in the failure record.
  EXPECT_EQ("", std::string(LastGLFailure().Text));
  ExpectNothingLeftBehind(prepared.DC, prepared.Windows, 1, nullptr);
  DestroyGLContext(context);
  CloseTestDC(prepared.DC);
}

// Follows the legacy path through four requests: one that succeeds, one that asks to share
// objects, and two whose closest format falls short. The same request and format variables are
// reused, so each step depends on the changes made before it.
TEST_F(BindingContextRequests, WithoutTheExtensionsTheLegacyPathMakesTheContext) {
  const PreparedDC prepared = LoadFakeAndOpenDC(nullptr);
  GLContextRequest request;
  request.MajorVersion = 1;
  request.MinorVersion = 1;
  request.Profile = CompatibilityProfile;
  // The fake must describe a format before the request, because the legacy path compares the
  // format it gets with what was asked for.
  PIXELFORMATDESCRIPTOR format = DescribeDoubleBufferedFormat();
  ClearFixtureCalls();
  const HGLRC context = CreateGLContextFor(prepared.DC, request);
  EXPECT_EQ(LegacyContext, context);
  EXPECT_EQ("", std::string(LastGLFailure().Text));
  const PIXELFORMATDESCRIPTOR sent = FakeLastRequest();
  EXPECT_EQ(DWORD(PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER), sent.dwFlags);
  // The request asks for 24 colour bits while format 1 has 32. More than was asked for is
  // accepted; only less is a failure.
  EXPECT_EQ(24, sent.cColorBits);
  EXPECT_EQ(8, sent.cAlphaBits);
  EXPECT_EQ(24, sent.cDepthBits);
  EXPECT_EQ(8, sent.cStencilBits);
  // The last wglCreateContext must be on the caller's device context; an earlier one may belong to
  // the layer's hidden window.
  EXPECT_EQ("wglCreateContext " + FixtureHandle(prepared.DC),
            FixtureCallsNamed("wglCreateContext").back());
  EXPECT_TRUE(FixtureCallsNamed("wglCreateContextAttribsARB").empty());
  ExpectNothingLeftBehind(prepared.DC, prepared.Windows, 1, nullptr);
  DestroyGLContext(context);
  CloseTestDC(prepared.DC);

  // The fake has no wglShareLists: a context to share with cannot be served.
  const HDC sharing = OpenWindowDC();
  // Format 0 means that none is set. Otherwise the request would check a format already on the
  // device context instead of choosing one.
  SetFakePixelFormatOf(sharing, 0);
  request.ShareWith = LegacyContext;
  EXPECT_EQ(nullptr, CreateGLContextFor(sharing, request));
  EXPECT_EQ("the GL library has no wglShareLists: no objects can be shared",
            std::string(LastGLFailure().Text));
  EXPECT_EQ(0, FakeLiveContexts());
  // The request is used again below, where a share handle would make it fail for the wrong reason.
  request.ShareWith = nullptr;
  CloseTestDC(sharing);

  // The closest format ChoosePixelFormat gives may still fall short: then no context.
  const HDC dc = OpenWindowDC();
  // The system may hand out the closed device context's handle again.
  SetFakePixelFormatOf(dc, 0);
  // Replaces description 1, now the only one, so 16 depth bits is the most any format offers
  // against the 24 asked for.
  format.cDepthBits = 16;
  SetFakeDescription(1, format);
  EXPECT_EQ(nullptr, CreateGLContextFor(dc, request));
  EXPECT_EQ("no pixel format with 24 depth bits; the most offered is 16",
            std::string(LastGLFailure().Text));
  EXPECT_EQ(0, FakeLiveContexts());
  CloseTestDC(dc);

  // Another format offers the depth: only the closest one falls short, and says so.
  const HDC closest = OpenWindowDC();
  SetFakePixelFormatOf(closest, 0);
  format.cDepthBits = 24;
  // Format 2 gets the 24 depth bits but no stencil bits, while format 1 keeps its 16 and 8. The
  // depth is now offered somewhere, so the text must speak of the closest format, still 1, and not
  // say that no format has 24.
  format.cStencilBits = 0;
  SetFakeDescription(2, format);
  EXPECT_EQ(nullptr, CreateGLContextFor(closest, request));
  EXPECT_EQ("the closest pixel format, 1, does not meet the request: it has 16 depth bits, 24 "
            "asked for",
            std::string(LastGLFailure().Text));
  CloseTestDC(closest);
}

// Windows lets a window's pixel format be set only once, so a format already there can only be
// accepted or refused. The layer must compare it with the request and neither search for another
// nor set one.
TEST_F(BindingContextRequests, AFormatSetAlreadyIsKeptWhenItMeetsTheRequest) {
  struct Case {
    const char* Name;
    int DepthBits;
    int Samples;
    bool Made;
    std::string Text;
  };
  const Case cases[] = {
      {"meets it", 24, 4, true, ""},
      {"too few depth bits and samples", 16, 2, false,
       "the device context's pixel format 9, set already, does not meet the request: it has 16 "
       "depth bits, 24 asked for; it has 2 samples, 4 asked for"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    const PreparedDC prepared = LoadFakeAndOpenDC(AllExtensions);
    SetFakePixelFormatOf(prepared.DC, 9);
    // Format 9 is described by itself because SetFakeFormats always numbers from 1.
    const std::pair<int, int> attributes[] = {
        {WGL_SUPPORT_OPENGL_ARB, 1}, {WGL_PIXEL_TYPE_ARB, WGL_TYPE_RGBA_ARB},
        {WGL_DOUBLE_BUFFER_ARB, 1},  {WGL_COLOR_BITS_ARB, 32},
        {WGL_ALPHA_BITS_ARB, 8},     {WGL_DEPTH_BITS_ARB, test.DepthBits},
        {WGL_STENCIL_BITS_ARB, 8},   {WGL_SAMPLES_ARB, test.Samples}};
    for (const auto& [name, value] : attributes) {
      SetFakeFormatAttribute(9, name, value);
    }
    GLContextRequest request;
    // Only the samples differ from the defaults; the depth request stays at 24. In the second case
    // 16 depth bits and 2 samples both fall short, and the text must name both, not just the
    // first.
    request.Samples = 4;
    ClearFixtureCalls();
    const HGLRC context = CreateGLContextFor(prepared.DC, request);
    EXPECT_EQ(test.Made, context != nullptr);
    EXPECT_EQ(test.Text, std::string(LastGLFailure().Text));
    EXPECT_TRUE(FixtureCallsNamed("wglChoosePixelFormatARB").empty());
    // SetPixelFormat may still be called for the hidden window, so the calls are searched for the
    // caller's handle instead of expecting no call at all.
    for (const std::string& call : FixtureCallsNamed("SetPixelFormat")) {
      EXPECT_EQ(std::string::npos, call.find(FixtureHandle(prepared.DC))) << call;
    }
    ExpectNothingLeftBehind(prepared.DC, prepared.Windows, test.Made ? 1 : 0, nullptr);
    DestroyGLContext(context);
    CloseTestDC(prepared.DC);
    UnloadGLLibraries();
  }
}

// Creating a context makes a temporary one current for a while, so both the caller's context and
// its device context must be current again afterwards. The second half activates the new context
// and checks that flags and function pointers then come from it.
TEST_F(BindingContextRequests, TheCurrentContextIsTheSameAfterwardsAndTheNewOneGetsItsFunctions) {
  const PreparedDC prepared = LoadFakeAndOpenDC(AllExtensions);
  const HGLRC legacy = CreateGLContext(prepared.DC, DoubleBuffered, 24, 8);
  ASSERT_EQ(LegacyContext, legacy);
  ActivateGLContext(prepared.DC, legacy);
  // The temporary context must be told apart from the current one.
  SetFakeContextResult(reinterpret_cast<HGLRC>(0x2002));
  // A memory device context has no window behind it, which leads the layer to ask for a format
  // that draws to a bitmap.
  const HDC second = CreateCompatibleDC(nullptr);
  const HGLRC context = CreateGLContextFor(second, GLContextRequest());
  ASSERT_NE(nullptr, context);
  EXPECT_EQ(legacy, OpenGL::wglGetCurrentContext());
  EXPECT_EQ(prepared.DC, OpenGL::wglGetCurrentDC());
  // A memory device context asks for a format that draws to a bitmap.
  EXPECT_NE(std::string::npos,
            FixtureCallsNamed("wglChoosePixelFormatARB").back().find(" 0x2002=1 "));

  // These answers are set only now, after the context exists, so the flags checked below have to
  // come from the activation that follows.
  SetFakeString(GL_VERSION, "3.3.0 Core");
  SetFakeInteger(GL_CONTEXT_PROFILE_MASK, GL_CONTEXT_CORE_PROFILE_BIT);
  SetFakeIndexedExtensions("GL_ARB_debug_output");
  ActivateGLContext(second, context);
  EXPECT_TRUE(GLVersion_3_3);
  EXPECT_TRUE(GLCoreProfile);
  EXPECT_TRUE(GL_ARB_debug_output);
  // A non-null pointer shows that activation loads the functions of an extension as well as
  // setting its flag.
  EXPECT_NE(nullptr, OpenGL::glDebugMessageCallbackARB);
  DeactivateGLContext();
  DestroyGLContext(context);
  DestroyGLContext(legacy);
  DeleteDC(second);
  CloseTestDC(prepared.DC);
}

// Set is the expected outcome of both setting the interval and reading it back. The interval -1
// needs the tear extension in addition to the swap control one, so it appears once with it and
// once without.
TEST_F(BindingContextRequests, TheSwapIntervalIsSetAndReadWhereItIsOffered) {
  struct Case {
    const char* Name;
    const char* Extensions;
    bool Current;
    int Interval;
    const char* FailingCall;
    bool Set;
    std::string Text;
  };
  const Case cases[] = {
      {"vertical sync", "WGL_EXT_swap_control", true, 1, nullptr, true, ""},
      {"none", "WGL_EXT_swap_control", true, 0, nullptr, true, ""},
      {"adaptive", "WGL_EXT_swap_control WGL_EXT_swap_control_tear", true, -1, nullptr, true, ""},
      {"adaptive without tear", "WGL_EXT_swap_control", true, -1, nullptr, false,
       "WGL_EXT_swap_control_tear is not offered: the adaptive swap interval -1 needs it"},
      {"not offered", "WGL_ARB_pixel_format", true, 1, nullptr, false,
       "WGL_EXT_swap_control is not offered"},
      {"no current context", "WGL_EXT_swap_control", false, 1, nullptr, false,
       "no context is current on this thread"},
      {"refused", "WGL_EXT_swap_control", true, 5, "wglSwapIntervalEXT", false,
       "the driver refused the swap interval 5: " + SystemMessageText(ERROR_ACCESS_DENIED)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    const PreparedDC prepared = LoadFakeAndOpenDC(test.Extensions);
    const HGLRC context = CreateGLContext(prepared.DC, DoubleBuffered, 24, 8);
    if (test.Current) {
      ActivateGLContext(prepared.DC, context);
    }
    if (test.FailingCall) {
      SetFakeFailingCall(test.FailingCall, ERROR_ACCESS_DENIED);
    }
    EXPECT_EQ(test.Set, SetSwapInterval(test.Interval));
    EXPECT_EQ(test.Text, std::string(LastGLFailure().Text));
    // 99 is no interval used in the table, so a read that leaves the variable untouched cannot
    // pass for the right answer.
    int interval = 99;
    const bool read = SwapInterval(interval);
    // Where setting fails, the read may either fail too or succeed with another value. Both are
    // accepted, as long as the refused interval is not reported as the one in force.
    EXPECT_EQ(test.Set, read && interval == test.Interval);
    DeactivateGLContext();
    DestroyGLContext(context);
    CloseTestDC(prepared.DC);
    UnloadGLLibraries();
  }
  // The last case has unloaded the library, so this call finds none and must say so instead of
  // calling through a missing function.
  EXPECT_FALSE(SetSwapInterval(1));
  EXPECT_EQ("no OpenGL library is loaded", std::string(LastGLFailure().Text));
}

// Runs one long sequence in which each step starts with the record the step before it left. A
// failure has to replace that record and a success has to empty it, so the order of the steps is
// part of the test.
TEST_F(BindingContextRequests, TheOperationsOfTheLayerRecordTheirFailuresAndSuccessClearsThem) {
  // A pair that loads but lacks what a context needs.
  UseScenario("empty-gl");
  EXPECT_FALSE(LoadGLLibraryPair("OpenGL.DLL", "GLU.DLL"));
  EXPECT_EQ("OpenGL.DLL with GLU.DLL (OpenGL.DLL: loads, but lacks wglChoosePixelFormat, "
            "wglDescribePixelFormat, wglGetPixelFormat, wglCreateContext, wglMakeCurrent, "
            "wglDeleteContext, glGetString; GLU.DLL: loads)",
            std::string(LastGLFailure().Text));
  LeaveScenarios();

  // A file that is not there: its name and the system's message.
  EXPECT_FALSE(LoadGLLibraryPair("NoSuchGL.DLL", "NoSuchGLU.DLL"));
  EXPECT_EQ("NoSuchGL.DLL with NoSuchGLU.DLL (NoSuchGL.DLL: " + SystemMessageText(126) +
                " (error 126); NoSuchGLU.DLL: " + SystemMessageText(126) + " (error 126))",
            std::string(LastGLFailure().Text));
  // 126 is the system's code for a module that was not found. It stands in the text for each of
  // the two files and once more as the record's own code.
  EXPECT_EQ(126u, LastGLFailure().Code);

  EXPECT_FALSE(LoadGLFunctions());
  EXPECT_EQ("no OpenGL library is loaded", std::string(LastGLFailure().Text));

  UseScenario("pair-own-setpixelformat");
  ASSERT_TRUE(LoadGLLibraries());
  // The record still held the failure of LoadGLFunctions before this load, so an empty text shows
  // that success clears it.
  EXPECT_EQ("", std::string(LastGLFailure().Text));
  EXPECT_FALSE(LoadGLFunctions());
  EXPECT_EQ("no context is current on this thread", std::string(LastGLFailure().Text));

  // The context creation of old keeps its results; only the record is added.
  const HDC dc = OpenWindowDC();
  // A failure forced here stays in force until it is set again with code 0, which is how the steps
  // below switch it off.
  SetFakeFailingCall("wglCreateContext", ERROR_INVALID_PIXEL_FORMAT);
  EXPECT_EQ(nullptr, CreateGLContext(dc, DoubleBuffered, 24, 8));
  EXPECT_EQ("wglCreateContext failed on pixel format 1: " +
                SystemMessageText(ERROR_INVALID_PIXEL_FORMAT),
            std::string(LastGLFailure().Text));
  EXPECT_EQ(DWORD(ERROR_INVALID_PIXEL_FORMAT), LastGLFailure().Code);
  SetFakeFailingCall("wglCreateContext", 0);
  // A refused SetPixelFormat does not stop CreateGLContext: it goes on to wglCreateContext, and
  // when that succeeds the context is returned and the record is empty, code included.
  SetFakeFailingCall("SetPixelFormat", ERROR_INVALID_PIXEL_FORMAT);
  EXPECT_EQ(LegacyContext, CreateGLContext(dc, DoubleBuffered, 24, 8));
  EXPECT_EQ("", std::string(LastGLFailure().Text));
  EXPECT_EQ(0u, LastGLFailure().Code);
  SetFakeFailingCall("SetPixelFormat", 0);
  // No format is chosen while wglCreateContext is set to fail as well; the record must then name
  // the missing format.
  SetFakeChosenFormat(0);
  SetFakeFailingCall("wglCreateContext", ERROR_INVALID_PIXEL_FORMAT);
  EXPECT_EQ(nullptr, CreateGLContext(dc, DoubleBuffered, 24, 8));
  // The text goes on with the display's colour depth, which differs between machines, so only its
  // beginning and a later part are compared.
  EXPECT_EQ(0u, std::string(LastGLFailure().Text).find("no pixel format offers OpenGL on this "));
  EXPECT_NE(std::string::npos, std::string(LastGLFailure().Text).find("-bit display"));

  // Another thread's failure is its own.
  std::thread other([] { OpenGL::SetSwapInterval(1); });
  // The join comes before the record is read, so the other thread's failure has surely happened.
  // This thread must still see its own earlier text, which shows that each thread has its own
  // record.
  other.join();
  EXPECT_EQ(0u, std::string(LastGLFailure().Text).find("no pixel format offers OpenGL on this "));
  DestroyGLContext(LegacyContext);
  CloseTestDC(dc);
}

namespace {

// The device contexts a path of the table opens, closed after it, and the fakes' scenario.
std::vector<HDC> PathDCs;
const char* const DefaultPathScenario = "pair-own-setpixelformat";
// Read by PathDC on the first call of a path only, so a path that needs another scenario must
// change it before that.
const char* PathScenario = DefaultPathScenario;

// Loads and prepares the fake on the first call of a path, known by PathDCs being empty, and
// afterwards only opens another device context. A later call's extension list is therefore
// ignored. Paths use this by calling PathDC first, so that the fake is there to be told what to
// refuse, and then making the request.
HDC PathDC(const char* extensions) {
  if (PathDCs.empty()) {
    UseScenario(PathScenario);
    EXPECT_TRUE(LoadGLLibraries());
    SetFakeWGLExtensions(extensions);
    // Two formats that differ only in samples, 4 and 2, so the most offered is 4 samples, 24 depth
    // bits and 8 stencil bits.
    SetFakeFormats({{32, 8, 24, 8, 4}, {32, 8, 24, 8, 2}});
  }
  PathDCs.push_back(OpenWindowDC());
  return PathDCs.back();
}

// Makes a context, destroys it and reports only whether it was made. The extension list counts
// only if the path has not called PathDC before.
bool Request(const GLContextRequest& request, const char* extensions = AllExtensions) {
  const HDC dc = PathDC(extensions);
  // What an earlier call left (Wine's CreateWindowExA leaves this) is no code of a failure.
  SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  const HGLRC context = CreateGLContextFor(dc, request);
  // The loop checks the failure record after this call, so it relies on the record still being the
  // one CreateGLContextFor left.
  DestroyGLContext(context);
  return context != nullptr;
}

// Everything but the version keeps its default, so the request is for the core profile.
GLContextRequest Version(int major, int minor) {
  GLContextRequest request;
  request.MajorVersion = major;
  request.MinorVersion = minor;
  return request;
}

// Colour and alpha bits, double buffering, version and profile keep their defaults.
GLContextRequest Counts(int samples, int depthBits, int stencilBits) {
  GLContextRequest request;
  request.Samples = samples;
  request.DepthBits = depthBits;
  request.StencilBits = stencilBits;
  return request;
}

// A request served without the WGL extensions, by wglCreateContext and wglShareLists, sharing
// the objects of a context made and deleted first, or of one that lives.
bool ShareLegacy(bool deleted) {
  // Must come before the first PathDC, which loads the scenario named here. The default scenario's
  // library has no wglShareLists.
  PathScenario = "pair-share-lists";
  const HDC dc = PathDC(nullptr);
  DescribeDoubleBufferedFormat();
  const HGLRC share = reinterpret_cast<HGLRC>(0x2002);
  if (deleted) {
    // The fake's wglCreateContext is made to return the share handle once, so the handle belongs
    // to a context that was made and then deleted. The result is set back afterwards, or the new
    // context would carry the same handle as the one it shares with.
    SetFakeContextResult(share);
    // Uses a device context of its own, so dc still has no pixel format when the request under
    // test reaches it.
    DestroyGLContext(CreateGLContext(PathDC(nullptr), DoubleBuffered, 24, 8));
    SetFakeContextResult(LegacyContext);
  }
  GLContextRequest request;
  request.MajorVersion = 1;
  request.MinorVersion = 1;
  request.Profile = CompatibilityProfile;
  request.ShareWith = share;
  SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  const HGLRC context = CreateGLContextFor(dc, request);
  DestroyGLContext(context);
  return context != nullptr;
}

bool SwapWith(int interval, bool current) {
  const HDC dc = PathDC("WGL_EXT_swap_control");
  const HGLRC context = CreateGLContext(dc, DoubleBuffered, 24, 8);
  if (current) {
    ActivateGLContext(dc, context);
  }
  // Set after the context is made and activated, immediately before the call under test, so that a
  // stale code is present if the layer reads one without cause.
  SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  const bool set = SetSwapInterval(interval);
  // The result is already stored, so releasing and destroying the context cannot change what is
  // returned.
  DeactivateGLContext();
  DestroyGLContext(context);
  return set;
}

} // namespace

// Each path runs one operation and states the kind, text and code of the failure, or NoFailure
// with an empty text for a success. Text is a regular expression: one closed by $ must match to
// the end, while one left open allows what follows, such as the system's message.
// FailureExpectations also watches the callback.
TEST_F(BindingContextRequests, EachFailingPathSaysItsCauseAndTellsTheCallbackOnce) {
  struct Path {
    const char* Name;
    // A plain function pointer, so the lambdas below can capture nothing; what a path and its
    // helpers share goes through PathDCs and PathScenario.
    bool (*Run)();
    GLFailureKind Kind;
    const char* Text;
    DWORD Code;
  };
  const Path paths[] = {
      {"4.6 beyond the driver's 4.5",
       [] {
         PathDC(AllExtensions);
         SetFakeHighestContextVersion(45);
         return Request(Version(4, 6));
       },
       VersionRefused, "^the driver refused version 4\\.6 core$", 0xC0072095},
      {"the driver refuses and sets no code",
       [] {
         PathDC(AllExtensions);
         // A silent failure sets no error code. Request has planted ERROR_INVALID_WINDOW_HANDLE
         // beforehand, so the expected code 0 shows that a leftover code is not taken for the
         // driver's.
         SetFakeSilentlyFailingCall("wglCreateContextAttribsARB", true);
         return Request(GLContextRequest());
       },
       ContextRefused, "^the driver refused version 3\\.3 core$", 0},
      {"8 samples, FALSE without a code",
       [] {
         PathDC(AllExtensions);
         // A search that returns FALSE without a code is reported as finding no format, just like
         // one that succeeds with none.
         SetFakeSilentlyFailingCall("wglChoosePixelFormatARB", true);
         return Request(Counts(8, 24, 8));
       },
       NoPixelFormat, "^no pixel format with 8 samples; the most offered is 4$", 0},
      {"16 samples, no format found",
       [] {
         PathDC(AllExtensions);
         SetFakeChosenFormatARB(0);
         return Request(Counts(16, 24, 8));
       },
       NoPixelFormat, "^no pixel format with 16 samples; the most offered is 4$", 0},
      {"depth and stencil bits no format offers",
       [] {
         PathDC(AllExtensions);
         SetFakeChosenFormatARB(0);
         // Both counts are above the fake's 24 and 8, so the text has to name each with its own
         // maximum.
         return Request(Counts(0, 32, 16));
       },
       NoPixelFormat,
       "^no pixel format with 32 depth bits; the most offered is 24; no pixel format with 16 "
       "stencil bits; the most offered is 8$",
       0},
      {"each offered, but not together",
       [] {
         PathDC(AllExtensions);
         SetFakeChosenFormatARB(0);
         // Each of these counts is offered when looked at alone, yet the search finds nothing, so
         // the text must blame the combination and list the whole request.
         return Request(Counts(4, 24, 8));
       },
       NoPixelFormat,
       "^no pixel format with 4 samples, 24 colour, 8 alpha, 24 depth and 8 stencil bits, "
       "double-buffered: each is offered, but not all in one format$",
       0},
      {"robust access not offered",
       [] {
         GLContextRequest request;
         request.RobustAccess = true;
         // This is the path's first use of PathDC, so the shortened extension list takes effect.
         return Request(request, "WGL_ARB_create_context WGL_ARB_create_context_profile "
                                 "WGL_ARB_pixel_format");
       },
       ExtensionMissing, "^WGL_ARB_create_context_robustness is not offered", 0},
      {"no-error with debug refused",
       [] {
         PathDC(AllExtensions);
         SetFakeSilentlyFailingCall("wglCreateContextAttribsARB", true);
         GLContextRequest request;
         // The text lists the flags in its own order, forward-compatible, debug, robust access,
         // no-error, whatever order they are set in here.
         request.NoError = true;
         request.Debug = true;
         request.RobustAccess = true;
         request.ForwardCompatible = true;
         return Request(request);
       },
       ContextRefused,
       "^the driver refused version 3\\.3 core \\(forward-compatible, debug, robust access, "
       "no-error\\)$",
       0},
      {"a destroyed share context",
       [] {
         // The share context is made and destroyed through the layer first, so its handle was once
         // valid; the request that follows opens a second device context.
         const HGLRC share = CreateGLContextFor(PathDC(AllExtensions), GLContextRequest());
         EXPECT_NE(nullptr, share);
         DestroyGLContext(share);
         GLContextRequest request;
         request.ShareWith = share;
         return Request(request);
       },
       ShareRefused, "^the context to share with is not a live context", ERROR_INVALID_OPERATION},
      {"a share handle that is no context",
       [] {
         GLContextRequest request;
         // A handle that was never a context. The expected code is 0 and the text ends without a
         // system message, unlike for a destroyed context.
         request.ShareWith = reinterpret_cast<HGLRC>(static_cast<INT_PTR>(-3));
         return Request(request);
       },
       ShareRefused, "^the context to share with is not a live context$", 0},
      {"the hidden window's format refused without a code",
       [] {
         PathDC(AllExtensions);
         SetFakeSilentlyFailingCall("SetPixelFormat", true);
         return Request(GLContextRequest());
       },
       PixelFormatRefused, "^SetPixelFormat refused pixel format 1 on the layer's hidden window$",
       0},
      {"the temporary context not made, without a code",
       [] {
         PathDC(AllExtensions);
         SetFakeSilentlyFailingCall("wglCreateContext", true);
         return Request(GLContextRequest());
       },
       ContextRefused, "^wglCreateContext failed on the layer's hidden window$", 0},
      {"a destroyed share context, shared by wglShareLists", [] { return ShareLegacy(true); },
       ShareRefused, "^the context to share with is not a live context: ", ERROR_INVALID_HANDLE},
      {"wglShareLists refuses",
       [] {
         // Set ahead of PathDC because that call loads the scenario. ShareLegacy sets the same
         // name again, but its own PathDC call then finds the fake loaded and keeps the refusal
         // set here.
         PathScenario = "pair-share-lists";
         PathDC(nullptr);
         SetFakeFailingCall("wglShareLists", ERROR_ACCESS_DENIED);
         return ShareLegacy(false);
       },
       ShareRefused,
       "^wglShareLists refused to share the objects of the given context: ", ERROR_ACCESS_DENIED},
      {"success: sharing by wglShareLists", [] { return ShareLegacy(false); }, NoFailure, "^$", 0},
      {"an adaptive swap interval without the tear extension", [] { return SwapWith(-1, true); },
       ExtensionMissing, "^WGL_EXT_swap_control_tear is not offered", 0},
      {"nothing current for the swap interval", [] { return SwapWith(1, false); }, NothingCurrent,
       "^no context is current on this thread$", 0},
      {"a pair that does not load",
       [] { return LoadGLLibraryPair("NoSuchGL.DLL", "NoSuchGLU.DLL"); }, NoLibraryPair,
       "^NoSuchGL\\.DLL with NoSuchGLU\\.DLL \\(NoSuchGL\\.DLL: .* \\(error 126\\);", 126},
      {"a pair that lacks functions",
       [] {
         UseScenario("empty-gl");
         return LoadGLLibraryPair("OpenGL.DLL", "GLU.DLL");
       },
       LibraryLacksFunctions, "^OpenGL\\.DLL with GLU\\.DLL \\(OpenGL\\.DLL: loads, but lacks ", 0},
      {"success: the default request", [] { return Request(GLContextRequest()); }, NoFailure, "^$",
       0},
      {"success: the swap interval", [] { return SwapWith(1, true); }, NoFailure, "^$", 0},
  };
  // The callback that was in place is kept and put back after the loop, so later tests do not
  // report to this table's recorder.
  const GLFailureCallback before = SetGLFailureCallback(FailureExpectations::NoteFailure);
  for (const Path& path : paths) {
    SCOPED_TRACE(path.Name);
    // Comes before the run so that calls of the callback are counted for this path alone.
    FailureExpectations::StartPath();
    const bool succeeded = path.Run();
    FailureExpectations::ExpectPathResult(succeeded, path.Kind, path.Text, path.Code);
    // The pointer is null when a path left no library loaded, so it is tested before it is called.
    EXPECT_EQ(nullptr, OpenGL::wglGetCurrentContext ? OpenGL::wglGetCurrentContext() : nullptr);
    for (HDC dc : PathDCs) {
      CloseTestDC(dc);
    }
    // Emptying the list is what makes the next path's first PathDC load and prepare the fake
    // again.
    PathDCs.clear();
    PathScenario = DefaultPathScenario;
    UnloadGLLibraries();
    LeaveScenarios();
  }
  SetGLFailureCallback(before);
}

// Tells the temporary context from the final one by their answers. The fake's plain strings say
// 1.1.0 with three extensions, while a context made by attributes says 4.5.0 and lists only two
// names. Flags read from the temporary context would wrongly show GL_EXT_bgra and
// GL_EXT_vertex_array for the core case. GL_EXT_texture3D is in both lists and must be set either
// way.
TEST_F(BindingContextRequests, TheFirstContextsFlagsDescribeTheContextMadeNotTheTemporaryOne) {
  struct Case {
    const char* Name;
    GLContextRequest Request;
    const char* Extensions;
    bool Legacy;
    bool Bgra;
    bool VertexArray;
    bool Texture3D;
  };
  GLContextRequest legacy;
  legacy.MajorVersion = 1;
  legacy.MinorVersion = 1;
  legacy.Profile = CompatibilityProfile;
  const Case cases[] = {
      // The core context lists by glGetStringi fewer names than its GL_EXTENSIONS text.
      {"a core context", GLContextRequest(), AllExtensions, false, false, false, true},
      {"a legacy context", legacy, nullptr, true, true, true, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    UseScenario("pair-own-setpixelformat");
    ASSERT_TRUE(LoadGLLibraries());
    SetFakeWGLExtensions(test.Extensions);
    SetFakeString(GL_VERSION, "1.1.0");
    SetFakeString(GL_EXTENSIONS, "GL_EXT_bgra GL_EXT_vertex_array GL_EXT_texture3D");
    SetFakeAttributeContextVersion("4.5.0 Core");
    SetFakeIndexedExtensions("GL_ARB_debug_output GL_EXT_texture3D");
    DescribeDoubleBufferedFormat();
    const HDC dc = OpenWindowDC();
    const HDC other = OpenWindowDC();
    // The caller's own context is current before and after.
    const HGLRC own = reinterpret_cast<HGLRC>(0x5005);
    // Made current through the layer's function pointer before the log is cleared, so the only
    // wglMakeCurrent calls in the log are the request's own.
    OpenGL::wglMakeCurrent(other, own);
    ClearFixtureCalls();
    const HGLRC context = CreateGLContextFor(dc, test.Request);
    ASSERT_NE(nullptr, context) << LastGLFailure().Text;
    EXPECT_EQ(own, OpenGL::wglGetCurrentContext());
    EXPECT_EQ(other, OpenGL::wglGetCurrentDC());
    // The flags must be recorded by the creation itself; the test never activates the new context.
    EXPECT_FALSE(FirstContextPending);
    // Read while the new context was current: after it was made so, before the caller's again.
    const std::vector<std::string> calls = FixtureCalls();
    const auto madeCurrent =
        std::find(calls.begin(), calls.end(),
                  "wglMakeCurrent " + FixtureHandle(dc) + " " + FixtureHandle(context));
    ASSERT_NE(calls.end(), madeCurrent);
    // The search starts at the point where the new context became current. The caller's context
    // may already have been restored once before, after the temporary context, and that earlier
    // call must not be taken for this one.
    const auto restored =
        std::find(madeCurrent, calls.end(),
                  "wglMakeCurrent " + FixtureHandle(other) + " " + FixtureHandle(own));
    ASSERT_NE(calls.end(), restored);
    // Only the calls between the two points are kept, so a query made while the temporary context
    // was current does not count.
    const std::vector<std::string> asked(madeCurrent, restored);
    EXPECT_NE(asked.end(), std::find(asked.begin(), asked.end(), "glGetString 0x1f02"));
    // The two ways of listing extensions exclude each other: the legacy context must be asked by
    // glGetString 0x1f03, the core context by glGetIntegerv 0x821d, and neither by the other's
    // query.
    EXPECT_EQ(test.Legacy,
              std::find(asked.begin(), asked.end(), "glGetString 0x1f03") != asked.end());
    EXPECT_EQ(!test.Legacy,
              std::find(asked.begin(), asked.end(), "glGetIntegerv 0x821d") != asked.end());
    // 4.5 includes version 1.2 while 1.1.0 does not, so this flag also shows which context's
    // version was read.
    EXPECT_EQ(!test.Legacy, GLVersion_1_2);
    EXPECT_EQ(test.Bgra, GL_EXT_bgra);
    EXPECT_EQ(test.VertexArray, GL_EXT_vertex_array);
    EXPECT_EQ(test.Texture3D, GL_EXT_texture3D);
    OpenGL::wglMakeCurrent(nullptr, nullptr);
    DestroyGLContext(context);
    CloseTestDC(dc);
    CloseTestDC(other);
    UnloadGLLibraries();
  }
}

// A request that fails after its temporary context was made must leave the first recording still
// to be done, so that the next context created does it.
TEST_F(BindingContextRequests, AFailedRequestRecordsNoFlagsAndTheNextContextDoes) {
  const PreparedDC prepared = LoadFakeAndOpenDC(AllExtensions);
  SetFakeString(GL_EXTENSIONS, "GL_EXT_bgra");
  // The limit of 4.5 makes the 4.6 request fail late, when the layer has already had its temporary
  // context.
  SetFakeHighestContextVersion(45);
  // The flags keep what an earlier case recorded; only a new recording sets this one.
  GL_EXT_bgra = false;
  EXPECT_EQ(nullptr, CreateGLContextFor(prepared.DC, Version(4, 6)));
  EXPECT_TRUE(FirstContextPending);
  EXPECT_FALSE(GL_EXT_bgra);
  // CreateGLContext does the pending recording, without any activation: the flag is still false
  // before this line and true after it.
  const HGLRC context = CreateGLContext(prepared.DC, DoubleBuffered, 24, 8);
  ASSERT_NE(nullptr, context);
  EXPECT_FALSE(FirstContextPending);
  EXPECT_TRUE(GL_EXT_bgra);
  DestroyGLContext(context);
  CloseTestDC(prepared.DC);
}
