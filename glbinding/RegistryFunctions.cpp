#include "LayerShared.h"
#include "RegistryTables.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace OpenGL {

using namespace Internal;

namespace {

// Once a program has asked, each activation of a context the variables do not describe asks
// again.
bool RegistryRequested = false;
// The kind of context the variables and flags were last made ready for: its version, its
// GL_CONTEXT_FLAGS and its GL_CONTEXT_PROFILE_MASK.
bool Described = false;
int DescribedMajor = 0;
int DescribedMinor = 0;
int DescribedFlags = 0;
int DescribedMask = 0;

// NOTE: plain arrays made once and never freed, so that nothing here has a destructor: the
// unload at process exit finds them whole whatever the order in which statics are destroyed.
// Per command: whether this run has already chosen it or passed it over, and for a command of
// a hand-written table whether LoadGLFunctions filled its variable, which it then owns until it
// empties it again.
bool* Settled = nullptr;
bool* Listed = nullptr;
bool* FilledHand = nullptr;
unsigned short* FilledHandCommands = nullptr;
unsigned FilledHandCount = 0;
// The registry's own variables and flags, gathered once.
unsigned short* OwnCommands = nullptr;
unsigned OwnCommandCount = 0;
bool** OwnFlags = nullptr;
unsigned OwnFlagCount = 0;

void StoreAt(void* slot, PROC address) {
  // NOTE: every variable is a function pointer of the same size and representation as PROC.
  static_assert(sizeof(PROC) == sizeof(void (*)()), "function pointers differ in size");
  std::memcpy(slot, &address, sizeof address);
}

bool SlotIsNull(const void* slot) {
  PROC value = nullptr;
  std::memcpy(&value, slot, sizeof value);
  return value == nullptr;
}

// The commands this run looks up, in the order their versions and extensions name them. A
// hand-written table's variable keeps what its own resolution gave it; only a null one is
// filled, and remembered as filled so that a later run empties it when it is gone.
// Kept side by side, each entry's name, variable, command and whether a hand-written table
// holds it.
const char** WantedNames = nullptr;
void** WantedSlots = nullptr;
unsigned short* WantedCommands = nullptr;
bool* WantedHand = nullptr;
unsigned WantedCount = 0;

void GatherRegistryState() {
  if (Settled) {
    return;
  }
  Settled = new bool[RegistryCommandCount]();
  Listed = new bool[RegistryExtensionCount]();
  FilledHand = new bool[RegistryCommandCount]();
  FilledHandCommands = new unsigned short[RegistryCommandCount];
  WantedNames = new const char*[RegistryCommandCount];
  WantedSlots = new void*[RegistryCommandCount];
  WantedCommands = new unsigned short[RegistryCommandCount];
  WantedHand = new bool[RegistryCommandCount];
  OwnCommands = new unsigned short[RegistryCommandCount];
  for (unsigned index = 0; index < RegistryCommandCount; ++index) {
    if (RegistryCommands[index].Owner == 0) {
      OwnCommands[OwnCommandCount++] = static_cast<unsigned short>(index);
    }
  }
  OwnFlags = new bool*[RegistryVersionCount + RegistryExtensionCount];
  for (unsigned index = 0; index < RegistryVersionCount; ++index) {
    if (RegistryVersionFlags[index]) {
      OwnFlags[OwnFlagCount++] = RegistryVersionFlags[index];
    }
  }
  for (unsigned index = 0; index < RegistryExtensionCount; ++index) {
    if (!ExtensionNames[index].FirstContext) {
      OwnFlags[OwnFlagCount++] = ExtensionNames[index].Flag;
    }
  }
}

void ResetRegistryState() {
  GatherRegistryState();
  for (unsigned at = 0; at < OwnCommandCount; ++at) {
    StoreAt(RegistryCommands[OwnCommands[at]].Variable, nullptr);
  }
  for (unsigned at = 0; at < FilledHandCount; ++at) {
    const unsigned index = FilledHandCommands[at];
    if (FilledHand[index]) {
      StoreAt(RegistryCommands[index].Variable, nullptr);
      FilledHand[index] = false;
    }
  }
  FilledHandCount = 0;
  for (unsigned at = 0; at < OwnFlagCount; ++at) {
    *OwnFlags[at] = false;
  }
  GLCoreProfile = false;
  GLCompatibilityProfile = false;
  GLDebugContext = false;
  GLForwardCompatibleContext = false;
  GLRobustAccessContext = false;
  GLNoErrorContext = false;
  Described = false;
}

void Want(unsigned index) {
  if (Settled[index]) {
    return;
  }
  Settled[index] = true;
  const bool hand = RegistryCommands[index].Owner != 0;
  if (hand && !FilledHand[index] && !SlotIsNull(RegistryCommands[index].Variable)) {
    return;
  }
  WantedNames[WantedCount] = RegistryCommands[index].Name;
  WantedSlots[WantedCount] = RegistryCommands[index].Variable;
  WantedCommands[WantedCount] = static_cast<unsigned short>(index);
  WantedHand[WantedCount] = hand;
  ++WantedCount;
}

// NOTE: apart from the choosing, and from a list of their own, so that the look-ups, the
// driver's costliest part, follow one another with as little as possible between them. Each
// variable is written once, with its new value: a thread calling through one that stays
// available never finds it null in between.
void LookUpWanted() {
  for (unsigned at = 0; at < WantedCount; ++at) {
    const PROC address = ResolveGLFunction(WantedNames[at]);
    const unsigned index = WantedCommands[at];
    if (!WantedHand[at]) {
      StoreAt(WantedSlots[at], address);
    } else if (address) {
      StoreAt(WantedSlots[at], address);
      if (!FilledHand[index]) {
        FilledHand[index] = true;
        FilledHandCommands[FilledHandCount++] = static_cast<unsigned short>(index);
      }
    } else if (FilledHand[index]) {
      StoreAt(WantedSlots[at], nullptr);
      FilledHand[index] = false;
    }
  }
}

// The variables this run did not choose, which the last one may have filled, become null.
void EmptyUnwanted() {
  for (unsigned at = 0; at < OwnCommandCount; ++at) {
    if (!Settled[OwnCommands[at]]) {
      StoreAt(RegistryCommands[OwnCommands[at]].Variable, nullptr);
    }
  }
  unsigned kept = 0;
  for (unsigned at = 0; at < FilledHandCount; ++at) {
    const unsigned index = FilledHandCommands[at];
    if (FilledHand[index] && !Settled[index]) {
      StoreAt(RegistryCommands[index].Variable, nullptr);
      FilledHand[index] = false;
    }
    if (FilledHand[index]) {
      FilledHandCommands[kept++] = static_cast<unsigned short>(index);
    }
  }
  FilledHandCount = kept;
}

bool AtLeast(int major, int minor, int wantedMajor, int wantedMinor) {
  return major > wantedMajor || (major == wantedMajor && minor >= wantedMinor);
}

// In a core context the functions that its version's core profile removed stay null.
void WantList(const RegistryCommandList& list, bool core, int major, int minor) {
  if (!core) {
    for (unsigned at = 0; at < list.Count; ++at) {
      Want(list.Commands[at]);
    }
    return;
  }
  for (unsigned at = 0; at < list.Count; ++at) {
    const unsigned index = list.Commands[at];
    const int removal = RegistryCommands[index].CoreRemoval;
    if (removal != 0 && AtLeast(major, minor, removal / 10, removal % 10)) {
      continue;
    }
    Want(index);
  }
}

// NOTE: inline; MinGW's strlen is the C runtime's, a call per name, and on Wine a byte at a
// time behind it.
std::size_t TextLength(const char* text) {
  const char* end = text;
  while (*end != '\0') {
    ++end;
  }
  return static_cast<std::size_t>(end - text);
}

template <typename Function>
Function LookUp(const char* name) {
  return LookUpGLFunction<Function>(name);
}

// Empty when the whole list was read; else what was cut and why.
std::string RecordGLExtensions(int major) {
  const auto getStringi = LookUp<PFNGLGETSTRINGIPROC>("glGetStringi");
  // NOTE: from 3.0 the list is read name by name; a core context has no GL_EXTENSIONS text.
  if (major >= 3 && getStringi && glGetIntegerv) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    const GLint end = std::min(count, ExtensionNameLimit);
    for (GLint index = 0; index < end; ++index) {
      const GLubyte* name = getStringi(GL_EXTENSIONS, static_cast<GLuint>(index));
      // The driver's count is wrong past a missing name: nothing after it is trusted.
      if (!name) {
        return "glGetStringi gives no name for extension " + std::to_string(index) + " of " +
               std::to_string(count) + "; the first " + std::to_string(index) + " were read";
      }
      const char* text = reinterpret_cast<const char*>(name);
      const unsigned found = RegistryExtensionIndex(text, TextLength(text));
      if (found < RegistryGLExtensionCount) {
        Listed[found] = true;
      }
    }
    if (count > end) {
      return "the driver lists " + std::to_string(count) + " extensions; the first " +
             std::to_string(end) + " were read";
    }
    return std::string();
  }
  const GLubyte* text = glGetString ? glGetString(GL_EXTENSIONS) : nullptr;
  if (text) {
    const char* list = reinterpret_cast<const char*>(text);
    RecordRegistryExtensions(list, TextLength(list), 0, RegistryGLExtensionCount, Listed);
  }
  return std::string();
}

void RecordWGLExtensions() {
  if (const char* const list = CurrentWGLExtensionList()) {
    RecordRegistryExtensions(list, TextLength(list), RegistryGLExtensionCount,
                             RegistryExtensionCount, Listed);
  }
}

// The context's GL_CONTEXT_FLAGS (from 3.0) and GL_CONTEXT_PROFILE_MASK (from 3.2); 0 where
// it reports none.
void ReadContextKind(int major, int minor, GLint& flags, GLint& mask) {
  flags = 0;
  mask = 0;
  if (!glGetIntegerv) {
    return;
  }
  if (major >= 3) {
    glGetIntegerv(GL_CONTEXT_FLAGS, &flags);
  }
  if (major > 3 || (major == 3 && minor >= 2)) {
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &mask);
  }
}

void SetContextKind(GLint flags, GLint mask) {
  GLForwardCompatibleContext = (flags & GL_CONTEXT_FLAG_FORWARD_COMPATIBLE_BIT) != 0;
  GLDebugContext = (flags & GL_CONTEXT_FLAG_DEBUG_BIT) != 0;
  GLRobustAccessContext = (flags & GL_CONTEXT_FLAG_ROBUST_ACCESS_BIT) != 0;
  GLNoErrorContext = (flags & GL_CONTEXT_FLAG_NO_ERROR_BIT) != 0;
  GLCoreProfile = (mask & GL_CONTEXT_CORE_PROFILE_BIT) != 0;
  GLCompatibilityProfile = (mask & GL_CONTEXT_COMPATIBILITY_PROFILE_BIT) != 0;
}

} // namespace

const char* CurrentWGLExtensionList() {
  const char* list = nullptr;
  if (const auto arb = LookUp<PFNWGLGETEXTENSIONSSTRINGARBPROC>("wglGetExtensionsStringARB")) {
    list = arb(wglGetCurrentDC ? wglGetCurrentDC() : nullptr);
  }
  if (!list) {
    if (const auto ext = LookUp<PFNWGLGETEXTENSIONSSTRINGEXTPROC>("wglGetExtensionsStringEXT")) {
      list = ext();
    }
  }
  return list;
}

bool LoadGLFunctions() {
  const OperationReport report;
  RegistryRequested = true;
  GatherRegistryState();
  if (!GLLibraryHandle || !wglGetCurrentContext || !glGetString) {
    ResetRegistryState();
    return RecordGLFailure(LibraryNotLoaded, "no OpenGL library is loaded", 0);
  }
  if (!wglGetCurrentContext()) {
    ResetRegistryState();
    return RecordGLFailure(NothingCurrent, "no context is current on this thread", 0);
  }
  int major = 0;
  int minor = 0;
  ParseVersionNumbers(DriverText(glGetString(GL_VERSION)), major, minor);
  std::fill_n(Listed, RegistryExtensionCount, false);
  std::fill_n(Settled, RegistryCommandCount, false);
  WantedCount = 0;
  const std::string cut = RecordGLExtensions(major);
  RecordWGLExtensions();
  GLint flags = 0;
  GLint mask = 0;
  ReadContextKind(major, minor, flags, mask);
  const bool core = (mask & GL_CONTEXT_CORE_PROFILE_BIT) != 0;

  for (unsigned index = 0; index < RegistryVersionCount; ++index) {
    if (AtLeast(major, minor, RegistryVersionNumbers[index][0], RegistryVersionNumbers[index][1])) {
      WantList(RegistryVersionCommands[index], core, major, minor);
    }
  }
  for (unsigned index = 0; index < RegistryExtensionCount; ++index) {
    if (Listed[index]) {
      WantList(RegistryExtensionCommands[index], false, 0, 0);
    }
  }
  LookUpWanted();
  EmptyUnwanted();
  // The flags after the variables, each written once as well.
  for (unsigned index = 0; index < RegistryVersionCount; ++index) {
    if (RegistryVersionFlags[index]) {
      *RegistryVersionFlags[index] =
          AtLeast(major, minor, RegistryVersionNumbers[index][0], RegistryVersionNumbers[index][1]);
    }
  }
  for (unsigned index = 0; index < RegistryExtensionCount; ++index) {
    if (!ExtensionNames[index].FirstContext) {
      *ExtensionNames[index].Flag = Listed[index];
    }
  }
  SetContextKind(flags, mask);
  Described = true;
  DescribedMajor = major;
  DescribedMinor = minor;
  DescribedFlags = flags;
  DescribedMask = mask;
  ClearGLFailure();
  if (!cut.empty()) {
    RecordGLFailure(ExtensionListCut, cut, 0);
  }
  return true;
}

bool Internal::RegistryDescribesCurrentContext() {
  if (!Described || !glGetString) {
    return false;
  }
  int major = 0;
  int minor = 0;
  ParseVersionNumbers(DriverText(glGetString(GL_VERSION)), major, minor);
  if (major != DescribedMajor || minor != DescribedMinor) {
    return false;
  }
  GLint flags = 0;
  GLint mask = 0;
  ReadContextKind(major, minor, flags, mask);
  return flags == DescribedFlags && mask == DescribedMask;
}

bool Internal::RegistryFilledVariable(const void* variable) {
  for (unsigned at = 0; at < FilledHandCount; ++at) {
    const unsigned index = FilledHandCommands[at];
    if (FilledHand[index] && RegistryCommands[index].Variable == variable) {
      return true;
    }
  }
  return false;
}

void Internal::ResetRegistryFunctions() {
  ResetRegistryState();
  RegistryRequested = false;
}

bool Internal::RegistryFunctionsRequested() {
  return RegistryRequested;
}

void Internal::RequestRegistryFunctions() {
  RegistryRequested = true;
}

} // namespace OpenGL
