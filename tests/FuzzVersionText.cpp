// Any bytes as a version text from the driver: the parser and the version flags must agree
// with the rule stated plainly below, and nothing may be read past the end of the text.

#include "PropertyRules.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

const char Digits[] = "0123456789";

// A run of digits as a 32-bit signed number: beyond ten significant digits, or ten that sort
// after 2147483647, it does not fit.
bool ReferenceNumber(const std::string& digits, int& value) {
  const std::size_t first = digits.find_first_not_of('0');
  const std::string significant = first == std::string::npos ? "0" : digits.substr(first);
  if (significant.size() > 10 || (significant.size() == 10 && significant > "2147483647")) {
    return false;
  }
  value = static_cast<int>(std::strtoll(significant.c_str(), nullptr, 10));
  return true;
}

// The digits that end right at the first dot and the digits that start right after it.
std::pair<int, int> ReferenceVersion(const std::string& text) {
  const std::size_t dot = text.find('.');
  if (dot == std::string::npos) {
    return {0, 0};
  }
  const std::string before = text.substr(0, dot);
  const std::string after = text.substr(dot + 1);
  const std::size_t lastOther = before.find_last_not_of(Digits);
  const std::string majorDigits =
      lastOther == std::string::npos ? before : before.substr(lastOther + 1);
  const std::string minorDigits = after.substr(0, after.find_first_not_of(Digits));
  int major = 0;
  int minor = 0;
  if (majorDigits.empty() || minorDigits.empty() || !ReferenceNumber(majorDigits, major) ||
      !ReferenceNumber(minorDigits, minor)) {
    return {0, 0};
  }
  return {major, minor};
}

void Mismatch(const char* what, const std::string& text) {
  std::fprintf(stderr, "%s differs from the reference for a text of %zu bytes\n", what,
               text.size());
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  // What the driver hands over ends at its first zero byte; a heap copy of exactly that much
  // lets AddressSanitizer see any read beyond it.
  std::vector<unsigned char> driverText(data, data + size);
  driverText.push_back(0);
  const std::string text = OpenGL::Internal::DriverText(driverText.data());
  if (text != std::string(bytes.c_str())) {
    Mismatch("DriverText", bytes);
  }

  for (const std::string& parsed : {bytes, text}) {
    int major = -1;
    int minor = -1;
    OpenGL::Internal::ParseVersionNumbers(parsed, major, minor);
    if (std::make_pair(major, minor) != ReferenceVersion(parsed)) {
      Mismatch("ParseVersionNumbers", parsed);
    }
  }

  // A version counts for every 1.x at or below it; an OpenGL ES context's for none.
  const std::pair<int, int> version = ReferenceVersion(text);
  const bool desktop = !(text.rfind("OpenGL ES ", 0) == 0 || text.rfind("OpenGL ES-", 0) == 0);
  OpenGL::Internal::RecordImplementationProperties(text, "", true, text, "");
  if (OpenGL::GLVersion_1_0 != desktop ||
      OpenGL::GLVersion_1_1 != (desktop && version >= std::make_pair(1, 1)) ||
      OpenGL::GLVersion_1_2 != (desktop && version >= std::make_pair(1, 2))) {
    Mismatch("The OpenGL version flags", text);
  }
  if (!OpenGL::GLUVersion_1_1 || OpenGL::GLUVersion_1_2 != (version >= std::make_pair(1, 2))) {
    Mismatch("The GLU version flags", text);
  }
  return 0;
}
