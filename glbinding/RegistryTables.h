#pragma once

// The tables that scripts/generate-registry.py writes from the Khronos registry, and the
// operations on them that only the layer and its tests use. Nothing here is the user's interface.

#include <array>
#include <cstddef>
#include <cstdint>

namespace OpenGL::Internal {

// Every command the registry names for GL 1.0 to 4.6 and the GL extensions, with the platform's
// (Windows: WGL's extensions; Linux: OpenGL ES 2.0 to 3.2, the gles2 extensions, GLX's and
// EGL's extensions), in byte order of the names, with the address of its variable (a registry
// variable or one of the hand-written tables'), its owner (0: the registry's own variable; 1: a
// variable of the core table; 2: of the extension table) and major * 10 + minor of the version
// whose core profile removed it, else 0.
struct RegistryCommand {
  const char* Name;
  void* Variable;
  unsigned char Owner;
  unsigned char CoreRemoval;
};
extern const RegistryCommand RegistryCommands[];
extern const unsigned RegistryCommandCount;
// The row of the command of this name, else RegistryCommandCount.
unsigned RegistryCommandIndex(const char* name);

// The rows of RegistryCommands that a version or an extension brings.
struct RegistryCommandList {
  const unsigned short* Commands;
  unsigned Count;
};

// The GL versions, 1.0 first; RegistryVersionFlags[i] is null for the versions whose flags keep
// the rule of QueryImplementationProperties (1.0 to 1.2).
extern const unsigned RegistryVersionCount;
extern const unsigned char RegistryVersionNumbers[][2];
extern bool* const RegistryVersionFlags[];
extern const RegistryCommandList RegistryVersionCommands[];

// The OpenGL ES versions, 2.0 first, each with its flag (GLESVersion_2_0 ...) and its commands;
// none on Windows, whose tables hold one unused row of each. RegistryESContextFlag is the flag an
// ES context sets (GLESContext), null where there is none.
extern const unsigned RegistryESVersionCount;
extern const unsigned char RegistryESVersionNumbers[][2];
extern bool* const RegistryESVersionFlags[];
extern const RegistryCommandList RegistryESVersionCommands[];
extern bool* const RegistryESContextFlag;

// The extensions of the registry: first the GL ones (on Linux those only gles2 supports among
// them), then the platform's: WGL's, or GLX's then EGL's; each family's rows lie together.
// Extension i is row i of ExtensionNames and brings RegistryExtensionCommands[i].
extern const unsigned RegistryExtensionCount;
extern const unsigned RegistryGLExtensionCount;
extern const RegistryCommandList RegistryExtensionCommands[];

// The list whose text names an extension.
enum class ExtensionList : unsigned char { GL, WGL, GLU, GLX, EGL };

// A row of the table of every extension name the layer knows.
struct ExtensionName {
  const char* Name;
  unsigned char Length;
  ExtensionList List;
  // Set by LoadGLFunctions, or by QueryImplementationProperties where FirstContext says so.
  bool* Flag;
  bool FirstContext;
};

// The registry's extensions in their order, then the names only the hand lists of Properties.h
// carry.
extern const ExtensionName ExtensionNames[];
extern const unsigned ExtensionNameCount;

// The names are found through open addressing: a name starts at ExtensionSlotOf and goes on to
// the next slot while it meets others; a slot holds 1 + the row of its name, 0 when empty.
constexpr unsigned ExtensionSlotBits = 13;
constexpr unsigned ExtensionSlotCount = 1u << ExtensionSlotBits;
// Fewer rows than this; each recording keeps a mark per row on the stack. Linux's GL, gles2,
// GLX and EGL names fill the slots to about one in eight.
constexpr unsigned ExtensionRowLimit = ExtensionSlotCount / 4;
constexpr unsigned ShortestExtensionName = 8;
using ExtensionSlotTable = std::array<unsigned short, ExtensionSlotCount>;
extern const ExtensionSlotTable ExtensionSlots;

// Assembled from single bytes so that the compiler can build the table; the run-time search
// reads the same words with one load each.
constexpr std::uint32_t FourBytesAt(const char* bytes) {
  return std::uint32_t(static_cast<unsigned char>(bytes[0])) |
         std::uint32_t(static_cast<unsigned char>(bytes[1])) << 8 |
         std::uint32_t(static_cast<unsigned char>(bytes[2])) << 16 |
         std::uint32_t(static_cast<unsigned char>(bytes[3])) << 24;
}

constexpr std::uint32_t RotatedLeft(std::uint32_t bits, unsigned by) {
  return bits << by | bits >> (32 - by);
}

// From the four bytes after the list's prefix, where the vendor's name begins, the last eight
// bytes and the length: the names differ mostly there. The key is of 32 bits on every build, so
// that a 32-bit one multiplies once. Only names of ShortestExtensionName bytes or more are
// looked up.
constexpr unsigned ExtensionSlotOfKey(std::uint32_t vendor, std::uint32_t lastLow,
                                      std::uint32_t lastHigh, std::size_t length) {
  const std::uint32_t key =
      ((vendor ^ RotatedLeft(lastLow, 7) ^ RotatedLeft(lastHigh, 19)) + std::uint32_t(length)) *
      0x9E3779B1u;
  return key >> (32 - ExtensionSlotBits);
}

constexpr unsigned ExtensionSlotOf(const char* name, std::size_t length) {
  return ExtensionSlotOfKey(FourBytesAt(name + 4), FourBytesAt(name + length - 8),
                            FourBytesAt(name + length - 4), length);
}

template <std::size_t Count>
constexpr bool ExtensionRowsFit(const ExtensionName (&rows)[Count]) {
  if (Count >= ExtensionRowLimit) {
    return false;
  }
  for (const ExtensionName& row : rows) {
    std::size_t length = 0;
    while (row.Name[length] != '\0') {
      ++length;
    }
    if (length != row.Length || length < ShortestExtensionName) {
      return false;
    }
  }
  return true;
}

template <std::size_t Count>
constexpr ExtensionSlotTable BuildExtensionSlots(const ExtensionName (&rows)[Count]) {
  ExtensionSlotTable slots{};
  for (std::size_t row = 0; row < Count; ++row) {
    unsigned slot = ExtensionSlotOf(rows[row].Name, rows[row].Length);
    while (slots[slot] != 0) {
      slot = (slot + 1) % ExtensionSlotCount;
    }
    slots[slot] = static_cast<unsigned short>(row + 1);
  }
  return slots;
}

// The row of the name that this whole name is, else ExtensionNameCount.
unsigned ExtensionRowOf(const char* name, std::size_t length);

// Sets seen[1 + row] for the row of every name of the space-separated list, seen[0] for a name
// of none, in one pass over it. seen holds ExtensionNameCount + 1 entries; others are left as
// they are.
void NoteListedExtensions(const char* text, std::size_t length, bool* seen);

// The index of the registry extension that this whole name is, else RegistryExtensionCount.
unsigned RegistryExtensionIndex(const char* name, std::size_t length);

// Sets listed[i] for every extension i in [first, end) that the space-separated list names, in
// one pass over it. listed holds RegistryExtensionCount entries; others are left as they are.
void RecordRegistryExtensions(const char* text, std::size_t length, unsigned first, unsigned end,
                              bool* listed);

// Sets every registry variable and flag back to null and false, with the variables of the
// hand-written tables that LoadGLFunctions filled, and forgets that a program asked for them.
void ResetRegistryFunctions();
// Whether LoadGLFunctions was called since the last reset; ActivateGLContext then calls it again
// for a context the variables do not describe.
bool RegistryFunctionsRequested();
// As if a program had called LoadGLFunctions: the next activation on a new pixel format does it.
void RequestRegistryFunctions();
// Whether the last LoadGLFunctions succeeded for a context of the same version, context flags
// and profile as the one current now; it asks the context, and looks nothing up.
bool RegistryDescribesCurrentContext();
// Whether LoadGLFunctions filled this variable of a hand-written table and owns it now.
bool RegistryFilledVariable(const void* variable);

// What a context's kind is kept as by the tables of ActivateGLContext: the version, the
// GL_CONTEXT_FLAGS and the GL_CONTEXT_PROFILE_MASK (with ESContextMark for an ES context); false,
// having asked nothing, when glGetString is missing. Whether the variables describe a kind, and
// that one; the kind's table kept as table `table` (fewer than RegistryTableLimit), and written
// back the way LoadGLFunctions would, with no look-up but for an answer the table lacks.
constexpr unsigned RegistryTableLimit = 8;
constexpr int ESContextMark = 1 << 30;
bool ReadCurrentContextKind(int& major, int& minor, int& flags, int& mask);
bool RegistryDescribesAKind();
bool RegistryDescribesKind(int major, int minor, int flags, int mask);
void DescribedContextKind(int& major, int& minor, int& flags, int& mask);
void RecordRegistryTable(unsigned table);
void SwapInRegistryTable(unsigned table);

// The platform's side of the registry (WindowsRegistryPlatform.cpp, LinuxCurrentContext.cpp).
using GLAddress = void (*)();
// Whether a library is loaded with glGetString and the platform's query of the current context.
bool RegistryLibraryLoaded();
// The context current on the calling thread (any API of the platform), null for none; asked only
// with the library loaded.
const void* RegistryCurrentContext();
// The functions that read the platform's extension lists and are looked up for it (null where
// the platform's readers are the hand tables' own).
extern const char* const PlatformListReaderNames[2];
// The platform's extension list of `family` for the context current now, its readers looked up
// through `lookUp`; `source`, when not null, names the function that gave it. Null when none.
const char* ReadPlatformExtensionList(ExtensionList family, GLAddress (*lookUp)(const char* name),
                                      const char** source);
// After a LoadGLFunctions that succeeded for `context`, and at an unload: what the platform
// keeps of each kind's table follows.
void RegistryReadyFor(const void* context);
void ForgetContextTables();

} // namespace OpenGL::Internal
