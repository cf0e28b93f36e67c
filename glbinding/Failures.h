#pragma once

// How the layer's operations write the record that LastGLFailure reads. Not the user's interface.

#include <windows.h>

#include <string>

namespace OpenGL {

// Keeps the text and the code (the system's or the driver's, 0 for none) as the calling
// thread's last failure. Always false, for `return RecordGLFailure(...);`.
bool RecordGLFailure(const std::string& text, DWORD code);
void ClearGLFailure();

// The system's message for a code on one line, without its closing full stop; "error N" when the
// system has none.
std::string SystemMessage(DWORD code);

} // namespace OpenGL

namespace OpenGL {

// "OpenGL.DLL with GLU.DLL (OpenGL.DLL: loads; GLU.DLL: <message> (error 126))", with the code of
// the library that failed (the GL library's when both did).
void RecordPairFailure(const char* glName, bool glLoaded, DWORD glError, const char* gluName,
                       bool gluLoaded, DWORD gluError);

} // namespace OpenGL

namespace OpenGL {

// "no pixel format offers OpenGL on this 8-bit display" (or "on this device context (N bits per
// pixel)" for one that is no window's).
std::string NoPixelFormatText(HDC dc);

// What CreateGLContext learnt on its way: cleared when the context was made, else the first
// step that failed (no format, SetPixelFormat refused, wglCreateContext failed) with its code.
void RecordLegacyContextResult(HDC dc, bool made, int format, DWORD chooseError, bool formatSet,
                               DWORD setError, DWORD createError);

} // namespace OpenGL
