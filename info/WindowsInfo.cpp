// QuendrilGLInfo: what this machine's OpenGL offers, as the binding layer sees it. Loads the
// libraries, makes a context on a hidden window and prints the libraries, the implementation's
// texts and limits, the highest core-profile context, both families of flags, the entry points
// found and the pixel formats, as text or as one JSON document. Built on the installed headers
// alone, as any user's program is.

#include "InfoFacts.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace Info;

namespace {

const char* const UsageLine = "usage: QuendrilGLInfo [--json] [--no-formats] [--help]";

// main returns one of these through ExitStatus, or directly for --help and a wrong option.
// PrintHelp spells out the same numbers in its text, so a value changed here has to change there
// too.
enum ExitCode {
  ExitSuccess = 0,
  ExitNoLibraries = 2,
  ExitNoContext = 3,
  ExitUsage = 64,
  ExitOutputFailed = 74
};

// More formats than any display offers; a driver that claims more is not asked for the rest.
const int FormatListCap = 4096;

// The layer's two pairs, in the order it tries them.
const char* const PairNames[2][2] = {{"OpenGL.DLL", "GLU.DLL"}, {"OpenGL32.DLL", "GLU32.DLL"}};

// Why a pair was not taken, as the layer recorded it: per file the system's message, or what a
// file that loads lacks; error 0 when both load.
struct LoadFailure {
  // Index into PairNames, from which SayLibraries takes the two file names again.
  int pair;
  DWORD error;
  // Holds its own copy of the layer's text, because LoadLibraries may go on to try the next pair
  // before anything is printed.
  std::string reason;
};

struct PixelFormat {
  // Counted from 1, as wglDescribePixelFormat counts formats, so it is not the row's position in
  // PixelFormats.
  int index;
  PIXELFORMATDESCRIPTOR description;
  // From wglGetPixelFormatAttribivARB; -1 where the driver does not say.
  int samples;
  // Once read, 0 or 1: ReadFormatAttributes reduces whatever the driver returns to one of these.
  int sRGB;
};

// Set by a pass of its own over the arguments, before any other option is acted on, so the answer
// to a wrong option already knows which form to take.
bool JsonOutput = false;
bool ListFormats = true;

// Index into PairNames of the pair in use, or -1 while none has loaded. LoadLibraries stops at the
// first success, and main and DecideExit test the sign before anything relies on the libraries.
int LoadedPair = -1;
std::string GLLibraryPath;
std::string GLULibraryPath;
// Holds an entry for each pair that was tried and failed, so it can have one entry although the
// program succeeds with the second pair. It has both entries exactly when LoadedPair stays -1,
// which DecideExit relies on.
std::vector<LoadFailure> LoadFailures;

HWND InfoWindow = nullptr;
// Null when the class, the window or its device context could not be had. main reads contexts and
// pixel formats only when this is set.
HDC InfoDC = nullptr;
std::string WindowProblem;
int BitsPerPixel = 0;
// Non-null only for a context that was made and also became current once. ReadContext puts null
// here on either failure, so the printing functions need just this one test to know whether the
// values read from it exist.
HGLRC InfoContext = nullptr;
int ChosenFormat = 0;
// The number the driver claims, not limited by FormatListCap and filled in even with --no-formats.
int FormatCount = 0;
// -1 while the formats were not read (--no-formats).
int OpenGLFormatCount = -1;
// How many formats lie beyond FormatListCap. Formats within the cap whose description failed are
// not counted here.
int FormatsNotListed = 0;
// Filled by ReadPixelFormats with unknown samples and sRGB; ReadFormatAttributes completes the
// rows later, once LoadGLFunctions has run.
std::vector<PixelFormat> PixelFormats;
// Why no context was made or made current: the step that failed (null where none did, as when
// the context did not become current although wglMakeCurrent succeeded), the layer's text of it,
// or what was seen, and the failing call's code (0 for none).
bool ContextFailed = false;
const char* ContextStep = nullptr;
std::string ContextReason;
DWORD ContextError = 0;
OpenGL::GLFailureKind ContextFailureKind = OpenGL::NoFailure;

DriverText Vendor;
DriverText Renderer;
DriverText Version;
DriverText Extensions;
DriverText GLUVersionText;
DriverText GLUExtensionsText;
int VersionMajor = 0;
int VersionMinor = 0;

std::vector<Flag> Flags;
std::vector<EntryGroup> CoreGroups;
EntryGroup ExtensionGroup;
// The OpenGL 1.2 functions asked for through LookUpGLFunction.
EntryGroup ReachableGroup;
int ExportedCount = 0;
int ExtensionFormat = 0;

std::vector<LimitValue> CompatibilityLimits;

// The highest core-profile context the driver gives, made on a window of its own (the first
// window's pixel format is set for good), or why there is none.
struct CoreContext {
  // Stays false when ReadCoreContext was not called, for want of libraries or a device context.
  // SayCore then gives null for the whole object instead of a failure.
  bool tried;
  bool made;
  std::string failure;
  // Stays 0 when the context merely turned out not to be current, since no call reported an error
  // then.
  DWORD failureCode;
  DriverText version;
  DriverText renderer;
  DriverText shadingLanguage;
  int major;
  int minor;
  int profileMask;
  int flags;
  int extensionCount;
  std::vector<LimitValue> limits;
};

// The empty braces zero every number and flag, so an untouched Core reads as not tried, not made
// and without an error code.
CoreContext Core = {};

int ExitStatus = ExitSuccess;
// Empty exactly while DecideExit has found no failure; SayAll turns the empty text into a JSON
// null.
std::string ExitMessage;

bool RegistryLoaded = false;
DriverText ShadingLanguageVersion;
std::vector<NamedFlag> ContextFlags;
std::vector<EntryGroup> VersionGroups;
ExtensionList GLExtensionList;
ExtensionList WGLExtensionList;

// The stream is a parameter because --help is asked-for output and goes to stdout, while a wrong
// option puts the same line on stderr.
void PrintUsage(FILE* stream) {
  std::fprintf(stream, "%s\n", UsageLine);
}

void PrintHelp() {
  PrintUsage(stdout);
  std::fputs(
      "Loads OpenGL and GLU through the Quendril binding layer, makes a rendering context on a\n"
      "hidden window and prints what it learns, in sections:\n"
      "  Libraries       the pair loaded, each library's path; for a pair that failed, the\n"
      "                  layer's record of why (per file) and its error code\n"
      "  Display         bits per pixel, pixel formats offered, the format chosen\n"
      "  Implementation  GL_VENDOR, GL_RENDERER, GL_VERSION and its numbers, GL_EXTENSIONS,\n"
      "                  GLU_VERSION, GLU_EXTENSIONS\n"
      "  Limits (compatibility)  the implementation limits of that context\n"
      "  Core profile    the highest core-profile context the driver gives: its version,\n"
      "                  renderer, GLSL version, profile mask, flags and extension count, or\n"
      "                  why there is none (no failure of the program)\n"
      "  Limits (core)   the limits that exist in the core profile\n"
      "  The first context's flags\n"
      "                  the 41 version and extension flags QueryImplementationProperties\n"
      "                  set when the first context was made (kept through an unload), as\n"
      "                  name yes|no\n"
      "  Entry points    per group how many are set and which are not; the OpenGL 1.2\n"
      "                  functions found by LookUpGLFunction\n"
      "  Pixel formats   one row per format; * marks the one chosen; samples and srgb come\n"
      "                  from WGL_ARB_pixel_format where offered, else -\n"
      "  Context and the registry's flags\n"
      "                  after LoadGLFunctions: GL_SHADING_LANGUAGE_VERSION, and the flags it\n"
      "                  set for the current context: the profile and the context's flags, the\n"
      "                  version flags from GLVersion_1_3\n"
      "  Versions        per OpenGL version, how many of its functions are set, which are not\n"
      "  GL extensions   each extension the context lists; for the registry's, its functions\n"
      "                  set out of its total\n"
      "  WGL extensions  the same for the WGL extension list\n"
      "Options:\n"
      "  --json          the same as one JSON document\n"
      "  --no-formats    leave the pixel format table out\n"
      "  --help          this text\n"
      "Exit codes:\n"
      "  0   success\n"
      "  2   no library pair loads\n"
      "  3   the libraries load but no rendering context can be made or made current\n"
      "  64  unknown option\n"
      "  74  the output could not be written\n",
      stdout);
}

// The system's message for a code on one line, its inserts (%1 and so on) left out; empty when
// the system has none.
std::string SystemText(DWORD code) {
  char text[512] = "";
  // The buffer is fixed, so a message too long for it makes the call return 0. The loop then does
  // not run and the result is empty, just as for a code without a text.
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, code, 0, text, sizeof text, nullptr);
  std::string message;
  for (DWORD index = 0; index < length; ++index) {
    const char character = text[index];
    if (character == '%' && index + 1 < length && text[index + 1] >= '1' &&
        text[index + 1] <= '9') {
      // Skips all digits of an insert, so %10 goes as a whole. For "%1 is not a valid Win32
      // application." both characters are dropped, and the blank after them goes too because
      // nothing has been written yet, which leaves "is not a valid Win32 application."
      while (index + 1 < length && text[index + 1] >= '0' && text[index + 1] <= '9') {
        ++index;
      }
    } else if (character == '\r' || character == '\n' || character == ' ') {
      // Line ends and blanks collapse into one blank, and none is put at the start. System
      // messages usually end in a line break, so one blank can be left at the end, which the loop
      // below removes.
      if (!message.empty() && message.back() != ' ') {
        message += ' ';
      }
    } else {
      message += character;
    }
  }
  while (!message.empty() && message.back() == ' ') {
    message.pop_back();
  }
  return message;
}

// The same, or "error N" where the system has no text.
std::string ErrorMessage(DWORD error) {
  const std::string message = SystemText(error);
  return message.empty() ? "error " + std::to_string(error) : message;
}

std::string ModulePath(HMODULE library) {
  char path[MAX_PATH * 2] = "";
  // The returned length decides how much of the buffer is used; a failed call returns 0 and gives
  // an empty path.
  const DWORD length = GetModuleFileNameA(library, path, sizeof path);
  return std::string(path, length);
}

// Pair by pair, in LoadGLLibraries' order: its record of a pair that failed is cleared again
// when the next one loads.
void LoadLibraries() {
  // The condition on LoadedPair ends the loop after the first pair that loads, so a later pair is
  // neither tried nor recorded.
  for (int pair = 0; pair < 2 && LoadedPair < 0; ++pair) {
    if (OpenGL::LoadGLLibraryPair(PairNames[pair][0], PairNames[pair][1])) {
      LoadedPair = pair;
      GLLibraryPath = ModulePath(OpenGL::GLLibraryHandle);
      GLULibraryPath = ModulePath(OpenGL::GLULibraryHandle);
    } else {
      const OpenGL::GLFailure failure = OpenGL::LastGLFailure();
      LoadFailures.push_back({pair, failure.Code, failure.Text});
    }
  }
}

// Some failures leave no error code behind (Wine without an X display, for one).
std::string Problem(const char* what, DWORD error) {
  // With error 5 and the text "the window could not be created" the result is that text, a colon
  // and the system's message for 5. With error 0 the text stands alone, which avoids a misleading
  // message about success.
  return error ? what + std::string(": ") + ErrorMessage(error) : std::string(what);
}

// Registers the class, makes the window and takes its device context, stopping at the first of the
// two opening steps that fails with the reason in WindowProblem. ReadCoreContext uses the same
// class for its second window, so the class has to stay registered until CloseAll.
void OpenWindow() {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA windowClass = {};
  // CS_OWNDC gives each window of this class a device context of its own. InfoDC is held for the
  // whole run and keeps the pixel format set on it, which the contexts activated on it depend on.
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = ProgramName;
  if (!RegisterClassA(&windowClass)) {
    WindowProblem = Problem("the window class could not be registered", GetLastError());
    return;
  }
  // Made without WS_VISIBLE, so it stays hidden. The two clip styles are those Windows asks for on
  // a window that OpenGL draws in.
  InfoWindow = CreateWindowExA(0, ProgramName, ProgramName,
                               WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 64,
                               64, nullptr, nullptr, instance, nullptr);
  if (!InfoWindow) {
    WindowProblem = Problem("the window could not be created", GetLastError());
    return;
  }
  InfoDC = GetDC(InfoWindow);
  // The depth is the product of both values, as a display may spread its bits over planes: 32 bits
  // in 1 plane give 32, and 1 bit in each of 4 planes gives 4.
  BitsPerPixel = InfoDC ? GetDeviceCaps(InfoDC, BITSPIXEL) * GetDeviceCaps(InfoDC, PLANES) : 0;
}

// Undoes the set-up in reverse: the context goes before the device context and window it was made
// for, and the class last, because Windows does not unregister a class that still has windows.
// main calls this before unloading the libraries, whose functions are needed to delete the
// context.
void CloseAll() {
  OpenGL::DestroyGLContext(InfoContext);
  if (InfoWindow) {
    ReleaseDC(InfoWindow, InfoDC);
    DestroyWindow(InfoWindow);
  }
  UnregisterClassA(ProgramName, GetModuleHandleA(nullptr));
}

// Runs after ReadContext even when that failed, because DecideExit quotes the number of OpenGL
// formats when no format could be chosen.
void ReadPixelFormats() {
  if (!InfoDC || !OpenGL::wglDescribePixelFormat) {
    return;
  }
  PIXELFORMATDESCRIPTOR description = {};
  // The return value of wglDescribePixelFormat is the highest format index, whichever format is
  // asked about, so describing format 1 yields the count. A failure returns 0, and the loop below
  // then does nothing.
  FormatCount = OpenGL::wglDescribePixelFormat(InfoDC, 1, sizeof description, &description);
  if (!ListFormats) {
    return;
  }
  // Moves the count from -1, not counted, to a real 0. Reports depend on that difference.
  OpenGLFormatCount = 0;
  const int listed = FormatCount < FormatListCap ? FormatCount : FormatListCap;
  // With 5000 formats claimed, 4096 are listed and 904 are noted as not read; with 200 claimed,
  // all are listed and this is 0.
  FormatsNotListed = FormatCount - listed;
  for (int format = 1; format <= listed; ++format) {
    description = {};
    // A format that cannot be described is left out without a row, so PixelFormats can be shorter
    // than the listed range, and each row has to carry its own index.
    if (OpenGL::wglDescribePixelFormat(InfoDC, format, sizeof description, &description)) {
      PixelFormats.push_back({format, description, -1, -1});
      if (description.dwFlags & PFD_SUPPORT_OPENGL) {
        ++OpenGLFormatCount;
      }
    }
  }
}

// The step of making a context that a kind of the layer's record names; null for the others.
const char* FailedStep(OpenGL::GLFailureKind kind) {
  // The null of the default case is meaningful: ContextFailure then builds its text from the
  // recorded reason instead of from a step's name.
  switch (kind) {
  case OpenGL::NoPixelFormat:
    return "the pixel format choice";
  case OpenGL::PixelFormatRefused:
    return "SetPixelFormat";
  case OpenGL::ContextRefused:
    return "wglCreateContext";
  case OpenGL::ActivationFailed:
    return "wglMakeCurrent";
  default:
    return nullptr;
  }
}

// Copied: the record's text lasts only until the layer's next operation.
void NoteContextFailure(const OpenGL::GLFailure& failure) {
  ContextFailed = true;
  ContextFailureKind = failure.Kind;
  ContextStep = FailedStep(failure.Kind);
  // An empty text is replaced, so after a failure there is some reason to print. The test looks at
  // the first character and therefore needs a non-null text.
  ContextReason = *failure.Text ? failure.Text : "the layer recorded no reason";
  ContextError = failure.Code;
}

void CountCoreEntryPoints() {
// The table macros call this once per function. It turns the name into text and notes whether the
// layer's pointer of that name is set, always in the group pushed last, which is why each
// push_back has to come before its table.
#define COUNT_ENTRY(Result, Name, Parameters)                                                      \
  NoteEntry(CoreGroups.back(), #Name, OpenGL::Name != nullptr);
// Some WGL functions are looked up under a name that differs from their variable's. The lookup
// name is dropped here, so they are reported under the variable's name.
#define COUNT_ALIASED_ENTRY(Result, Name, LookupName, Parameters)                                  \
  COUNT_ENTRY(Result, Name, Parameters)
  CoreGroups.push_back({"OpenGL 1.1", 0, 0, {}});
  QUENDRILGL_GL11_ENTRY_POINTS(COUNT_ENTRY)
  CoreGroups.push_back({"WGL", 0, 0, {}});
  QUENDRILGL_WGL_ENTRY_POINTS(COUNT_ENTRY, COUNT_ALIASED_ENTRY)
  CoreGroups.push_back({"OpenGL 1.2", 0, 0, {}});
  QUENDRILGL_GL12_ENTRY_POINTS(COUNT_ENTRY)
  CoreGroups.push_back({"GLU", 0, 0, {}});
  QUENDRILGL_GLU_ENTRY_POINTS(COUNT_ENTRY)
  CoreGroups.push_back({"pixel format", 0, 0, {}});
  QUENDRILGL_PIXEL_FORMAT_ENTRY_POINTS(COUNT_ENTRY)
#undef COUNT_ALIASED_ENTRY
#undef COUNT_ENTRY
}

void CountExtensionEntryPoints() {
// The same test as for the core groups, but into ExtensionGroup. ReadContext runs it while the
// first context is current and before LoadGLFunctions can fill further pointers.
#define COUNT_ENTRY(Result, Name, Parameters)                                                      \
  NoteEntry(ExtensionGroup, #Name, OpenGL::Name != nullptr);
  ExtensionGroup = {"extensions", 0, 0, {}};
  QUENDRILGL_EXTENSION_ENTRY_POINTS(COUNT_ENTRY)
#undef COUNT_ENTRY
}

// For the context current now: OpenGL32 exports no OpenGL 1.2 function, yet the driver may
// still offer them through wglGetProcAddress.
void LookUpVersion12() {
// Asks two separate questions of each name: whether the layer can find it for the current context,
// and whether the loaded library itself exports it. Only the second answer goes into
// ExportedCount, so the two totals can differ.
#define LOOK_UP_ENTRY(Result, Name, Parameters)                                                    \
  NoteEntry(ReachableGroup, #Name, OpenGL::LookUpGLFunction(#Name) != nullptr);                    \
  if (GetProcAddress(OpenGL::GLLibraryHandle, #Name)) {                                            \
    ++ExportedCount;                                                                               \
  }
  ReachableGroup = {"OpenGL 1.2 by LookUpGLFunction", 0, 0, {}};
  QUENDRILGL_GL12_ENTRY_POINTS(LOOK_UP_ENTRY)
#undef LOOK_UP_ENTRY
}

void NoteFlags() {
// Takes each flag with its name as text. main calls this before ReadRegistry and ReadCoreContext,
// whose activations may set the flags anew, so the values are those the first context left.
#define NOTE_FLAG(Name) Flags.push_back({#Name, OpenGL::Name});
  QUENDRILGL_VERSION_FLAGS(NOTE_FLAG)
  QUENDRILGL_GL_EXTENSION_FLAGS(NOTE_FLAG)
  QUENDRILGL_GLU_EXTENSION_FLAGS(NOTE_FLAG)
#undef NOTE_FLAG
}

// Makes the first context, activates it, reads everything that needs it current and deactivates it
// again. The context itself is kept, since ReadRegistry activates it a second time; only a failure
// destroys it here.
void ReadContext() {
  InfoContext = OpenGL::CreateGLContext(InfoDC, OpenGL::DoubleBuffered, 0, 0);
  // Asked before the result is checked, because a format may have been set although the context
  // was then refused; the report can still name it.
  if (OpenGL::wglGetPixelFormat) {
    ChosenFormat = OpenGL::wglGetPixelFormat(InfoDC);
  }
  // Zero and values that are negative as signed numbers both count as failure. They are turned
  // into null so that later code needs only one test and CloseAll does not pass on a value that is
  // no handle.
  if (reinterpret_cast<INT_PTR>(InfoContext) <= 0) {
    InfoContext = nullptr;
    NoteContextFailure(OpenGL::LastGLFailure());
    return;
  }
  OpenGL::ActivateGLContext(InfoDC, InfoContext);
  // The outcome is taken from the layer's record at once, before another operation of the layer
  // can replace it.
  const OpenGL::GLFailure activation = OpenGL::LastGLFailure();
  if (Failed(activation)) {
    NoteContextFailure(activation);
  } else if (OpenGL::wglGetCurrentContext && OpenGL::wglGetCurrentContext() != InfoContext) {
    // wglMakeCurrent succeeded, so no step failed and no call left a code.
    ContextFailed = true;
    ContextReason = "the context did not become current";
  }
  if (ContextFailed) {
    // A context that could not be used is given up here, after the failure has been noted, so that
    // all later steps see the same state as if none had been made.
    OpenGL::DestroyGLContext(InfoContext);
    InfoContext = nullptr;
    return;
  }
  // From here to the deactivation the context is current, which OpenGL requires for its texts and
  // limits; a query without a current context yields nothing useful.
  Vendor = DriverString(GL_VENDOR);
  Renderer = DriverString(GL_RENDERER);
  Version = DriverString(GL_VERSION);
  Extensions = DriverString(GL_EXTENSIONS);
  GLUVersionText = GLUString(GLU_VERSION);
  GLUExtensionsText = GLUString(GLU_EXTENSIONS);
  // Has to come before ReadLimits, which is given these two numbers.
  OpenGL::CurrentGLVersion(VersionMajor, VersionMinor);
  CompatibilityLimits = ReadLimits(VersionMajor, VersionMinor, false);
  ExtensionFormat = OpenGL::LastPixelFormat;
  CountExtensionEntryPoints();
  LookUpVersion12();
  OpenGL::DeactivateGLContext();
}

// As LoadGLFunctions read them, which the layer's view of the registry tells.
void ReadExtensionLists() {
  ReadGLExtensionList(GLExtensionList);
  // The call names its source through the argument and returns null when there is no list; text is
  // then left as it was and no names are noted.
  if (const char* text = OpenGL::CurrentWGLExtensionNames(WGLExtensionList.source)) {
    WGLExtensionList.text = text;
    NoteListedNames(WGLExtensionList, WGLExtensionList.text, "WGL_");
  }
}

// The samples and sRGB of the listed formats, where LoadGLFunctions found the WGL extensions
// that say them.
void ReadFormatAttributes() {
  // The extension's flag decides, not the pointer alone, so a function pointer is used only where
  // the extension is offered. Otherwise the rows keep their -1.
  const auto attribute =
      OpenGL::WGL_ARB_pixel_format ? OpenGL::wglGetPixelFormatAttribivARB : nullptr;
  if (!attribute) {
    return;
  }
  // Each attribute is asked for only if an extension that defines it is present, because the query
  // fails on an attribute the driver does not know. Either the ARB or the EXT form is enough.
  const bool samplesKnown = OpenGL::WGL_ARB_multisample || OpenGL::WGL_EXT_multisample;
  const bool sRGBKnown = OpenGL::WGL_ARB_framebuffer_sRGB || OpenGL::WGL_EXT_framebuffer_sRGB;
  for (PixelFormat& format : PixelFormats) {
    const int samplesName = WGL_SAMPLES_ARB;
    const int sRGBName = WGL_FRAMEBUFFER_SRGB_CAPABLE_ARB;
    int value = 0;
    // Asks for one attribute of layer plane 0. A failed call leaves samples at -1, so unknown
    // stays distinct from a true 0.
    if (samplesKnown && attribute(InfoDC, format.index, 0, 1, &samplesName, &value)) {
      format.samples = value;
    }
    // Cleared so that the sample count cannot pass for the sRGB answer.
    value = 0;
    if (sRGBKnown && attribute(InfoDC, format.index, 0, 1, &sRGBName, &value)) {
      format.sRGB = value != 0;
    }
  }
}

// After everything else is counted, since LoadGLFunctions also fills null variables of the
// layer's own tables.
void ReadRegistry() {
  if (!InfoContext) {
    return;
  }
  // ReadContext left no context current, and LoadGLFunctions works for the current one, so the
  // first context is activated again.
  OpenGL::ActivateGLContext(InfoDC, InfoContext);
  RegistryLoaded = OpenGL::LoadGLFunctions();
  ShadingLanguageVersion = DriverString(GL_SHADING_LANGUAGE_VERSION);
  ContextFlags = {{"GLCoreProfile", OpenGL::GLCoreProfile},
                  {"GLCompatibilityProfile", OpenGL::GLCompatibilityProfile},
                  {"GLDebugContext", OpenGL::GLDebugContext},
                  {"GLForwardCompatibleContext", OpenGL::GLForwardCompatibleContext},
                  {"GLRobustAccessContext", OpenGL::GLRobustAccessContext},
                  {"GLNoErrorContext", OpenGL::GLNoErrorContext}};
  for (unsigned version = 0; version < OpenGL::KnownGLVersionCount(); ++version) {
    int major = 0;
    int minor = 0;
    // Fills both numbers for a position in the layer's version table; the same position then
    // selects that version's commands and its flag.
    OpenGL::KnownGLVersion(version, major, minor);
    const std::string number = std::to_string(major) + "." + std::to_string(minor);
    VersionGroups.push_back(VersionCommands("OpenGL " + number, version));
    // From 1.3 the version flags are LoadGLFunctions' own; before, the first context's.
    if (major > 1 || minor >= 3) {
      // Reached for 1.3, which gives GLVersion_1_3, and for 2.0, where the major number alone is
      // enough. 1.2 fails both tests and gets a group but no flag.
      const std::string flag = "GLVersion_" + std::to_string(major) + "_" + std::to_string(minor);
      ContextFlags.push_back({flag, OpenGL::KnownGLVersionFlag(version)});
    }
  }
  ReadExtensionLists();
  ReadFormatAttributes();
  OpenGL::DeactivateGLContext();
}

// Last of all: activating the core-profile context makes the layer's functions and flags ready
// for it, as LoadGLFunctions does.
void ReadCoreContext() {
  // Set before anything can fail, so an early return is reported as a failure with its reason.
  Core.tried = true;
  HWND window = CreateWindowExA(0, ProgramName, ProgramName,
                                WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 64,
                                64, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  HDC dc = window ? GetDC(window) : nullptr;
  if (!dc) {
    // The error code is read before DestroyWindow is called, which could replace it. The window
    // may exist here without a device context, hence the separate clean-up.
    Core.failure = Problem("the core-profile context's window could not be made", GetLastError());
    if (window) {
      DestroyWindow(window);
    }
    return;
  }
  OpenGL::GLContextRequest request;
  // The highest known version is only the request. What the driver really gave is read back from
  // the context into Core.major and Core.minor.
  request.MajorVersion = OpenGL::HighestGLVersion;
  request.Profile = OpenGL::CoreProfile;
  HGLRC context = OpenGL::CreateGLContextFor(dc, request);
  if (!context) {
    const OpenGL::GLFailure failure = OpenGL::LastGLFailure();
    // Copied into a string, since the later calls of the layer may replace its record.
    Core.failure = failure.Text;
    Core.failureCode = failure.Code;
  } else {
    OpenGL::ActivateGLContext(dc, context);
    const OpenGL::GLFailure activation = OpenGL::LastGLFailure();
    // Two conditions: the activation recorded no failure, and the context is in fact the current
    // one. If wglGetCurrentContext is not available the second cannot be checked and counts as
    // met.
    Core.made = !Failed(activation) &&
                (!OpenGL::wglGetCurrentContext || OpenGL::wglGetCurrentContext() == context);
    if (Failed(activation)) {
      Core.failure = activation.Text;
      Core.failureCode = activation.Code;
    } else if (!Core.made) {
      Core.failure = "the core-profile context could not be made current";
    } else {
      Core.version = DriverString(GL_VERSION);
      Core.renderer = DriverString(GL_RENDERER);
      Core.shadingLanguage = DriverString(GL_SHADING_LANGUAGE_VERSION);
      OpenGL::CurrentGLVersion(Core.major, Core.minor);
      // Read as integers through GL_NUM_EXTENSIONS and its like, because the core profile no
      // longer offers the single GL_EXTENSIONS text that ReadContext reads.
      Core.profileMask = Integer(GL_CONTEXT_PROFILE_MASK);
      Core.flags = Integer(GL_CONTEXT_FLAGS);
      Core.extensionCount = Integer(GL_NUM_EXTENSIONS);
      Core.limits = ReadLimits(Core.major, Core.minor, true);
    }
    // Done for an activation that failed as well, so the context is gone on every path before its
    // device context and window are released.
    OpenGL::DeactivateGLContext();
    OpenGL::DestroyGLContext(context);
  }
  ReleaseDC(window, dc);
  DestroyWindow(window);
}

// "<step> failed (error N: <system message>)" for a step that failed; otherwise the layer's text,
// or what was seen, with the code only when a call left one.
std::string ContextFailure() {
  // Gives the one-line text used both for the exit message and in the display section. The plain
  // "no context" remains for a run in which reading the context was never attempted, as when the
  // window has no device context.
  if (!ContextFailed) {
    return "no context";
  }
  // A code the system has no text for is not given twice.
  const std::string message = ContextError ? SystemText(ContextError) : std::string();
  if (!ContextStep) {
    // Error 0 adds nothing, so "the context did not become current" stands alone. With a code, the
    // brackets hold the number and, if the system has one, its message.
    return ContextReason + (ContextError ? " (error " + std::to_string(ContextError) +
                                               (message.empty() ? "" : ": " + message) + ")"
                                         : std::string());
  }
  // Error 6 from wglMakeCurrent gives "wglMakeCurrent failed (error 6: The handle is invalid.)" on
  // an English system; a step that left no code gives "(error 0)" without a message.
  return std::string(ContextStep) + " failed (error " + std::to_string(ContextError) +
         (message.empty() ? "" : ": " + message) + ")";
}

// Picks the earliest cause, since a missing library also means a missing context. A missing
// core-profile context does not count, and with no cause found ExitStatus keeps its initial
// success.
void DecideExit() {
  if (LoadedPair < 0) {
    ExitStatus = ExitNoLibraries;
    ExitMessage =
        "no OpenGL library pair loads: " + LoadFailures[0].reason + ", " + LoadFailures[1].reason;
  } else if (!InfoContext) {
    ExitStatus = ExitNoContext;
    ExitMessage = "no rendering context can be made: ";
    // A window problem comes first because without a window no context was tried, and
    // ContextFailure would have nothing to tell.
    if (!WindowProblem.empty()) {
      ExitMessage += WindowProblem;
    } else {
      ExitMessage += ContextFailure();
      if (ContextFailureKind == OpenGL::NoPixelFormat) {
        ExitMessage += "; the display has " + std::to_string(BitsPerPixel) + " bits per pixel";
        // With --no-formats the count is -1 and this part is left out. Otherwise the message ends,
        // for example, in "; the display has 32 bits per pixel and 1 pixel format offers OpenGL",
        // with the verb matching the number.
        if (OpenGLFormatCount >= 0) {
          ExitMessage +=
              " and " + std::to_string(OpenGLFormatCount) +
              (OpenGLFormatCount == 1 ? " pixel format offers" : " pixel formats offer") +
              " OpenGL";
        }
      }
    }
  }
}

const char* DrawTarget(const PIXELFORMATDESCRIPTOR& format) {
  const bool window = format.dwFlags & PFD_DRAW_TO_WINDOW;
  const bool bitmap = format.dwFlags & PFD_DRAW_TO_BITMAP;
  return window && bitmap ? "both" : window ? "window" : bitmap ? "bitmap" : "none";
}

const char* Acceleration(const PIXELFORMATDESCRIPTOR& format) {
  const bool generic = format.dwFlags & PFD_GENERIC_FORMAT;
  const bool accelerated = format.dwFlags & PFD_GENERIC_ACCELERATED;
  // Three of the four flag combinations read as accelerated: neither flag means a vendor's own
  // driver, and both mean a generic driver with hardware help. Only generic without accelerated is
  // pure software.
  return generic && !accelerated ? "generic" : "accelerated";
}

const char* PixelType(const PIXELFORMATDESCRIPTOR& format) {
  return format.iPixelType == PFD_TYPE_COLORINDEX ? "index" : "rgba";
}

// Each Say call carries one fact in two forms: section, label and text for people, then object,
// key and finished value for JSON. Texts from outside go through Printable for the first form and
// JsonString for the second, and the value passed for JSON has to be valid JSON already.
void SayLibraries() {
  const char* const section = "Libraries";
  if (LoadedPair >= 0) {
    const char* const* pair = PairNames[LoadedPair];
    Say(section, "loaded pair", std::string(pair[0]) + " " + pair[1], "libraries", "loaded",
        "[{\"file\": " + JsonString(pair[0]) + ", \"path\": " + JsonString(GLLibraryPath) +
            "}, {\"file\": " + JsonString(pair[1]) + ", \"path\": " + JsonString(GLULibraryPath) +
            "}]");
    SayText(section, pair[0], Printable(GLLibraryPath));
    SayText(section, pair[1], Printable(GLULibraryPath));
  } else {
    Say(section, "loaded pair", "none", "libraries", "loaded", "null");
  }
  // Announces the list with an empty value before its elements, so it is among the facts even when
  // no pair failed. The other lists are opened the same way.
  SayJson("libraries", "failures[]", "");
  for (const LoadFailure& failure : LoadFailures) {
    const char* const* pair = PairNames[failure.pair];
    SayLines(section,
             Format("failed pair: %s %s\n", pair[0], pair[1]) + "reason: " +
                 Printable(failure.reason) + "\nerror: " + std::to_string(failure.error) + "\n",
             "libraries", "failures[]",
             "{\"pair\": [" + JsonString(pair[0]) + ", " + JsonString(pair[1]) +
                 "], \"reason\": " + JsonString(failure.reason) +
                 ", \"error\": " + std::to_string(failure.error) + "}");
  }
}

void SayDisplay() {
  const char* const section = "Display";
  const char* const object = "display";
  Say(section, WindowProblem.empty() ? "" : "window", Printable(WindowProblem), object,
      "windowProblem", WindowProblem.empty() ? "null" : JsonString(WindowProblem));
  Say(section, "bits per pixel", std::to_string(BitsPerPixel), object, "bitsPerPixel",
      std::to_string(BitsPerPixel));
  Say(section, "pixel formats", std::to_string(FormatCount), object, "pixelFormats",
      std::to_string(FormatCount));
  // The -1 of an uncounted total is turned into words and into null here, so it does not appear as
  // a number.
  Say(section, "pixel formats with OpenGL",
      OpenGLFormatCount >= 0 ? std::to_string(OpenGLFormatCount) : "not counted", object,
      "openGLPixelFormats", OpenGLFormatCount >= 0 ? std::to_string(OpenGLFormatCount) : "null");
  Say(section, FormatsNotListed > 0 ? "pixel formats not read" : "",
      Format("%d (only the first %d are)", FormatsNotListed, FormatListCap), object,
      "pixelFormatsNotRead", std::to_string(FormatsNotListed));
  Say(section, "chosen pixel format", std::to_string(ChosenFormat), object, "chosenPixelFormat",
      std::to_string(ChosenFormat));
  Say(section, "context", YesNo(InfoContext != nullptr), object, "context",
      JsonBoolean(InfoContext != nullptr));
  if (ContextFailed) {
    // The message is the composed sentence and the reason is the layer's own text, which the
    // sentence leaves out when a step is named. A null step goes through JsonText, unlike the
    // strings that always exist.
    Say(section, "context failure", Printable(ContextFailure()), object, "contextFailure",
        "{\"step\": " + JsonText(ContextStep) + ", \"error\": " + std::to_string(ContextError) +
            ", \"message\": " + JsonString(ContextFailure()) +
            ", \"reason\": " + JsonString(ContextReason) + "}");
    SayText(section, "context failure reason", Printable(ContextReason));
  } else {
    SayJson(object, "contextFailure", "null");
  }
}

void SayImplementation() {
  const char* const section = "Implementation";
  const char* const object = "implementation";
  if (!InfoContext) {
    SayJson(object, "", "null");
    return;
  }
  const std::pair<const char*, const DriverText*> texts[] = {
      {"GL_VENDOR", &Vendor}, {"GL_RENDERER", &Renderer}, {"GL_VERSION", &Version}};
  for (const auto& text : texts) {
    Say(section, text.first, Printable(*text.second), object, text.first, JsonString(*text.second));
  }
  Say(section, "GL version major", std::to_string(VersionMajor), object, "major",
      std::to_string(VersionMajor));
  Say(section, "GL version minor", std::to_string(VersionMinor), object, "minor",
      std::to_string(VersionMinor));
  // Kept apart from the first three texts so that the version numbers are printed directly after
  // GL_VERSION; facts come out in the order they are said.
  const std::pair<const char*, const DriverText*> more[] = {{"GL_EXTENSIONS", &Extensions},
                                                            {"GLU_VERSION", &GLUVersionText},
                                                            {"GLU_EXTENSIONS", &GLUExtensionsText}};
  for (const auto& text : more) {
    Say(section, text.first, Printable(*text.second), object, text.first, JsonString(*text.second));
  }
  SayLimits("compatibility", CompatibilityLimits, object);
}

void SayCore() {
  const char* const section = "Core profile";
  const char* const object = "core";
  if (!Core.tried) {
    SayJson(object, "", "null");
    return;
  }
  Say(section, "context", YesNo(Core.made), object, "context", JsonBoolean(Core.made));
  if (!Core.made) {
    // JSON gets reason and code in one object, while the text form gets a second line for the code
    // from the SayText below.
    Say(section, "reason", Printable(Core.failure), object, "failure",
        "{\"reason\": " + JsonString(Core.failure) +
            ", \"error\": " + std::to_string(Core.failureCode) + "}");
    SayText(section, "error", std::to_string(Core.failureCode));
    return;
  }
  Say(section, "GL_VERSION", Printable(Core.version), object, "GL_VERSION",
      JsonString(Core.version));
  Say(section, "GL_RENDERER", Printable(Core.renderer), object, "GL_RENDERER",
      JsonString(Core.renderer));
  Say(section, "GL_SHADING_LANGUAGE_VERSION", Printable(Core.shadingLanguage), object,
      "GL_SHADING_LANGUAGE_VERSION", JsonString(Core.shadingLanguage));
  Say(section, "GL version major", std::to_string(Core.major), object, "major",
      std::to_string(Core.major));
  Say(section, "GL version minor", std::to_string(Core.minor), object, "minor",
      std::to_string(Core.minor));
  // Hexadecimal for people, since this is a set of bits, but decimal in JSON, which has no
  // hexadecimal numbers: a mask of 1 gives 0x1 and 1.
  Say(section, "GL_CONTEXT_PROFILE_MASK", Format("0x%x", static_cast<unsigned>(Core.profileMask)),
      object, "profileMask", std::to_string(Core.profileMask));
  Say(section, "GL_CONTEXT_FLAGS", Format("0x%x", static_cast<unsigned>(Core.flags)), object,
      "contextFlags", std::to_string(Core.flags));
  Say(section, "GL_NUM_EXTENSIONS", std::to_string(Core.extensionCount), object, "extensionCount",
      std::to_string(Core.extensionCount));
  SayLimits("core", Core.limits, object);
  SayJson(object, "failure", "null");
}

void SayEntryPoints() {
  const char* const section = "Entry points";
  const char* const object = "entryPoints";
  SayJson(object, "core[]", "");
  // Said with or without a context, because main counts these groups in every run that gets past
  // the options.
  for (const EntryGroup& group : CoreGroups) {
    SayGroup(section, group, "set", object, "core[]", "set", "notSet");
  }
  if (!InfoContext) {
    SayJson(object, "extensions", "null");
    SayJson(object, "extensionsPixelFormat", std::to_string(ExtensionFormat));
    SayJson(object, "lookUp", "null");
    SayJson(object, "exported", "null");
    return;
  }
  Say(section, "extensions resolved for pixel format", std::to_string(ExtensionFormat), object,
      "extensionsPixelFormat", std::to_string(ExtensionFormat));
  SayGroup(section, ExtensionGroup, "set", object, "extensions", "set", "notSet");
  SayGroup(section, ReachableGroup, "reachable", object, "lookUp", "reachable", "unreachable");
  // PairNames can be indexed here without a test: a context exists, and main tries to make one
  // only when a pair has loaded.
  Say(section, std::string("OpenGL 1.2 exported by ") + PairNames[LoadedPair][0],
      std::to_string(ExportedCount), object, "exported", std::to_string(ExportedCount));
}

void SayPixelFormats() {
  const char* const section = "Pixel formats (* chosen)";
  if (!ListFormats) {
    // Null tells that the table was not wanted; an empty list, opened below, tells that there were
    // no rows.
    SayJson("pixelFormats", "", "null");
    return;
  }
  SayJson("pixelFormats", "[]", "");
  if (!PixelFormats.empty()) {
    // The heading has an empty object and key because it belongs to the text form alone. Its
    // column widths follow the format string below, so the two have to be changed together.
    SayLines(section,
             "  index draw   gl  gdi double stereo type  colour  r  g  b  a depth stencil accum "
             "samples srgb palette acceleration\n",
             "", "", "");
  }
  for (const PixelFormat& row : PixelFormats) {
    const PIXELFORMATDESCRIPTOR& format = row.description;
    const DWORD flags = format.dwFlags;
    const std::string line = Format(
        "%c %5d %-6s %-3s %-3s %-6s %-6s %-5s %6d %2d %2d %2d %2d %5d %7d %5d %7s %-4s %-7s %s\n",
        row.index == ChosenFormat ? '*' : ' ', row.index, DrawTarget(format),
        YesNo(flags & PFD_SUPPORT_OPENGL), YesNo(flags & PFD_SUPPORT_GDI),
        YesNo(flags & PFD_DOUBLEBUFFER), YesNo(flags & PFD_STEREO), PixelType(format),
        format.cColorBits, format.cRedBits, format.cGreenBits, format.cBlueBits, format.cAlphaBits,
        format.cDepthBits, format.cStencilBits, format.cAccumBits,
        Known(row.samples, false).c_str(), Known(row.sRGB, true).c_str(),
        YesNo(flags & PFD_NEED_PALETTE), Acceleration(format));
    // Takes the masked bits as a number and compares with 0, so a high flag bit counts as true
    // just like a low one.
    const auto boolean = [](DWORD value) { return JsonBoolean(value != 0); };
    const std::string json =
        "{\"index\": " + std::to_string(row.index) +
        ", \"chosen\": " + boolean(row.index == ChosenFormat) +
        ", \"window\": " + boolean(flags & PFD_DRAW_TO_WINDOW) +
        ", \"bitmap\": " + boolean(flags & PFD_DRAW_TO_BITMAP) +
        ", \"openGL\": " + boolean(flags & PFD_SUPPORT_OPENGL) +
        ", \"gdi\": " + boolean(flags & PFD_SUPPORT_GDI) +
        ", \"doubleBuffer\": " + boolean(flags & PFD_DOUBLEBUFFER) +
        ", \"stereo\": " + boolean(flags & PFD_STEREO) +
        ", \"pixelType\": " + JsonString(PixelType(format)) +
        ", \"colorBits\": " + std::to_string(format.cColorBits) +
        ", \"redBits\": " + std::to_string(format.cRedBits) +
        ", \"greenBits\": " + std::to_string(format.cGreenBits) +
        ", \"blueBits\": " + std::to_string(format.cBlueBits) +
        ", \"alphaBits\": " + std::to_string(format.cAlphaBits) +
        ", \"depthBits\": " + std::to_string(format.cDepthBits) +
        ", \"stencilBits\": " + std::to_string(format.cStencilBits) +
        ", \"accumBits\": " + std::to_string(format.cAccumBits) +
        ", \"needsPalette\": " + boolean(flags & PFD_NEED_PALETTE) +
        ", \"acceleration\": " + JsonString(Acceleration(format)) +
        ", \"samples\": " + (row.samples < 0 ? "null" : std::to_string(row.samples)) +
        ", \"sRGB\": " + (row.sRGB < 0 ? "null" : boolean(row.sRGB != 0)) + "}";
    SayLines(section, line, "pixelFormats", "[]", json);
  }
}

// What LoadGLFunctions made ready: the registry's flags, its versions and the extension lists.
void SayRegistry() {
  if (!InfoContext) {
    for (const char* object : {"context", "versions", "glExtensions", "wglExtensions"}) {
      SayJson(object, "", "null");
    }
    return;
  }
  const char* const section = "Context and the registry's flags";
  Say(section, "GL_SHADING_LANGUAGE_VERSION", Printable(ShadingLanguageVersion), "context",
      "GL_SHADING_LANGUAGE_VERSION", JsonString(ShadingLanguageVersion));
  SayFlag(section, "context", "LoadGLFunctions", RegistryLoaded);
  SayJson("context", "flags.", "");
  for (const NamedFlag& flag : ContextFlags) {
    SayFlag(section, "context", flag.name, flag.value);
    // SayFlag has just added the fact under the plain name; this moves it below flags in the JSON.
    // It works on the last fact, so nothing may be said in between.
    Facts.back().Key = "flags." + flag.name;
  }
  SayJson("versions", "[]", "");
  for (const EntryGroup& group : VersionGroups) {
    SayGroup("Versions", group, "set", "versions", "[]", "set", "notSet");
  }
  SayExtensionList("GL extensions", "glExtensions", GLExtensionList, nullptr);
  SayExtensionList("WGL extensions", "wglExtensions", WGLExtensionList, "WGL_EXTENSIONS");
}

// Every fact, in the order both forms give them.
void SayAll() {
  // Runs after failures too. The sections whose data is missing say null, so the JSON document
  // names the same main objects whether or not a context was made.
  SayLibraries();
  SayDisplay();
  SayImplementation();
  SayCore();
  for (const Flag& flag : Flags) {
    SayFlag("The first context's flags", "flags", flag.name, flag.value);
  }
  SayEntryPoints();
  SayPixelFormats();
  SayRegistry();
  SayJson("exitCode", "", std::to_string(ExitStatus));
  SayJson("error", "", ExitMessage.empty() ? "null" : JsonString(ExitMessage));
}

// With --json even a wrong option is answered by a document, with nothing learnt.
void PrintJsonUsageError(const std::string& error) {
  for (const char* object :
       {"libraries", "display", "implementation", "core", "flags", "entryPoints", "pixelFormats"}) {
    SayJson(object, "", "null");
  }
  SayJson("exitCode", "", std::to_string(ExitUsage));
  SayJson("error", "", JsonString(error));
  PrintJson();
}

} // namespace

// Driver and system texts are in the ANSI code page; JSON wants Unicode, so anything beyond
// ASCII is written as \u escapes of its UTF-16 units.
std::string Info::JsonString(const std::string& text) {
  std::wstring wide;
  if (!text.empty()) {
    const int length = static_cast<int>(text.size());
    // The first call only measures, the second fills the buffer. Lengths are passed explicitly and
    // no terminating null is counted, and empty text skips both calls because a length of 0 is an
    // error to MultiByteToWideChar.
    const int count = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    wide.resize(static_cast<std::size_t>(count));
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, &wide[0], count);
  }
  std::string json = "\"";
  for (const wchar_t unit : wide) {
    // The quote and the backslash are the two printable characters JSON does not allow bare in a
    // string. Control characters need escaping too, and get the numeric form below.
    if (unit == L'"' || unit == L'\\') {
      json += '\\';
      json += static_cast<char>(unit);
    } else if (unit >= 0x20 && unit < 0x7f) {
      json += static_cast<char>(unit);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(unit));
      json += escape;
    }
  }
  return json + "\"";
}

int main(int argc, char** argv) {
  // A first pass for --json alone, so that "--bad --json" is answered with a document although the
  // wrong option comes first.
  for (int index = 1; index < argc; ++index) {
    JsonOutput = JsonOutput || std::strcmp(argv[index], "--json") == 0;
  }
  for (int index = 1; index < argc; ++index) {
    const char* option = argv[index];
    // Left empty because the first pass has dealt with it; without this branch --json would be
    // taken for an unknown option.
    if (std::strcmp(option, "--json") == 0) {
    } else if (std::strcmp(option, "--no-formats") == 0) {
      ListFormats = false;
    } else if (std::strcmp(option, "--help") == 0) {
      // Clears any code an earlier call left in errno before output starts; the other two places
      // that print do the same.
      errno = 0;
      PrintHelp();
      // Options are taken from left to right and this one ends the run, so a wrong option after
      // --help is not noticed while one before it is.
      return OutputWritten() ? ExitSuccess : ExitOutputFailed;
    } else {
      const std::string error = "unknown option '" + Printable(option) + "'";
      errno = 0;
      if (JsonOutput) {
        PrintJsonUsageError(error);
      }
      std::fprintf(stderr, "%s: %s\n", ProgramName, error.c_str());
      PrintUsage(stderr);
      return OutputWritten() ? ExitUsage : ExitOutputFailed;
    }
  }

  LoadLibraries();
  OpenWindow();
  if (LoadedPair >= 0 && InfoDC) {
    ReadContext();
    // Has to come before ReadRegistry, which fills samples and sRGB into the rows made here.
    ReadPixelFormats();
  }
  // Needs no context, and runs without one so that the report can still tell which functions are
  // set.
  CountCoreEntryPoints();
  NoteFlags();
  ReadRegistry();
  if (LoadedPair >= 0 && InfoDC) {
    ReadCoreContext();
  }
  DecideExit();
  errno = 0;
  SayAll();
  if (JsonOutput) {
    PrintJson();
  } else {
    PrintText();
  }
  // What went wrong is said even when the output that tells it could not be written.
  if (ExitStatus != ExitSuccess) {
    // Goes to stderr in both forms, so a caller that reads JSON from stdout gets the document
    // undisturbed.
    std::fprintf(stderr, "%s: %s\n", ProgramName, Printable(ExitMessage).c_str());
  }
  if (!OutputWritten()) {
    // Takes the place of an earlier failure status, since a caller then cannot rely on the report
    // that explains it.
    ExitStatus = ExitOutputFailed;
  }
  CloseAll();
  OpenGL::UnloadGLLibraries();
  return ExitStatus;
}
