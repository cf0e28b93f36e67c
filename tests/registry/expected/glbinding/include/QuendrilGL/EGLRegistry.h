// Generated from the Khronos registry (the fixture registry)
// by scripts/generate-registry.py; do not edit.
// clang-format off
#pragma once

// Linux: what the registry names for EGL 1.0 to 1.5 and its extensions: types and constants
// global as in EGL/egl.h and EGL/eglext.h, one variable per extension function in namespace
// OpenGL, null until LoadGLFunctions finds it (the versions' functions are LinuxEntryPoints.h's),
// and one flag per extension.

// GLX's types are Xlib's (Display, XID, Bool, XVisualInfo ...).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "GLRegistry.h"
#include "LinuxEntryPoints.h"

// Types
typedef void *EGLSyncKHR;
typedef uint64_t EGLTimeKHR;

// EGL_VERSION_1_0
#define EGL_NO_CONTEXT ((EGLContext)0)
#define EGL_EXTENSIONS 0x3055

// EGL_KHR_fence_sync
#define EGL_SYNC_TYPE_KHR 0x30F0
#define EGL_FOREVER_KHR 0xFFFFFFFFFFFFFFFFull

// Function types, named as its headers name them
typedef EGLint (*PFNEGLCLIENTWAITSYNCKHRPROC)(EGLDisplay dpy, EGLSyncKHR sync, EGLint flags, EGLTimeKHR timeout);
typedef EGLSyncKHR (*PFNEGLCREATESYNCKHRPROC)(EGLDisplay dpy, EGLenum type, const EGLint *attrib_list);

#ifdef __cplusplus
namespace OpenGL {

extern PFNEGLCLIENTWAITSYNCKHRPROC eglClientWaitSyncKHR;
extern PFNEGLCREATESYNCKHRPROC eglCreateSyncKHR;

extern bool EGL_KHR_fence_sync;

} // namespace OpenGL
#endif // __cplusplus
