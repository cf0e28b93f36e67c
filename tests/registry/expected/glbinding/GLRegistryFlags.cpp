// Generated from the Khronos registry (the fixture registry)
// by scripts/generate-registry.py; do not edit.
// clang-format off
#include "GLRegistryFlags.h"
#include "Properties.h"
#include "RegistryTables.h"

#include <iterator>

namespace OpenGL {

bool GLVersion_1_5 = false;
bool GLVersion_3_2 = false;
bool GL_KHR_debug = false;
bool WGL_ARB_create_context = false;

} // namespace OpenGL

namespace OpenGL::Internal {

const unsigned RegistryExtensionCount = 3;
const unsigned RegistryGLExtensionCount = 2;

// The name, its length, its list, the flag it sets, and whether the first context's
// recording sets that flag (LoadGLFunctions then leaves it be).
constexpr ExtensionName ExtensionNames[] = {
    {"GL_ARB_vertex_buffer_object", 27, ExtensionList::GL, &GL_ARB_vertex_buffer_object, true},
    {"GL_KHR_debug", 12, ExtensionList::GL, &GL_KHR_debug, false},
    {"WGL_ARB_create_context", 22, ExtensionList::WGL, &WGL_ARB_create_context, false},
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

// No OpenGL ES here.
const unsigned RegistryESVersionCount = 0;
const unsigned char RegistryESVersionNumbers[][2] = {{0, 0}};
bool* const RegistryESVersionFlags[] = {nullptr};
bool* const RegistryESContextFlag = nullptr;

} // namespace OpenGL::Internal
