#pragma once

// What the binding layer's fixture-driven tests share: choosing a scenario of fake libraries,
// talking to the fake "OpenGL.DLL" and "GLU.DLL", device contexts of each kind, and the
// entry-point variables by name.

#include "WindowsShared.h"
#include "fixtures/FixtureText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

template <typename EntryPoint>
FARPROC AsProc(EntryPoint entryPoint) {
  return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(entryPoint));
}

// A value to poke into an entry-point variable: an address that no lookup gives.
template <typename EntryPoint>
EntryPoint PokedAddress() {
  return reinterpret_cast<EntryPoint>(reinterpret_cast<void (*)()>(&DefWindowProcA));
}

// The folder of a scenario under the fixture root, e.g. "pair" or "gl-only".
std::wstring ScenarioFolder(const char* scenario);
// Adds the scenario's folder to the DLL search until LeaveScenarios.
void UseScenario(const char* scenario);
void LeaveScenarios();

// How often the fake module ("OpenGL.DLL" or "GLU.DLL") was loaded into this process, and the
// error mode that its last load met; both outlive the module.
int FixtureLoads(const char* module);
UINT FixtureErrorModeAtLoad(const char* module);

// The fake GL's log of calls (the fake GLU writes into it too), and its answers.
std::vector<std::string> FixtureCalls();
std::vector<std::string> FixtureCallsNamed(const char* name);
void ClearFixtureCalls();
void SetFakeString(GLenum name, const char* text);
void SetFakeGluString(GLenum name, const char* text);
void SetFakeContextResult(HGLRC context);
void SetFakeChosenFormat(int format);
PIXELFORMATDESCRIPTOR FakeLastRequest();
void SetFakeDescription(int format, const PIXELFORMATDESCRIPTOR& description);
void SetFakePixelFormatOf(HDC dc, int format);
void SetFakeProcAddress(const char* name, INT_PTR address);
INT_PTR FakeProcAddress(const char* name, int format);
UINT FakeErrorModeAtLoad();
void SetFakeInteger(GLenum name, int value);
// Names separated by spaces that glGetStringi gives (GL_NUM_EXTENSIONS of them); null for none.
void SetFakeIndexedExtensions(const char* names);
// The WGL extension list; null: wglGetProcAddress offers no function that gives one.
void SetFakeWGLExtensions(const char* names);
// The fake GL call of that name fails from now on, leaving the error code; 0 mends it.
void SetFakeFailingCall(const char* name, DWORD error);
// The same, leaving no error code; false mends it.
void SetFakeSilentlyFailingCall(const char* name, bool fails);
// From now on until the fake GL is freed, it counts the palettes this program makes and
// deletes; the counts outlive it.
void WatchFakePalettes();
int FixturePalettesMade();
int FixturePalettesDeleted();

// What the fake's WGL extension functions answer (each offered only where the WGL list names its
// extension): the format wglChoosePixelFormatARB finds (0: none), a format's attribute for
// wglGetPixelFormatAttribivARB, and the newest version wglCreateContextAttribsARB gives
// (major * 10 + minor; above it ERROR_INVALID_VERSION_ARB). Contexts made and not deleted.
void SetFakeChosenFormatARB(int format);
void SetFakeFormatAttribute(int format, int name, int value);
void SetFakeHighestContextVersion(int version);
// The version text that the contexts wglCreateContextAttribsARB made answer; null: GL_VERSION's.
void SetFakeAttributeContextVersion(const char* version);
int FakeLiveContexts();

// From now on, each context wglCreateContextAttribsARB makes answers its own version, flags and
// profile mask while current: what it was asked for, and for a version before 3.2 the newest
// compatibility context (SetFakeHighestContextVersion).
void SetFakeAnswerByContext(bool on);
// From now on, the made-up addresses wglGetProcAddress gives differ per kind of context too (each
// kind SetFakeAnswerByContext lets a context answer), not only per pixel format.
void SetFakeAddressesByKind(bool on);
// glGetStringi past its list: a made-up name for every index below GL_NUM_EXTENSIONS, and null
// at one index (-1: none).
void SetFakeMadeUpExtensions(bool on);
void SetFakeNullExtensionAt(int index);

// Loads the pair with its own SetPixelFormat, offers the WGL extensions CreateGLContextFor uses,
// lets each context it makes answer its own kind (the newest version 4.5, GL_ARB_debug_output
// listed), and opens a window's device context whose pixel format, set already,
// meets the default request: every context made there shares that format.
constexpr int KindsPixelFormat = 9;
HDC LoadFakeForContextKinds();
// After it, a memory device context of another pixel format set already that meets it too.
constexpr int KindsOtherPixelFormat = 10;
HDC OpenOtherDCForContextKinds();

// Device contexts of each kind that CreateGLContext tells apart; CloseTestDC ends any of them.
HDC OpenWindowDC();
HDC OpenMemoryDC();
HDC OpenMetafileDC();
HDC OpenEnhancedMetafileDC();
void CloseTestDC(HDC dc);

// Every entry-point variable with its name: the core table's 448, then the extension table's 40.
std::vector<std::pair<std::string, FARPROC>> CoreEntryPoints();
std::vector<std::pair<std::string, FARPROC>> ExtensionEntryPoints();
// The names of the variables of both tables that are not null.
std::vector<std::string> SetEntryPoints();

// Each case starts with nothing loaded and ends so: libraries unloaded, scenario folders
// removed from the search, the current directory and the error mode as they were.
class BindingCase : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

private:
  UINT SavedErrorMode = 0;
  std::wstring SavedDirectory;
};
