#pragma once

// Rendering contexts on Linux: GLX on an X display, and EGL on an X display or with none at all
// (Mesa's surfaceless platform). LinuxOpenGL.h includes this header; include OpenGL.h.
//
// Each operation takes the layer's lock where it makes or frees something, and may be called
// from any thread. One that fails answers false, 0 or the API's "none" value, leaves nothing
// behind that it made (configs freed, temporary contexts and surfaces destroyed), and leaves the
// calling thread with the same current context, drawables and display as before; LastGLFailure
// says why: the step that failed, the reason, and the driver's code (an X or GLX error code, or
// EGL's eglGetError value, EGL_BAD_MATCH = 0x3009 and the others; 0 for none).
//
// The first context after a load, of either API, records the first context's flags
// (Properties.h), read while it is current, after which the calling thread's current context is
// the one it had before. Activating a context (ActivateGLXContext, ActivateEGLContext) once
// LoadGLFunctions was called makes the registry ready again whenever the context differs in API,
// version, profile or context flags from the one the registry was made ready for.

#ifdef __cplusplus
namespace OpenGL {
#endif

// Where OpenEGLDisplay opens its display: Mesa's surfaceless platform (no native display; through
// EGL_MESA_platform_surfaceless), an X display (EGL_KHR_platform_x11 or EGL_EXT_platform_x11; the
// native display is a Display*, null for the one DISPLAY names), or what eglGetDisplay takes.
#ifdef __cplusplus
enum EGLPlatform : unsigned { SurfacelessPlatform, X11Platform, DefaultPlatform };
#else
typedef enum EGLPlatform { SurfacelessPlatform, X11Platform, DefaultPlatform } EGLPlatform;
#endif

#ifdef __cplusplus
// GLX. A request's ESProfile is refused here (InvalidRequest): OpenGL ES is made through EGL.

// The first of glXChooseFBConfig's configs on the screen that draws to windows, is RGBA, has at
// least the request's colour (red, green and blue together), alpha, depth and stencil bits and
// samples (GLX_ARB_multisample), is double-buffered exactly as asked and, when asked,
// sRGB-capable (GLX_ARB_framebuffer_sRGB or GLX_EXT_framebuffer_sRGB). False, with config left
// alone, when none is: NoPixelFormat, with what no config offers; ExtensionMissing for samples or
// sRGB the display cannot describe. Loads the libraries when needed.
bool ChooseGLXConfig(Display* display, int screen, const GLContextRequest& request,
                     GLXFBConfig& config);
// A direct context of the requested version, profile and flags on the config, sharing objects
// with request.ShareWith (a GLXContext) when given. Through GLX_ARB_create_context (with
// _profile for a core profile, _robustness for robust access, and _no_error where offered); an X
// error it raises is caught by the layer's own handler, which is in place only around that call,
// and told by its name, code and request. Without the extension only a compatibility context
// without flags, of a version the driver's glXCreateNewContext reaches, is made (ExtensionMissing
// otherwise). The version is a minimum, as in CreateGLContextFor. Null on failure. Loads the
// libraries when needed.
GLXContext CreateGLXContextFor(Display* display, GLXFBConfig config,
                               const GLContextRequest& request);
// A pbuffer of width by height pixels (each at least 1) on a config that offers pbuffers; None
// (0), with the reason, otherwise.
GLXPbuffer CreateGLXPbuffer(Display* display, GLXFBConfig config, int width, int height);
// Makes the context current on this thread, drawing to draw and reading from read (None for both
// with a context of OpenGL 3.0 or later makes it current without a drawable). False when that
// failed (ActivationFailed; LibraryNotLoaded), the thread's current context then being the one
// it had before. One thread at a time while LoadGLFunctions was called: it may write the
// registry's variables.
bool ActivateGLXContext(Display* display, GLXDrawable draw, GLXDrawable read, GLXContext context);
// Leaves the calling thread without a current GLX context.
void DeactivateGLXContext(Display* display);
void DestroyGLXContext(Display* display, GLXContext context);
void DestroyGLXPbuffer(Display* display, GLXPbuffer pbuffer);

// EGL.

// An initialised display of the platform, or EGL_NO_DISPLAY with the reason (ExtensionMissing
// for a platform the EGL library does not offer; DisplayRefused when EGL gives no display or
// eglInitialize fails). Opening the same native display twice gives the same EGLDisplay: EGL
// keeps one per native display. Loads the libraries when needed.
EGLDisplay OpenEGLDisplay(EGLPlatform platform, void* nativeDisplay);
// Terminates the display: its contexts and surfaces go once no thread has them current.
void CloseEGLDisplay(EGLDisplay display);
// The first of eglChooseConfig's configs that renders the request's API (EGL_OPENGL_BIT for a
// core or compatibility profile; EGL_OPENGL_ES2_BIT for OpenGL ES 2.0, EGL_OPENGL_ES3_BIT from
// 3.0), supports every surface type of the mask surfaceType (EGL_WINDOW_BIT, EGL_PBUFFER_BIT;
// 0 for a context with no surface), is RGB and has at least the request's colour, alpha, depth
// and stencil bits and samples. EGL has no double-buffered or sRGB configs: a window surface is
// double-buffered and a pbuffer is not, so DoubleBuffered chooses nothing here, and a request
// with SRGB is refused (InvalidRequest). False, with config left alone, when none is.
bool ChooseEGLConfig(EGLDisplay display, const GLContextRequest& request, EGLint surfaceType,
                     EGLConfig& config);
// A context of the requested API, version, profile and flags (EGL 1.5's attributes, else
// EGL_KHR_create_context's), sharing objects with request.ShareWith (an EGLContext) when given.
// config may be EGL_NO_CONFIG_KHR (null) where EGL_KHR_no_config_context is offered. The
// calling thread's bound API (eglQueryAPI) is the same afterwards. Null (EGL_NO_CONTEXT) on
// failure, with eglCreateContext's error named.
EGLContext CreateEGLContextFor(EGLDisplay display, EGLConfig config,
                               const GLContextRequest& request);
// A pbuffer surface of width by height pixels (each at least 1); EGL_NO_SURFACE (SurfaceRefused,
// InvalidRequest) otherwise.
EGLSurface CreateEGLPbuffer(EGLDisplay display, EGLConfig config, int width, int height);
// A surface for the X window (its XID) on a display that OpenEGLDisplay opened on X11Platform.
EGLSurface CreateEGLWindowSurface(EGLDisplay display, EGLConfig config, unsigned long window);
// Makes the context current on this thread (EGL_NO_SURFACE for both draw and read: without a
// surface, where EGL_KHR_surfaceless_context is offered), binding the context's API first; false
// when that failed (ActivationFailed; LibraryNotLoaded), the thread's current context then being
// the one it had before. One thread at a time while LoadGLFunctions was called.
bool ActivateEGLContext(EGLDisplay display, EGLSurface draw, EGLSurface read, EGLContext context);
// Leaves the calling thread without a current EGL context.
void DeactivateEGLContext(EGLDisplay display);
void DestroyEGLContext(EGLDisplay display, EGLContext context);
void DestroyEGLSurface(EGLDisplay display, EGLSurface surface);

// The swap interval of the context current on the calling thread, of either API: 1 waits for
// each vertical blank, 0 for none, a negative one is adaptive (GLX_EXT_swap_control_tear). GLX
// sets and reads it through GLX_EXT_swap_control on the current drawable, else
// GLX_MESA_swap_control; EGL through eglSwapInterval, which keeps it within the config's
// EGL_MIN_SWAP_INTERVAL and EGL_MAX_SWAP_INTERVAL and cannot be asked: SwapInterval answers what
// SetSwapInterval last set for the current surface (so kept), else 1. False, with the reason in
// LastGLFailure, where neither extension is offered, no context is current or the driver
// refuses.
bool SetSwapInterval(int interval);
bool SwapInterval(int& interval);
#endif // __cplusplus

#ifdef __cplusplus
} // namespace OpenGL
#endif
