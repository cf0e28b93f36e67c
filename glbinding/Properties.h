#pragma once

// NOTE: one message and nothing else for a C file, so nothing below adds errors of its own.
#ifndef __cplusplus
#error "QuendrilGL's headers are C++ (C++17); compile this file as C++"
#else

// What the OpenGL implementation says of itself: its version and extension texts and the colour
// layout of its pixel formats. Nothing here needs the Windows headers, so this part also builds
// and is tested on other hosts.

#include "GLRegistryFlags.h"

#include <string>

namespace OpenGL {

// Flags of the implementation queried last; all false until the first context after a load.
extern bool GLVersion_1_0;
extern bool GLVersion_1_1;
extern bool GLVersion_1_2;
extern bool GLUVersion_1_1;
extern bool GLUVersion_1_2;

// The kind of context that LoadGLFunctions found current, where the context reports it (its
// profile from OpenGL 3.2, its flags from 3.0); all false otherwise and after an unload.
extern bool GLCoreProfile;
extern bool GLCompatibilityProfile;
extern bool GLDebugContext;
extern bool GLForwardCompatibleContext;
extern bool GLRobustAccessContext;
extern bool GLNoErrorContext;

// The extensions recorded, in their query order; each flag bears the extension's name.
#define GL_EXTENSION_FLAGS(X)                                                                      \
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

#define GLU_EXTENSION_FLAGS(X)                                                                     \
  X(GLU_EXT_TEXTURE)                                                                               \
  X(GLU_EXT_object_space_tess)                                                                     \
  X(GLU_EXT_nurbs_tessellator)

#define DECLARE_EXTENSION_FLAG(Name) extern bool Name;
GL_EXTENSION_FLAGS(DECLARE_EXTENSION_FLAG)
GLU_EXTENSION_FLAGS(DECLARE_EXTENSION_FLAG)
#undef DECLARE_EXTENSION_FLAG

// A text from the driver, copied; a null pointer is the empty text.
std::string DriverText(const unsigned char* text);

// The first dotted number of a version text; 0 and 0 when there is none that fits.
void ParseVersionNumbers(std::string text, int& major, int& minor);

// Whether a space-separated extension list names this extension as a whole word.
bool ExtensionListed(const std::string& extensions, const char* name);

// Sets every version and extension flag from the implementation's texts; an extension flag is
// set when ExtensionListed would find its name in its text.
void RecordImplementationProperties(const std::string& glVersion, const std::string& glExtensions,
                                    bool gluPresent, const std::string& gluVersion,
                                    const std::string& gluExtensions);

// Entries of a logical palette for a format of this many colour bits; 0 when the count does
// not fit the record's 16-bit entry count.
unsigned PaletteEntryCount(unsigned colorBits);

// One colour channel of palette entry `index`, spread over 0..255.
unsigned char PaletteChannelValue(unsigned index, unsigned channelBits, unsigned channelShift);

} // namespace OpenGL

#endif // __cplusplus
