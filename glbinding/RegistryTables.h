#pragma once

// The tables that scripts/generate-registry.py writes from the Khronos registry, and the
// operations on them that only the layer and its tests use. Nothing here is the user's interface.

#include <array>
#include <cstddef>
#include <cstdint>

namespace OpenGL::Internal {

// Every command the registry names for GL 1.0 to 4.6, the GL extensions and WGL's extensions,
// in byte order of the names, with the address of its variable (a registry variable or one of
// the hand-written tables'), its owner (0: the registry's own variable; 1: a variable of the
// core table; 2: of the extension table) and major * 10 + minor of the version whose core
// profile removed it, else 0.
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

// The extensions of the registry: first the GL ones, then WGL's. Extension i is row i of
// ExtensionNames and brings RegistryExtensionCommands[i].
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
// Fewer rows than this; each recording keeps a mark per row on the stack.
constexpr unsigned ExtensionRowLimit = ExtensionSlotCount / 8;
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

} // namespace OpenGL::Internal
