/*
 * Gives the GLX and EGL entry points as two lists that a caller expands with its own macro X,
 * which receives the return type, the name and the parenthesised parameter list of each function
 * in turn. One list can thus yield matching declarations, pointer variables or name tables, which
 * stay in step because they share its order. The typedefs come first because the signatures are
 * spelled with them; the GLX list also needs Xlib's types and GLubyte declared wherever it is
 * expanded. Nothing here declares a glX or egl function by itself, so including the header creates
 * no link dependency on either library.
 */
#pragma once

// The GLX and EGL types the layer declares itself, global and of the same definitions as Mesa's
// GL/glx.h and EGL/egl.h on Linux (EGL's native types as without X11), so that either header may
// come after this one. Display, XVisualInfo, Window, Pixmap, Font and Bool come from Xlib, which
// the including header brings first.
#include <stdint.h>

// An opaque pointer: the struct is never defined here, so it can only be passed on and compared.
// The tag matters even so, because repeating a typedef compiles only when both name the same type;
// another tag would clash with GL/glx.h.
typedef struct __GLXcontextRec* GLXContext;
// Also an opaque handle. glXChooseFBConfig and glXGetFBConfigs return an array of these that the
// caller releases with XFree; that frees the array, while a handle copied out of it stays usable.
typedef struct __GLXFBConfigRec* GLXFBConfig;
// An XID is an integer naming a server resource, with 0 as None. This type, the three below and
// Xlib's Window are all the same type, so a GLXPbuffer goes to glXMakeContextCurrent without a
// cast, but the compiler also accepts one handed to glXDestroyWindow.
typedef XID GLXDrawable;
typedef XID GLXWindow;
typedef XID GLXPixmap;
typedef XID GLXPbuffer;
// The server's number for a context, not interchangeable with the client-side pointer GLXContext.
typedef XID GLXContextID;
// A placeholder signature: cast the result to the function's real type before calling it. A
// non-null answer from glXGetProcAddress does not prove that the function is supported, so check
// the version or extension too.
typedef void (*__GLXextFuncPtr)(void);

// Four bytes wide, unlike C++'s bool; an entry's return type must keep this width to match the
// library's calling convention.
typedef unsigned int EGLBoolean;
typedef int32_t EGLint;
typedef unsigned int EGLenum;
// Pointer-wide, so that an attribute value can carry a handle. On 64-bit Linux it takes 8 bytes
// where EGLint takes 4, so the lists are not interchangeable: a function expecting EGLAttrib would
// read two neighbouring EGLint items as one. eglCreateContext takes EGLint lists,
// eglGetPlatformDisplay EGLAttrib ones.
typedef intptr_t EGLAttrib;
// This and the other void* handles below are one type to the compiler, so swapped arguments, such
// as a context passed to eglMakeCurrent as its draw surface, compile without a warning.
typedef void* EGLDisplay;
typedef void* EGLConfig;
typedef void* EGLSurface;
typedef void* EGLContext;
typedef void* EGLClientBuffer;
typedef void* EGLSync;
typedef void* EGLImage;
// Nanoseconds: a timeout of 1 ms for eglClientWaitSync is 1000000.
typedef uint64_t EGLTime;
typedef void* EGLNativeDisplayType;
// Wide enough for an XID, which eglCreateWindowSurface takes by value. On X11,
// eglCreatePlatformWindowSurface instead takes a pointer to the XID.
typedef uintptr_t EGLNativeWindowType;
typedef uintptr_t EGLNativePixmapType;
// Cast to the real signature before the call, as with GLX's pointer type; here too, non-null is no
// proof of support.
typedef void (*__eglMustCastToProperFunctionPointerType)(void);

// NOTE: one entry a line, as in EntryPoints.h; clang-format would break the lists.
// clang-format off
// GLX 1.0 to 1.4 and glXGetProcAddressARB, in byte order of the names; that order is the lookup
// order. They come from the library that carries glX* (libGLX.so.0 or libGL.so.1).
#define QUENDRILGL_GLX_ENTRY_POINTS(X) \
  X(GLXFBConfig*, glXChooseFBConfig, (Display* dpy, int screen, const int* attrib_list, int* nelements)) \
  X(XVisualInfo*, glXChooseVisual, (Display* dpy, int screen, int* attribList)) \
  X(void, glXCopyContext, (Display* dpy, GLXContext src, GLXContext dst, unsigned long mask)) \
  X(GLXContext, glXCreateContext, (Display* dpy, XVisualInfo* vis, GLXContext shareList, Bool direct)) \
  X(GLXPixmap, glXCreateGLXPixmap, (Display* dpy, XVisualInfo* visual, Pixmap pixmap)) \
  X(GLXContext, glXCreateNewContext, (Display* dpy, GLXFBConfig config, int render_type, GLXContext share_list, Bool direct)) \
  X(GLXPbuffer, glXCreatePbuffer, (Display* dpy, GLXFBConfig config, const int* attrib_list)) \
  X(GLXPixmap, glXCreatePixmap, (Display* dpy, GLXFBConfig config, Pixmap pixmap, const int* attrib_list)) \
  X(GLXWindow, glXCreateWindow, (Display* dpy, GLXFBConfig config, Window win, const int* attrib_list)) \
  X(void, glXDestroyContext, (Display* dpy, GLXContext ctx)) \
  X(void, glXDestroyGLXPixmap, (Display* dpy, GLXPixmap pixmap)) \
  X(void, glXDestroyPbuffer, (Display* dpy, GLXPbuffer pbuf)) \
  X(void, glXDestroyPixmap, (Display* dpy, GLXPixmap pixmap)) \
  X(void, glXDestroyWindow, (Display* dpy, GLXWindow win)) \
  X(const char*, glXGetClientString, (Display* dpy, int name)) \
  X(int, glXGetConfig, (Display* dpy, XVisualInfo* visual, int attrib, int* value)) \
  X(GLXContext, glXGetCurrentContext, (void)) \
  X(Display*, glXGetCurrentDisplay, (void)) \
  X(GLXDrawable, glXGetCurrentDrawable, (void)) \
  X(GLXDrawable, glXGetCurrentReadDrawable, (void)) \
  X(int, glXGetFBConfigAttrib, (Display* dpy, GLXFBConfig config, int attribute, int* value)) \
  X(GLXFBConfig*, glXGetFBConfigs, (Display* dpy, int screen, int* nelements)) \
  X(__GLXextFuncPtr, glXGetProcAddress, (const GLubyte* procName)) \
  X(__GLXextFuncPtr, glXGetProcAddressARB, (const GLubyte* procName)) \
  X(void, glXGetSelectedEvent, (Display* dpy, GLXDrawable draw, unsigned long* event_mask)) \
  X(XVisualInfo*, glXGetVisualFromFBConfig, (Display* dpy, GLXFBConfig config)) \
  X(Bool, glXIsDirect, (Display* dpy, GLXContext ctx)) \
  X(Bool, glXMakeContextCurrent, (Display* dpy, GLXDrawable draw, GLXDrawable read, GLXContext ctx)) \
  X(Bool, glXMakeCurrent, (Display* dpy, GLXDrawable drawable, GLXContext ctx)) \
  X(int, glXQueryContext, (Display* dpy, GLXContext ctx, int attribute, int* value)) \
  X(void, glXQueryDrawable, (Display* dpy, GLXDrawable draw, int attribute, unsigned int* value)) \
  X(Bool, glXQueryExtension, (Display* dpy, int* errorb, int* event)) \
  X(const char*, glXQueryExtensionsString, (Display* dpy, int screen)) \
  X(const char*, glXQueryServerString, (Display* dpy, int screen, int name)) \
  X(Bool, glXQueryVersion, (Display* dpy, int* maj, int* min)) \
  X(void, glXSelectEvent, (Display* dpy, GLXDrawable draw, unsigned long event_mask)) \
  X(void, glXSwapBuffers, (Display* dpy, GLXDrawable drawable)) \
  X(void, glXUseXFont, (Font font, int first, int count, int list)) \
  X(void, glXWaitGL, (void)) \
  X(void, glXWaitX, (void))

// EGL 1.0 to 1.5, in byte order of the names; that order is the lookup order. They come from
// libEGL.so.1.
#define QUENDRILGL_EGL_ENTRY_POINTS(X) \
  X(EGLBoolean, eglBindAPI, (EGLenum api)) \
  X(EGLBoolean, eglBindTexImage, (EGLDisplay dpy, EGLSurface surface, EGLint buffer)) \
  X(EGLBoolean, eglChooseConfig, (EGLDisplay dpy, const EGLint* attrib_list, EGLConfig* configs, EGLint config_size, EGLint* num_config)) \
  X(EGLint, eglClientWaitSync, (EGLDisplay dpy, EGLSync sync, EGLint flags, EGLTime timeout)) \
  X(EGLBoolean, eglCopyBuffers, (EGLDisplay dpy, EGLSurface surface, EGLNativePixmapType target)) \
  X(EGLContext, eglCreateContext, (EGLDisplay dpy, EGLConfig config, EGLContext share_context, const EGLint* attrib_list)) \
  X(EGLImage, eglCreateImage, (EGLDisplay dpy, EGLContext ctx, EGLenum target, EGLClientBuffer buffer, const EGLAttrib* attrib_list)) \
  X(EGLSurface, eglCreatePbufferFromClientBuffer, (EGLDisplay dpy, EGLenum buftype, EGLClientBuffer buffer, EGLConfig config, const EGLint* attrib_list)) \
  X(EGLSurface, eglCreatePbufferSurface, (EGLDisplay dpy, EGLConfig config, const EGLint* attrib_list)) \
  X(EGLSurface, eglCreatePixmapSurface, (EGLDisplay dpy, EGLConfig config, EGLNativePixmapType pixmap, const EGLint* attrib_list)) \
  X(EGLSurface, eglCreatePlatformPixmapSurface, (EGLDisplay dpy, EGLConfig config, void* native_pixmap, const EGLAttrib* attrib_list)) \
  X(EGLSurface, eglCreatePlatformWindowSurface, (EGLDisplay dpy, EGLConfig config, void* native_window, const EGLAttrib* attrib_list)) \
  X(EGLSync, eglCreateSync, (EGLDisplay dpy, EGLenum type, const EGLAttrib* attrib_list)) \
  X(EGLSurface, eglCreateWindowSurface, (EGLDisplay dpy, EGLConfig config, EGLNativeWindowType win, const EGLint* attrib_list)) \
  X(EGLBoolean, eglDestroyContext, (EGLDisplay dpy, EGLContext ctx)) \
  X(EGLBoolean, eglDestroyImage, (EGLDisplay dpy, EGLImage image)) \
  X(EGLBoolean, eglDestroySurface, (EGLDisplay dpy, EGLSurface surface)) \
  X(EGLBoolean, eglDestroySync, (EGLDisplay dpy, EGLSync sync)) \
  X(EGLBoolean, eglGetConfigAttrib, (EGLDisplay dpy, EGLConfig config, EGLint attribute, EGLint* value)) \
  X(EGLBoolean, eglGetConfigs, (EGLDisplay dpy, EGLConfig* configs, EGLint config_size, EGLint* num_config)) \
  X(EGLContext, eglGetCurrentContext, (void)) \
  X(EGLDisplay, eglGetCurrentDisplay, (void)) \
  X(EGLSurface, eglGetCurrentSurface, (EGLint readdraw)) \
  X(EGLDisplay, eglGetDisplay, (EGLNativeDisplayType display_id)) \
  X(EGLint, eglGetError, (void)) \
  X(EGLDisplay, eglGetPlatformDisplay, (EGLenum platform, void* native_display, const EGLAttrib* attrib_list)) \
  X(__eglMustCastToProperFunctionPointerType, eglGetProcAddress, (const char* procname)) \
  X(EGLBoolean, eglGetSyncAttrib, (EGLDisplay dpy, EGLSync sync, EGLint attribute, EGLAttrib* value)) \
  X(EGLBoolean, eglInitialize, (EGLDisplay dpy, EGLint* major, EGLint* minor)) \
  X(EGLBoolean, eglMakeCurrent, (EGLDisplay dpy, EGLSurface draw, EGLSurface read, EGLContext ctx)) \
  X(EGLenum, eglQueryAPI, (void)) \
  X(EGLBoolean, eglQueryContext, (EGLDisplay dpy, EGLContext ctx, EGLint attribute, EGLint* value)) \
  X(const char*, eglQueryString, (EGLDisplay dpy, EGLint name)) \
  X(EGLBoolean, eglQuerySurface, (EGLDisplay dpy, EGLSurface surface, EGLint attribute, EGLint* value)) \
  X(EGLBoolean, eglReleaseTexImage, (EGLDisplay dpy, EGLSurface surface, EGLint buffer)) \
  X(EGLBoolean, eglReleaseThread, (void)) \
  X(EGLBoolean, eglSurfaceAttrib, (EGLDisplay dpy, EGLSurface surface, EGLint attribute, EGLint value)) \
  X(EGLBoolean, eglSwapBuffers, (EGLDisplay dpy, EGLSurface surface)) \
  X(EGLBoolean, eglSwapInterval, (EGLDisplay dpy, EGLint interval)) \
  X(EGLBoolean, eglTerminate, (EGLDisplay dpy)) \
  X(EGLBoolean, eglWaitClient, (void)) \
  X(EGLBoolean, eglWaitGL, (void)) \
  X(EGLBoolean, eglWaitNative, (EGLint engine)) \
  X(EGLBoolean, eglWaitSync, (EGLDisplay dpy, EGLSync sync, EGLint flags))
// clang-format on
