#pragma once

// What the layer's own files share and its users do not see.

#include <windows.h>

namespace OpenGL {

// Held while the libraries are loaded or unloaded, while a context is created and its first
// properties recorded, and while the palettes the layer made are changed. The thread that
// holds it may enter it again: CreateGLContext loads the libraries under it.
void EnterLibraryLock();
void LeaveLibraryLock();

// Deselects and deletes every palette SetupIndexedPalette made; called under the lock.
void DeleteLayerPalettes();

} // namespace OpenGL
