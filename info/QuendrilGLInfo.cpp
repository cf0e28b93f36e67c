// QuendrilGLInfo: what this machine's OpenGL offers, as the binding layer sees it. Loads the
// libraries, makes a context on a hidden window and prints the libraries, the implementation's
// texts, the flags, the entry points found and the pixel formats, as text or as one JSON document.

#include "OpenGL.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const ProgramName = "QuendrilGLInfo";
const char* const UsageLine = "usage: QuendrilGLInfo [--json] [--no-formats] [--help]";

enum ExitCode {
  ExitSuccess = 0,
  ExitNoLibraries = 2,
  ExitNoContext = 3,
  ExitUsage = 64,
  ExitOutputFailed = 74
};

// More formats than any display offers; a driver that claims more is not asked for the rest.
const int FormatListCap = 4096;

// What the layer demands of a GL library before it takes a pair (of a GLU library: any GLU
// function), asked here to say why a pair whose files both load was not taken.
const char* const ContextFunctions[] = {
    "wglChoosePixelFormat", "wglDescribePixelFormat", "wglGetPixelFormat", "wglCreateContext",
    "wglMakeCurrent",       "wglDeleteContext",       "glGetString"};

// The layer's two pairs, in the order it tries them.
const char* const PairNames[2][2] = {{"OpenGL.DLL", "GLU.DLL"}, {"OpenGL32.DLL", "GLU32.DLL"}};

// Why one file of a pair that did not load cannot be loaded; error 0 when it loads alone.
struct LoadFailure {
  const char* file;
  DWORD error;
  std::string message;
};

struct EntryGroup {
  std::string name;
  int total;
  int set;
  std::vector<const char*> missing;
};

struct PixelFormat {
  int index;
  PIXELFORMATDESCRIPTOR description;
};

struct Flag {
  const char* name;
  bool value;
};

// A text from the driver, which may answer null instead.
struct DriverText {
  bool present;
  std::string text;
};

bool JsonOutput = false;
bool ListFormats = true;

int LoadedPair = -1;
std::string GLLibraryPath;
std::string GLULibraryPath;
std::vector<LoadFailure> LoadFailures;

HWND InfoWindow = nullptr;
HDC InfoDC = nullptr;
std::string WindowProblem;
int BitsPerPixel = 0;
HGLRC InfoContext = nullptr;
int ChosenFormat = 0;
int FormatCount = 0;
// -1 while the formats were not read (--no-formats).
int OpenGLFormatCount = -1;
int FormatsNotListed = 0;
std::vector<PixelFormat> PixelFormats;
// The step that gave no context, or that could not make it current, and the system's code.
const char* ContextStep = nullptr;
DWORD ContextError = 0;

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

int ExitStatus = ExitSuccess;
std::string ExitMessage;

void PrintUsage(FILE* stream) {
  std::fprintf(stream, "%s\n", UsageLine);
}

void PrintHelp() {
  PrintUsage(stdout);
  std::fputs(
      "Loads OpenGL and GLU through the Quendril binding layer, makes a rendering context on a\n"
      "hidden window and prints what it learns, in sections:\n"
      "  Libraries       the pair loaded, each library's path, why a pair failed, per file\n"
      "  Display         bits per pixel, pixel formats offered, the format chosen\n"
      "  Implementation  GL_VENDOR, GL_RENDERER, GL_VERSION and its numbers, GL_EXTENSIONS,\n"
      "                  GLU_VERSION, GLU_EXTENSIONS\n"
      "  Flags           each version and extension flag, as name yes|no\n"
      "  Entry points    per group how many are set and which are not; the OpenGL 1.2\n"
      "                  functions found by LookUpGLFunction\n"
      "  Pixel formats   one row per format; * marks the one chosen\n"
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
    const unsigned char byte = static_cast<unsigned char>(character);
    if (byte < 0x20 || byte == 0x7f) {
      char escape[8];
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

// The system's one-line message for an error. Its inserts (%1 and so on) are not filled by
// the system: %1 becomes the subject when there is one, the others go.
std::string ErrorMessage(DWORD error, const char* subject = nullptr) {
  char text[512] = "";
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, error, 0, text, sizeof text, nullptr);
  const std::string raw(text, length);
  std::string message;
  for (std::size_t index = 0; index < raw.size(); ++index) {
    const char character = raw[index];
    if (character == '%' && index + 1 < raw.size() && raw[index + 1] >= '1' &&
        raw[index + 1] <= '9') {
      const bool first = raw[index + 1] == '1' &&
                         (index + 2 >= raw.size() || raw[index + 2] < '0' || raw[index + 2] > '9');
      ++index;
      while (index + 1 < raw.size() && raw[index + 1] >= '0' && raw[index + 1] <= '9') {
        ++index;
      }
      if (first && subject) {
        message += subject;
      }
    } else if (character == '\r' || character == '\n') {
      message += ' ';
    } else {
      message += character;
    }
  }
  std::size_t doubled;
  while ((doubled = message.find("  ")) != std::string::npos) {
    message.erase(doubled, 1);
  }
  while (!message.empty() && message.back() == ' ') {
    message.pop_back();
  }
  if (!message.empty() && message.front() == ' ') {
    message.erase(0, 1);
  }
  if (message.empty()) {
    message = "error " + std::to_string(error);
  }
  return message;
}

// NOTE: the layer keeps no record of why a load failed, so each file is loaded once more here
// with the layer's own search, and freed again at once.
void NoteLoadFailure(const char* file) {
  const UINT previousErrorMode = SetErrorMode(SEM_NOOPENFILEERRORBOX);
  HMODULE library = LoadLibraryExA(file, nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
  DWORD error = library ? 0 : GetLastError();
  if (!library && error == ERROR_INVALID_PARAMETER) {
    library = LoadLibraryA(file);
    error = library ? 0 : GetLastError();
  }
  SetErrorMode(previousErrorMode);
  std::string message = error ? ErrorMessage(error, file) : std::string("loads alone");
  if (library) {
    const bool isGL = LoadFailures.size() % 2 == 0;
    std::string lacking;
    if (isGL) {
      for (const char* name : ContextFunctions) {
        if (!GetProcAddress(library, name)) {
          lacking += " " + std::string(name);
        }
      }
    } else {
      bool anyGLU = false;
#define NOTE_GLU_EXPORT(Result, Name, Parameters)                                                  \
  anyGLU = anyGLU || GetProcAddress(library, #Name) != nullptr;
      GLU_ENTRY_POINTS(NOTE_GLU_EXPORT)
#undef NOTE_GLU_EXPORT
      if (!anyGLU) {
        lacking = " every GLU function";
      }
    }
    if (!lacking.empty()) {
      message = "loads, but lacks" + lacking;
    }
    FreeLibrary(library);
  }
  LoadFailures.push_back({file, error, message});
}

std::string ModulePath(HMODULE library) {
  char path[MAX_PATH * 2] = "";
  const DWORD length = GetModuleFileNameA(library, path, sizeof path);
  return std::string(path, length);
}

void LoadLibraries() {
  if (OpenGL::LoadGLLibraries()) {
    HMODULE first = GetModuleHandleA(PairNames[0][0]);
    LoadedPair = first && first == OpenGL::GLLibraryHandle ? 0 : 1;
    GLLibraryPath = ModulePath(OpenGL::GLLibraryHandle);
    GLULibraryPath = ModulePath(OpenGL::GLULibraryHandle);
  }
  const int failedPairs = LoadedPair < 0 ? 2 : LoadedPair;
  for (int pair = 0; pair < failedPairs; ++pair) {
    NoteLoadFailure(PairNames[pair][0]);
    NoteLoadFailure(PairNames[pair][1]);
  }
}

// Some failures leave no error code behind (Wine without an X display, for one).
std::string Problem(const char* what, DWORD error) {
  return error ? what + std::string(": ") + ErrorMessage(error) : std::string(what);
}

void OpenWindow() {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA windowClass = {};
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = ProgramName;
  if (!RegisterClassA(&windowClass)) {
    WindowProblem = Problem("the window class could not be registered", GetLastError());
    return;
  }
  InfoWindow = CreateWindowExA(0, ProgramName, ProgramName,
                               WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 64,
                               64, nullptr, nullptr, instance, nullptr);
  if (!InfoWindow) {
    WindowProblem = Problem("the window could not be created", GetLastError());
    return;
  }
  InfoDC = GetDC(InfoWindow);
  BitsPerPixel = InfoDC ? GetDeviceCaps(InfoDC, BITSPIXEL) * GetDeviceCaps(InfoDC, PLANES) : 0;
}

void CloseAll() {
  OpenGL::DestroyGLContext(InfoContext);
  if (InfoWindow) {
    ReleaseDC(InfoWindow, InfoDC);
    DestroyWindow(InfoWindow);
  }
  UnregisterClassA(ProgramName, GetModuleHandleA(nullptr));
}

void ReadPixelFormats() {
  if (!InfoDC || !OpenGL::wglDescribePixelFormat) {
    return;
  }
  PIXELFORMATDESCRIPTOR description = {};
  FormatCount = OpenGL::wglDescribePixelFormat(InfoDC, 1, sizeof description, &description);
  if (!ListFormats) {
    return;
  }
  OpenGLFormatCount = 0;
  const int listed = FormatCount < FormatListCap ? FormatCount : FormatListCap;
  FormatsNotListed = FormatCount - listed;
  for (int format = 1; format <= listed; ++format) {
    description = {};
    if (OpenGL::wglDescribePixelFormat(InfoDC, format, sizeof description, &description)) {
      PixelFormats.push_back({format, description});
      if (description.dwFlags & PFD_SUPPORT_OPENGL) {
        ++OpenGLFormatCount;
      }
    }
  }
}

DriverText Answered(const GLubyte* text) {
  return {text != nullptr, OpenGL::DriverText(text)};
}

DriverText DriverString(GLenum name) {
  return OpenGL::glGetString ? Answered(OpenGL::glGetString(name)) : DriverText{false, {}};
}

DriverText GLUString(GLenum name) {
  return OpenGL::gluGetString ? Answered(OpenGL::gluGetString(name)) : DriverText{false, {}};
}

// NOTE: the layer keeps no record of which step gave no context, so the steps of
// CreateGLContext are taken once more here, with its request, until one fails.
void FindFailedContextStep() {
  PIXELFORMATDESCRIPTOR request = {};
  request.nSize = sizeof(request);
  request.nVersion = 1;
  request.dwFlags = PFD_SUPPORT_OPENGL | PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER;
  request.iPixelType = PFD_TYPE_RGBA;
  request.cDepthBits = 32;
  request.iLayerType = PFD_MAIN_PLANE;
  if (!OpenGL::wglChoosePixelFormat || !OpenGL::SetPixelFormat || !OpenGL::wglCreateContext) {
    ContextStep = "the pixel format choice";
    return;
  }
  if (ChosenFormat == 0) {
    SetLastError(0);
    const int format = OpenGL::wglChoosePixelFormat(InfoDC, &request);
    ContextError = GetLastError();
    if (format == 0) {
      ContextStep = "the pixel format choice";
      return;
    }
    SetLastError(0);
    if (!OpenGL::SetPixelFormat(InfoDC, format, &request)) {
      ContextError = GetLastError();
      ContextStep = "SetPixelFormat";
      return;
    }
  }
  SetLastError(0);
  HGLRC context = OpenGL::wglCreateContext(InfoDC);
  ContextError = GetLastError();
  ContextStep = "wglCreateContext";
  if (context && OpenGL::wglDeleteContext) {
    OpenGL::wglDeleteContext(context);
  }
}

void NoteEntry(EntryGroup& group, const char* name, bool set) {
  ++group.total;
  if (set) {
    ++group.set;
  } else {
    group.missing.push_back(name);
  }
}

void CountCoreEntryPoints() {
#define COUNT_ENTRY(Result, Name, Parameters)                                                      \
  NoteEntry(CoreGroups.back(), #Name, OpenGL::Name != nullptr);
#define COUNT_ALIASED_ENTRY(Result, Name, LookupName, Parameters)                                  \
  COUNT_ENTRY(Result, Name, Parameters)
  CoreGroups.push_back({"OpenGL 1.1", 0, 0, {}});
  GL11_ENTRY_POINTS(COUNT_ENTRY)
  CoreGroups.push_back({"WGL", 0, 0, {}});
  WGL_ENTRY_POINTS(COUNT_ENTRY, COUNT_ALIASED_ENTRY)
  CoreGroups.push_back({"OpenGL 1.2", 0, 0, {}});
  GL12_ENTRY_POINTS(COUNT_ENTRY)
  CoreGroups.push_back({"GLU", 0, 0, {}});
  GLU_ENTRY_POINTS(COUNT_ENTRY)
  CoreGroups.push_back({"pixel format", 0, 0, {}});
  PIXEL_FORMAT_ENTRY_POINTS(COUNT_ENTRY)
#undef COUNT_ALIASED_ENTRY
#undef COUNT_ENTRY
}

void CountExtensionEntryPoints() {
#define COUNT_ENTRY(Result, Name, Parameters)                                                      \
  NoteEntry(ExtensionGroup, #Name, OpenGL::Name != nullptr);
  ExtensionGroup = {"extensions", 0, 0, {}};
  EXTENSION_ENTRY_POINTS(COUNT_ENTRY)
#undef COUNT_ENTRY
}

// For the context current now: OpenGL32 exports no OpenGL 1.2 function, yet the driver may
// still offer them through wglGetProcAddress.
void LookUpVersion12() {
#define LOOK_UP_ENTRY(Result, Name, Parameters)                                                    \
  NoteEntry(ReachableGroup, #Name, OpenGL::LookUpGLFunction(#Name) != nullptr);                    \
  if (GetProcAddress(OpenGL::GLLibraryHandle, #Name)) {                                            \
    ++ExportedCount;                                                                               \
  }
  ReachableGroup = {"OpenGL 1.2 by LookUpGLFunction", 0, 0, {}};
  GL12_ENTRY_POINTS(LOOK_UP_ENTRY)
#undef LOOK_UP_ENTRY
}

void NoteFlags() {
#define NOTE_FLAG(Name) Flags.push_back({#Name, OpenGL::Name});
  NOTE_FLAG(GLVersion_1_0)
  NOTE_FLAG(GLVersion_1_1)
  NOTE_FLAG(GLVersion_1_2)
  NOTE_FLAG(GLUVersion_1_1)
  NOTE_FLAG(GLUVersion_1_2)
  GL_EXTENSION_FLAGS(NOTE_FLAG)
  GLU_EXTENSION_FLAGS(NOTE_FLAG)
#undef NOTE_FLAG
}

void ReadContext() {
  InfoContext = OpenGL::CreateGLContext(InfoDC, OpenGL::DoubleBuffered, 0, 0);
  if (OpenGL::wglGetPixelFormat) {
    ChosenFormat = OpenGL::wglGetPixelFormat(InfoDC);
  }
  if (reinterpret_cast<INT_PTR>(InfoContext) <= 0) {
    InfoContext = nullptr;
    FindFailedContextStep();
    return;
  }
  SetLastError(0);
  OpenGL::ActivateGLContext(InfoDC, InfoContext);
  const DWORD activationError = GetLastError();
  if (OpenGL::wglGetCurrentContext && OpenGL::wglGetCurrentContext() != InfoContext) {
    ContextStep = "wglMakeCurrent";
    ContextError = activationError;
    OpenGL::DestroyGLContext(InfoContext);
    InfoContext = nullptr;
    return;
  }
  Vendor = DriverString(GL_VENDOR);
  Renderer = DriverString(GL_RENDERER);
  Version = DriverString(GL_VERSION);
  Extensions = DriverString(GL_EXTENSIONS);
  GLUVersionText = GLUString(GLU_VERSION);
  GLUExtensionsText = GLUString(GLU_EXTENSIONS);
  OpenGL::ParseVersionNumbers(Version.text, VersionMajor, VersionMinor);
  ExtensionFormat = OpenGL::LastPixelFormat;
  CountExtensionEntryPoints();
  LookUpVersion12();
  OpenGL::DeactivateGLContext();
}

std::string PairFailure(std::size_t first) {
  std::string text =
      std::string(LoadFailures[first].file) + " with " + LoadFailures[first + 1].file;
  text += " (";
  for (std::size_t index = first; index < first + 2; ++index) {
    const LoadFailure& failure = LoadFailures[index];
    text += std::string(index > first ? "; " : "") + failure.file + ": " + failure.message;
  }
  return text + ")";
}

std::string ContextFailure() {
  if (!ContextStep) {
    return "no context";
  }
  std::string text = std::string(ContextStep) + " failed (error " + std::to_string(ContextError);
  if (ContextError) {
    text += ": " + ErrorMessage(ContextError);
  }
  return text + ")";
}

void DecideExit() {
  if (LoadedPair < 0) {
    ExitStatus = ExitNoLibraries;
    ExitMessage = "no OpenGL library pair loads: " + PairFailure(0) + ", " + PairFailure(2);
  } else if (!InfoContext) {
    ExitStatus = ExitNoContext;
    ExitMessage = "no rendering context can be made: ";
    if (!WindowProblem.empty()) {
      ExitMessage += WindowProblem;
    } else {
      ExitMessage += ContextFailure();
      if (ContextStep && std::strcmp(ContextStep, "the pixel format choice") == 0) {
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
  return window && bitmap ? "both" : window ? "window" : bitmap ? "bitmap" : "none";
}

const char* Acceleration(const PIXELFORMATDESCRIPTOR& format) {
  const bool generic = format.dwFlags & PFD_GENERIC_FORMAT;
  const bool accelerated = format.dwFlags & PFD_GENERIC_ACCELERATED;
  return generic && !accelerated ? "generic" : "accelerated";
}

const char* PixelType(const PIXELFORMATDESCRIPTOR& format) {
  return format.iPixelType == PFD_TYPE_COLORINDEX ? "index" : "rgba";
}

void PrintGroup(const EntryGroup& group, const char* verb) {
  std::printf("%s: %d of %d %s\n", group.name.c_str(), group.set, group.total, verb);
  if (!group.missing.empty()) {
    std::printf("%s not %s: %s\n", group.name.c_str(), verb, NameList(group.missing).c_str());
  }
}

void PrintText() {
  std::printf("== Libraries\n");
  if (LoadedPair >= 0) {
    std::printf("loaded pair: %s %s\n", PairNames[LoadedPair][0], PairNames[LoadedPair][1]);
    std::printf("%s: %s\n", PairNames[LoadedPair][0], Printable(GLLibraryPath).c_str());
    std::printf("%s: %s\n", PairNames[LoadedPair][1], Printable(GLULibraryPath).c_str());
  } else {
    std::printf("loaded pair: none\n");
  }
  for (std::size_t index = 0; index < LoadFailures.size(); index += 2) {
    std::printf("failed pair: %s %s\n", LoadFailures[index].file, LoadFailures[index + 1].file);
    for (std::size_t file = index; file < index + 2; ++file) {
      const LoadFailure& failure = LoadFailures[file];
      if (failure.error) {
        std::printf("%s: %s (error %lu)\n", failure.file, Printable(failure.message).c_str(),
                    static_cast<unsigned long>(failure.error));
      } else {
        std::printf("%s: %s\n", failure.file, Printable(failure.message).c_str());
      }
    }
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
  if (FormatsNotListed > 0) {
    std::printf("pixel formats not read: %d (only the first %d are)\n", FormatsNotListed,
                FormatListCap);
  }
  std::printf("chosen pixel format: %d\n", ChosenFormat);
  std::printf("context: %s\n", YesNo(InfoContext != nullptr));
  if (ContextStep) {
    std::printf("context failure: %s\n", Printable(ContextFailure()).c_str());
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
  }

  std::printf("\n== Flags\n");
  for (const Flag& flag : Flags) {
    std::printf("%s %s\n", flag.name, YesNo(flag.value));
  }

  std::printf("\n== Entry points\n");
  for (const EntryGroup& group : CoreGroups) {
    PrintGroup(group, "set");
  }
  if (InfoContext) {
    std::printf("extensions resolved for pixel format: %d\n", ExtensionFormat);
    PrintGroup(ExtensionGroup, "set");
    PrintGroup(ReachableGroup, "reachable");
    std::printf("OpenGL 1.2 exported by %s: %d\n", PairNames[LoadedPair][0], ExportedCount);
  }

  if (ListFormats && !PixelFormats.empty()) {
    std::printf("\n== Pixel formats (* chosen)\n");
    std::printf("  index draw   gl  gdi double stereo type  colour  r  g  b  a depth stencil "
                "accum palette acceleration\n");
    for (const PixelFormat& row : PixelFormats) {
      const PIXELFORMATDESCRIPTOR& format = row.description;
      const int index = row.index;
      std::printf("%c %5d %-6s %-3s %-3s %-6s %-6s %-5s %6d %2d %2d %2d %2d %5d %7d %5d %-7s %s\n",
                  index == ChosenFormat ? '*' : ' ', index, DrawTarget(format),
                  YesNo(format.dwFlags & PFD_SUPPORT_OPENGL),
                  YesNo(format.dwFlags & PFD_SUPPORT_GDI), YesNo(format.dwFlags & PFD_DOUBLEBUFFER),
                  YesNo(format.dwFlags & PFD_STEREO), PixelType(format), format.cColorBits,
                  format.cRedBits, format.cGreenBits, format.cBlueBits, format.cAlphaBits,
                  format.cDepthBits, format.cStencilBits, format.cAccumBits,
                  YesNo(format.dwFlags & PFD_NEED_PALETTE), Acceleration(format));
    }
  }
}

// Driver and system texts are in the ANSI code page; JSON wants Unicode, so anything beyond
// ASCII is written as \u escapes of its UTF-16 units.
std::string JsonString(const std::string& text) {
  std::wstring wide;
  if (!text.empty()) {
    const int length = static_cast<int>(text.size());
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
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(unit));
      json += escape;
    }
  }
  return json + "\"";
}

std::string JsonString(const DriverText& text) {
  return text.present ? JsonString(text.text) : std::string("null");
}

std::string JsonNames(const std::vector<const char*>& names) {
  std::string json = "[";
  for (std::size_t index = 0; index < names.size(); ++index) {
    json += (index ? ", " : "") + JsonString(names[index]);
  }
  return json + "]";
}

std::string JsonGroup(const EntryGroup& group, const char* countKey, const char* missingKey) {
  return "{\"name\": " + JsonString(group.name) + ", \"total\": " + std::to_string(group.total) +
         ", \"" + countKey + "\": " + std::to_string(group.set) + ", \"" + missingKey +
         "\": " + JsonNames(group.missing) + "}";
}

std::string JsonPath(const char* file, const std::string& path) {
  return "{\"file\": " + JsonString(file) + ", \"path\": " + JsonString(path) + "}";
}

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
    json += std::string(index ? "," : "") + "\n      {\"file\": " + JsonString(failure.file) +
            ", \"error\": " + std::to_string(failure.error) +
            ", \"message\": " + JsonString(failure.message) + "}";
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
          (ContextStep ? "{\"step\": " + JsonString(ContextStep) +
                             ", \"error\": " + std::to_string(ContextError) +
                             ", \"message\": " + JsonString(ContextFailure()) + "}"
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
            ",\n    \"GLU_EXTENSIONS\": " + JsonString(GLUExtensionsText) + "\n  },\n";
  } else {
    json += "null,\n";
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
  if (ListFormats) {
    json += "[";
    bool first = true;
    for (const PixelFormat& row : PixelFormats) {
      const PIXELFORMATDESCRIPTOR& format = row.description;
      const int index = row.index;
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
              ", \"acceleration\": " + JsonString(Acceleration(format)) + "}";
      first = false;
    }
    json += "]";
  } else {
    json += "null";
  }
  json += ",\n  \"exitCode\": " + std::to_string(ExitStatus) +
          ",\n  \"error\": " + (ExitMessage.empty() ? "null" : JsonString(ExitMessage)) + "\n}\n";
  std::fputs(json.c_str(), stdout);
}

// With --json even a wrong option is answered by a document, with nothing learnt.
void PrintJsonUsageError(const std::string& error) {
  std::string json = "{\n";
  for (const char* key :
       {"libraries", "display", "implementation", "flags", "entryPoints", "pixelFormats"}) {
    json += "  \"" + std::string(key) + "\": null,\n";
  }
  json += "  \"exitCode\": " + std::to_string(ExitUsage) + ",\n  \"error\": " + JsonString(error) +
          "\n}\n";
  std::fputs(json.c_str(), stdout);
}

} // namespace

int main(int argc, char** argv) {
  for (int index = 1; index < argc; ++index) {
    JsonOutput = JsonOutput || std::strcmp(argv[index], "--json") == 0;
  }
  for (int index = 1; index < argc; ++index) {
    const char* option = argv[index];
    if (std::strcmp(option, "--json") == 0) {
    } else if (std::strcmp(option, "--no-formats") == 0) {
      ListFormats = false;
    } else if (std::strcmp(option, "--help") == 0) {
      PrintHelp();
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? ExitSuccess : ExitOutputFailed;
    } else {
      const std::string error = "unknown option '" + Printable(option) + "'";
      if (JsonOutput) {
        PrintJsonUsageError(error);
      }
      std::fprintf(stderr, "%s: %s\n", ProgramName, error.c_str());
      PrintUsage(stderr);
      return ExitUsage;
    }
  }

  LoadLibraries();
  OpenWindow();
  if (LoadedPair >= 0 && InfoDC) {
    ReadContext();
    ReadPixelFormats();
  }
  CountCoreEntryPoints();
  NoteFlags();
  DecideExit();
  if (JsonOutput) {
    PrintJson();
  } else {
    PrintText();
  }
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    if (ExitStatus != ExitSuccess) {
      std::fprintf(stderr, "%s: %s\n", ProgramName, Printable(ExitMessage).c_str());
    }
    std::fprintf(stderr, "%s: the output could not be written\n", ProgramName);
    ExitStatus = ExitOutputFailed;
  } else if (ExitStatus != ExitSuccess) {
    std::fprintf(stderr, "%s: %s\n", ProgramName, Printable(ExitMessage).c_str());
  }
  CloseAll();
  OpenGL::UnloadGLLibraries();
  return ExitStatus;
}
