// Starts the real program as a user would and watches it from outside: its window, how it reacts
// to keys and to each way of closing, and the messages it shows when it cannot start.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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

// A copy of the program in a folder of its own beside the fake libraries of a scenario, where
// it finds them first; empty when it cannot be made. RemoveCopy takes it away again.
std::string CopyBesideFakes(const char* scenario, int number) {
  std::string program = WindowsPath(QUENDRIL_PROGRAM);
  std::string folder =
      program.substr(0, program.find_last_of('\\')) + "\\fakes-" + std::to_string(number);
  std::string fakes = WindowsPath(std::string(FIXTURE_ROOT) + "/" + scenario);
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string copy = folder + "\\Quendril.exe";
  bool copied = CopyFileA(program.c_str(), copy.c_str(), FALSE);
  for (const char* library : {"OpenGL.DLL", "GLU.DLL"}) {
    copied = copied &&
             CopyFileA((fakes + "\\" + library).c_str(), (folder + "\\" + library).c_str(), FALSE);
  }
  return copied ? copy : std::string();
}

void RemoveCopy(const std::string& copy) {
  const std::string folder = copy.substr(0, copy.find_last_of('\\'));
  for (const char* file : {"Quendril.exe", "OpenGL.DLL", "GLU.DLL"}) {
    DeleteFileA((folder + "\\" + file).c_str());
  }
  RemoveDirectoryA(folder.c_str());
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
  const char* const said[] = {"OpenGL could not be loaded", "OpenGL.DLL", "GLU.DLL", "OpenGL32.DLL",
                              "GLU32.DLL"};
  for (const char* part : said) {
    EXPECT_NE(text.find(part), std::string::npos) << "\"" << part << "\" not in: " << text;
  }
  EXPECT_FALSE(FindProcessWindow(processId, "glClass")) << "its window outlived the failed start";
  PressOk(box);
  const DWORD exitCode = WaitForExitCode(program.get());
  EXPECT_NE(exitCode, 0u);
  EXPECT_NE(exitCode, static_cast<DWORD>(STILL_ACTIVE)) << "it did not end";
}

// Beside libraries of its own that load but lack functions or fail a call (chosen through the
// fake's environment), it either draws with the next pair or says why it cannot and ends.
TEST(ProgramWithFakeLibraries, DrawsWithAPairThatServesOrTellsWhyNotAndEndsWithNonZero) {
  const std::string noFormat = "OpenGL cannot draw in the window: no pixel format could be chosen "
                               "and set for it (ChoosePixelFormat or SetPixelFormat failed).";
  // The scenario, the calls of the fake GL that fail, and the message (null: it draws).
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"empty-gl", "", nullptr},
      {"empty-glu", "", nullptr},
      {"gl-without-some-frame-functions", "",
       "OpenGL lacks functions that Quendril draws with: glHint glRotatef glNormal3f."},
      {"pair-own-setpixelformat", "wglChoosePixelFormat SetPixelFormat wglCreateContext",
       noFormat.c_str()},
      {"pair-own-setpixelformat", "SetPixelFormat wglCreateContext", noFormat.c_str()},
      {"pair-own-setpixelformat", "wglCreateContext",
       "OpenGL cannot draw in the window: wglCreateContext made no rendering context."},
      {"pair-own-setpixelformat", "wglMakeCurrent",
       "OpenGL cannot draw in the window: wglMakeCurrent could not make its rendering context "
       "current."},
  };
  int number = 0;
  for (const auto& [scenario, failing, message] : cases) {
    SCOPED_TRACE(std::string(scenario) + ", failing: " + failing);
    const std::string copy = CopyBesideFakes(scenario, ++number);
    ASSERT_FALSE(copy.empty()) << "the program and its fakes could not be copied";
    SetEnvironmentVariableA("FIXTURE_FAIL", *failing ? failing : nullptr);
    DWORD processId = 0, threadId = 0;
    RunningProgram program = StartProgram(copy.c_str(), processId, threadId);
    SetEnvironmentVariableA("FIXTURE_FAIL", nullptr);
    ASSERT_TRUE(program) << "CreateProcessA failed: " << GetLastError();
    if (message) {
      HWND box = WaitForMessageBox(program.get(), processId);
      EXPECT_TRUE(box) << "no message box";
      if (box) {
        EXPECT_EQ(message, MessageBoxText(box));
        EXPECT_FALSE(FindProcessWindow(processId, "glClass")) << "its window outlived the start";
        PressOk(box);
      }
      const DWORD exitCode = WaitForExitCode(program.get());
      EXPECT_NE(exitCode, 0u);
      EXPECT_NE(exitCode, static_cast<DWORD>(STILL_ACTIVE)) << "it did not end";
    } else {
      HWND window = WaitForMainWindow(program.get(), processId);
      EXPECT_TRUE(window) << "no shown window of class glClass";
      if (window) {
        EXPECT_TRUE(CloseByCloseMessage(window, threadId));
        EXPECT_EQ(WaitForExitCode(program.get()), 0u);
      }
    }
    program.reset();
    RemoveCopy(copy);
  }
}
