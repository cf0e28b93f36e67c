#pragma once

// The version and extension flags by name, for the tests that set them or read them all. Needs
// no Windows header.

#include "Properties.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#define BINDING_TEST_FLAG_BY_NAME(Name) {#Name, &OpenGL::Name},
inline const std::vector<std::pair<std::string, bool*>> GLExtensionFlags = {
    QUENDRILGL_GL_EXTENSION_FLAGS(BINDING_TEST_FLAG_BY_NAME)};
inline const std::vector<std::pair<std::string, bool*>> GLUExtensionFlags = {
    QUENDRILGL_GLU_EXTENSION_FLAGS(BINDING_TEST_FLAG_BY_NAME)};
#undef BINDING_TEST_FLAG_BY_NAME

#define BINDING_TEST_FLAG_ADDRESS(Name) &OpenGL::Name,
inline bool* const VersionFlags[] = {QUENDRILGL_VERSION_FLAGS(BINDING_TEST_FLAG_ADDRESS)};
#undef BINDING_TEST_FLAG_ADDRESS

// The five version flags in their declaration order.
inline std::vector<bool> VersionFlagValues() {
  std::vector<bool> values;
  for (bool* flag : VersionFlags) {
    values.push_back(*flag);
  }
  return values;
}

// The names of the extension flags that are set.
inline std::set<std::string> ExtensionsFlagged() {
  std::set<std::string> flagged;
  for (const auto* flags : {&GLExtensionFlags, &GLUExtensionFlags}) {
    for (const auto& [name, flag] : *flags) {
      if (*flag) {
        flagged.insert(name);
      }
    }
  }
  return flagged;
}

inline void SetEveryFlag(bool value) {
  for (bool* flag : VersionFlags) {
    *flag = value;
  }
  for (const auto* flags : {&GLExtensionFlags, &GLUExtensionFlags}) {
    for (const auto& entry : *flags) {
      *entry.second = value;
    }
  }
}
