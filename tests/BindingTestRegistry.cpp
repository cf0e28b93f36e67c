// The registry's functions and flags against the fake libraries: what LoadGLFunctions reads
// for each kind of context, exactly which variables and flags it sets, and the hand-written
// tables' types against the registry's.

#include "BindingTestFlags.h"
#include "BindingTestSupport.h"
#include "PropertyRules.h"
#include "RegistryTables.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <type_traits>

using namespace OpenGL;
using namespace OpenGL::Internal;

namespace {

// NOTE: where <windows.h> and the registry disagree, the variable keeps the platform's type: the
// registry's WGL 1.0 entries give wglDescribeLayerPlane a const record to fill and
// wglGetLayerPaletteEntries const colours to write.
constexpr const char* PlatformDeclaresOtherwise[] = {"wglDescribeLayerPlane",
                                                     "wglGetLayerPaletteEntries"};

// It recurses because it must run inside a static_assert. Both characters have to match before it
// looks for the end or moves on, so it stops at the first difference and reads past neither
// terminator: "ab" against "abc" compares '\0' with 'c' and is false.
constexpr bool SameText(const char* left, const char* right) {
  return *left == *right && (*left == '\0' || SameText(left + 1, right + 1));
}

// HAND_TYPE calls this at compile time with the stringized name, so the list has to hold the exact
// spelling, case included.
constexpr bool PlatformDiffers(const char* name) {
  for (const char* listed : PlatformDeclaresOtherwise) {
    if (SameText(listed, name)) {
      return true;
    }
  }
  // A name that is not listed must have the registry's type exactly. In HAND_TYPE the two booleans
  // have to differ, so an unlisted mismatch stops the build, and so does a listed name whose types
  // have come to agree.
  return false;
}

} // namespace

// A hand-written entry point's type differs from the registry's, or the list above is out of
// date: the build stops here.
#define HAND_TYPE(Name, RegistryType)                                                              \
  static_assert(std::is_same<OpenGL::Name##Proc, RegistryType>::value != PlatformDiffers(#Name),   \
                #Name " is declared otherwise than the registry declares it");
// The names outside the registry have no registry type to compare with, so they expand to nothing
// on this pass.
#define HAND_OUTSIDE(Name)
#include "RegistryHandTables.inc"
#undef HAND_OUTSIDE
#undef HAND_TYPE

namespace {

using BindingRegistry = BindingCase;

// The second pass over the same table swaps the roles: the typed entries vanish and each outside
// name becomes a string with its comma, which makes the included lines the initializer of the
// array below.
#define HAND_TYPE(Name, RegistryType)
#define HAND_OUTSIDE(Name) #Name,
const char* const HandNamesOutsideRegistry[] = {
#include "RegistryHandTables.inc"
};
#undef HAND_OUTSIDE
#undef HAND_TYPE

// The variables have many different function-pointer types and the table holds only their
// addresses, so the bytes are copied into a PROC instead of being read through a cast pointer. The
// index is not checked: it must be below RegistryCommandCount.
PROC SlotValue(unsigned index) {
  PROC value = nullptr;
  std::memcpy(&value, RegistryCommands[index].Variable, sizeof value);
  return value;
}

// A linear search by exact name. A miss records a failure without stopping the test and gives 0,
// so that callers can still index the table. What they then report is about command 0 and means
// nothing.
unsigned CommandIndex(const char* name) {
  for (unsigned index = 0; index < RegistryCommandCount; ++index) {
    if (std::strcmp(RegistryCommands[index].Name, name) == 0) {
      return index;
    }
  }
  ADD_FAILURE() << name << " is not a registry command";
  return 0;
}

// This looks at the variable whoever its owner is, so it also works for names that
// RegistryVariablesSet leaves out.
bool IsSet(const char* name) {
  return SlotValue(CommandIndex(name)) != nullptr;
}

// The registry's own variables that are not null.
std::set<std::string> RegistryVariablesSet() {
  std::set<std::string> names;
  for (unsigned index = 0; index < RegistryCommandCount; ++index) {
    // Only owner 0 counts. glDrawRangeElements has owner 1 and glArrayElementEXT owner 2; their
    // variables belong to the hand-written tables, and counting them would spoil the comparison
    // with CommandsOf and the checks for an empty set.
    if (RegistryCommands[index].Owner == 0 && SlotValue(index)) {
      names.insert(RegistryCommands[index].Name);
    }
  }
  return names;
}

// The registry's own flags (versions from 1.3, extensions other than the 36) that are true.
std::set<std::string> RegistryFlagsSet() {
  std::set<std::string> names;
  for (unsigned index = 0; index < RegistryVersionCount; ++index) {
    // A version's entry may be a null pointer, where the flag is not the registry's own, so the
    // pointer is tested before the flag it points to.
    if (RegistryVersionFlags[index] && *RegistryVersionFlags[index]) {
      names.insert("GLVersion_" + std::to_string(RegistryVersionNumbers[index][0]) + "_" +
                   std::to_string(RegistryVersionNumbers[index][1]));
    }
  }
  for (unsigned index = 0; index < RegistryExtensionCount; ++index) {
    // FirstContext marks the extensions whose flags are set elsewhere. They may be true before
    // LoadGLFunctions runs, so they are left out here and compared separately through
    // ExtensionsFlagged.
    if (!ExtensionNames[index].FirstContext && *ExtensionNames[index].Flag) {
      names.insert(ExtensionNames[index].Name);
    }
  }
  return names;
}

// Splits at single spaces and drops empty pieces; null gives no words. With "a  b" it takes "a",
// then finds a space at 0 and adds nothing, then takes "b" as the remainder.
std::vector<std::string> Words(const char* text) {
  std::vector<std::string> words;
  std::string rest = text ? text : "";
  while (!rest.empty()) {
    const std::size_t space = rest.find(' ');
    if (space != 0) {
      // When no space is left, find gives npos and substr takes everything to the end, so the last
      // word needs no space after it.
      words.push_back(rest.substr(0, space));
    }
    rest = space == std::string::npos ? std::string() : rest.substr(space + 1);
  }
  return words;
}

// An unknown name gives RegistryExtensionCount, one past the last valid index. Compare the result
// with that before using it as a subscript.
unsigned ExtensionIndex(const std::string& name) {
  return RegistryExtensionIndex(name.data(), name.size());
}

// The registry's own variables of these versions and extensions: what the registry's lists say
// a context of that kind has.
std::set<std::string> CommandsOf(int major, int minor, bool core,
                                 const std::vector<std::string>& extensions) {
  // A set, because a command can belong to a version and to an extension at once and must count a
  // single time. For the same reason an extension can bring back a command that the version lists
  // dropped.
  std::set<std::string> names;
  auto add = [&](const RegistryCommandList& list, bool skipRemoved) {
    for (unsigned at = 0; at < list.Count; ++at) {
      const unsigned index = list.Commands[at];
      const int removal = RegistryCommands[index].CoreRemoval;
      // CoreRemoval is written as major times ten plus minor, with 0 for a command that was not
      // removed. With a removal of 32, a 3.3 core context has 33 >= 32 and loses the command; a
      // 3.1 context, or a 3.3 one outside the core profile, keeps it.
      const bool removed = removal != 0 && (major * 10 + minor) >= removal && skipRemoved && core;
      if (RegistryCommands[index].Owner == 0 && !removed) {
        names.insert(RegistryCommands[index].Name);
      }
    }
  };
  for (unsigned index = 0; index < RegistryVersionCount; ++index) {
    const int number = RegistryVersionNumbers[index][0] * 10 + RegistryVersionNumbers[index][1];
    if (number <= major * 10 + minor) {
      // Versions add up: a 2.1 context takes the lists of all versions numbered 21 or less. An
      // unparsable version arrives here as 0.0 and takes none.
      add(RegistryVersionCommands[index], true);
    }
  }
  for (const std::string& extension : extensions) {
    const unsigned index = ExtensionIndex(extension);
    // A name the registry does not know adds nothing, as with WGL_ARB_unknown_to_the_registry in
    // the table of cases.
    if (index < RegistryExtensionCount) {
      // Removal is ignored for extensions: a driver that lists one is expected to have its
      // functions, even in a core context.
      add(RegistryExtensionCommands[index], false);
    }
  }
  return names;
}

// Gives back two things the caller has to release: the context through the reference and the DC as
// the result. The tests deactivate first, then destroy the context, then close the DC. Pixel
// format 3 matters to callers that compare addresses with FakeProcAddress(name, 3).
HDC ContextCurrentOnFake(HGLRC& context) {
  HDC dc = OpenMemoryDC();
  SetFakePixelFormatOf(dc, 3);
  context = CreateGLContext(dc, DoubleBuffered, 0, 0);
  ActivateGLContext(dc, context);
  return dc;
}

// One row holds what the fake driver is told to say, then what must come of it. The set and null
// lists are samples written by hand; the complete set of variables is worked out by CommandsOf, so
// a wrong registry list can still be caught by the samples.
struct RegistryCase {
  const char* title;
  const char* version;
  const char* text;    // glGetString(GL_EXTENSIONS), null for none
  const char* indexed; // the names glGetStringi gives, null when it is not offered
  int profileMask;     // -1: the context answers nothing for it
  int contextFlags;    // -1: likewise
  const char* wgl;     // null: no wglGetExtensionsString function
  std::vector<const char*> set;
  std::vector<const char*> null;
  std::set<std::string> flags; // every registry flag that ends up true
  bool core, compatibility, debug, forward, robust;
};

// Versions without a flag of the registry's own are skipped, so the result matches what
// RegistryFlagsSet can report. For 2.1 that leaves 1.3, 1.4, 1.5, 2.0 and 2.1.
std::set<std::string> VersionFlagsUpTo(int major, int minor) {
  std::set<std::string> names;
  for (unsigned index = 0; index < RegistryVersionCount; ++index) {
    const int maj = RegistryVersionNumbers[index][0];
    const int min = RegistryVersionNumbers[index][1];
    if (RegistryVersionFlags[index] && maj * 10 + min <= major * 10 + minor) {
      names.insert("GLVersion_" + std::to_string(maj) + "_" + std::to_string(min));
    }
  }
  return names;
}

// Both sets are taken by value, so a row can pass a braced list and the first set can be extended
// and returned.
std::set<std::string> Join(std::set<std::string> names, std::set<std::string> more) {
  names.insert(more.begin(), more.end());
  return names;
}

} // namespace

TEST(BindingRegistryTables, TheHandWrittenNamesTheRegistryLacksAreTheseAlone) {
  // The registry has no GLU, and neither these WGL spellings of the pixel-format functions nor
  // the two functions of extensions it never recorded.
  std::vector<std::string> outside(std::begin(HandNamesOutsideRegistry),
                                   std::end(HandNamesOutsideRegistry));
  // rfind with position 0 can match only at the start, so this removes the names beginning with
  // "glu" and keeps the order of the rest.
  outside.erase(std::remove_if(outside.begin(), outside.end(),
                               [](const std::string& name) { return name.rfind("glu", 0) == 0; }),
                outside.end());
  // Vectors are compared element by element, so the six names must also stand in this order in the
  // table.
  EXPECT_EQ((std::vector<std::string>{"glAddSwapHintRectWIN", "glArrayElementArrayEXT",
                                      "wglChoosePixelFormat", "wglDescribePixelFormat",
                                      "wglGetPixelFormat", "wglSwapBuffers"}),
            outside);
  // With exactly six names left after the removal above, a total of 60 fixes the number of GLU
  // names at 54.
  EXPECT_EQ(51u + 3u + 6u, std::size(HandNamesOutsideRegistry))
      << "GLU's 51, its 3 extension functions and those six";
}

TEST(BindingRegistryTables, EveryExtensionNameIsFoundAndNoOther) {
  for (unsigned index = 0; index < RegistryExtensionCount; ++index) {
    const std::string name = ExtensionNames[index].Name;
    // The round trip shows that no two names share an index: with a duplicate, one of the two
    // would come back with the other's number.
    EXPECT_EQ(index, ExtensionIndex(name)) << name;
    EXPECT_EQ(RegistryExtensionCount, ExtensionIndex(name + "x")) << name;
    // Cut short it is no name at all, or another one (GL_NV_texture_shader2 and 3).
    const std::string shorter = name.substr(0, name.size() - 1);
    // The result may be the not-found value, so that is tested first; only after it is
    // ExtensionNames[found] a valid read.
    const unsigned found = ExtensionIndex(shorter);
    EXPECT_TRUE(found == RegistryExtensionCount || ExtensionNames[found].Name == shorter) << name;
    // One byte changed anywhere, the length kept: every byte is compared, not only the last
    // eight that choose the slot.
    for (std::size_t at = 0; at < name.size(); ++at) {
      std::string changed = name;
      // Flipping this bit changes any byte, so the changed text differs from the name in one
      // place: 'G' becomes 'g', and '_' (0x5F) becomes 0x7F.
      changed[at] = static_cast<char>(changed[at] ^ 0x20);
      const unsigned other = ExtensionIndex(changed);
      EXPECT_TRUE(other == RegistryExtensionCount || ExtensionNames[other].Name == changed)
          << changed;
    }
  }
  // A bare prefix and the empty string are shorter than the eight bytes that choose a slot, so the
  // lookup has to cope with them before it reads those bytes.
  EXPECT_EQ(RegistryExtensionCount, ExtensionIndex("GL_"));
  EXPECT_EQ(RegistryExtensionCount, ExtensionIndex(""));
}

TEST(BindingRegistryTables, TheHandFlagsAreTheSameVariables) {
  // Addresses are compared, not values: the public flag and the table's entry must be one
  // variable, or a flag set through the table would not be seen by a program that reads the name.
  EXPECT_EQ(&GL_EXT_bgra, ExtensionNames[ExtensionIndex("GL_EXT_bgra")].Flag);
  EXPECT_TRUE(ExtensionNames[ExtensionIndex("GL_EXT_texture3D")].FirstContext);
  EXPECT_FALSE(ExtensionNames[ExtensionIndex("GL_ARB_debug_output")].FirstContext);
  EXPECT_EQ(&GL_ARB_debug_output, ExtensionNames[ExtensionIndex("GL_ARB_debug_output")].Flag);
  EXPECT_EQ(static_cast<void*>(&OpenGL::glDrawRangeElements),
            RegistryCommands[CommandIndex("glDrawRangeElements")].Variable);
  // The owner tells whose variable a command fills: 0 is the registry's own, while 1 and 2 are
  // variables of the hand-written tables. RegistryVariablesSet and CommandsOf both rely on this
  // split.
  EXPECT_EQ(1, RegistryCommands[CommandIndex("glDrawRangeElements")].Owner);
  EXPECT_EQ(2, RegistryCommands[CommandIndex("glArrayElementEXT")].Owner);
  EXPECT_EQ(0, RegistryCommands[CommandIndex("glGenBuffers")].Owner);
  // A constant keeps the registry's spelling and value.
  EXPECT_EQ(0x8892u, static_cast<unsigned>(GL_ARRAY_BUFFER));
  // The value needs all 64 bits; a constant cut to 32 would not be equal.
  EXPECT_EQ(0xFFFFFFFFFFFFFFFFull, GL_TIMEOUT_IGNORED);
  EXPECT_EQ(0x2091, WGL_CONTEXT_MAJOR_VERSION_ARB);
}

// Each row sets up a context, loads, and compares whole sets, so a function or flag too many fails
// just as a missing one does. The expected variables come from the registry's lists through
// CommandsOf, not from the loader's own result.
TEST_F(BindingRegistry, EachKindOfContextGetsExactlyItsFunctionsAndFlags) {
  // GL_EXT_bgra is listed in two rows and appears in neither row's flags, because its flag is not
  // the registry's to set. In the WGL row wglGetExtensionsStringARB stays null although the fake
  // offers it: the list does not name its extension. The unparsable version still gets its
  // extension's function, since extensions do not depend on the version number.
  const RegistryCase cases[] = {
      {"1.1 with a text of old names",
       "1.1.0",
       "GL_EXT_bgra GL_EXT_vertex_array",
       nullptr,
       -1,
       -1,
       nullptr,
       {},
       {"glActiveTexture", "glGenBuffers"},
       {},
       false,
       false,
       false,
       false,
       false},
      {"2.1 with the text",
       "2.1 Fake",
       "GL_ARB_debug_output GL_ARB_vertex_array_object",
       nullptr,
       -1,
       -1,
       nullptr,
       {"glActiveTexture", "glCreateShader", "glUniformMatrix2x3fv", "glDebugMessageCallbackARB",
        "glGenVertexArrays"},
       {"glBindBufferBase", "glDebugMessageCallback", "glGetStringi"},
       Join(VersionFlagsUpTo(2, 1), {"GL_ARB_debug_output", "GL_ARB_vertex_array_object"}),
       false,
       false,
       false,
       false,
       false},
      {"3.3 core, names one by one, no text",
       "3.3 (Core Profile) Fake",
       nullptr,
       "GL_ARB_debug_output GL_KHR_debug GL_EXT_bgra",
       1,
       0,
       nullptr,
       {"glGenVertexArrays", "glDebugMessageCallback", "glDebugMessageCallbackARB",
        "glVertexAttribDivisor"},
       {"glClientActiveTexture", "glFogCoordf", "glWindowPos2i", "glPatchParameteri"},
       Join(VersionFlagsUpTo(3, 3), {"GL_ARB_debug_output", "GL_KHR_debug"}),
       true,
       false,
       false,
       false,
       false},
      {"3.3 compatibility keeps what the core profile removed",
       "3.3 (Compatibility Profile)",
       nullptr,
       "GL_KHR_debug",
       2,
       2,
       nullptr,
       {"glClientActiveTexture", "glWindowPos2i"},
       {"glPatchParameteri"},
       Join(VersionFlagsUpTo(3, 3), {"GL_KHR_debug"}),
       false,
       true,
       true,
       false,
       false},
      {"4.6 with every context flag",
       "4.6.0 Fake",
       nullptr,
       "",
       1,
       1 | 2 | 4 | 8,
       nullptr,
       {"glSpecializeShader", "glMultiDrawArraysIndirectCount", "glCreateBuffers"},
       {},
       VersionFlagsUpTo(4, 6),
       true,
       false,
       true,
       true,
       true},
      {"3.0 whose names come as text when glGetStringi is missing",
       "3.0 Fake",
       "GL_ARB_debug_output",
       nullptr,
       -1,
       0,
       nullptr,
       {"glGenVertexArrays", "glDebugMessageCallbackARB"},
       {"glDrawArraysInstanced"},
       Join(VersionFlagsUpTo(3, 0), {"GL_ARB_debug_output"}),
       false,
       false,
       false,
       false,
       false},
      {"the WGL list",
       "1.1.0",
       "",
       nullptr,
       -1,
       -1,
       "WGL_ARB_create_context WGL_EXT_swap_control WGL_ARB_unknown_to_the_registry",
       {"wglCreateContextAttribsARB", "wglSwapIntervalEXT", "wglGetSwapIntervalEXT"},
       {"wglChoosePixelFormatARB", "wglGetExtensionsStringARB"},
       {"WGL_ARB_create_context", "WGL_EXT_swap_control"},
       false,
       false,
       false,
       false,
       false},
      {"an unparsable version",
       "Fake GL",
       "GL_ARB_debug_output",
       nullptr,
       -1,
       -1,
       nullptr,
       {"glDebugMessageCallbackARB"},
       {"glActiveTexture"},
       {"GL_ARB_debug_output"},
       false,
       false,
       false,
       false,
       false},
  };
  UseScenario("pair");
  for (const RegistryCase& test : cases) {
    SCOPED_TRACE(test.title);
    ASSERT_TRUE(LoadGLLibraries());
    SetFakeString(GL_VERSION, test.version);
    SetFakeString(GL_EXTENSIONS, test.text);
    SetFakeIndexedExtensions(test.indexed);
    // A negative value leaves the fake without an answer for the query, which is a different case
    // from an answer of 0.
    if (test.profileMask >= 0) {
      SetFakeInteger(GL_CONTEXT_PROFILE_MASK, test.profileMask);
    }
    if (test.contextFlags >= 0) {
      SetFakeInteger(GL_CONTEXT_FLAGS, test.contextFlags);
    }
    SetFakeWGLExtensions(test.wgl);
    HGLRC context = nullptr;
    HDC dc = ContextCurrentOnFake(context);
    // Both snapshots are taken once the context is current and before the load, so the later
    // comparison isolates what LoadGLFunctions changed.
    const bool extensionFlag = GL_EXT_bgra;
    const auto handFlags = ExtensionsFlagged();

    ASSERT_TRUE(LoadGLFunctions());
    for (const char* name : test.set) {
      EXPECT_TRUE(IsSet(name)) << name;
    }
    for (const char* name : test.null) {
      EXPECT_FALSE(IsSet(name)) << name;
    }
    int major = 0;
    int minor = 0;
    ParseVersionNumbers(test.version, major, minor);
    // An empty indexed list is still a list: the 4.6 row passes "" and so expects no extensions,
    // while null means that the names come from the text.
    std::vector<std::string> listed = Words(test.indexed ? test.indexed : test.text);
    // Below 3.0 the text decides even if the fake has indexed names.
    if (test.indexed && major < 3) {
      listed = Words(test.text);
    }
    // GL and WGL names go into one list because the registry looks both up in the same table. A
    // null WGL text adds no words.
    for (const std::string& name : Words(test.wgl)) {
      listed.push_back(name);
    }
    std::set<std::string> expected = CommandsOf(major, minor, test.core, listed);
    // glGetStringi is in the version lists from 3.0 on, so it has to be taken out for the 3.0 row
    // without an indexed list. For lower versions the erase finds nothing and does no harm.
    if (!test.indexed) {
      expected.erase("glGetStringi"); // the fake offers it only with a list to give
    }
    EXPECT_EQ(expected, RegistryVariablesSet());
    EXPECT_EQ(test.flags, RegistryFlagsSet());
    EXPECT_EQ(test.core, GLCoreProfile);
    EXPECT_EQ(test.compatibility, GLCompatibilityProfile);
    EXPECT_EQ(test.debug, GLDebugContext);
    EXPECT_EQ(test.forward, GLForwardCompatibleContext);
    EXPECT_EQ(test.robust, GLRobustAccessContext);
    // The extension is named in the text of some rows, so this would show a load that wrote to a
    // flag it does not own.
    EXPECT_EQ(extensionFlag, GL_EXT_bgra) << "the query's own flags are left as it set them";
    EXPECT_EQ(handFlags, ExtensionsFlagged());
    EXPECT_NE(nullptr, OpenGL::glBegin) << "the core table keeps its own";

    // The context is released before its DC, and both before the libraries whose functions release
    // them. The unload also gives the next row a clean start.
    DeactivateGLContext();
    DestroyGLContext(context);
    CloseTestDC(dc);
    UnloadGLLibraries();
    EXPECT_TRUE(RegistryVariablesSet().empty()) << "an unload clears the variables";
    EXPECT_TRUE(RegistryFlagsSet().empty()) << "and the flags";
    EXPECT_FALSE(GLCoreProfile || GLCompatibilityProfile || GLDebugContext);
  }
}

TEST_F(BindingRegistry, TheBadValuesOfADriverAreNull) {
  UseScenario("pair");
  ASSERT_TRUE(LoadGLLibraries());
  SetFakeString(GL_VERSION, "1.5");
  HGLRC context = nullptr;
  HDC dc = ContextCurrentOnFake(context);
  // wglGetProcAddress is known to report failure with small numbers or -1 as well as null. The two
  // arrays are paired by position and must stay equally long.
  const INT_PTR bad[] = {0, 1, 2, 3, -1};
  const char* const names[] = {"glActiveTexture", "glGenBuffers", "glBlendColor",
                               "glDrawRangeElements", "glPointParameteri"};
  for (std::size_t at = 0; at < std::size(names); ++at) {
    SetFakeProcAddress(names[at], bad[at]);
  }

  ASSERT_TRUE(LoadGLFunctions());
  EXPECT_FALSE(IsSet("glActiveTexture"));
  EXPECT_FALSE(IsSet("glGenBuffers"));
  EXPECT_FALSE(IsSet("glPointParameteri"));
  // Two of the five names belong to hand-written tables. A plain test for null would have stored
  // 1's neighbours there, since glBlendColor is given 2 and glDrawRangeElements 3.
  EXPECT_EQ(nullptr, OpenGL::glBlendColor) << "nor is a bad value put in a hand-written one";
  EXPECT_EQ(nullptr, OpenGL::glDrawRangeElements);
  // The other functions of the same context are still filled, so one bad address does not spoil
  // the rest.
  EXPECT_TRUE(IsSet("glClientActiveTexture"));
  // The flag follows the version string, not the functions found: it is true here although
  // glGenBuffers, a 1.5 function, is null.
  EXPECT_TRUE(GLVersion_1_5);
  DeactivateGLContext();
  DestroyGLContext(context);
  CloseTestDC(dc);
}

TEST_F(BindingRegistry, WithoutALibraryOrACurrentContextItIsFalseAndAllStaysNull) {
  // This must be callable before any library is loaded, and has to fail without touching the
  // variables.
  EXPECT_FALSE(LoadGLFunctions()) << "nothing loaded";
  EXPECT_TRUE(RegistryVariablesSet().empty());

  UseScenario("pair");
  ASSERT_TRUE(LoadGLLibraries());
  SetFakeString(GL_VERSION, "4.5");
  HGLRC context = nullptr;
  HDC dc = ContextCurrentOnFake(context);
  // A successful load comes first so that there is something to clear; without it the empty sets
  // further down would prove nothing.
  ASSERT_TRUE(LoadGLFunctions());
  ASSERT_TRUE(GLVersion_4_5);
  ASSERT_FALSE(RegistryVariablesSet().empty());

  DeactivateGLContext();
  // A failed load must not leave the functions of the 4.5 context behind.
  EXPECT_FALSE(LoadGLFunctions()) << "no context current";
  EXPECT_TRUE(RegistryVariablesSet().empty());
  EXPECT_TRUE(RegistryFlagsSet().empty());
  DestroyGLContext(context);
  CloseTestDC(dc);
}

TEST_F(BindingRegistry, AHandWrittenVariableItFilledIsClearedAgainAndOneOfItsOwnIsKept) {
  UseScenario("pair");
  ASSERT_TRUE(LoadGLLibraries());
  SetFakeString(GL_VERSION, "1.2");
  HGLRC context = nullptr;
  HDC dc = ContextCurrentOnFake(context);
  // The fake exports no 1.2 function: the core table leaves them null. One holds a value of
  // the program's own.
  ASSERT_EQ(nullptr, OpenGL::glDrawRangeElements);
  // A recognizable address stands for a value the program put there itself, to be compared after
  // both loads.
  const auto ownColor = PokedAddress<glBlendColorProc>();
  OpenGL::glBlendColor = ownColor;

  ASSERT_TRUE(LoadGLFunctions());
  // The 1.2 context fills the null variable with the address for pixel format 3, the format
  // ContextCurrentOnFake chose.
  EXPECT_EQ(FakeProcAddress("glDrawRangeElements", 3),
            reinterpret_cast<INT_PTR>(AsProc(OpenGL::glDrawRangeElements)));
  EXPECT_EQ(ownColor, OpenGL::glBlendColor);

  // Only the version string changes; the context stays current. Across the two loads
  // glDrawRangeElements goes from null to the fake's address and back to null, while glBlendColor
  // holds the program's value throughout. The loader therefore has to remember which variables it
  // filled.
  SetFakeString(GL_VERSION, "1.1");
  ASSERT_TRUE(LoadGLFunctions());
  EXPECT_EQ(nullptr, OpenGL::glDrawRangeElements) << "a 1.1 context has no 1.2 function";
  EXPECT_EQ(ownColor, OpenGL::glBlendColor) << "a value it did not put there stays";
  DeactivateGLContext();
  DestroyGLContext(context);
  CloseTestDC(dc);
}

TEST_F(BindingRegistry, ActivationAsksAgainOnANewPixelFormatOnlyOnceAProgramAsked) {
  UseScenario("pair");
  ASSERT_TRUE(LoadGLLibraries());
  SetFakeString(GL_VERSION, "2.0");
  // Two DCs with different pixel formats share one context. The fake's addresses depend on the
  // format, so an address tells which DC was current when it was looked up.
  HDC first = OpenMemoryDC();
  HDC second = OpenMemoryDC();
  SetFakePixelFormatOf(first, 3);
  SetFakePixelFormatOf(second, 4);
  HGLRC context = CreateGLContext(first, DoubleBuffered, 0, 0);

  // Never asked: the activations make exactly the calls they always made.
  ClearFixtureCalls();
  ActivateGLContext(first, context);
  ActivateGLContext(second, context);
  EXPECT_TRUE(FixtureCallsNamed("glGetString").empty());
  EXPECT_TRUE(FixtureCallsNamed("wglGetCurrentContext").empty());
  EXPECT_TRUE(RegistryVariablesSet().empty());

  // The second DC is current at this point, so the first load gives the addresses for format 4.
  // From here on activation keeps the variables up to date.
  ASSERT_TRUE(LoadGLFunctions());
  const INT_PTR onSecond = reinterpret_cast<INT_PTR>(AsProc(OpenGL::glCreateShader));
  EXPECT_EQ(FakeProcAddress("glCreateShader", 4), onSecond);
  // No explicit load follows this activation: the change from format 4 to 3 alone must replace the
  // addresses.
  ActivateGLContext(first, context);
  EXPECT_EQ(FakeProcAddress("glCreateShader", 3),
            reinterpret_cast<INT_PTR>(AsProc(OpenGL::glCreateShader)));
  // The same format and kind: it asks only the version, and looks nothing up.
  ClearFixtureCalls();
  ActivateGLContext(first, context);
  EXPECT_TRUE(FixtureCallsNamed("wglGetProcAddress").empty()) << "the same kind looks nothing up";
  // Comparing the whole list also limits the number of calls: a second glGetString, for the
  // extensions say, would fail here.
  EXPECT_EQ(std::vector<std::string>{"glGetString 0x1f02"}, FixtureCallsNamed("glGetString"));

  // After an unload the request is forgotten with everything else.
  DeactivateGLContext();
  DestroyGLContext(context);
  // The context is destroyed before the unload, but both DCs stay open and the first is used again
  // with the newly loaded libraries.
  UnloadGLLibraries();
  ASSERT_TRUE(LoadGLLibraries());
  context = CreateGLContext(first, DoubleBuffered, 0, 0);
  ActivateGLContext(first, context);
  // Had the earlier request survived the unload, this activation would have filled the variables.
  EXPECT_TRUE(RegistryVariablesSet().empty());
  DeactivateGLContext();
  DestroyGLContext(context);
  CloseTestDC(first);
  CloseTestDC(second);
}

TEST_F(BindingRegistry, TheTypedLookUpGivesTheUntypedAnswer) {
  UseScenario("pair");
  ASSERT_TRUE(LoadGLLibraries());
  HGLRC context = nullptr;
  HDC dc = ContextCurrentOnFake(context);
  // The template argument only gives the result its type; the address must be the one the plain
  // overload returns. The two pointer types differ, so both are turned into integers for the
  // comparison.
  const PFNGLGENBUFFERSPROC typed = LookUpGLFunction<PFNGLGENBUFFERSPROC>("glGenBuffers");
  EXPECT_EQ(reinterpret_cast<INT_PTR>(LookUpGLFunction("glGenBuffers")),
            reinterpret_cast<INT_PTR>(AsProc(typed)));
  // A null name is answered with null.
  EXPECT_EQ(nullptr, LookUpGLFunction<PFNGLGENBUFFERSPROC>(nullptr));
  DeactivateGLContext();
  DestroyGLContext(context);
  CloseTestDC(dc);
}

namespace {

// The callback receives only the failure, so its count has to live outside the test. It is set
// back to 0 for each row.
int CallbackHeard = 0;

void CountFailure(GLFailure) {
  ++CallbackHeard;
}

} // namespace

TEST_F(BindingRegistry, TheExtensionListIsReadUpToItsFirstMissingNameAndNoFurtherThanTheLimit) {
  // NamesRead counts the calls to glGetStringi, including one that gave no name. A list missing
  // index 1 therefore takes 2 calls although its text says that the first 1 were read.
  struct Case {
    const char* Title;
    const char* Names; // what glGetStringi gives first
    int Count;         // GL_NUM_EXTENSIONS; 0: as many as Names
    bool MadeUp;       // a made-up name for every index past Names
    int NullAt;        // -1: none
    GLFailureKind Kind;
    std::string Text;
    std::size_t NamesRead;
    std::vector<const char*> Listed;
    std::vector<const char*> Unlisted;
  };
  // The second and third rows claim 2147483647 extensions. Without names the reading ends after a
  // single call; with a name for each index it ends at 16384, so a count from the driver cannot
  // keep the loop going.
  const Case cases[] = {
      {"the whole list",
       "GL_ARB_debug_output GL_KHR_debug GL_ARB_sync",
       0,
       false,
       -1,
       NoFailure,
       "",
       3,
       {"GL_ARB_debug_output", "GL_KHR_debug", "GL_ARB_sync"},
       {}},
      {"a huge count and no names",
       nullptr,
       2147483647,
       false,
       -1,
       ExtensionListCut,
       "glGetStringi gives no name for extension 0 of 2147483647; the first 0 were read",
       1,
       {},
       {"GL_ARB_debug_output"}},
      {"a huge count and a name for each",
       "GL_ARB_debug_output",
       2147483647,
       true,
       -1,
       ExtensionListCut,
       "the driver lists 2147483647 extensions; the first 16384 were read",
       16384,
       {"GL_ARB_debug_output"},
       {}},
      {"a missing name in the middle",
       "GL_ARB_debug_output GL_KHR_debug GL_ARB_sync",
       0,
       false,
       1,
       ExtensionListCut,
       "glGetStringi gives no name for extension 1 of 3; the first 1 were read",
       2,
       {"GL_ARB_debug_output"},
       {"GL_KHR_debug", "GL_ARB_sync"}},
  };
  // The previous callback is kept and put back at the end, so that later tests do not report to
  // this counter.
  const GLFailureCallback before = SetGLFailureCallback(CountFailure);
  UseScenario("pair");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Title);
    ASSERT_TRUE(LoadGLLibraries());
    SetFakeString(GL_VERSION, "3.3 (Core Profile) Fake");
    SetFakeString(GL_EXTENSIONS, nullptr);
    SetFakeInteger(GL_CONTEXT_PROFILE_MASK, GL_CONTEXT_CORE_PROFILE_BIT);
    SetFakeIndexedExtensions(test.Names);
    // A count of 0 leaves the fake to report the number of names it was given.
    if (test.Count) {
      SetFakeInteger(GL_NUM_EXTENSIONS, test.Count);
    }
    SetFakeMadeUpExtensions(test.MadeUp);
    SetFakeNullExtensionAt(test.NullAt);
    HGLRC context = nullptr;
    HDC dc = ContextCurrentOnFake(context);
    // The record is cleared once the context is current, so that the count of glGetStringi calls
    // below covers this load alone.
    ClearFixtureCalls();
    CallbackHeard = 0;

    // A list cut short is still a success. It is told through LastGLFailure only, with code 0 and
    // without a call to the callback.
    EXPECT_TRUE(LoadGLFunctions());
    EXPECT_EQ(test.Kind, LastGLFailure().Kind);
    EXPECT_EQ(test.Text, std::string(LastGLFailure().Text));
    EXPECT_EQ(0u, LastGLFailure().Code);
    EXPECT_EQ(0, CallbackHeard) << "a note on a success is no failure";
    EXPECT_EQ(test.NamesRead, FixtureCallsNamed("glGetStringi").size());
    // Names before the cut have their flags and names after it do not, even if the fake could have
    // given them.
    const std::set<std::string> flags = RegistryFlagsSet();
    for (const char* name : test.Listed) {
      EXPECT_EQ(1u, flags.count(name)) << name;
    }
    for (const char* name : test.Unlisted) {
      EXPECT_EQ(0u, flags.count(name)) << name;
    }
    EXPECT_TRUE(GLVersion_3_3) << "the rest of the registry is made ready as ever";
    // A 3.0 function is present, so a cut extension list does not stop the version's functions
    // from being loaded.
    EXPECT_NE(nullptr, OpenGL::glGenVertexArrays);
    DeactivateGLContext();
    DestroyGLContext(context);
    CloseTestDC(dc);
    UnloadGLLibraries();
  }
  SetGLFailureCallback(before);
}
