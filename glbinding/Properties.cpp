#include "Properties.h"

#include <cstdint>

namespace OpenGL {

bool GLVersion_1_0 = false;
bool GLVersion_1_1 = false;
bool GLVersion_1_2 = false;
bool GLUVersion_1_1 = false;
bool GLUVersion_1_2 = false;

#define DEFINE_EXTENSION_FLAG(Name) bool Name = false;
GL_EXTENSION_FLAGS(DEFINE_EXTENSION_FLAG)
GLU_EXTENSION_FLAGS(DEFINE_EXTENSION_FLAG)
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

#define RECORD_GL_EXTENSION(Name) Name = ExtensionListed(glExtensions, #Name);
  GL_EXTENSION_FLAGS(RECORD_GL_EXTENSION)
#undef RECORD_GL_EXTENSION
#define RECORD_GLU_EXTENSION(Name) Name = gluPresent && ExtensionListed(gluExtensions, #Name);
  GLU_EXTENSION_FLAGS(RECORD_GLU_EXTENSION)
#undef RECORD_GLU_EXTENSION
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

} // namespace OpenGL
