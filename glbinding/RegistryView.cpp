/*
 * Answers questions about the registry's tables and about the context current on the calling
 * thread. The table questions are bounded lookups: an index past the end or an unknown name gives
 * false, 0 or null. An extension's name is first turned into its row, and that one number then
 * serves the name table, the command lists and the marks of a listing. The context questions test
 * ContextCurrent before they read any text from the driver, and nothing they read is kept for a
 * later question.
 */
#include "RegistryView.h"

#include "LayerShared.h"
#include "RegistryTables.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace OpenGL::Internal {

namespace {

// The text CurrentGLExtensionNames answers with, per thread.
thread_local std::string GLExtensionNames;

// A null name gives the same answer as an unknown one, so callers need a single test against
// RegistryExtensionCount before they index a table.
unsigned ExtensionAt(const char* name) {
  return name ? RegistryExtensionIndex(name, std::strlen(name)) : RegistryExtensionCount;
}

// Calls glGetString with no test of its own, so a context must already have been found current.
int CurrentMajorVersion() {
  int major = 0;
  int minor = 0;
  ParseVersionNumbers(DriverText(glGetString(GL_VERSION)), major, minor);
  return major;
}

// The rule of LoadGLFunctions: name by name from 3.0, else the one text.
void ReadGLExtensionNames(std::string& names, const char*& source, int& driverCount,
                          int& missingAt) {
  names.clear();
  // -1 stands for "no count was asked for" here and "no name was missing" below; both stay so when
  // the single text is read.
  driverCount = -1;
  missingAt = -1;
  // NOTE: LookUpGLFunction's rule; the callers have found the library loaded.
  const auto getStringi = reinterpret_cast<PFNGLGETSTRINGIPROC>(ResolveGLFunction("glGetStringi"));
  // Core profiles from 3.1 on no longer answer glGetString(GL_EXTENSIONS), so the indexed form has
  // to be tried first. The single text also serves when either function is missing.
  if (CurrentMajorVersion() >= 3 && getStringi && glGetIntegerv) {
    source = "glGetStringi";
    // Stays 0, giving an empty list, if the driver writes no count.
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    driverCount = count;
    // driverCount keeps the driver's own number while the loop stops at the limit, so a caller can
    // tell that names were cut off. A negative count reads none.
    const GLint end = std::min(count, ExtensionNameLimit);
    for (GLint index = 0; index < end; ++index) {
      const GLubyte* name = getStringi(GL_EXTENSIONS, static_cast<GLuint>(index));
      if (!name) {
        // The names before the gap are kept: a null at index 3 leaves names 0 to 2 in the text and
        // 3 in missingAt.
        missingAt = index;
        return;
      }
      // The space goes before each name but the first, which gives the space-separated form that
      // RecordRegistryExtensions reads.
      names += (index ? " " : "") + DriverText(name);
    }
    return;
  }
  source = "GL_EXTENSIONS";
  names = DriverText(glGetString(GL_EXTENSIONS));
}

// The rows of the registry's extensions of a family: [first, end).
void FamilyRows(ExtensionList family, unsigned& first, unsigned& end) {
  // The platform's families start where the GL rows end, and one scan finds a whole family because
  // its rows lie together. With 600 GL rows and then 60 of the family, the range is [600, 660).
  first = RegistryGLExtensionCount;
  while (first < RegistryExtensionCount && ExtensionNames[first].List != family) {
    ++first;
  }
  // A family without rows leaves first at RegistryExtensionCount, so the range is empty and its
  // count 0.
  end = first;
  while (end < RegistryExtensionCount && ExtensionNames[end].List == family) {
    ++end;
  }
}

unsigned FamilyCount(ExtensionList family) {
  unsigned first = 0;
  unsigned end = 0;
  FamilyRows(family, first, end);
  return end - first;
}

const char* FamilyName(ExtensionList family, unsigned extension) {
  unsigned first = 0;
  unsigned end = 0;
  FamilyRows(family, first, end);
  // The index counts from the family's first row, not the table's. An empty family has end - first
  // of 0, which every index fails.
  return extension < end - first ? ExtensionNames[first + extension].Name : nullptr;
}

// Null covers both no current context and no list for the family.
const char* CurrentFamilyNames(ExtensionList family, const char*& source) {
  source = nullptr;
  return ContextCurrent() ? CurrentPlatformExtensionList(family, &source) : nullptr;
}

// Command `at` of a list, or null past its end.
const char* CommandName(const RegistryCommandList& list, unsigned at) {
  // The list holds row numbers of RegistryCommands, not names, hence the second lookup.
  return at < list.Count ? RegistryCommands[list.Commands[at]].Name : nullptr;
}

} // namespace

} // namespace OpenGL::Internal

namespace OpenGL {

using namespace Internal;

unsigned KnownGLVersionCount() {
  return RegistryVersionCount;
}

bool KnownGLVersion(unsigned version, int& major, int& minor) {
  const bool known = version < RegistryVersionCount;
  // An unknown version writes 0.0, so the caller's variables never keep old values.
  major = known ? RegistryVersionNumbers[version][0] : 0;
  minor = known ? RegistryVersionNumbers[version][1] : 0;
  return known;
}

bool KnownGLVersionFlag(unsigned version) {
  if (version >= RegistryVersionCount) {
    return false;
  }
  if (const bool* flag = RegistryVersionFlags[version]) {
    return *flag;
  }
  // NOTE: the versions whose flags QueryImplementationProperties keeps, 1.0 to 1.2.
  const bool* const firstContextFlags[] = {&GLVersion_1_0, &GLVersion_1_1, &GLVersion_1_2};
  const unsigned minor = RegistryVersionNumbers[version][1];
  // The tests before the array access guard it: version 1.2 reads entry 2, while a minor of 3
  // would lie past the three entries.
  return RegistryVersionNumbers[version][0] == 1 && minor < 3 && *firstContextFlags[minor];
}

unsigned GLVersionCommandCount(unsigned version) {
  return version < RegistryVersionCount ? RegistryVersionCommands[version].Count : 0;
}

const char* GLVersionCommandName(unsigned version, unsigned at) {
  return version < RegistryVersionCount ? CommandName(RegistryVersionCommands[version], at)
                                        : nullptr;
}

unsigned KnownGLExtensionCount() {
  return RegistryGLExtensionCount;
}

const char* KnownGLExtensionName(unsigned extension) {
  return extension < RegistryGLExtensionCount ? ExtensionNames[extension].Name : nullptr;
}

unsigned KnownWGLExtensionCount() {
  return FamilyCount(ExtensionList::WGL);
}

const char* KnownWGLExtensionName(unsigned extension) {
  return FamilyName(ExtensionList::WGL, extension);
}

unsigned KnownGLXExtensionCount() {
  return FamilyCount(ExtensionList::GLX);
}

const char* KnownGLXExtensionName(unsigned extension) {
  return FamilyName(ExtensionList::GLX, extension);
}

unsigned KnownEGLExtensionCount() {
  return FamilyCount(ExtensionList::EGL);
}

const char* KnownEGLExtensionName(unsigned extension) {
  return FamilyName(ExtensionList::EGL, extension);
}

unsigned KnownGLESVersionCount() {
  return RegistryESVersionCount;
}

bool KnownGLESVersion(unsigned version, int& major, int& minor) {
  const bool known = version < RegistryESVersionCount;
  major = known ? RegistryESVersionNumbers[version][0] : 0;
  minor = known ? RegistryESVersionNumbers[version][1] : 0;
  return known;
}

bool KnownGLESVersionFlag(unsigned version) {
  // The bound must be tested first, as the flag's pointer is followed without a null test.
  return version < RegistryESVersionCount && *RegistryESVersionFlags[version];
}

unsigned GLESVersionCommandCount(unsigned version) {
  return version < RegistryESVersionCount ? RegistryESVersionCommands[version].Count : 0;
}

const char* GLESVersionCommandName(unsigned version, unsigned at) {
  return version < RegistryESVersionCount ? CommandName(RegistryESVersionCommands[version], at)
                                          : nullptr;
}

bool KnownExtension(const char* name) {
  return ExtensionAt(name) != RegistryExtensionCount;
}

unsigned ExtensionCommandCount(const char* extension) {
  const unsigned index = ExtensionAt(extension);
  // 0 also answers for a known extension that brings no commands; KnownExtension tells the two
  // apart.
  return index != RegistryExtensionCount ? RegistryExtensionCommands[index].Count : 0;
}

const char* ExtensionCommandName(const char* extension, unsigned at) {
  const unsigned index = ExtensionAt(extension);
  return index != RegistryExtensionCount ? CommandName(RegistryExtensionCommands[index], at)
                                         : nullptr;
}

bool GLCommandSet(const char* command) {
  if (!command) {
    return false;
  }
  const unsigned index = RegistryCommandIndex(command);
  if (index == RegistryCommandCount) {
    return false;
  }
  // NOTE: every variable is a function pointer of GLAddress's size and representation.
  GLAddress address = nullptr;
  // Copies the bytes because Variable points to function pointers of differing types, which may
  // not be read through a GLAddress pointer.
  std::memcpy(&address, RegistryCommands[index].Variable, sizeof address);
  return address != nullptr;
}

bool CurrentGLVersion(int& major, int& minor) {
  major = 0;
  minor = 0;
  if (ContextCurrent()) {
    ParseVersionNumbers(DriverText(glGetString(GL_VERSION)), major, minor);
  }
  // False for no current context and equally for a version text that yields 0.0.
  return major != 0 || minor != 0;
}

bool CurrentContextListsExtension(const char* name) {
  const unsigned index = ExtensionAt(name);
  // An unknown name is turned away before the driver is asked anything.
  if (index == RegistryExtensionCount || !ContextCurrent()) {
    return false;
  }
  std::string names;
  if (index < RegistryGLExtensionCount) {
    const char* source = nullptr;
    int driverCount = 0;
    int missingAt = 0;
    ReadGLExtensionNames(names, source, driverCount, missingAt);
  } else if (const char* list = CurrentPlatformExtensionList(ExtensionNames[index].List, nullptr)) {
    names = list;
  }
  // Marks are indexed by registry row, so the array spans all extensions though only one is
  // sought. The trailing () clears it, which matters because the call below only sets marks. With
  // no list, names is empty and the answer is false.
  const std::unique_ptr<bool[]> listed(new bool[RegistryExtensionCount]());
  RecordRegistryExtensions(names.data(), names.size(), index, index + 1, listed.get());
  return listed[index];
}

const char* CurrentGLExtensionNames(const char*& source, int& driverCount, int& missingAt) {
  source = nullptr;
  driverCount = -1;
  missingAt = -1;
  if (!ContextCurrent()) {
    return nullptr;
  }
  ReadGLExtensionNames(GLExtensionNames, source, driverCount, missingAt);
  // The pointer stays valid until this thread's next call that refills the string. An empty list
  // gives "", not null.
  return GLExtensionNames.c_str();
}

const char* CurrentWGLExtensionNames(const char*& source) {
  return CurrentFamilyNames(ExtensionList::WGL, source);
}

const char* CurrentGLXExtensionNames(const char*& source) {
  return CurrentFamilyNames(ExtensionList::GLX, source);
}

const char* CurrentEGLExtensionNames(const char*& source) {
  return CurrentFamilyNames(ExtensionList::EGL, source);
}

} // namespace OpenGL
