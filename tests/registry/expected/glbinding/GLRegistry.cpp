// Generated from the Khronos registry (the fixture registry)
// by scripts/generate-registry.py; do not edit.
// clang-format off
#include "OpenGL.h"
#include "RegistryTables.h"

namespace OpenGL {

PFNGLBINDBUFFERPROC glBindBuffer = nullptr;
PFNGLBUFFERDATAPROC glBufferData = nullptr;
PFNGLDEBUGMESSAGECALLBACKPROC glDebugMessageCallback = nullptr;
PFNGLGETSTRINGIPROC glGetStringi = nullptr;
PFNGLSHADERSOURCEPROC glShaderSource = nullptr;
PFNWGLCREATECONTEXTATTRIBSARBPROC wglCreateContextAttribsARB = nullptr;

const unsigned RegistryCommandCount = 8;
const char* const RegistryCommandNames[] = {
    "glBegin",
    "glBindBuffer",
    "glBindBufferARB",
    "glBufferData",
    "glDebugMessageCallback",
    "glGetStringi",
    "glShaderSource",
    "wglCreateContextAttribsARB",
};
void* const RegistryCommandSlots[] = {
    &glBegin,
    &glBindBuffer,
    &glBindBufferARB,
    &glBufferData,
    &glDebugMessageCallback,
    &glGetStringi,
    &glShaderSource,
    &wglCreateContextAttribsARB,
};
// 0: a variable of the registry's own; 1: of the core table; 2: of the extension table.
const unsigned char RegistryCommandOwners[] = {
    1,
    0,
    2,
    0,
    0,
    0,
    0,
    0,
};
// The version (major * 10 + minor) whose core profile removed it, else 0.
const unsigned char RegistryCommandCoreRemovals[] = {
    32,
    0,
    0,
    32,
    0,
    0,
    0,
    0,
};

const unsigned short RegistryVersionCommands[] = {
    0, 1, 3, 5, 6,
    0};
const unsigned short RegistryVersionCommandsFirst[] = {
    0, 1, 3, 5,
};
const unsigned short RegistryExtensionCommands[] = {
    2, 4, 7,
    0};
const unsigned short RegistryExtensionCommandsFirst[] = {
    0, 1, 2, 3,
};

} // namespace OpenGL
