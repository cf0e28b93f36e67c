#include "PropertyRules.h"
#include "RegistryTables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

// The quick scan of extension lists compares 16 bytes at a time: always on x86_64, on i686 when
// the processor can. QUENDRILGL_PORTABLE_SCAN leaves it out (the tests build the layer so too).
#if !defined(QUENDRILGL_PORTABLE_SCAN) && (defined(__SSE2__) || defined(__i386__))
#define QUICK_SCAN 1
#include <emmintrin.h>
#if defined(__SSE2__)
#define QUICK_SCAN_TARGET
#else
#include <cpuid.h>
#define QUICK_SCAN_TARGET __attribute__((target("sse2")))
#endif
#endif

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

// NOTE: OpenGL 2.0 and later have every 1.x function, so a version counts as at least 1.x
// whenever (major, minor) is not below (1, x).
bool VersionAtLeast(int major, int minor, int wantedMajor, int wantedMinor) {
  return major > wantedMajor || (major == wantedMajor && minor >= wantedMinor);
}

// Every extension flag with its name, the GL ones first, in declaration order.
#define EXTENSION_NAME(Name) #Name,
constexpr const char* ExtensionNames[] = {QUENDRILGL_GL_EXTENSION_FLAGS(EXTENSION_NAME)
                                              QUENDRILGL_GLU_EXTENSION_FLAGS(EXTENSION_NAME)};
#undef EXTENSION_NAME
#define EXTENSION_FLAG(Name) &Name,
bool* const ExtensionFlags[] = {QUENDRILGL_GL_EXTENSION_FLAGS(EXTENSION_FLAG)
                                    QUENDRILGL_GLU_EXTENSION_FLAGS(EXTENSION_FLAG)};
#undef EXTENSION_FLAG
#define COUNT_EXTENSION(Name) +1
constexpr std::size_t GLExtensionCount = 0 QUENDRILGL_GL_EXTENSION_FLAGS(COUNT_EXTENSION);
#undef COUNT_EXTENSION
constexpr std::size_t ExtensionCount = sizeof(ExtensionNames) / sizeof(ExtensionNames[0]);

constexpr std::size_t TextLength(const char* text) {
  std::size_t length = 0;
  while (text[length]) {
    ++length;
  }
  return length;
}

constexpr std::array<std::size_t, ExtensionCount> MeasureNames() {
  std::array<std::size_t, ExtensionCount> lengths{};
  for (std::size_t index = 0; index < ExtensionCount; ++index) {
    lengths[index] = TextLength(ExtensionNames[index]);
  }
  return lengths;
}

constexpr std::array<std::size_t, ExtensionCount> NameLengths = MeasureNames();
constexpr std::size_t ShortestName = *std::min_element(NameLengths.begin(), NameLengths.end());
constexpr std::size_t LongestName = *std::max_element(NameLengths.begin(), NameLengths.end());

// The slot is taken from the last eight bytes and the length, so every name must have eight.
static_assert(ShortestName >= 8, "an extension name is shorter than the slot key");

constexpr unsigned SlotBits = 7;
constexpr unsigned SlotCount = 1u << SlotBits;
static_assert(ExtensionCount < SlotCount / 2, "the slot table is too full to probe quickly");

// NOTE: assembled from single bytes so that it stays constexpr and means the same on every
// host; compilers turn each into one unaligned load.
constexpr std::uint32_t FourBytesAt(const char* bytes) {
  return std::uint32_t(static_cast<unsigned char>(bytes[0])) |
         std::uint32_t(static_cast<unsigned char>(bytes[1])) << 8 |
         std::uint32_t(static_cast<unsigned char>(bytes[2])) << 16 |
         std::uint32_t(static_cast<unsigned char>(bytes[3])) << 24;
}

constexpr std::uint64_t EightBytesAt(const char* bytes) {
  return FourBytesAt(bytes) | std::uint64_t(FourBytesAt(bytes + 4)) << 32;
}

template <typename Word>
constexpr Word WordAt(const char* bytes) {
  if constexpr (sizeof(Word) == 8) {
    return EightBytesAt(bytes);
  } else {
    return FourBytesAt(bytes);
  }
}

// The first space from `from` on, else `end`, a machine word at a time while a whole word is
// left. A byte of word ^ spaces is 0 where the text has a space; the lowest byte flagged by
// the zero-byte test is always a true one, and its place is counted without a branch.
const char* NextSpace(const char* from, const char* end) {
  constexpr std::size_t Ones = ~std::size_t(0) / 255;
  constexpr std::size_t Spaces = Ones * ' ';
  constexpr std::size_t HighBits = Ones * 0x80;
  constexpr unsigned TopByteShift = 8 * (sizeof(std::size_t) - 1);
  while (static_cast<std::size_t>(end - from) >= sizeof(std::size_t)) {
    const std::size_t word = WordAt<std::size_t>(from) ^ Spaces;
    const std::size_t zeroBytes = (word - Ones) & ~word & HighBits;
    if (zeroBytes) {
      const std::size_t below = ((zeroBytes & (~zeroBytes + 1)) - 1) >> 7;
      return from + (((below & Ones) * Ones) >> TopByteShift);
    }
    from += sizeof(std::size_t);
  }
  while (from != end && *from != ' ') {
    ++from;
  }
  return from;
}

constexpr unsigned NameSlot(const char* name, std::size_t length) {
  const std::uint64_t key = (EightBytesAt(name + length - 8) ^ length) * 0x9E3779B97F4A7C15ull;
  return static_cast<unsigned>(key >> (64 - SlotBits));
}

// Open addressing: each slot holds 1 + the index of its name, 0 when empty.
constexpr std::array<unsigned char, SlotCount> BuildNameSlots() {
  std::array<unsigned char, SlotCount> slots{};
  for (std::size_t index = 0; index < ExtensionCount; ++index) {
    unsigned slot = NameSlot(ExtensionNames[index], NameLengths[index]);
    while (slots[slot] != 0) {
      slot = (slot + 1) % SlotCount;
    }
    slots[slot] = static_cast<unsigned char>(index + 1);
  }
  return slots;
}

constexpr std::array<unsigned char, SlotCount> NameSlots = BuildNameSlots();

// The index of the wanted extension that the whole name is, else ExtensionCount.
std::size_t WantedIndex(const char* name, std::size_t length) {
  if (length < ShortestName || length > LongestName) {
    return ExtensionCount;
  }
  for (unsigned slot = NameSlot(name, length); NameSlots[slot] != 0;
       slot = (slot + 1) % SlotCount) {
    const std::size_t index = NameSlots[slot] - 1u;
    if (NameLengths[index] == length && std::memcmp(ExtensionNames[index], name, length) == 0) {
      return index;
    }
  }
  return ExtensionCount;
}

// One pass over the text: each space-separated name is looked up once among the wanted ones
// whose indexes lie in [first, end), which keeps a GLU name in the GL text from counting.
void RecordListedExtensions(const std::string& text, std::size_t first, std::size_t end) {
  const char* name = text.data();
  const char* const textEnd = name + text.size();
  for (;;) {
    const char* const nameEnd = NextSpace(name, textEnd);
    const std::size_t index = WantedIndex(name, static_cast<std::size_t>(nameEnd - name));
    if (index >= first && index < end) {
      *ExtensionFlags[index] = true;
    }
    if (nameEnd == textEnd) {
      return;
    }
    name = nameEnd + 1;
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
  const std::string wanted(name);
  if (wanted.empty()) {
    return false;
  }
  // A name that merely begins a longer one (GL_EXT_texture in GL_EXT_texture3D) is not listed.
  for (std::size_t found = extensions.find(wanted); found != std::string::npos;
       found = extensions.find(wanted, found + 1)) {
    const std::size_t after = found + wanted.size();
    if ((found == 0 || extensions[found - 1] == ' ') &&
        (after == extensions.size() || extensions[after] == ' ')) {
      return true;
    }
  }
  return false;
}

void RecordImplementationProperties(const std::string& glVersion, const std::string& glExtensions,
                                    bool gluPresent, const std::string& gluVersion,
                                    const std::string& gluExtensions) {
  int major = 0;
  int minor = 0;
  ParseVersionNumbers(glVersion, major, minor);
  GLVersion_1_0 = true;
  GLVersion_1_1 = VersionAtLeast(major, minor, 1, 1);
  GLVersion_1_2 = VersionAtLeast(major, minor, 1, 2);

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
  RecordListedExtensions(glExtensions, 0, GLExtensionCount);
  if (gluPresent) {
    RecordListedExtensions(gluExtensions, GLExtensionCount, ExtensionCount);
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

namespace {

// Two texts of the same length of at least eight bytes, eight at a time, the last eight taken
// where they end. NOTE: inline; MinGW's memcmp is the C runtime's, a call per name, and on
// Wine a byte at a time.
bool SameLongText(const char* left, const char* right, std::size_t length) {
  std::size_t at = 0;
  for (; at + 8 < length; at += 8) {
    if (EightBytesAt(left + at) != EightBytesAt(right + at)) {
      return false;
    }
  }
  return EightBytesAt(left + length - 8) == EightBytesAt(right + length - 8);
}

} // namespace

// Its first and last eight bytes and its length: the registry's names differ mostly at the
// vendor's place and at their ends.
unsigned RegistrySlotOf(const char* name, std::size_t length) {
  const std::uint64_t last = EightBytesAt(name + length - 8);
  const std::uint64_t key =
      ((EightBytesAt(name) ^ (last << 29 | last >> 35)) + length) * 0x9E3779B97F4A7C15ull;
  if constexpr (sizeof(std::size_t) == 8) {
    return static_cast<unsigned>(key >> (64 - RegistryExtensionSlotBits));
  } else {
    // The same bits from the top word: on i686 a shift of one word rather than of two.
    return static_cast<std::uint32_t>(key >> 32) >> (32 - RegistryExtensionSlotBits);
  }
}

namespace {

// 1 + the index of the registry extension that the whole name is, else 0.
unsigned RegistryRowOf(const char* name, std::size_t length) {
  if (length < 8 || length > 255) {
    return 0;
  }
  const unsigned mask = (1u << RegistryExtensionSlotBits) - 1;
  for (unsigned slot = RegistrySlotOf(name, length); RegistryExtensionSlots[slot] != 0;
       slot = (slot + 1) & mask) {
    const unsigned row = RegistryExtensionSlots[slot];
    if (RegistryExtensionNameLengths[row - 1] == length &&
        SameLongText(RegistryExtensionNames[row - 1], name, length)) {
      return row;
    }
  }
  return 0;
}

// A block of the list is 64 bytes: bit i of its mask stands for byte i.
using ScanMask = std::uint64_t;
constexpr std::size_t ScanBlock = 64;

ScanMask WithoutLowestBit(ScanMask bits) {
  return bits & (bits - 1);
}

// The place of the lowest bit that is set in `bits`, which is not 0.
std::size_t LowestBit(ScanMask bits) {
  if constexpr (sizeof(std::size_t) == 8) {
    return static_cast<std::size_t>(__builtin_ctzll(bits));
  } else {
    // NOTE: both halves counted and one chosen without a branch; which half holds the next
    // name's end is as likely as not.
    const auto low = static_cast<std::uint32_t>(bits);
    const auto high = static_cast<std::uint32_t>(bits >> 32);
    const std::size_t inLow = static_cast<std::size_t>(__builtin_ctz(low | 0x80000000u));
    const std::size_t inHigh = 32 + static_cast<std::size_t>(__builtin_ctz(high | 0x80000000u));
    return low != 0 ? inLow : inHigh;
  }
}

// The spaces of the block at `bytes`, four bytes at a time.
ScanMask SpacesAmong(const char* bytes) {
  // Exact per byte, unlike the quicker zero-byte test whose borrows flag bytes above a space.
  constexpr std::uint32_t Low = 0x7F7F7F7Fu;
  ScanMask found = 0;
  for (unsigned part = 0; part < ScanBlock / 4; ++part) {
    const std::uint32_t word = FourBytesAt(bytes + 4 * part) ^ 0x20202020u;
    const std::uint32_t zero = ~(((word & Low) + Low) | word | Low);
    // The high bits of the four bytes gathered into the low four bits.
    const std::uint32_t bits = (((zero >> 7) * 0x00204081u) >> 21) & 0xFu;
    found |= ScanMask(bits) << (4 * part);
  }
  return found;
}

#if defined(QUICK_SCAN)
bool QuickScanAvailable() {
#if defined(__SSE2__)
  return true;
#else
  static const bool available = [] {
    unsigned eax = 0;
    unsigned ebx = 0;
    unsigned ecx = 0;
    unsigned edx = 0;
    return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (edx & bit_SSE2) != 0;
  }();
  return available;
#endif
}

QUICK_SCAN_TARGET ScanMask QuickSpacesAmong(const char* bytes) {
  const __m128i spaces = _mm_set1_epi8(' ');
  ScanMask found = 0;
  for (unsigned part = 0; part < ScanBlock / 16; ++part) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
    const unsigned bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, spaces)));
    found |= ScanMask(bits) << (16 * part);
  }
  return found;
}

// RegistryRowOf for a name of a list, which holds no space, is followed by one and has
// RegistryExtensionRowBytes bytes from its start within the list. Its slot's row and the
// text are compared whole, the space included, without a branch that depends on the answer:
// lists mix known and unknown names at random, and a wrong guess costs more than the rest.
QUICK_SCAN_TARGET unsigned QuickRowOfListed(const char* name, std::size_t length) {
  constexpr std::size_t Longest = RegistryExtensionRowBytes - 2;
  if (length < 8 || length > Longest) {
    return RegistryRowOf(name, length);
  }
  const unsigned row = RegistryExtensionSlots[RegistrySlotOf(name, length)];
  const char* const known = RegistryExtensionRows[row];
  // The name's bytes and the space after it must be the row's; the row's first space ends its
  // name.
  std::uint32_t equal[RegistryExtensionRowBytes / 16];
  for (unsigned part = 0; part < RegistryExtensionRowBytes / 16; ++part) {
    const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(name + 16 * part));
    const __m128i row16 = _mm_load_si128(reinterpret_cast<const __m128i*>(known + 16 * part));
    equal[part] = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(text, row16)));
  }
  bool differs = false;
  if constexpr (sizeof(std::size_t) == 8) {
    const std::uint64_t all =
        equal[0] | std::uint64_t(equal[1]) << 16 | std::uint64_t(equal[2]) << 32;
    const std::uint64_t wanted = (std::uint64_t(2) << length) - 1;
    differs = (~all & wanted) != 0;
  } else {
    // The same in two words: the first 32 bytes, then the rest.
    const std::uint32_t low = equal[0] | equal[1] << 16;
    const std::size_t wanted = length + 1;
    const std::uint32_t wantedLow = ~0u >> (32 - std::min<std::size_t>(wanted, 32));
    const std::uint32_t wantedHigh = (1u << (std::max<std::size_t>(wanted, 32) - 32)) - 1;
    differs = ((~low & wantedLow) | (~equal[2] & wantedHigh)) != 0;
  }
  const unsigned differing = 0u - static_cast<unsigned>(differs);
  const unsigned occupied = 0u - static_cast<unsigned>(row != 0);
  // Another name in the slot: this one may lie further on.
  if (differing & occupied) {
    return RegistryRowOf(name, length);
  }
  return row & ~differing;
}

// Marks in `seen` the row of each name that ends in the blocks from `block` on that leave the
// bytes the quick comparison reads within the list; the block where it stopped.
QUICK_SCAN_TARGET std::size_t QuickNoteNames(const char* text, std::size_t length,
                                             std::size_t block, std::size_t& name, bool* seen) {
  constexpr std::size_t Reach = ScanBlock + RegistryExtensionRowBytes;
  std::size_t start = name;
  for (; length >= Reach && block <= length - Reach; block += ScanBlock) {
    for (ScanMask spaces = QuickSpacesAmong(text + block); spaces;
         spaces = WithoutLowestBit(spaces)) {
      const std::size_t at = block + LowestBit(spaces);
      seen[QuickRowOfListed(text + start, at - start)] = true;
      start = at + 1;
    }
  }
  name = start;
  return block;
}
#endif

} // namespace

unsigned RegistryExtensionIndex(const char* name, std::size_t length) {
  const unsigned row = RegistryRowOf(name, length);
  return row != 0 ? row - 1 : RegistryExtensionCount;
}

void RecordRegistryExtensions(const char* text, std::size_t length, unsigned first, unsigned end,
                              bool* listed) {
  // Row 0 takes the names the registry lacks, so that noting one needs no branch.
  bool seen[RegistryExtensionRowLimit];
  std::fill_n(seen, RegistryExtensionCount + 1, false);
  std::size_t name = 0;
  std::size_t block = 0;
#if defined(QUICK_SCAN)
  if (QuickScanAvailable()) {
    block = QuickNoteNames(text, length, block, name, seen);
  }
#endif
  for (; length >= ScanBlock && block <= length - ScanBlock; block += ScanBlock) {
    for (ScanMask spaces = SpacesAmong(text + block); spaces; spaces = WithoutLowestBit(spaces)) {
      const std::size_t at = block + LowestBit(spaces);
      seen[RegistryRowOf(text + name, at - name)] = true;
      name = at + 1;
    }
  }
  for (; block < length; ++block) {
    if (text[block] == ' ') {
      seen[RegistryRowOf(text + name, block - name)] = true;
      name = block + 1;
    }
  }
  seen[RegistryRowOf(text + name, length - name)] = true;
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

} // namespace OpenGL
