#include "PropertyRules.h"
#include "RegistryTables.h"
#include "SharedRules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace OpenGL {

bool GLCoreProfile = false;
bool GLCompatibilityProfile = false;
bool GLDebugContext = false;
bool GLForwardCompatibleContext = false;
bool GLRobustAccessContext = false;
bool GLNoErrorContext = false;

#define DEFINE_EXTENSION_FLAG(Name) bool Name = false;
QUENDRILGL_VERSION_FLAGS(DEFINE_EXTENSION_FLAG)
QUENDRILGL_GL_EXTENSION_FLAGS(DEFINE_EXTENSION_FLAG)
QUENDRILGL_GLU_EXTENSION_FLAGS(DEFINE_EXTENSION_FLAG)
#undef DEFINE_EXTENSION_FLAG

} // namespace OpenGL

namespace OpenGL::Internal {

namespace {

bool IsDigit(char character) {
  return character >= '0' && character <= '9';
}

// A run of decimal digits as a 32-bit signed number; false above 2147483647.
bool ReadDecimal(const std::string& text, std::size_t begin, std::size_t end, int& value) {
  std::int64_t number = 0;
  for (std::size_t position = begin; position < end; ++position) {
    number = number * 10 + (text[position] - '0');
    if (number > INT32_MAX) {
      return false;
    }
  }
  value = static_cast<int>(number);
  return true;
}

// Every extension flag that QueryImplementationProperties writes.
#define EXTENSION_FLAG(Name) &Name,
bool* const ExtensionFlags[] = {QUENDRILGL_GL_EXTENSION_FLAGS(EXTENSION_FLAG)
                                    QUENDRILGL_GLU_EXTENSION_FLAGS(EXTENSION_FLAG)};
#undef EXTENSION_FLAG

// The table's keys read a name a byte at a time, in little-endian order, to be built by the
// compiler; at run time one load reads them alike.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the names' keys are read little-endian");

template <typename Word>
Word WordAt(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Two texts of the same length of at least eight bytes, eight at a time: up to 32 bytes in four
// overlapping pieces without a branch, since whether a listed name is known is as likely as
// not; longer ones piece by piece. NOTE: inline; MinGW's memcmp is the C runtime's, a call per
// name, and on Wine a byte at a time.
bool SameLongText(const char* left, const char* right, std::size_t length) {
  using Piece = std::uint64_t;
  const std::size_t second = std::min<std::size_t>(8, length - 8);
  const std::size_t third = length < 16 ? 0 : length - 16;
  const Piece differing = (WordAt<Piece>(left) ^ WordAt<Piece>(right)) |
                          (WordAt<Piece>(left + second) ^ WordAt<Piece>(right + second)) |
                          (WordAt<Piece>(left + third) ^ WordAt<Piece>(right + third)) |
                          (WordAt<Piece>(left + length - 8) ^ WordAt<Piece>(right + length - 8));
  bool same = differing == 0;
  for (std::size_t at = 16; same && at + 16 < length; at += 8) {
    same = WordAt<Piece>(left + at) == WordAt<Piece>(right + at);
  }
  return same;
}

// 1 + the row of the name that this whole name is, else 0.
// NOTE: inlined into the scan; left to itself clang makes a call of it per name.
[[gnu::always_inline]] inline unsigned RowMarkOf(const char* name, std::size_t length) {
  if (length < ShortestExtensionName || length > 255) {
    return 0;
  }
  const unsigned start =
      ExtensionSlotOfKey(WordAt<std::uint32_t>(name + 4), WordAt<std::uint32_t>(name + length - 8),
                         WordAt<std::uint32_t>(name + length - 4), length);
  for (unsigned slot = start; ExtensionSlots[slot] != 0; slot = (slot + 1) % ExtensionSlotCount) {
    const unsigned mark = ExtensionSlots[slot];
    const ExtensionName& row = ExtensionNames[mark - 1];
    if (row.Length == length && SameLongText(row.Name, name, length)) {
      return mark;
    }
  }
  return 0;
}

// A block of the list is as many bytes as a machine word has bits: bit i of its mask stands
// for byte i.
using ScanMask = std::size_t;
constexpr std::size_t ScanBlock = 8 * sizeof(ScanMask);

// The high bit of each byte of `word` that is zero. Exact for the lowest one; above a zero
// byte the borrow also flags a byte of 1, so a caller checks the bytes it is given.
template <typename Word>
Word ZeroBytesOf(Word word) {
  constexpr Word Ones = ~Word(0) / 255;
  return (word - Ones) & ~word & Ones << 7;
}

// The place of the lowest bit that is set in `bits`, which is not 0.
template <typename Mask>
std::size_t LowestBit(Mask bits) {
  if constexpr (sizeof(Mask) == 8) {
    return static_cast<std::size_t>(__builtin_ctzll(bits));
  } else {
    return static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(bits)));
  }
}

// The bytes of the block at `bytes` that may be spaces: each space, and rarely a '!' above one.
template <typename Mask = ScanMask>
Mask SpacesAmong(const char* bytes) {
  Mask found = 0;
  if constexpr (sizeof(Mask) == 8) {
    for (unsigned part = 0; part < 8; ++part) {
      const std::uint64_t zero =
          ZeroBytesOf(WordAt<std::uint64_t>(bytes + 8 * part) ^ 0x2020202020202020u);
      // The high bits of the eight bytes gathered into the top eight bits.
      found |= Mask(((zero >> 7) * 0x0102040810204080u) >> 56) << (8 * part);
    }
  } else {
    for (unsigned part = 0; part < 4; ++part) {
      const std::uint32_t low = ZeroBytesOf(WordAt<std::uint32_t>(bytes + 8 * part) ^ 0x20202020u);
      const std::uint32_t high =
          ZeroBytesOf(WordAt<std::uint32_t>(bytes + 8 * part + 4) ^ 0x20202020u);
      // The bytes' bits at 0, 8, 16, 24 and 4, 12, 20, 28 gathered into the top eight bits in
      // their order; no two partial products meet, so nothing carries into them.
      const std::uint32_t bits = ((low >> 7 | high >> 3) * 0x01020408u) >> 24;
      found |= Mask(bits) << (8 * part);
    }
  }
  return found;
}

// Calls visit(name, length) for each space-separated name of the list, the empty ones between
// doubled spaces included, in one pass: whole blocks first, then the bytes left.
template <typename Visit>
void ForEachListedName(const char* text, std::size_t length, Visit visit) {
  std::size_t name = 0;
  std::size_t block = 0;
  for (; length >= ScanBlock && block <= length - ScanBlock; block += ScanBlock) {
    for (ScanMask spaces = SpacesAmong(text + block); spaces; spaces &= spaces - 1) {
      const std::size_t at = block + LowestBit(spaces);
      if (text[at] == ' ') {
        visit(text + name, at - name);
        name = at + 1;
      }
    }
  }
  for (; block < length; ++block) {
    if (text[block] == ' ') {
      visit(text + name, block - name);
      name = block + 1;
    }
  }
  visit(text + name, length - name);
}

// The rows whose flags QueryImplementationProperties sets, gathered once.
using FirstContextRowList = std::pair<std::array<unsigned short, ExtensionRowLimit>, unsigned>;

const FirstContextRowList& FirstContextRows() {
  static const FirstContextRowList rows = [] {
    FirstContextRowList gathered{};
    for (unsigned row = 0; row < ExtensionNameCount; ++row) {
      if (ExtensionNames[row].FirstContext) {
        gathered.first[gathered.second++] = static_cast<unsigned short>(row);
      }
    }
    return gathered;
  }();
  return rows;
}

// The first context's flags of this list that the text names.
void RecordFirstContextList(const std::string& text, ExtensionList list) {
  bool seen[ExtensionRowLimit + 1];
  std::fill_n(seen, ExtensionNameCount + 1, false);
  NoteListedExtensions(text.data(), text.size(), seen);
  const FirstContextRowList& rows = FirstContextRows();
  for (unsigned at = 0; at < rows.second; ++at) {
    const ExtensionName& row = ExtensionNames[rows.first[at]];
    if (row.List == list && seen[rows.first[at] + 1]) {
      *row.Flag = true;
    }
  }
}

} // namespace

std::string DriverText(const unsigned char* text) {
  return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

void ParseVersionNumbers(std::string text, int& major, int& minor) {
  major = 0;
  minor = 0;
  // Only the first dot of the text counts, and only with a digit on each side of it.
  const std::size_t dot = text.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 >= text.size() || !IsDigit(text[dot - 1]) ||
      !IsDigit(text[dot + 1])) {
    return;
  }
  std::size_t begin = dot - 1;
  while (begin > 0 && IsDigit(text[begin - 1])) {
    --begin;
  }
  std::size_t end = dot + 1;
  while (end < text.size() && IsDigit(text[end])) {
    ++end;
  }
  int parsedMajor = 0;
  int parsedMinor = 0;
  if (ReadDecimal(text, begin, dot, parsedMajor) && ReadDecimal(text, dot + 1, end, parsedMinor)) {
    major = parsedMajor;
    minor = parsedMinor;
  }
}

bool ExtensionListed(const std::string& extensions, const char* name) {
  const std::size_t length = std::strlen(name);
  if (length == 0) {
    return false;
  }
  // A name that merely begins a longer one (GL_EXT_texture in GL_EXT_texture3D) is not listed.
  bool listed = false;
  ForEachListedName(
      extensions.data(), extensions.size(), [&](const char* listedName, std::size_t listedLength) {
        listed = listed || (listedLength == length && std::memcmp(listedName, name, length) == 0);
      });
  return listed;
}

void RecordImplementationProperties(const std::string& glVersion, const std::string& glExtensions,
                                    bool gluPresent, const std::string& gluVersion,
                                    const std::string& gluExtensions) {
  int major = 0;
  int minor = 0;
  ParseVersionNumbers(glVersion, major, minor);
  // An OpenGL ES context implements no version of desktop OpenGL, whatever its own number.
  const bool desktop = !IsESVersionText(glVersion.c_str());
  GLVersion_1_0 = desktop;
  GLVersion_1_1 = desktop && VersionAtLeast(major, minor, 1, 1);
  GLVersion_1_2 = desktop && VersionAtLeast(major, minor, 1, 2);

  GLUVersion_1_1 = false;
  GLUVersion_1_2 = false;
  if (gluPresent) {
    ParseVersionNumbers(gluVersion, major, minor);
    GLUVersion_1_1 = true;
    GLUVersion_1_2 = VersionAtLeast(major, minor, 1, 2);
  }

  for (bool* flag : ExtensionFlags) {
    *flag = false;
  }
  RecordFirstContextList(glExtensions, ExtensionList::GL);
  if (gluPresent) {
    RecordFirstContextList(gluExtensions, ExtensionList::GLU);
  }
}

unsigned PaletteEntryCount(unsigned colorBits) {
  return colorBits < 16 ? 1u << colorBits : 0;
}

unsigned char PaletteChannelValue(unsigned index, unsigned channelBits, unsigned channelShift) {
  const unsigned mask = channelBits >= 8 ? 255u : (1u << channelBits) - 1;
  // A channel without bits stays dark rather than dividing by a zero mask.
  if (mask == 0 || channelShift >= 32) {
    return 0;
  }
  return static_cast<unsigned char>(((index >> channelShift) & mask) * 255 / mask);
}

unsigned ExtensionRowOf(const char* name, std::size_t length) {
  const unsigned mark = RowMarkOf(name, length);
  return mark != 0 ? mark - 1 : ExtensionNameCount;
}

void NoteListedExtensions(const char* text, std::size_t length, bool* seen) {
  // seen[0] takes the names of no row, so that noting one needs no branch.
  ForEachListedName(text, length, [seen](const char* name, std::size_t nameLength) {
    seen[RowMarkOf(name, nameLength)] = true;
  });
}

unsigned RegistryExtensionIndex(const char* name, std::size_t length) {
  const unsigned row = ExtensionRowOf(name, length);
  return row < RegistryExtensionCount ? row : RegistryExtensionCount;
}

void RecordRegistryExtensions(const char* text, std::size_t length, unsigned first, unsigned end,
                              bool* listed) {
  bool seen[ExtensionRowLimit + 1];
  std::fill_n(seen, ExtensionNameCount + 1, false);
  NoteListedExtensions(text, length, seen);
  // A machine word of flags at a time: each is a byte of 0 or 1, and so is their union.
  unsigned index = first;
  for (; end - index >= sizeof(std::size_t); index += sizeof(std::size_t)) {
    std::size_t before = 0;
    std::size_t more = 0;
    std::memcpy(&before, listed + index, sizeof before);
    std::memcpy(&more, seen + index + 1, sizeof more);
    before |= more;
    std::memcpy(listed + index, &before, sizeof before);
  }
  for (; index < end; ++index) {
    listed[index] |= seen[index + 1];
  }
}

} // namespace OpenGL::Internal
