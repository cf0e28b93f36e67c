// Starts the real program as a user would and watches it from outside: its window, how it reacts
// to keys and to each way of closing, and the messages it shows when it cannot start. Beside
// fake libraries that misbehave, the binding layer in this process and the information program
// are asked too.
#include <windows.h>

#include "OpenGL.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

namespace {

// Limits, not measurements: on a busy machine Wine starts and ends programs slowly.
const DWORD AppearTimeout = 30000;
const DWORD EndTimeout = 30000;

// The build hands over host paths; under Wine the host's root is drive Z:.
std::string WindowsPath(std::string path) {
  if (!path.empty() && path[0] == '/') {
    path = "Z:" + path;
  }
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

// A program still running when its test is over, passed or failed, is killed so that
// nothing is left on the display for the next test.
void EndLeftover(HANDLE process) {
  if (WaitForSingleObject(process, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process, 99);
    WaitForSingleObject(process, EndTimeout);
  }
  CloseHandle(process);
}

typedef std::unique_ptr<void, void (*)(HANDLE)> RunningProgram;

// Started from its own folder, so that the driver's working folder adds no stray library to
// the search.
RunningProgram StartProgram(const char* builtPath, DWORD& processId, DWORD& threadId) {
  std::string path = WindowsPath(builtPath);
  std::string folder = path.substr(0, path.find_last_of('\\'));
  std::string commandLine = "\"" + path + "\"";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started = {};
  if (!CreateProcessA(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &started)) {
    return RunningProgram(nullptr, EndLeftover);
  }
  CloseHandle(started.hThread);
  processId = started.dwProcessId;
  threadId = started.dwThreadId;
  return RunningProgram(started.hProcess, EndLeftover);
}

// A copy of the program and of the information program in a folder of their own beside the
// fake libraries of a scenario, where they find them first; the program's path, or empty when
// the copy cannot be made. RemoveCopy takes it away again.
std::string CopyBesideFakes(const char* scenario, int number) {
  std::string program = WindowsPath(QUENDRIL_PROGRAM);
  std::string folder =
      program.substr(0, program.find_last_of('\\')) + "\\fakes-" + std::to_string(number);
  std::string fakes = WindowsPath(std::string(FIXTURE_ROOT) + "/" + scenario);
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string copy = folder + "\\Quendril.exe";
  bool copied = CopyFileA(program.c_str(), copy.c_str(), FALSE) &&
                CopyFileA(WindowsPath(INFO_PROGRAM).c_str(),
                          (folder + "\\QuendrilGLInfo.exe").c_str(), FALSE);
  for (const char* library : {"OpenGL.DLL", "GLU.DLL"}) {
    copied = copied &&
             CopyFileA((fakes + "\\" + library).c_str(), (folder + "\\" + library).c_str(), FALSE);
  }
  return copied ? copy : std::string();
}

void RemoveCopy(const std::string& copy) {
  const std::string folder = copy.substr(0, copy.find_last_of('\\'));
  for (const char* file : {"Quendril.exe", "QuendrilGLInfo.exe", "OpenGL.DLL", "GLU.DLL",
                           "info-out.txt", "info-err.txt"}) {
    DeleteFileA((folder + "\\" + file).c_str());
  }
  RemoveDirectoryA(folder.c_str());
}

DWORD WaitForExitCode(HANDLE process);

std::string FileText(const std::string& path) {
  std::string text;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return text;
  }
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) {
    text.append(buffer, read);
  }
  CloseHandle(file);
  return text;
}

// Runs the information program beside the program's copy, its output into files of that
// folder (not pipes: a process the system starts may inherit and keep them open). Its exit
// code (STILL_ACTIVE when it did not end in time) and what it wrote to standard error.
std::pair<DWORD, std::string> RunInformationProgram(const std::string& copy) {
  const std::string folder = copy.substr(0, copy.find_last_of('\\'));
  const std::string tool = folder + "\\QuendrilGLInfo.exe";
  SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
  HANDLE out = CreateFileA((folder + "\\info-out.txt").c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                           &inherited, CREATE_ALWAYS, 0, nullptr);
  HANDLE err = CreateFileA((folder + "\\info-err.txt").c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                           &inherited, CREATE_ALWAYS, 0, nullptr);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nullptr;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION started = {};
  std::string commandLine = "\"" + tool + "\"";
  DWORD exitCode = STILL_ACTIVE;
  if (out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE &&
      CreateProcessA(tool.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr,
                     folder.c_str(), &startup, &started)) {
    CloseHandle(started.hThread);
    exitCode = WaitForExitCode(started.hProcess);
    EndLeftover(started.hProcess);
  }
  for (HANDLE file : {out, err}) {
    if (file != INVALID_HANDLE_VALUE) {
      CloseHandle(file);
    }
  }
  std::string errors = FileText(folder + "\\info-err.txt");
  errors.erase(std::remove(errors.begin(), errors.end(), '\r'), errors.end());
  return {exitCode, errors};
}

DWORD SearchedProcess = 0;
const char* SearchedClass = nullptr;
HWND FoundWindow = nullptr;

BOOL CALLBACK MatchWindow(HWND window, LPARAM) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char className[64] = "";
  GetClassNameA(window, className, sizeof className);
  if (owner == SearchedProcess && std::string(className) == SearchedClass) {
    FoundWindow = window;
    return FALSE;
  }
  return TRUE;
}

// A top-level window of the given class that belongs to the process, shown or hidden.
HWND FindProcessWindow(DWORD processId, const char* className) {
  SearchedProcess = processId;
  SearchedClass = className;
  FoundWindow = nullptr;
  EnumWindows(MatchWindow, 0);
  return FoundWindow;
}

// Polls until the process shows a window of the class; null when it ends or the time is up.
HWND WaitForShownWindow(HANDLE process, DWORD processId, const char* className) {
  for (DWORD waited = 0; waited < AppearTimeout; waited += 50) {
    HWND window = FindProcessWindow(processId, className);
    if (window && IsWindowVisible(window)) {
      return window;
    }
    if (WaitForSingleObject(process, 50) != WAIT_TIMEOUT) {
      return nullptr;
    }
  }
  return nullptr;
}

HWND WaitForMainWindow(HANDLE process, DWORD processId) {
  return WaitForShownWindow(process, processId, "glClass");
}

HWND WaitForMessageBox(HANDLE process, DWORD processId) {
  return WaitForShownWindow(process, processId, "#32770");
}

std::string MessageBoxText(HWND box) {
  char text[512] = "";
  GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
  return text;
}

void PressOk(HWND box) {
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
}

// The exit code, or STILL_ACTIVE when the process has not ended in time.
DWORD WaitForExitCode(HANDLE process) {
  DWORD exitCode = STILL_ACTIVE;
  if (WaitForSingleObject(process, EndTimeout) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process, &exitCode);
  }
  return exitCode;
}

// Each pass of the program's loop removes at most one posted message, but first handles every
// sent one; so once this many sends have come back, the messages posted before them have
// been dispatched.
bool LetPostedMessagesBeHandled(HWND window) {
  for (int send = 0; send < 20; ++send) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, EndTimeout, &result)) {
      return false;
    }
  }
  return true;
}

LPARAM KeyData(WPARAM key, bool released) {
  LPARAM data = 1 | static_cast<LPARAM>(MapVirtualKeyA(static_cast<UINT>(key), MAPVK_VK_TO_VSC))
                        << 16;
  if (released) {
    data |= static_cast<LPARAM>(3u << 30);
  }
  return data;
}

bool CloseBySystemMenuCommand(HWND window, DWORD) {
  return PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// Polls until the window is the foreground one; a shown window becomes so only some
// milliseconds after it was asked to.
bool WaitForForeground(HWND window) {
  for (DWORD waited = 0; waited < AppearTimeout; waited += 10) {
    if (waited % 1000 == 0) {
      SetForegroundWindow(window);
    }
    if (GetForegroundWindow() == window) {
      return true;
    }
    Sleep(10);
  }
  return false;
}

// Polls until the window is gone; false when it is still there when the time is up.
bool WaitForWindowGone(HWND window) {
  for (DWORD waited = 0; waited < EndTimeout; waited += 10) {
    if (!IsWindow(window)) {
      return true;
    }
    Sleep(10);
  }
  return false;
}

// Real keyboard input: the window is brought to the front and Alt+F4 goes through the
// system's input queue, the program's TranslateMessage and the default handling of the keys.
// NOTE: on taking the focus, Wine resets the modifier keys to the X keyboard's state when the
// program handles the focus change; an Alt sent before that is lost and F4 arrives alone. So the
// keys go only once the window is in front and the program has handled what that brought.
bool CloseByAltF4(HWND window, DWORD) {
  if (!LetPostedMessagesBeHandled(window) || !WaitForForeground(window) ||
      !LetPostedMessagesBeHandled(window)) {
    return false;
  }
  Sleep(50);
  if (GetForegroundWindow() != window) {
    return false;
  }
  INPUT keys[4] = {};
  const WORD keyOrder[4] = {VK_MENU, VK_F4, VK_F4, VK_MENU};
  for (int index = 0; index < 4; ++index) {
    keys[index].type = INPUT_KEYBOARD;
    keys[index].ki.wVk = keyOrder[index];
    keys[index].ki.wScan = static_cast<WORD>(MapVirtualKeyA(keyOrder[index], MAPVK_VK_TO_VSC));
    keys[index].ki.dwFlags = index < 2 ? 0 : KEYEVENTF_KEYUP;
  }
  return SendInput(4, keys, sizeof(INPUT)) == 4 && WaitForWindowGone(window);
}

bool CloseByCloseMessage(HWND window, DWORD) {
  return PostMessageA(window, WM_CLOSE, 0, 0);
}

// What another program does to end it without touching the window.
bool QuitFromAnotherProgram(HWND, DWORD threadId) {
  return PostThreadMessageA(threadId, WM_QUIT, 0, 0);
}

} // namespace

TEST(Program, OpensItsWindowAsLargeAsTheScreen) {
  DWORD processId = 0, threadId = 0;
  RunningProgram program = StartProgram(QUENDRIL_PROGRAM, processId, threadId);
  ASSERT_TRUE(program) << "CreateProcessA failed: " << GetLastError();
  HWND window = WaitForMainWindow(program.get(), processId);
  ASSERT_TRUE(window) << (FindProcessWindow(processId, "glClass")
                              ? "its glClass window was never shown"
                              : "no window of class glClass");

  EXPECT_EQ(FindWindowA("glClass", "Quendril"), window);
  char text[64] = "";
  GetClassNameA(window, text, sizeof text);
  EXPECT_STREQ(text, "glClass");
  GetWindowTextA(window, text, sizeof text);
  EXPECT_STREQ(text, "Quendril");

  const LONG style = GetWindowLongA(window, GWL_STYLE);
  const std::pair<const char*, LONG> present[] = {{"WS_SYSMENU", WS_SYSMENU},
                                                  {"WS_CAPTION", WS_CAPTION}};
  for (const auto& bit : present) {
    EXPECT_EQ(style & bit.second, bit.second) << bit.first << " missing from " << std::hex << style;
  }
  const std::pair<const char*, LONG> absent[] = {{"WS_THICKFRAME", WS_THICKFRAME},
                                                 {"WS_MINIMIZEBOX", WS_MINIMIZEBOX},
                                                 {"WS_MAXIMIZEBOX", WS_MAXIMIZEBOX},
                                                 {"WS_POPUP", static_cast<LONG>(WS_POPUP)},
                                                 {"WS_CHILD", WS_CHILD}};
  for (const auto& bit : absent) {
    EXPECT_EQ(style & bit.second, 0) << bit.first << " set in " << std::hex << style;
  }

  RECT placed = {};
  ASSERT_TRUE(GetWindowRect(window, &placed));
  EXPECT_EQ(placed.left, 0);
  EXPECT_EQ(placed.top, 0);
  EXPECT_EQ(placed.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(placed.bottom, GetSystemMetrics(SM_CYSCREEN));
}

TEST(Program, GoesOnAfterKeys) {
  DWORD processId = 0, threadId = 0;
  RunningProgram program = StartProgram(QUENDRIL_PROGRAM, processId, threadId);
  ASSERT_TRUE(program) << "CreateProcessA failed: " << GetLastError();
  HWND window = WaitForMainWindow(program.get(), processId);
  ASSERT_TRUE(window) << "no shown window of class glClass";

  const std::pair<const char*, WPARAM> keys[] = {{"Escape", VK_ESCAPE},
                                                 {"A", 'A'},
                                                 {"Return", VK_RETURN},
                                                 {"Space", VK_SPACE},
                                                 {"F4 without Alt", VK_F4}};
  for (const auto& key : keys) {
    SCOPED_TRACE(key.first);
    ASSERT_TRUE(PostMessageA(window, WM_KEYDOWN, key.second, KeyData(key.second, false)));
    ASSERT_TRUE(PostMessageA(window, WM_KEYUP, key.second, KeyData(key.second, true)));
    EXPECT_TRUE(LetPostedMessagesBeHandled(window));
    EXPECT_EQ(WaitForSingleObject(program.get(), 500), static_cast<DWORD>(WAIT_TIMEOUT))
        << "the program ended";
    ASSERT_TRUE(IsWindow(window)) << "the window is gone";
  }
}

TEST(Program, EndsWithZeroWhenClosed) {
  const std::pair<const char*, bool (*)(HWND, DWORD)> ways[] = {
      {"system menu command SC_CLOSE", CloseBySystemMenuCommand},
      {"Alt+F4", CloseByAltF4},
      {"WM_CLOSE", CloseByCloseMessage},
      {"WM_QUIT from another program", QuitFromAnotherProgram}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.first);
    DWORD processId = 0, threadId = 0;
    RunningProgram program = StartProgram(QUENDRIL_PROGRAM, processId, threadId);
    ASSERT_TRUE(program) << "CreateProcessA failed: " << GetLastError();
    HWND window = WaitForMainWindow(program.get(), processId);
    if (!window) {
      ADD_FAILURE() << "no shown window of class glClass";
      continue;
    }
    EXPECT_TRUE(way.second(window, threadId)) << "could not send it, or it had no effect";
    EXPECT_EQ(WaitForExitCode(program.get()), 0u);
  }
}

TEST(Program, TellsAndEndsWithZeroWhenItsClassCannotBeRegistered) {
  DWORD processId = 0, threadId = 0;
  RunningProgram program = StartProgram(REGISTER_CLASS_FIRST_PROGRAM, processId, threadId);
  ASSERT_TRUE(program) << "CreateProcessA failed: " << GetLastError();
  HWND box = WaitForMessageBox(program.get(), processId);
  ASSERT_TRUE(box) << "no message box";

  EXPECT_EQ(MessageBoxText(box), "WndClass could not be registered !");
  EXPECT_FALSE(FindProcessWindow(processId, "glClass"));
  EXPECT_FALSE(FindWindowA("glClass", "Quendril"));
  PressOk(box);
  EXPECT_EQ(WaitForExitCode(program.get()), 0u);
}

// Run with the GL and GLU libraries made unloadable, so that no pair of them can be loaded.
TEST(ProgramWithoutLibraries, TellsWhatItTriedAndEndsWithNonZero) {
  DWORD processId = 0, threadId = 0;
  RunningProgram program = StartProgram(QUENDRIL_PROGRAM, processId, threadId);
  ASSERT_TRUE(program) << "CreateProcessA failed: " << GetLastError();
  HWND box = WaitForMessageBox(program.get(), processId);
  ASSERT_TRUE(box) << "no message box";

  const std::string text = MessageBoxText(box);
  // The layer's record of why follows: each pair, and each file of it.
  const char* const said[] = {"OpenGL could not be loaded",
                              "OpenGL.DLL",
                              "GLU.DLL",
                              "OpenGL32.DLL",
                              "GLU32.DLL",
                              "could be loaded: no OpenGL library pair loads: OpenGL.DLL",
                              "pair loads: OpenGL.DLL with GLU.DLL (OpenGL.DLL: ",
                              "; GLU.DLL: ",
                              "), OpenGL32.DLL with GLU32.DLL (OpenGL32.DLL: ",
                              "; GLU32.DLL: "};
  for (const char* part : said) {
    EXPECT_NE(text.find(part), std::string::npos) << "\"" << part << "\" not in: " << text;
  }
  EXPECT_FALSE(FindProcessWindow(processId, "glClass")) << "its window outlived the failed start";
  PressOk(box);
  const DWORD exitCode = WaitForExitCode(program.get());
  EXPECT_NE(exitCode, 0u);
  EXPECT_NE(exitCode, static_cast<DWORD>(STILL_ACTIVE)) << "it did not end";
}

namespace {

// What the binding layer in this process answers beside the fakes of a scenario: which GL
// library it took, whether it made a context, and whether the first context's properties are
// recorded (false: still pending).
struct LayerAnswer {
  std::string library;
  bool context;
  bool recorded;
};

bool operator==(const LayerAnswer& left, const LayerAnswer& right) {
  return left.library == right.library && left.context == right.context &&
         left.recorded == right.recorded;
}

std::ostream& operator<<(std::ostream& stream, const LayerAnswer& answer) {
  return stream << "{" << answer.library << ", context " << answer.context << ", recorded "
                << answer.recorded << "}";
}

// The fakes answer as the environment says when they are loaded, here as in the programs.
LayerAnswer AskTheLayer(const char* scenario) {
  const std::string folder = WindowsPath(std::string(FIXTURE_ROOT) + "/" + scenario);
  const std::wstring wideFolder(folder.begin(), folder.end());
  const DLL_DIRECTORY_COOKIE cookie = AddDllDirectory(wideFolder.c_str());
  LayerAnswer answer = {"none", false, false};
  // A window of the system's own STATIC class: a pixel format can be set once per window.
  HWND window = CreateWindowExA(0, "STATIC", "Layer", WS_POPUP, 0, 0, 64, 64, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  HDC dc = window ? GetDC(window) : nullptr;
  if (cookie && dc && OpenGL::LoadGLLibraries()) {
    answer.library = OpenGL::GLLibraryHandle == GetModuleHandleA("OpenGL.DLL")     ? "OpenGL.DLL"
                     : OpenGL::GLLibraryHandle == GetModuleHandleA("OpenGL32.DLL") ? "OpenGL32.DLL"
                                                                                   : "another";
    HGLRC context = OpenGL::CreateGLContext(dc, OpenGL::DoubleBuffered, 0, 0);
    answer.context = context != nullptr;
    answer.recorded = !OpenGL::FirstContextPending;
    OpenGL::DestroyGLContext(context);
  }
  OpenGL::UnloadGLLibraries();
  if (dc) {
    ReleaseDC(window, dc);
  }
  if (window) {
    DestroyWindow(window);
  }
  if (cookie) {
    RemoveDllDirectory(cookie);
  }
  return answer;
}

// One misbehaviour of the fakes and what each of the three answers to it.
struct Misbehaviour {
  const char* scenario;
  // FIXTURE_FAIL: the fake GL calls that fail, with error 2000 (ERROR_INVALID_PIXEL_FORMAT).
  const char* failing;
  // FIXTURE_PIXEL_FORMAT_COUNT: how many pixel formats the fake claims; empty for its own.
  const char* formatCount;
  LayerAnswer layer;
  // The program's one message (null: it draws, and ends with 0 when closed; {bits}: the
  // display's bits per pixel) and exit code.
  const char* message;
  DWORD exitCode;
  // The information program's exit code and the start of its one line on standard error
  // (empty: none).
  DWORD infoExitCode;
  const char* infoError;
};

// Each message ends with the layer's record of why; the fake's failing calls leave error 2000,
// which Wine has no text for.
#define NO_FORMAT                                                                                  \
  "OpenGL cannot draw in the window: no pixel format could be chosen and set for it "              \
  "(ChoosePixelFormat or SetPixelFormat failed): "

const Misbehaviour Misbehaviours[] = {
    // Exports missing: a pair without what a context needs gives way to the system's.
    {"empty-gl", "", "", {"OpenGL32.DLL", true, true}, nullptr, 0, 0, ""},
    {"empty-glu", "", "", {"OpenGL32.DLL", true, true}, nullptr, 0, 0, ""},
    // A mini-driver without some of OpenGL 1.1 is taken; the program cannot draw with it.
    {"gl-without-some-frame-functions",
     "",
     "",
     {"OpenGL.DLL", true, true},
     "OpenGL lacks functions that Quendril draws with: glHint glRotatef glNormal3f.",
     1,
     0,
     ""},
    // The fake as it is, and claiming 2^31-1 pixel formats (read up to a cap).
    {"pair-own-setpixelformat", "", "", {"OpenGL.DLL", true, true}, nullptr, 0, 0, ""},
    {"pair-own-setpixelformat", "", "2147483647", {"OpenGL.DLL", true, true}, nullptr, 0, 0, ""},
    // Failing calls.
    {"pair-own-setpixelformat",
     "wglChoosePixelFormat SetPixelFormat wglCreateContext",
     "",
     {"OpenGL.DLL", false, false},
     NO_FORMAT "no pixel format offers OpenGL on this {bits}-bit display.",
     1,
     3,
     "QuendrilGLInfo: no rendering context can be made: the pixel format choice failed (error "
     "2000"},
    {"pair-own-setpixelformat",
     "SetPixelFormat wglCreateContext",
     "",
     {"OpenGL.DLL", false, false},
     NO_FORMAT "SetPixelFormat refused pixel format 1: error 2000.",
     1,
     3,
     "QuendrilGLInfo: no rendering context can be made: SetPixelFormat failed (error 2000"},
    {"pair-own-setpixelformat",
     "wglCreateContext",
     "",
     {"OpenGL.DLL", false, false},
     "OpenGL cannot draw in the window: wglCreateContext made no rendering context: "
     "wglCreateContext failed on pixel format 1: error 2000.",
     1,
     3,
     "QuendrilGLInfo: no rendering context can be made: wglCreateContext failed (error 2000"},
    {"pair-own-setpixelformat",
     "wglMakeCurrent",
     "",
     {"OpenGL.DLL", true, false},
     "OpenGL cannot draw in the window: wglMakeCurrent could not make its rendering context "
     "current: wglMakeCurrent failed: error 2000.",
     1,
     3,
     "QuendrilGLInfo: no rendering context can be made: wglMakeCurrent failed (error 2000"},
    // wglMakeCurrent succeeds, yet wglGetCurrentContext answers null (and leaves error 2000,
    // which no failing call set): no step failed, and no code is given.
    {"pair-own-setpixelformat",
     "wglGetCurrentContext",
     "",
     {"OpenGL.DLL", true, true},
     "OpenGL cannot draw in the window: its rendering context did not become current, though "
     "wglMakeCurrent succeeded.",
     1,
     3,
     "QuendrilGLInfo: no rendering context can be made: the context did not become current\n"},
};
#undef NO_FORMAT

} // namespace

// Beside libraries of its own that load but lack functions or fail a call (chosen through the
// fake's environment), the layer takes the next pair or answers no context, the program draws
// or says why it cannot and ends with 1, and the information program names the failed step.
TEST(ProgramWithFakeLibraries, EachMisbehaviourIsAnsweredByTheLayerTheProgramAndTheInformation) {
  int number = 0;
  for (const Misbehaviour& fault : Misbehaviours) {
    SCOPED_TRACE(std::string(fault.scenario) + ", failing: " + fault.failing +
                 ", formats: " + fault.formatCount);
    const std::string copy = CopyBesideFakes(fault.scenario, ++number);
    ASSERT_FALSE(copy.empty()) << "the programs and their fakes could not be copied";
    SetEnvironmentVariableA("FIXTURE_FAIL", *fault.failing ? fault.failing : nullptr);
    SetEnvironmentVariableA("FIXTURE_PIXEL_FORMAT_COUNT",
                            *fault.formatCount ? fault.formatCount : nullptr);

    EXPECT_EQ(fault.layer, AskTheLayer(fault.scenario));

    const auto [infoExitCode, infoError] = RunInformationProgram(copy);
    EXPECT_EQ(fault.infoExitCode, infoExitCode) << infoError;
    if (*fault.infoError) {
      EXPECT_EQ(0u, infoError.find(fault.infoError)) << infoError;
      EXPECT_EQ(infoError.find('\n'), infoError.size() - 1) << "not one line: " << infoError;
      EXPECT_EQ(std::string::npos, infoError.find("%1")) << infoError;
      // A code the system has no text for is given once, not again as its own text.
      EXPECT_EQ(std::string::npos, infoError.find(": error ")) << infoError;
    } else {
      EXPECT_EQ("", infoError);
    }

    DWORD processId = 0, threadId = 0;
    RunningProgram program = StartProgram(copy.c_str(), processId, threadId);
    SetEnvironmentVariableA("FIXTURE_FAIL", nullptr);
    SetEnvironmentVariableA("FIXTURE_PIXEL_FORMAT_COUNT", nullptr);
    ASSERT_TRUE(program) << "CreateProcessA failed: " << GetLastError();
    if (fault.message) {
      HWND box = WaitForMessageBox(program.get(), processId);
      EXPECT_TRUE(box) << "no message box";
      if (box) {
        std::string expected = fault.message;
        if (const auto bits = expected.find("{bits}"); bits != std::string::npos) {
          HDC screen = GetDC(nullptr);
          expected.replace(bits, 6, std::to_string(GetDeviceCaps(screen, BITSPIXEL)));
          ReleaseDC(nullptr, screen);
        }
        EXPECT_EQ(expected, MessageBoxText(box));
        EXPECT_FALSE(FindProcessWindow(processId, "glClass")) << "its window outlived the start";
        PressOk(box);
      }
    } else {
      HWND window = WaitForMainWindow(program.get(), processId);
      EXPECT_TRUE(window) << "no shown window of class glClass";
      if (window) {
        EXPECT_TRUE(CloseByCloseMessage(window, threadId));
      }
    }
    EXPECT_EQ(fault.exitCode, WaitForExitCode(program.get()));
    program.reset();
    RemoveCopy(copy);
  }
}
