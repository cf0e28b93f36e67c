/*
 * Answers the registry's platform questions for Windows through WGL: whether the library is
 * loaded, which context is current and which extensions it lists. RegistryLibraryLoaded must hold
 * before RegistryCurrentContext, which calls its function pointer unchecked.
 */
#include "RegistryTables.h"
#include "WindowsContextTables.h"
#include "WindowsShared.h"

namespace OpenGL::Internal {

const char* const PlatformListReaderNames[2] = {"wglGetExtensionsStringARB",
                                                "wglGetExtensionsStringEXT"};

bool RegistryLibraryLoaded() {
  return GLLibraryHandle && wglGetCurrentContext && glGetString;
}

const void* RegistryCurrentContext() {
  return wglGetCurrentContext();
}

// Through wglGetExtensionsStringARB, else ...EXT.
const char* ReadPlatformExtensionList(ExtensionList family, GLAddress (*lookUp)(const char* name),
                                      const char** source) {
  const char* list = nullptr;
  const char* from = nullptr;
  if (family == ExtensionList::WGL) {
    if (const auto arb = reinterpret_cast<PFNWGLGETEXTENSIONSSTRINGARBPROC>(
            lookUp(PlatformListReaderNames[0]))) {
      list = arb(wglGetCurrentDC ? wglGetCurrentDC() : nullptr);
      from = PlatformListReaderNames[0];
    }
    // Also reached when the ARB reader exists but returned null, so its name is cleared before EXT
    // is tried.
    if (!list) {
      from = nullptr;
      if (const auto ext = reinterpret_cast<PFNWGLGETEXTENSIONSSTRINGEXTPROC>(
              lookUp(PlatformListReaderNames[1]))) {
        list = ext();
        from = list ? PlatformListReaderNames[1] : nullptr;
      }
    }
  }
  // For a family other than WGL, both the list and the source name are null.
  if (source) {
    *source = from;
  }
  return list;
}

void RegistryReadyFor(const void* context) {
  RefreshContextTable(static_cast<HGLRC>(const_cast<void*>(context)));
}

const char* CurrentWGLExtensionList(const char** source) {
  return ReadPlatformExtensionList(
      ExtensionList::WGL,
      [](const char* name) { return reinterpret_cast<GLAddress>(LookUpGLFunction(name)); }, source);
}

} // namespace OpenGL::Internal
