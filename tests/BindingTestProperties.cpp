// What the implementation says of itself, read from given texts and records: the version
// parser, the version and extension flags, the palette entries. Needs no Windows header.

#include "BindingTestFlags.h"
#include "PropertyRules.h"
#include "RegistryTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace OpenGL;
using namespace OpenGL::Internal;

namespace {

std::string NamesOf(const std::vector<std::pair<std::string, bool*>>& flags) {
  std::string names;
  for (const auto& [name, flag] : flags) {
    names += (names.empty() ? "" : " ") + name;
  }
  return names;
}

} // namespace

TEST(BindingProperties, ParseVersionNumbersTakesTheFirstDottedNumber) {
  const std::tuple<std::string, int, int> cases[] = {
      {"1.1.0", 1, 1},
      {"1.2", 1, 2},
      {"1.10", 1, 10},
      {"3.0 Mesa 22.3.6", 3, 0},
      {"1.2.1 Some Vendor Inc.", 1, 2},
      {"abc", 0, 0},
      {"", 0, 0},
      {".5", 0, 0},
      {"1.", 0, 0},
      {"Version 1.2.3", 1, 2},
      {"abc12.5x", 12, 5},
      {"rev. 1.2", 0, 0},
      {"1.1 2.0", 1, 1},
      {"-1.5", 1, 5},
      {"01.02", 1, 2},
      {"2147483647.1", 2147483647, 1},
      {"2147483648.1", 0, 0},
      {"1.2147483648", 0, 0},
      {"4.5 (Compatibility Profile) Mesa 22.3.6", 4, 5},
      {"1.2.2.0 Microsoft Corporation", 1, 2},
      {"x.1", 0, 0},
      {"1.x", 0, 0},
  };
  for (const auto& [text, major, minor] : cases) {
    int parsedMajor = -7;
    int parsedMinor = -7;
    ParseVersionNumbers(text, parsedMajor, parsedMinor);
    EXPECT_EQ(major, parsedMajor) << '"' << text << '"';
    EXPECT_EQ(minor, parsedMinor) << '"' << text << '"';
  }
}

TEST(BindingProperties, DriverTextCopiesAndTakesNullForTheEmptyText) {
  EXPECT_EQ("", DriverText(nullptr));
  unsigned char text[] = "1.1 Fake";
  const std::string copy = DriverText(text);
  text[0] = '9';
  EXPECT_EQ("1.1 Fake", copy);
}

TEST(BindingProperties, VersionFlagsCountEveryVersionFromTheirOwnUp) {
  // GL version text, then GLVersion_1_0, GLVersion_1_1 and GLVersion_1_2: every desktop text
  // sets GLVersion_1_0; an OpenGL ES context's text sets none of them.
  const std::tuple<const char*, bool, bool, bool> glCases[] = {
      {"1.1.0", true, true, false},
      {"1.2.1", true, true, true},
      {"1.0", true, false, false},
      {"0.9", true, false, false},
      {"2.0", true, true, true},
      {"3.0", true, true, true},
      {"2.1", true, true, true},
      {"2.2", true, true, true},
      {"1.10", true, true, true},
      {"4.5 (Compatibility Profile) Mesa 22.3.6", true, true, true},
      {"", true, false, false},
      {"junk", true, false, false},
      {"OpenGL ES 3.2 Mesa 22.3.6", false, false, false},
      {"OpenGL ES 2.0", false, false, false},
      {"OpenGL ES-CM 1.1", false, false, false},
      {"OpenGL ESX 2.1", true, true, true},
  };
  for (const auto& [text, version10, version11, version12] : glCases) {
    SetEveryFlag(false);
    GLVersion_1_0 = !version10;
    GLVersion_1_1 = !version11;
    GLVersion_1_2 = !version12;
    RecordImplementationProperties(text, "", true, "1.2", "");
    EXPECT_EQ(version10, GLVersion_1_0) << text;
    EXPECT_EQ(version11, GLVersion_1_1) << text;
    EXPECT_EQ(version12, GLVersion_1_2) << text;
  }

  // Whether gluGetString exists, its version text, then GLUVersion_1_1 and GLUVersion_1_2.
  const std::tuple<bool, const char*, bool, bool> gluCases[] = {
      {true, "1.2.2.0 Microsoft Corporation", true, true},
      {true, "2.0", true, true},
      {true, "1.1", true, false},
      {true, "1.0", true, false},
      {true, "junk", true, false},
      {true, "", true, false},
      {false, "1.2", false, false},
  };
  for (const auto& [present, text, version11, version12] : gluCases) {
    SetEveryFlag(false);
    GLUVersion_1_1 = !version11;
    GLUVersion_1_2 = !version12;
    RecordImplementationProperties("1.1", "", present, text, "");
    EXPECT_EQ(version11, GLUVersion_1_1) << text;
    EXPECT_EQ(version12, GLUVersion_1_2) << text;
  }
}

TEST(BindingProperties, ExtensionFlagsMatchWholeNamesOnly) {
  // GL extension text, GLU extension text, whether gluGetString exists, the flags then set.
  const std::tuple<std::string, std::string, bool, std::set<std::string>> cases[] = {
      {"GL_EXT_texture3D", "", true, {"GL_EXT_texture3D"}},
      {"GL_EXT_texture_object", "", true, {"GL_EXT_texture_object"}},
      {"GL_EXT_vertex_array_bgra", "", true, {}},
      {"GL_EXT_abgr GL_ARB_imaging GL_EXT_bgra GL_ARB_shadow GL_EXT_cmyka",
       "",
       true,
       {"GL_EXT_abgr", "GL_EXT_bgra", "GL_EXT_cmyka"}},
      {"GL_ARB_x GL_EXT_texture GL_EXT_texture3D GL_ARB_y",
       "",
       true,
       {"GL_EXT_texture", "GL_EXT_texture3D"}},
      {"XGL_EXT_abgr GL_EXT_abgrX gl_ext_bgra", "", true, {}},
      {"", "", true, {}},
      {"GLU_EXT_TEXTURE", "GL_EXT_abgr", true, {}},
      {"", "glu_ext_texture", true, {}},
      {"", "GLU_EXT_TEXTURE", true, {"GLU_EXT_TEXTURE"}},
      {"",
       "GLU_EXT_object_space_tess GLU_EXT_nurbs_tessellator",
       true,
       {"GLU_EXT_object_space_tess", "GLU_EXT_nurbs_tessellator"}},
      {"GL_WIN_swap_hint", "GLU_EXT_TEXTURE", false, {"GL_WIN_swap_hint"}},
  };
  for (const auto& [glText, gluText, gluPresent, flagged] : cases) {
    SCOPED_TRACE(glText + " | " + gluText);
    SetEveryFlag(true);
    RecordImplementationProperties("1.1", glText, gluPresent, "1.2", gluText);
    EXPECT_EQ(flagged, ExtensionsFlagged());
  }
}

TEST(BindingProperties, TheRegistryRecordingMarksWholeNamesOfItsOwnRange) {
  // The list, the range (GL names or WGL names), the names then marked.
  const unsigned gl = RegistryGLExtensionCount;
  const unsigned all = RegistryExtensionCount;
  const std::tuple<std::string, unsigned, unsigned, std::set<std::string>> cases[] = {
      {"GL_ARB_debug_output GL_KHR_debug", 0, gl, {"GL_ARB_debug_output", "GL_KHR_debug"}},
      {"GL_KHR_debug  GL_KHR_debug ", 0, gl, {"GL_KHR_debug"}},
      {"GL_KHR_debugX XGL_KHR_debug GL_KHR_debu gl_khr_debug", 0, gl, {}},
      {"GL_EXT_texture3D", 0, gl, {"GL_EXT_texture3D"}},
      {"WGL_ARB_pixel_format GL_KHR_debug", 0, gl, {"GL_KHR_debug"}},
      {"WGL_ARB_pixel_format GL_KHR_debug", gl, all, {"WGL_ARB_pixel_format"}},
      {"", 0, all, {}},
      {std::string("GL_KHR_debug\0GL_ARB_sync", 24), 0, gl, {}},
  };
  for (const auto& [text, first, end, marked] : cases) {
    SCOPED_TRACE(text);
    std::vector<unsigned char> listed(all, 0);
    RecordRegistryExtensions(text.data(), text.size(), first, end,
                             reinterpret_cast<bool*>(listed.data()));
    std::set<std::string> names;
    for (unsigned index = 0; index < all; ++index) {
      if (listed[index]) {
        names.insert(ExtensionNames[index].Name);
      }
    }
    EXPECT_EQ(marked, names);
  }
}

// The registry's names, and apart from them near misses of each, in long lists moved by 0 to 64
// spaces so that every name lies at every place of the blocks the recording reads, the list's
// last 112 bytes among them. The answers are checked against a plain set of the names.
TEST(BindingProperties, TheRegistryRecordingFindsEveryNameWhereverItLies) {
  const unsigned all = RegistryExtensionCount;
  std::set<std::string> registry;
  std::vector<std::string> nearMisses;
  for (unsigned index = 0; index < all; ++index) {
    const std::string name = ExtensionNames[index].Name;
    registry.insert(name);
    std::string changedFirst = name;
    changedFirst[0] = 'X';
    std::string changedLast = name;
    changedLast.back() ^= 1;
    std::string withZero = name;
    withZero[name.size() / 2] = '\0';
    nearMisses.insert(nearMisses.end(), {changedFirst, changedLast, name + "_", name.substr(1),
                                         name.substr(0, name.size() - 1), withZero});
    // A change between the first and the last eight bytes leaves the name in its own slot.
    for (std::size_t at = 8; at + 8 < name.size(); at += 7) {
      std::string changed = name;
      changed[at] ^= 0x20;
      nearMisses.push_back(changed);
    }
  }
  // Names that share the slot of a registry name, one byte shorter, as long or one longer, and
  // begin like it: only the comparison itself can tell them apart.
  const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789_";
  std::size_t sought = 0;
  std::size_t found = 0;
  for (unsigned index = 0; index < all; index += 5) {
    const std::string name = ExtensionNames[index].Name;
    const unsigned slot = ExtensionSlotOf(name.data(), name.size());
    for (std::size_t length = name.size() - 1; length <= name.size() + 1; ++length) {
      ++sought;
      std::string candidate = name.substr(0, length - 3) + "___";
      for (unsigned attempt = 0; attempt < 37 * 37 * 37; ++attempt) {
        candidate[length - 3] = alphabet[attempt % 37];
        candidate[length - 2] = alphabet[attempt / 37 % 37];
        candidate[length - 1] = alphabet[attempt / 37 / 37];
        if (candidate != name && ExtensionSlotOf(candidate.data(), length) == slot) {
          nearMisses.push_back(candidate);
          ++found;
          break;
        }
      }
    }
  }
  EXPECT_GT(found, sought * 3 / 4);

  std::string names;
  for (const std::string& name : registry) {
    names += (names.empty() ? "" : " ") + name;
  }
  std::string misses;
  std::set<std::string> missesInRegistry;
  for (const std::string& word : nearMisses) {
    misses += (misses.empty() ? "" : " ") + word;
    if (registry.count(word) != 0) {
      missesInRegistry.insert(word);
    }
  }
  const std::pair<const std::string*, const std::set<std::string>*> lists[] = {
      {&names, &registry}, {&misses, &missesInRegistry}};
  for (std::size_t shift = 0; shift <= 64; ++shift) {
    SCOPED_TRACE(shift);
    for (const auto& [list, expected] : lists) {
      const std::string text = std::string(shift, ' ') + *list;
      // Exactly the text's bytes, so that no read beyond them goes unseen by the sanitizers.
      const std::vector<char> exact(text.begin(), text.end());
      std::vector<unsigned char> listed(all, 0);
      RecordRegistryExtensions(exact.data(), exact.size(), 0, all,
                               reinterpret_cast<bool*>(listed.data()));
      std::set<std::string> marked;
      for (unsigned index = 0; index < all; ++index) {
        if (listed[index]) {
          marked.insert(ExtensionNames[index].Name);
        }
      }
      EXPECT_EQ(*expected, marked);
    }
    // A name alone at the list's end, after 0 to 64 bytes of another.
    const std::string& last = ExtensionNames[shift * 7 % all].Name;
    const std::string tail = std::string(shift, 'x') + " " + last;
    std::vector<unsigned char> alone(all, 0);
    RecordRegistryExtensions(tail.data(), tail.size(), 0, all,
                             reinterpret_cast<bool*>(alone.data()));
    EXPECT_EQ(1, std::count(alone.begin(), alone.end(), 1));
    EXPECT_EQ(1, alone[RegistryExtensionIndex(last.data(), last.size())]);
  }
}

TEST(BindingProperties, ASecondRecordOverwritesEveryFlag) {
  EXPECT_EQ(33u, GLExtensionFlags.size());
  EXPECT_EQ(3u, GLUExtensionFlags.size());
  SetEveryFlag(false);
  RecordImplementationProperties("1.2", NamesOf(GLExtensionFlags), true, "1.2",
                                 NamesOf(GLUExtensionFlags));
  for (bool* flag : VersionFlags) {
    EXPECT_TRUE(*flag);
  }
  EXPECT_EQ(36u, ExtensionsFlagged().size());

  RecordImplementationProperties("1.0", "", false, "", "");
  EXPECT_TRUE(GLVersion_1_0);
  for (bool* flag : {&GLVersion_1_1, &GLVersion_1_2, &GLUVersion_1_1, &GLUVersion_1_2}) {
    EXPECT_FALSE(*flag);
  }
  EXPECT_EQ(std::set<std::string>{}, ExtensionsFlagged());
}

TEST(BindingProperties, PaletteEntriesSpreadEachChannelFromBlackToFull) {
  const std::pair<unsigned, unsigned> counts[] = {{0, 1},      {1, 2},  {4, 16}, {8, 256},
                                                  {15, 32768}, {16, 0}, {24, 0}, {32, 0}};
  for (const auto& [colorBits, count] : counts) {
    EXPECT_EQ(count, PaletteEntryCount(colorBits)) << colorBits << " colour bits";
  }

  // Channel bits, channel shift, then the channel's value for each index from 0 on.
  const std::tuple<unsigned, unsigned, std::vector<int>> channels[] = {
      {3, 0, {0, 36, 72, 109, 145, 182, 218, 255, 0, 36}},
      {2, 0, {0, 85, 170, 255, 0}},
      {1, 0, {0, 255, 0, 255}},
      {3, 3, {0, 0, 0, 0, 0, 0, 0, 0, 36, 36, 36, 36, 36, 36, 36, 36, 72}},
      {0, 0, {0, 0, 0, 0, 0}},
      {0, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {8, 0, {0, 1, 2, 3}},
      {12, 0, {0, 1, 2, 3}},
  };
  for (const auto& [bits, shift, values] : channels) {
    for (unsigned index = 0; index < values.size(); ++index) {
      EXPECT_EQ(values[index], PaletteChannelValue(index, bits, shift))
          << bits << " bits at shift " << shift << ", entry " << index;
    }
  }
  EXPECT_EQ(255, PaletteChannelValue(0xC0, 2, 6));
  EXPECT_EQ(0x5a, PaletteChannelValue(0x5a, 8, 0));
}

TEST(BindingProperties, PaletteEntriesHoldForEveryLayoutARecordCanHold) {
  // Every colour-bit count of the record's byte: a count of entries, or 0 where 2^n does not
  // fit the 16-bit entry count.
  for (unsigned colorBits = 0; colorBits < 256; ++colorBits) {
    const unsigned long long entries = colorBits < 64 ? 1ull << colorBits : 0;
    EXPECT_EQ(entries != 0 && entries <= 0xFFFF ? entries : 0, PaletteEntryCount(colorBits))
        << colorBits << " colour bits";
  }
  // Every channel width and shift of the record's bytes, at the first 512 entries of the largest
  // palette and at entries spread over the rest of it, its last one included.
  std::vector<unsigned> indexes;
  for (unsigned index = 0; index < 32768; index += index < 512 ? 1 : 61) {
    indexes.push_back(index);
  }
  indexes.push_back(32767);
  unsigned wrong = 0;
  for (unsigned bits = 0; bits < 256; ++bits) {
    const unsigned levels = 1u << std::min(bits, 8u);
    for (unsigned shift = 0; shift < 256; ++shift) {
      for (unsigned index : indexes) {
        const unsigned level = shift >= 16 ? 0 : index / (1u << shift) % levels;
        const unsigned expected = levels == 1 ? 0 : level * 255 / (levels - 1);
        if (PaletteChannelValue(index, bits, shift) != expected && ++wrong <= 5) {
          ADD_FAILURE() << bits << " bits at shift " << shift << ", entry " << index;
        }
      }
    }
  }
  EXPECT_EQ(0u, wrong);
}

namespace {

std::vector<std::string> SplitAtSpaces(const std::string& text) {
  std::vector<std::string> words(1);
  for (char character : text) {
    if (character == ' ') {
      words.emplace_back();
    } else {
      words.back() += character;
    }
  }
  return words;
}

// What each reader of an extension text answers for one name of the table.
struct ReaderAnswers {
  bool contextCheck;
  bool rows;
  bool registryText;
  bool registryByName;
  bool firstContext;
};

ReaderAnswers AnswersFor(const std::string& text, const std::string& name) {
  ReaderAnswers answers = {ExtensionListed(text, name.c_str()), false, false, false, false};
  const unsigned row = ExtensionRowOf(name.data(), name.size());
  if (row == ExtensionNameCount) {
    return answers;
  }
  std::vector<unsigned char> seen(ExtensionNameCount + 1, 0);
  NoteListedExtensions(text.data(), text.size(), reinterpret_cast<bool*>(seen.data()));
  answers.rows = seen[row + 1] != 0;
  if (row < RegistryExtensionCount) {
    std::vector<unsigned char> listed(RegistryExtensionCount, 0);
    RecordRegistryExtensions(text.data(), text.size(), 0, RegistryExtensionCount,
                             reinterpret_cast<bool*>(listed.data()));
    answers.registryText = listed[row] != 0;
    // As glGetStringi gives them: each name of the list alone.
    for (const std::string& word : SplitAtSpaces(text)) {
      answers.registryByName =
          answers.registryByName || RegistryExtensionIndex(word.data(), word.size()) == row;
    }
  }
  if (ExtensionNames[row].FirstContext) {
    SetEveryFlag(false);
    const bool glu = ExtensionNames[row].List == ExtensionList::GLU;
    RecordImplementationProperties("1.1", glu ? "" : text, true, "1.2", glu ? text : "");
    answers.firstContext = *ExtensionNames[row].Flag;
  }
  return answers;
}

} // namespace

// The near misses, each read by every reader of extension texts: the context code's check, the
// recording into rows, the registry's flags from the text and name by name, and the first
// context's flags. A reader that does not know the name answers false.
TEST(BindingProperties, EveryReaderAnswersTheNearMissesAlike) {
  const std::string longest(300, 'L');
  const std::tuple<std::string, std::string, bool> cases[] = {
      {"GL_EXT_texture3D", "GL_EXT_texture", false},
      {"GL_EXT_texture GL_EXT_texture3D", "GL_EXT_texture3D", true},
      {"GL_EXT_texture3D GL_EXT_abgr", "GL_EXT_texture3D", true},
      {"GL_EXT_abgr GL_EXT_bgra", "GL_EXT_bgra", true},
      {"GL_EXT_abgr GL_EXT_bgrab", "GL_EXT_bgra", false},
      {"XGL_EXT_bgra GL_EXT_bgr", "GL_EXT_bgra", false},
      {"  GL_EXT_abgr  GL_EXT_bgra  ", "GL_EXT_bgra", true},
      {"", "GL_EXT_bgra", false},
      {" ", "GL_EXT_bgra", false},
      {"GL_SGI_color_table", "GL_SGI_color_table", true},
      {"GL_SGI_color_tables", "GL_SGI_color_table", false},
      {"gl_khr_debug GL_KHR_debugX", "GL_KHR_debug", false},
      {"GL_KHR_debug", "GL_KHR_debug", true},
      {std::string("GL_KHR_debug\0GL_ARB_sync", 24), "GL_KHR_debug", false},
      {std::string("GL_KHR_debug\0GL_ARB_sync", 24), "GL_ARB_sync", false},
      {"GL_a GL_KHR GL_KHR_debug", "GL_KHR_debug", true},
      {"GL_a GL_KHR GL_KHR_debug", "GL_KHR", true},
      {"GL_a GL_KHR GL_KHR_debug", "GL_a", true},
      {"GL_KHR_debug" + longest + " GL_EXT_bgra", "GL_KHR_debug", false},
      {"GL_KHR_debug" + longest + " GL_EXT_bgra", "GL_EXT_bgra", true},
      {"GL_KHR_debug" + longest, "GL_KHR_debug" + longest, true},
      {"GL_EXT_bgra GL_KHR_debug " + longest, "GL_KHR_debug", true},
      {"GL_EXT_bgra GL_KHR_debug " + longest, "GL_EXT_bgra", true},
      {"GLU_EXT_TEXTURE GLU_EXT_nurbs_tessellator", "GLU_EXT_nurbs_tessellator", true},
      {"GLU_EXT_TEXTUREs", "GLU_EXT_TEXTURE", false},
      {"WGL_EXT_swap_control_tear", "WGL_EXT_swap_control", false},
      {"WGL_ARB_pixel_format WGL_EXT_swap_control", "WGL_EXT_swap_control", true},
      {"WGL_EXT_swap_control WGL_EXT_swap_control_tear", "WGL_EXT_swap_control_tear", true},
  };
  for (const auto& [text, name, listed] : cases) {
    SCOPED_TRACE(name + " in \"" + text.substr(0, 80) + "\"");
    const unsigned row = ExtensionRowOf(name.data(), name.size());
    const bool known = row != ExtensionNameCount;
    const bool registry = row < RegistryExtensionCount;
    const bool firstContext = known && ExtensionNames[row].FirstContext;
    const ReaderAnswers answers = AnswersFor(text, name);
    EXPECT_EQ(listed, answers.contextCheck);
    EXPECT_EQ(listed && known, answers.rows);
    EXPECT_EQ(listed && registry, answers.registryText);
    EXPECT_EQ(listed && registry, answers.registryByName);
    EXPECT_EQ(listed && firstContext, answers.firstContext);
  }
}

// A '!' right after a space, alone or in a run, belongs to the name it begins for every reader,
// wherever it falls among the bytes the scan takes together.
TEST(BindingProperties, AMarkAfterASpaceStaysInItsName) {
  const std::pair<std::string, bool> names[] = {{"GL_EXT_bgra", false},
                                                {"GL_KHR_debug", false},
                                                {"GL_EXT_abgr", true},
                                                {"GL_ARB_sync", true}};
  for (std::size_t shift = 0; shift < 80; ++shift) {
    const std::string text =
        std::string(shift, 'x') + " !GL_EXT_bgra !!GL_KHR_debug ! GL_EXT_abgr !! GL_ARB_sync !";
    for (const auto& [name, listed] : names) {
      SCOPED_TRACE(name + " after " + std::to_string(shift) + " bytes");
      const unsigned row = ExtensionRowOf(name.data(), name.size());
      ASSERT_NE(ExtensionNameCount, row);
      const bool registry = row < RegistryExtensionCount;
      const ReaderAnswers answers = AnswersFor(text, name);
      EXPECT_EQ(listed, answers.contextCheck);
      EXPECT_EQ(listed, answers.rows);
      EXPECT_EQ(listed && registry, answers.registryText);
      EXPECT_EQ(listed && registry, answers.registryByName);
      EXPECT_EQ(listed && ExtensionNames[row].FirstContext, answers.firstContext);
    }
  }
}

// A name counts only in the text of its own list: a GLU name in the GL text, a GL name in the
// GLU text or among the WGL names, a WGL name among the GL names.
TEST(BindingProperties, ANameCountsOnlyInItsOwnList) {
  const unsigned gl = RegistryGLExtensionCount;
  const unsigned all = RegistryExtensionCount;
  SetEveryFlag(true);
  RecordImplementationProperties("1.1", "GLU_EXT_TEXTURE GLU_EXT_object_space_tess", true, "1.2",
                                 "GL_EXT_bgra GL_SGI_color_table WGL_ARB_pixel_format");
  EXPECT_EQ(std::set<std::string>{}, ExtensionsFlagged());
  const std::tuple<std::string, unsigned, unsigned> cases[] = {
      {"WGL_ARB_pixel_format WGL_EXT_swap_control", 0, gl},
      {"GL_KHR_debug GL_EXT_bgra", gl, all},
      {"GLU_EXT_TEXTURE GL_SGI_index_func GL_WIN_swap_hint", 0, all},
  };
  for (const auto& [text, first, end] : cases) {
    SCOPED_TRACE(text);
    std::vector<unsigned char> listed(all, 0);
    RecordRegistryExtensions(text.data(), text.size(), first, end,
                             reinterpret_cast<bool*>(listed.data()));
    EXPECT_EQ(0, std::count(listed.begin(), listed.end(), 1));
  }
}

TEST(BindingProperties, TheNameTableHasEveryListedNameOnceInItsList) {
  std::set<std::string> names;
  for (unsigned row = 0; row < ExtensionNameCount; ++row) {
    const ExtensionName& entry = ExtensionNames[row];
    SCOPED_TRACE(entry.Name);
    EXPECT_TRUE(names.insert(entry.Name).second);
    EXPECT_EQ(row, ExtensionRowOf(entry.Name, entry.Length));
    const std::string prefix = std::string(entry.Name).substr(0, entry.Name[0] == 'W' ? 4 : 3);
    const ExtensionList list = prefix == "WGL_"  ? ExtensionList::WGL
                               : prefix == "GLU" ? ExtensionList::GLU
                                                 : ExtensionList::GL;
    EXPECT_EQ(list, entry.List);
    EXPECT_EQ(row < RegistryGLExtensionCount,
              row < RegistryExtensionCount && list == ExtensionList::GL);
    // After the registry's own rows come only names of the first context's lists.
    EXPECT_TRUE(row < RegistryExtensionCount || entry.FirstContext);
  }
  // The first context's flags, each on the row of its name.
  for (const auto* flags : {&GLExtensionFlags, &GLUExtensionFlags}) {
    for (const auto& [name, flag] : *flags) {
      const unsigned row = ExtensionRowOf(name.data(), name.size());
      ASSERT_LT(row, ExtensionNameCount) << name;
      EXPECT_TRUE(ExtensionNames[row].FirstContext) << name;
      EXPECT_EQ(flag, ExtensionNames[row].Flag) << name;
    }
  }
}
