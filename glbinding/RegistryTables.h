#pragma once

// The tables that scripts/generate-registry.py writes from the Khronos registry, and the
// operations on them that only the layer and its tests use. Nothing here is the user's interface.

#include <cstddef>

namespace OpenGL {

// Every command the registry names for GL 1.0 to 4.6, the GL extensions and WGL's extensions,
// in byte order of the names.
extern const unsigned RegistryCommandCount;
extern const char* const RegistryCommandNames[];
// The address of each command's variable: a registry variable or one of the hand-written tables.
extern void* const RegistryCommandSlots[];
// 0: the registry's own variable; 1: a variable of the core table; 2: of the extension table.
extern const unsigned char RegistryCommandOwners[];
// major * 10 + minor of the version whose core profile removed the command, else 0.
extern const unsigned char RegistryCommandCoreRemovals[];

// The GL versions, 1.0 first; RegistryVersionFlags[i] is null for the versions whose flags keep
// the rule of QueryImplementationProperties (1.0 to 1.2).
extern const unsigned RegistryVersionCount;
extern const unsigned char RegistryVersionNumbers[][2];
extern bool* const RegistryVersionFlags[];
// The commands of version i are RegistryVersionCommands[First[i]] up to [First[i + 1]].
extern const unsigned short RegistryVersionCommands[];
extern const unsigned short RegistryVersionCommandsFirst[];

// The extensions: first the GL ones, then WGL's, each with its flag and its commands as above.
extern const unsigned RegistryExtensionCount;
extern const unsigned RegistryGLExtensionCount;
extern const char* const RegistryExtensionNames[];
extern const unsigned char RegistryExtensionNameLengths[];
extern bool* const RegistryExtensionFlags[];
// The 36 flags that QueryImplementationProperties writes; LoadGLFunctions leaves them be.
extern const bool RegistryExtensionIsHandFlag[];
extern const unsigned short RegistryExtensionCommands[];
extern const unsigned short RegistryExtensionCommandsFirst[];

// Open addressing over the extension names, at most one slot in twelve taken: slot s holds
// 1 + the index of a name, 0 when empty; a name starts at the slot of its key (the top
// RegistryExtensionSlotBits bits) and goes on to the next slot while it meets others.
extern const unsigned RegistryExtensionSlotBits;
extern const unsigned short RegistryExtensionSlots[];
// Row 1 + i holds name i and a space, zeros after, when both fit; rows of longer names and
// row 0 hold zeros. There are fewer than RegistryExtensionRowLimit names.
constexpr unsigned RegistryExtensionRowBytes = 48;
constexpr unsigned RegistryExtensionRowLimit = 4096;
alignas(16) extern const char RegistryExtensionRows[][RegistryExtensionRowBytes];
// The slot where a name of at least eight bytes starts; scripts/generate-registry.py has its
// twin.
unsigned RegistrySlotOf(const char* name, std::size_t length);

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

} // namespace OpenGL
