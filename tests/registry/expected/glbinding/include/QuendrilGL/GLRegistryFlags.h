// Generated from the Khronos registry (the fixture registry)
// by scripts/generate-registry.py; do not edit.
// clang-format off
#pragma once

// The registry's flags: one per OpenGL version from 1.3 and per extension of the
// registry that is not among the first context's flags (Properties.h), named like it.
// LoadGLFunctions sets them for the context current then; an unload clears them.
// C declares them in CDeclarations.h.

#ifdef __cplusplus
namespace OpenGL {

extern bool GLVersion_1_5;
extern bool GLVersion_3_2;

extern bool GL_KHR_debug;

} // namespace OpenGL
#endif // __cplusplus
