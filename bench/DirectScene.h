#pragma once

// The demonstration's scene and frame once more, linked straight to OpenGL32 and GLU32: the
// floor that the frame through the binding layer is measured against. Its own rendering
// context shares the window's pixel format.

#include <windows.h>

// A new context on the device context, whose pixel format is already set; 0 when none.
HGLRC CreateDirectContext(HDC dc);
void MakeDirectContextCurrent(HDC dc, HGLRC context);
void DestroyDirectContext(HGLRC context);

// SetupScene and RenderFrame, call for call, with an angle of their own.
void SetupDirectScene(int width, int height);
void RenderDirectFrame(HDC dc);
// The least a frame can be at this size: clear both buffers, present.
void ClearAndSwapDirect(HDC dc);
// Waits until the current context has drawn everything sent to it.
void FinishDirect();
