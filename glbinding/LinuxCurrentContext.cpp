#include "OpenGL.h"
#include "RegistryTables.h"

#include <string>

namespace OpenGL::Internal {

namespace {

// The EGL list CurrentPlatformExtensionList answers with, per thread: the display's and the
// client's extensions in one text.
thread_local std::string EGLExtensionText;

GLXContext CurrentGLXContext() {
  return glXGetCurrentContext ? glXGetCurrentContext() : nullptr;
}

EGLContext CurrentEGLContext() {
  return eglGetCurrentContext ? eglGetCurrentContext() : EGL_NO_CONTEXT;
}

// Through glXQueryExtensionsString for the current display and the screen of the current
// context's config (screen 0 where the context does not say: a GLX before 1.3).
const char* ReadGLXExtensionList(const char** source) {
  const GLXContext context = CurrentGLXContext();
  if (!context || !glXGetCurrentDisplay || !glXQueryExtensionsString) {
    return nullptr;
  }
  Display* const display = glXGetCurrentDisplay();
  if (!display) {
    return nullptr;
  }
  int screen = 0;
  if (!glXQueryContext || glXQueryContext(display, context, GLX_SCREEN, &screen) != Success) {
    screen = 0;
  }
  const char* const list = glXQueryExtensionsString(display, screen);
  if (list && source) {
    *source = "glXQueryExtensionsString";
  }
  return list;
}

// The current display's eglQueryString(EGL_EXTENSIONS), then the client extensions (EGL 1.5 or
// EGL_EXT_client_extensions), which are no display's.
const char* ReadEGLExtensionList(const char** source) {
  if (CurrentEGLContext() == EGL_NO_CONTEXT || !eglGetCurrentDisplay || !eglQueryString) {
    return nullptr;
  }
  const EGLDisplay display = eglGetCurrentDisplay();
  const char* const own =
      display != EGL_NO_DISPLAY ? eglQueryString(display, EGL_EXTENSIONS) : nullptr;
  const char* const client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!own && !client) {
    return nullptr;
  }
  EGLExtensionText.assign(own ? own : "");
  if (client && *client) {
    if (!EGLExtensionText.empty()) {
      EGLExtensionText += ' ';
    }
    EGLExtensionText += client;
  }
  if (source) {
    *source = "eglQueryString";
  }
  return EGLExtensionText.c_str();
}

} // namespace

// NOTE: GLX's and EGL's list readers are entry points of the hand tables: nothing to look up.
const char* const PlatformListReaderNames[2] = {nullptr, nullptr};

bool RegistryLibraryLoaded() {
  return (GLLibraryHandle || EGLLibraryHandle) && glGetString &&
         (glXGetCurrentContext || eglGetCurrentContext);
}

// An EGL context first, as ResolveGLFunction asks.
const void* RegistryCurrentContext() {
  if (const EGLContext context = CurrentEGLContext()) {
    return context;
  }
  return CurrentGLXContext();
}

const char* ReadPlatformExtensionList(ExtensionList family, GLAddress (*)(const char*),
                                      const char** source) {
  if (source) {
    *source = nullptr;
  }
  switch (family) {
  case ExtensionList::GLX:
    return ReadGLXExtensionList(source);
  case ExtensionList::EGL:
    return ReadEGLExtensionList(source);
  default:
    return nullptr;
  }
}

void RegistryReadyFor(const void*) {}

void ForgetContextTables() {}

bool ContextCurrent() {
  return RegistryLibraryLoaded() && RegistryCurrentContext();
}

const char* CurrentPlatformExtensionList(ExtensionList family, const char** source) {
  return ReadPlatformExtensionList(family, nullptr, source);
}

} // namespace OpenGL::Internal
