/*
 * Opens EGL displays, picks configs, creates contexts and surfaces on them, makes them current and
 * takes them down again. A caller goes from OpenEGLDisplay to ChooseEGLConfig and
 * CreateEGLContextFor, makes a surface if one is wanted, and then calls ActivateEGLContext; the
 * config and context steps take the same request, so that the config can render what the context
 * needs. Operations that can be refused leave the reason in the calling thread's failure record
 * and clear that record on success. The API bound to the thread and its current contexts are
 * shared state: creating a context borrows them and hands them back, while activating one changes
 * them for good.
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

// The extension's entry point takes its attribute list as EGLint, whereas eglGetPlatformDisplay of
// EGL 1.5 takes EGLAttrib, so the two cannot share one pointer type.
typedef EGLDisplay (*GetPlatformDisplayEXTFunction)(EGLenum, void*, const EGLint*);

// The configs described at most when telling why none serves: a driver may claim any number.
constexpr EGLint ConfigScanLimit = 4096;

// Checks the whole set of entry points at once, so the functions behind it can call them without
// testing each pointer. A function that uses another entry point, such as eglGetPlatformDisplay,
// has to test that one itself.
bool EGLFunctionsPresent() {
  if (!EGLLibraryHandle) {
    // RecordGLFailure always returns false, which lets a bool function record the reason and fail
    // in one statement.
    return RecordGLFailure(LibraryNotLoaded, "no EGL library (libEGL.so.1) is loaded", 0);
  }
  if (!eglGetProcAddress || !eglInitialize || !eglTerminate || !eglQueryString || !eglGetError ||
      !eglChooseConfig || !eglGetConfigs || !eglGetConfigAttrib || !eglBindAPI || !eglQueryAPI ||
      !eglCreateContext || !eglDestroyContext || !eglMakeCurrent || !eglGetCurrentContext ||
      !eglGetCurrentDisplay || !eglGetCurrentSurface || !eglCreatePbufferSurface ||
      !eglCreateWindowSurface || !eglDestroySurface || !eglQueryContext) {
    return RecordGLFailure(LibraryLacksFunctions,
                           "the EGL library lacks the display, config and context functions", 0);
  }
  return true;
}

// eglQueryString answers null on failure, and a std::string must not be built from a null pointer.
std::string Text(const char* text) {
  return text ? text : "";
}

// EGL's own version of the display (or of the client library for EGL_NO_DISPLAY), 1.4 as 14.
int EGLVersionOf(EGLDisplay display) {
  int major = 0;
  int minor = 0;
  ParseVersionNumbers(Text(eglQueryString(display, EGL_VERSION)), major, minor);
  return major * 10 + minor;
}

// With EGL_NO_DISPLAY this asks for the client extensions, which belong to the library and not to
// a display. A library that has none answers null, which Text turns into an empty list.
std::string DisplayExtensions(EGLDisplay display) {
  return Text(eglQueryString(display, EGL_EXTENSIONS));
}

// A display the layer can ask: initialised, of the loaded EGL library.
bool CheckDisplay(EGLDisplay display) {
  if (!display) {
    return RecordGLFailure(InvalidRequest, "the EGL display is EGL_NO_DISPLAY", 0);
  }
  // The version string serves as a probe: EGL answers null for a handle it does not know and for a
  // display that eglInitialize has not been called on, and sets the error that is recorded here.
  if (!eglQueryString(display, EGL_VERSION)) {
    return RecordEGLFailure(InvalidRequest, "the EGL display is not an initialised display");
  }
  return true;
}

// For OpenGL ES every major version other than 2 counts as ES 3. ChooseEGLConfig and
// ContextPathMeets both go through this function, so a config chosen for a request also passes the
// check made before its context is created.
EGLint RenderableBit(const GLContextRequest& request) {
  if (request.Profile != ESProfile) {
    return EGL_OPENGL_BIT;
  }
  return request.MajorVersion == 2 ? EGL_OPENGL_ES2_BIT : EGL_OPENGL_ES3_BIT;
}

const char* RenderableName(const GLContextRequest& request) {
  if (request.Profile != ESProfile) {
    return "OpenGL";
  }
  return request.MajorVersion == 2 ? "OpenGL ES 2" : "OpenGL ES 3";
}

// A failed query counts as 0, so a config whose attribute cannot be read looks as if it lacked
// that feature.
EGLint ConfigAttribute(EGLDisplay display, EGLConfig config, EGLint attribute) {
  EGLint value = 0;
  return eglGetConfigAttrib(display, config, attribute, &value) ? value : 0;
}

// Reduces a config to what the selection compares. One matching renderable bit is enough, but
// every requested surface bit must be there: asking for windows and pbuffers rules out a config
// with windows alone, and a surfaceType of 0 rules out none.
ConfigFacts FactsOf(EGLDisplay display, EGLConfig config, EGLint renderable, EGLint surfaceType) {
  ConfigFacts facts;
  facts.Usable =
      (ConfigAttribute(display, config, EGL_RENDERABLE_TYPE) & renderable) != 0 &&
      (ConfigAttribute(display, config, EGL_SURFACE_TYPE) & surfaceType) == surfaceType &&
      ConfigAttribute(display, config, EGL_COLOR_BUFFER_TYPE) == EGL_RGB_BUFFER;
  // The slots are total colour bits, alpha, depth, stencil and samples, in that order. Alpha is
  // kept out of the colour total, so a config with 8 bits in each of its four channels gives 24
  // and 8.
  facts.Counts[0] = ConfigAttribute(display, config, EGL_RED_SIZE) +
                    ConfigAttribute(display, config, EGL_GREEN_SIZE) +
                    ConfigAttribute(display, config, EGL_BLUE_SIZE);
  facts.Counts[1] = ConfigAttribute(display, config, EGL_ALPHA_SIZE);
  facts.Counts[2] = ConfigAttribute(display, config, EGL_DEPTH_SIZE);
  facts.Counts[3] = ConfigAttribute(display, config, EGL_STENCIL_SIZE);
  // The sample count is taken over only when the config really has a multisample buffer.
  if (ConfigAttribute(display, config, EGL_SAMPLE_BUFFERS) > 0) {
    facts.Counts[4] = ConfigAttribute(display, config, EGL_SAMPLES);
  }
  return facts;
}

// Both bits give "windows and pbuffers", one bit gives its name alone, and 0 gives an empty text,
// which ChooseEGLConfig tests for before it adds " to ".
std::string SurfaceTypeText(EGLint surfaceType) {
  std::string text;
  for (const auto& [bit, name] :
       {std::pair<EGLint, const char*>{EGL_WINDOW_BIT, "windows"}, {EGL_PBUFFER_BIT, "pbuffers"}}) {
    if (surfaceType & bit) {
      text += (text.empty() ? "" : " and ") + std::string(name);
    }
  }
  return text;
}

// The API a context of the request is made through, as eglBindAPI names it.
EGLenum RequestAPI(const GLContextRequest& request) {
  return request.Profile == ESProfile ? EGL_OPENGL_ES_API : EGL_OPENGL_API;
}

const char* APIName(EGLenum api) {
  return api == EGL_OPENGL_ES_API ? "EGL_OPENGL_ES_API" : "EGL_OPENGL_API";
}

// Builds the attribute list for one version of the request. With core15 each flag is an attribute
// of its own, as in EGL 1.5; otherwise the flags are bits of the single EGL_CONTEXT_FLAGS_KHR
// value. The caller must have made sure that the display has EGL 1.5 or EGL_KHR_create_context.
std::vector<EGLint> ContextAttributes(const GLContextRequest& request, int major, int minor,
                                      bool core15, const std::string& extensions) {
  std::vector<EGLint> attributes = {EGL_CONTEXT_MAJOR_VERSION, major, EGL_CONTEXT_MINOR_VERSION,
                                    minor};
  // Profiles exist only from OpenGL 3.2 on. A core request tried at 3.3 carries the mask, while
  // the same request tried at 3.1 names just its version.
  if (request.Profile != ESProfile && VersionAtLeast(major, minor, 3, 2)) {
    attributes.insert(attributes.end(), {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                         request.Profile == CoreProfile
                                             ? EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT
                                             : EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT});
  }
  if (core15) {
    if (request.Debug) {
      attributes.insert(attributes.end(), {EGL_CONTEXT_OPENGL_DEBUG, 1});
    }
    if (request.ForwardCompatible) {
      attributes.insert(attributes.end(), {EGL_CONTEXT_OPENGL_FORWARD_COMPATIBLE, 1});
    }
    if (request.RobustAccess) {
      attributes.insert(attributes.end(), {EGL_CONTEXT_OPENGL_ROBUST_ACCESS, 1});
    }
  } else {
    const EGLint flags =
        (request.ForwardCompatible ? EGL_CONTEXT_OPENGL_FORWARD_COMPATIBLE_BIT_KHR : 0) |
        (request.Debug ? EGL_CONTEXT_OPENGL_DEBUG_BIT_KHR : 0) |
        (request.RobustAccess ? EGL_CONTEXT_OPENGL_ROBUST_ACCESS_BIT_KHR : 0);
    if (flags) {
      attributes.insert(attributes.end(), {EGL_CONTEXT_FLAGS_KHR, flags});
    }
  }
  if (request.RobustAccess) {
    attributes.insert(attributes.end(),
                      {EGL_CONTEXT_OPENGL_RESET_NOTIFICATION_STRATEGY, EGL_LOSE_CONTEXT_ON_RESET});
  }
  // No-error is a wish and not a condition: where the extension is not listed the attribute is
  // left out and the context is still made, since an unknown attribute would make eglCreateContext
  // fail.
  if (request.NoError && ExtensionListed(extensions, "EGL_KHR_create_context_no_error")) {
    attributes.insert(attributes.end(), {EGL_CONTEXT_OPENGL_NO_ERROR_KHR, 1});
  }
  attributes.push_back(EGL_NONE);
  return attributes;
}

// Sorts an eglCreateContext error into a failure kind. The share context is tested first, because
// EGL_BAD_CONTEXT points at it and says nothing of the version; EGL_BAD_MATCH and
// EGL_BAD_ATTRIBUTE count as a refused version, and the rest as a refused context. If EGL reports
// no error, the text leaves out the error name and the recorded code is 0.
void RecordRefusal(const GLContextRequest& request, int major, int minor, EGLint code) {
  const std::string kind = ContextKindText(request, major, minor);
  const std::string failed =
      code == EGL_SUCCESS ? std::string() : ": eglCreateContext failed: " + EGLErrorName(code);
  const unsigned long recorded = code == EGL_SUCCESS ? 0 : static_cast<unsigned long>(code);
  if (request.ShareWith && code == EGL_BAD_CONTEXT) {
    RecordGLFailure(ShareRefused, "the context to share with is not a live context" + failed,
                    recorded);
  } else if (code == EGL_BAD_MATCH || code == EGL_BAD_ATTRIBUTE) {
    RecordGLFailure(VersionRefused, "the driver refused version " + kind + failed, recorded);
  } else {
    RecordGLFailure(ContextRefused, "the driver refused version " + kind + failed, recorded);
  }
}

// Whether the display can make what is asked, told before anything is made.
bool ContextPathMeets(EGLDisplay display, EGLConfig config, const GLContextRequest& request,
                      bool attributes, const std::string& extensions) {
  // A null config stands for a context without a config, and either of the two extensions is
  // enough to allow it.
  if (!config && !ExtensionListed(extensions, "EGL_KHR_no_config_context") &&
      !ExtensionListed(extensions, "EGL_MESA_configless_context")) {
    return RecordGLFailure(ExtensionMissing,
                           "EGL_KHR_no_config_context is not offered: a context without a config "
                           "(EGL_NO_CONFIG_KHR) needs it",
                           0);
  }
  if (config && !(ConfigAttribute(display, config, EGL_RENDERABLE_TYPE) & RenderableBit(request))) {
    return RecordGLFailure(InvalidRequest,
                           std::string("the config does not render ") + RenderableName(request), 0);
  }
  // With an attribute list the version and flags can be put to the driver, which then decides.
  // Robust access is the exception checked here, because below EGL 1.5 it needs an extension of
  // its own.
  if (attributes) {
    if (request.RobustAccess && EGLVersionOf(display) < 15 &&
        !ExtensionListed(extensions, "EGL_EXT_create_context_robustness")) {
      return RecordGLFailure(ExtensionMissing,
                             "EGL_EXT_create_context_robustness is not offered: a context with "
                             "robust access needs it",
                             0);
    }
    return true;
  }
  // Without an attribute list only a plain context can be made, so whatever would need one is
  // refused here by name. OpenGL ES 2 gets through because the old client version attribute can
  // ask for it.
  const char* needs = CreateContextNeed(request);
  if (!needs && request.Profile == ESProfile && request.MajorVersion != 2) {
    needs = "an OpenGL ES 3 context";
  }
  if (needs) {
    return RecordGLFailure(
        ExtensionMissing,
        std::string("EGL_KHR_create_context is not offered: ") + needs + " needs it", 0);
  }
  return true;
}

// Makes the context current without a surface (or on a 1 by 1 pbuffer of its config where the
// display has no surfaceless contexts) for as long as the work takes, then gives the thread its
// own current contexts back; false when it could not be made current.
template <typename Work>
bool WhileCurrent(EGLDisplay display, EGLConfig config, EGLContext context, EGLenum api,
                  Work work) {
  // The thread's contexts are saved before anything is changed, because the steps below release
  // them and bind another API.
  const CurrentContexts saved = SaveCurrentContexts();
  EGLSurface surface = nullptr;
  // If surfaceless contexts are missing and there is no config either, no pbuffer can be made. The
  // context is then tried without a surface, and a refusal comes back as false.
  if (!ExtensionListed(DisplayExtensions(display), "EGL_KHR_surfaceless_context") && config) {
    const EGLint size[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, size);
  }
  ReleaseCurrentContexts();
  eglBindAPI(api);
  const bool current =
      eglMakeCurrent(display, surface, surface, context) && eglGetCurrentContext() == context;
  if (current) {
    work();
  }
  // The release comes before RestoreCurrentContexts, while api is still the bound one, because
  // eglMakeCurrent without a context acts on the bound API. The pbuffer is destroyed last, when it
  // is no longer current; EGL would otherwise put off its destruction.
  eglMakeCurrent(display, nullptr, nullptr, nullptr);
  RestoreCurrentContexts(saved);
  if (surface) {
    eglDestroySurface(display, surface);
  }
  return current;
}

} // namespace

// Finds and initialises a display, and returns null with a recorded reason if any step fails. The
// default platform goes straight to eglGetDisplay; the other two need a client extension first,
// and then either the EGL 1.5 function or the one from EGL_EXT_platform_base.
EGLDisplay OpenEGLDisplay(EGLPlatform platform, void* nativeDisplay) {
  // Declared before the lock and therefore destroyed after it, so the failure callback runs once
  // the lock of this operation has been released.
  const OperationReport report;
  if (platform != SurfacelessPlatform && platform != X11Platform && platform != DefaultPlatform) {
    RecordGLFailure(InvalidRequest, "the platform is neither surfaceless, X11 nor the default", 0);
    return nullptr;
  }
  if (platform == SurfacelessPlatform && nativeDisplay) {
    RecordGLFailure(InvalidRequest, "the surfaceless platform takes no native display", 0);
    return nullptr;
  }
  const LibraryLock lock;
  if (!LoadGLLibraries() || !EGLFunctionsPresent()) {
    return nullptr;
  }
  EGLDisplay display = nullptr;
  const char* step = "eglGetDisplay";
  if (platform == DefaultPlatform) {
    display = eglGetDisplay(nativeDisplay);
  } else {
    const std::string client = DisplayExtensions(nullptr);
    // NOTE: the client extensions are read before any display exists; EGL clears the error of a
    // library without them.
    eglGetError();
    const bool surfaceless = platform == SurfacelessPlatform;
    // For X11 the KHR extension is preferred. When it is not listed the EXT name is taken, and
    // that is also the name the failure text gives if neither is offered.
    const char* const extension = surfaceless ? "EGL_MESA_platform_surfaceless"
                                  : ExtensionListed(client, "EGL_KHR_platform_x11")
                                      ? "EGL_KHR_platform_x11"
                                      : "EGL_EXT_platform_x11";
    if (!ExtensionListed(client, extension)) {
      RecordGLFailure(ExtensionMissing,
                      std::string(extension) + " is not offered: " +
                          (surfaceless ? "a surfaceless display" : "a display on X11") +
                          " needs it",
                      0);
      return nullptr;
    }
    // The KHR and EXT extensions for X11 share one enum value, so the platform name does not
    // depend on which of them was found.
    const EGLenum platformName = surfaceless ? EGL_PLATFORM_SURFACELESS_MESA : EGL_PLATFORM_X11_KHR;
    // Both conditions count: the client library must be at least 1.5, and the function must have
    // been resolved. Otherwise the extension's function is looked up.
    if (EGLVersionOf(nullptr) >= 15 && eglGetPlatformDisplay) {
      step = "eglGetPlatformDisplay";
      display = eglGetPlatformDisplay(platformName, nativeDisplay, nullptr);
    } else {
      const auto get =
          ExtensionListed(client, "EGL_EXT_platform_base")
              ? LookUpGLFunction<GetPlatformDisplayEXTFunction>("eglGetPlatformDisplayEXT")
              : nullptr;
      if (!get) {
        RecordGLFailure(ExtensionMissing,
                        "EGL_EXT_platform_base is not offered: a display of a chosen platform "
                        "needs it",
                        0);
        return nullptr;
      }
      step = "eglGetPlatformDisplayEXT";
      display = get(platformName, nativeDisplay, nullptr);
    }
  }
  if (!display) {
    RecordEGLFailure(DisplayRefused, std::string(step) + " gave no display");
    return nullptr;
  }
  EGLint major = 0;
  EGLint minor = 0;
  if (!eglInitialize(display, &major, &minor)) {
    RecordEGLFailure(DisplayRefused, "eglInitialize failed");
    return nullptr;
  }
  ClearGLFailure();
  return display;
}

// Terminating a display marks all its contexts and surfaces for deletion, so the swap intervals
// are dropped for the display with no single surface named, unlike in DestroyEGLSurface.
void CloseEGLDisplay(EGLDisplay display) {
  if (!display || !eglTerminate) {
    return;
  }
  eglTerminate(display);
  ForgetEGLSwapIntervals(display, nullptr);
}

// Picks the first config in EGL's own order that passes the layer's checks. The parameter config
// is written only on success, so a caller's value survives a failure. The request is checked
// before the library and the display are touched.
bool ChooseEGLConfig(EGLDisplay display, const GLContextRequest& request, EGLint surfaceType,
                     EGLConfig& config) {
  const OperationReport report;
  if (!CheckContextRequest(request, true)) {
    return false;
  }
  if (request.SRGB) {
    return RecordGLFailure(InvalidRequest,
                           "EGL has no sRGB-capable configs: a surface's colour space is sRGB "
                           "(EGL_GL_COLORSPACE, EGL_KHR_gl_colorspace), not its config",
                           0);
  }
  if (surfaceType & ~(EGL_WINDOW_BIT | EGL_PBUFFER_BIT)) {
    return RecordGLFailure(
        InvalidRequest, "the surface type is neither EGL_WINDOW_BIT, EGL_PBUFFER_BIT, both nor 0",
        0);
  }
  if (!EGLFunctionsPresent() || !CheckDisplay(display)) {
    return false;
  }
  const EGLint renderable = RenderableBit(request);
  // The ES 3 renderable bit comes with EGL 1.5 or EGL_KHR_create_context; in an older EGL
  // eglChooseConfig would reject it as an invalid attribute value.
  if (renderable == EGL_OPENGL_ES3_BIT && EGLVersionOf(display) < 15 &&
      !ExtensionListed(DisplayExtensions(display), "EGL_KHR_create_context")) {
    return RecordGLFailure(ExtensionMissing,
                           "EGL_KHR_create_context is not offered: a config of OpenGL ES 3 needs "
                           "it",
                           0);
  }
  // The division rounds down, and EGL treats the sizes as minimums: 24 bits ask for 8 in each
  // channel, and 16 ask for 5, which a 5-6-5 config meets.
  const EGLint channel = request.ColorBits / 3;
  std::vector<EGLint> attributes = {EGL_RENDERABLE_TYPE,   renderable,
                                    EGL_SURFACE_TYPE,      surfaceType,
                                    EGL_COLOR_BUFFER_TYPE, EGL_RGB_BUFFER,
                                    EGL_RED_SIZE,          channel,
                                    EGL_GREEN_SIZE,        channel,
                                    EGL_BLUE_SIZE,         channel,
                                    EGL_ALPHA_SIZE,        request.AlphaBits,
                                    EGL_DEPTH_SIZE,        request.DepthBits,
                                    EGL_STENCIL_SIZE,      request.StencilBits};
  if (request.Samples > 0) {
    attributes.insert(attributes.end(), {EGL_SAMPLE_BUFFERS, 1, EGL_SAMPLES, request.Samples});
  }
  attributes.push_back(EGL_NONE);
  EGLint count = 0;
  // The first call has no array and only counts the matches. The second fills the array and writes
  // back how many it delivered, so the vector is cut to that number before it is read.
  if (!eglChooseConfig(display, attributes.data(), nullptr, 0, &count)) {
    return RecordEGLFailure(NoPixelFormat, "eglChooseConfig failed");
  }
  std::vector<EGLConfig> configs(static_cast<std::size_t>(std::max(count, 0)));
  if (count > 0 && !eglChooseConfig(display, attributes.data(), configs.data(), count, &count)) {
    return RecordEGLFailure(NoPixelFormat, "eglChooseConfig failed");
  }
  configs.resize(static_cast<std::size_t>(std::max(count, 0)));
  // Every match is measured again from its own attributes, so the choice rests on the same facts
  // that the failure text is built from.
  for (EGLConfig candidate : configs) {
    const ConfigFacts facts = FactsOf(display, candidate, renderable, surfaceType);
    if (facts.Usable && ConfigShortfall(facts, request, false).empty()) {
      config = candidate;
      ClearGLFailure();
      return true;
    }
  }
  // Why none serves, from every config of the display.
  EGLint total = 0;
  std::vector<ConfigFacts> all;
  if (eglGetConfigs(display, nullptr, 0, &total) && total > 0) {
    // If a driver claims 5000 configs, 4096 are fetched and described. The second call sets total
    // to the number actually written, and the resize follows it. If either call fails, the list
    // stays empty and the failure is recorded all the same.
    std::vector<EGLConfig> every(static_cast<std::size_t>(std::min(total, ConfigScanLimit)));
    if (eglGetConfigs(display, every.data(), static_cast<EGLint>(every.size()), &total)) {
      every.resize(static_cast<std::size_t>(std::max(total, 0)));
      for (EGLConfig candidate : every) {
        all.push_back(FactsOf(display, candidate, renderable, surfaceType));
      }
    }
  }
  const std::string surfaces = SurfaceTypeText(surfaceType);
  return RecordGLFailure(NoPixelFormat,
                         UnmetConfigText(all, request, false, "EGL",
                                         std::string("no EGL config renders ") +
                                             RenderableName(request) + " in RGB" +
                                             (surfaces.empty() ? "" : " to " + surfaces)),
                         0);
}

// Checks the request, binds its API, creates the context and restores the API that was bound
// before. With an attribute list the versions are tried in turn until one succeeds; without one
// the driver picks the version, which is then read back and compared. The caller owns the returned
// context and ends it with DestroyEGLContext.
EGLContext CreateEGLContextFor(EGLDisplay display, EGLConfig config,
                               const GLContextRequest& request) {
  const OperationReport report;
  if (!CheckContextRequest(request, true)) {
    return nullptr;
  }
  if (request.SRGB) {
    RecordGLFailure(InvalidRequest,
                    "EGL has no sRGB-capable configs: a surface's colour space is sRGB "
                    "(EGL_GL_COLORSPACE, EGL_KHR_gl_colorspace), not its config",
                    0);
    return nullptr;
  }
  const LibraryLock lock;
  if (!EGLFunctionsPresent() || !CheckDisplay(display)) {
    return nullptr;
  }
  const std::string extensions = DisplayExtensions(display);
  const bool core15 = EGLVersionOf(display) >= 15;
  const bool attributes = core15 || ExtensionListed(extensions, "EGL_KHR_create_context");
  if (!ContextPathMeets(display, config, request, attributes, extensions)) {
    return nullptr;
  }
  const EGLenum api = RequestAPI(request);
  // Remembered because eglCreateContext works for the bound API, which belongs to the thread and
  // may be in use by the caller. If eglBindAPI fails the binding is unchanged, so that early
  // return has nothing to restore.
  const EGLenum previousAPI = eglQueryAPI();
  if (!eglBindAPI(api)) {
    RecordEGLFailure(ContextRefused, std::string("eglBindAPI(") + APIName(api) + ") failed");
    return nullptr;
  }
  EGLContext context = nullptr;
  const std::vector<std::pair<int, int>> versions = RequestedVersions(request);
  if (attributes) {
    for (const auto& [major, minor] : versions) {
      const std::vector<EGLint> list = ContextAttributes(request, major, minor, core15, extensions);
      context = eglCreateContext(display, config, request.ShareWith, list.data());
      if (context) {
        break;
      }
      // eglGetError must come straight after the failed call, since it reports on the most recent
      // EGL call. Each refusal replaces the one before, which leaves the last version's refusal in
      // the record after the loop.
      RecordRefusal(request, major, minor, eglGetError());
    }
    if (!context && versions.size() > 1) {
      // last.Text points into the thread's own failure record. The new message is put together
      // completely before RecordGLFailure overwrites that record, so the old text can be quoted
      // inside it.
      const GLFailure last = LastGLFailure();
      RecordGLFailure(last.Kind,
                      std::string("the driver gives no ") + ProfileName(request) +
                          "-profile context of any version: " + last.Text,
                      last.Code);
    }
  } else {
    // EGL 1.4 without EGL_KHR_create_context knows only OpenGL ES's client version.
    const EGLint list[] = {EGL_CONTEXT_MAJOR_VERSION, 2, EGL_NONE};
    // Desktop OpenGL gets no attributes at all, because in plain EGL 1.4 the client version
    // applies to OpenGL ES only.
    context = eglCreateContext(display, config, request.ShareWith,
                               request.Profile == ESProfile ? list : nullptr);
    if (!context) {
      const EGLint code = eglGetError();
      if (request.ShareWith && code == EGL_BAD_CONTEXT) {
        RecordGLFailure(ShareRefused,
                        "the context to share with is not a live context: eglCreateContext "
                        "failed: " +
                            EGLErrorName(code),
                        static_cast<unsigned long>(code));
      } else {
        RecordGLFailure(ContextRefused, "eglCreateContext failed: " + EGLErrorName(code),
                        static_cast<unsigned long>(code));
      }
    } else if (request.Profile != ESProfile && request.MajorVersion != HighestGLVersion) {
      // The version could not be asked for, so it is read from the live context. A request for 2.1
      // accepts a 3.0 context, but a 1.4 one is destroyed and reported with both versions. A
      // context that cannot be made current is destroyed too, as its version stays unknown.
      int major = 0;
      int minor = 0;
      const bool read = WhileCurrent(display, config, context, api, [&]() {
        ParseVersionNumbers(DriverText(glGetString ? glGetString(GL_VERSION) : nullptr), major,
                            minor);
      });
      if (!read || !VersionAtLeast(major, minor, request.MajorVersion, request.MinorVersion)) {
        eglDestroyContext(display, context);
        context = nullptr;
        RecordGLFailure(
            ExtensionMissing,
            read ? "EGL_KHR_create_context is not offered, and the driver's context "
                   "is OpenGL " +
                       std::to_string(major) + "." + std::to_string(minor) + ": " +
                       ContextKindText(request, request.MajorVersion, request.MinorVersion) +
                       " was asked for"
                 : "EGL_KHR_create_context is not offered, and the driver's context "
                   "could not be made current to read its version",
            0);
      }
    }
  }
  // The flag is cleared only when the context really became current and the properties were
  // recorded; otherwise the next context created tries again.
  if (context && FirstContextPending &&
      WhileCurrent(display, config, context, api, []() { RecordFirstContextProperties(); })) {
    FirstContextPending = false;
  }
  if (previousAPI && eglQueryAPI() != previousAPI) {
    eglBindAPI(previousAPI);
  }
  if (!context) {
    return nullptr;
  }
  // Wipes the refusals recorded for versions tried before the one that worked, so the failure
  // callback does not hear of them.
  ClearGLFailure();
  RequestRegistryFunctions();
  return context;
}

// The size is checked first because EGL accepts a pbuffer with a side of 0; here each side must be
// at least 1. The caller owns the surface and ends it with DestroyEGLSurface.
EGLSurface CreateEGLPbuffer(EGLDisplay display, EGLConfig config, int width, int height) {
  const OperationReport report;
  if (width < 1 || height < 1) {
    RecordGLFailure(InvalidRequest,
                    "a pbuffer of " + std::to_string(width) + " by " + std::to_string(height) +
                        " pixels was asked for; each side is at least 1",
                    0);
    return nullptr;
  }
  if (!EGLFunctionsPresent() || !CheckDisplay(display)) {
    return nullptr;
  }
  const EGLint attributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  EGLSurface surface = eglCreatePbufferSurface(display, config, attributes);
  if (!surface) {
    RecordEGLFailure(SurfaceRefused, "eglCreatePbufferSurface failed");
    return nullptr;
  }
  ClearGLFailure();
  return surface;
}

EGLSurface CreateEGLWindowSurface(EGLDisplay display, EGLConfig config, unsigned long window) {
  const OperationReport report;
  // None is 0 in X11, so a window that was never created is caught before it reaches EGL.
  if (!window) {
    RecordGLFailure(InvalidRequest, "the window is None", 0);
    return nullptr;
  }
  if (!EGLFunctionsPresent() || !CheckDisplay(display)) {
    return nullptr;
  }
  EGLSurface surface =
      eglCreateWindowSurface(display, config, static_cast<EGLNativeWindowType>(window), nullptr);
  if (!surface) {
    RecordEGLFailure(SurfaceRefused, "eglCreateWindowSurface failed");
    return nullptr;
  }
  ClearGLFailure();
  return surface;
}

// Makes the context current on the calling thread and readies the registry functions for its API.
// If EGL refuses, the contexts saved at the start are put back. A null context skips the API
// binding and the registry step.
bool ActivateEGLContext(EGLDisplay display, EGLSurface draw, EGLSurface read, EGLContext context) {
  const OperationReport report;
  if (!eglMakeCurrent || !eglGetCurrentContext || !eglBindAPI || !eglQueryContext || !eglGetError) {
    return RecordGLFailure(LibraryNotLoaded, "no EGL library is loaded", 0);
  }
  const CurrentContexts saved = SaveCurrentContexts();
  EGLint type = 0;
  if (context && eglQueryContext(display, context, EGL_CONTEXT_CLIENT_TYPE, &type)) {
    // The context is current for its own API, and eglGetCurrentContext answers for the bound
    // one.
    eglBindAPI(static_cast<EGLenum>(type));
  }
  // One API at a time has a context current on a thread.
  if (saved.GLX && glXMakeContextCurrent) {
    glXMakeContextCurrent(saved.GLXDisplay, None, None, nullptr);
  }
  if (!eglMakeCurrent(display, draw, read, context)) {
    // The error is read before the contexts are restored, because further EGL calls would replace
    // it.
    const EGLint code = eglGetError();
    RestoreCurrentContexts(saved);
    return RecordGLFailure(ActivationFailed, "eglMakeCurrent failed: " + EGLErrorName(code),
                           static_cast<unsigned long>(code));
  }
  // Cleared before the registry step, so that anything recorded during that step outlasts the
  // successful activation.
  ClearGLFailure();
  if (context) {
    ReadyRegistryFor(type == EGL_OPENGL_ES_API ? ContextAPI::EGLES : ContextAPI::EGLDesktop);
  }
  return true;
}

void DeactivateEGLContext(EGLDisplay display) {
  if (!eglMakeCurrent) {
    return;
  }
  // Without a display the one current on this thread is used; if there is none, nothing is current
  // and there is nothing to release.
  EGLDisplay const current = display ? display : eglGetCurrentDisplay();
  if (current) {
    eglMakeCurrent(current, nullptr, nullptr, nullptr);
  }
}

// Null handles are ignored, so the result of a failed creation can be passed in. A context that is
// still current on a thread lives on until it is released there.
void DestroyEGLContext(EGLDisplay display, EGLContext context) {
  if (display && context && eglDestroyContext) {
    eglDestroyContext(display, context);
  }
}

void DestroyEGLSurface(EGLDisplay display, EGLSurface surface) {
  if (display && surface && eglDestroySurface) {
    eglDestroySurface(display, surface);
    // The handle value may be given to a later surface, so what was kept under it is dropped
    // together with the surface.
    ForgetEGLSwapIntervals(display, surface);
  }
}

} // namespace OpenGL
