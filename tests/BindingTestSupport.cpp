/*
 * Test code steers fake "OpenGL.DLL" and "GLU.DLL" modules through the extra functions they
 * export. A case first calls UseScenario to put a folder of fakes on the DLL search, then loads
 * the libraries, and only then uses the SetFake helpers, since these look up their export in the
 * loaded module at each call. Load and palette counts come from environment variables instead, so
 * they can be read with no fake loaded. The rest opens and closes device contexts and lists the
 * entry-point variables, while BindingCase undoes the process-wide changes after each case.
 */
#include "BindingTestSupport.h"

#include <cstdlib>

namespace {

// One cookie per folder added, kept because RemoveDllDirectory takes the cookie and not the path.
std::vector<DLL_DIRECTORY_COOKIE> AddedDirectories;
// The window behind OpenWindowDC's device context, which CloseTestDC needs to release it. Only one
// is remembered, so close one window's context before opening the next.
HWND TestWindow = nullptr;

// An export of the loaded fake module; a missing one fails the case instead of crashing it.
template <typename Function>
Function FixtureExport(const char* module, const char* name) {
  // GetModuleHandleA takes no reference, so looking up an export cannot keep a fake loaded past
  // the unload that TearDown checks.
  HMODULE library = GetModuleHandleA(module);
  const FARPROC address = library ? GetProcAddress(library, name) : nullptr;
  if (!address) {
    // ADD_FAILURE records the failure without returning, so the caller gets null and must test it
    // before calling.
    ADD_FAILURE() << module << " is not loaded or has no export " << name;
  }
  // The compiler cannot check the type asked for against the export, so each caller must spell the
  // fake's exact signature. The step through void (*)() keeps compilers from warning about a cast
  // between unlike function types.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
}

// Reads the process's environment block directly, not the C runtime's copy that getenv uses. An
// unset variable gives an empty text; a value must fit in 63 characters and the closing null.
std::string EnvironmentText(const std::string& name) {
  char text[64] = "";
  return GetEnvironmentVariableA(name.c_str(), text, sizeof text) ? text : "";
}

} // namespace

std::wstring ScenarioFolder(const char* scenario) {
  std::string folder = std::string(FIXTURE_ROOT) + "/" + scenario;
  for (char& character : folder) {
    if (character == '/') {
      // Windows' library loading functions want backslashes: a root "D:/f" with the scenario
      // "pair" becomes "D:\f\pair".
      character = '\\';
    }
  }
  // Widens character by character without a code page, which is right only for ASCII paths.
  return std::wstring(folder.begin(), folder.end());
}

void UseScenario(const char* scenario) {
  const std::wstring folder = ScenarioFolder(scenario);
  const bool hasGL =
      GetFileAttributesW((folder + L"\\OpenGL.DLL").c_str()) != INVALID_FILE_ATTRIBUTES;
  const bool hasGLU =
      GetFileAttributesW((folder + L"\\GLU.DLL").c_str()) != INVALID_FILE_ATTRIBUTES;
  // One fake is enough, so that scenarios with a single library pass. ASSERT_TRUE leaves only this
  // function; the calling test goes on with the failure recorded.
  ASSERT_TRUE(hasGL || hasGLU) << "no fake library in the scenario folder " << scenario;
  // Windows does not specify the order in which several added folders are searched, so two
  // scenarios holding the same library should not be active together.
  const DLL_DIRECTORY_COOKIE cookie = AddDllDirectory(folder.c_str());
  ASSERT_NE(nullptr, cookie) << "AddDllDirectory refused the scenario folder " << scenario;
  AddedDirectories.push_back(cookie);
}

void LeaveScenarios() {
  for (DLL_DIRECTORY_COOKIE cookie : AddedDirectories) {
    RemoveDllDirectory(cookie);
  }
  // Each cookie is good for one removal; emptying the list makes a second call harmless.
  AddedDirectories.clear();
}

int FixtureLoads(const char* module) {
  // With no variable set, atoi reads an empty text and gives 0: never loaded.
  return std::atoi(EnvironmentText(std::string("FIXTURE_LOADS_") + module).c_str());
}

UINT FixtureErrorModeAtLoad(const char* module) {
  return static_cast<UINT>(std::strtoul(
      EnvironmentText(std::string("FIXTURE_ERROR_MODE_") + module).c_str(), nullptr, 10));
}

std::vector<std::string> FixtureCalls() {
  std::vector<std::string> calls;
  const auto count = FixtureExport<int (*)()>("OpenGL.DLL", "FixtureCallCount");
  const auto call = FixtureExport<const char* (*)(int)>("OpenGL.DLL", "FixtureCall");
  if (count && call) {
    for (int index = 0; index < count(); ++index) {
      // The text is copied into a std::string, so the list outlasts ClearFixtureCalls and the
      // unloading of the fake.
      calls.push_back(call(index));
    }
  }
  return calls;
}

std::vector<std::string> FixtureCallsNamed(const char* name) {
  std::vector<std::string> named;
  // The space ends the name: "glGetString" finds "glGetString 0x1f02" but no entry of
  // glGetStringi. An entry without arguments has no space and is matched by the plain comparison
  // below.
  const std::string prefix = std::string(name) + " ";
  for (const std::string& call : FixtureCalls()) {
    if (call == name || call.compare(0, prefix.size(), prefix) == 0) {
      named.push_back(call);
    }
  }
  return named;
}

void ClearFixtureCalls() {
  if (const auto clear = FixtureExport<void (*)()>("OpenGL.DLL", "FixtureClearCalls")) {
    clear();
  }
}

void SetFakeString(GLenum name, const char* text) {
  if (const auto set =
          FixtureExport<void (*)(unsigned, const char*)>("OpenGL.DLL", "FixtureSetString")) {
    set(name, text);
  }
}

void SetFakeGluString(GLenum name, const char* text) {
  if (const auto set =
          FixtureExport<void (*)(unsigned, const char*)>("GLU.DLL", "FixtureSetGluString")) {
    set(name, text);
  }
}

void SetFakeContextResult(HGLRC context) {
  if (const auto set = FixtureExport<void (*)(HGLRC)>("OpenGL.DLL", "FixtureSetContextResult")) {
    set(context);
  }
}

void SetFakeChosenFormat(int format) {
  if (const auto set = FixtureExport<void (*)(int)>("OpenGL.DLL", "FixtureSetChosenFormat")) {
    set(format);
  }
}

PIXELFORMATDESCRIPTOR FakeLastRequest() {
  // Zeroed first, so a missing export gives an all-zero request besides the recorded failure.
  PIXELFORMATDESCRIPTOR request = {};
  if (const auto get =
          FixtureExport<void (*)(PIXELFORMATDESCRIPTOR*)>("OpenGL.DLL", "FixtureLastRequest")) {
    get(&request);
  }
  return request;
}

void SetFakeDescription(int format, const PIXELFORMATDESCRIPTOR& description) {
  if (const auto set = FixtureExport<void (*)(int, const PIXELFORMATDESCRIPTOR*)>(
          "OpenGL.DLL", "FixtureSetDescription")) {
    set(format, &description);
  }
}

void SetFakePixelFormatOf(HDC dc, int format) {
  if (const auto set = FixtureExport<void (*)(HDC, int)>("OpenGL.DLL", "FixtureSetPixelFormatOf")) {
    set(dc, format);
  }
}

void SetFakeProcAddress(const char* name, INT_PTR address) {
  if (const auto set =
          FixtureExport<void (*)(const char*, INT_PTR)>("OpenGL.DLL", "FixtureSetProcAddress")) {
    set(name, address);
  }
}

INT_PTR FakeProcAddress(const char* name, int format) {
  const auto get = FixtureExport<INT_PTR (*)(const char*, int)>("OpenGL.DLL", "FixtureProcAddress");
  return get ? get(name, format) : 0;
}

// Asks the loaded fake itself, whereas FixtureErrorModeAtLoad reads the environment and needs no
// module.
UINT FakeErrorModeAtLoad() {
  const auto get = FixtureExport<UINT (*)()>("OpenGL.DLL", "FixtureErrorModeAtLoad");
  return get ? get() : 0;
}

void SetFakeInteger(GLenum name, int value) {
  if (const auto set = FixtureExport<void (*)(unsigned, int)>("OpenGL.DLL", "FixtureSetInteger")) {
    set(name, value);
  }
}

void SetFakeIndexedExtensions(const char* names) {
  if (const auto set =
          FixtureExport<void (*)(const char*)>("OpenGL.DLL", "FixtureSetIndexedExtensions")) {
    set(names);
  }
}

void SetFakeWGLExtensions(const char* names) {
  if (const auto set =
          FixtureExport<void (*)(const char*)>("OpenGL.DLL", "FixtureSetWGLExtensions")) {
    set(names);
  }
}

void SetFakeFailingCall(const char* name, DWORD error) {
  if (const auto set =
          FixtureExport<void (*)(const char*, DWORD)>("OpenGL.DLL", "FixtureSetFailingCall")) {
    set(name, error);
  }
}

void WatchFakePalettes() {
  if (const auto watch = FixtureExport<void (*)()>("OpenGL.DLL", "FixtureWatchPalettes")) {
    watch();
  }
}

int FixturePalettesMade() {
  return std::atoi(EnvironmentText("FIXTURE_PALETTES_MADE").c_str());
}

int FixturePalettesDeleted() {
  return std::atoi(EnvironmentText("FIXTURE_PALETTES_DELETED").c_str());
}

void SetFakeChosenFormatARB(int format) {
  if (const auto set = FixtureExport<void (*)(int)>("OpenGL.DLL", "FixtureSetChosenFormatARB")) {
    set(format);
  }
}

void SetFakeFormatAttribute(int format, int name, int value) {
  if (const auto set =
          FixtureExport<void (*)(int, int, int)>("OpenGL.DLL", "FixtureSetFormatAttribute")) {
    set(format, name, value);
  }
}

void SetFakeSilentlyFailingCall(const char* name, bool fails) {
  if (const auto set = FixtureExport<void (*)(const char*, bool)>(
          "OpenGL.DLL", "FixtureSetSilentlyFailingCall")) {
    set(name, fails);
  }
}

void SetFakeAttributeContextVersion(const char* version) {
  if (const auto set =
          FixtureExport<void (*)(const char*)>("OpenGL.DLL", "FixtureSetAttributeContextVersion")) {
    set(version);
  }
}

void SetFakeHighestContextVersion(int version) {
  if (const auto set =
          FixtureExport<void (*)(int)>("OpenGL.DLL", "FixtureSetHighestContextVersion")) {
    set(version);
  }
}

// A fake without these exports would leave a test checking nothing: that is a failure.
void SetFakeAnswerByContext(bool on) {
  const auto set = FixtureExport<void (*)(int)>("OpenGL.DLL", "FixtureAnswerByContext");
  ASSERT_NE(nullptr, set) << "the fake GL is not loaded";
  set(on ? 1 : 0);
}

void SetFakeAddressesByKind(bool on) {
  const auto set = FixtureExport<void (*)(int)>("OpenGL.DLL", "FixtureAddressesByKind");
  ASSERT_NE(nullptr, set) << "the fake GL is not loaded";
  set(on ? 1 : 0);
}

void SetFakeMadeUpExtensions(bool on) {
  const auto set = FixtureExport<void (*)(int)>("OpenGL.DLL", "FixtureSetMadeUpExtensions");
  ASSERT_NE(nullptr, set) << "the fake GL is not loaded";
  set(on ? 1 : 0);
}

void SetFakeNullExtensionAt(int index) {
  const auto set = FixtureExport<void (*)(int)>("OpenGL.DLL", "FixtureSetNullExtensionAt");
  ASSERT_NE(nullptr, set) << "the fake GL is not loaded";
  set(index);
}

namespace {

// A format that meets the default request, on a window or a bitmap.
void OfferFormatForContextKinds(int format) {
  const std::pair<int, int> attributes[] = {
      {WGL_SUPPORT_OPENGL_ARB, 1}, {WGL_DRAW_TO_WINDOW_ARB, 1},
      {WGL_DRAW_TO_BITMAP_ARB, 1}, {WGL_PIXEL_TYPE_ARB, WGL_TYPE_RGBA_ARB},
      {WGL_DOUBLE_BUFFER_ARB, 1},  {WGL_COLOR_BITS_ARB, 32},
      {WGL_ALPHA_BITS_ARB, 8},     {WGL_DEPTH_BITS_ARB, 24},
      {WGL_STENCIL_BITS_ARB, 8}};
  for (const auto& [name, value] : attributes) {
    SetFakeFormatAttribute(format, name, value);
  }
}

} // namespace

HDC LoadFakeForContextKinds() {
  UseScenario("pair-own-setpixelformat");
  // The load must come before the setters below, which find their exports in the loaded module.
  // EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a value.
  EXPECT_TRUE(OpenGL::LoadGLLibraries());
  SetFakeWGLExtensions("WGL_ARB_extensions_string WGL_ARB_create_context "
                       "WGL_ARB_create_context_profile WGL_ARB_pixel_format");
  SetFakeAnswerByContext(true);
  SetFakeHighestContextVersion(45);
  SetFakeIndexedExtensions("GL_ARB_debug_output");
  const HDC dc = OpenWindowDC();
  SetFakePixelFormatOf(dc, KindsPixelFormat);
  OfferFormatForContextKinds(KindsPixelFormat);
  return dc;
}

HDC OpenOtherDCForContextKinds() {
  const HDC dc = OpenMemoryDC();
  SetFakePixelFormatOf(dc, KindsOtherPixelFormat);
  OfferFormatForContextKinds(KindsOtherPixelFormat);
  return dc;
}

int FakeLiveContexts() {
  const auto get = FixtureExport<int (*)()>("OpenGL.DLL", "FixtureLiveContexts");
  // No count is negative, so -1 cannot pass for "no contexts left" in a test that expects 0.
  return get ? get() : -1;
}

HDC OpenWindowDC() {
  // A window of the system's own STATIC class: no class of ours to register, never shown.
  TestWindow = CreateWindowExA(0, "STATIC", "Binding test", WS_POPUP, 0, 0, 64, 64, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  // Null when the window could not be made; GetDC(nullptr) would give the whole screen's device
  // context instead.
  return TestWindow ? GetDC(TestWindow) : nullptr;
}

HDC OpenMemoryDC() {
  return CreateCompatibleDC(nullptr);
}

HDC OpenMetafileDC() {
  return CreateMetaFileA(nullptr);
}

HDC OpenEnhancedMetafileDC() {
  return CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
}

void CloseTestDC(HDC dc) {
  // The handle's own type picks the matching way to end it. Null or an invalid handle has type 0
  // and falls to the default, which does nothing.
  switch (GetObjectType(dc)) {
  case OBJ_DC:
    // The context is released while its window still exists. Both calls belong on the thread that
    // ran OpenWindowDC, as Windows requires of ReleaseDC and DestroyWindow.
    ReleaseDC(TestWindow, dc);
    DestroyWindow(TestWindow);
    TestWindow = nullptr;
    break;
  case OBJ_MEMDC:
    DeleteDC(dc);
    break;
  case OBJ_METADC:
    // Closing ends the device context but returns a metafile handle, which must be deleted in
    // turn.
    DeleteMetaFile(CloseMetaFile(dc));
    break;
  case OBJ_ENHMETADC:
    DeleteEnhMetaFile(CloseEnhMetaFile(dc));
    break;
  default:
    break;
  }
}

std::vector<std::pair<std::string, FARPROC>> CoreEntryPoints() {
  std::vector<std::pair<std::string, FARPROC>> entryPoints;
// Pairs a variable's name with its value at this moment; a later load or context switch does not
// change a list already taken. The macro stays defined for ExtensionEntryPoints, which must
// therefore follow this function.
#define NOTE_ENTRY_POINT(Result, Name, Parameters)                                                 \
  entryPoints.emplace_back(#Name, AsProc(OpenGL::Name));
// Drops LookupName, so an aliased entry is listed under its variable's name.
#define NOTE_ALIASED_ENTRY_POINT(Result, Name, LookupName, Parameters)                             \
  NOTE_ENTRY_POINT(Result, Name, Parameters)
  QUENDRILGL_GL11_ENTRY_POINTS(NOTE_ENTRY_POINT)
  QUENDRILGL_WGL_ENTRY_POINTS(NOTE_ENTRY_POINT, NOTE_ALIASED_ENTRY_POINT)
  QUENDRILGL_GL12_ENTRY_POINTS(NOTE_ENTRY_POINT)
  QUENDRILGL_GLU_ENTRY_POINTS(NOTE_ENTRY_POINT)
  QUENDRILGL_PIXEL_FORMAT_ENTRY_POINTS(NOTE_ENTRY_POINT)
#undef NOTE_ALIASED_ENTRY_POINT
  return entryPoints;
}

std::vector<std::pair<std::string, FARPROC>> ExtensionEntryPoints() {
  std::vector<std::pair<std::string, FARPROC>> entryPoints;
  QUENDRILGL_EXTENSION_ENTRY_POINTS(NOTE_ENTRY_POINT)
#undef NOTE_ENTRY_POINT
  return entryPoints;
}

std::vector<std::string> SetEntryPoints() {
  std::vector<std::string> names;
  for (const auto& table : {CoreEntryPoints(), ExtensionEntryPoints()}) {
    for (const auto& [name, address] : table) {
      if (address) {
        names.push_back(name);
      }
    }
  }
  // Core names come before extension names, each in table order; the list is empty when every
  // variable is null.
  return names;
}

void BindingCase::SetUp() {
  SavedErrorMode = GetErrorMode();
  wchar_t directory[MAX_PATH] = L"";
  GetCurrentDirectoryW(MAX_PATH, directory);
  SavedDirectory = directory;
}

void BindingCase::TearDown() {
  // Runs even after a failed assertion ended the test body. Unloading comes first, so the module
  // checks at the end show whether a reference to a fake was left over.
  OpenGL::UnloadGLLibraries();
  LeaveScenarios();
  SetCurrentDirectoryW(SavedDirectory.c_str());
  SetErrorMode(SavedErrorMode);
  EXPECT_EQ(nullptr, GetModuleHandleA("OpenGL.DLL")) << "a fake library stayed loaded";
  EXPECT_EQ(nullptr, GetModuleHandleA("GLU.DLL")) << "a fake library stayed loaded";
}
