/*
 * Picks GLX framebuffer configs, makes contexts and pbuffers from them, and makes contexts current
 * on the calling thread. A config chosen for a request goes on to context creation, which takes
 * the attribute-based path when the screen offers it and the older glXCreateNewContext path
 * otherwise. The X server can refuse a request with an error that arrives apart from the call's
 * return value, so creation and activation look at both, between BeginXErrorTrap and EndXErrorTrap
 * and under the LibraryLock. A failure is recorded with RecordGLFailure and reported as false,
 * null or 0, and a success clears the record last.
 */
#include "OpenGL.h"
#include "LayerShared.h"
#include "LinuxContextRules.h"
#include "LinuxShared.h"
#include "PropertyRules.h"
#include "RegistryTables.h"
#include "RequestRules.h"

#include <string>
#include <vector>

namespace OpenGL {

using namespace Internal;

namespace {

// Matches glXCreateContextAttribsARB, which is looked up at run time. The second GLXContext is the
// one to share with, and the Bool asks for direct rendering.
typedef GLXContext (*CreateContextAttribsFunction)(Display*, GLXFBConfig, GLXContext, Bool,
                                                   const int*);

// X's own error codes the refusals are told by.
constexpr unsigned long XBadValue = 2;
constexpr unsigned long XBadMatch = 8;
// GLX numbers its errors from the extension's own base, so 0 is a real error here. That is why
// glxError starts at -1 wherever a trap is read: a 0 left over would pass for a bad context.
constexpr int GLXBadContextError = 0;
constexpr int GLXBadFBConfigError = 9;
constexpr int GLXBadProfileError = 13;

// The GLX entry points are pointers that stay null when the library lacks them. Callers test this
// before the first GLX call, and a true result also means that ReachXLibrary succeeded.
bool GLXFunctionsPresent() {
  if (!glXChooseFBConfig || !glXGetFBConfigs || !glXGetFBConfigAttrib ||
      !glXQueryExtensionsString || !glXCreateNewContext || !glXMakeContextCurrent ||
      !glXDestroyContext || !glXGetCurrentContext || !glXGetCurrentDisplay ||
      !glXGetCurrentDrawable || !glXCreatePbuffer || !glXDestroyPbuffer) {
    return RecordGLFailure(LibraryLacksFunctions,
                           "the GL library lacks the GLX config and context functions", 0);
  }
  return ReachXLibrary();
}

// The null test comes first because ScreenCount reads through the display. Screens count from 0:
// on a display with 2 screens, 0 and 1 pass and 2 is refused.
bool CheckDisplay(Display* display, int screen) {
  if (!display) {
    return RecordGLFailure(InvalidRequest, "the display is not valid", 0);
  }
  if (screen < 0 || screen >= ScreenCount(display)) {
    return RecordGLFailure(InvalidRequest,
                           "screen " + std::to_string(screen) + " is not one of the display's (" +
                               std::to_string(ScreenCount(display)) + ")",
                           0);
  }
  return true;
}

std::string ScreenExtensions(Display* display, int screen) {
  const char* const list = glXQueryExtensionsString(display, screen);
  // A std::string must not be built from a null pointer, so a missing list becomes an empty one,
  // in which no extension is found.
  return list ? list : "";
}

// Either name is enough. ChooseGLXConfig asks this before it requests samples, and FactsOf before
// it reads them.
bool MultisampleOffered(const std::string& extensions) {
  return ExtensionListed(extensions, "GLX_ARB_multisample") ||
         ExtensionListed(extensions, "GLX_EXT_multisample");
}

bool SRGBOffered(const std::string& extensions) {
  return ExtensionListed(extensions, "GLX_ARB_framebuffer_sRGB") ||
         ExtensionListed(extensions, "GLX_EXT_framebuffer_sRGB");
}

// A query that fails reads as 0, the same as a feature the config lacks: a bit test on it is false
// and a size is none. Callers therefore need no error path of their own.
int ConfigAttribute(Display* display, GLXFBConfig config, int attribute) {
  int value = 0;
  return glXGetFBConfigAttrib(display, config, attribute, &value) == Success ? value : 0;
}

// Describes one config in the form ConfigShortfall and UnmetConfigText take. The places in Counts
// are fixed: colour, alpha, depth, stencil, samples.
ConfigFacts FactsOf(Display* display, GLXFBConfig config, const std::string& extensions) {
  ConfigFacts facts;
  // Both attributes are bit masks, so each is tested for its bit and not for equality; a config
  // that also offers pbuffers still counts as usable.
  facts.Usable = (ConfigAttribute(display, config, GLX_RENDER_TYPE) & GLX_RGBA_BIT) != 0 &&
                 (ConfigAttribute(display, config, GLX_DRAWABLE_TYPE) & GLX_WINDOW_BIT) != 0;
  facts.DoubleBuffered = ConfigAttribute(display, config, GLX_DOUBLEBUFFER) != 0;
  // The colour count is the sum of three channels without alpha: 8 + 8 + 8 gives 24, and 5 + 6 + 5
  // gives 16.
  facts.Counts[0] = ConfigAttribute(display, config, GLX_RED_SIZE) +
                    ConfigAttribute(display, config, GLX_GREEN_SIZE) +
                    ConfigAttribute(display, config, GLX_BLUE_SIZE);
  facts.Counts[1] = ConfigAttribute(display, config, GLX_ALPHA_SIZE);
  facts.Counts[2] = ConfigAttribute(display, config, GLX_DEPTH_SIZE);
  facts.Counts[3] = ConfigAttribute(display, config, GLX_STENCIL_SIZE);
  // Without the extension, or without a sample buffer, Counts[4] keeps the value a new ConfigFacts
  // has.
  if (MultisampleOffered(extensions) && ConfigAttribute(display, config, GLX_SAMPLE_BUFFERS) > 0) {
    facts.Counts[4] = ConfigAttribute(display, config, GLX_SAMPLES);
  }
  facts.SRGB = SRGBOffered(extensions) &&
               ConfigAttribute(display, config, GLX_FRAMEBUFFER_SRGB_CAPABLE_ARB) != 0;
  return facts;
}

// Builds the name and value pairs for glXChooseFBConfig, where the sizes are minimums. The
// division rounds down: 16 colour bits ask 5 of each channel, so a 5-5-5 config gets through with
// a sum of 15, and only the later check of the sum can turn it away.
std::vector<int> ConfigAttributes(const GLContextRequest& request) {
  // Each colour channel asks a third of the colour bits, so that glXChooseFBConfig sorts the
  // deeper configs first; the sum is checked on each config after.
  const int channel = request.ColorBits / 3;
  // GLX_DOUBLEBUFFER is matched exactly and is given in both cases; left out, it would let configs
  // of either kind through.
  std::vector<int> attributes = {GLX_X_RENDERABLE,  True,
                                 GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT,
                                 GLX_RENDER_TYPE,   GLX_RGBA_BIT,
                                 GLX_DOUBLEBUFFER,  request.DoubleBuffered ? True : False,
                                 GLX_RED_SIZE,      channel,
                                 GLX_GREEN_SIZE,    channel,
                                 GLX_BLUE_SIZE,     channel,
                                 GLX_ALPHA_SIZE,    request.AlphaBits,
                                 GLX_DEPTH_SIZE,    request.DepthBits,
                                 GLX_STENCIL_SIZE,  request.StencilBits};
  // Added only on request, because an attribute the server does not know makes the whole choice
  // fail. ChooseGLXConfig has by then made sure that the extension is there; the same holds for
  // sRGB below.
  if (request.Samples > 0) {
    attributes.insert(attributes.end(), {GLX_SAMPLE_BUFFERS, 1, GLX_SAMPLES, request.Samples});
  }
  if (request.SRGB) {
    attributes.insert(attributes.end(), {GLX_FRAMEBUFFER_SRGB_CAPABLE_ARB, True});
  }
  // None ends the list for GLX, so nothing may be appended after it.
  attributes.push_back(None);
  return attributes;
}

// Why no config of the screen meets the request, found by describing them all.
std::string UnmetText(Display* display, int screen, const GLContextRequest& request,
                      const std::string& extensions) {
  int count = 0;
  GLXFBConfig* const configs = glXGetFBConfigs(display, screen, &count);
  std::vector<ConfigFacts> all;
  // A null array leaves the list empty whatever the count says, and UnmetConfigText then works
  // from no configs at all.
  for (int index = 0; configs && index < count; ++index) {
    all.push_back(FactsOf(display, configs[index], extensions));
  }
  FreeXData(configs);
  return UnmetConfigText(all, request, true, "GLX",
                         "no GLX config of screen " + std::to_string(screen) +
                             " draws OpenGL in RGBA to windows");
}

// The screen of a config, or -1 when it is none of the display's configs. A config has no
// attribute that names its screen: each screen's configs are searched for it.
int ConfigScreen(Display* display, GLXFBConfig config) {
  // Compares the handles themselves, screen by screen, and stops at the first match. The array is
  // freed before the result is looked at, so both ways out of the loop body release it.
  for (int screen = 0; screen < ScreenCount(display); ++screen) {
    int count = 0;
    GLXFBConfig* const configs = glXGetFBConfigs(display, screen, &count);
    bool found = false;
    for (int index = 0; configs && index < count && !found; ++index) {
      found = configs[index] == config;
    }
    FreeXData(configs);
    if (found) {
      return screen;
    }
  }
  return -1;
}

// Turns one refused attempt into a failure kind; the order of the tests matters. Without a trapped
// error, code and glxError mean nothing, so that case goes first. A bad context is blamed on
// sharing only if the request shares: otherwise it falls through to the last branch, unless its
// code is one of those tested before it.
void RecordRefusal(const GLContextRequest& request, int major, int minor, bool caught,
                   const std::string& text, unsigned long code, int glxError) {
  const std::string kind = ContextKindText(request, major, minor);
  if (!caught) {
    RecordGLFailure(ContextRefused, "the driver refused version " + kind, 0);
  } else if (request.ShareWith && glxError == GLXBadContextError) {
    RecordGLFailure(ShareRefused, "the context to share with is not a live context: " + text, code);
  } else if (glxError == GLXBadProfileError) {
    RecordGLFailure(VersionRefused,
                    std::string("the driver refused the ") + ProfileName(request) +
                        " profile of version " + std::to_string(major) + "." +
                        std::to_string(minor) + ": " + text,
                    code);
  } else if (code == XBadMatch || code == XBadValue || glxError == GLXBadFBConfigError) {
    RecordGLFailure(VersionRefused, "the driver refused version " + kind + ": " + text, code);
  } else {
    RecordGLFailure(ContextRefused, "the driver refused version " + kind + ": " + text, code);
  }
}

// Builds the attribute list for one version. It relies on ContextPathMeets having refused a core
// profile or robust access that the screen's extensions cannot give.
std::vector<int> ContextAttributes(const GLContextRequest& request, int major, int minor,
                                   const std::string& extensions) {
  std::vector<int> attributes = {GLX_CONTEXT_MAJOR_VERSION_ARB, major,
                                 GLX_CONTEXT_MINOR_VERSION_ARB, minor};
  // Profiles exist from OpenGL 3.2 on: a request for 3.1 gets no mask, one for 3.2 does if the
  // extension is listed.
  if (VersionAtLeast(major, minor, 3, 2) &&
      ExtensionListed(extensions, "GLX_ARB_create_context_profile")) {
    attributes.insert(attributes.end(),
                      {GLX_CONTEXT_PROFILE_MASK_ARB,
                       request.Profile == CoreProfile ? GLX_CONTEXT_CORE_PROFILE_BIT_ARB
                                                      : GLX_CONTEXT_COMPATIBILITY_PROFILE_BIT_ARB});
  }
  // The flags are bits of a single attribute, so they are joined first; when none is set the
  // attribute is left out.
  const int flags = (request.ForwardCompatible ? GLX_CONTEXT_FORWARD_COMPATIBLE_BIT_ARB : 0) |
                    (request.Debug ? GLX_CONTEXT_DEBUG_BIT_ARB : 0) |
                    (request.RobustAccess ? GLX_CONTEXT_ROBUST_ACCESS_BIT_ARB : 0);
  if (flags) {
    attributes.insert(attributes.end(), {GLX_CONTEXT_FLAGS_ARB, flags});
  }
  // Robust access goes with the strategy that a reset loses the context, so the two are always
  // asked for together.
  if (request.RobustAccess) {
    attributes.insert(attributes.end(),
                      {GLX_CONTEXT_RESET_NOTIFICATION_STRATEGY_ARB, GLX_LOSE_CONTEXT_ON_RESET_ARB});
  }
  // Unlike robust access, this is a wish: where the extension is missing it is dropped and the
  // context is made without it.
  if (request.NoError && ExtensionListed(extensions, "GLX_ARB_create_context_no_error")) {
    attributes.insert(attributes.end(), {GLX_CONTEXT_OPENGL_NO_ERROR_ARB, True});
  }
  attributes.push_back(None);
  return attributes;
}

// Tries the versions in the order RequestedVersions gives and returns the first context made
// without an X error. Each refusal is recorded as it happens, so after the loop the record holds
// the last one.
GLXContext MakeContextWithAttributes(Display* display, GLXFBConfig config,
                                     const GLContextRequest& request,
                                     CreateContextAttribsFunction create,
                                     const std::string& extensions) {
  const std::vector<std::pair<int, int>> versions = RequestedVersions(request);
  for (const auto& [major, minor] : versions) {
    const std::vector<int> attributes = ContextAttributes(request, major, minor, extensions);
    // Each attempt has a trap of its own, so an error from one version is not held against the
    // next.
    BeginXErrorTrap(display, "X_GLXCreateContextAttribsARB");
    GLXContext context = create(display, config, static_cast<GLXContext>(request.ShareWith), True,
                                attributes.data());
    std::string text;
    unsigned long code = 0;
    int glxError = -1;
    const bool caught = EndXErrorTrap(text, code, glxError);
    if (context && !caught) {
      return context;
    }
    // A handle can come back even though the server raised an error; it is given up here before
    // the next version is tried.
    if (context) {
      glXDestroyContext(display, context);
    }
    RecordRefusal(request, major, minor, caught, text, code, glxError);
  }
  // When several versions were tried, the last refusal alone would mislead. Its kind and code are
  // kept, and its text is put behind a statement that covers them all.
  if (versions.size() > 1) {
    const GLFailure last = LastGLFailure();
    RecordGLFailure(last.Kind,
                    std::string("the driver gives no ") + ProfileName(request) +
                        "-profile context of any version: " + last.Text,
                    last.Code);
  }
  return nullptr;
}

// Whether the way the context will be made can give what is asked.
bool ContextPathMeets(const GLContextRequest& request, bool attributes,
                      const std::string& extensions) {
  // On the attribute path only a core profile and robust access need further extensions. A
  // compatibility request passes without the profile extension, and ContextAttributes then leaves
  // the mask out.
  if (attributes) {
    if (request.Profile == CoreProfile &&
        !ExtensionListed(extensions, "GLX_ARB_create_context_profile")) {
      return RecordGLFailure(ExtensionMissing,
                             "GLX_ARB_create_context_profile is not offered: a core-profile "
                             "context needs it",
                             0);
    }
    if (request.RobustAccess && !ExtensionListed(extensions, "GLX_ARB_create_context_robustness")) {
      return RecordGLFailure(ExtensionMissing,
                             "GLX_ARB_create_context_robustness is not offered: a context with "
                             "robust access needs it",
                             0);
    }
    return true;
  }
  // On the legacy path, a null from CreateContextNeed means that nothing in the request depends on
  // GLX_ARB_create_context.
  if (const char* needs = CreateContextNeed(request)) {
    return RecordGLFailure(
        ExtensionMissing,
        std::string("GLX_ARB_create_context is not offered: ") + needs + " needs it", 0);
  }
  return true;
}

// Makes the context current on a 1 by 1 pbuffer of the config (without a drawable where the
// config offers none) for as long as the work takes, then gives the thread its own current
// contexts back; false when it could not be made current.
template <typename Work>
bool WhileCurrent(Display* display, GLXFBConfig config, GLXContext context, Work work) {
  // Saved before anything is changed, since the steps below release what the thread has current.
  const CurrentContexts saved = SaveCurrentContexts();
  GLXPbuffer pbuffer = 0;
  if (ConfigAttribute(display, config, GLX_DRAWABLE_TYPE) & GLX_PBUFFER_BIT) {
    const int size[] = {GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None};
    BeginXErrorTrap(display, "X_GLXCreatePbuffer");
    pbuffer = glXCreatePbuffer(display, config, size);
    std::string text;
    unsigned long code = 0;
    int glxError = -1;
    // The id of a pbuffer can be nonzero although the server refused it. It is then destroyed and
    // set to 0, and the attempt goes on without a drawable.
    if (EndXErrorTrap(text, code, glxError) && pbuffer) {
      glXDestroyPbuffer(display, pbuffer);
      pbuffer = 0;
    }
  }
  ReleaseCurrentContexts();
  BeginXErrorTrap(display, "X_GLXMakeContextCurrent");
  const bool made = glXMakeContextCurrent(display, pbuffer, pbuffer, context);
  std::string text;
  unsigned long code = 0;
  int glxError = -1;
  const bool caught = EndXErrorTrap(text, code, glxError);
  // The return value, the trap and the context now current must all agree before the work runs;
  // otherwise its GL calls could reach no context or another one.
  const bool current = made && !caught && glXGetCurrentContext() == context;
  if (current) {
    work();
  }
  // Runs whether or not the work did. The context is released before the thread's own are
  // restored, and the pbuffer is destroyed only once it is no longer current.
  glXMakeContextCurrent(display, None, None, nullptr);
  RestoreCurrentContexts(saved);
  if (pbuffer) {
    glXDestroyPbuffer(display, pbuffer);
  }
  return current;
}

// glXCreateNewContext takes no version, so the driver decides which one it gives. The context is
// made first, its version is read from it, and it is destroyed again if that is too low.
GLXContext MakeLegacyContext(Display* display, GLXFBConfig config,
                             const GLContextRequest& request) {
  BeginXErrorTrap(display, "X_GLXCreateNewContext");
  GLXContext context = glXCreateNewContext(display, config, GLX_RGBA_TYPE,
                                           static_cast<GLXContext>(request.ShareWith), True);
  std::string text;
  unsigned long code = 0;
  int glxError = -1;
  const bool caught = EndXErrorTrap(text, code, glxError);
  if (!context || caught) {
    if (context) {
      glXDestroyContext(display, context);
    }
    if (request.ShareWith && caught && glxError == GLXBadContextError) {
      RecordGLFailure(ShareRefused, "the context to share with is not a live context: " + text,
                      code);
    } else {
      RecordGLFailure(ContextRefused,
                      "glXCreateNewContext failed" + (caught ? ": " + text : std::string()), code);
    }
    return nullptr;
  }
  // A request for the highest version sets no minimum, so whatever the driver gave is accepted
  // without reading its version.
  if (request.MajorVersion == HighestGLVersion) {
    return context;
  }
  int major = 0;
  int minor = 0;
  // glGetString answers only for a current context, hence the detour through WhileCurrent. A false
  // result means the version was never read, and the failure text below tells the two cases apart.
  const bool read = WhileCurrent(display, config, context, [&]() {
    ParseVersionNumbers(DriverText(glGetString ? glGetString(GL_VERSION) : nullptr), major, minor);
  });
  // If 2.1 was asked for, a driver that gives 3.0 passes, while one that gives 1.4 has its context
  // destroyed.
  if (read && VersionAtLeast(major, minor, request.MajorVersion, request.MinorVersion)) {
    return context;
  }
  glXDestroyContext(display, context);
  RecordGLFailure(ExtensionMissing,
                  read ? "GLX_ARB_create_context is not offered, and the driver's legacy context "
                         "is OpenGL " +
                             std::to_string(major) + "." + std::to_string(minor) + ": " +
                             ContextKindText(request, request.MajorVersion, request.MinorVersion) +
                             " was asked for"
                       : "GLX_ARB_create_context is not offered, and the driver's legacy context "
                         "could not be made current to read its version",
                  0);
  return nullptr;
}

} // namespace

// Writes config only on success; on a failure the caller's value stays as it was. The handle
// belongs to the display and is not for the caller to free.
bool ChooseGLXConfig(Display* display, int screen, const GLContextRequest& request,
                     GLXFBConfig& config) {
  const OperationReport report;
  if (!CheckDisplay(display, screen) || !CheckContextRequest(request, false)) {
    return false;
  }
  const LibraryLock lock;
  if (!LoadGLLibraries() || !GLXFunctionsPresent()) {
    return false;
  }
  const std::string extensions = ScreenExtensions(display, screen);
  // Tested before the search, so that a missing extension is reported as such and not as a lack of
  // fitting configs.
  if (request.Samples > 0 && !MultisampleOffered(extensions)) {
    return RecordGLFailure(ExtensionMissing,
                           "GLX_ARB_multisample is not offered: a config with samples needs it", 0);
  }
  if (request.SRGB && !SRGBOffered(extensions)) {
    return RecordGLFailure(
        ExtensionMissing,
        "GLX_ARB_framebuffer_sRGB is not offered: an sRGB-capable config needs it", 0);
  }
  const std::vector<int> attributes = ConfigAttributes(request);
  int count = 0;
  GLXFBConfig* const configs = glXChooseFBConfig(display, screen, attributes.data(), &count);
  GLXFBConfig found = nullptr;
  // glXChooseFBConfig returns its matches sorted by preference, so the first one that passes the
  // finer checks is taken.
  for (int index = 0; configs && index < count && !found; ++index) {
    const ConfigFacts facts = FactsOf(display, configs[index], extensions);
    if (facts.Usable && ConfigShortfall(facts, request, true).empty()) {
      found = configs[index];
    }
  }
  // This frees only the array. The handle kept in found stays valid, because the config itself
  // belongs to the display.
  FreeXData(configs);
  if (!found) {
    return RecordGLFailure(NoPixelFormat, UnmetText(display, screen, request, extensions), 0);
  }
  config = found;
  ClearGLFailure();
  return true;
}

// Returns a context that is not left current: WhileCurrent gives the thread back what it had. The
// caller activates it with ActivateGLXContext and gives it up with DestroyGLXContext.
GLXContext CreateGLXContextFor(Display* display, GLXFBConfig config,
                               const GLContextRequest& request) {
  const OperationReport report;
  if (!display) {
    RecordGLFailure(InvalidRequest, "the display is not valid", 0);
    return nullptr;
  }
  if (!config) {
    RecordGLFailure(InvalidRequest, "the config is null", 0);
    return nullptr;
  }
  if (!CheckContextRequest(request, false)) {
    return nullptr;
  }
  // As in CreateGLContextFor: no other thread loads or unloads the libraries meanwhile, and the
  // X error handler is the layer's only while it holds the lock.
  const LibraryLock lock;
  if (!LoadGLLibraries() || !GLXFunctionsPresent()) {
    return nullptr;
  }
  // Extensions are listed per screen, so the config's screen has to be known first. The search
  // also keeps a foreign handle from being passed on to GLX.
  const int screen = ConfigScreen(display, config);
  if (screen < 0) {
    RecordGLFailure(InvalidRequest, "the config is not one of the display's", 0);
    return nullptr;
  }
  const std::string extensions = ScreenExtensions(display, screen);
  // The list is asked first, because GLX may hand out a pointer even for a function the screen
  // does not support. A null create, for either reason, selects the legacy path.
  const auto create =
      ExtensionListed(extensions, "GLX_ARB_create_context")
          ? LookUpGLFunction<CreateContextAttribsFunction>("glXCreateContextAttribsARB")
          : nullptr;
  if (!ContextPathMeets(request, create != nullptr, extensions)) {
    return nullptr;
  }
  GLXContext context = create
                           ? MakeContextWithAttributes(display, config, request, create, extensions)
                           : MakeLegacyContext(display, config, request);
  if (!context) {
    return nullptr;
  }
  // The flags describe the context the caller gets; one that cannot be made current leaves them
  // to the next one.
  if (FirstContextPending &&
      WhileCurrent(display, config, context, []() { RecordFirstContextProperties(); })) {
    // Cleared only after the properties were recorded. A context that could not be made current
    // still goes to the caller.
    FirstContextPending = false;
  }
  // Also wipes the refusals recorded for versions that were tried before one succeeded.
  ClearGLFailure();
  // Its first activation makes the registry's functions and flags ready for it.
  RequestRegistryFunctions();
  return context;
}

// Loads no library itself: one must already be loaded, as it is after a config was chosen. The
// caller releases the result with DestroyGLXPbuffer.
GLXPbuffer CreateGLXPbuffer(Display* display, GLXFBConfig config, int width, int height) {
  const OperationReport report;
  if (!display || !config) {
    RecordGLFailure(InvalidRequest, display ? "the config is null" : "the display is not valid", 0);
    return 0;
  }
  if (width < 1 || height < 1) {
    RecordGLFailure(InvalidRequest,
                    "a pbuffer of " + std::to_string(width) + " by " + std::to_string(height) +
                        " pixels was asked for; each side is at least 1",
                    0);
    return 0;
  }
  if (!glXCreatePbuffer || !glXGetFBConfigAttrib) {
    RecordGLFailure(LibraryNotLoaded, "no OpenGL library is loaded", 0);
    return 0;
  }
  const LibraryLock lock;
  if (!GLXFunctionsPresent()) {
    return 0;
  }
  // An attribute query that fails reads as 0 and so ends here too.
  if (!(ConfigAttribute(display, config, GLX_DRAWABLE_TYPE) & GLX_PBUFFER_BIT)) {
    RecordGLFailure(InvalidRequest, "the config offers no pbuffers (GLX_PBUFFER_BIT)", 0);
    return 0;
  }
  // GLX_LARGEST_PBUFFER is not asked for, so a size that cannot be allocated is refused and not
  // quietly reduced.
  const int attributes[] = {GLX_PBUFFER_WIDTH, width, GLX_PBUFFER_HEIGHT, height, None};
  BeginXErrorTrap(display, "X_GLXCreatePbuffer");
  GLXPbuffer pbuffer = glXCreatePbuffer(display, config, attributes);
  std::string text;
  unsigned long code = 0;
  int glxError = -1;
  const bool caught = EndXErrorTrap(text, code, glxError);
  // A nonzero id does not prove success, so a trapped error counts as a failure as well, and the
  // id is destroyed. With no trapped error, code stays 0.
  if (!pbuffer || caught) {
    if (pbuffer) {
      glXDestroyPbuffer(display, pbuffer);
    }
    RecordGLFailure(SurfaceRefused,
                    "glXCreatePbuffer failed" + (caught ? ": " + text : std::string()), code);
    return 0;
  }
  ClearGLFailure();
  return pbuffer;
}

// Makes the context current, or puts back what the thread had before. A null context asks for a
// release and skips the registry step. The inner block ends the lock before ReadyRegistryFor runs.
bool ActivateGLXContext(Display* display, GLXDrawable draw, GLXDrawable read, GLXContext context) {
  const OperationReport report;
  if (!glXMakeContextCurrent || !glXGetCurrentContext) {
    return RecordGLFailure(LibraryNotLoaded, "no OpenGL library is loaded", 0);
  }
  if (!display) {
    return RecordGLFailure(ActivationFailed,
                           "glXMakeContextCurrent failed: the display is not valid", 0);
  }
  {
    const LibraryLock lock;
    if (!ReachXLibrary()) {
      return false;
    }
    // Taken before the EGL context is released, so that a failed switch can bring it back.
    const CurrentContexts saved = SaveCurrentContexts();
    // One API at a time has a context current on a thread.
    if (saved.EGL && eglMakeCurrent) {
      eglMakeCurrent(saved.EGLDisplayed, nullptr, nullptr, nullptr);
    }
    BeginXErrorTrap(display, "X_GLXMakeContextCurrent");
    const bool made = glXMakeContextCurrent(display, draw, read, context);
    std::string text;
    unsigned long code = 0;
    int glxError = -1;
    const bool caught = EndXErrorTrap(text, code, glxError);
    // The comparison also holds for a release: with a null context, glXGetCurrentContext has to
    // return null.
    if (!made || caught || glXGetCurrentContext() != context) {
      RestoreCurrentContexts(saved);
      return RecordGLFailure(
          ActivationFailed, "glXMakeContextCurrent failed" + (caught ? ": " + text : std::string()),
          code);
    }
  }
  ClearGLFailure();
  if (context) {
    ReadyRegistryFor(ContextAPI::GLX);
  }
  return true;
}

void DeactivateGLXContext(Display* display) {
  if (!glXMakeContextCurrent) {
    return;
  }
  // Without a display, the one of the thread's current context is used; if there is none, nothing
  // is current in GLX and there is nothing to do.
  Display* const current = display ? display : glXGetCurrentDisplay();
  if (current) {
    glXMakeContextCurrent(current, None, None, nullptr);
  }
}

// Null arguments and an unloaded library are quietly ignored. GLX puts off the destruction of a
// context that is still current until it no longer is.
void DestroyGLXContext(Display* display, GLXContext context) {
  if (!display || !context || !glXDestroyContext) {
    return;
  }
  const LibraryLock lock;
  if (!ReachXLibrary()) {
    return;
  }
  // A context that is no longer live raises an X error, which must not end the program.
  BeginXErrorTrap(display, "X_GLXDestroyContext");
  glXDestroyContext(display, context);
  std::string text;
  unsigned long code = 0;
  int glxError = -1;
  // The trap has to be ended even though its results are not used: destroying reports no failure
  // to the caller.
  EndXErrorTrap(text, code, glxError);
}

// Follows the same steps as DestroyGLXContext; an X error for a pbuffer that no longer exists is
// caught by the trap and dropped.
void DestroyGLXPbuffer(Display* display, GLXPbuffer pbuffer) {
  if (!display || !pbuffer || !glXDestroyPbuffer) {
    return;
  }
  const LibraryLock lock;
  if (!ReachXLibrary()) {
    return;
  }
  BeginXErrorTrap(display, "X_GLXDestroyPbuffer");
  glXDestroyPbuffer(display, pbuffer);
  std::string text;
  unsigned long code = 0;
  int glxError = -1;
  EndXErrorTrap(text, code, glxError);
}

} // namespace OpenGL
