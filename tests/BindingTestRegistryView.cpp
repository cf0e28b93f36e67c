// The public view of the registry against the tables it reads and against the fake libraries:
// what it answers for each kind of context, and that it agrees with what LoadGLFunctions set.

#include "BindingTestSupport.h"
#include "RegistryTables.h"
#include "RegistryView.h"

#include <cstring>
#include <string>

using namespace OpenGL;
using namespace OpenGL::Internal;

namespace {

using BindingRegistryView = BindingCase;

// Takes a table index, not a name, and copies the bytes because each variable has its own
// function-pointer type. The caller keeps the index below RegistryCommandCount.
bool SlotSet(unsigned command) {
  PROC value = nullptr;
  std::memcpy(&value, RegistryCommands[command].Variable, sizeof value);
  return value != nullptr;
}

// A null text is false, so a name function that wrongly answers null fails the check instead of
// reaching strncmp.
bool StartsWith(const char* text, const char* start) {
  return text && std::strncmp(text, start, std::strlen(start)) == 0;
}

// Makes null printable and keeps it apart from "", which a comparison of strings would otherwise
// have to handle by itself. A std::string must not be built from a null pointer.
std::string Text(const char* text) {
  return text ? text : "(null)";
}

// Every command's answer is its variable's, and every known extension's listing is the flag
// LoadGLFunctions gave it (the 36 of QueryImplementationProperties are not its to give).
void ExpectViewAgreesWithTheRegistry() {
  // Commands of all owners are compared here, not just the registry's own: GLCommandSet must
  // answer for the hand-written variables too.
  for (unsigned command = 0; command < RegistryCommandCount; ++command) {
    EXPECT_EQ(SlotSet(command), GLCommandSet(RegistryCommands[command].Name))
        << RegistryCommands[command].Name;
  }
  for (unsigned index = 0; index < RegistryExtensionCount; ++index) {
    // The skipped extensions may be listed by the context while their flag follows other rules, so
    // the two need not agree.
    if (!ExtensionNames[index].FirstContext) {
      EXPECT_EQ(*ExtensionNames[index].Flag,
                CurrentContextListsExtension(ExtensionNames[index].Name))
          << ExtensionNames[index].Name;
    }
  }
}

} // namespace

TEST(BindingRegistryViewTables, VersionsAndExtensionsAreTheTablesOwn) {
  ASSERT_EQ(RegistryVersionCount, KnownGLVersionCount());
  int major = -1;
  int minor = -1;
  // The first and last entries pin both ends of the table: versions run from 1.0 at index 0 to
  // 4.6.
  ASSERT_TRUE(KnownGLVersion(0, major, minor));
  EXPECT_EQ(1, major);
  EXPECT_EQ(0, minor);
  ASSERT_TRUE(KnownGLVersion(KnownGLVersionCount() - 1, major, minor));
  EXPECT_EQ(4, major);
  EXPECT_EQ(6, minor);
  for (unsigned version = 0; version < KnownGLVersionCount(); ++version) {
    const RegistryCommandList& list = RegistryVersionCommands[version];
    ASSERT_EQ(list.Count, GLVersionCommandCount(version)) << version;
    for (unsigned at = 0; at < list.Count; ++at) {
      // The version's list holds indices into RegistryCommands, so the name is reached in two
      // steps; the view has to arrive at the same one.
      EXPECT_STREQ(RegistryCommands[list.Commands[at]].Name, GLVersionCommandName(version, at));
    }
    EXPECT_EQ(nullptr, GLVersionCommandName(version, list.Count)) << "past its last command";
    // Starts at 1 to compare each name with the one before it. Strictly less also rules out a name
    // listed twice.
    for (unsigned at = 1; at < list.Count; ++at) {
      EXPECT_LT(
          std::strcmp(GLVersionCommandName(version, at - 1), GLVersionCommandName(version, at)), 0)
          << "in byte order";
    }
  }
  EXPECT_FALSE(KnownGLVersion(KnownGLVersionCount(), major, minor));
  // The variables still hold 4 and 6 from the query above, so a sum of 0 shows that the failed
  // call wrote to them.
  EXPECT_EQ(0, major + minor) << "out of range: both 0";
  EXPECT_EQ(0u, GLVersionCommandCount(KnownGLVersionCount()));
  EXPECT_EQ(nullptr, GLVersionCommandName(KnownGLVersionCount(), 0));
  // The largest unsigned value catches a range check that adds before it compares, since the
  // addition would wrap round.
  EXPECT_EQ(nullptr, GLVersionCommandName(~0u, ~0u));

  ASSERT_EQ(RegistryGLExtensionCount, KnownGLExtensionCount());
  // The two families together make up the whole table, so no extension is left outside both.
  ASSERT_EQ(RegistryExtensionCount, KnownGLExtensionCount() + KnownWGLExtensionCount());
  for (unsigned extension = 0; extension < KnownGLExtensionCount(); ++extension) {
    EXPECT_TRUE(StartsWith(KnownGLExtensionName(extension), "GL_")) << extension;
    EXPECT_TRUE(KnownExtension(KnownGLExtensionName(extension)));
  }
  for (unsigned extension = 0; extension < KnownWGLExtensionCount(); ++extension) {
    EXPECT_TRUE(StartsWith(KnownWGLExtensionName(extension), "WGL_")) << extension;
    EXPECT_TRUE(KnownExtension(KnownWGLExtensionName(extension)));
  }
  EXPECT_EQ(nullptr, KnownGLExtensionName(KnownGLExtensionCount()));
  EXPECT_EQ(nullptr, KnownWGLExtensionName(KnownWGLExtensionCount()));
  // WGL names follow the GL ones in the table. An offset added to ~0u unchecked would wrap to the
  // last GL extension, so the index has to be tested first.
  EXPECT_EQ(nullptr, KnownWGLExtensionName(~0u));
}

TEST(BindingRegistryViewTables, EachNameAnswersForItselfAndAnUnknownOneForNone) {
  struct Case {
    const char* Name;
    bool Known;
    unsigned Commands;
    const char* First; // its first command, null for none
  };
  // A known extension may have no commands, as GL_EXT_bgra, which the count alone cannot tell from
  // an unknown name. The near misses of GL_KHR_debug, one character short and one space too long,
  // require the whole text to match.
  const Case cases[] = {
      {"GL_KHR_debug", true, 11, "glDebugMessageCallback"},
      {"GL_SGI_color_table", true, 7, "glColorTableParameterfvSGI"},
      {"GL_EXT_bgra", true, 0, nullptr},
      {"WGL_EXT_swap_control", true, 2, "wglGetSwapIntervalEXT"},
      {"WGL_ARB_create_context", true, 1, "wglCreateContextAttribsARB"},
      {"GL_FAKE_unknown", false, 0, nullptr},
      {"GL_KHR_debu", false, 0, nullptr},
      {"GL_KHR_debug ", false, 0, nullptr},
      {"", false, 0, nullptr},
      {nullptr, false, 0, nullptr},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(Text(test.Name));
    EXPECT_EQ(test.Known, KnownExtension(test.Name));
    EXPECT_EQ(test.Commands, ExtensionCommandCount(test.Name));
    // EXPECT_STREQ accepts two null pointers as equal, so the rows without a first command need no
    // branch.
    EXPECT_STREQ(test.First, ExtensionCommandName(test.Name, 0));
    // The count is the first index past the end. For a name without commands it is 0, the same
    // query as above.
    EXPECT_EQ(nullptr, ExtensionCommandName(test.Name, test.Commands)) << "past its last";
  }
  // Every command an extension names is one GLCommandSet knows, and each is found by its name.
  for (unsigned index = 0; index < RegistryExtensionCount; ++index) {
    const char* name = ExtensionNames[index].Name;
    const RegistryCommandList& list = RegistryExtensionCommands[index];
    ASSERT_EQ(list.Count, ExtensionCommandCount(name)) << name;
    for (unsigned at = 0; at < ExtensionCommandCount(name); ++at) {
      EXPECT_STREQ(RegistryCommands[list.Commands[at]].Name, ExtensionCommandName(name, at));
      // The first command has nothing before it, and at - 1 would wrap.
      if (at > 0) {
        EXPECT_LT(std::strcmp(ExtensionCommandName(name, at - 1), ExtensionCommandName(name, at)),
                  0)
            << name << ": in byte order";
      }
    }
  }
}

// Windows knows no OpenGL ES version and no GLX or EGL extension: each of those queries answers
// none, for any index.
TEST(BindingRegistryViewTables, TheESGLXAndEGLQueriesKnowNothingOnWindows) {
  EXPECT_EQ(0u, KnownGLESVersionCount());
  EXPECT_EQ(0u, KnownGLXExtensionCount());
  EXPECT_EQ(0u, KnownEGLExtensionCount());
  for (const unsigned index : {0u, 1u, ~0u}) {
    // Any value other than 0 would do here: it shows that the refused query sets both numbers.
    int major = 7;
    int minor = 7;
    EXPECT_FALSE(KnownGLESVersion(index, major, minor));
    EXPECT_EQ(0, major);
    EXPECT_EQ(0, minor);
    EXPECT_FALSE(KnownGLESVersionFlag(index));
    EXPECT_EQ(0u, GLESVersionCommandCount(index));
    EXPECT_EQ(nullptr, GLESVersionCommandName(index, 0));
    EXPECT_EQ(nullptr, KnownGLXExtensionName(index));
    EXPECT_EQ(nullptr, KnownEGLExtensionName(index));
  }
  // The source starts as a non-null text so that the null found afterwards must have been written
  // by the call.
  const char* source = "unset";
  EXPECT_EQ(nullptr, CurrentGLXExtensionNames(source));
  EXPECT_EQ(nullptr, source);
  source = "unset";
  EXPECT_EQ(nullptr, CurrentEGLExtensionNames(source));
  EXPECT_EQ(nullptr, source);
  // The WGL family is all the registry's extensions after the GL ones.
  EXPECT_EQ(RegistryExtensionCount - RegistryGLExtensionCount, KnownWGLExtensionCount());
  // The pointer itself is null, so code that reads this flag has to test the pointer first.
  EXPECT_EQ(nullptr, RegistryESContextFlag);
}

TEST_F(BindingRegistryView, WithNothingLoadedEveryCurrentAnswerIsNoneAndNothingIsSet) {
  int major = -1;
  int minor = -1;
  EXPECT_FALSE(CurrentGLVersion(major, minor));
  EXPECT_EQ(0, major + minor);
  EXPECT_FALSE(CurrentContextListsExtension("GL_KHR_debug"));
  const char* source = "unset";
  // Count and missing start at 0 because the expected answer is -1: an untouched variable would be
  // noticed.
  int count = 0;
  int missing = 0;
  EXPECT_EQ(nullptr, CurrentGLExtensionNames(source, count, missing));
  EXPECT_EQ(nullptr, source);
  EXPECT_EQ(-1, count);
  EXPECT_EQ(-1, missing);
  source = "unset";
  EXPECT_EQ(nullptr, CurrentWGLExtensionNames(source));
  EXPECT_EQ(nullptr, source);
  // glBegin and wglCreateContext are here as well as a registry command, since before a load the
  // variables of the hand-written tables are null too.
  for (const char* command : {"glBegin", "glGetString", "wglCreateContext", "glGenBuffers"}) {
    EXPECT_FALSE(GLCommandSet(command)) << command;
  }
}

TEST_F(BindingRegistryView, EachKindOfContextIsAnsweredAsLoadGLFunctionsReadsIt) {
  // Each row gives the fake's answers first and then what the view must report. Count and Missing
  // are -1 when they do not apply: a list read as one text has no count, and a complete list has
  // no missing index.
  struct Case {
    const char* Title;
    const char* Version;
    const char* Text;    // GL_EXTENSIONS, null for none
    const char* Indexed; // glGetStringi's names, null when it is not offered
    int NullAt;          // the index glGetStringi gives no name for, -1: none
    const char* WGL;     // null: no wglGetExtensionsString function
    int Major, Minor;
    const char* Source;
    const char* Names;
    int Count, Missing;
    const char* WGLSource;
    std::vector<const char*> Listed;
    std::vector<const char*> Unlisted;
  };
  // Unknown names stay in the list as the driver gave them, yet CurrentContextListsExtension is
  // false for them, as GL_FAKE_unknown shows. In the row with a missing name the driver counts 3,
  // index 1 gives nothing, and so one name is kept and the third is not asked for.
  const Case cases[] = {
      {"2.1 reads the text though glGetStringi is there",
       "2.1 Fake",
       "GL_ARB_debug_output GL_EXT_bgra GL_FAKE_unknown",
       "GL_KHR_debug",
       -1,
       nullptr,
       2,
       1,
       "GL_EXTENSIONS",
       "GL_ARB_debug_output GL_EXT_bgra GL_FAKE_unknown",
       -1,
       -1,
       nullptr,
       {"GL_ARB_debug_output", "GL_EXT_bgra"},
       {"GL_KHR_debug", "GL_FAKE_unknown", "WGL_ARB_create_context"}},
      {"3.3 reads name by name, and the WGL list",
       "3.3 (Core Profile) Fake",
       "GL_EXT_bgra",
       "GL_ARB_vertex_array_object GL_KHR_debug GL_FAKE_unknown",
       -1,
       "WGL_ARB_create_context WGL_FAKE_unknown WGL_EXT_swap_control",
       3,
       3,
       "glGetStringi",
       "GL_ARB_vertex_array_object GL_KHR_debug GL_FAKE_unknown",
       3,
       -1,
       "wglGetExtensionsStringARB",
       {"GL_ARB_vertex_array_object", "GL_KHR_debug", "WGL_ARB_create_context",
        "WGL_EXT_swap_control"},
       {"GL_EXT_bgra", "GL_FAKE_unknown", "WGL_FAKE_unknown", "WGL_ARB_pixel_format"}},
      {"3.0 without glGetStringi reads the text",
       "3.0 Fake",
       "GL_ARB_debug_output",
       nullptr,
       -1,
       nullptr,
       3,
       0,
       "GL_EXTENSIONS",
       "GL_ARB_debug_output",
       -1,
       -1,
       nullptr,
       {"GL_ARB_debug_output"},
       {"GL_KHR_debug"}},
      {"a missing name ends the list",
       "4.6 Fake",
       nullptr,
       "GL_KHR_debug GL_ARB_sync GL_ARB_debug_output",
       1,
       nullptr,
       4,
       6,
       "glGetStringi",
       "GL_KHR_debug",
       3,
       1,
       nullptr,
       {"GL_KHR_debug"},
       {"GL_ARB_sync", "GL_ARB_debug_output"}},
      {"no version number and a null text",
       "Fake GL",
       nullptr,
       nullptr,
       -1,
       nullptr,
       0,
       0,
       "GL_EXTENSIONS",
       "",
       -1,
       -1,
       nullptr,
       {},
       {"GL_ARB_debug_output"}},
  };
  UseScenario("pair");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Title);
    ASSERT_TRUE(LoadGLLibraries());
    SetFakeString(GL_VERSION, test.Version);
    SetFakeString(GL_EXTENSIONS, test.Text);
    SetFakeIndexedExtensions(test.Indexed);
    SetFakeNullExtensionAt(test.NullAt);
    SetFakeWGLExtensions(test.WGL);
    HDC dc = OpenMemoryDC();
    SetFakePixelFormatOf(dc, 3);
    HGLRC context = CreateGLContext(dc, DoubleBuffered, 0, 0);
    ActivateGLContext(dc, context);

    // These queries come before LoadGLFunctions, so the view must read the current context itself
    // and not depend on flags already set.
    int major = -1;
    int minor = -1;
    // A major number of 0 marks the row whose version has no number: the call is then false and
    // both parts are 0.
    EXPECT_EQ(test.Major != 0, CurrentGLVersion(major, minor));
    EXPECT_EQ(test.Major, major);
    EXPECT_EQ(test.Minor, minor);
    const char* source = nullptr;
    int count = 0;
    int missing = 0;
    EXPECT_EQ(std::string(test.Names), Text(CurrentGLExtensionNames(source, count, missing)));
    EXPECT_EQ(Text(test.Source), Text(source));
    EXPECT_EQ(test.Count, count);
    EXPECT_EQ(test.Missing, missing);
    const char* wglSource = nullptr;
    // The WGL text comes back whole, unknown names included. If the fake has no such function both
    // sides become "(null)".
    EXPECT_EQ(Text(test.WGL), Text(CurrentWGLExtensionNames(wglSource)));
    EXPECT_EQ(Text(test.WGLSource), Text(wglSource));
    for (const char* name : test.Listed) {
      EXPECT_TRUE(CurrentContextListsExtension(name)) << name;
    }
    for (const char* name : test.Unlisted) {
      EXPECT_FALSE(CurrentContextListsExtension(name)) << name;
    }
    EXPECT_FALSE(CurrentContextListsExtension(nullptr));
    EXPECT_FALSE(GLCommandSet("gluPerspective")) << "GLU is no registry command";
    // Loading the libraries has already filled glBegin, before any registry load.
    EXPECT_TRUE(GLCommandSet("glBegin")) << "the core table's own variable";

    ASSERT_TRUE(LoadGLFunctions());
    ExpectViewAgreesWithTheRegistry();
    // Entries without a flag pointer take their value from this array by the same index, so they
    // must be exactly the first three versions. It is filled after the load, when the flags
    // already describe this context.
    const bool firstContextFlags[] = {GLVersion_1_0, GLVersion_1_1, GLVersion_1_2};
    for (unsigned version = 0; version < KnownGLVersionCount(); ++version) {
      EXPECT_EQ(RegistryVersionFlags[version] ? *RegistryVersionFlags[version]
                                              : firstContextFlags[version],
                KnownGLVersionFlag(version))
          << version;
    }
    EXPECT_FALSE(KnownGLVersionFlag(KnownGLVersionCount()));

    // No context current: the registry's answers are none again, the core table's stay.
    DeactivateGLContext();
    // The libraries are still loaded here, so it is the missing context alone that makes these
    // answers none.
    EXPECT_FALSE(CurrentGLVersion(major, minor));
    EXPECT_EQ(nullptr, CurrentGLExtensionNames(source, count, missing));
    EXPECT_EQ(nullptr, CurrentWGLExtensionNames(wglSource));
    for (const char* name : test.Listed) {
      EXPECT_FALSE(CurrentContextListsExtension(name)) << name;
    }
    // Core variables come with the libraries, not with a context, and therefore outlast the
    // deactivation.
    EXPECT_TRUE(GLCommandSet("glBegin"));
    DestroyGLContext(context);
    CloseTestDC(dc);
    UnloadGLLibraries();
    EXPECT_FALSE(GLCommandSet("glBegin")) << "an unload sets every variable to null";
  }
}
