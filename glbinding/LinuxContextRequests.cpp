/*
 * Checks context requests, lists the versions they allow, explains why configs fall short, and
 * handles X errors, current contexts and swap intervals for GLX and EGL. Callers pass a request
 * through CheckContextRequest before RequestedVersions or the text builders, which take its
 * profile as valid. X errors are caught by one process-wide trap: ReachXLibrary must succeed
 * first, then BeginXErrorTrap and EndXErrorTrap bracket the call. SetSwapInterval holds
 * LibraryLock around that trap, and the remembered EGL intervals are guarded by the same lock.
 * Failures go to RecordGLFailure, whose false result is handed straight back.
 */
#include "OpenGL.h"
#include "LayerShared.h"
#include "LinuxContextRules.h"
#include "LinuxShared.h"
#include "PropertyRules.h"
#include "RegistryTables.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace OpenGL {

using namespace Internal;

namespace {

// The OpenGL ES versions a request may name, oldest first.
constexpr int ESVersions[][2] = {{2, 0}, {3, 0}, {3, 1}, {3, 2}};

// The request's counts as ConfigFacts keeps them, the samples last.
constexpr const auto& CountedFields = RequestCounts;
constexpr std::size_t CountedFieldCount = RequestCountTotal;
// The samples sit at the end of the table, so indexes below this one are the bit counts.
// SamplesFirst spells out 0 to 3 beside it and must be extended if the table grows.
constexpr std::size_t SamplesField = CountedFieldCount - 1;

std::string VersionText(int major, int minor) {
  return std::to_string(major) + "." + std::to_string(minor);
}

// Only an exact pair from the registry's table counts, so a number that falls between two listed
// versions is refused rather than rounded.
bool KnownDesktopVersion(int major, int minor) {
  for (unsigned index = 0; index < RegistryVersionCount; ++index) {
    if (RegistryVersionNumbers[index][0] == major && RegistryVersionNumbers[index][1] == minor) {
      return true;
    }
  }
  return false;
}

bool KnownESVersion(int major, int minor) {
  for (const auto& version : ESVersions) {
    if (version[0] == major && version[1] == minor) {
      return true;
    }
  }
  return false;
}

// "4 samples, 24 colour, 8 alpha, 24 depth and 8 stencil bits, double-buffered, sRGB-capable"
std::string ConfigRequestText(const GLContextRequest& request, bool withBuffering) {
  std::string text;
  // Samples are named only when asked for, whereas the bit counts below are written even when they
  // are 0.
  if (request.Samples > 0) {
    text += std::to_string(request.Samples) + " samples, ";
  }
  // With four bit counts, index 0 gets no separator, 1 and 2 get a comma, and 3 satisfies index +
  // 1 == SamplesField and gets " and ".
  for (std::size_t index = 0; index < SamplesField; ++index) {
    text += (index == 0                  ? ""
             : index + 1 == SamplesField ? " and "
                                         : ", ") +
            std::to_string(request.*CountedFields[index].Asked) + " " + CountedFields[index].Noun;
  }
  text += " bits";
  // Buffering is left out when the caller did not compare configs by it, so the text does not name
  // a condition that played no part.
  if (withBuffering) {
    text += request.DoubleBuffered ? ", double-buffered" : ", single-buffered";
  }
  if (request.SRGB) {
    text += ", sRGB-capable";
  }
  return text;
}

// The samples first, then the bits, as the texts that sum up a request name them.
constexpr std::size_t SamplesFirst[] = {SamplesField, 0, 1, 2, 3};

} // namespace

// Any value other than core or compatibility comes out as "ES", so an unknown profile has to be
// refused by CheckContextRequest beforehand.
const char* Internal::ProfileName(const GLContextRequest& request) {
  return request.Profile == CoreProfile            ? "core"
         : request.Profile == CompatibilityProfile ? "compatibility"
                                                   : "ES";
}

// The version is passed apart from the request because a request for HighestGLVersion names none,
// and the caller may be describing one version of several. Version 3.3 core with two flags set
// gives "3.3 core (forward-compatible, debug)".
std::string Internal::ContextKindText(const GLContextRequest& request, int major, int minor) {
  std::string flags;
  for (const auto& [asked, name] :
       {std::pair<bool, const char*>{request.ForwardCompatible, "forward-compatible"},
        {request.Debug, "debug"},
        {request.RobustAccess, "robust access"},
        {request.NoError, "no-error"}}) {
    if (asked) {
      // The first flag opens the bracket and later ones add a comma; the closing bracket is added
      // in the return below, only if some flag was written.
      flags += (flags.empty() ? " (" : ", ") + std::string(name);
    }
  }
  return VersionText(major, minor) + " " + ProfileName(request) +
         (flags.empty() ? "" : flags + ")");
}

// Gives the versions worth trying, best first: a single entry when the request names one,
// otherwise those its profile allows. A named version is not checked here; that is
// CheckContextRequest's part.
std::vector<std::pair<int, int>> Internal::RequestedVersions(const GLContextRequest& request) {
  std::vector<std::pair<int, int>> versions;
  if (request.MajorVersion != HighestGLVersion) {
    versions.emplace_back(request.MajorVersion, request.MinorVersion);
  } else if (request.Profile == ESProfile) {
    // The test decrements after comparing, so the body sees 3, 2, 1, 0 and lists 3.2, 3.1, 3.0,
    // 2.0. An unsigned index tested with >= 0 would not end.
    for (std::size_t index = sizeof(ESVersions) / sizeof(ESVersions[0]); index-- > 0;) {
      versions.emplace_back(ESVersions[index][0], ESVersions[index][1]);
    }
  } else {
    // From the newest version down; a core profile exists from 3.2 on.
    for (unsigned index = RegistryVersionCount; index-- > 0;) {
      // Walking from the table's end gives newest first only while RegistryVersionNumbers is kept
      // oldest first.
      const int major = RegistryVersionNumbers[index][0];
      const int minor = RegistryVersionNumbers[index][1];
      if (request.Profile == CompatibilityProfile || VersionAtLeast(major, minor, 3, 2)) {
        versions.emplace_back(major, minor);
      }
    }
  }
  return versions;
}

// Refuses a request that contradicts itself, before any driver is asked, and records the reason.
// The order matters: the profile is settled first because the later version checks branch on it.
// Pass esAllowed as false where the context is to be made through GLX.
bool Internal::CheckContextRequest(const GLContextRequest& request, bool esAllowed) {
  if (request.Profile != CoreProfile && request.Profile != CompatibilityProfile &&
      request.Profile != ESProfile) {
    return RecordGLFailure(InvalidRequest, "the profile is neither core, compatibility nor ES", 0);
  }
  if (request.Profile == ESProfile && !esAllowed) {
    return RecordGLFailure(InvalidRequest,
                           "an OpenGL ES context is made through EGL (CreateEGLContextFor)", 0);
  }
  // Both ends of the range are accepted: 0 and 255 pass, -1 and 256 fail. This runs ahead of the
  // early return for HighestGLVersion, so it covers those requests too.
  for (const RequestCount& field : CountedFields) {
    const int value = request.*field.Asked;
    if (value < 0 || value > 255) {
      return RecordGLFailure(
          InvalidRequest,
          std::string(field.Name) + " " + std::to_string(value) + " is out of range (0 to 255)", 0);
    }
  }
  if (request.Profile == ESProfile && request.ForwardCompatible) {
    return RecordGLFailure(InvalidRequest,
                           "forward-compatible contexts are desktop OpenGL's, not OpenGL ES's", 0);
  }
  // No number needs checking here: RequestedVersions supplies the candidates itself and leaves out
  // core versions below 3.2. MinorVersion is ignored in this case.
  if (request.MajorVersion == HighestGLVersion) {
    return true;
  }
  const int major = request.MajorVersion;
  const int minor = request.MinorVersion;
  if (request.Profile == ESProfile) {
    // A known version short-circuits to true; otherwise the expression takes the false that
    // RecordGLFailure returns.
    return KnownESVersion(major, minor) ||
           RecordGLFailure(InvalidRequest,
                           "there is no OpenGL ES version " + VersionText(major, minor) +
                               " that EGL makes (2.0, 3.0, 3.1 or 3.2)",
                           0);
  }
  if (!KnownDesktopVersion(major, minor)) {
    return RecordGLFailure(InvalidRequest,
                           "there is no OpenGL version " + VersionText(major, minor), 0);
  }
  // Earlier versions exist but have no profiles: 3.1 core is refused here, while 3.2 core goes on.
  if (request.Profile == CoreProfile && !VersionAtLeast(major, minor, 3, 2)) {
    return RecordGLFailure(InvalidRequest,
                           "the core profile begins with OpenGL 3.2; " + VersionText(major, minor) +
                               " was asked for",
                           0);
  }
  // A core request has already passed the 3.2 floor, so this can only stop a compatibility
  // request, such as forward-compatible 2.1.
  if (request.ForwardCompatible && !VersionAtLeast(major, minor, 3, 0)) {
    return RecordGLFailure(InvalidRequest,
                           "forward-compatible contexts begin with OpenGL 3.0; " +
                               VersionText(major, minor) + " was asked for",
                           0);
  }
  return true;
}

// Buffering is compared for equality, so a double-buffered config falls short of a single-buffered
// request as well as the reverse. ShortfallText receives that reason along with the counts and the
// sRGB flag and makes the final text.
std::string Internal::ConfigShortfall(const ConfigFacts& facts, const GLContextRequest& request,
                                      bool checkBuffering) {
  std::vector<std::string> reasons;
  if (checkBuffering && facts.DoubleBuffered != request.DoubleBuffered) {
    reasons.push_back(facts.DoubleBuffered ? "it is double-buffered" : "it is not double-buffered");
  }
  return ShortfallText(reasons, facts.Counts, facts.SRGB, request);
}

// Explains why no config met the request. Each config passes through the same sieve of usable,
// buffering and sRGB, and three flags record how far any of them got. The message then names the
// first stage nothing passed, so it points at the condition that ruled everything out rather than
// at the counts behind it.
std::string Internal::UnmetConfigText(const std::vector<ConfigFacts>& all,
                                      const GLContextRequest& request, bool checkBuffering,
                                      const char* family, const std::string& unusable) {
  bool anyUsable = false;
  bool anyBuffering = false;
  bool anySRGB = false;
  ConfigFacts most;
  for (const ConfigFacts& facts : all) {
    if (!facts.Usable) {
      continue;
    }
    anyUsable = true;
    if (checkBuffering && facts.DoubleBuffered != request.DoubleBuffered) {
      continue;
    }
    anyBuffering = true;
    // sRGB is a one-way condition: a capable config is dropped for lacking nothing, even when the
    // request did not ask for it.
    if (request.SRGB && !facts.SRGB) {
      continue;
    }
    anySRGB = true;
    // The maximum is taken count by count, so the result may describe no real config: one with 8
    // samples and no depth beside one with 0 samples and 24 depth bits gives 8 and 24 together.
    // The final fallback text exists for that case.
    for (std::size_t index = 0; index < CountedFieldCount; ++index) {
      most.Counts[index] = std::max(most.Counts[index], facts.Counts[index]);
    }
  }
  const std::string buffering = request.DoubleBuffered ? "double-buffered" : "single-buffered";
  const std::string config = std::string(family) + " config";
  // The caller supplies this wording, since only it knows what made its configs unusable. An empty
  // list ends here too.
  if (!anyUsable) {
    return unusable;
  }
  if (!anyBuffering) {
    return "no " + config + " that serves here is " + buffering;
  }
  if (!anySRGB) {
    return "no " + (checkBuffering ? buffering + " " : std::string()) + config + " is sRGB-capable";
  }
  std::string text;
  // Each count beyond the best offer adds its own part, joined by "; ". Asking for 16 samples
  // where the best is 8 reports both numbers; a count equal to the best adds nothing.
  for (const std::size_t index : SamplesFirst) {
    const int asked = request.*CountedFields[index].Asked;
    if (asked > most.Counts[index]) {
      text += (text.empty() ? "" : "; ") + std::string("no ") + config + " with " +
              std::to_string(asked) + " " + CountedFields[index].Counted +
              "; the most offered is " + std::to_string(most.Counts[index]);
    }
  }
  // Every count is within reach on its own, so what fails is the combination.
  if (text.empty()) {
    text = "no " + config + " with " + ConfigRequestText(request, checkBuffering) +
           ": each is offered, but not all in one config";
  }
  return text;
}

// The EGL error codes run consecutively from EGL_SUCCESS, so the table must keep their order.
// EGL_BAD_ALLOC is 0x3003, three past EGL_SUCCESS, and gives "EGL_BAD_ALLOC (0x3003)". A code
// outside the table is called "EGL error" with its hex value.
std::string Internal::EGLErrorName(long code) {
  static const char* const Names[] = {
      "EGL_SUCCESS",       "EGL_NOT_INITIALIZED",     "EGL_BAD_ACCESS",
      "EGL_BAD_ALLOC",     "EGL_BAD_ATTRIBUTE",       "EGL_BAD_CONFIG",
      "EGL_BAD_CONTEXT",   "EGL_BAD_CURRENT_SURFACE", "EGL_BAD_DISPLAY",
      "EGL_BAD_MATCH",     "EGL_BAD_NATIVE_PIXMAP",   "EGL_BAD_NATIVE_WINDOW",
      "EGL_BAD_PARAMETER", "EGL_BAD_SURFACE",         "EGL_CONTEXT_LOST"};
  char hex[16];
  // The mask keeps the value to eight hex digits even for a negative code where long has 64 bits,
  // so the text needs at most 11 of the 16 bytes.
  std::snprintf(hex, sizeof hex, "0x%04lX", static_cast<unsigned long>(code) & 0xFFFFFFFFul);
  const long first = EGL_SUCCESS;
  const long count = static_cast<long>(sizeof(Names) / sizeof(Names[0]));
  const std::string name =
      code >= first && code < first + count ? Names[code - first] : std::string("EGL error");
  return name + " (" + hex + ")";
}

// Call this right after the EGL call that failed: eglGetError reports the thread's most recent EGL
// call, so another one in between would replace the reason.
bool Internal::RecordEGLFailure(GLFailureKind kind, const std::string& what) {
  // The code is read once and kept, because reading it resets EGL's error to EGL_SUCCESS.
  const EGLint code = eglGetError ? eglGetError() : EGL_SUCCESS;
  // With no EGL library loaded, or no error reported, the failure is still recorded, with code 0
  // and no error name.
  if (code == EGL_SUCCESS) {
    return RecordGLFailure(kind, what, 0);
  }
  return RecordGLFailure(kind, what + ": " + EGLErrorName(code), static_cast<unsigned long>(code));
}

namespace {

// libX11's functions, reached through the library the program's Display came from.
typedef int (*XErrorHandlerFunction)(Display*, XErrorEvent*);
typedef XErrorHandlerFunction (*XSetErrorHandlerFunction)(XErrorHandlerFunction);
typedef int (*XSyncFunction)(Display*, Bool);
typedef int (*XFreeFunction)(void*);
typedef Bool (*XQueryExtensionFunction)(Display*, const char*, int*, int*, int*);

// This and the four pointers below stay null until ReachXLibrary fills them, and are not reset
// afterwards.
void* XLibraryHandle = nullptr;
XSetErrorHandlerFunction SetXErrorHandler = nullptr;
XSyncFunction SyncX = nullptr;
XFreeFunction FreeX = nullptr;
XQueryExtensionFunction QueryXExtension = nullptr;

// A missing name gives null rather than a failure here; ReachXLibrary tests the four pointers
// together.
template <typename Function>
Function XFunction(const char* name) {
  return reinterpret_cast<Function>(dlsym(XLibraryHandle, name));
}

// The display whose errors are caught, the first one caught, and the handler put back after.
Display* TrapDisplay = nullptr;
// Names the call being trapped, for errors whose own request number says nothing useful. Only the
// pointer is kept, so the string must last until EndXErrorTrap.
const char* TrapRequest = nullptr;
bool TrapCaught = false;
XErrorEvent TrapEvent = {};
XErrorHandlerFunction PreviousXHandler = nullptr;

// Xlib runs this for errors on any display in the process, so those of other displays are passed
// to the handler that was there before. For the trapped display the event is copied, as Xlib's
// pointer is not ours to keep, and later errors are swallowed without replacing the first.
int TrapXError(Display* display, XErrorEvent* event) {
  if (display == TrapDisplay) {
    if (!TrapCaught) {
      TrapEvent = *event;
      TrapCaught = true;
    }
    return 0;
  }
  return PreviousXHandler ? PreviousXHandler(display, event) : 0;
}

// Indexed by the core protocol's error codes, 0 to 17. Null for anything higher tells
// EndXErrorTrap to try the GLX range.
const char* CoreXErrorName(int code) {
  static const char* const Names[] = {
      "Success",   "BadRequest", "BadValue",    "BadWindow",   "BadPixmap", "BadAtom",
      "BadCursor", "BadFont",    "BadMatch",    "BadDrawable", "BadAccess", "BadAlloc",
      "BadColor",  "BadGC",      "BadIDChoice", "BadName",     "BadLength", "BadImplementation"};
  return code >= 0 && code < static_cast<int>(sizeof(Names) / sizeof(Names[0])) ? Names[code]
                                                                                : nullptr;
}

// Takes the offset from GLX's first error, not the raw code: 0 is GLXBadContext and 9 is
// GLXBadFBConfig.
const char* GLXErrorName(int code) {
  static const char* const Names[] = {
      "GLXBadContext",       "GLXBadContextState", "GLXBadDrawable",
      "GLXBadPixmap",        "GLXBadContextTag",   "GLXBadCurrentWindow",
      "GLXBadRenderRequest", "GLXBadLargeRequest", "GLXUnsupportedPrivateRequest",
      "GLXBadFBConfig",      "GLXBadPbuffer",      "GLXBadCurrentDrawable",
      "GLXBadWindow",        "GLXBadProfileARB"};
  return code >= 0 && code < static_cast<int>(sizeof(Names) / sizeof(Names[0])) ? Names[code]
                                                                                : nullptr;
}

// Maps GLX minor opcodes to their protocol names. Null for the rest lets EndXErrorTrap fall back
// to the name given to BeginXErrorTrap.
const char* GLXRequestName(int minor) {
  switch (minor) {
  case 3:
    return "X_GLXCreateContext";
  case 4:
    return "X_GLXDestroyContext";
  case 5:
    return "X_GLXMakeCurrent";
  case 16:
    return "X_GLXVendorPrivate";
  case 17:
    return "X_GLXVendorPrivateWithReply";
  case 24:
    return "X_GLXCreateNewContext";
  case 26:
    return "X_GLXMakeContextCurrent";
  case 27:
    return "X_GLXCreatePbuffer";
  case 28:
    return "X_GLXDestroyPbuffer";
  case 34:
    return "X_GLXCreateContextAttribsARB";
  default:
    return nullptr;
  }
}

} // namespace

// Must return true before a trap is begun, since the trap calls these pointers without testing
// them. Repeated calls are cheap: once the handle is held, only the pointers are checked.
bool Internal::ReachXLibrary() {
  if (!XLibraryHandle) {
    // The program's Display came from libX11, so it is loaded already; the handle is kept for
    // the life of the process, as the program's own link to it is.
    void* handle = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    // RTLD_NOLOAD yields a handle only for a library already in the process, so null here means
    // that it still has to be loaded.
    if (!handle) {
      handle = dlopen("libX11.so.6", RTLD_LAZY);
    }
    if (!handle) {
      // Read once into a variable because dlerror clears its message when read, and it may return
      // null.
      const char* const reason = dlerror();
      return RecordGLFailure(
          LibraryLacksFunctions,
          std::string("libX11.so.6 does not load: ") + (reason ? reason : "no reason given"), 0);
    }
    // The handle has to be stored before the lookups, because XFunction reads it. It stays stored
    // if a function is missing, so later calls skip the lookups and fail at the check below again.
    XLibraryHandle = handle;
    SetXErrorHandler = XFunction<XSetErrorHandlerFunction>("XSetErrorHandler");
    SyncX = XFunction<XSyncFunction>("XSync");
    FreeX = XFunction<XFreeFunction>("XFree");
    QueryXExtension = XFunction<XQueryExtensionFunction>("XQueryExtension");
  }
  if (!SetXErrorHandler || !SyncX || !FreeX || !QueryXExtension) {
    return RecordGLFailure(LibraryLacksFunctions,
                           "libX11.so.6 lacks XSetErrorHandler, XSync, XFree or XQueryExtension",
                           0);
  }
  return true;
}

// Accepts null. Before ReachXLibrary has run there is no XFree to call, and the C library's free
// is used in its place.
void Internal::FreeXData(void* data) {
  if (data) {
    if (FreeX) {
      FreeX(data);
    } else {
      std::free(data);
    }
  }
}

// Starts catching X errors for one display. The trap's state is a single set of globals and the
// handler belongs to the whole process, so traps must not nest or overlap between threads; hold
// LibraryLock until EndXErrorTrap.
void Internal::BeginXErrorTrap(Display* display, const char* request) {
  TrapDisplay = display;
  TrapRequest = request;
  TrapCaught = false;
  TrapEvent = {};
  // Installed last, so that an error delivered at once already finds TrapDisplay set and the
  // previous catch cleared.
  PreviousXHandler = SetXErrorHandler(TrapXError);
}

// Ends the trap and returns true if an error was caught. Only then are text and code written;
// glxError is set either way, to -1 unless the error is one of GLX's own, when it holds the offset
// from GLX's first error.
bool Internal::EndXErrorTrap(std::string& text, unsigned long& code, int& glxError) {
  // X errors arrive asynchronously. XSync waits until the server has dealt with the requests sent
  // so far, so their errors reach TrapXError while it is still installed; putting the old handler
  // back first would send them there.
  SyncX(TrapDisplay, False);
  SetXErrorHandler(PreviousXHandler);
  PreviousXHandler = nullptr;
  glxError = -1;
  if (!TrapCaught) {
    TrapDisplay = nullptr;
    return false;
  }
  int glxMajor = 0;
  int glxEvents = 0;
  int glxErrors = 0;
  // The server assigns extension opcodes and error codes at run time, so GLX's are asked for.
  // TrapDisplay is cleared only after this call, which uses it.
  const bool glx = QueryXExtension(TrapDisplay, "GLX", &glxMajor, &glxEvents, &glxErrors);
  TrapDisplay = nullptr;
  const int error = TrapEvent.error_code;
  std::string name;
  if (const char* core = CoreXErrorName(error)) {
    name = core;
  } else if (glx && error >= glxErrors && GLXErrorName(error - glxErrors)) {
    glxError = error - glxErrors;
    name = GLXErrorName(glxError);
  } else {
    name = "error";
  }
  std::string request;
  // The request code of an extension is its major opcode; only when it matches GLX's do the GLX
  // minor numbers apply.
  const bool ofGLX = glx && TrapEvent.request_code == glxMajor;
  const char* const glxRequest = ofGLX ? GLXRequestName(TrapEvent.minor_code) : nullptr;
  if (glxRequest) {
    request = glxRequest;
  } else if (ofGLX && TrapRequest) {
    // NOTE: Mesa's direct rendering reports its own refusals as GLX errors of request 0; the
    // call the layer made is the one in flight.
    request = TrapRequest;
  } else {
    // Any other request is given as major.minor, so major 53 with minor 0 reads "request 53.0".
    request = "request " + std::to_string(TrapEvent.request_code) + "." +
              std::to_string(TrapEvent.minor_code);
  }
  text = "X error " + name + " (" + std::to_string(error) + ") from " + request;
  code = static_cast<unsigned long>(error);
  return true;
}

// Records what is current on the calling thread for both APIs. The GLX and EGL entry points may be
// null when a library is not loaded, so each is tested, and the display and surfaces are read only
// if a context is current.
CurrentContexts Internal::SaveCurrentContexts() {
  CurrentContexts saved;
  if (glXGetCurrentContext && (saved.GLX = glXGetCurrentContext()) != nullptr) {
    saved.GLXDisplay = glXGetCurrentDisplay ? glXGetCurrentDisplay() : nullptr;
    saved.GLXDraw = glXGetCurrentDrawable ? glXGetCurrentDrawable() : 0;
    // Without the separate query, the read drawable is taken to be the draw drawable.
    saved.GLXRead = glXGetCurrentReadDrawable ? glXGetCurrentReadDrawable() : saved.GLXDraw;
  }
  // Saved even when no EGL context is current, because the bound API is thread state of its own
  // that a restore has to put back.
  if (eglQueryAPI) {
    saved.API = eglQueryAPI();
  }
  if (eglGetCurrentContext && (saved.EGL = eglGetCurrentContext()) != nullptr) {
    saved.EGLDisplayed = eglGetCurrentDisplay ? eglGetCurrentDisplay() : nullptr;
    saved.EGLDraw = eglGetCurrentSurface ? eglGetCurrentSurface(EGL_DRAW) : nullptr;
    saved.EGLRead = eglGetCurrentSurface ? eglGetCurrentSurface(EGL_READ) : nullptr;
  }
  return saved;
}

// Releases on the calling thread only. Each API needs the display its context is current on, so
// without one that API is left as it is.
void Internal::ReleaseCurrentContexts() {
  if (glXGetCurrentContext && glXMakeContextCurrent && glXGetCurrentContext()) {
    Display* const display = glXGetCurrentDisplay ? glXGetCurrentDisplay() : nullptr;
    if (display) {
      glXMakeContextCurrent(display, 0, 0, nullptr);
    }
  }
  if (eglGetCurrentContext && eglMakeCurrent && eglGetCurrentContext()) {
    EGLDisplay const display = eglGetCurrentDisplay ? eglGetCurrentDisplay() : nullptr;
    if (display) {
      eglMakeCurrent(display, nullptr, nullptr, nullptr);
    }
  }
}

// Puts back what SaveCurrentContexts recorded, and should run on the same thread, since current
// contexts belong to a thread. The state is read afresh first, so that nothing is released or made
// current when nothing has changed.
void Internal::RestoreCurrentContexts(const CurrentContexts& saved) {
  const CurrentContexts now = SaveCurrentContexts();
  // The drawables are compared as well as the context: the same context moved to another drawable
  // still has to be restored.
  const bool sameGLX = now.GLX == saved.GLX && now.GLXDisplay == saved.GLXDisplay &&
                       now.GLXDraw == saved.GLXDraw && now.GLXRead == saved.GLXRead;
  const bool sameEGL = now.EGL == saved.EGL && now.EGLDisplayed == saved.EGLDisplayed &&
                       now.EGLDraw == saved.EGLDraw && now.EGLRead == saved.EGLRead;
  if (!sameGLX || !sameEGL) {
    // NOTE: GLVND lets one API at a time have a context current on a thread: both are released
    // before either is made current again.
    ReleaseCurrentContexts();
    if (saved.GLX && glXMakeContextCurrent) {
      glXMakeContextCurrent(saved.GLXDisplay, saved.GLXDraw, saved.GLXRead, saved.GLX);
    }
    if (saved.EGL && eglMakeCurrent) {
      // saved.EGL was read while saved.API was bound, so that API is bound again before the
      // context is made current.
      if (eglBindAPI && saved.API) {
        eglBindAPI(saved.API);
      }
      eglMakeCurrent(saved.EGLDisplayed, saved.EGLDraw, saved.EGLRead, saved.EGL);
    }
  }
  // Outside the block above because the bound API can differ while both contexts are unchanged. A
  // saved API of 0 means it could not be read, and is left alone.
  if (eglQueryAPI && eglBindAPI && saved.API && eglQueryAPI() != saved.API) {
    eglBindAPI(saved.API);
  }
}

namespace {

// The API and kind the registry was last made ready for by an activation.
thread_local ContextAPI ReadiedAPI = ContextAPI::NoAPI;

} // namespace

// Keeps the registry's functions matched to the context just activated. It does nothing until the
// program has asked for those functions, and reloads them only when the API or the kind of context
// differs from what they were readied for.
void Internal::ReadyRegistryFor(ContextAPI api) {
  if (!RegistryFunctionsRequested()) {
    return;
  }
  int major = 0;
  int minor = 0;
  int flags = 0;
  int mask = 0;
  const bool known = ReadCurrentContextKind(major, minor, flags, mask);
  // All three conditions are needed: moving from GLX to EGL reloads even at the same version, and
  // a kind that cannot be read is treated as changed. ReadiedAPI is per thread, so a thread's
  // first activation loads too.
  if (ReadiedAPI == api && known && RegistryDescribesKind(major, minor, flags, mask)) {
    return;
  }
  // A failed load is remembered as NoAPI, so that the next activation tries again instead of
  // taking the registry as ready.
  ReadiedAPI = LoadGLFunctions() ? api : ContextAPI::NoAPI;
}

// The swap interval.

namespace {

// What SetSwapInterval last set through eglSwapInterval, and for which surface: EGL cannot be
// asked.
struct EGLInterval {
  EGLDisplay Display;
  EGLSurface Surface;
  int Interval;
};
// Holds at most one entry per display and surface, and is read and changed under LibraryLock.
std::vector<EGLInterval> EGLIntervals;

// The EXT function returns nothing, so a refusal shows only as an X error and needs the trap; the
// MESA one returns a status that can be tested directly.
typedef void (*SwapIntervalEXTFunction)(Display*, GLXDrawable, int);
typedef int (*SwapIntervalMESAFunction)(unsigned);
typedef int (*GetSwapIntervalMESAFunction)(void);

// Which way the current context's interval is set and read; false, with the reason recorded,
// when none serves.
enum class SwapWay { GLXEXT, GLXMESA, EGL };

// Looks at GLX first, then EGL, and goes by which one has a context current on this thread.
// extensions is filled only for GLX, where SetSwapInterval searches it again for adaptive support.
bool SwapWayOf(SwapWay& way, std::string& extensions) {
  if (!glXGetCurrentContext && !eglGetCurrentContext) {
    return RecordGLFailure(LibraryNotLoaded, "no OpenGL library is loaded", 0);
  }
  if (glXGetCurrentContext && glXGetCurrentContext()) {
    Display* const display = glXGetCurrentDisplay ? glXGetCurrentDisplay() : nullptr;
    // Screen 0 is used when the context's own screen cannot be asked for.
    int screen = 0;
    if (glXQueryContext) {
      glXQueryContext(display, glXGetCurrentContext(), GLX_SCREEN, &screen);
    }
    const char* const list =
        display && glXQueryExtensionsString ? glXQueryExtensionsString(display, screen) : nullptr;
    extensions = list ? list : "";
    // Tried before MESA's, so where both are offered a negative interval can still work; the MESA
    // way refuses it.
    if (ExtensionListed(extensions, "GLX_EXT_swap_control")) {
      way = SwapWay::GLXEXT;
      return true;
    }
    if (ExtensionListed(extensions, "GLX_MESA_swap_control")) {
      way = SwapWay::GLXMESA;
      return true;
    }
    return RecordGLFailure(ExtensionMissing,
                           "neither GLX_EXT_swap_control nor GLX_MESA_swap_control is offered", 0);
  }
  if (eglGetCurrentContext && eglGetCurrentContext()) {
    if (!eglSwapInterval) {
      return RecordGLFailure(LibraryLacksFunctions, "the EGL library lacks eglSwapInterval", 0);
    }
    way = SwapWay::EGL;
    return true;
  }
  return RecordGLFailure(NothingCurrent, "no context is current on this thread", 0);
}

// Null means that the reason is already recorded, so a caller need only return false. It must be
// called after the extension was found listed, as its message says so.
template <typename Function>
Function SwapFunction(const char* name, const char* extension) {
  const Function function = LookUpGLFunction<Function>(name);
  if (!function) {
    RecordGLFailure(ExtensionMissing,
                    std::string(name) + " is not found, though " + extension + " is offered", 0);
  }
  return function;
}

} // namespace

// A null surface forgets all of the display's intervals. Without this, a new surface given the
// same handle as a destroyed one would be reported with the old interval.
void Internal::ForgetEGLSwapIntervals(EGLDisplay display, EGLSurface surface) {
  const LibraryLock lock;
  EGLIntervals.erase(std::remove_if(EGLIntervals.begin(), EGLIntervals.end(),
                                    [display, surface](const EGLInterval& kept) {
                                      return kept.Display == display &&
                                             (!surface || kept.Surface == surface);
                                    }),
                     EGLIntervals.end());
}

// Sets the interval for the drawable or surface current on this thread, by the way SwapWayOf
// picks. A negative interval asks for adaptive swaps, which only the EXT way can carry out, and
// then only with the tear extension.
bool SetSwapInterval(int interval) {
  const OperationReport report;
  SwapWay way = SwapWay::EGL;
  std::string extensions;
  if (!SwapWayOf(way, extensions)) {
    return false;
  }
  if (way == SwapWay::GLXEXT) {
    if (interval < 0 && !ExtensionListed(extensions, "GLX_EXT_swap_control_tear")) {
      return RecordGLFailure(ExtensionMissing,
                             "GLX_EXT_swap_control_tear is not offered: the adaptive swap "
                             "interval " +
                                 std::to_string(interval) + " needs it",
                             0);
    }
    const auto set =
        SwapFunction<SwapIntervalEXTFunction>("glXSwapIntervalEXT", "GLX_EXT_swap_control");
    Display* const display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable ? glXGetCurrentDrawable() : 0;
    // SwapFunction has recorded the reason by now.
    if (!set) {
      return false;
    }
    if (!drawable) {
      return RecordGLFailure(SwapIntervalRefused,
                             "the current GLX context has no drawable to set the swap interval of",
                             0);
    }
    // Done before the trap, which calls libX11's functions without testing them.
    if (!ReachXLibrary()) {
      return false;
    }
    // Held from here to the return, because the trap's globals must not be shared with another
    // thread's trap.
    const LibraryLock lock;
    BeginXErrorTrap(display, "X_GLXVendorPrivate");
    set(display, drawable, interval);
    std::string text;
    unsigned long code = 0;
    int glxError = -1;
    // The error surfaces here and not at the call, since EndXErrorTrap is what waits for the
    // server's answer.
    if (EndXErrorTrap(text, code, glxError)) {
      return RecordGLFailure(
          SwapIntervalRefused,
          "the driver refused the swap interval " + std::to_string(interval) + ": " + text, code);
    }
    ClearGLFailure();
    return true;
  }
  if (way == SwapWay::GLXMESA) {
    if (interval < 0) {
      return RecordGLFailure(ExtensionMissing,
                             "GLX_EXT_swap_control_tear is not offered: the adaptive swap "
                             "interval " +
                                 std::to_string(interval) + " needs it",
                             0);
    }
    const auto set =
        SwapFunction<SwapIntervalMESAFunction>("glXSwapIntervalMESA", "GLX_MESA_swap_control");
    if (!set) {
      return false;
    }
    // The cast loses nothing, as negative intervals were refused above. Zero means success.
    const int result = set(static_cast<unsigned>(interval));
    if (result != 0) {
      return RecordGLFailure(SwapIntervalRefused,
                             "the driver refused the swap interval " + std::to_string(interval) +
                                 ": glXSwapIntervalMESA answered " + std::to_string(result),
                             static_cast<unsigned long>(result));
    }
    ClearGLFailure();
    return true;
  }
  if (interval < 0) {
    return RecordGLFailure(
        SwapIntervalRefused,
        "EGL has no adaptive swap interval: " + std::to_string(interval) + " was asked for", 0);
  }
  EGLDisplay const display = eglGetCurrentDisplay();
  EGLSurface const surface = eglGetCurrentSurface(EGL_DRAW);
  if (!eglSwapInterval(display, interval)) {
    return RecordEGLFailure(SwapIntervalRefused, "eglSwapInterval refused the swap interval " +
                                                     std::to_string(interval));
  }
  // EGL clamps the interval to what the surface's config allows.
  int kept = interval;
  // The surface gives only its config's ID, so the handle has to be looked up before the limits
  // can be read.
  EGLint configID = 0;
  EGLint found = 0;
  EGLConfig config = nullptr;
  if (eglQuerySurface && eglChooseConfig && eglGetConfigAttrib && surface &&
      eglQuerySurface(display, surface, EGL_CONFIG_ID, &configID)) {
    // When EGL_CONFIG_ID is in the list, eglChooseConfig matches by it alone, so exactly one
    // config is expected.
    const EGLint byID[] = {EGL_CONFIG_ID, configID, EGL_NONE};
    EGLint lowest = 0;
    EGLint highest = 0;
    if (eglChooseConfig(display, byID, &config, 1, &found) && found == 1 &&
        eglGetConfigAttrib(display, config, EGL_MIN_SWAP_INTERVAL, &lowest) &&
        eglGetConfigAttrib(display, config, EGL_MAX_SWAP_INTERVAL, &highest)) {
      // With limits 0 and 4, a request for 10 is kept as 4. If a query above fails, the interval
      // is kept as requested.
      kept = std::min(std::max(kept, static_cast<int>(lowest)), static_cast<int>(highest));
    }
  }
  {
    const LibraryLock lock;
    auto known = std::find_if(EGLIntervals.begin(), EGLIntervals.end(), [&](const EGLInterval& at) {
      return at.Display == display && at.Surface == surface;
    });
    // An existing entry is updated in place, which keeps one entry per surface.
    if (known == EGLIntervals.end()) {
      EGLIntervals.push_back({display, surface, kept});
    } else {
      known->Interval = kept;
    }
  }
  ClearGLFailure();
  return true;
}

// Reads the interval back by the same way SetSwapInterval would use. interval is written only when
// the result is true.
bool SwapInterval(int& interval) {
  const OperationReport report;
  SwapWay way = SwapWay::EGL;
  std::string extensions;
  if (!SwapWayOf(way, extensions)) {
    return false;
  }
  if (way == SwapWay::GLXEXT) {
    Display* const display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable ? glXGetCurrentDrawable() : 0;
    if (!drawable || !glXQueryDrawable) {
      return RecordGLFailure(SwapIntervalRefused,
                             "the current GLX context has no drawable to read the swap interval of",
                             0);
    }
    // glXQueryDrawable returns nothing, so value starts at 0 in case it is left unwritten.
    unsigned value = 0;
    glXQueryDrawable(display, drawable, GLX_SWAP_INTERVAL_EXT, &value);
    interval = static_cast<int>(value);
    // NOTE: an adaptive interval is read back as its magnitude with GLX_LATE_SWAPS_TEAR_EXT set.
    ClearGLFailure();
    return true;
  }
  if (way == SwapWay::GLXMESA) {
    const auto get = SwapFunction<GetSwapIntervalMESAFunction>("glXGetSwapIntervalMESA",
                                                               "GLX_MESA_swap_control");
    if (!get) {
      return false;
    }
    interval = get();
    ClearGLFailure();
    return true;
  }
  EGLDisplay const display = eglGetCurrentDisplay();
  EGLSurface const surface = eglGetCurrentSurface(EGL_DRAW);
  // A swap interval of 1 is EGL's initial state, so it is the answer for a surface with no entry.
  int answer = 1;
  {
    // The lock covers only the search; the answer is copied out before it is released.
    const LibraryLock lock;
    for (const EGLInterval& known : EGLIntervals) {
      if (known.Display == display && known.Surface == surface) {
        answer = known.Interval;
      }
    }
  }
  interval = answer;
  ClearGLFailure();
  return true;
}

} // namespace OpenGL
