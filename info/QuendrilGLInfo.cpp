// QuendrilGLInfo: what this machine's OpenGL offers, as the binding layer sees it. Loads the
// libraries, makes a context on a hidden window and prints the libraries, the implementation's
// texts and limits, the highest core-profile context, the flags, the entry points found and the
// pixel formats, as text or as one JSON document.

#include "LayerShared.h"
#include "OpenGL.h"
#include "PropertyRules.h"
#include "RegistryTables.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Serves as the window class name and window title as well as the prefix of error messages.
// OpenWindow registers the class under it, ReadCoreContext makes a second window from it and
// CloseAll unregisters it, so those places must go on sharing one string.
const char* const ProgramName = "QuendrilGLInfo";
const char* const UsageLine = "usage: QuendrilGLInfo [--json] [--no-formats] [--help]";

// The process's exit codes, which DecideExit and main choose. PrintHelp spells the numbers out by
// hand and the JSON document carries them under exitCode, so a changed value has to be changed in
// the help text too.
enum ExitCode {
  ExitSuccess = 0,
  ExitNoLibraries = 2,
  ExitNoContext = 3,
  ExitUsage = 64,
  ExitOutputFailed = 74
};

// More formats than any display offers; a driver that claims more is not asked for the rest.
const int FormatListCap = 4096;
// More extension names than any driver lists (the layer reads as many); a longer list is cut.
const GLint ExtensionListCap = 16384;

// The layer's two pairs, in the order it tries them.
const char* const PairNames[2][2] = {{"OpenGL.DLL", "GLU.DLL"}, {"OpenGL32.DLL", "GLU32.DLL"}};

// Why a pair was not taken, as the layer recorded it: per file the system's message, or what a
// file that loads lacks; error 0 when both load.
struct LoadFailure {
  // Index into PairNames, 0 or 1.
  int pair;
  DWORD error;
  std::string reason;
};

// A set of entry points counted by NoteEntry, which raises total each time and then either raises
// set or adds the name to missing. So total is the sum of set and the size of missing: 3 functions
// with 1 absent give total 3, set 2 and one name.
struct EntryGroup {
  std::string name;
  int total;
  int set;
  // The names are borrowed, not copied: they are string literals made by the counting macros or
  // names held in the registry's command table.
  std::vector<const char*> missing;
};

// One row of the pixel format table. ReadPixelFormats fills the index and the descriptor; the last
// two fields wait for ReadFormatAttributes, which needs a current context and the WGL extension
// functions.
struct PixelFormat {
  // Counts from 1, as Windows numbers pixel formats, so it can be passed back to the wgl functions
  // unchanged and compared with ChosenFormat.
  int index;
  PIXELFORMATDESCRIPTOR description;
  // From wglGetPixelFormatAttribivARB; -1 where the driver does not say.
  int samples;
  // Three states in an int: -1 unknown, 0 no, 1 yes.
  int sRGB;
};

// A flag of the layer copied at the moment NoteFlags runs. The name is the literal made from the
// flag's identifier, so it needs no storage of its own.
struct Flag {
  const char* name;
  bool value;
};

// A text from the driver, which may answer null instead.
struct DriverText {
  // Keeps a null answer apart from an empty one: null is printed as (null), or as null in JSON,
  // while an empty text stays an empty text.
  bool present;
  std::string text;
};

// Set by main's first pass over the arguments, before an option can be rejected, because it also
// decides the form of the usage error.
bool JsonOutput = false;
bool ListFormats = true;

// Index into PairNames of the pair that loaded, or -1 while none has. LoadLibraries stops on it,
// and DecideExit takes -1 to mean that LoadFailures holds an entry for both pairs.
int LoadedPair = -1;
std::string GLLibraryPath;
std::string GLULibraryPath;
// Can hold an entry even on success: when the first pair fails and the second loads, LoadedPair is
// 1 and the first pair's reason is still reported here.
std::vector<LoadFailure> LoadFailures;

// The window that carries the compatibility context. InfoDC is non-null only when this window
// exists, so main tests InfoDC alone before it asks for a context.
HWND InfoWindow = nullptr;
HDC InfoDC = nullptr;
// Empty unless OpenWindow failed to register the class or to create the window; DecideExit then
// prefers it to the context's own failure text.
std::string WindowProblem;
int BitsPerPixel = 0;
// Null whenever there is no usable context, including after a failed activation. ReadRegistry,
// DecideExit and both printers test it to decide what can be read or shown.
HGLRC InfoContext = nullptr;
// Stays 0 when no format was set. Formats count from 1, so 0 marks no row of the table as chosen.
int ChosenFormat = 0;
// What the driver claims, before the cap is applied; the number of rows in PixelFormats can be
// smaller.
int FormatCount = 0;
// -1 while the formats were not read (--no-formats).
int OpenGLFormatCount = -1;
// The part of FormatCount above FormatListCap. It stays 0 with --no-formats, where the formats are
// left out by request and not by the cap.
int FormatsNotListed = 0;
std::vector<PixelFormat> PixelFormats;
// Why no context was made or made current: the step that failed (null where none did, as when
// the context did not become current although wglMakeCurrent succeeded), the layer's text of it,
// or what was seen, and the failing call's code (0 for none).
bool ContextFailed = false;
// Points to one of FailedStep's literals, so it may outlive the failure record it was derived
// from.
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
// Parsed from the GL_VERSION text of the compatibility context. It selects which limits are read
// and whether the extension names are asked for one by one.
int VersionMajor = 0;
int VersionMinor = 0;

// Filled by NoteFlags between the work on the compatibility context and ReadRegistry, so the
// values are copies that later changes to the layer's flags do not touch.
std::vector<Flag> Flags;
std::vector<EntryGroup> CoreGroups;
EntryGroup ExtensionGroup;
// The OpenGL 1.2 functions asked for through LookUpGLFunction.
EntryGroup ReachableGroup;
// How many OpenGL 1.2 functions the loaded library itself exports, found with GetProcAddress. Kept
// apart from ReachableGroup, which counts what the layer's look-up finds for the current context.
int ExportedCount = 0;
int ExtensionFormat = 0;

// An implementation limit: the number of values glGetIntegerv gives for it, the version from
// which it exists, and whether the core profile removed it.
struct Limit {
  // The constant's own spelling, used as the label in the text output and as the key in the JSON
  // object.
  const char* name;
  GLenum value;
  // At most 2, since ReadLimits hands glGetIntegerv a buffer of two values. It must also equal the
  // number the driver writes for this constant: too small a count here would drop values from the
  // output.
  int count;
  int sinceMajor;
  int sinceMinor;
  bool compatibilityOnly;
};

// ReadLimits walks this table in order, so the order of the rows is the order of the output. A new
// row needs the version that brought the limit in; a row with too low a version would ask an older
// context for an unknown constant and report 0.
const Limit Limits[] = {
    {"GL_MAX_TEXTURE_SIZE", GL_MAX_TEXTURE_SIZE, 1, 1, 0, false},
    {"GL_MAX_VIEWPORT_DIMS", GL_MAX_VIEWPORT_DIMS, 2, 1, 0, false},
    {"GL_MAX_LIGHTS", GL_MAX_LIGHTS, 1, 1, 0, true},
    {"GL_MAX_CLIP_PLANES", GL_MAX_CLIP_PLANES, 1, 1, 0, true},
    {"GL_MAX_MODELVIEW_STACK_DEPTH", GL_MAX_MODELVIEW_STACK_DEPTH, 1, 1, 0, true},
    {"GL_MAX_ATTRIB_STACK_DEPTH", GL_MAX_ATTRIB_STACK_DEPTH, 1, 1, 0, true},
    {"GL_MAX_3D_TEXTURE_SIZE", GL_MAX_3D_TEXTURE_SIZE, 1, 1, 2, false},
    {"GL_MAX_ELEMENTS_VERTICES", GL_MAX_ELEMENTS_VERTICES, 1, 1, 2, false},
    {"GL_MAX_ELEMENTS_INDICES", GL_MAX_ELEMENTS_INDICES, 1, 1, 2, false},
    {"GL_MAX_CUBE_MAP_TEXTURE_SIZE", GL_MAX_CUBE_MAP_TEXTURE_SIZE, 1, 1, 3, false},
    {"GL_MAX_TEXTURE_UNITS", GL_MAX_TEXTURE_UNITS, 1, 1, 3, true},
    {"GL_MAX_VERTEX_ATTRIBS", GL_MAX_VERTEX_ATTRIBS, 1, 2, 0, false},
    {"GL_MAX_TEXTURE_IMAGE_UNITS", GL_MAX_TEXTURE_IMAGE_UNITS, 1, 2, 0, false},
    {"GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS", GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, 1, 2, 0, false},
    {"GL_MAX_VERTEX_UNIFORM_COMPONENTS", GL_MAX_VERTEX_UNIFORM_COMPONENTS, 1, 2, 0, false},
    {"GL_MAX_FRAGMENT_UNIFORM_COMPONENTS", GL_MAX_FRAGMENT_UNIFORM_COMPONENTS, 1, 2, 0, false},
    {"GL_MAX_DRAW_BUFFERS", GL_MAX_DRAW_BUFFERS, 1, 2, 0, false},
    {"GL_MAX_SAMPLES", GL_MAX_SAMPLES, 1, 3, 0, false},
    {"GL_MAX_RENDERBUFFER_SIZE", GL_MAX_RENDERBUFFER_SIZE, 1, 3, 0, false},
    {"GL_MAX_COLOR_ATTACHMENTS", GL_MAX_COLOR_ATTACHMENTS, 1, 3, 0, false},
    {"GL_MAX_ARRAY_TEXTURE_LAYERS", GL_MAX_ARRAY_TEXTURE_LAYERS, 1, 3, 0, false},
    {"GL_MAX_CLIP_DISTANCES", GL_MAX_CLIP_DISTANCES, 1, 3, 0, false},
    {"GL_MAX_UNIFORM_BLOCK_SIZE", GL_MAX_UNIFORM_BLOCK_SIZE, 1, 3, 1, false},
    {"GL_MAX_UNIFORM_BUFFER_BINDINGS", GL_MAX_UNIFORM_BUFFER_BINDINGS, 1, 3, 1, false},
    {"GL_MAX_TEXTURE_BUFFER_SIZE", GL_MAX_TEXTURE_BUFFER_SIZE, 1, 3, 1, false},
    {"GL_MAX_GEOMETRY_OUTPUT_VERTICES", GL_MAX_GEOMETRY_OUTPUT_VERTICES, 1, 3, 2, false},
    {"GL_MAX_TESS_GEN_LEVEL", GL_MAX_TESS_GEN_LEVEL, 1, 4, 0, false},
    {"GL_MAX_VERTEX_ATTRIB_BINDINGS", GL_MAX_VERTEX_ATTRIB_BINDINGS, 1, 4, 3, false},
    {"GL_MAX_COMPUTE_SHARED_MEMORY_SIZE", GL_MAX_COMPUTE_SHARED_MEMORY_SIZE, 1, 4, 3, false},
};

// A limit as read from one context: one value for most rows, two for GL_MAX_VIEWPORT_DIMS (width,
// then height). The name points into the Limits table.
struct LimitValue {
  const char* name;
  std::vector<int> values;
};

std::vector<LimitValue> CompatibilityLimits;

// The highest core-profile context the driver gives, made on a window of its own (the first
// window's pixel format is set for good), or why there is none.
struct CoreContext {
  // False while ReadCoreContext has not run, which happens when no library pair loaded or there is
  // no device context. The printers then leave the section out, or write null, and report no
  // failure.
  bool tried;
  // True only when the context was created, activated without a failure record and, where it can
  // be asked, found to be the current one. The fields from version on are read only in that case;
  // otherwise failure tells why.
  bool made;
  std::string failure;
  DWORD failureCode;
  DriverText version;
  DriverText renderer;
  DriverText shadingLanguage;
  int major;
  int minor;
  // The raw bits of GL_CONTEXT_PROFILE_MASK and, below, GL_CONTEXT_FLAGS. The text output shows
  // them in hexadecimal, the JSON document as decimal numbers.
  int profileMask;
  int flags;
  int extensionCount;
  std::vector<LimitValue> limits;
};

// Zeroed, so tried and made start false and the counts start at 0.
CoreContext Core = {};

// Set by DecideExit before anything is printed, because the JSON document contains it. Afterwards
// main changes it only when the output could not be written.
int ExitStatus = ExitSuccess;
std::string ExitMessage;

// What LoadGLFunctions made ready, read with the context current again after everything above.
struct ListedExtension {
  // A copy, because a name cut out of the one-text list has no terminator of its own and a
  // glGetStringi answer belongs to the driver.
  std::string name;
  // RegistryExtensionCount for a name that the registry does not know.
  unsigned index;
  // Left with total 0 and no names when the registry does not know the extension, so a reader has
  // to test index to tell that from a known extension without functions.
  EntryGroup functions;
};

struct ExtensionList {
  // Where the list came from; null when nothing gives one.
  const char* source;
  // The whole text as the driver gave it. Only ReadWGLExtensionList fills it; the GL text is
  // already kept in Extensions.
  std::string text;
  std::vector<ListedExtension> listed;
  // Why the names read are not all the driver counts; empty when they are.
  std::string cut;
};

// Like Flag, but it owns its name, since names such as GLVersion_3_2 are put together at run time
// in ReadRegistry.
struct NamedFlag {
  std::string name;
  bool value;
};

// What LoadGLFunctions returned in ReadRegistry. It is reported as it stands; the counts that
// follow are made whatever it says.
bool RegistryLoaded = false;
DriverText ShadingLanguageVersion;
std::vector<NamedFlag> ContextFlags;
std::vector<EntryGroup> VersionGroups;
ExtensionList GLExtensionList;
ExtensionList WGLExtensionList;

void PrintUsage(FILE* stream) {
  std::fprintf(stream, "%s\n", UsageLine);
}

void PrintHelp() {
  // Goes to standard output because help was asked for. The option error path in main sends the
  // usage line to standard error instead.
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
      "  Flags           each version and extension flag, as name yes|no\n"
      "  Entry points    per group how many are set and which are not; the OpenGL 1.2\n"
      "                  functions found by LookUpGLFunction\n"
      "  Pixel formats   one row per format; * marks the one chosen; samples and srgb come\n"
      "                  from WGL_ARB_pixel_format where offered, else -\n"
      "  Context         after LoadGLFunctions: GL_SHADING_LANGUAGE_VERSION, the profile and\n"
      "                  the context's flags, the version flags from GLVersion_1_3\n"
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

// A text on one line of its own that puts no control byte on the terminal: each is written as
// \xNN.
std::string Printable(const std::string& text) {
  std::string printable;
  for (const char character : text) {
    // Converted first because char may be signed: a byte such as 0xe9 would then compare as
    // negative, fall below 0x20 and be escaped, although letters of the code page are meant to
    // pass through.
    const unsigned char byte = static_cast<unsigned char>(character);
    if (byte < 0x20 || byte == 0x7f) {
      char escape[8];
      // A tab, byte 0x09, becomes the four characters \x09; with the terminator that takes 5 of
      // the 8 bytes.
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      printable += escape;
    } else {
      printable += character;
    }
  }
  return printable;
}

std::string Printable(const DriverText& text) {
  return text.present ? Printable(text.text) : std::string("(null)");
}

// The same, or "error N" where the system has no text.
std::string ErrorMessage(DWORD error, const char* subject = nullptr) {
  // Some system messages contain a placeholder for a file name; subject is handed on to SystemText
  // together with the code.
  const std::string message = OpenGL::SystemText(error, subject);
  return message.empty() ? "error " + std::to_string(error) : message;
}

std::string ModulePath(HMODULE library) {
  char path[MAX_PATH * 2] = "";
  // The length returned, not the terminator, sets the end of the text. A failed call returns 0 and
  // gives an empty path; a path longer than the buffer is cut to the buffer's size.
  const DWORD length = GetModuleFileNameA(library, path, sizeof path);
  return std::string(path, length);
}

// Pair by pair, in LoadGLLibraries' order: its record of a pair that failed is cleared again
// when the next one loads.
void LoadLibraries() {
  // Stops at the first pair that loads. If pair 0 fails and pair 1 loads, LoadFailures has one
  // entry and LoadedPair is 1; if both fail, it has two entries and LoadedPair stays -1.
  for (int pair = 0; pair < 2 && LoadedPair < 0; ++pair) {
    if (OpenGL::LoadGLLibraryPair(PairNames[pair][0], PairNames[pair][1])) {
      LoadedPair = pair;
      GLLibraryPath = ModulePath(OpenGL::GLLibraryHandle);
      GLULibraryPath = ModulePath(OpenGL::GLULibraryHandle);
    } else {
      // Read straight after the failed attempt and copied into a std::string below, since the next
      // attempt replaces the layer's record.
      const OpenGL::GLFailure failure = OpenGL::LastGLFailure();
      LoadFailures.push_back({pair, failure.Code, failure.Text});
    }
  }
}

// Some failures leave no error code behind (Wine without an X display, for one).
std::string Problem(const char* what, DWORD error) {
  // With code 0 the result is just the description, without a colon and without a message for an
  // error that was not reported.
  return error ? what + std::string(": ") + ErrorMessage(error) : std::string(what);
}

void OpenWindow() {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA windowClass = {};
  // Gives each window of this class a device context of its own for its whole life, so the pixel
  // format and the context made on InfoDC go on belonging to the same DC until CloseAll.
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = ProgramName;
  if (!RegisterClassA(&windowClass)) {
    WindowProblem = Problem("the window class could not be registered", GetLastError());
    return;
  }
  // The style has no WS_VISIBLE and ShowWindow is not called, so the window stays hidden. The two
  // clip styles are those Windows asks of a window that OpenGL draws to.
  InfoWindow = CreateWindowExA(0, ProgramName, ProgramName,
                               WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 64,
                               64, nullptr, nullptr, instance, nullptr);
  if (!InfoWindow) {
    WindowProblem = Problem("the window could not be created", GetLastError());
    return;
  }
  InfoDC = GetDC(InfoWindow);
  // Colour depth is bits per plane times planes: 32 bits in 1 plane give 32. Without a device
  // context it stays 0.
  BitsPerPixel = InfoDC ? GetDeviceCaps(InfoDC, BITSPIXEL) * GetDeviceCaps(InfoDC, PLANES) : 0;
}

// Undoes OpenWindow and ReadContext in reverse: the context goes before the window it was made on,
// and the window before its class, because Windows refuses to unregister a class that still has
// windows. main calls it before the libraries are unloaded, since destroying the context still
// needs them.
void CloseAll() {
  OpenGL::DestroyGLContext(InfoContext);
  if (InfoWindow) {
    ReleaseDC(InfoWindow, InfoDC);
    DestroyWindow(InfoWindow);
  }
  UnregisterClassA(ProgramName, GetModuleHandleA(nullptr));
}

// Counts the formats even with --no-formats, as the Display section shows the number either way,
// and reads the rows only when they are wanted. Without a device context or the wgl function it
// leaves the counts as they were.
void ReadPixelFormats() {
  if (!InfoDC || !OpenGL::wglDescribePixelFormat) {
    return;
  }
  PIXELFORMATDESCRIPTOR description = {};
  // Asked about any one format, wglDescribePixelFormat returns the highest format index, which is
  // the count; 0 means failure and makes the loop below run zero times.
  FormatCount = OpenGL::wglDescribePixelFormat(InfoDC, 1, sizeof description, &description);
  if (!ListFormats) {
    return;
  }
  // From here on the count is a real one, so 0 now means that no format read offers OpenGL, as
  // distinct from -1 for not counted.
  OpenGLFormatCount = 0;
  // With 5000 formats claimed, 4096 are read and FormatsNotListed becomes 904; with 200 claimed,
  // all 200 are read and it becomes 0.
  const int listed = FormatCount < FormatListCap ? FormatCount : FormatListCap;
  FormatsNotListed = FormatCount - listed;
  for (int format = 1; format <= listed; ++format) {
    // Cleared for each format, so no field of the row before can show through. A format whose
    // description fails is left out of the table but still belongs to FormatCount.
    description = {};
    if (OpenGL::wglDescribePixelFormat(InfoDC, format, sizeof description, &description)) {
      PixelFormats.push_back({format, description, -1, -1});
      if (description.dwFlags & PFD_SUPPORT_OPENGL) {
        ++OpenGLFormatCount;
      }
    }
  }
}

DriverText Answered(const GLubyte* text) {
  // Turns a driver's pointer into a DriverText: present records whether the pointer was non-null,
  // and the text is copied so that it remains after the context is gone.
  return {text != nullptr, OpenGL::Internal::DriverText(text)};
}

DriverText DriverString(GLenum name) {
  // An entry point the layer did not fill counts as a null answer. A context has to be current for
  // the driver to give a text at all.
  return OpenGL::glGetString ? Answered(OpenGL::glGetString(name)) : DriverText{false, {}};
}

DriverText GLUString(GLenum name) {
  return OpenGL::gluGetString ? Answered(OpenGL::gluGetString(name)) : DriverText{false, {}};
}

// The step of making a context that a kind of the layer's record names; null for the others.
const char* FailedStep(OpenGL::GLFailureKind kind) {
  // These literals become the start of ContextFailure's sentence and the step value in JSON. A
  // kind that ends in the default branch is described by the layer's own text instead.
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

// ExtensionListCut is a note on an operation that succeeded, which ActivateGLContext may leave
// from the LoadGLFunctions it runs.
bool Failed(const OpenGL::GLFailure& record) {
  // Both callers look at the record after an activation, when a note left by a successful load
  // must not be taken for a reason to drop the context.
  return record.Kind != OpenGL::NoFailure && record.Kind != OpenGL::ExtensionListCut;
}

// Copied: the record's text lasts only until the layer's next operation.
void NoteContextFailure(const OpenGL::GLFailure& failure) {
  ContextFailed = true;
  ContextFailureKind = failure.Kind;
  ContextStep = FailedStep(failure.Kind);
  ContextReason = *failure.Text ? failure.Text : "the layer recorded no reason";
  ContextError = failure.Code;
}

// The one place where an entry point is counted; the macros and CountCommands all come through it,
// which keeps total, set and missing in step.
void NoteEntry(EntryGroup& group, const char* name, bool set) {
  ++group.total;
  if (set) {
    ++group.set;
  } else {
    group.missing.push_back(name);
  }
}

// Looks at the layer's function pointers through its own lists of entry points, so a function
// added to a list is counted without a change here. It also runs when no pair loaded, so the
// groups appear in the output in each case.
void CountCoreEntryPoints() {
// The name becomes a literal through #Name, while OpenGL::Name is the variable that is tested. It
// counts into the group added last.
#define COUNT_ENTRY(Result, Name, Parameters)                                                      \
  NoteEntry(CoreGroups.back(), #Name, OpenGL::Name != nullptr);
// The WGL list passes a second, look-up name for some entries. It is dropped here, so such a
// function is reported under the layer's own name for it.
#define COUNT_ALIASED_ENTRY(Result, Name, LookupName, Parameters)                                  \
  COUNT_ENTRY(Result, Name, Parameters)
  // Each group has to be pushed before its list is expanded, because COUNT_ENTRY writes to
  // CoreGroups.back(); in another order the functions would be counted under the wrong heading.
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

// Called from ReadContext while the compatibility context is current and before LoadGLFunctions is
// called explicitly, so the group shows what making and activating that context filled.
void CountExtensionEntryPoints() {
#define COUNT_ENTRY(Result, Name, Parameters)                                                      \
  NoteEntry(ExtensionGroup, #Name, OpenGL::Name != nullptr);
  ExtensionGroup = {"extensions", 0, 0, {}};
  QUENDRILGL_EXTENSION_ENTRY_POINTS(COUNT_ENTRY)
#undef COUNT_ENTRY
}

// For the context current now: OpenGL32 exports no OpenGL 1.2 function, yet the driver may
// still offer them through wglGetProcAddress.
void LookUpVersion12() {
// Asks two questions for each name: whether the layer's look-up finds it for the current context,
// and whether the library exports it. Both counts may differ, and a function can be reachable with
// an export count of 0.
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
// Copies the value now, because activating another context later can change the layer's flags. The
// three lists follow one another in Flags, and that is their order in the output.
#define NOTE_FLAG(Name) Flags.push_back({#Name, OpenGL::Name});
  QUENDRILGL_VERSION_FLAGS(NOTE_FLAG)
  QUENDRILGL_GL_EXTENSION_FLAGS(NOTE_FLAG)
  QUENDRILGL_GLU_EXTENSION_FLAGS(NOTE_FLAG)
#undef NOTE_FLAG
}

int Integer(GLenum name) {
  // Starts at 0 because glGetIntegerv writes nothing for a constant the context does not know. So
  // 0 can mean that the answer is zero or that there was none.
  GLint value = 0;
  if (OpenGL::glGetIntegerv) {
    OpenGL::glGetIntegerv(name, &value);
  }
  return value;
}

// The limits that exist in the current context, of this version and profile.
std::vector<LimitValue> ReadLimits(int major, int minor, bool core) {
  std::vector<LimitValue> read;
  for (const Limit& limit : Limits) {
    // NOTE: compared as pairs; a driver's version text may give any number.
    const bool exists =
        major > limit.sinceMajor || (major == limit.sinceMajor && minor >= limit.sinceMinor);
    if (!exists || (core && limit.compatibilityOnly)) {
      continue;
    }
    // Room for two values, the largest count in the table, and zeroed so that a refused query
    // gives 0. Only the first limit.count of them are kept.
    GLint values[2] = {};
    if (OpenGL::glGetIntegerv) {
      OpenGL::glGetIntegerv(limit.value, values);
    }
    read.push_back({limit.name, std::vector<int>(values, values + limit.count)});
  }
  return read;
}

// Makes the compatibility context on the hidden window, takes its texts, limits and entry points,
// and leaves it alive but not current. ReadRegistry makes the same context current again later. On
// failure InfoContext is null and the Context variables say why.
void ReadContext() {
  InfoContext = OpenGL::CreateGLContext(InfoDC, OpenGL::DoubleBuffered, 0, 0);
  if (OpenGL::wglGetPixelFormat) {
    // Asked before the result is checked: a pixel format may already have been set when the
    // creation of the context failed, and the report should name it.
    ChosenFormat = OpenGL::wglGetPixelFormat(InfoDC);
  }
  // The result is compared as a signed number, so that zero and negative results both count as
  // failure. InfoContext is then set to null, because the rest of the program tests for null
  // alone.
  if (reinterpret_cast<INT_PTR>(InfoContext) <= 0) {
    InfoContext = nullptr;
    NoteContextFailure(OpenGL::LastGLFailure());
    return;
  }
  // Its success is judged from the record and from the current context, as two separate tests: the
  // first catches a step that reported a failure, the second a context that quietly did not become
  // current.
  OpenGL::ActivateGLContext(InfoDC, InfoContext);
  const OpenGL::GLFailure activation = OpenGL::LastGLFailure();
  if (Failed(activation)) {
    NoteContextFailure(activation);
  } else if (OpenGL::wglGetCurrentContext && OpenGL::wglGetCurrentContext() != InfoContext) {
    // wglMakeCurrent succeeded, so no step failed and no call left a code.
    ContextFailed = true;
    ContextReason = "the context did not become current";
  }
  if (ContextFailed) {
    // A context that cannot be made current is of no use to the later steps, so it is destroyed at
    // once and reported in the same way as one that was never made.
    OpenGL::DestroyGLContext(InfoContext);
    InfoContext = nullptr;
    return;
  }
  // The texts are copied while the context is current. Extensions is used again in ReadRegistry
  // when the names cannot be read one by one.
  Vendor = DriverString(GL_VENDOR);
  Renderer = DriverString(GL_RENDERER);
  Version = DriverString(GL_VERSION);
  Extensions = DriverString(GL_EXTENSIONS);
  GLUVersionText = GLUString(GLU_VERSION);
  GLUExtensionsText = GLUString(GLU_EXTENSIONS);
  // Has to come before ReadLimits, which needs both numbers to know which constants exist.
  OpenGL::Internal::ParseVersionNumbers(Version.text, VersionMajor, VersionMinor);
  CompatibilityLimits = ReadLimits(VersionMajor, VersionMinor, false);
  // Noted next to the extension count, because extension entry points found through
  // wglGetProcAddress depend on the pixel format of the context they were looked up for.
  ExtensionFormat = OpenGL::LastPixelFormat;
  CountExtensionEntryPoints();
  LookUpVersion12();
  // ReadRegistry and ReadCoreContext each activate the context they need, so none is left current
  // between the steps.
  OpenGL::DeactivateGLContext();
}

bool CommandSet(unsigned command) {
  // NOTE: every registry variable is a function pointer of PROC's size and representation.
  PROC address = nullptr;
  // Variable is the address of the layer's function pointer. The bytes are copied because the
  // pointers have many different function types, and reading them through a PROC pointer would
  // break the aliasing rules.
  std::memcpy(&address, OpenGL::Internal::RegistryCommands[command].Variable, sizeof address);
  return address != nullptr;
}

// The list holds positions in RegistryCommands, not names. The same command may stand in several
// lists, for example in a version and in an extension, and is then counted in each.
EntryGroup CountCommands(const std::string& name,
                         const OpenGL::Internal::RegistryCommandList& list) {
  EntryGroup counted = {name, 0, 0, {}};
  for (unsigned at = 0; at < list.Count; ++at) {
    NoteEntry(counted, OpenGL::Internal::RegistryCommands[list.Commands[at]].Name,
              CommandSet(list.Commands[at]));
  }
  return counted;
}

// A listed name with its functions when it is one of the registry's extensions in [first, end).
void NoteListedName(ExtensionList& list, const char* name, std::size_t length, unsigned first,
                    unsigned end) {
  // Starts as unknown to the registry; the fields change only if the name is found in the caller's
  // range.
  ListedExtension entry = {std::string(name, length), OpenGL::Internal::RegistryExtensionCount, {}};
  const unsigned index = OpenGL::Internal::RegistryExtensionIndex(name, length);
  // The range keeps the two kinds apart: GL names count from 0 up to RegistryGLExtensionCount, WGL
  // names from there up to RegistryExtensionCount. A WGL name in the GL list is therefore shown as
  // not in the registry. The upper bound also turns away the value for an unknown name, as no
  // range goes beyond it.
  if (index >= first && index < end) {
    entry.index = index;
    entry.functions = CountCommands(entry.name, OpenGL::Internal::RegistryExtensionCommands[index]);
  }
  list.listed.push_back(entry);
}

// Splits a list separated by spaces. For "a  b " it takes "a" at 0, finds nothing between the two
// spaces, takes "b" at 3 and stops with begin at 5, the size. Doubled and trailing spaces
// therefore add no empty names.
void NoteListedText(ExtensionList& list, const std::string& text, unsigned first, unsigned end) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t space = text.find(' ', begin);
    if (space == std::string::npos) {
      // The last name may have no space after it. begin then becomes size + 1, which also ends the
      // loop.
      space = text.size();
    }
    if (space > begin) {
      // The name is passed with its length, as it lies inside the longer text and is not followed
      // by a terminator.
      NoteListedName(list, text.data() + begin, space - begin, first, end);
    }
    begin = space + 1;
  }
}

// The way LoadGLFunctions reads it: name by name from OpenGL 3.0 on, else the one text.
void ReadGLExtensionList() {
  const auto getStringi = OpenGL::LookUpGLFunction<PFNGLGETSTRINGIPROC>("glGetStringi");
  // All three are needed: the version alone does not prove that the function was found. If one is
  // missing, the one text read in ReadContext is used.
  if (VersionMajor >= 3 && getStringi && OpenGL::glGetIntegerv) {
    GLExtensionList.source = "glGetStringi";
    // Stays 0 if the query fails, and the list is then empty. A negative count from the driver
    // also runs the loop zero times and reports no cut.
    GLint count = 0;
    OpenGL::glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    // A driver's count may be anything: the names end at the first null one, and at the cap.
    const GLint read = count < ExtensionListCap ? count : ExtensionListCap;
    for (GLint index = 0; index < read; ++index) {
      const GLubyte* const answer = getStringi(GL_EXTENSIONS, GLuint(index));
      if (!answer) {
        // The names before this index stay in the list; cut tells that it ends early, so a short
        // list is not taken for the driver's full one.
        GLExtensionList.cut = "glGetStringi gave no name at index " + std::to_string(index) +
                              " of the " + std::to_string(count) + " the driver lists";
        return;
      }
      const std::string name = OpenGL::Internal::DriverText(answer);
      NoteListedName(GLExtensionList, name.data(), name.size(), 0,
                     OpenGL::Internal::RegistryGLExtensionCount);
    }
    // A count of 20000 gives read 16384 and the note that only the first 16384 are read; up to the
    // cap both numbers are equal and cut stays empty.
    if (read < count) {
      GLExtensionList.cut = "the driver lists " + std::to_string(count) +
                            " names; only the first " + std::to_string(read) + " are read";
    }
    return;
  }
  GLExtensionList.source = "GL_EXTENSIONS";
  NoteListedText(GLExtensionList, Extensions.text, 0, OpenGL::Internal::RegistryGLExtensionCount);
}

// Tries the ARB function first, which needs the device context, then the older EXT one, which
// takes none. source names the function whose text is used and ends up null when neither gives
// one.
void ReadWGLExtensionList() {
  const char* text = nullptr;
  if (const auto arb =
          OpenGL::LookUpGLFunction<PFNWGLGETEXTENSIONSSTRINGARBPROC>("wglGetExtensionsStringARB")) {
    text = arb(InfoDC);
    WGLExtensionList.source = "wglGetExtensionsStringARB";
  }
  if (!text) {
    // Withdraws the ARB name when that function exists but answered null, so the source is not
    // credited with a text it did not give.
    WGLExtensionList.source = nullptr;
    if (const auto ext = OpenGL::LookUpGLFunction<PFNWGLGETEXTENSIONSSTRINGEXTPROC>(
            "wglGetExtensionsStringEXT")) {
      text = ext();
      WGLExtensionList.source = text ? "wglGetExtensionsStringEXT" : nullptr;
    }
  }
  if (text) {
    WGLExtensionList.text = text;
    // Splits the copy, and with the range of the WGL extensions, which lie after the GL ones in
    // the registry.
    NoteListedText(WGLExtensionList, WGLExtensionList.text,
                   OpenGL::Internal::RegistryGLExtensionCount,
                   OpenGL::Internal::RegistryExtensionCount);
  }
}

// The samples and sRGB of the listed formats, where LoadGLFunctions found the WGL extensions
// that say them.
void ReadFormatAttributes() {
  // The extension flag and the pointer are both required. Otherwise each row keeps its -1 and is
  // shown with a dash, or null in JSON.
  const auto attribute =
      OpenGL::WGL_ARB_pixel_format ? OpenGL::wglGetPixelFormatAttribivARB : nullptr;
  if (!attribute) {
    return;
  }
  // The attributes are asked for only where an extension defines them, since
  // wglGetPixelFormatAttribivARB fails for an attribute the driver does not support.
  const bool samplesKnown = OpenGL::WGL_ARB_multisample || OpenGL::WGL_EXT_multisample;
  const bool sRGBKnown = OpenGL::WGL_ARB_framebuffer_sRGB || OpenGL::WGL_EXT_framebuffer_sRGB;
  for (PixelFormat& format : PixelFormats) {
    const int samplesName = WGL_SAMPLES_ARB;
    const int sRGBName = WGL_FRAMEBUFFER_SRGB_CAPABLE_ARB;
    int value = 0;
    // One attribute per call on layer plane 0, the main plane. If both went in one call, a refusal
    // of one would lose the other as well. A failed call leaves the field at -1.
    if (samplesKnown && attribute(InfoDC, format.index, 0, 1, &samplesName, &value)) {
      format.samples = value;
    }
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
  // Makes the context left by ReadContext current again. Everything down to the deactivation, the
  // format attributes included, depends on it.
  OpenGL::ActivateGLContext(InfoDC, InfoContext);
  RegistryLoaded = OpenGL::LoadGLFunctions();
  ShadingLanguageVersion = DriverString(GL_SHADING_LANGUAGE_VERSION);
  // Read after LoadGLFunctions, which fills these flags, and stored by value before
  // ReadCoreContext activates a different context.
  ContextFlags = {{"GLCoreProfile", OpenGL::GLCoreProfile},
                  {"GLCompatibilityProfile", OpenGL::GLCompatibilityProfile},
                  {"GLDebugContext", OpenGL::GLDebugContext},
                  {"GLForwardCompatibleContext", OpenGL::GLForwardCompatibleContext},
                  {"GLRobustAccessContext", OpenGL::GLRobustAccessContext},
                  {"GLNoErrorContext", OpenGL::GLNoErrorContext}};
  for (unsigned version = 0; version < OpenGL::Internal::RegistryVersionCount; ++version) {
    const std::string major = std::to_string(OpenGL::Internal::RegistryVersionNumbers[version][0]);
    const std::string minor = std::to_string(OpenGL::Internal::RegistryVersionNumbers[version][1]);
    VersionGroups.push_back(CountCommands("OpenGL " + major + "." + minor,
                                          OpenGL::Internal::RegistryVersionCommands[version]));
    // Not every version has a flag; the table holds null for those without. Version 3.2 with a
    // flag becomes GLVersion_3_2.
    if (OpenGL::Internal::RegistryVersionFlags[version]) {
      ContextFlags.push_back(
          {"GLVersion_" + major + "_" + minor, *OpenGL::Internal::RegistryVersionFlags[version]});
    }
  }
  // Both lists count the functions behind each extension, so they too have to follow
  // LoadGLFunctions.
  ReadGLExtensionList();
  ReadWGLExtensionList();
  ReadFormatAttributes();
  OpenGL::DeactivateGLContext();
}

// Last of all: activating the core-profile context makes the layer's functions and flags ready
// for it, as LoadGLFunctions does.
void ReadCoreContext() {
  // Set before anything can fail, so that an early return is reported as a failed attempt and not
  // as one that was never made.
  Core.tried = true;
  // Uses the class that OpenWindow registered, so it must run before CloseAll. The window is as
  // hidden as the first one.
  HWND window = CreateWindowExA(0, ProgramName, ProgramName,
                                WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 64,
                                64, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  HDC dc = window ? GetDC(window) : nullptr;
  if (!dc) {
    Core.failure = Problem("the core-profile context's window could not be made", GetLastError());
    if (window) {
      DestroyWindow(window);
    }
    return;
  }
  // Asks for the highest version the layer knows with the core profile; the version actually given
  // is read back from the context below.
  OpenGL::GLContextRequest request;
  request.MajorVersion = OpenGL::HighestGLVersion;
  request.Profile = OpenGL::CoreProfile;
  HGLRC context = OpenGL::CreateGLContextFor(dc, request);
  if (!context) {
    const OpenGL::GLFailure failure = OpenGL::LastGLFailure();
    // Copied into the std::string before the clean-up calls, which may replace the layer's record.
    Core.failure = failure.Text;
    Core.failureCode = failure.Code;
  } else {
    OpenGL::ActivateGLContext(dc, context);
    const OpenGL::GLFailure activation = OpenGL::LastGLFailure();
    // The same two tests as in ReadContext. Where wglGetCurrentContext is not available, the
    // record alone decides.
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
      OpenGL::Internal::ParseVersionNumbers(Core.version.text, Core.major, Core.minor);
      // These queries exist only in newer versions of OpenGL; an older context leaves them at 0.
      Core.profileMask = Integer(GL_CONTEXT_PROFILE_MASK);
      Core.flags = Integer(GL_CONTEXT_FLAGS);
      Core.extensionCount = Integer(GL_NUM_EXTENSIONS);
      // Passing true drops the rows the core profile removed, such as GL_MAX_LIGHTS, even though
      // the version is high enough for them.
      Core.limits = ReadLimits(Core.major, Core.minor, true);
    }
    // The context is released and destroyed before its device context and window go. A failure in
    // here changes only the Core section: DecideExit does not look at it.
    OpenGL::DeactivateGLContext();
    OpenGL::DestroyGLContext(context);
  }
  ReleaseDC(window, dc);
  DestroyWindow(window);
}

// "<step> failed (error N: <system message>)" for a step that failed; otherwise the layer's text,
// or what was seen, with the code only when a call left one.
std::string ContextFailure() {
  // Reached when creation was not even attempted, for instance when the window exists but gave no
  // device context.
  if (!ContextFailed) {
    return "no context";
  }
  // A code the system has no text for is not given twice.
  const std::string message = ContextError ? OpenGL::SystemText(ContextError) : std::string();
  if (!ContextStep) {
    return ContextReason + (ContextError ? " (error " + std::to_string(ContextError) +
                                               (message.empty() ? "" : ": " + message) + ")"
                                         : std::string());
  }
  return std::string(ContextStep) + " failed (error " + std::to_string(ContextError) +
         (message.empty() ? "" : ": " + message) + ")";
}

// Runs after all reading and before all printing. The order of the tests matters: without
// libraries there is no context either, and the missing libraries are the cause to report.
void DecideExit() {
  if (LoadedPair < 0) {
    ExitStatus = ExitNoLibraries;
    ExitMessage =
        "no OpenGL library pair loads: " + LoadFailures[0].reason + ", " + LoadFailures[1].reason;
  } else if (!InfoContext) {
    ExitStatus = ExitNoContext;
    ExitMessage = "no rendering context can be made: ";
    if (!WindowProblem.empty()) {
      ExitMessage += WindowProblem;
    } else {
      ExitMessage += ContextFailure();
      // When no format could be chosen, the colour depth and the number of OpenGL formats help to
      // explain it, as in "the display has 32 bits per pixel and 0 pixel formats offer OpenGL".
      // With --no-formats the second half is left out.
      if (ContextFailureKind == OpenGL::NoPixelFormat) {
        ExitMessage += "; the display has " + std::to_string(BitsPerPixel) + " bits per pixel";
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

std::string NameList(const std::vector<const char*>& names) {
  std::string list;
  for (const char* name : names) {
    if (!list.empty()) {
      list += ' ';
    }
    list += name;
  }
  return list;
}

const char* YesNo(bool value) {
  return value ? "yes" : "no";
}

const char* DrawTarget(const PIXELFORMATDESCRIPTOR& format) {
  const bool window = format.dwFlags & PFD_DRAW_TO_WINDOW;
  const bool bitmap = format.dwFlags & PFD_DRAW_TO_BITMAP;
  // Reads from left to right: both flags, then window alone, then bitmap alone, then neither.
  return window && bitmap ? "both" : window ? "window" : bitmap ? "bitmap" : "none";
}

// Windows marks its own software format with PFD_GENERIC_FORMAT alone. A driver with full support
// sets neither flag, and one that speeds up the generic implementation sets both, so the last two
// are called accelerated.
const char* Acceleration(const PIXELFORMATDESCRIPTOR& format) {
  const bool generic = format.dwFlags & PFD_GENERIC_FORMAT;
  const bool accelerated = format.dwFlags & PFD_GENERIC_ACCELERATED;
  return generic && !accelerated ? "generic" : "accelerated";
}

const char* PixelType(const PIXELFORMATDESCRIPTOR& format) {
  return format.iPixelType == PFD_TYPE_COLORINDEX ? "index" : "rgba";
}

// With 3 functions of which 2 are set, the verb "set" gives "name: 2 of 3 set" and a second line
// "name not set: ..." with the one missing. The second line is dropped when nothing is missing.
void PrintGroup(const EntryGroup& group, const char* verb) {
  std::printf("%s: %d of %d %s\n", group.name.c_str(), group.set, group.total, verb);
  if (!group.missing.empty()) {
    std::printf("%s not %s: %s\n", group.name.c_str(), verb, NameList(group.missing).c_str());
  }
}

void PrintLimits(const char* profile, const std::vector<LimitValue>& limits) {
  std::printf("\n== Limits (%s)\n", profile);
  for (const LimitValue& limit : limits) {
    std::printf("%s:", limit.name);
    for (int value : limit.values) {
      std::printf(" %d", value);
    }
    std::printf("\n");
  }
}

// -1: the driver does not say.
std::string Known(int value, bool boolean) {
  // Only negative values mean unknown. 0 samples is printed as 0, and an sRGB value of 0 as no.
  return value < 0 ? "-" : boolean ? YesNo(value != 0) : std::to_string(value);
}

void PrintExtensionList(const ExtensionList& list) {
  std::printf("source: %s\n", list.source ? list.source : "none");
  std::size_t known = 0;
  for (const ListedExtension& entry : list.listed) {
    // Adds the result of the comparison, 1 for a name the registry knows and 0 for another, so the
    // total can be printed before the names.
    known += entry.index != OpenGL::Internal::RegistryExtensionCount;
  }
  std::printf("listed: %u\n", static_cast<unsigned>(list.listed.size()));
  if (!list.cut.empty()) {
    std::printf("cut: %s\n", list.cut.c_str());
  }
  std::printf("in the registry: %u\n", static_cast<unsigned>(known));
  for (const ListedExtension& entry : list.listed) {
    if (entry.index == OpenGL::Internal::RegistryExtensionCount) {
      std::printf("%s: not in the registry\n", Printable(entry.name).c_str());
    } else {
      PrintGroup(entry.functions, "set");
    }
  }
}

void PrintRegistryText() {
  // These sections rest on what ReadRegistry collected, and without a context it collects nothing.
  if (!InfoContext) {
    return;
  }
  std::printf("\n== Context\n");
  std::printf("GL_SHADING_LANGUAGE_VERSION: %s\n", Printable(ShadingLanguageVersion).c_str());
  std::printf("LoadGLFunctions %s\n", YesNo(RegistryLoaded));
  for (const NamedFlag& flag : ContextFlags) {
    std::printf("%s %s\n", flag.name.c_str(), YesNo(flag.value));
  }
  std::printf("\n== Versions\n");
  for (const EntryGroup& group : VersionGroups) {
    PrintGroup(group, "set");
  }
  std::printf("\n== GL extensions\n");
  PrintExtensionList(GLExtensionList);
  std::printf("\n== WGL extensions\n");
  if (WGLExtensionList.source) {
    std::printf("WGL_EXTENSIONS: %s\n", Printable(WGLExtensionList.text).c_str());
  }
  PrintExtensionList(WGLExtensionList);
}

// Prints what the reading steps stored and asks the driver nothing. Texts from the driver or the
// system go through Printable; names the program or the registry supplies are printed as they are.
void PrintText() {
  std::printf("== Libraries\n");
  if (LoadedPair >= 0) {
    std::printf("loaded pair: %s %s\n", PairNames[LoadedPair][0], PairNames[LoadedPair][1]);
    std::printf("%s: %s\n", PairNames[LoadedPair][0], Printable(GLLibraryPath).c_str());
    std::printf("%s: %s\n", PairNames[LoadedPair][1], Printable(GLULibraryPath).c_str());
  } else {
    std::printf("loaded pair: none\n");
  }
  for (const LoadFailure& failure : LoadFailures) {
    std::printf("failed pair: %s %s\n", PairNames[failure.pair][0], PairNames[failure.pair][1]);
    std::printf("reason: %s\n", Printable(failure.reason).c_str());
    std::printf("error: %lu\n", static_cast<unsigned long>(failure.error));
  }

  std::printf("\n== Display\n");
  if (!WindowProblem.empty()) {
    std::printf("window: %s\n", Printable(WindowProblem).c_str());
  }
  std::printf("bits per pixel: %d\n", BitsPerPixel);
  std::printf("pixel formats: %d\n", FormatCount);
  if (OpenGLFormatCount >= 0) {
    std::printf("pixel formats with OpenGL: %d\n", OpenGLFormatCount);
  } else {
    std::printf("pixel formats with OpenGL: not counted\n");
  }
  // Appears only when the cap cut the list; FormatListCap is named so that a reader can see where
  // it stopped.
  if (FormatsNotListed > 0) {
    std::printf("pixel formats not read: %d (only the first %d are)\n", FormatsNotListed,
                FormatListCap);
  }
  std::printf("chosen pixel format: %d\n", ChosenFormat);
  std::printf("context: %s\n", YesNo(InfoContext != nullptr));
  if (ContextFailed) {
    std::printf("context failure: %s\n", Printable(ContextFailure()).c_str());
    std::printf("context failure reason: %s\n", Printable(ContextReason).c_str());
  }

  if (InfoContext) {
    std::printf("\n== Implementation\n");
    std::printf("GL_VENDOR: %s\n", Printable(Vendor).c_str());
    std::printf("GL_RENDERER: %s\n", Printable(Renderer).c_str());
    std::printf("GL_VERSION: %s\n", Printable(Version).c_str());
    std::printf("GL version major: %d\n", VersionMajor);
    std::printf("GL version minor: %d\n", VersionMinor);
    std::printf("GL_EXTENSIONS: %s\n", Printable(Extensions).c_str());
    std::printf("GLU_VERSION: %s\n", Printable(GLUVersionText).c_str());
    std::printf("GLU_EXTENSIONS: %s\n", Printable(GLUExtensionsText).c_str());
    PrintLimits("compatibility", CompatibilityLimits);
  }

  if (Core.tried) {
    std::printf("\n== Core profile\n");
    std::printf("context: %s\n", YesNo(Core.made));
    if (Core.made) {
      std::printf("GL_VERSION: %s\n", Printable(Core.version).c_str());
      std::printf("GL_RENDERER: %s\n", Printable(Core.renderer).c_str());
      std::printf("GL_SHADING_LANGUAGE_VERSION: %s\n", Printable(Core.shadingLanguage).c_str());
      std::printf("GL version major: %d\n", Core.major);
      std::printf("GL version minor: %d\n", Core.minor);
      std::printf("GL_CONTEXT_PROFILE_MASK: 0x%x\n", static_cast<unsigned>(Core.profileMask));
      std::printf("GL_CONTEXT_FLAGS: 0x%x\n", static_cast<unsigned>(Core.flags));
      std::printf("GL_NUM_EXTENSIONS: %d\n", Core.extensionCount);
      PrintLimits("core", Core.limits);
    } else {
      std::printf("reason: %s\n", Printable(Core.failure).c_str());
      std::printf("error: %lu\n", static_cast<unsigned long>(Core.failureCode));
    }
  }

  std::printf("\n== Flags\n");
  for (const Flag& flag : Flags) {
    std::printf("%s %s\n", flag.name, YesNo(flag.value));
  }

  std::printf("\n== Entry points\n");
  for (const EntryGroup& group : CoreGroups) {
    PrintGroup(group, "set");
  }
  // The groups below are filled in ReadContext alone. A context also implies a loaded pair, so
  // LoadedPair is a valid index into PairNames here.
  if (InfoContext) {
    std::printf("extensions resolved for pixel format: %d\n", ExtensionFormat);
    PrintGroup(ExtensionGroup, "set");
    PrintGroup(ReachableGroup, "reachable");
    std::printf("OpenGL 1.2 exported by %s: %d\n", PairNames[LoadedPair][0], ExportedCount);
  }

  // Left out both on request and when no format could be read, so a heading without rows is not
  // printed.
  if (ListFormats && !PixelFormats.empty()) {
    std::printf("\n== Pixel formats (* chosen)\n");
    // The headings are aligned by hand with the widths in the row format below; a new column needs
    // both changed, and PrintJson as well.
    std::printf("  index draw   gl  gdi double stereo type  colour  r  g  b  a depth stencil "
                "accum samples srgb palette acceleration\n");
    for (const PixelFormat& row : PixelFormats) {
      const PIXELFORMATDESCRIPTOR& format = row.description;
      const int index = row.index;
      // The mask results turn into bool on their way into YesNo, so any non-zero flag prints yes.
      // The bit counts are bytes in the descriptor and become int when passed, which is what %d
      // expects.
      std::printf("%c %5d %-6s %-3s %-3s %-6s %-6s %-5s %6d %2d %2d %2d %2d %5d %7d %5d %7s %-4s "
                  "%-7s %s\n",
                  index == ChosenFormat ? '*' : ' ', index, DrawTarget(format),
                  YesNo(format.dwFlags & PFD_SUPPORT_OPENGL),
                  YesNo(format.dwFlags & PFD_SUPPORT_GDI), YesNo(format.dwFlags & PFD_DOUBLEBUFFER),
                  YesNo(format.dwFlags & PFD_STEREO), PixelType(format), format.cColorBits,
                  format.cRedBits, format.cGreenBits, format.cBlueBits, format.cAlphaBits,
                  format.cDepthBits, format.cStencilBits, format.cAccumBits,
                  Known(row.samples, false).c_str(), Known(row.sRGB, true).c_str(),
                  YesNo(format.dwFlags & PFD_NEED_PALETTE), Acceleration(format));
    }
  }
  PrintRegistryText();
}

// Driver and system texts are in the ANSI code page; JSON wants Unicode, so anything beyond
// ASCII is written as \u escapes of its UTF-16 units.
std::string JsonString(const std::string& text) {
  std::wstring wide;
  // An empty text skips the conversion, because MultiByteToWideChar treats a length of 0 as an
  // error.
  if (!text.empty()) {
    const int length = static_cast<int>(text.size());
    // The first call measures, the second converts. As the length is given without a terminator,
    // none is counted or written.
    const int count = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    wide.resize(static_cast<std::size_t>(count));
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, &wide[0], count);
  }
  std::string json = "\"";
  for (const wchar_t unit : wide) {
    if (unit == L'"' || unit == L'\\') {
      json += '\\';
      json += static_cast<char>(unit);
    } else if (unit >= 0x20 && unit < 0x7f) {
      json += static_cast<char>(unit);
    } else {
      char escape[8];
      // wchar_t has 16 bits on Windows, so four digits always suffice. A character outside the
      // basic plane arrives as two units and leaves as two escapes, which is how JSON writes it.
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(unit));
      json += escape;
    }
  }
  return json + "\"";
}

std::string JsonString(const DriverText& text) {
  // Without quotes, so a missing answer is JSON's null and not the text "null".
  return text.present ? JsonString(text.text) : std::string("null");
}

std::string JsonNames(const std::vector<const char*>& names) {
  std::string json = "[";
  for (std::size_t index = 0; index < names.size(); ++index) {
    json += (index ? ", " : "") + JsonString(names[index]);
  }
  return json + "]";
}

// The two keys differ between callers: set and notSet for variables of the layer, reachable and
// unreachable for the look-up group.
std::string JsonGroup(const EntryGroup& group, const char* countKey, const char* missingKey) {
  return "{\"name\": " + JsonString(group.name) + ", \"total\": " + std::to_string(group.total) +
         ", \"" + countKey + "\": " + std::to_string(group.set) + ", \"" + missingKey +
         "\": " + JsonNames(group.missing) + "}";
}

std::string JsonPath(const char* file, const std::string& path) {
  return "{\"file\": " + JsonString(file) + ", \"path\": " + JsonString(path) + "}";
}

// Each limit's name with its number, or its numbers as a list.
std::string JsonLimits(const std::vector<LimitValue>& limits) {
  std::string json = "{";
  for (std::size_t index = 0; index < limits.size(); ++index) {
    const std::vector<int>& values = limits[index].values;
    json += std::string(index ? ", " : "") + JsonString(limits[index].name) + ": ";
    // Most limits become a plain number, while GL_MAX_VIEWPORT_DIMS becomes a list such as [16384,
    // 16384]. A reader of the document has to accept both forms.
    if (values.size() == 1) {
      json += std::to_string(values[0]);
    } else {
      json += "[";
      for (std::size_t at = 0; at < values.size(); ++at) {
        json += (at ? ", " : "") + std::to_string(values[at]);
      }
      json += "]";
    }
  }
  return json + "}";
}

std::string JsonExtensionList(const ExtensionList& list, bool withText) {
  std::string json = "{\"source\": " + (list.source ? JsonString(list.source) : "null");
  // The WGL list carries the driver's text, the GL list the reason it was cut; the GL text already
  // stands under implementation.
  if (withText) {
    json += ", \"text\": " + (list.source ? JsonString(list.text) : "null");
  } else {
    json += ", \"cut\": " + (list.cut.empty() ? "null" : JsonString(list.cut));
  }
  json += ", \"listed\": [";
  for (std::size_t index = 0; index < list.listed.size(); ++index) {
    const ListedExtension& entry = list.listed[index];
    const EntryGroup& functions = entry.functions;
    // The separator is made a std::string first because two string literals cannot be joined with
    // +. The other JSON loops do it for the same reason.
    json += std::string(index ? "," : "") + "\n      {\"name\": " + JsonString(entry.name) +
            ", \"inRegistry\": " +
            (entry.index != OpenGL::Internal::RegistryExtensionCount ? "true" : "false") +
            ", \"total\": " + std::to_string(functions.total) +
            ", \"set\": " + std::to_string(functions.set) +
            ", \"notSet\": " + JsonNames(functions.missing) + "}";
  }
  return json + "]}";
}

// Returns four members of the top-level object, each followed by a comma. Both branches have to
// end that way, because PrintJson puts this text directly in front of exitCode.
std::string RegistryJson() {
  if (!InfoContext) {
    return "  \"context\": null,\n  \"versions\": null,\n  \"glExtensions\": null,\n"
           "  \"wglExtensions\": null,\n";
  }
  std::string json =
      "  \"context\": {\"GL_SHADING_LANGUAGE_VERSION\": " + JsonString(ShadingLanguageVersion) +
      ", \"LoadGLFunctions\": " + (RegistryLoaded ? "true" : "false") + ", \"flags\": {";
  for (std::size_t index = 0; index < ContextFlags.size(); ++index) {
    json += std::string(index ? ", " : "") + JsonString(ContextFlags[index].name) + ": " +
            (ContextFlags[index].value ? "true" : "false");
  }
  json += "}},\n  \"versions\": [";
  for (std::size_t index = 0; index < VersionGroups.size(); ++index) {
    json +=
        std::string(index ? "," : "") + "\n    " + JsonGroup(VersionGroups[index], "set", "notSet");
  }
  json += "],\n  \"glExtensions\": " + JsonExtensionList(GLExtensionList, false) +
          ",\n  \"wglExtensions\": " + JsonExtensionList(WGLExtensionList, true) + ",\n";
  return json;
}

// Builds the whole document in memory and writes it at the end. Sections that were not read stay
// in it as null, so the same top-level keys appear whether or not there is a context.
void PrintJson() {
  std::string json = "{\n  \"libraries\": {\n    \"loaded\": ";
  if (LoadedPair >= 0) {
    json += "[" + JsonPath(PairNames[LoadedPair][0], GLLibraryPath) + ", " +
            JsonPath(PairNames[LoadedPair][1], GLULibraryPath) + "]";
  } else {
    json += "null";
  }
  json += ",\n    \"failures\": [";
  for (std::size_t index = 0; index < LoadFailures.size(); ++index) {
    const LoadFailure& failure = LoadFailures[index];
    json += std::string(index ? "," : "") + "\n      {\"pair\": [" +
            JsonString(PairNames[failure.pair][0]) + ", " + JsonString(PairNames[failure.pair][1]) +
            "], \"reason\": " + JsonString(failure.reason) +
            ", \"error\": " + std::to_string(failure.error) + "}";
  }
  json += "]\n  },\n";

  json += "  \"display\": {\"bitsPerPixel\": " + std::to_string(BitsPerPixel) +
          ", \"pixelFormats\": " + std::to_string(FormatCount) + ", \"openGLPixelFormats\": " +
          (OpenGLFormatCount >= 0 ? std::to_string(OpenGLFormatCount) : std::string("null")) +
          ", \"pixelFormatsNotRead\": " + std::to_string(FormatsNotListed) +
          ", \"chosenPixelFormat\": " + std::to_string(ChosenFormat) +
          ", \"context\": " + (InfoContext ? "true" : "false") +
          ", \"windowProblem\": " + (WindowProblem.empty() ? "null" : JsonString(WindowProblem)) +
          ", \"contextFailure\": " +
          (ContextFailed ? "{\"step\": " + (ContextStep ? JsonString(ContextStep) : "null") +
                               ", \"error\": " + std::to_string(ContextError) +
                               ", \"message\": " + JsonString(ContextFailure()) +
                               ", \"reason\": " + JsonString(ContextReason) + "}"
                         : std::string("null")) +
          "},\n";

  json += "  \"implementation\": ";
  if (InfoContext) {
    json += "{\n    \"GL_VENDOR\": " + JsonString(Vendor) +
            ",\n    \"GL_RENDERER\": " + JsonString(Renderer) +
            ",\n    \"GL_VERSION\": " + JsonString(Version) +
            ",\n    \"major\": " + std::to_string(VersionMajor) +
            ",\n    \"minor\": " + std::to_string(VersionMinor) +
            ",\n    \"GL_EXTENSIONS\": " + JsonString(Extensions) +
            ",\n    \"GLU_VERSION\": " + JsonString(GLUVersionText) +
            ",\n    \"GLU_EXTENSIONS\": " + JsonString(GLUExtensionsText) +
            ",\n    \"limits\": " + JsonLimits(CompatibilityLimits) + "\n  },\n";
  } else {
    json += "null,\n";
  }

  json += "  \"core\": ";
  // Three forms: null when no attempt was made, an object with the values when the context was
  // made, and an object with only the failure otherwise.
  if (!Core.tried) {
    json += "null,\n";
  } else if (Core.made) {
    json += "{\"context\": true, \"GL_VERSION\": " + JsonString(Core.version) +
            ", \"GL_RENDERER\": " + JsonString(Core.renderer) +
            ", \"GL_SHADING_LANGUAGE_VERSION\": " + JsonString(Core.shadingLanguage) +
            ", \"major\": " + std::to_string(Core.major) +
            ", \"minor\": " + std::to_string(Core.minor) +
            ", \"profileMask\": " + std::to_string(Core.profileMask) +
            ", \"contextFlags\": " + std::to_string(Core.flags) +
            ", \"extensionCount\": " + std::to_string(Core.extensionCount) +
            ", \"limits\": " + JsonLimits(Core.limits) + ", \"failure\": null},\n";
  } else {
    json += "{\"context\": false, \"failure\": {\"reason\": " + JsonString(Core.failure) +
            ", \"error\": " + std::to_string(Core.failureCode) + "}},\n";
  }

  json += "  \"flags\": {";
  for (std::size_t index = 0; index < Flags.size(); ++index) {
    json += std::string(index ? "," : "") + "\n    " + JsonString(Flags[index].name) + ": " +
            (Flags[index].value ? "true" : "false");
  }
  json += "\n  },\n";

  json += "  \"entryPoints\": {\n    \"core\": [";
  for (std::size_t index = 0; index < CoreGroups.size(); ++index) {
    json +=
        std::string(index ? "," : "") + "\n      " + JsonGroup(CoreGroups[index], "set", "notSet");
  }
  json += "],\n    \"extensions\": ";
  json += InfoContext ? JsonGroup(ExtensionGroup, "set", "notSet") : "null";
  json += ",\n    \"extensionsPixelFormat\": " + std::to_string(ExtensionFormat);
  json += ",\n    \"lookUp\": ";
  json += InfoContext ? JsonGroup(ReachableGroup, "reachable", "unreachable") : "null";
  json +=
      ",\n    \"exported\": " + (InfoContext ? std::to_string(ExportedCount) : "null") + "\n  },\n";

  json += "  \"pixelFormats\": ";
  // An empty list means that formats were asked for and none could be read; null means that
  // --no-formats left them out.
  if (ListFormats) {
    json += "[";
    bool first = true;
    for (const PixelFormat& row : PixelFormats) {
      const PIXELFORMATDESCRIPTOR& format = row.description;
      const int index = row.index;
      // Takes the masked flag word as it is: any non-zero bit gives true. It returns a std::string
      // so that the pieces can be joined with +.
      const auto boolean = [](DWORD value) { return std::string(value ? "true" : "false"); };
      json += std::string(first ? "" : ",") + "\n    {\"index\": " + std::to_string(index) +
              ", \"chosen\": " + boolean(index == ChosenFormat) +
              ", \"window\": " + boolean(format.dwFlags & PFD_DRAW_TO_WINDOW) +
              ", \"bitmap\": " + boolean(format.dwFlags & PFD_DRAW_TO_BITMAP) +
              ", \"openGL\": " + boolean(format.dwFlags & PFD_SUPPORT_OPENGL) +
              ", \"gdi\": " + boolean(format.dwFlags & PFD_SUPPORT_GDI) +
              ", \"doubleBuffer\": " + boolean(format.dwFlags & PFD_DOUBLEBUFFER) +
              ", \"stereo\": " + boolean(format.dwFlags & PFD_STEREO) +
              ", \"pixelType\": " + JsonString(PixelType(format)) +
              ", \"colorBits\": " + std::to_string(format.cColorBits) +
              ", \"redBits\": " + std::to_string(format.cRedBits) +
              ", \"greenBits\": " + std::to_string(format.cGreenBits) +
              ", \"blueBits\": " + std::to_string(format.cBlueBits) +
              ", \"alphaBits\": " + std::to_string(format.cAlphaBits) +
              ", \"depthBits\": " + std::to_string(format.cDepthBits) +
              ", \"stencilBits\": " + std::to_string(format.cStencilBits) +
              ", \"accumBits\": " + std::to_string(format.cAccumBits) +
              ", \"needsPalette\": " + boolean(format.dwFlags & PFD_NEED_PALETTE) +
              ", \"acceleration\": " + JsonString(Acceleration(format)) +
              ", \"samples\": " + (row.samples < 0 ? "null" : std::to_string(row.samples)) +
              ", \"sRGB\": " + (row.sRGB < 0 ? "null" : boolean(row.sRGB != 0)) + "}";
      first = false;
    }
    json += "]";
  } else {
    json += "null";
  }
  json += ",\n" + RegistryJson();
  // The status as DecideExit set it. If writing this document fails, the process ends with a
  // different code from the one written here.
  json += "  \"exitCode\": " + std::to_string(ExitStatus) +
          ",\n  \"error\": " + (ExitMessage.empty() ? "null" : JsonString(ExitMessage)) + "\n}\n";
  std::fputs(json.c_str(), stdout);
}

// With --json even a wrong option is answered by a document, with nothing learnt.
void PrintJsonUsageError(const std::string& error) {
  // Sends an exit code and error message under the same two keys as PrintJson, so a caller can
  // find out about a failure in one way.
  std::string json = "{\n";
  for (const char* key :
       {"libraries", "display", "implementation", "core", "flags", "entryPoints", "pixelFormats"}) {
    json += "  \"" + std::string(key) + "\": null,\n";
  }
  json += "  \"exitCode\": " + std::to_string(ExitUsage) + ",\n  \"error\": " + JsonString(error) +
          "\n}\n";
  std::fputs(json.c_str(), stdout);
}

// Flushes standard output; when it or an earlier write to it failed, says so on standard error
// with the C library's reason, which the failing write left in errno.
bool OutputWritten() {
  // The flush comes first, because buffered output may meet its error only then. ferror also
  // catches a write that failed earlier, even if this flush succeeds.
  const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
  // Saved at once, since the fprintf below may change errno. It is 0 when no reason was left, and
  // the message then ends without one; the callers clear errno before they print so that an old
  // code is not blamed.
  const int error = errno;
  if (!written) {
    std::fprintf(stderr, "%s: the output could not be written%s\n", ProgramName,
                 error ? (std::string(": ") + std::strerror(error)).c_str() : "");
  }
  return written;
}

} // namespace

// Reads the options, then runs the steps in a fixed order: load the libraries, open the window,
// read the first context, count what the layer filled, load the registry's functions, try the core
// profile. Each later step can change the layer's pointers and flags, so moving one changes what
// the earlier counts mean. Printing, clean-up and unloading follow.
int main(int argc, char** argv) {
  for (int index = 1; index < argc; ++index) {
    // A pass of its own, so that --json counts wherever it stands: with "--bogus --json" the error
    // for the first argument still comes as a JSON document.
    JsonOutput = JsonOutput || std::strcmp(argv[index], "--json") == 0;
  }
  for (int index = 1; index < argc; ++index) {
    const char* option = argv[index];
    // Nothing to do, as the first pass has dealt with it; the branch keeps the option from being
    // rejected as unknown.
    if (std::strcmp(option, "--json") == 0) {
    } else if (std::strcmp(option, "--no-formats") == 0) {
      ListFormats = false;
    } else if (std::strcmp(option, "--help") == 0) {
      errno = 0;
      PrintHelp();
      return OutputWritten() ? ExitSuccess : ExitOutputFailed;
    } else {
      // The argument is made printable before it is quoted, as it may contain control bytes.
      const std::string error = "unknown option '" + Printable(option) + "'";
      errno = 0;
      if (JsonOutput) {
        PrintJsonUsageError(error);
      }
      std::fprintf(stderr, "%s: %s\n", ProgramName, error.c_str());
      PrintUsage(stderr);
      // Nothing has been opened or loaded yet, so returning here leaves nothing to release.
      return OutputWritten() ? ExitUsage : ExitOutputFailed;
    }
  }

  LoadLibraries();
  OpenWindow();
  // ReadContext and ReadPixelFormats need the library's functions as well as a device context. If
  // either is missing they are skipped, and the counts and flags below are still taken.
  if (LoadedPair >= 0 && InfoDC) {
    ReadContext();
    ReadPixelFormats();
  }
  // Stands between ReadContext and ReadRegistry on purpose: it shows the layer's pointers as
  // ordinary loading and activation left them.
  CountCoreEntryPoints();
  NoteFlags();
  ReadRegistry();
  if (LoadedPair >= 0 && InfoDC) {
    // Tried even when the first context failed, since it uses a window and a pixel format of its
    // own.
    ReadCoreContext();
  }
  DecideExit();
  errno = 0;
  if (JsonOutput) {
    PrintJson();
  } else {
    PrintText();
  }
  // What went wrong is said even when the output that tells it could not be written.
  if (ExitStatus != ExitSuccess) {
    // Goes to standard error in both output forms, so the reason is visible even when standard
    // output is sent to a file.
    std::fprintf(stderr, "%s: %s\n", ProgramName, Printable(ExitMessage).c_str());
  }
  if (!OutputWritten()) {
    // Replaces an earlier failure code too: a caller that gets 74 knows that the output is not
    // complete, whatever else happened.
    ExitStatus = ExitOutputFailed;
  }
  CloseAll();
  // Comes last, because CloseAll still destroys the context through functions of the loaded
  // libraries.
  OpenGL::UnloadGLLibraries();
  return ExitStatus;
}
