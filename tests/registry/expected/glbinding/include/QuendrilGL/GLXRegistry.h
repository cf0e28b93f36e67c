// Generated from the Khronos registry (the fixture registry)
// by scripts/generate-registry.py; do not edit.
// clang-format off
#pragma once

// Linux: what the registry names for GLX 1.0 to 1.4 and its extensions: types and constants
// global as in GL/glx.h and GL/glxext.h, one variable per extension function in namespace OpenGL,
// null until LoadGLFunctions finds it (the versions' functions are LinuxEntryPoints.h's), and one
// flag per extension.

// GLX's types are Xlib's (Display, XID, Bool, XVisualInfo ...).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "GLRegistry.h"
#include "LinuxEntryPoints.h"

// Types
typedef XID GLXContextID;
typedef struct { int type; Bool send_event; } GLXStereoNotifyEventEXT;

// GLX_VERSION_1_0
#define GLX_EXTENSION_NAME "GLX"

// GLX_VERSION_1_3
#define GLX_SCREEN 0x800C

// GLX_EXT_swap_control
#define GLX_SWAP_INTERVAL_EXT 0x20F1

// Function types, named as its headers name them
typedef void (*PFNGLXSWAPINTERVALEXTPROC)(Display *dpy, GLXDrawable drawable, int interval);

#ifdef __cplusplus
namespace OpenGL {

extern PFNGLXSWAPINTERVALEXTPROC glXSwapIntervalEXT;

extern bool GLX_ARB_get_proc_address;
extern bool GLX_EXT_swap_control;
extern bool GLX_SGIX_dmbuffer;

} // namespace OpenGL
#endif // __cplusplus
