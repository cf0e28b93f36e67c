// Generated from the Khronos registry (the fixture registry)
// by scripts/generate-registry.py; do not edit.
// clang-format off
#include "OpenGL.h"
#include "RegistryTables.h"

#include <iterator>

namespace OpenGL {

PFNEGLCLIENTWAITSYNCKHRPROC eglClientWaitSyncKHR = nullptr;
PFNEGLCREATESYNCKHRPROC eglCreateSyncKHR = nullptr;
PFNGLBINDBUFFERPROC glBindBuffer = nullptr;
PFNGLBINDBUFFERARBPROC glBindBufferARB = nullptr;
PFNGLBUFFERDATAPROC glBufferData = nullptr;
PFNGLDEBUGMESSAGECALLBACKPROC glDebugMessageCallback = nullptr;
PFNGLGETSTRINGIPROC glGetStringi = nullptr;
PFNGLONLYINESPROC glOnlyInES = nullptr;
PFNGLSHADERSOURCEPROC glShaderSource = nullptr;
PFNGLXSWAPINTERVALEXTPROC glXSwapIntervalEXT = nullptr;

} // namespace OpenGL

namespace OpenGL::Internal {

namespace {

// Each command's row in RegistryCommands, by the command's name.
enum CommandRow : unsigned short {
    Row_eglClientWaitSyncKHR,
    Row_eglCreateSyncKHR,
    Row_glBegin,
    Row_glBindBuffer,
    Row_glBindBufferARB,
    Row_glBufferData,
    Row_glDebugMessageCallback,
    Row_glGetStringi,
    Row_glOnlyInES,
    Row_glShaderSource,
    Row_glXGetProcAddressARB,
    Row_glXSwapIntervalEXT,
};

const unsigned short Commands_GL_VERSION_1_0[] = {
    Row_glBegin};
const unsigned short Commands_GL_VERSION_1_5[] = {
    Row_glBindBuffer,
    Row_glBufferData};
const unsigned short Commands_GL_VERSION_3_2[] = {
    Row_glGetStringi,
    Row_glShaderSource};
const unsigned short Commands_GL_ES_VERSION_2_0[] = {
    Row_glOnlyInES};
const unsigned short Commands_GL_ARB_vertex_buffer_object[] = {
    Row_glBindBufferARB};
const unsigned short Commands_GL_KHR_debug[] = {
    Row_glDebugMessageCallback,
    Row_glOnlyInES};
const unsigned short Commands_GLX_ARB_get_proc_address[] = {
    Row_glXGetProcAddressARB};
const unsigned short Commands_GLX_EXT_swap_control[] = {
    Row_glXSwapIntervalEXT};
const unsigned short Commands_EGL_KHR_fence_sync[] = {
    Row_eglClientWaitSyncKHR,
    Row_eglCreateSyncKHR};

} // namespace

const RegistryCommand RegistryCommands[] = {
    {"eglClientWaitSyncKHR", &eglClientWaitSyncKHR, 0, 0},
    {"eglCreateSyncKHR", &eglCreateSyncKHR, 0, 0},
    {"glBegin", &glBegin, 1, 32},
    {"glBindBuffer", &glBindBuffer, 0, 0},
    {"glBindBufferARB", &glBindBufferARB, 0, 0},
    {"glBufferData", &glBufferData, 0, 32},
    {"glDebugMessageCallback", &glDebugMessageCallback, 0, 0},
    {"glGetStringi", &glGetStringi, 0, 0},
    {"glOnlyInES", &glOnlyInES, 0, 0},
    {"glShaderSource", &glShaderSource, 0, 0},
    {"glXGetProcAddressARB", &glXGetProcAddressARB, 1, 0},
    {"glXSwapIntervalEXT", &glXSwapIntervalEXT, 0, 0},
};
const unsigned RegistryCommandCount = static_cast<unsigned>(std::size(RegistryCommands));

const RegistryCommandList RegistryVersionCommands[] = {
    {Commands_GL_VERSION_1_0, static_cast<unsigned>(std::size(Commands_GL_VERSION_1_0))},
    {Commands_GL_VERSION_1_5, static_cast<unsigned>(std::size(Commands_GL_VERSION_1_5))},
    {Commands_GL_VERSION_3_2, static_cast<unsigned>(std::size(Commands_GL_VERSION_3_2))},
};
const RegistryCommandList RegistryESVersionCommands[] = {
    {Commands_GL_ES_VERSION_2_0, static_cast<unsigned>(std::size(Commands_GL_ES_VERSION_2_0))},
};
const RegistryCommandList RegistryExtensionCommands[] = {
    {Commands_GL_ARB_vertex_buffer_object, static_cast<unsigned>(std::size(Commands_GL_ARB_vertex_buffer_object))},
    {Commands_GL_KHR_debug, static_cast<unsigned>(std::size(Commands_GL_KHR_debug))},
    {nullptr, 0}, // GL_OES_only_in_es
    {Commands_GLX_ARB_get_proc_address, static_cast<unsigned>(std::size(Commands_GLX_ARB_get_proc_address))},
    {Commands_GLX_EXT_swap_control, static_cast<unsigned>(std::size(Commands_GLX_EXT_swap_control))},
    {nullptr, 0}, // GLX_SGIX_dmbuffer
    {Commands_EGL_KHR_fence_sync, static_cast<unsigned>(std::size(Commands_EGL_KHR_fence_sync))},
};

} // namespace OpenGL::Internal
