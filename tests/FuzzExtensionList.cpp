// Any bytes as an extension text from the driver: whether a name is listed must agree with a
// plain split of the text at its spaces, for the recorded names, for every word of the text and
// for the names one character longer or shorter than a word; and so must the registry's flags,
// recorded from the text in one pass, and its look-up of each word alone.

#include "PropertyRules.h"
#include "RegistryTables.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ReferenceWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char character : text) {
    if (character == ' ') {
      words.push_back(word);
      word.clear();
    } else {
      word += character;
    }
  }
  words.push_back(word);
  return words;
}

bool ReferenceListed(const std::vector<std::string>& words, const std::string& name) {
  if (name.empty()) {
    return false;
  }
  for (const std::string& word : words) {
    if (word == name) {
      return true;
    }
  }
  return false;
}

const char* const RecordedNames[] = {
#define NAME_TEXT(Name) #Name,
    QUENDRILGL_GL_EXTENSION_FLAGS(NAME_TEXT) QUENDRILGL_GLU_EXTENSION_FLAGS(NAME_TEXT)
#undef NAME_TEXT
};

void Check(const std::string& text, const std::vector<std::string>& words,
           const std::string& name) {
  if (OpenGL::Internal::ExtensionListed(text, name.c_str()) != ReferenceListed(words, name)) {
    std::fprintf(stderr, "ExtensionListed differs from the reference for \"%s\" in %zu bytes\n",
                 name.c_str(), text.size());
    std::abort();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> words = ReferenceWords(bytes);
  for (const char* name : RecordedNames) {
    Check(bytes, words, name);
  }
  // A name is a C string: a word is looked up up to its first zero byte.
  const std::size_t checkedWords = words.size() < 64 ? words.size() : 64;
  for (std::size_t index = 0; index < checkedWords; ++index) {
    const std::string name = words[index].c_str();
    Check(bytes, words, name);
    Check(bytes, words, name + "_");
    if (!name.empty()) {
      Check(bytes, words, name.substr(0, name.size() - 1));
      Check(bytes, words, name.substr(1));
    }
  }

  // The flags, from the text as the driver hands it over: up to its first zero byte, read from
  // a heap copy of exactly that much so that AddressSanitizer sees any read beyond it.
  std::vector<unsigned char> driverText(data, data + size);
  driverText.push_back(0);
  const std::string text = OpenGL::Internal::DriverText(driverText.data());
  const std::vector<std::string> textWords = ReferenceWords(text);
  OpenGL::Internal::RecordImplementationProperties("1.2", text, true, "1.2", text);
#define CHECK_FLAG(Name)                                                                           \
  if (OpenGL::Name != ReferenceListed(textWords, #Name)) {                                         \
    std::fprintf(stderr, "The flag %s differs from the reference\n", #Name);                       \
    std::abort();                                                                                  \
  }
  QUENDRILGL_GL_EXTENSION_FLAGS(CHECK_FLAG)
  QUENDRILGL_GLU_EXTENSION_FLAGS(CHECK_FLAG)
#undef CHECK_FLAG

  // Every registry name in the GL half of the table, none of the WGL half, and only words.
  // From a copy of exactly the text's bytes, without its closing null: the look-up reads ahead
  // of a name, which must stay within the list.
  const std::unique_ptr<char[]> exact(new char[text.size()]);
  std::memcpy(exact.get(), text.data(), text.size());
  std::vector<unsigned char> listed(OpenGL::Internal::RegistryExtensionCount, 0);
  OpenGL::Internal::RecordRegistryExtensions(exact.get(), text.size(), 0,
                                             OpenGL::Internal::RegistryGLExtensionCount,
                                             reinterpret_cast<bool*>(listed.data()));
  for (unsigned index = 0; index < OpenGL::Internal::RegistryExtensionCount; ++index) {
    const bool expected = index < OpenGL::Internal::RegistryGLExtensionCount &&
                          ReferenceListed(textWords, OpenGL::Internal::ExtensionNames[index].Name);
    if ((listed[index] != 0) != expected) {
      std::fprintf(stderr, "The registry flag %s differs from the reference\n",
                   OpenGL::Internal::ExtensionNames[index].Name);
      std::abort();
    }
  }

  // And name by name, as glGetStringi gives them: each word is the registry's extension of the
  // same name, or none.
  const std::size_t namedWords = textWords.size() < 64 ? textWords.size() : 64;
  for (std::size_t word = 0; word < namedWords; ++word) {
    const std::string& name = textWords[word];
    unsigned expected = OpenGL::Internal::RegistryExtensionCount;
    for (unsigned index = 0; index < OpenGL::Internal::RegistryExtensionCount; ++index) {
      expected = name == OpenGL::Internal::ExtensionNames[index].Name ? index : expected;
    }
    const std::unique_ptr<char[]> alone(new char[name.size() + 1]);
    std::memcpy(alone.get(), name.c_str(), name.size() + 1);
    if (OpenGL::Internal::RegistryExtensionIndex(alone.get(), name.size()) != expected) {
      std::fprintf(stderr, "The registry's index of \"%s\" differs from the reference\n",
                   name.c_str());
      std::abort();
    }
  }
  return 0;
}
