#include "LayerShared.h"
#include "RegistryTables.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace OpenGL {

namespace {

// Once a program has asked, each activation on a new pixel format asks again.
bool RegistryRequested = false;
// Per command: whether this run has already chosen it or passed it over. The variables of the
// hand-written tables that LoadGLFunctions filled, which it then owns until the next reset.
std::unique_ptr<bool[]> Settled;
std::unique_ptr<bool[]> Listed;
std::unique_ptr<unsigned short[]> FilledHandCommands;
unsigned FilledHandCount = 0;
// What a reset clears, gathered once: the registry's own variables and flags.
std::unique_ptr<void*[]> OwnSlots;
unsigned OwnSlotCount = 0;
std::unique_ptr<bool*[]> OwnFlags;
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
// filled, and remembered as filled so that the next reset clears it again.
// Kept side by side, each entry's name, variable, command and whether a hand-written table
// holds it.
std::unique_ptr<const char*[]> WantedNames;
std::unique_ptr<void*[]> WantedSlots;
std::unique_ptr<unsigned short[]> WantedCommands;
std::unique_ptr<bool[]> WantedHand;
unsigned WantedCount = 0;

void GatherRegistryState() {
  Settled.reset(new bool[RegistryCommandCount]());
  Listed.reset(new bool[RegistryExtensionCount]());
  FilledHandCommands.reset(new unsigned short[RegistryCommandCount]);
  WantedNames.reset(new const char*[RegistryCommandCount]);
  WantedSlots.reset(new void*[RegistryCommandCount]);
  WantedCommands.reset(new unsigned short[RegistryCommandCount]);
  WantedHand.reset(new bool[RegistryCommandCount]);
  OwnSlots.reset(new void*[RegistryCommandCount]);
  for (unsigned index = 0; index < RegistryCommandCount; ++index) {
    if (RegistryCommandOwners[index] == 0) {
      OwnSlots[OwnSlotCount++] = RegistryCommandSlots[index];
    }
  }
  OwnFlags.reset(new bool*[RegistryVersionCount + RegistryExtensionCount]);
  for (unsigned index = 0; index < RegistryVersionCount; ++index) {
    if (RegistryVersionFlags[index]) {
      OwnFlags[OwnFlagCount++] = RegistryVersionFlags[index];
    }
  }
  for (unsigned index = 0; index < RegistryExtensionCount; ++index) {
    if (!RegistryExtensionIsHandFlag[index]) {
      OwnFlags[OwnFlagCount++] = RegistryExtensionFlags[index];
    }
  }
}

void ResetRegistryState() {
  if (!Settled) {
    GatherRegistryState();
  }
  for (unsigned at = 0; at < OwnSlotCount; ++at) {
    StoreAt(OwnSlots[at], nullptr);
  }
  for (unsigned at = 0; at < FilledHandCount; ++at) {
    StoreAt(RegistryCommandSlots[FilledHandCommands[at]], nullptr);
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
}

void Want(unsigned index) {
  if (Settled[index]) {
    return;
  }
  Settled[index] = true;
  const bool hand = RegistryCommandOwners[index] != 0;
  if (hand && !SlotIsNull(RegistryCommandSlots[index])) {
    return;
  }
  WantedNames[WantedCount] = RegistryCommandNames[index];
  WantedSlots[WantedCount] = RegistryCommandSlots[index];
  WantedCommands[WantedCount] = static_cast<unsigned short>(index);
  WantedHand[WantedCount] = hand;
  ++WantedCount;
}

// NOTE: apart from the choosing, and from a list of their own, so that the look-ups, the
// driver's costliest part, follow one another with as little as possible between them.
void LookUpWanted() {
  for (unsigned at = 0; at < WantedCount; ++at) {
    const PROC address = ResolveGLFunction(WantedNames[at]);
    if (!WantedHand[at]) {
      StoreAt(WantedSlots[at], address);
    } else if (address) {
      StoreAt(WantedSlots[at], address);
      FilledHandCommands[FilledHandCount++] = WantedCommands[at];
    }
  }
}

bool AtLeast(int major, int minor, int wantedMajor, int wantedMinor) {
  return major > wantedMajor || (major == wantedMajor && minor >= wantedMinor);
}

// In a core context the functions that its version's core profile removed stay null.
void WantList(const unsigned short* commands, const unsigned short* first, unsigned group,
              bool core, int major, int minor) {
  const unsigned end = first[group + 1];
  if (!core) {
    for (unsigned at = first[group]; at < end; ++at) {
      Want(commands[at]);
    }
    return;
  }
  for (unsigned at = first[group]; at < end; ++at) {
    const unsigned index = commands[at];
    const int removal = RegistryCommandCoreRemovals[index];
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

void RecordGLExtensions(int major) {
  const auto getStringi = LookUp<PFNGLGETSTRINGIPROC>("glGetStringi");
  // NOTE: from 3.0 the list is read name by name; a core context has no GL_EXTENSIONS text.
  if (major >= 3 && getStringi && glGetIntegerv) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index) {
      const GLubyte* name = getStringi(GL_EXTENSIONS, static_cast<GLuint>(index));
      if (name) {
        const char* text = reinterpret_cast<const char*>(name);
        const unsigned found = RegistryExtensionIndex(text, TextLength(text));
        if (found < RegistryGLExtensionCount) {
          Listed[found] = true;
        }
      }
    }
    return;
  }
  const GLubyte* text = glGetString ? glGetString(GL_EXTENSIONS) : nullptr;
  if (text) {
    const char* list = reinterpret_cast<const char*>(text);
    RecordRegistryExtensions(list, TextLength(list), 0, RegistryGLExtensionCount, Listed.get());
  }
}

void RecordWGLExtensions() {
  if (const char* const list = CurrentWGLExtensionList()) {
    RecordRegistryExtensions(list, TextLength(list), RegistryGLExtensionCount,
                             RegistryExtensionCount, Listed.get());
  }
}

void RecordContextKind(int major, int minor) {
  if (!glGetIntegerv) {
    return;
  }
  if (major >= 3) {
    GLint flags = 0;
    glGetIntegerv(GL_CONTEXT_FLAGS, &flags);
    GLForwardCompatibleContext = (flags & GL_CONTEXT_FLAG_FORWARD_COMPATIBLE_BIT) != 0;
    GLDebugContext = (flags & GL_CONTEXT_FLAG_DEBUG_BIT) != 0;
    GLRobustAccessContext = (flags & GL_CONTEXT_FLAG_ROBUST_ACCESS_BIT) != 0;
    GLNoErrorContext = (flags & GL_CONTEXT_FLAG_NO_ERROR_BIT) != 0;
  }
  if (major > 3 || (major == 3 && minor >= 2)) {
    GLint mask = 0;
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &mask);
    GLCoreProfile = (mask & GL_CONTEXT_CORE_PROFILE_BIT) != 0;
    GLCompatibilityProfile = (mask & GL_CONTEXT_COMPATIBILITY_PROFILE_BIT) != 0;
  }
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
  ResetRegistryState();
  if (!GLLibraryHandle || !wglGetCurrentContext || !glGetString) {
    return RecordGLFailure(LibraryNotLoaded, "no OpenGL library is loaded", 0);
  }
  if (!wglGetCurrentContext()) {
    return RecordGLFailure(NothingCurrent, "no context is current on this thread", 0);
  }
  int major = 0;
  int minor = 0;
  ParseVersionNumbers(DriverText(glGetString(GL_VERSION)), major, minor);
  std::fill_n(Listed.get(), RegistryExtensionCount, false);
  std::fill_n(Settled.get(), RegistryCommandCount, false);
  WantedCount = 0;
  RecordGLExtensions(major);
  RecordWGLExtensions();
  RecordContextKind(major, minor);

  for (unsigned index = 0; index < RegistryVersionCount; ++index) {
    if (!AtLeast(major, minor, RegistryVersionNumbers[index][0],
                 RegistryVersionNumbers[index][1])) {
      continue;
    }
    if (RegistryVersionFlags[index]) {
      *RegistryVersionFlags[index] = true;
    }
    WantList(RegistryVersionCommands, RegistryVersionCommandsFirst, index, GLCoreProfile, major,
             minor);
  }
  for (unsigned index = 0; index < RegistryExtensionCount; ++index) {
    if (!Listed[index]) {
      continue;
    }
    if (!RegistryExtensionIsHandFlag[index]) {
      *RegistryExtensionFlags[index] = true;
    }
    WantList(RegistryExtensionCommands, RegistryExtensionCommandsFirst, index, false, 0, 0);
  }
  LookUpWanted();
  ClearGLFailure();
  return true;
}

void ResetRegistryFunctions() {
  ResetRegistryState();
  RegistryRequested = false;
}

bool RegistryFunctionsRequested() {
  return RegistryRequested;
}

void RequestRegistryFunctions() {
  RegistryRequested = true;
}

} // namespace OpenGL
