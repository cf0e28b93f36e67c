// Generated from the Khronos registry (the fixture registry)
// by scripts/generate-registry.py; do not edit.
// clang-format off
#include "GLRegistryFlags.h"
#include "Properties.h"
#include "RegistryTables.h"

namespace OpenGL {

bool GLVersion_1_5 = false;
bool GLVersion_3_2 = false;
bool GL_KHR_debug = false;
bool WGL_ARB_create_context = false;

const unsigned RegistryExtensionCount = 3;
const unsigned RegistryGLExtensionCount = 2;
const char* const RegistryExtensionNames[] = {
    "GL_ARB_vertex_buffer_object",
    "GL_KHR_debug",
    "WGL_ARB_create_context",
};
const unsigned char RegistryExtensionNameLengths[] = {
    27,
    12,
    22,
};
// The hand-written flags are the same variables; LoadGLFunctions leaves them be.
bool* const RegistryExtensionFlags[] = {
    &GL_ARB_vertex_buffer_object,
    &GL_KHR_debug,
    &WGL_ARB_create_context,
};
const bool RegistryExtensionIsHandFlag[] = {
    true,
    false,
    false,
};
const unsigned RegistryExtensionSlotBits = 6;
// 1 + the index of the name whose slot it is, 0 for an empty one.
const unsigned short RegistryExtensionSlots[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0,
    0, 0, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};
// Row 1 + i: name i and a space, zeros after; row 0 and the rows of longer names: zeros.
alignas(16) const char RegistryExtensionRows[][48] = {
    "",
    "GL_ARB_vertex_buffer_object ",
    "GL_KHR_debug ",
    "WGL_ARB_create_context ",
};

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

} // namespace OpenGL
