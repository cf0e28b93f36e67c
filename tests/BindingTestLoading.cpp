// Loading and unloading the libraries and filling the two tables, against the fake libraries of
// tests/fixtures, each case in a scenario folder of its own.

#include "BindingTestSupport.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>

using namespace OpenGL;

namespace {

using BindingLoading = BindingCase;
// Run with Wine's opengl32 and glu32 switched off; see BindingTests.cmake.
using BindingWithoutLibraries = BindingCase;

// The flag limits the search to the system folder, so neither a scenario folder nor the current
// directory can supply the file. The result is null if the load fails; otherwise it holds a
// reference that the caller must free.
HMODULE SystemLibrary(const char* name) {
  return LoadLibraryExA(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// True if either library loads, so a false result means that both are switched off, which is what
// the cases without libraries need. Each reference is given back at once, so that asking does not
// leave a library loaded.
bool SystemLibrariesLoadable() {
  bool loadable = false;
  for (const char* name : {"OpenGL32.DLL", "GLU32.DLL"}) {
    if (HMODULE library = SystemLibrary(name)) {
      FreeLibrary(library);
      loadable = true;
    }
  }
  return loadable;
}

} // namespace

// The load counter is read before and after and just the difference is compared, so loads made by
// earlier cases do not matter.
TEST_F(BindingLoading, TheFirstPairFillsTheCoreTableWithItsExports) {
  UseScenario("pair");
  const int loads = FixtureLoads("OpenGL.DLL");
  ASSERT_TRUE(LoadGLLibraries());
  // GetModuleHandleA adds no reference and gives null for a module that is not mapped. It can
  // therefore be used to look at what is loaded without keeping it loaded.
  HMODULE gl = GetModuleHandleA("OpenGL.DLL");
  HMODULE glu = GetModuleHandleA("GLU.DLL");
  ASSERT_NE(nullptr, gl);
  ASSERT_NE(nullptr, glu);
  EXPECT_EQ(gl, GLLibraryHandle);
  EXPECT_EQ(glu, GLULibraryHandle);
  EXPECT_EQ(loads + 1, FixtureLoads("OpenGL.DLL"));

// Expands to one check for each entry: the variable must hold exactly what the library exports
// under that name. A function that the fake does not export must be null on both sides. The macro
// ends in its own semicolon because the lists put none between entries.
#define EXPECT_FROM_GL(Result, Name, Parameters)                                                   \
  EXPECT_EQ(GetProcAddress(gl, #Name), AsProc(OpenGL::Name)) << #Name;
// The export is looked up under the second name and compared with the variable of the first:
// wglUseFontBitmaps must hold the address of wglUseFontBitmapsA.
#define EXPECT_ALIAS_FROM_GL(Result, Name, LookupName, Parameters)                                 \
  EXPECT_EQ(GetProcAddress(gl, #LookupName), AsProc(OpenGL::Name)) << #Name;
#define EXPECT_FROM_GLU(Result, Name, Parameters)                                                  \
  EXPECT_EQ(GetProcAddress(glu, #Name), AsProc(OpenGL::Name)) << #Name;
  QUENDRILGL_GL11_ENTRY_POINTS(EXPECT_FROM_GL)
  QUENDRILGL_WGL_ENTRY_POINTS(EXPECT_FROM_GL, EXPECT_ALIAS_FROM_GL)
  QUENDRILGL_GL12_ENTRY_POINTS(EXPECT_FROM_GL)
  QUENDRILGL_GLU_ENTRY_POINTS(EXPECT_FROM_GLU)
#undef EXPECT_FROM_GLU
  // SetPixelFormat, which this fake lacks, falls back to gdi32's; see the case of its own.
#define EXPECT_FROM_GL_BUT_SET_PIXEL_FORMAT(Result, Name, Parameters)                              \
  if (std::string(#Name) != "SetPixelFormat") {                                                    \
    EXPECT_FROM_GL(Result, Name, Parameters)                                                       \
  }
  QUENDRILGL_PIXEL_FORMAT_ENTRY_POINTS(EXPECT_FROM_GL_BUT_SET_PIXEL_FORMAT)
#undef EXPECT_FROM_GL_BUT_SET_PIXEL_FORMAT
#undef EXPECT_ALIAS_FROM_GL
#undef EXPECT_FROM_GL

  // The fake exports only some functions: the comparisons above must not all be null with null.
  for (FARPROC exported : {AsProc(glEnable), AsProc(glRotatef), AsProc(OpenGL::wglMakeCurrent),
                           AsProc(OpenGL::wglGetProcAddress), AsProc(wglDescribePixelFormat),
                           AsProc(gluGetString), AsProc(gluPerspective)}) {
    EXPECT_NE(nullptr, exported);
  }
  EXPECT_EQ(nullptr, glAccum) << "the fake exports no glAccum";
  // The generic variables must hold the A export and not the W one, which has the same shape of
  // parameters but another character type behind it.
  EXPECT_EQ(AsProc(OpenGL::wglUseFontBitmapsA), AsProc(wglUseFontBitmaps));
  EXPECT_NE(AsProc(OpenGL::wglUseFontBitmapsW), AsProc(wglUseFontBitmaps));
  EXPECT_EQ(AsProc(OpenGL::wglUseFontOutlinesA), AsProc(wglUseFontOutlines));
  EXPECT_NE(AsProc(OpenGL::wglUseFontOutlinesW), AsProc(wglUseFontOutlines));
  for (const auto& [name, address] : ExtensionEntryPoints()) {
    EXPECT_EQ(nullptr, address) << name << " is resolved only by an activation";
  }
  // A fresh load also leaves the context state at its start: no context activated yet and no pixel
  // format remembered.
  EXPECT_TRUE(FirstContextPending);
  EXPECT_EQ(0, LastPixelFormat);
}

TEST_F(BindingLoading, CallsReachTheLibraryWithEveryArgumentIntact) {
  UseScenario("pair");
  ASSERT_TRUE(LoadGLLibraries());
  // Never used as a device context: the fake only writes it down.
  HDC dc = reinterpret_cast<HDC>(0x5d0c);
  // Each entry pairs a call with the one line the fake must log for it. Floating-point arguments
  // are logged as bit patterns, so a swapped, rounded or converted argument shows. For example,
  // -8.0f is -1 x 2^3, sign bit 1 and exponent 127 + 3 = 130, which gives c1000000; a double such
  // as 1.25 takes sixteen digits, 3ff4000000000000.
  const std::pair<std::function<void()>, std::string> calls[] = {
      {[] { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }, "glClear 0x4100"},
      {[] { glPushMatrix(); }, "glPushMatrix"},
      {[] { glTranslatef(0.0f, 0.0f, -8.0f); }, "glTranslatef 00000000 00000000 c1000000"},
      {[] { glRotatef(10.0f, 1.0f, 0.0f, 0.0f); }, "glRotatef 41200000 3f800000 00000000 00000000"},
      {[] { glBegin(GL_TRIANGLES); }, "glBegin 0x4"},
      {[] { glNormal3f(0.5f, -0.25f, 1.0f); }, "glNormal3f 3f000000 be800000 3f800000"},
      {[] { glVertex3f(-1.5f, 2.0f, 0.125f); }, "glVertex3f bfc00000 40000000 3e000000"},
      {[] { glEnd(); }, "glEnd"},
      {[dc] { OpenGL::wglSwapBuffers(dc); }, "wglSwapBuffers 0x5d0c"},
      {[] { glPopMatrix(); }, "glPopMatrix"},
      {[] { glEnable(GL_DEPTH_TEST); }, "glEnable 0xb71"},
      {[] { glDisable(GL_LIGHTING); }, "glDisable 0xb50"},
      {[] { glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST); }, "glHint 0xc50 0x1102"},
      {[] { glMatrixMode(GL_PROJECTION); }, "glMatrixMode 0x1701"},
      {[] { glLoadIdentity(); }, "glLoadIdentity"},
      {[] { glViewport(0, -2, 1280, 1024); }, "glViewport 0 -2 1280 1024"},
      {[] { gluPerspective(45.0, 1.25, 1.0, 100.0); },
       "gluPerspective 4046800000000000 3ff4000000000000 3ff0000000000000 4059000000000000"},
      {[] { gluOrtho2D(-1.0, 2.0, 0.5, 4.0); },
       "gluOrtho2D bff0000000000000 4000000000000000 3fe0000000000000 4010000000000000"},
      {[] { EXPECT_EQ(0u, glGetError()); }, "glGetError"},
      {[dc] { OpenGL::wglUseFontBitmaps(dc, 32, 96, 1000); },
       "wglUseFontBitmapsA 0x5d0c 32 96 1000"},
      {[dc] {
         // The generic variable leads to the A export, so that name is in the log. 0.1f has no
         // exact binary form and is logged as its nearest float, 3dcccccd.
         OpenGL::wglUseFontOutlines(dc, 32, 96, 2000, 0.0f, 0.1f, WGL_FONT_POLYGONS, nullptr);
       },
       "wglUseFontOutlinesA 0x5d0c 32 96 2000 00000000 3dcccccd 1 0x0"},
  };
  // The log is emptied before each call and then compared as a whole, so a second call made on the
  // way would fail as well as a wrong one.
  for (const auto& [call, expected] : calls) {
    ClearFixtureCalls();
    call();
    EXPECT_EQ(std::vector<std::string>{expected}, FixtureCalls());
  }
}

// Half of the first pair must not be combined with half of the second: both handles have to come
// from the system pair.
TEST_F(BindingLoading, ALoneLibraryOfTheFirstPairIsFreedAndTheSystemPairTaken) {
  for (const char* scenario : {"gl-only", "glu-only"}) {
    SCOPED_TRACE(scenario);
    const char* lone = std::string(scenario) == "gl-only" ? "OpenGL.DLL" : "GLU.DLL";
    UseScenario(scenario);
    const int loads = FixtureLoads(lone);
    EXPECT_TRUE(LoadGLLibraries());
    // The two checks belong together. The count shows that the lone library was really loaded, and
    // the null module handle shows that it was released again.
    EXPECT_EQ(loads + 1, FixtureLoads(lone)) << "the lone library was not tried";
    EXPECT_EQ(nullptr, GetModuleHandleA(lone)) << "the lone library was not freed";
    // Without this check, a null handle would equal a null result of GetModuleHandleA and the next
    // line would pass with nothing loaded.
    EXPECT_NE(nullptr, GLLibraryHandle);
    EXPECT_EQ(GetModuleHandleA("OpenGL32.DLL"), GLLibraryHandle);
    EXPECT_NE(nullptr, GLULibraryHandle);
    EXPECT_EQ(GetModuleHandleA("GLU32.DLL"), GLULibraryHandle);
    // Unloading must come before the next round, because LoadGLLibraries leaves a loaded pair as
    // it is and the next scenario would never be tried.
    UnloadGLLibraries();
    LeaveScenarios();
  }
}

// Both files load here, but one exports nothing. The pair is refused as a whole, including the
// partner that is in order.
TEST_F(BindingLoading, APairWithoutWhatAContextNeedsIsFreedWholeAndTheNextTried) {
  // The scenario, the file that exports nothing, and its partner that exports what it should.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"empty-gl", "OpenGL.DLL", "GLU.DLL"},
      {"empty-glu", "GLU.DLL", "OpenGL.DLL"},
  };
  for (const auto& [scenario, empty, partner] : cases) {
    SCOPED_TRACE(scenario);
    UseScenario(scenario);
    const int emptyLoads = FixtureLoads(empty);
    const int partnerLoads = FixtureLoads(partner);
    // Asking for the one pair directly shows the refusal by itself, before LoadGLLibraries below
    // hides it by going on to the system pair.
    EXPECT_FALSE(LoadGLLibraryPair("OpenGL.DLL", "GLU.DLL"));
    EXPECT_EQ(emptyLoads + 1, FixtureLoads(empty));
    EXPECT_EQ(partnerLoads + 1, FixtureLoads(partner));
    EXPECT_EQ(nullptr, GetModuleHandleA(empty)) << "not freed";
    EXPECT_EQ(nullptr, GetModuleHandleA(partner)) << "not freed";
    EXPECT_EQ(nullptr, GLLibraryHandle);
    EXPECT_EQ(nullptr, GLULibraryHandle);
    // A refused pair must leave no address behind, since it would point into a library that has
    // been freed.
    EXPECT_EQ(std::vector<std::string>{}, SetEntryPoints());

    EXPECT_TRUE(LoadGLLibraries());
    EXPECT_EQ(nullptr, GetModuleHandleA(empty));
    EXPECT_EQ(nullptr, GetModuleHandleA(partner));
    EXPECT_NE(nullptr, GLLibraryHandle);
    EXPECT_EQ(GetModuleHandleA("OpenGL32.DLL"), GLLibraryHandle);
    EXPECT_EQ(GetModuleHandleA("GLU32.DLL"), GLULibraryHandle);
    UnloadGLLibraries();
    LeaveScenarios();
  }

  // Libraries that are not GL and GLU at all.
  EXPECT_FALSE(LoadGLLibraryPair("kernel32.dll", "user32.dll"));
  // kernel32 stays mapped in the process whatever happens here, so a module handle could not show
  // its release; the handles and the table are checked instead.
  EXPECT_EQ(nullptr, GLLibraryHandle);
  EXPECT_EQ(nullptr, GLULibraryHandle);
  EXPECT_EQ(std::vector<std::string>{}, SetEntryPoints());
}

// Where one name is usable, it names a library that the scenario does provide. That library must
// not stay loaded either, whichever of the two positions the bad name is in.
TEST_F(BindingLoading, ANullOrEmptyFileNameLoadsNothing) {
  UseScenario("pair");
  const std::pair<const char*, const char*> cases[] = {{nullptr, "GLU.DLL"},
                                                       {"OpenGL.DLL", nullptr},
                                                       {nullptr, nullptr},
                                                       {"", "GLU.DLL"},
                                                       {"OpenGL.DLL", ""}};
  for (const auto& [gl, glu] : cases) {
    // The null names are replaced first, because building a std::string from a null pointer is
    // undefined.
    SCOPED_TRACE(std::string(gl ? gl : "(null)") + " " + (glu ? glu : "(null)"));
    EXPECT_FALSE(LoadGLLibraryPair(gl, glu));
    EXPECT_EQ(nullptr, GLLibraryHandle);
    EXPECT_EQ(nullptr, GLULibraryHandle);
    EXPECT_EQ(nullptr, GetModuleHandleA("OpenGL.DLL")) << "not freed";
    EXPECT_EQ(nullptr, GetModuleHandleA("GLU.DLL")) << "not freed";
    EXPECT_EQ(std::vector<std::string>{}, SetEntryPoints());
  }
}

// Missing drawing functions do not make a pair unusable, unlike a library that exports nothing. A
// successful load is therefore no proof that every OpenGL 1.1 pointer is set: glRotatef and glHint
// are null here.
TEST_F(BindingLoading, ALibraryWithPartOfOpenGL11IsTaken) {
  UseScenario("gl-without-some-frame-functions");
  ASSERT_TRUE(LoadGLLibraries());
  EXPECT_EQ(GetModuleHandleA("OpenGL.DLL"), GLLibraryHandle);
  EXPECT_EQ(GetModuleHandleA("GLU.DLL"), GLULibraryHandle);
  EXPECT_EQ(nullptr, glRotatef);
  EXPECT_EQ(nullptr, glHint);
  EXPECT_NE(nullptr, glEnable);
  EXPECT_NE(nullptr, glGetString);
}

// A handle of 0x80000000 becomes -2147483648 as a signed 32-bit number, so a test for success by a
// signed comparison would take this module for a failed load.
TEST_F(BindingLoading, AModuleMappedAtOrAboveTwoGigabytesIsLoadedAndFreed) {
  UseScenario("high-base");
  const int loads = FixtureLoads("OpenGL.DLL");
  ASSERT_TRUE(LoadGLLibraries());
  EXPECT_EQ(loads + 1, FixtureLoads("OpenGL.DLL"));
  HMODULE gl = GetModuleHandleA("OpenGL.DLL");
  HMODULE glu = GetModuleHandleA("GLU.DLL");
  ASSERT_NE(nullptr, gl);
  ASSERT_NE(nullptr, glu);
  // The case itself: both are negative as 32-bit signed numbers.
  EXPECT_GE(reinterpret_cast<std::uintptr_t>(gl), 0x80000000u);
  EXPECT_GE(reinterpret_cast<std::uintptr_t>(glu), 0x80000000u);
  EXPECT_EQ(gl, GLLibraryHandle);
  EXPECT_EQ(glu, GLULibraryHandle);
  EXPECT_NE(nullptr, glEnable);
  EXPECT_NE(nullptr, gluPerspective);

  // Loading again frees the pair before; unloading frees it: no reference is left behind.
  EXPECT_TRUE(LoadGLLibraryPair("OpenGL.DLL", "GLU.DLL"));
  // A single unload follows two loads. The module handles turn null when the last reference is
  // gone, so a reference kept from the first load would show here.
  UnloadGLLibraries();
  EXPECT_EQ(nullptr, GetModuleHandleA("OpenGL.DLL"));
  EXPECT_EQ(nullptr, GetModuleHandleA("GLU.DLL"));
}

TEST_F(BindingLoading, SetPixelFormatIsTheGLLibrarysOwnElseGdi32s) {
  // The expected fallback address is taken from gdi32 itself, so the comparison does not depend on
  // the binding.
  const FARPROC gdi32s = GetProcAddress(GetModuleHandleA("gdi32.dll"), "SetPixelFormat");
  ASSERT_NE(nullptr, gdi32s);
  for (const auto& [scenario, hasItsOwn] :
       {std::make_pair("pair", false), std::make_pair("pair-own-setpixelformat", true)}) {
    SCOPED_TRACE(scenario);
    UseScenario(scenario);
    ASSERT_TRUE(LoadGLLibraries());
    // If the system pair had been taken instead, the checks below would say nothing about the
    // scenario's library.
    ASSERT_EQ(GetModuleHandleA("OpenGL.DLL"), GLLibraryHandle);
    const FARPROC itsOwn = GetProcAddress(GLLibraryHandle, "SetPixelFormat");
    // Checks the fixture before the binding: the export must be present or absent as the scenario
    // claims.
    EXPECT_EQ(hasItsOwn, itsOwn != nullptr);
    EXPECT_EQ(hasItsOwn ? itsOwn : gdi32s, AsProc(OpenGL::SetPixelFormat));
    UnloadGLLibraries();
    LeaveScenarios();
  }
}

TEST_F(BindingLoading, LoadingAPairFreesThePairLoadedBefore) {
  UseScenario("pair");
  ASSERT_TRUE(LoadGLLibraries());
  glFlush();
  // The log must hold something now, or finding it empty after the second load would prove
  // nothing.
  ASSERT_FALSE(FixtureCalls().empty());

  // The same pair again is a library loaded anew: a fresh load with an empty log.
  const int loads = FixtureLoads("OpenGL.DLL");
  // Loading a module that is still mapped just adds a reference. The higher count and the empty
  // log therefore show that the old pair was let go before the new one was loaded.
  EXPECT_TRUE(LoadGLLibraryPair("OpenGL.DLL", "GLU.DLL"));
  EXPECT_EQ(loads + 1, FixtureLoads("OpenGL.DLL"));
  EXPECT_TRUE(FixtureCalls().empty());

  EXPECT_TRUE(LoadGLLibraryPair("OpenGL32.DLL", "GLU32.DLL"));
  EXPECT_EQ(nullptr, GetModuleHandleA("OpenGL.DLL"));
  EXPECT_EQ(nullptr, GetModuleHandleA("GLU.DLL"));
  EXPECT_EQ(GetModuleHandleA("OpenGL32.DLL"), GLLibraryHandle);
  EXPECT_EQ(GetModuleHandleA("GLU32.DLL"), GLULibraryHandle);
}

// The error mode belongs to the whole process, so a load must put it back however it ends; two of
// the three cases end in a refusal.
TEST_F(BindingLoading, TheErrorModeIsNoOpenFileErrorBoxAloneWhileLoadingAndRestoredAfter) {
  // Both bits differ from the one expected during the load. Had the loader added its bit to the
  // caller's, the library would have met 0x8003 instead of 0x8000.
  const UINT callersMode = SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX;
  // The module that reports the mode it met, and whether the pair loads.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"pair", "OpenGL.DLL", true},
      {"gl-only", "OpenGL.DLL", false},
      {"glu-only", "GLU.DLL", false},
  };
  for (const auto& [scenario, witness, loads] : cases) {
    SCOPED_TRACE(scenario);
    UseScenario(scenario);
    SetErrorMode(callersMode);
    const int loadsBefore = FixtureLoads(witness);
    EXPECT_EQ(loads, LoadGLLibraryPair("OpenGL.DLL", "GLU.DLL"));
    EXPECT_EQ(loadsBefore + 1, FixtureLoads(witness));
    // The mode is the one recorded by the library as it was loaded, since after the call the
    // caller's mode is back.
    EXPECT_EQ(static_cast<UINT>(SEM_NOOPENFILEERRORBOX), FixtureErrorModeAtLoad(witness));
    if (loads) {
      EXPECT_EQ(static_cast<UINT>(SEM_NOOPENFILEERRORBOX), FakeErrorModeAtLoad());
    }
    EXPECT_EQ(callersMode, GetErrorMode());
    UnloadGLLibraries();
    LeaveScenarios();
  }
}

// The scenario folder is made the current directory here and UseScenario is not called, so a
// search of the current directory is the one way to these files.
TEST_F(BindingLoading, ALibraryPlantedInTheCurrentDirectoryIsNotTaken) {
  ASSERT_TRUE(SetCurrentDirectoryW(ScenarioFolder("pair").c_str()));
  // Shows that the file can be reached by its bare name, so that its not being loaded is due to
  // the search and not to a missing file.
  ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("OpenGL.DLL"));
  const int loads = FixtureLoads("OpenGL.DLL");
  EXPECT_TRUE(LoadGLLibraries());
  // An unchanged count means that the planted library was not loaded even for a moment; the null
  // module handle alone would also fit one loaded and then freed.
  EXPECT_EQ(loads, FixtureLoads("OpenGL.DLL"));
  EXPECT_EQ(nullptr, GetModuleHandleA("OpenGL.DLL"));
  EXPECT_EQ(nullptr, GetModuleHandleA("GLU.DLL"));
  EXPECT_NE(nullptr, GLLibraryHandle);
  EXPECT_EQ(GetModuleHandleA("OpenGL32.DLL"), GLLibraryHandle);
}

// wglGetProcAddress may report failure with 1, 2, 3 or -1 as well as with null. Stored as they
// are, such values would pass a null check and crash when called.
TEST_F(BindingLoading, BadExtensionAddressesAreStoredAsNull) {
  UseScenario("pair");
  ASSERT_TRUE(LoadGLLibraries());
  const std::map<std::string, INT_PTR> bad = {{"glArrayElementEXT", 1},
                                              {"glLockArraysEXT", 2},
                                              {"glIsTextureEXT", 3},
                                              {"gluNewNurbsTessellatorEXT", -1},
                                              {"glPolygonOffsetEXT", 0}};
  for (const auto& [name, address] : bad) {
    SetFakeProcAddress(name.c_str(), address);
  }
  // A value other than zero, so that the reset made by resolving can be seen.
  LastPixelFormat = 4;
  OpenGL::Internal::ResolveExtensionEntryPoints();
  EXPECT_EQ(0, LastPixelFormat);

  // Counts the bad names met, so that a name in the map that matches no entry point fails at the
  // end instead of going unnoticed.
  std::size_t badSeen = 0;
  for (const auto& [name, address] : ExtensionEntryPoints()) {
    if (bad.count(name)) {
      ++badSeen;
      EXPECT_EQ(nullptr, address) << name;
    } else {
      EXPECT_NE(nullptr, address) << name;
      // Every other variable must hold the address belonging to its own name, so two entries
      // resolved into each other's place would fail.
      EXPECT_EQ(FakeProcAddress(name.c_str(), 0), reinterpret_cast<INT_PTR>(address)) << name;
    }
  }
  EXPECT_EQ(bad.size(), badSeen);
}

TEST_F(BindingLoading, ResolvingExtensionsWithoutWglGetProcAddressLeavesThemNull) {
  UseScenario("pair");
  ASSERT_TRUE(LoadGLLibraries());
  // With the lookup function gone nothing can be resolved, but the old addresses and pixel format
  // must still be cleared. The poked address and the 4 are there to make that clearing visible.
  OpenGL::wglGetProcAddress = nullptr;
  glArrayElementEXT = PokedAddress<glArrayElementEXTProc>();
  LastPixelFormat = 4;
  ClearFixtureCalls();
  OpenGL::Internal::ResolveExtensionEntryPoints();
  for (const auto& [name, address] : ExtensionEntryPoints()) {
    EXPECT_EQ(nullptr, address) << name;
  }
  EXPECT_EQ(0, LastPixelFormat);
  // An empty log shows that the lookup was not reached by some other way, such as the library's
  // export.
  EXPECT_TRUE(FixtureCalls().empty());
}

TEST_F(BindingLoading, LoadingWhileAPairIsLoadedChangesNothing) {
  UseScenario("pair");
  ASSERT_TRUE(LoadGLLibraries());
  HMODULE gl = GLLibraryHandle;
  HMODULE glu = GLULibraryHandle;
  const int loads = FixtureLoads("OpenGL.DLL");
  // Each value set here is one that a real load would overwrite: with the exports, true and 0. If
  // they all survive, the second call returned true without touching anything.
  glEnable = PokedAddress<glEnableProc>();
  OpenGL::wglCreateContext = nullptr;
  FirstContextPending = false;
  LastPixelFormat = 6;

  EXPECT_TRUE(LoadGLLibraries());
  EXPECT_EQ(AsProc(PokedAddress<glEnableProc>()), AsProc(glEnable));
  EXPECT_EQ(nullptr, OpenGL::wglCreateContext);
  EXPECT_FALSE(FirstContextPending);
  EXPECT_EQ(6, LastPixelFormat);
  EXPECT_EQ(gl, GLLibraryHandle);
  EXPECT_EQ(glu, GLULibraryHandle);
  EXPECT_EQ(loads, FixtureLoads("OpenGL.DLL"));
}

// Activation is what moves the layer away from its start: it resolves the extensions, clears the
// pending flag, remembers a pixel format and records the version.
TEST_F(BindingLoading, UnloadReturnsTheLayerToItsStartState) {
  UseScenario("pair-own-setpixelformat");
  ASSERT_TRUE(LoadGLLibraries());
  SetFakeString(GL_VERSION, "1.2");
  HDC dc = OpenMemoryDC();
  HGLRC context = CreateGLContext(dc, DoubleBuffered, 0, 0);
  ActivateGLContext(dc, context);
  // These conditions have to hold first, because state that had never left its start values could
  // not show that unloading resets it.
  ASSERT_FALSE(FirstContextPending);
  ASSERT_NE(0, LastPixelFormat);
  ASSERT_NE(nullptr, glArrayElementEXT);
  ASSERT_TRUE(GLVersion_1_2);

  UnloadGLLibraries();
  EXPECT_EQ(nullptr, GLLibraryHandle);
  EXPECT_EQ(nullptr, GLULibraryHandle);
  EXPECT_EQ(nullptr, GetModuleHandleA("OpenGL.DLL"));
  EXPECT_EQ(nullptr, GetModuleHandleA("GLU.DLL"));
  EXPECT_EQ(std::vector<std::string>{}, SetEntryPoints());
  EXPECT_TRUE(FirstContextPending);
  EXPECT_EQ(0, LastPixelFormat);
  EXPECT_TRUE(GLVersion_1_2) << "the flags describe the implementation queried last";

  // With nothing loaded it frees nothing and still clears both tables and both flags.
  glEnable = PokedAddress<glEnableProc>();
  // One variable from each library and one extension are poked, so that both tables have something
  // to clear although no library is loaded.
  gluPerspective = PokedAddress<gluPerspectiveProc>();
  glArrayElementEXT = PokedAddress<glArrayElementEXTProc>();
  FirstContextPending = false;
  LastPixelFormat = 3;
  UnloadGLLibraries();
  EXPECT_EQ(std::vector<std::string>{}, SetEntryPoints());
  EXPECT_TRUE(FirstContextPending);
  EXPECT_EQ(0, LastPixelFormat);
  CloseTestDC(dc);
}

// A failed load is not a call without effect: it clears stale addresses and resets the context
// state, just as a successful one does before filling the table.
TEST_F(BindingWithoutLibraries, NoPairLoadsAndALaterLoadTriesAgain) {
  ASSERT_FALSE(SystemLibrariesLoadable()) << "Wine's opengl32 and glu32 must be switched off";
  glEnable = PokedAddress<glEnableProc>();
  glArrayElementEXT = PokedAddress<glArrayElementEXTProc>();
  FirstContextPending = false;
  LastPixelFormat = 2;

  EXPECT_FALSE(LoadGLLibraries());
  EXPECT_EQ(nullptr, GLLibraryHandle);
  EXPECT_EQ(nullptr, GLULibraryHandle);
  EXPECT_EQ(std::vector<std::string>{}, SetEntryPoints());
  EXPECT_TRUE(FirstContextPending);
  EXPECT_EQ(0, LastPixelFormat);

  // The same call succeeds once a pair can be found, so the earlier failure is not remembered.
  UseScenario("pair");
  EXPECT_TRUE(LoadGLLibraries());
  EXPECT_NE(nullptr, GLLibraryHandle);
  EXPECT_EQ(GetModuleHandleA("OpenGL.DLL"), GLLibraryHandle);
  EXPECT_EQ(GetModuleHandleA("GLU.DLL"), GLULibraryHandle);
}

// Each operation is called with no library behind it and must return without using a null entry
// point.
TEST_F(BindingWithoutLibraries, ContextOperationsDoNothing) {
  ASSERT_FALSE(SystemLibrariesLoadable()) << "Wine's opengl32 and glu32 must be switched off";
  HDC dc = OpenMemoryDC();
  ASSERT_NE(nullptr, dc);
  // A handle that no library made. It must not be passed on to anything or be remembered.
  HGLRC madeUp = reinterpret_cast<HGLRC>(0x1234);

  EXPECT_EQ(nullptr, CreateGLContext(dc, DoubleBuffered, 8, 0));
  EXPECT_EQ(nullptr, GLLibraryHandle);
  EXPECT_TRUE(FirstContextPending);
  ActivateGLContext(dc, madeUp);
  // Activation came to nothing, so no pixel format may be remembered for the device context.
  EXPECT_EQ(0, LastPixelFormat);
  DeactivateGLContext();
  DestroyGLContext(madeUp);
  EXPECT_EQ(std::vector<std::string>{}, SetEntryPoints());
  // The default palette is still selected, so creating and activating did not leave a palette of
  // their own in the device context.
  EXPECT_EQ(GetStockObject(DEFAULT_PALETTE), GetCurrentObject(dc, OBJ_PAL));
  CloseTestDC(dc);
}
