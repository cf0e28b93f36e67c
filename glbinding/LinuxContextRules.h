#pragma once

// What the GLX and EGL context operations share: the checks and texts of a request, the codes
// of X and EGL named, the calling thread's current contexts kept and given back, and the first
// context's recording. Never installed.

#include "OpenGL.h"

#include <string>
#include <vector>

// The values of glx.xml and egl.xml the context operations pass, where the registry's headers
// do not already define them.
#ifndef GLX_RGBA_BIT
#define GLX_RGBA_BIT 0x00000001
#endif
#ifndef GLX_WINDOW_BIT
#define GLX_WINDOW_BIT 0x00000001
#endif
#ifndef GLX_PBUFFER_BIT
#define GLX_PBUFFER_BIT 0x00000004
#endif
#ifndef GLX_DOUBLEBUFFER
#define GLX_DOUBLEBUFFER 5
#endif
#ifndef GLX_RED_SIZE
#define GLX_RED_SIZE 8
#endif
#ifndef GLX_GREEN_SIZE
#define GLX_GREEN_SIZE 9
#endif
#ifndef GLX_BLUE_SIZE
#define GLX_BLUE_SIZE 10
#endif
#ifndef GLX_ALPHA_SIZE
#define GLX_ALPHA_SIZE 11
#endif
#ifndef GLX_DEPTH_SIZE
#define GLX_DEPTH_SIZE 12
#endif
#ifndef GLX_STENCIL_SIZE
#define GLX_STENCIL_SIZE 13
#endif
#ifndef GLX_BAD_CONTEXT
#define GLX_BAD_CONTEXT 5
#endif
#ifndef GLX_BAD_VALUE
#define GLX_BAD_VALUE 6
#endif
#ifndef GLX_SCREEN
#define GLX_SCREEN 0x800C
#endif
#ifndef GLX_DRAWABLE_TYPE
#define GLX_DRAWABLE_TYPE 0x8010
#endif
#ifndef GLX_RENDER_TYPE
#define GLX_RENDER_TYPE 0x8011
#endif
#ifndef GLX_X_RENDERABLE
#define GLX_X_RENDERABLE 0x8012
#endif
#ifndef GLX_FBCONFIG_ID
#define GLX_FBCONFIG_ID 0x8013
#endif
#ifndef GLX_RGBA_TYPE
#define GLX_RGBA_TYPE 0x8014
#endif
#ifndef GLX_PRESERVED_CONTENTS
#define GLX_PRESERVED_CONTENTS 0x801B
#endif
#ifndef GLX_LARGEST_PBUFFER
#define GLX_LARGEST_PBUFFER 0x801C
#endif
#ifndef GLX_PBUFFER_HEIGHT
#define GLX_PBUFFER_HEIGHT 0x8040
#endif
#ifndef GLX_PBUFFER_WIDTH
#define GLX_PBUFFER_WIDTH 0x8041
#endif
#ifndef GLX_SAMPLE_BUFFERS
#define GLX_SAMPLE_BUFFERS 100000
#endif
#ifndef GLX_SAMPLES
#define GLX_SAMPLES 100001
#endif
#ifndef GLX_FRAMEBUFFER_SRGB_CAPABLE_ARB
#define GLX_FRAMEBUFFER_SRGB_CAPABLE_ARB 0x20B2
#endif
#ifndef GLX_CONTEXT_MAJOR_VERSION_ARB
#define GLX_CONTEXT_MAJOR_VERSION_ARB 0x2091
#endif
#ifndef GLX_CONTEXT_MINOR_VERSION_ARB
#define GLX_CONTEXT_MINOR_VERSION_ARB 0x2092
#endif
#ifndef GLX_CONTEXT_FLAGS_ARB
#define GLX_CONTEXT_FLAGS_ARB 0x2094
#endif
#ifndef GLX_CONTEXT_DEBUG_BIT_ARB
#define GLX_CONTEXT_DEBUG_BIT_ARB 0x00000001
#endif
#ifndef GLX_CONTEXT_FORWARD_COMPATIBLE_BIT_ARB
#define GLX_CONTEXT_FORWARD_COMPATIBLE_BIT_ARB 0x00000002
#endif
#ifndef GLX_CONTEXT_ROBUST_ACCESS_BIT_ARB
#define GLX_CONTEXT_ROBUST_ACCESS_BIT_ARB 0x00000004
#endif
#ifndef GLX_CONTEXT_PROFILE_MASK_ARB
#define GLX_CONTEXT_PROFILE_MASK_ARB 0x9126
#endif
#ifndef GLX_CONTEXT_CORE_PROFILE_BIT_ARB
#define GLX_CONTEXT_CORE_PROFILE_BIT_ARB 0x00000001
#endif
#ifndef GLX_CONTEXT_COMPATIBILITY_PROFILE_BIT_ARB
#define GLX_CONTEXT_COMPATIBILITY_PROFILE_BIT_ARB 0x00000002
#endif
#ifndef GLX_CONTEXT_RESET_NOTIFICATION_STRATEGY_ARB
#define GLX_CONTEXT_RESET_NOTIFICATION_STRATEGY_ARB 0x8256
#endif
#ifndef GLX_LOSE_CONTEXT_ON_RESET_ARB
#define GLX_LOSE_CONTEXT_ON_RESET_ARB 0x8252
#endif
#ifndef GLX_CONTEXT_OPENGL_NO_ERROR_ARB
#define GLX_CONTEXT_OPENGL_NO_ERROR_ARB 0x31B3
#endif
#ifndef GLX_SWAP_INTERVAL_EXT
#define GLX_SWAP_INTERVAL_EXT 0x20F1
#endif

#ifndef EGL_SUCCESS
#define EGL_SUCCESS 0x3000
#endif
#ifndef EGL_BAD_CONFIG
#define EGL_BAD_CONFIG 0x3005
#endif
#ifndef EGL_BAD_CONTEXT
#define EGL_BAD_CONTEXT 0x3006
#endif
#ifndef EGL_BAD_MATCH
#define EGL_BAD_MATCH 0x3009
#endif
#ifndef EGL_BAD_ATTRIBUTE
#define EGL_BAD_ATTRIBUTE 0x3004
#endif
#ifndef EGL_ALPHA_SIZE
#define EGL_ALPHA_SIZE 0x3021
#endif
#ifndef EGL_BLUE_SIZE
#define EGL_BLUE_SIZE 0x3022
#endif
#ifndef EGL_GREEN_SIZE
#define EGL_GREEN_SIZE 0x3023
#endif
#ifndef EGL_RED_SIZE
#define EGL_RED_SIZE 0x3024
#endif
#ifndef EGL_DEPTH_SIZE
#define EGL_DEPTH_SIZE 0x3025
#endif
#ifndef EGL_STENCIL_SIZE
#define EGL_STENCIL_SIZE 0x3026
#endif
#ifndef EGL_CONFIG_ID
#define EGL_CONFIG_ID 0x3028
#endif
#ifndef EGL_SAMPLES
#define EGL_SAMPLES 0x3031
#endif
#ifndef EGL_SAMPLE_BUFFERS
#define EGL_SAMPLE_BUFFERS 0x3032
#endif
#ifndef EGL_SURFACE_TYPE
#define EGL_SURFACE_TYPE 0x3033
#endif
#ifndef EGL_NONE
#define EGL_NONE 0x3038
#endif
#ifndef EGL_MIN_SWAP_INTERVAL
#define EGL_MIN_SWAP_INTERVAL 0x303B
#endif
#ifndef EGL_MAX_SWAP_INTERVAL
#define EGL_MAX_SWAP_INTERVAL 0x303C
#endif
#ifndef EGL_COLOR_BUFFER_TYPE
#define EGL_COLOR_BUFFER_TYPE 0x303F
#endif
#ifndef EGL_RENDERABLE_TYPE
#define EGL_RENDERABLE_TYPE 0x3040
#endif
#ifndef EGL_VERSION
#define EGL_VERSION 0x3054
#endif
#ifndef EGL_EXTENSIONS
#define EGL_EXTENSIONS 0x3055
#endif
#ifndef EGL_HEIGHT
#define EGL_HEIGHT 0x3056
#endif
#ifndef EGL_WIDTH
#define EGL_WIDTH 0x3057
#endif
#ifndef EGL_DRAW
#define EGL_DRAW 0x3059
#endif
#ifndef EGL_READ
#define EGL_READ 0x305A
#endif
#ifndef EGL_RGB_BUFFER
#define EGL_RGB_BUFFER 0x308E
#endif
#ifndef EGL_CONTEXT_CLIENT_TYPE
#define EGL_CONTEXT_CLIENT_TYPE 0x3097
#endif
#ifndef EGL_CONTEXT_MAJOR_VERSION
#define EGL_CONTEXT_MAJOR_VERSION 0x3098
#endif
#ifndef EGL_OPENGL_ES_API
#define EGL_OPENGL_ES_API 0x30A0
#endif
#ifndef EGL_OPENGL_API
#define EGL_OPENGL_API 0x30A2
#endif
#ifndef EGL_CONTEXT_MINOR_VERSION
#define EGL_CONTEXT_MINOR_VERSION 0x30FB
#endif
#ifndef EGL_CONTEXT_FLAGS_KHR
#define EGL_CONTEXT_FLAGS_KHR 0x30FC
#endif
#ifndef EGL_CONTEXT_OPENGL_PROFILE_MASK
#define EGL_CONTEXT_OPENGL_PROFILE_MASK 0x30FD
#endif
#ifndef EGL_CONTEXT_OPENGL_DEBUG
#define EGL_CONTEXT_OPENGL_DEBUG 0x31B0
#endif
#ifndef EGL_CONTEXT_OPENGL_FORWARD_COMPATIBLE
#define EGL_CONTEXT_OPENGL_FORWARD_COMPATIBLE 0x31B1
#endif
#ifndef EGL_CONTEXT_OPENGL_ROBUST_ACCESS
#define EGL_CONTEXT_OPENGL_ROBUST_ACCESS 0x31B2
#endif
#ifndef EGL_CONTEXT_OPENGL_NO_ERROR_KHR
#define EGL_CONTEXT_OPENGL_NO_ERROR_KHR 0x31B3
#endif
#ifndef EGL_CONTEXT_OPENGL_RESET_NOTIFICATION_STRATEGY
#define EGL_CONTEXT_OPENGL_RESET_NOTIFICATION_STRATEGY 0x31BD
#endif
#ifndef EGL_LOSE_CONTEXT_ON_RESET
#define EGL_LOSE_CONTEXT_ON_RESET 0x31BF
#endif
#ifndef EGL_PLATFORM_X11_KHR
#define EGL_PLATFORM_X11_KHR 0x31D5
#endif
#ifndef EGL_PLATFORM_SURFACELESS_MESA
#define EGL_PLATFORM_SURFACELESS_MESA 0x31DD
#endif
#ifndef EGL_PBUFFER_BIT
#define EGL_PBUFFER_BIT 0x0001
#endif
#ifndef EGL_WINDOW_BIT
#define EGL_WINDOW_BIT 0x0004
#endif
#ifndef EGL_OPENGL_ES2_BIT
#define EGL_OPENGL_ES2_BIT 0x0004
#endif
#ifndef EGL_OPENGL_BIT
#define EGL_OPENGL_BIT 0x0008
#endif
#ifndef EGL_OPENGL_ES3_BIT
#define EGL_OPENGL_ES3_BIT 0x00000040
#endif
#ifndef EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT
#define EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT 0x00000001
#endif
#ifndef EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT
#define EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT 0x00000002
#endif
#ifndef EGL_CONTEXT_OPENGL_DEBUG_BIT_KHR
#define EGL_CONTEXT_OPENGL_DEBUG_BIT_KHR 0x00000001
#endif
#ifndef EGL_CONTEXT_OPENGL_FORWARD_COMPATIBLE_BIT_KHR
#define EGL_CONTEXT_OPENGL_FORWARD_COMPATIBLE_BIT_KHR 0x00000002
#endif
#ifndef EGL_CONTEXT_OPENGL_ROBUST_ACCESS_BIT_KHR
#define EGL_CONTEXT_OPENGL_ROBUST_ACCESS_BIT_KHR 0x00000004
#endif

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
  int Counts[5] = {};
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
// text (the error and the request named) and its code. The layer's lock is held meanwhile.
void BeginXErrorTrap(Display* display);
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

// The 41 flags from the context current now (its extensions through glGetStringi from OpenGL
// 3.0 and OpenGL ES 3.0), as CreateGLContextFor records them.
void RecordFirstContextProperties();
// After an activation that made a context of this API current: when the registry was asked
// for, it is made ready again unless it describes this API and the context's kind already.
void ReadyRegistryFor(ContextAPI api);

// The registry's side of the contexts' kinds (RegistryFunctions.cpp).
bool ReadCurrentContextKind(int& major, int& minor, int& flags, int& mask);
bool RegistryDescribesKind(int major, int minor, int flags, int mask);

// Forgets the EGL swap interval set for the surface, or for every surface of the display when
// it is null: a handle may be given out again.
void ForgetEGLSwapIntervals(EGLDisplay display, EGLSurface surface);

} // namespace OpenGL::Internal
