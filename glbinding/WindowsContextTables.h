#pragma once

// What ActivateGLContext keeps of each kind of context it has made ready, so that switching
// back to one swaps its table in instead of looking every function up again. Nothing here is
// the user's interface.

#include "OpenGL.h"
#include "RegistryTables.h"

namespace OpenGL::Internal {

// The pixel format and kind pairs kept at most; a new one beyond them takes the place of the one
// activated longest ago, which is looked up afresh when it comes back.
constexpr unsigned ContextTableLimit = RegistryTableLimit;

// Once ActivateGLContext made a context current on a device context of `format`, with the
// registry asked for: swaps in the table of its format and kind when there is one, else resolves
// the extension table, loads the registry and keeps both as that kind's table.
void ReadyContextTables(int format);
// The context ActivateGLContext last made current, and its pixel format; a destroyed one is
// forgotten, since its handle may be given out again.
void NoteActivatedContext(HGLRC context, int format);
void ForgetActivatedContext(HGLRC context);
// After a LoadGLFunctions of the program's own that succeeded for `current`: the table of its
// kind, if one is kept, takes what was looked up.
void RefreshContextTable(HGLRC current);
// Every table forgotten, as at an unload.
void ForgetContextTables();

// The registry's side of a table is RegistryTables.h's.

} // namespace OpenGL::Internal
