#include "LayerShared.h"
#include "RegistryTables.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace OpenGL {

using namespace Internal;

namespace {

// Once a program has asked, each activation of a context the variables do not describe asks
// again.
bool RegistryRequested = false;
// The kind of context the variables and flags were last made ready for: its version, its
// GL_CONTEXT_FLAGS and its GL_CONTEXT_PROFILE_MASK (with ESContextMark for OpenGL ES).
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
// Per registry extension whether this run found it listed, then per GL version and per ES
// version whether the context reaches it: each own flag's value is one of these.
bool* Listed = nullptr;
bool* FilledHand = nullptr;
unsigned short* FilledHandCommands = nullptr;
unsigned FilledHandCount = 0;
// The registry's own variables and flags, gathered once, in the order of their addresses, and
// where each run of neighbours among them starts (the count at the end); each flag's entry of
// Listed.
unsigned short* OwnCommands = nullptr;
unsigned OwnCommandCount = 0;
unsigned* OwnRunStarts = nullptr;
unsigned OwnRunCount = 0;
bool** OwnFlags = nullptr;
unsigned short* OwnFlagSources = nullptr;
unsigned OwnFlagCount = 0;
unsigned* FlagRunStarts = nullptr;
unsigned FlagRunCount = 0;

std::uintptr_t AddressOf(const void* object) {
  return reinterpret_cast<std::uintptr_t>(object);
}

// Where each run of objects lying `size` bytes apart starts, the objects being in the order of
// their addresses; starts[count] is the end.
template <typename Address>
unsigned GatherRuns(unsigned count, Address address, std::size_t size, unsigned*& starts) {
  starts = new unsigned[count + 1];
  unsigned runs = 0;
  for (unsigned at = 0; at < count; ++at) {
    if (at == 0 || AddressOf(address(at)) != AddressOf(address(at - 1)) + size) {
      starts[runs++] = at;
    }
  }
  starts[runs] = count;
  return runs;
}

void StoreAt(void* slot, GLAddress address) {
  // NOTE: every variable is a function pointer of the same size and representation as GLAddress.
  std::memcpy(slot, &address, sizeof address);
}

bool SlotIsNull(const void* slot) {
  GLAddress value = nullptr;
  std::memcpy(&value, slot, sizeof value);
  return value == nullptr;
}

// The commands the last choosing took (Settled), in the order the versions and extensions name
// them, side by side with each one's name, variable and whether a hand-written table holds it;
// and what the choice follows from: the version, whether the context is a core one, and which
// extensions were listed, and whether the context is an ES one. The same again gives the same
// choice. OwnChosen: per own variable,
// in the order of OwnCommands, whether it was chosen.
const char** ChosenNames = nullptr;
void** ChosenSlots = nullptr;
unsigned short* ChosenCommands = nullptr;
bool* ChosenHand = nullptr;
unsigned ChosenCount = 0;
bool* OwnChosen = nullptr;
bool ChoiceMade = false;
int ChoiceMajor = 0;
int ChoiceMinor = 0;
bool ChoiceCore = false;
bool ChoiceES = false;
bool* ChoiceListed = nullptr;
// A hand-written table's variable keeps what its own resolution gave it; only a null one is
// looked up and filled, and remembered as filled so that a later run empties it when it is
// gone. The commands of those this run looked up.
unsigned short* LookedUpHand = nullptr;
unsigned LookedUpHandCount = 0;

// The functions that read the extension lists (glGetStringi and the platform's), looked up before
// the choosing, and what this run got: the registry loop takes that answer instead of asking for
// the same name again.
constexpr unsigned ListReaderCount = 3;
const char* ListReaderNames[ListReaderCount] = {"glGetStringi", nullptr, nullptr};
unsigned ListReaderCommands[ListReaderCount] = {};
GLAddress ListReaderAnswers[ListReaderCount] = {};
bool ListReaderAsked[ListReaderCount] = {};

// LoadGLFunctions' rule for its context, chosen once for the run; null outside a run.
GLResolver RunResolver = nullptr;

GLAddress Resolved(const char* name) {
  return RunResolver ? RunResolver(name) : ResolveGLFunction(name);
}

// NOTE: LookUpGLFunction's rule, the library being loaded here.
GLAddress LookUpListReader(unsigned reader) {
  const GLAddress address = Resolved(ListReaderNames[reader]);
  ListReaderAnswers[reader] = address;
  ListReaderAsked[reader] = true;
  return address;
}

// A platform reader through the same answers; any other name as LookUpGLFunction finds it.
GLAddress LookUpPlatformReader(const char* name) {
  for (unsigned reader = 1; reader < ListReaderCount; ++reader) {
    if (ListReaderNames[reader] && std::strcmp(ListReaderNames[reader], name) == 0) {
      return LookUpListReader(reader);
    }
  }
  return Resolved(name);
}

template <typename Function>
Function ListReader(unsigned reader) {
  return reinterpret_cast<Function>(LookUpListReader(reader));
}

// The rule of LookUpGLFunction for a wanted command, unless this run asked for it already.
GLAddress AnswerFor(unsigned index, const char* name) {
  for (unsigned reader = 0; reader < ListReaderCount; ++reader) {
    if (ListReaderCommands[reader] == index && ListReaderAsked[reader]) {
      return ListReaderAnswers[reader];
    }
  }
  return Resolved(name);
}

// The platform's families of extensions (WGL; GLX and EGL), each a run of the registry's rows
// after the GL ones.
constexpr unsigned PlatformFamilyLimit = 2;
ExtensionList PlatformFamilies[PlatformFamilyLimit] = {};
unsigned PlatformFamilyStarts[PlatformFamilyLimit + 1] = {};
unsigned PlatformFamilyCount = 0;

void GatherPlatformFamilies() {
  PlatformFamilyCount = 0;
  for (unsigned row = RegistryGLExtensionCount; row < RegistryExtensionCount; ++row) {
    if (PlatformFamilyCount == 0 ||
        ExtensionNames[row].List != PlatformFamilies[PlatformFamilyCount - 1]) {
      if (PlatformFamilyCount == PlatformFamilyLimit) {
        break;
      }
      PlatformFamilies[PlatformFamilyCount] = ExtensionNames[row].List;
      PlatformFamilyStarts[PlatformFamilyCount++] = row;
    }
  }
  PlatformFamilyStarts[PlatformFamilyCount] = RegistryExtensionCount;
}

unsigned ListedCount() {
  return RegistryExtensionCount + RegistryVersionCount + RegistryESVersionCount;
}

void GatherRegistryState() {
  if (Settled) {
    return;
  }
  ListReaderNames[1] = PlatformListReaderNames[0];
  ListReaderNames[2] = PlatformListReaderNames[1];
  for (unsigned reader = 0; reader < ListReaderCount; ++reader) {
    ListReaderCommands[reader] = ListReaderNames[reader]
                                     ? RegistryCommandIndex(ListReaderNames[reader])
                                     : RegistryCommandCount;
  }
  GatherPlatformFamilies();
  Settled = new bool[RegistryCommandCount]();
  Listed = new bool[ListedCount()]();
  FilledHand = new bool[RegistryCommandCount]();
  FilledHandCommands = new unsigned short[RegistryCommandCount];
  ChosenNames = new const char*[RegistryCommandCount];
  ChosenSlots = new void*[RegistryCommandCount];
  ChosenCommands = new unsigned short[RegistryCommandCount];
  ChosenHand = new bool[RegistryCommandCount];
  OwnChosen = new bool[RegistryCommandCount];
  ChoiceListed = new bool[RegistryExtensionCount]();
  LookedUpHand = new unsigned short[RegistryCommandCount];
  OwnCommands = new unsigned short[RegistryCommandCount];
  for (unsigned index = 0; index < RegistryCommandCount; ++index) {
    if (RegistryCommands[index].Owner == 0) {
      OwnCommands[OwnCommandCount++] = static_cast<unsigned short>(index);
    }
  }
  std::sort(OwnCommands, OwnCommands + OwnCommandCount, [](unsigned left, unsigned right) {
    return std::less<void*>()(RegistryCommands[left].Variable, RegistryCommands[right].Variable);
  });
  OwnRunCount = GatherRuns(
      OwnCommandCount, [](unsigned at) { return RegistryCommands[OwnCommands[at]].Variable; },
      sizeof(GLAddress), OwnRunStarts);
  const unsigned flagLimit = ListedCount();
  unsigned short* const sources = new unsigned short[flagLimit];
  for (unsigned index = 0; index < RegistryVersionCount; ++index) {
    if (RegistryVersionFlags[index]) {
      sources[OwnFlagCount++] = static_cast<unsigned short>(RegistryExtensionCount + index);
    }
  }
  const unsigned esFirst = RegistryExtensionCount + RegistryVersionCount;
  for (unsigned index = 0; index < RegistryESVersionCount; ++index) {
    sources[OwnFlagCount++] = static_cast<unsigned short>(esFirst + index);
  }
  for (unsigned index = 0; index < RegistryExtensionCount; ++index) {
    if (!ExtensionNames[index].FirstContext) {
      sources[OwnFlagCount++] = static_cast<unsigned short>(index);
    }
  }
  const auto flagOf = [esFirst](unsigned source) {
    return source >= esFirst ? RegistryESVersionFlags[source - esFirst]
           : source >= RegistryExtensionCount
               ? RegistryVersionFlags[source - RegistryExtensionCount]
               : ExtensionNames[source].Flag;
  };
  std::sort(sources, sources + OwnFlagCount, [&flagOf](unsigned left, unsigned right) {
    return std::less<bool*>()(flagOf(left), flagOf(right));
  });
  OwnFlags = new bool*[flagLimit];
  for (unsigned at = 0; at < OwnFlagCount; ++at) {
    OwnFlags[at] = flagOf(sources[at]);
  }
  OwnFlagSources = sources;
  FlagRunCount = GatherRuns(
      OwnFlagCount, [](unsigned at) { return OwnFlags[at]; }, sizeof(bool), FlagRunStarts);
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
  if (RegistryESContextFlag) {
    *RegistryESContextFlag = false;
  }
  Described = false;
}

void Choose(unsigned index) {
  if (!Settled[index]) {
    Settled[index] = true;
    ChosenNames[ChosenCount] = RegistryCommands[index].Name;
    ChosenSlots[ChosenCount] = RegistryCommands[index].Variable;
    ChosenCommands[ChosenCount] = static_cast<unsigned short>(index);
    ChosenHand[ChosenCount] = RegistryCommands[index].Owner != 0;
    ++ChosenCount;
  }
}

// NOTE: the look-ups, the driver's costliest part, follow one another with as little as
// possible between them. Each variable is written once, with its new value: a thread calling
// through one that stays available never finds it null in between.
void LookUpChosen() {
  LookedUpHandCount = 0;
  for (unsigned at = 0; at < ChosenCount; ++at) {
    const unsigned index = ChosenCommands[at];
    void* const slot = ChosenSlots[at];
    if (!ChosenHand[at]) {
      StoreAt(slot, AnswerFor(index, ChosenNames[at]));
      continue;
    }
    if (!FilledHand[index] && !SlotIsNull(slot)) {
      continue;
    }
    LookedUpHand[LookedUpHandCount++] = static_cast<unsigned short>(index);
    if (const GLAddress address = AnswerFor(index, ChosenNames[at])) {
      StoreAt(slot, address);
      if (!FilledHand[index]) {
        FilledHand[index] = true;
        FilledHandCommands[FilledHandCount++] = static_cast<unsigned short>(index);
      }
    } else if (FilledHand[index]) {
      StoreAt(slot, nullptr);
      FilledHand[index] = false;
    }
  }
}

// The variables this run did not choose, which the last one may have filled, become null.
void EmptyUnwanted() {
  for (unsigned run = 0; run < OwnRunCount; ++run) {
    void* const first = RegistryCommands[OwnCommands[OwnRunStarts[run]]].Variable;
    GLAddress* const slots = static_cast<GLAddress*>(first);
    for (unsigned at = OwnRunStarts[run]; at < OwnRunStarts[run + 1]; ++at) {
      void* const slot = slots + (at - OwnRunStarts[run]);
      if (!OwnChosen[at] && !SlotIsNull(slot)) {
        StoreAt(slot, nullptr);
      }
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

// In a core context the functions that its version's core profile removed stay null.
void WantList(const RegistryCommandList& list, bool core, int major, int minor) {
  if (!core) {
    for (unsigned at = 0; at < list.Count; ++at) {
      Choose(list.Commands[at]);
    }
    return;
  }
  for (unsigned at = 0; at < list.Count; ++at) {
    const unsigned index = list.Commands[at];
    const int removal = RegistryCommands[index].CoreRemoval;
    if (removal != 0 && VersionAtLeast(major, minor, removal / 10, removal % 10)) {
      continue;
    }
    Choose(index);
  }
}

bool SameListed(const bool* left, const bool* right, unsigned count) {
  std::uint64_t differs = 0;
  unsigned at = 0;
  for (; count - at >= 8; at += 8) {
    std::uint64_t one = 0;
    std::uint64_t other = 0;
    std::memcpy(&one, left + at, sizeof one);
    std::memcpy(&other, right + at, sizeof other);
    differs |= one ^ other;
  }
  for (; at < count; ++at) {
    differs |= static_cast<unsigned>(left[at] != right[at]);
  }
  return differs == 0;
}

void ChooseCommands(int major, int minor, bool core, bool es) {
  if (ChoiceMade && major == ChoiceMajor && minor == ChoiceMinor && core == ChoiceCore &&
      es == ChoiceES && SameListed(Listed, ChoiceListed, RegistryExtensionCount)) {
    return;
  }
  std::fill_n(Settled, RegistryCommandCount, false);
  ChosenCount = 0;
  for (unsigned index = 0; index < RegistryVersionCount; ++index) {
    if (Listed[RegistryExtensionCount + index]) {
      WantList(RegistryVersionCommands[index], core, major, minor);
    }
  }
  for (unsigned index = 0; index < RegistryESVersionCount; ++index) {
    if (Listed[RegistryExtensionCount + RegistryVersionCount + index]) {
      WantList(RegistryESVersionCommands[index], false, 0, 0);
    }
  }
  for (unsigned index = 0; index < RegistryExtensionCount; ++index) {
    if (Listed[index]) {
      WantList(RegistryExtensionCommands[index], false, 0, 0);
    }
  }
  for (unsigned at = 0; at < OwnCommandCount; ++at) {
    OwnChosen[at] = Settled[OwnCommands[at]];
  }
  ChoiceMade = true;
  ChoiceMajor = major;
  ChoiceMinor = minor;
  ChoiceCore = core;
  ChoiceES = es;
  std::copy_n(Listed, RegistryExtensionCount, ChoiceListed);
}

// Empty when the whole list was read; else what was cut and why.
std::string RecordGLExtensions(int major) {
  const auto getStringi = ListReader<PFNGLGETSTRINGIPROC>(0);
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

// Each family of the platform's (WGL; GLX, EGL) whose list the current context gives.
void RecordPlatformExtensions() {
  for (unsigned family = 0; family < PlatformFamilyCount; ++family) {
    if (const char* const list =
            ReadPlatformExtensionList(PlatformFamilies[family], LookUpPlatformReader, nullptr)) {
      RecordRegistryExtensions(list, TextLength(list), PlatformFamilyStarts[family],
                               PlatformFamilyStarts[family + 1], Listed);
    }
  }
}

// The context's GL_CONTEXT_FLAGS (from 3.0, ES 3.2) and GL_CONTEXT_PROFILE_MASK (from 3.2, not
// ES, whose mask is ESContextMark); 0 where it reports none.
void ReadContextKind(int major, int minor, bool es, GLint& flags, GLint& mask) {
  flags = 0;
  mask = es ? ESContextMark : 0;
  if (!glGetIntegerv) {
    return;
  }
  if (es) {
    if (VersionAtLeast(major, minor, 3, 2)) {
      glGetIntegerv(GL_CONTEXT_FLAGS, &flags);
    }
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
  if (RegistryESContextFlag) {
    *RegistryESContextFlag = (mask & ESContextMark) != 0;
  }
}

// The version of the context current now, and whether it is an ES one.
bool ReadCurrentVersion(int& major, int& minor) {
  const GLubyte* const text = glGetString(GL_VERSION);
  major = 0;
  minor = 0;
  ParseVersionNumbers(DriverText(text), major, minor);
  return IsESVersionText(reinterpret_cast<const char*>(text));
}

} // namespace

unsigned Internal::RegistryCommandIndex(const char* name) {
  const RegistryCommand* const end = RegistryCommands + RegistryCommandCount;
  const RegistryCommand* const found = std::lower_bound(
      RegistryCommands, end, name, [](const RegistryCommand& entry, const char* wanted) {
        return std::strcmp(entry.Name, wanted) < 0;
      });
  return found != end && std::strcmp(found->Name, name) == 0
             ? static_cast<unsigned>(found - RegistryCommands)
             : RegistryCommandCount;
}

bool LoadGLFunctions() {
  const OperationReport report;
  RegistryRequested = true;
  GatherRegistryState();
  if (!RegistryLibraryLoaded()) {
    ResetRegistryState();
    return RecordGLFailure(LibraryNotLoaded, "no OpenGL library is loaded", 0);
  }
  const void* const current = RegistryCurrentContext();
  if (!current) {
    ResetRegistryState();
    return RecordGLFailure(NothingCurrent, "no context is current on this thread", 0);
  }
  RunResolver = CurrentResolver();
  int major = 0;
  int minor = 0;
  const bool es = ReadCurrentVersion(major, minor);
  std::fill_n(Listed, RegistryExtensionCount, false);
  std::fill_n(ListReaderAsked, ListReaderCount, false);
  const std::string cut = RecordGLExtensions(major);
  RecordPlatformExtensions();
  GLint flags = 0;
  GLint mask = 0;
  ReadContextKind(major, minor, es, flags, mask);
  const bool core = (mask & GL_CONTEXT_CORE_PROFILE_BIT) != 0;

  // NOTE: an ES context reaches the ES versions up to its own, and no desktop version.
  for (unsigned index = 0; index < RegistryVersionCount; ++index) {
    Listed[RegistryExtensionCount + index] =
        !es && VersionAtLeast(major, minor, RegistryVersionNumbers[index][0],
                              RegistryVersionNumbers[index][1]);
  }
  for (unsigned index = 0; index < RegistryESVersionCount; ++index) {
    Listed[RegistryExtensionCount + RegistryVersionCount + index] =
        es && VersionAtLeast(major, minor, RegistryESVersionNumbers[index][0],
                             RegistryESVersionNumbers[index][1]);
  }
  ChooseCommands(major, minor, core, es);
  LookUpChosen();
  RunResolver = nullptr;
  EmptyUnwanted();
  // The flags after the variables, each written once as well.
  for (unsigned at = 0; at < OwnFlagCount; ++at) {
    *OwnFlags[at] = Listed[OwnFlagSources[at]];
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
  RegistryReadyFor(current);
  return true;
}

bool Internal::RegistryDescribesCurrentContext() {
  if (!Described || !glGetString) {
    return false;
  }
  int major = 0;
  int minor = 0;
  const bool es = ReadCurrentVersion(major, minor);
  if (major != DescribedMajor || minor != DescribedMinor) {
    return false;
  }
  GLint flags = 0;
  GLint mask = 0;
  ReadContextKind(major, minor, es, flags, mask);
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
  ForgetContextTables();
  RegistryRequested = false;
}

bool Internal::RegistryFunctionsRequested() {
  return RegistryRequested;
}

void Internal::RequestRegistryFunctions() {
  RegistryRequested = true;
}

namespace Internal {

namespace {

// Each kind's table, made on first use and never freed: what each of the registry's own
// variables holds, in the order of OwnSlots (null where the run did not choose it); per
// command of a hand-written table what it was answered (AnswerKnown false where its variable was
// left as it was) and whether the run chose it, with the list of those chosen; each own flag's
// value; the kind; and what was said of a list that was cut.
GLAddress* TableValues[RegistryTableLimit] = {};
GLAddress* TableOwnValues[RegistryTableLimit] = {};
bool* TableAnswerKnown[RegistryTableLimit] = {};
bool* TableChose[RegistryTableLimit] = {};
unsigned short* TableHandChosen[RegistryTableLimit] = {};
void** TableHandSlots[RegistryTableLimit] = {};
unsigned TableHandChosenCount[RegistryTableLimit] = {};
bool* TableFlagValues[RegistryTableLimit] = {};
std::string* TableCut[RegistryTableLimit] = {};
int TableKind[RegistryTableLimit][4] = {};
// The commands of the hand-written tables, gathered once.
unsigned short* HandCommands = nullptr;
unsigned HandCommandCount = 0;

static_assert(sizeof(GLAddress) == sizeof(std::uintptr_t), "addresses differ in size");

GLAddress SlotValue(const void* slot) {
  GLAddress value = nullptr;
  std::memcpy(&value, slot, sizeof value);
  return value;
}

void WriteIfChanged(void* slot, GLAddress address) {
  if (SlotValue(slot) != address) {
    StoreAt(slot, address);
  }
}

void WriteIfChanged(bool* flag, bool value) {
  if (*flag != value) {
    *flag = value;
  }
}

void GatherSwapLayout() {
  if (HandCommands) {
    return;
  }
  HandCommands = new unsigned short[RegistryCommandCount];
  for (unsigned index = 0; index < RegistryCommandCount; ++index) {
    if (RegistryCommands[index].Owner != 0) {
      HandCommands[HandCommandCount++] = static_cast<unsigned short>(index);
    }
  }
}

// NOTE: the variables of a run are read eight at a time through their addresses, which lie
// next to one another, so that those the swap leaves as they are cost little; only those that
// differ are written.
// Where a machine word holds a pointer twice over (64-bit builds) the compiler compares whole
// copied blocks a register of several pointers at a time; a 32-bit build is quicker one by one.
template <unsigned Block>
bool SameBlock(std::uintptr_t first, const GLAddress* values) {
  std::uintptr_t held[Block];
  std::uintptr_t wanted[Block];
  std::memcpy(held, reinterpret_cast<const void*>(first), sizeof held);
  std::memcpy(wanted, values, sizeof wanted);
  std::uintptr_t differs = 0;
  for (unsigned step = 0; step < Block; ++step) {
    differs |= held[step] ^ wanted[step];
  }
  return differs == 0;
}

void SwapInVariableRun(std::uintptr_t first, const GLAddress* values, unsigned count) {
  unsigned at = 0;
  if constexpr (sizeof(GLAddress) == 8) {
    for (; at + 32 <= count; at += 32) {
      if (!SameBlock<32>(first + at * sizeof(GLAddress), values + at)) {
        for (unsigned step = 0; step < 32; ++step) {
          WriteIfChanged(reinterpret_cast<void*>(first + (at + step) * sizeof(GLAddress)),
                         values[at + step]);
        }
      }
    }
  }
  for (; at + 8 <= count; at += 8) {
    std::uintptr_t differs = 0;
    for (unsigned step = 0; step < 8; ++step) {
      std::uintptr_t held = 0;
      std::uintptr_t wanted = 0;
      std::memcpy(&held, reinterpret_cast<const void*>(first + (at + step) * sizeof(GLAddress)),
                  sizeof held);
      std::memcpy(&wanted, &values[at + step], sizeof wanted);
      differs |= held ^ wanted;
    }
    if (differs) {
      for (unsigned step = 0; step < 8; ++step) {
        WriteIfChanged(reinterpret_cast<void*>(first + (at + step) * sizeof(GLAddress)),
                       values[at + step]);
      }
    }
  }
  for (; at < count; ++at) {
    WriteIfChanged(reinterpret_cast<void*>(first + at * sizeof(GLAddress)), values[at]);
  }
}

void SwapInFlagRun(std::uintptr_t first, const bool* values, unsigned count) {
  unsigned at = 0;
  for (; at + 8 <= count; at += 8) {
    std::uint64_t held = 0;
    std::uint64_t wanted = 0;
    std::memcpy(&held, reinterpret_cast<const void*>(first + at), sizeof held);
    std::memcpy(&wanted, values + at, sizeof wanted);
    if (held != wanted) {
      for (unsigned step = 0; step < 8; ++step) {
        WriteIfChanged(reinterpret_cast<bool*>(first + at + step), values[at + step]);
      }
    }
  }
  for (; at < count; ++at) {
    WriteIfChanged(reinterpret_cast<bool*>(first + at), values[at]);
  }
}

} // namespace

bool ReadCurrentContextKind(int& major, int& minor, int& flags, int& mask) {
  if (!glGetString) {
    return false;
  }
  const bool es = ReadCurrentVersion(major, minor);
  GLint readFlags = 0;
  GLint readMask = 0;
  ReadContextKind(major, minor, es, readFlags, readMask);
  flags = readFlags;
  mask = readMask;
  return true;
}

bool RegistryDescribesAKind() {
  return Described;
}

bool RegistryDescribesKind(int major, int minor, int flags, int mask) {
  return Described && major == DescribedMajor && minor == DescribedMinor &&
         flags == DescribedFlags && mask == DescribedMask;
}

void DescribedContextKind(int& major, int& minor, int& flags, int& mask) {
  major = DescribedMajor;
  minor = DescribedMinor;
  flags = DescribedFlags;
  mask = DescribedMask;
}

void RecordRegistryTable(unsigned table) {
  GatherRegistryState();
  GatherSwapLayout();
  if (!TableValues[table]) {
    TableValues[table] = new GLAddress[RegistryCommandCount]();
    TableOwnValues[table] = new GLAddress[OwnCommandCount]();
    TableAnswerKnown[table] = new bool[RegistryCommandCount]();
    TableChose[table] = new bool[RegistryCommandCount]();
    TableHandChosen[table] = new unsigned short[RegistryCommandCount];
    TableHandSlots[table] = new void*[RegistryCommandCount];
    TableFlagValues[table] = new bool[OwnFlagCount]();
    TableCut[table] = new std::string;
  }
  GLAddress* const values = TableValues[table];
  for (unsigned run = 0; run < OwnRunCount; ++run) {
    const unsigned start = OwnRunStarts[run];
    const GLAddress* const first =
        static_cast<const GLAddress*>(RegistryCommands[OwnCommands[start]].Variable);
    const unsigned end = OwnRunStarts[run + 1];
    for (unsigned at = start; at < end; ++at) {
      TableOwnValues[table][at] = SlotValue(first + (at - start));
    }
  }
  unsigned chosen = 0;
  for (unsigned at = 0; at < HandCommandCount; ++at) {
    const unsigned index = HandCommands[at];
    TableAnswerKnown[table][index] = false;
    TableChose[table][index] = Settled[index];
    if (Settled[index]) {
      TableHandSlots[table][chosen] = RegistryCommands[index].Variable;
      TableHandChosen[table][chosen++] = static_cast<unsigned short>(index);
    }
  }
  TableHandChosenCount[table] = chosen;
  // What a looked-up variable holds now is its answer: the run wrote it, or left null one that
  // was null and found nothing.
  for (unsigned at = 0; at < LookedUpHandCount; ++at) {
    const unsigned index = LookedUpHand[at];
    values[index] = SlotValue(RegistryCommands[index].Variable);
    TableAnswerKnown[table][index] = true;
  }
  for (unsigned at = 0; at < OwnFlagCount; ++at) {
    TableFlagValues[table][at] = *OwnFlags[at];
  }
  DescribedContextKind(TableKind[table][0], TableKind[table][1], TableKind[table][2],
                       TableKind[table][3]);
  const GLFailure failure = LastGLFailure();
  *TableCut[table] = failure.Kind == ExtensionListCut ? failure.Text : "";
}

// What LoadGLFunctions would write for the kind, its look-ups answered by the table: the
// registry's own variables and flags take the table's values; a hand-written table's variable
// follows the rule of LookUpChosen, and one it filled that the kind does not choose is
// emptied as EmptyUnwanted does.
void SwapInRegistryTable(unsigned table) {
  GatherRegistryState();
  GatherSwapLayout();
  for (unsigned run = 0; run < OwnRunCount; ++run) {
    const unsigned start = OwnRunStarts[run];
    SwapInVariableRun(AddressOf(RegistryCommands[OwnCommands[start]].Variable),
                      TableOwnValues[table] + start, OwnRunStarts[run + 1] - start);
  }
  GLAddress* const values = TableValues[table];
  bool* const known = TableAnswerKnown[table];
  const unsigned short* const chosen = TableHandChosen[table];
  void* const* const slots = TableHandSlots[table];
  for (unsigned at = 0; at < TableHandChosenCount[table]; ++at) {
    const unsigned index = chosen[at];
    void* const slot = slots[at];
    if (!FilledHand[index] && !SlotIsNull(slot)) {
      continue;
    }
    // Left as it was when the table was made, and emptied since: asked now, once.
    if (!known[index]) {
      values[index] = Resolved(RegistryCommands[index].Name);
      known[index] = true;
    }
    if (values[index]) {
      WriteIfChanged(slot, values[index]);
      if (!FilledHand[index]) {
        FilledHand[index] = true;
        FilledHandCommands[FilledHandCount++] = static_cast<unsigned short>(index);
      }
    } else if (FilledHand[index]) {
      StoreAt(slot, nullptr);
      FilledHand[index] = false;
    }
  }
  unsigned kept = 0;
  for (unsigned at = 0; at < FilledHandCount; ++at) {
    const unsigned index = FilledHandCommands[at];
    if (FilledHand[index] && !TableChose[table][index]) {
      StoreAt(RegistryCommands[index].Variable, nullptr);
      FilledHand[index] = false;
    }
    if (FilledHand[index]) {
      FilledHandCommands[kept++] = static_cast<unsigned short>(index);
    }
  }
  FilledHandCount = kept;
  for (unsigned run = 0; run < FlagRunCount; ++run) {
    const unsigned start = FlagRunStarts[run];
    SwapInFlagRun(AddressOf(OwnFlags[start]), TableFlagValues[table] + start,
                  FlagRunStarts[run + 1] - start);
  }
  const int* const kind = TableKind[table];
  SetContextKind(kind[2], kind[3]);
  Described = true;
  DescribedMajor = kind[0];
  DescribedMinor = kind[1];
  DescribedFlags = kind[2];
  DescribedMask = kind[3];
  // Nothing the next LoadGLFunctions could take for its own.
  LookedUpHandCount = 0;
  ClearGLFailure();
  if (!TableCut[table]->empty()) {
    RecordGLFailure(ExtensionListCut, *TableCut[table], 0);
  }
}

} // namespace Internal

} // namespace OpenGL
