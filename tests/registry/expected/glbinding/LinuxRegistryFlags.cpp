// Generated from the Khronos registry (the fixture registry)
// by scripts/generate-registry.py; do not edit.
// clang-format off
#include "OpenGL.h"
#include "RegistryTables.h"

#include <iterator>

namespace OpenGL {

bool GLVersion_1_5 = false;
bool GLVersion_3_2 = false;
bool GL_KHR_debug = false;
bool GL_OES_only_in_es = false;
bool GLX_ARB_get_proc_address = false;
bool GLX_EXT_swap_control = false;
bool GLX_SGIX_dmbuffer = false;
bool EGL_KHR_fence_sync = false;
bool GLESVersion_2_0 = false;
bool GLESContext = false;

} // namespace OpenGL

namespace OpenGL::Internal {

const unsigned RegistryExtensionCount = 7;
const unsigned RegistryGLExtensionCount = 3;

// The name, its length, its list, the flag it sets, and whether the first context's
// recording sets that flag (LoadGLFunctions then leaves it be).
constexpr ExtensionName ExtensionNames[] = {
    {"GL_ARB_vertex_buffer_object", 27, ExtensionList::GL, &GL_ARB_vertex_buffer_object, true},
    {"GL_KHR_debug", 12, ExtensionList::GL, &GL_KHR_debug, false},
    {"GL_OES_only_in_es", 17, ExtensionList::GL, &GL_OES_only_in_es, false},
    {"GLX_ARB_get_proc_address", 24, ExtensionList::GLX, &GLX_ARB_get_proc_address, false},
    {"GLX_EXT_swap_control", 20, ExtensionList::GLX, &GLX_EXT_swap_control, false},
    {"GLX_SGIX_dmbuffer", 17, ExtensionList::GLX, &GLX_SGIX_dmbuffer, false},
    {"EGL_KHR_fence_sync", 18, ExtensionList::EGL, &EGL_KHR_fence_sync, false},
};
const unsigned ExtensionNameCount = static_cast<unsigned>(std::size(ExtensionNames));
static_assert(ExtensionRowsFit(ExtensionNames), "an extension name does not fit the matcher");
constexpr ExtensionSlotTable ExtensionSlots = BuildExtensionSlots(ExtensionNames);

const unsigned RegistryVersionCount = 3;
const unsigned char RegistryVersionNumbers[][2] = {
    {1, 0},
    {1, 5},
    {3, 2},
};
bool* const RegistryVersionFlags[] = {
    nullptr,
    &GLVersion_1_5,
    &GLVersion_3_2,
};

const unsigned RegistryESVersionCount = 1;
const unsigned char RegistryESVersionNumbers[][2] = {
    {2, 0},
};
bool* const RegistryESVersionFlags[] = {
    &GLESVersion_2_0,
};
bool* const RegistryESContextFlag = &GLESContext;

} // namespace OpenGL::Internal
