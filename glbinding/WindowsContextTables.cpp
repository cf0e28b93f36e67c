#include "WindowsContextTables.h"
#include "WindowsShared.h"
#include "RegistryTables.h"

namespace OpenGL::Internal {

namespace {

#define COUNT_EXTENSION_VARIABLE(Result, Name, Parameters) +1
constexpr unsigned ExtensionVariableCount =
    0 QUENDRILGL_EXTENSION_ENTRY_POINTS(COUNT_EXTENSION_VARIABLE);
#undef COUNT_EXTENSION_VARIABLE

// NOTE: plain arrays, as in RegistryFunctions.cpp: nothing here has a destructor, so that the
// unload at process exit finds them whole. Each table's pixel format and kind, when it was last
// activated, and what the extension table's resolution answered on it.
unsigned TableCount = 0;
int TableFormats[ContextTableLimit] = {};
int TableKinds[ContextTableLimit][4] = {};
unsigned long TableUses[ContextTableLimit] = {};
unsigned long UseClock = 0;
PROC TableExtensionAnswers[ContextTableLimit][ExtensionVariableCount] = {};

HGLRC ActivatedContext = nullptr;
int ActivatedFormat = 0;

bool HoldsFormat(int format) {
  for (unsigned table = 0; table < TableCount; ++table) {
    if (TableFormats[table] == format) {
      return true;
    }
  }
  return false;
}

unsigned FindTable(int format, const int (&kind)[4]) {
  for (unsigned table = 0; table < TableCount; ++table) {
    const int* held = TableKinds[table];
    if (TableFormats[table] == format && held[0] == kind[0] && held[1] == kind[1] &&
        held[2] == kind[2] && held[3] == kind[3]) {
      return table;
    }
  }
  return ContextTableLimit;
}

// A new table while there is room, else the one activated longest ago.
unsigned MakeTable(int format, const int (&kind)[4]) {
  unsigned table = FindTable(format, kind);
  if (table == ContextTableLimit) {
    if (TableCount < ContextTableLimit) {
      table = TableCount++;
    } else {
      table = 0;
      for (unsigned other = 1; other < TableCount; ++other) {
        if (TableUses[other] < TableUses[table]) {
          table = other;
        }
      }
    }
  }
  TableFormats[table] = format;
  for (unsigned at = 0; at < 4; ++at) {
    TableKinds[table][at] = kind[at];
  }
  TableUses[table] = ++UseClock;
  return table;
}

template <typename EntryPoint>
EntryPoint AsEntryPoint(PROC address) {
  return reinterpret_cast<EntryPoint>(reinterpret_cast<void (*)()>(address));
}

// The rule of ResolveExtensionEntryPoints for one variable: a variable that LoadGLFunctions
// filled is left to it when the answer is null. Written only when it changes.
template <typename EntryPoint>
void TakeExtensionAnswer(EntryPoint& variable, PROC address) {
  const EntryPoint value = AsEntryPoint<EntryPoint>(address);
  if (variable != value && (address || !RegistryFilledVariable(&variable))) {
    variable = value;
  }
}

// ResolveExtensionEntryPoints, keeping each answer; wglGetProcAddress is there.
void ResolveExtensionTable(PROC* answers) {
  unsigned at = 0;
#define RESOLVE_EXTENSION(Result, Name, Parameters)                                                \
  answers[at] = UsableWGLAddress(wglGetProcAddress(#Name));                                        \
  TakeExtensionAnswer(Name, answers[at++]);
  QUENDRILGL_EXTENSION_ENTRY_POINTS(RESOLVE_EXTENSION)
#undef RESOLVE_EXTENSION
}

void SwapInExtensionTable(const PROC* answers) {
  unsigned at = 0;
#define SWAP_IN_EXTENSION(Result, Name, Parameters) TakeExtensionAnswer(Name, answers[at++]);
  QUENDRILGL_EXTENSION_ENTRY_POINTS(SWAP_IN_EXTENSION)
#undef SWAP_IN_EXTENSION
}

} // namespace

void ReadyContextTables(int format) {
  const bool sameFormat = format == LastPixelFormat;
  int kind[4] = {};
  // Without a table of this format the context's kind is asked only where it always was: to
  // see whether the variables describe it already.
  if ((HoldsFormat(format) || (sameFormat && RegistryDescribesAKind())) &&
      ReadCurrentContextKind(kind[0], kind[1], kind[2], kind[3])) {
    if (sameFormat && RegistryDescribesKind(kind[0], kind[1], kind[2], kind[3])) {
      return;
    }
    // A driver may say it made the context current when it did not: the load then says so.
    const unsigned table = FindTable(format, kind);
    if (table != ContextTableLimit && wglGetCurrentContext && wglGetCurrentContext()) {
      SwapInExtensionTable(TableExtensionAnswers[table]);
      SwapInRegistryTable(table);
      TableUses[table] = ++UseClock;
      LastPixelFormat = format;
      return;
    }
  }
  if (!wglGetProcAddress) {
    ResolveExtensionEntryPoints();
    LoadGLFunctions();
    LastPixelFormat = format;
    return;
  }
  PROC answers[ExtensionVariableCount] = {};
  ResolveExtensionTable(answers);
  const bool loaded = LoadGLFunctions();
  LastPixelFormat = format;
  if (loaded) {
    DescribedContextKind(kind[0], kind[1], kind[2], kind[3]);
    const unsigned table = MakeTable(format, kind);
    for (unsigned at = 0; at < ExtensionVariableCount; ++at) {
      TableExtensionAnswers[table][at] = answers[at];
    }
    RecordRegistryTable(table);
  }
}

void NoteActivatedContext(HGLRC context, int format) {
  ActivatedContext = context;
  ActivatedFormat = format;
}

void ForgetActivatedContext(HGLRC context) {
  if (context == ActivatedContext) {
    ActivatedContext = nullptr;
  }
}

void RefreshContextTable(HGLRC current) {
  if (!current || current != ActivatedContext) {
    return;
  }
  int kind[4] = {};
  DescribedContextKind(kind[0], kind[1], kind[2], kind[3]);
  const unsigned table = FindTable(ActivatedFormat, kind);
  if (table != ContextTableLimit) {
    RecordRegistryTable(table);
  }
}

void ForgetContextTables() {
  TableCount = 0;
  UseClock = 0;
  ActivatedContext = nullptr;
  ActivatedFormat = 0;
}

} // namespace OpenGL::Internal
