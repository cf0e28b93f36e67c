// Generated from the Khronos registry (the fixture registry)
// by scripts/generate-registry.py; do not edit.
// clang-format off
#pragma once

// Linux: what the registry names for OpenGL ES 2.0 to 3.2 and the extensions of gles2
// that GLRegistry.h does not: constants global as in GLES3/gl32.h and GLES2/gl2ext.h,
// one variable per function in namespace OpenGL, null until LoadGLFunctions finds it,
// the ES version flags, the flags of the extensions only gles2 supports and the flag
// of an ES context; and the GL extension functions that Windows' OpenGL.h declares
// by hand.

#include "GLRegistry.h"

// Types
typedef int GLonlyES;

// The versions, announced as GLES3/gl32.h announces them
#define GL_ES_VERSION_2_0 1

// GL_OES_only_in_es
#define GL_ONLY_IN_ES 0x1234

// Function types, named as GLES2/gl2ext.h and GLES3/gl32.h name them
typedef void (APIENTRY *PFNGLONLYINESPROC)(void);

#ifdef __cplusplus
namespace OpenGL {

extern PFNGLBINDBUFFERARBPROC glBindBufferARB;
extern PFNGLONLYINESPROC glOnlyInES;

extern bool GLESVersion_2_0;
extern bool GL_OES_only_in_es;
extern bool GLESContext;

} // namespace OpenGL
#endif // __cplusplus
