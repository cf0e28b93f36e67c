// The checked calls' declarations first: after OpenGLProgram.h's macros their names would change.
#include "OpenGL.h"

#include "GLCheckedCalls.h"

#include "OpenGLProgram.h"

#include "WindowsShared.h"
#include "RegistryTables.h"

// Defined here under its own name, not the program's macro for it.
#undef gluErrorUnicodeStringEXT

#include <stdio.h>
#include <string.h>

#include <string>

namespace OpenGL {

using namespace Internal;

namespace {

// The GLU functions by name: the registry knows none of them.
struct GLUVariable {
  const char* Name;
  const void* Variable;
};

const GLUVariable GLUVariables[] = {
#define GLU_VARIABLE(Result, Name, Parameters) {#Name, &Name},
    QUENDRILGL_GLU_ENTRY_POINTS(GLU_VARIABLE)
#undef GLU_VARIABLE
};

const void* GLUVariableOf(const char* name) {
  for (const GLUVariable& row : GLUVariables) {
    if (strcmp(row.Name, name) == 0) {
      return row.Variable;
    }
  }
  return nullptr;
}

bool VariableSet(const void* variable) {
  return *static_cast<void* const*>(variable) != nullptr;
}

// The current context's GL_CONTEXT_PROFILE_MASK, where its version has one; else 0.
GLint ProfileMask(int major, int minor) {
  GLint mask = 0;
  if (major * 10 + minor >= 32 && glGetIntegerv) {
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &mask);
  }
  return mask;
}

// "OpenGL 4.5, core profile", as the current context answers.
std::string ContextDescription(int major, int minor) {
  std::string text = "OpenGL " + std::to_string(major) + "." + std::to_string(minor);
  const GLint mask = ProfileMask(major, minor);
  if (mask & GL_CONTEXT_CORE_PROFILE_BIT) {
    text += ", core profile";
  } else if (mask & GL_CONTEXT_COMPATIBILITY_PROFILE_BIT) {
    text += ", compatibility profile";
  }
  return text;
}

// Whether a list of the registry's view (count names, the one at each index given by nameAt)
// names the command.
template <typename NameAt>
bool ListNames(unsigned count, NameAt nameAt, const char* command) {
  for (unsigned at = 0; at < count; ++at) {
    if (strcmp(nameAt(at), command) == 0) {
      return true;
    }
  }
  return false;
}

// Why a command of the registry is null while a context is current: it offers it and
// LoadGLFunctions has not made it ready, or it does not, and what would bring it.
std::string ContextReason(const char* name, unsigned row) {
  int major = 0;
  int minor = 0;
  CurrentGLVersion(major, minor);
  const int context = major * 10 + minor;
  const bool core = (ProfileMask(major, minor) & GL_CONTEXT_CORE_PROFILE_BIT) != 0;
  const int removal = RegistryCommands[row].CoreRemoval;
  const bool removed = core && removal != 0 && context >= removal;
  bool offered = false;
  std::string bringers;
  for (unsigned version = 0; version < KnownGLVersionCount(); ++version) {
    int versionMajor = 0;
    int versionMinor = 0;
    KnownGLVersion(version, versionMajor, versionMinor);
    const auto versionCommand = [version](unsigned at) {
      return GLVersionCommandName(version, at);
    };
    if (ListNames(GLVersionCommandCount(version), versionCommand, name)) {
      offered = offered || (versionMajor * 10 + versionMinor <= context && !removed);
      bringers = "OpenGL " + std::to_string(versionMajor) + "." + std::to_string(versionMinor);
      break;
    }
  }
  unsigned extensions = 0;
  unsigned more = 0;
  const unsigned glCount = KnownGLExtensionCount();
  for (unsigned index = 0; index < glCount + KnownWGLExtensionCount(); ++index) {
    const char* extension =
        index < glCount ? KnownGLExtensionName(index) : KnownWGLExtensionName(index - glCount);
    const auto extensionCommand = [extension](unsigned at) {
      return ExtensionCommandName(extension, at);
    };
    if (!ListNames(ExtensionCommandCount(extension), extensionCommand, name)) {
      continue;
    }
    offered = offered || CurrentContextListsExtension(extension);
    if (extensions == 3) {
      ++more;
      continue;
    }
    bringers += (bringers.empty() ? "" : extensions == 0 ? " or with " : " or ");
    bringers += extension;
    ++extensions;
  }
  if (more) {
    bringers += " (or " + std::to_string(more) + " more extensions)";
  }
  const std::string description = ContextDescription(major, minor);
  if (offered) {
    return std::string(" was called before it was made ready for this context (") + description +
           "), which offers it: call OpenGL::LoadGLFunctions() with the context current";
  }
  std::string text =
      std::string(" was called, but this context (") + description + ") does not offer " + name;
  if (removed) {
    text += ": its core profile removed it in OpenGL " + std::to_string(removal / 10) + "." +
            std::to_string(removal % 10);
  } else if (!bringers.empty()) {
    text += ": it comes with " + bringers;
  }
  return text;
}

// What follows the name in the report of a call through the null variable of that name.
std::string NullCallReason(const char* name) {
  const unsigned row = RegistryCommandIndex(name);
  const void* glu = GLUVariableOf(name);
  const void* variable = row < RegistryCommandCount ? RegistryCommands[row].Variable : glu;
  if (variable && VariableSet(variable)) {
    return " was called through a null pointer of the program's own; the layer's " +
           std::string(name) + " is loaded";
  }
  if (!GLLibraryHandle) {
    if (LibrariesUnloaded) {
      return " was called after OpenGL::UnloadGLLibraries(): every variable is null until "
             "OpenGL::LoadGLLibraries() loads again";
    }
    return " was called before it was loaded: call OpenGL::LoadGLLibraries() first, and "
           "OpenGL::LoadGLFunctions() for functions past OpenGL 1.1";
  }
  if (glu) {
    return " was called, but the GLU library loaded does not export it";
  }
  if (row == RegistryCommandCount) {
    return " was called, but the GL library loaded does not export it";
  }
  if (!wglGetCurrentContext || !wglGetCurrentContext()) {
    return " was called before it was loaded for a context: with no context current only the "
           "GL library's exports are loaded; make a context current (OpenGL::ActivateGLContext) "
           "and call OpenGL::LoadGLFunctions()";
  }
  return ContextReason(name, row);
}

} // namespace

void ReportNullCall(const char* name) {
  OpenGL_ReportNullCallOf(name);
}

namespace {

// Under the lock: the GLU library is not freed while it is asked.
PROC GLUExport(const char* name) {
  const LibraryLock lock;
  return GLULibraryHandle ? GetProcAddress(GLULibraryHandle, name) : nullptr;
}

void WriteToStandardError(const std::string& message, bool boxWithout) {
  OutputDebugStringA(message.c_str());
  HANDLE output = GetStdHandle(STD_ERROR_HANDLE);
  DWORD written = 0;
  if ((output == nullptr || output == INVALID_HANDLE_VALUE ||
       !WriteFile(output, message.data(), static_cast<DWORD>(message.size()), &written, nullptr)) &&
      boxWithout) {
    MessageBoxA(nullptr, message.c_str(), "QuendrilGL", MB_OK | MB_ICONERROR);
  }
}

// The error-checking build's state, per thread as each thread has its own current context:
// whether a glBegin is open, and the errors taken from the GL that the program's own glGetError
// has yet to answer, first taken first. The GL keeps one flag per kind of error, so these are
// distinct and few.
constexpr unsigned KeptErrorLimit = 8;
thread_local bool PrimitiveOpen = false;
thread_local GLenum KeptErrors[KeptErrorLimit];
thread_local unsigned KeptErrorCount = 0;
thread_local std::string ErrorText;

const char* ErrorName(GLenum error) {
  switch (error) {
  case GL_INVALID_ENUM:
    return "GL_INVALID_ENUM";
  case GL_INVALID_VALUE:
    return "GL_INVALID_VALUE";
  case GL_INVALID_OPERATION:
    return "GL_INVALID_OPERATION";
  case GL_STACK_OVERFLOW:
    return "GL_STACK_OVERFLOW";
  case GL_STACK_UNDERFLOW:
    return "GL_STACK_UNDERFLOW";
  case GL_OUT_OF_MEMORY:
    return "GL_OUT_OF_MEMORY";
  case GL_INVALID_FRAMEBUFFER_OPERATION:
    return "GL_INVALID_FRAMEBUFFER_OPERATION";
  case GL_CONTEXT_LOST:
    return "GL_CONTEXT_LOST";
  default:
    return nullptr;
  }
}

void KeepError(GLenum error) {
  for (unsigned at = 0; at < KeptErrorCount; ++at) {
    if (KeptErrors[at] == error) {
      return;
    }
  }
  if (KeptErrorCount < KeptErrorLimit) {
    KeptErrors[KeptErrorCount++] = error;
  }
}

void ReportGLError(const char* name, GLenum error) {
  char code[16] = "";
  const char* errorName = ErrorName(error);
  if (!errorName) {
    snprintf(code, sizeof code, "0x%04X", error);
    errorName = code;
  }
  ErrorText = std::string(name) + ": " + errorName;
  if (const GLFailureCallback callback = CurrentFailureCallback()) {
    callback({ErrorText.c_str(), error, GLCallError});
    return;
  }
  WriteToStandardError("QuendrilGL: " + ErrorText + "\n", false);
}

} // namespace

const wchar_t* APIENTRY gluErrorUnicodeStringEXT(GLenum errorCode) {
  typedef const wchar_t*(APIENTRY * Function)(GLenum);
  const PROC address = GLUExport("gluErrorUnicodeStringEXT");
  if (!address) {
    return nullptr;
  }
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address))(errorCode);
}

} // namespace OpenGL

using namespace OpenGL;

namespace {

// The name of the null variable whose call is under way on this thread, and whether a C unit
// made it: the report names the layer's operations as that program writes them.
thread_local const char* NullCallName = nullptr;
thread_local bool NullCallInC = false;

[[noreturn]] void ReportNullCallIn(const char* name, bool inC) {
  const char* shown = name && *name ? name : "a function";
  std::string reason = name && *name ? NullCallReason(name) : std::string(" was called");
  if (inC) {
    for (std::size_t at = reason.find("OpenGL::"); at != std::string::npos;
         at = reason.find("OpenGL::", at)) {
      reason.replace(at, 8, "OpenGL_");
    }
  }
  WriteToStandardError("QuendrilGL: " + std::string(shown) + reason + "\n", true);
  ExitProcess(70);
}

void APIENTRY NullCall() {
  ReportNullCallIn(NullCallName, NullCallInC);
}

} // namespace

extern "C" void OpenGL_ReportNullCallOf(const char* name) {
  ReportNullCallIn(name, false);
}

extern "C" void(APIENTRY* OpenGL_NullCallOf(const char* name))(void) {
  NullCallName = name;
  NullCallInC = false;
  return NullCall;
}

extern "C" void(APIENTRY* OpenGL_NullCallInCOf(const char* name))(void) {
  NullCallName = name;
  NullCallInC = true;
  return NullCall;
}

// The GL's flags are read until it has none left (at most a few, as it keeps one per kind):
// every one is kept for the program, and the first is reported.
extern "C" void OpenGL_CheckGLCall(const char* name) {
  if (PrimitiveOpen || !glGetError) {
    return;
  }
  for (unsigned read = 0; read < KeptErrorLimit; ++read) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) {
      return;
    }
    if (read == 0) {
      ReportGLError(name, error);
    }
    KeepError(error);
  }
}

// NOTE: a glBegin that failed still counts as open until glEnd: its error is read there, with
// those of the calls between.
extern "C" void OpenGL_BeginGLPrimitive(void) {
  PrimitiveOpen = true;
}

extern "C" void OpenGL_EndGLPrimitive(void) {
  PrimitiveOpen = false;
  OpenGL_CheckGLCall("glBegin to glEnd");
}

extern "C" GLenum OpenGL_KeptGLError(GLenum(APIENTRY* getError)(void)) {
  if (PrimitiveOpen || KeptErrorCount == 0) {
    return getError();
  }
  const GLenum error = KeptErrors[0];
  --KeptErrorCount;
  memmove(KeptErrors, KeptErrors + 1, KeptErrorCount * sizeof KeptErrors[0]);
  return error;
}
