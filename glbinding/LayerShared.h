#pragma once

// What the layer's own files share and its users do not see.

#include "OpenGL.h"
#include "PropertyRules.h"

namespace OpenGL {

// The tables of OpenGL.h set to null or looked up again. These four write the variables outside the
// lock: one thread at a time, and not while another loads or unloads.
void ResetCoreEntryPoints();
void ResolveCoreEntryPoints();
void ResetExtensionEntryPoints();
// Asks wglGetProcAddress for every extension function, so for the context current now.
void ResolveExtensionEntryPoints();

// Held while the libraries are loaded or unloaded, while a context is created and its first
// properties recorded, and while the palettes the layer made are changed. The thread that
// holds it may enter it again: CreateGLContext loads the libraries under it.
void EnterLibraryLock();
void LeaveLibraryLock();

// Deselects and deletes every palette SetupIndexedPalette made; called under the lock.
void DeleteLayerPalettes();

} // namespace OpenGL
