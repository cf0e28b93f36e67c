// Any colour layout a pixel-format record can hold: colour bits, then width and shift of red,
// green and blue, one byte each. The entry count and every entry of the palette must agree
// with the rule computed plainly, by doubling and dividing.

#include "PropertyRules.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// 2 to the power of the colour bits, while that fits the record's 16-bit entry count.
unsigned ReferenceEntryCount(unsigned colorBits) {
  unsigned long long count = 1;
  for (unsigned bit = 0; bit < colorBits; ++bit) {
    count *= 2;
    if (count > 0xFFFF) {
      return 0;
    }
  }
  return static_cast<unsigned>(count);
}

// The channel's level in the entry's index, spread over 0..255; at most 256 levels, and a
// channel without bits stays dark.
unsigned ReferenceChannel(unsigned index, unsigned bits, unsigned shift) {
  unsigned levels = 1;
  for (unsigned bit = 0; bit < bits && levels < 256; ++bit) {
    levels *= 2;
  }
  if (levels == 1) {
    return 0;
  }
  unsigned long long divisor = 1;
  for (unsigned bit = 0; bit < shift && divisor <= index; ++bit) {
    divisor *= 2;
  }
  const unsigned level = static_cast<unsigned>(index / divisor % levels);
  return level * 255 / (levels - 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t record[7] = {};
  for (std::size_t position = 0; position < size && position < sizeof record; ++position) {
    record[position] = data[position];
  }
  const unsigned count = OpenGL::Internal::PaletteEntryCount(record[0]);
  if (count != ReferenceEntryCount(record[0])) {
    std::fprintf(stderr, "PaletteEntryCount(%u) is %u\n", record[0], count);
    std::abort();
  }
  for (unsigned index = 0; index < count; ++index) {
    for (int channel = 0; channel < 3; ++channel) {
      const unsigned bits = record[1 + 2 * channel];
      const unsigned shift = record[2 + 2 * channel];
      const unsigned value = OpenGL::Internal::PaletteChannelValue(index, bits, shift);
      if (value != ReferenceChannel(index, bits, shift)) {
        std::fprintf(stderr, "entry %u, %u bits at shift %u: %u\n", index, bits, shift, value);
        std::abort();
      }
    }
  }
  return 0;
}
