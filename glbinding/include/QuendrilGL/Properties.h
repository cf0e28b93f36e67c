#pragma once

// What the OpenGL implementation says of itself: the flags its version and extension texts set
// and the colour layout of its pixel formats. Nothing here needs the Windows headers, so this
// part also builds and is tested on other hosts (PropertyRules.h, the layer's own, reads the
// texts).

#include "GLRegistryFlags.h"

// The first context's flags, 41 of them: the versions below and the extensions of the two lists
// further down, from the implementation queried last (the first context after a load, or
// QueryImplementationProperties). All false until then; an unload keeps them, and
// LoadGLFunctions never writes them. The registry's flags, the later versions among them, are in
// GLRegistryFlags.h.
#define QUENDRILGL_VERSION_FLAGS(X)                                                                \
  X(GLVersion_1_0)                                                                                 \
  X(GLVersion_1_1)                                                                                 \
  X(GLVersion_1_2)                                                                                 \
  X(GLUVersion_1_1)                                                                                \
  X(GLUVersion_1_2)

// C declares the flags in CDeclarations.h (as OpenGL_GLVersion_1_2 and so on); the lists
// serve both languages.
#ifdef __cplusplus
namespace OpenGL {

// The kind of context that LoadGLFunctions found current, where the context reports it (its
// profile from OpenGL 3.2, its flags from 3.0); all false otherwise and after an unload. These
// belong to the registry's flags.
extern bool GLCoreProfile;
extern bool GLCompatibilityProfile;
extern bool GLDebugContext;
extern bool GLForwardCompatibleContext;
extern bool GLRobustAccessContext;
extern bool GLNoErrorContext;
} // namespace OpenGL
#endif // __cplusplus

// The extensions among the first context's flags, in their query order; each flag bears the
// extension's name.
#define QUENDRILGL_GL_EXTENSION_FLAGS(X)                                                           \
  X(GL_EXT_abgr)                                                                                   \
  X(GL_EXT_bgra)                                                                                   \
  X(GL_EXT_packed_pixels)                                                                          \
  X(GL_EXT_paletted_texture)                                                                       \
  X(GL_EXT_vertex_array)                                                                           \
  X(GL_SGI_compiled_vertex_array)                                                                  \
  X(GL_SGI_cull_vertex)                                                                            \
  X(GL_SGI_index_array_formats)                                                                    \
  X(GL_SGI_index_func)                                                                             \
  X(GL_SGI_index_material)                                                                         \
  X(GL_SGI_index_texture)                                                                          \
  X(GL_WIN_swap_hint)                                                                              \
  X(GL_EXT_blend_color)                                                                            \
  X(GL_EXT_blend_logic_op)                                                                         \
  X(GL_EXT_blend_minmax)                                                                           \
  X(GL_EXT_blend_subtract)                                                                         \
  X(GL_EXT_convolution)                                                                            \
  X(GL_EXT_copy_texture)                                                                           \
  X(GL_EXT_histogram)                                                                              \
  X(GL_EXT_polygon_offset)                                                                         \
  X(GL_EXT_subtexture)                                                                             \
  X(GL_EXT_texture)                                                                                \
  X(GL_EXT_texture_object)                                                                         \
  X(GL_EXT_texture3D)                                                                              \
  X(GL_EXT_cmyka)                                                                                  \
  X(GL_EXT_rescale_normal)                                                                         \
  X(GL_SGI_color_matrix)                                                                           \
  X(GL_SGI_texture_color_table)                                                                    \
  X(GL_SGI_color_table)                                                                            \
  X(GL_EXT_clip_volume_hint)                                                                       \
  X(GL_EXT_misc_attribute)                                                                         \
  X(GL_EXT_scene_marker)                                                                           \
  X(GL_EXT_shared_texture_palette)

#define QUENDRILGL_GLU_EXTENSION_FLAGS(X)                                                          \
  X(GLU_EXT_TEXTURE)                                                                               \
  X(GLU_EXT_object_space_tess)                                                                     \
  X(GLU_EXT_nurbs_tessellator)

#ifdef __cplusplus
namespace OpenGL {
#define QUENDRILGL_DECLARE_EXTENSION_FLAG(Name) extern bool Name;
QUENDRILGL_VERSION_FLAGS(QUENDRILGL_DECLARE_EXTENSION_FLAG)
QUENDRILGL_GL_EXTENSION_FLAGS(QUENDRILGL_DECLARE_EXTENSION_FLAG)
QUENDRILGL_GLU_EXTENSION_FLAGS(QUENDRILGL_DECLARE_EXTENSION_FLAG)
#undef QUENDRILGL_DECLARE_EXTENSION_FLAG
} // namespace OpenGL
#endif // __cplusplus
