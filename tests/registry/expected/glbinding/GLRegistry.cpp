// Generated from the Khronos registry (the fixture registry)
// by scripts/generate-registry.py; do not edit.
// clang-format off
#include "OpenGL.h"
#include "RegistryTables.h"

#include <iterator>

namespace OpenGL {

PFNGLBINDBUFFERPROC glBindBuffer = nullptr;
PFNGLBUFFERDATAPROC glBufferData = nullptr;
PFNGLDEBUGMESSAGECALLBACKPROC glDebugMessageCallback = nullptr;
PFNGLGETSTRINGIPROC glGetStringi = nullptr;
PFNGLSHADERSOURCEPROC glShaderSource = nullptr;
PFNWGLCREATECONTEXTATTRIBSARBPROC wglCreateContextAttribsARB = nullptr;

} // namespace OpenGL

namespace OpenGL::Internal {

namespace {

// Each command's row in RegistryCommands, by the command's name.
enum CommandRow : unsigned short {
    Row_glBegin,
    Row_glBindBuffer,
    Row_glBindBufferARB,
    Row_glBufferData,
    Row_glDebugMessageCallback,
    Row_glGetStringi,
    Row_glShaderSource,
    Row_wglCreateContextAttribsARB,
};

const unsigned short Commands_GL_VERSION_1_0[] = {
    Row_glBegin};
const unsigned short Commands_GL_VERSION_1_5[] = {
    Row_glBindBuffer,
    Row_glBufferData};
const unsigned short Commands_GL_VERSION_3_2[] = {
    Row_glGetStringi,
    Row_glShaderSource};
const unsigned short Commands_GL_ARB_vertex_buffer_object[] = {
    Row_glBindBufferARB};
const unsigned short Commands_GL_KHR_debug[] = {
    Row_glDebugMessageCallback};
const unsigned short Commands_WGL_ARB_create_context[] = {
    Row_wglCreateContextAttribsARB};

} // namespace

const RegistryCommand RegistryCommands[] = {
    {"glBegin", &glBegin, 1, 32},
    {"glBindBuffer", &glBindBuffer, 0, 0},
    {"glBindBufferARB", &glBindBufferARB, 2, 0},
    {"glBufferData", &glBufferData, 0, 32},
    {"glDebugMessageCallback", &glDebugMessageCallback, 0, 0},
    {"glGetStringi", &glGetStringi, 0, 0},
    {"glShaderSource", &glShaderSource, 0, 0},
    {"wglCreateContextAttribsARB", &wglCreateContextAttribsARB, 0, 0},
};
const unsigned RegistryCommandCount = static_cast<unsigned>(std::size(RegistryCommands));

const RegistryCommandList RegistryVersionCommands[] = {
    {Commands_GL_VERSION_1_0, static_cast<unsigned>(std::size(Commands_GL_VERSION_1_0))},
    {Commands_GL_VERSION_1_5, static_cast<unsigned>(std::size(Commands_GL_VERSION_1_5))},
    {Commands_GL_VERSION_3_2, static_cast<unsigned>(std::size(Commands_GL_VERSION_3_2))},
};
const RegistryCommandList RegistryESVersionCommands[] = {{nullptr, 0}};
const RegistryCommandList RegistryExtensionCommands[] = {
    {Commands_GL_ARB_vertex_buffer_object, static_cast<unsigned>(std::size(Commands_GL_ARB_vertex_buffer_object))},
    {Commands_GL_KHR_debug, static_cast<unsigned>(std::size(Commands_GL_KHR_debug))},
    {Commands_WGL_ARB_create_context, static_cast<unsigned>(std::size(Commands_WGL_ARB_create_context))},
};

} // namespace OpenGL::Internal
