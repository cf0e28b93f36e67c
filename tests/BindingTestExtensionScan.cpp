// The one-pass recording of the extension flags against the per-name scan that it replaced,
// on many generated texts full of near misses: names cut short, lengthened, with one byte
// changed, in other case, glued together, between separators that are not a space.

#include "BindingTestFlags.h"
#include "PerNameScan.h"
#include "PropertyRules.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace OpenGL;
using namespace OpenGL::Internal;

namespace {

std::mt19937 Generator(20261222u);

std::size_t Below(std::size_t count) {
  return Generator() % count;
}

// NOTE: made on first use, not at start-up: its order against the header's inline tables of
// flags is not kept by every compiler (clang for MinGW ran it first, on empty tables).
const std::vector<std::string>& WantedNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const auto* flags : {&GLExtensionFlags, &GLUExtensionFlags}) {
      for (const auto& entry : *flags) {
        all.push_back(entry.first);
      }
    }
    return all;
  }();
  return names;
}

std::string AnyName() {
  return WantedNames()[Below(WantedNames().size())];
}

// One word of a generated text: a wanted name as it is, or one of its near misses.
std::string Piece() {
  static const char* const Suffixes[] = {"X", "3D", "_object", "s", "\t"};
  static const char* const Prefixes[] = {"X", "_", "GL_", "\n"};
  static const char Bytes[] = {'A', 'x', '_', '3', '\0', '\t', '\xe9', 'G'};
  std::string name = AnyName();
  switch (Below(9)) {
  case 0:
    name.pop_back();
    break;
  case 1:
    name += Suffixes[Below(std::size(Suffixes))];
    break;
  case 2:
    name = Prefixes[Below(std::size(Prefixes))] + name;
    break;
  case 3:
    name[Below(name.size())] = Bytes[Below(std::size(Bytes))];
    break;
  case 4:
    for (char& character : name) {
      character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    }
    break;
  case 5:
    name += AnyName();
    break;
  case 6:
    name.erase(0, Below(name.size()));
    break;
  default:
    break;
  }
  return name;
}

std::string Separator() {
  static const std::string Separators[] = {" ", " ", " ", "  ", "\t", "\n", std::string(1, '\0'),
                                           ",", ""};
  return Separators[Below(std::size(Separators))];
}

std::string GeneratedText() {
  std::string text = Below(4) == 0 ? Separator() : "";
  for (std::size_t count = Below(11); count > 0; --count) {
    text += Piece();
    if (count > 1 || Below(4) == 0) {
      text += Separator();
    }
  }
  return text;
}

std::string Printable(const std::string& text) {
  std::string printable;
  for (unsigned char character : text) {
    if (character >= 0x20 && character < 0x7f) {
      printable += static_cast<char>(character);
    } else {
      static const char Digits[] = "0123456789abcdef";
      printable += std::string("\\x") + Digits[character >> 4] + Digits[character & 15];
    }
  }
  return printable;
}

} // namespace

TEST(BindingProperties, OnePassRecordingAgreesWithThePerNameScan) {
  ASSERT_EQ(36u, WantedNames().size());
  std::map<std::string, int> timesFlagged;
  const int texts = 6000;
  for (int round = 0; round < texts; ++round) {
    const std::string glText = GeneratedText();
    const std::string gluText = GeneratedText();
    const bool gluPresent = Below(4) != 0;
    SCOPED_TRACE("GL \"" + Printable(glText) + "\", GLU \"" + Printable(gluText) + "\"" +
                 (gluPresent ? "" : " without gluGetString"));

    SetEveryFlag(true);
    RecordImplementationProperties("1.2", glText, gluPresent, "1.2", gluText);
    const std::set<std::string> onePass = ExtensionsFlagged();
    SetEveryFlag(false);
    RecordExtensionsPerName(glText, gluPresent, gluText);
    ASSERT_EQ(ExtensionsFlagged(), onePass);

    for (const std::string& name : onePass) {
      ++timesFlagged[name];
    }
  }
  // Every flag must have been seen both set and clear, or the texts proved little.
  for (const std::string& name : WantedNames()) {
    EXPECT_GT(timesFlagged[name], 0) << name;
    EXPECT_LT(timesFlagged[name], texts) << name;
  }
}
