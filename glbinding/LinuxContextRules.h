#pragma once

// What the GLX and EGL context operations share: the checks and texts of a request, the codes
// of X and EGL named, the calling thread's current contexts kept and given back, and the first
// context's recording. Never installed.

#include "OpenGL.h"
#include "RequestRules.h"

#include <string>
#include <vector>

namespace OpenGL::Internal {

// Which API a context is of, as the registry is made ready for it.
enum class ContextAPI : unsigned char { NoAPI, GLX, EGLDesktop, EGLES };

// Bad input of a request, told before anything is loaded or made: the profile (ESProfile only
// where esAllowed), the version, the counts and the flags.
bool CheckContextRequest(const GLContextRequest& request, bool esAllowed);
// "4.6 core", with every flag asked for: "3.3 core (forward-compatible, debug, no-error)";
// "3.2 ES" for an OpenGL ES request.
std::string ContextKindText(const GLContextRequest& request, int major, int minor);
const char* ProfileName(const GLContextRequest& request);
// The versions a request tries, newest first for HighestGLVersion.
std::vector<std::pair<int, int>> RequestedVersions(const GLContextRequest& request);

// What a config offers, as far as a request asks.
struct ConfigFacts {
  // Draws the way the config is asked for (to windows, the requested API) and is RGB(A).
  bool Usable = false;
  bool DoubleBuffered = false;
  // Colour (red, green and blue together), alpha, depth, stencil bits and samples.
  int Counts[RequestCountTotal] = {};
  bool SRGB = false;
};
// How the facts fall short of the request ("it has 16 depth bits, 24 asked for"); empty when
// they meet it. checkBuffering false leaves DoubleBuffered out (EGL).
std::string ConfigShortfall(const ConfigFacts& facts, const GLContextRequest& request,
                            bool checkBuffering);
// Why none of the configs meets the request, as the Windows texts say it of pixel formats
// ("no GLX config with 8 samples; the most offered is 4"); usable names what none is when no
// config is usable at all.
std::string UnmetConfigText(const std::vector<ConfigFacts>& all, const GLContextRequest& request,
                            bool checkBuffering, const char* family, const std::string& unusable);

// "EGL_BAD_MATCH (0x3009)".
std::string EGLErrorName(long code);
// Records the kind with "<what>: EGL_BAD_MATCH (0x3009)" and the code eglGetError gives now.
bool RecordEGLFailure(GLFailureKind kind, const std::string& what);

// The X library's functions the layer calls; false, with the reason recorded
// (LibraryLacksFunctions), when libX11.so.6 cannot be reached.
bool ReachXLibrary();
void FreeXData(void* data);
// Catches the X errors of this display from now until EndXErrorTrap, which syncs with the
// server first and puts the previous handler back; the first error caught is described by the
// text (the error and the request named: the GLX request of the call made, request, where the
// error names no GLX request the layer knows) and its code. The layer's lock is held meanwhile.
void BeginXErrorTrap(Display* display, const char* request);
bool EndXErrorTrap(std::string& text, unsigned long& code, int& glxError);

// The contexts current on the calling thread, of both APIs, and the bound EGL API.
struct CurrentContexts {
  Display* GLXDisplay = nullptr;
  GLXDrawable GLXDraw = 0;
  GLXDrawable GLXRead = 0;
  GLXContext GLX = nullptr;
  EGLenum API = 0;
  EGLDisplay EGLDisplayed = nullptr;
  EGLSurface EGLDraw = nullptr;
  EGLSurface EGLRead = nullptr;
  EGLContext EGL = nullptr;
};
CurrentContexts SaveCurrentContexts();
// Leaves the thread with no context current of either API.
void ReleaseCurrentContexts();
// Makes what was saved current again, if anything else is current now.
void RestoreCurrentContexts(const CurrentContexts& saved);

// After an activation that made a context of this API current: when the registry was asked
// for, it is made ready again unless it describes this API and the context's kind already.
void ReadyRegistryFor(ContextAPI api);

// Forgets the EGL swap interval set for the surface, or for every surface of the display when
// it is null: a handle may be given out again.
void ForgetEGLSwapIntervals(EGLDisplay display, EGLSurface surface);

} // namespace OpenGL::Internal
