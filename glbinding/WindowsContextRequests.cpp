#include "OpenGL.h"
#include "WindowsShared.h"
#include "RegistryTables.h"
#include "RequestRules.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace OpenGL {

using namespace Internal;

namespace {

template <typename Function>
Function LookUp(const char* name) {
  return LookUpGLFunction<Function>(name);
}

std::string VersionText(int major, int minor) {
  return std::to_string(major) + "." + std::to_string(minor);
}

bool Failed(GLFailureKind kind, const std::string& what, DWORD code) {
  return RecordGLFailure(kind, what + CodeText(code), code);
}

// The WGL extension list of the context current now; empty when it gives none.
std::string CurrentWGLExtensions() {
  const char* const list = CurrentWGLExtensionList();
  return list ? list : "";
}

// The temporary hidden window and legacy context through which the WGL extension functions are
// reached, and what they told.
struct Bootstrap {
  HINSTANCE Instance = nullptr;
  std::string ClassName;
  bool ClassRegistered = false;
  HWND Window = nullptr;
  HDC DC = nullptr;
  HGLRC Context = nullptr;
  bool Switched = false;
  HDC PreviousDC = nullptr;
  HGLRC PreviousContext = nullptr;
  std::string WGLExtensions;
  int Major = 0;
  int Minor = 0;
  PFNWGLCREATECONTEXTATTRIBSARBPROC CreateContextAttribs = nullptr;
  PFNWGLCHOOSEPIXELFORMATARBPROC ChoosePixelFormatARB = nullptr;
  PFNWGLGETPIXELFORMATATTRIBIVARBPROC GetPixelFormatAttribiv = nullptr;
};

bool Offered(const Bootstrap& bootstrap, const char* extension) {
  return ExtensionListed(bootstrap.WGLExtensions, extension);
}

// The class is registered by this module's instance.
const char ModuleAnchor = 0;

bool StartBootstrap(Bootstrap& bootstrap) {
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                         GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     &ModuleAnchor, &bootstrap.Instance);
  // A name per thread: two threads making contexts at once never share a class.
  bootstrap.ClassName = "QuendrilGLBootstrap" + std::to_string(GetCurrentThreadId());
  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = bootstrap.Instance;
  windowClass.lpszClassName = bootstrap.ClassName.c_str();
  // NOTE: each code read below is the one its own call set; a failing call that sets none must
  // not pass on what an earlier call left.
  SetLastError(0);
  if (!RegisterClassExA(&windowClass)) {
    return Failed(SystemRefused, "the layer's window class could not be registered",
                  GetLastError());
  }
  bootstrap.ClassRegistered = true;
  SetLastError(0);
  bootstrap.Window = CreateWindowExA(0, bootstrap.ClassName.c_str(), "QuendrilGL",
                                     WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, 1, 1,
                                     nullptr, nullptr, bootstrap.Instance, nullptr);
  if (!bootstrap.Window) {
    return Failed(SystemRefused, "the layer's hidden window could not be created", GetLastError());
  }
  bootstrap.DC = GetDC(bootstrap.Window);
  if (!bootstrap.DC) {
    // GetDC sets no error code of its own.
    return Failed(SystemRefused, "the layer's hidden window has no device context", 0);
  }

  PIXELFORMATDESCRIPTOR description = {};
  description.nSize = sizeof(description);
  description.nVersion = 1;
  description.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  description.iPixelType = PFD_TYPE_RGBA;
  description.cColorBits = 24;
  description.iLayerType = PFD_MAIN_PLANE;
  SetLastError(0);
  const int format = wglChoosePixelFormat(bootstrap.DC, &description);
  if (format <= 0) {
    return RecordGLFailure(NoPixelFormat, NoPixelFormatText(bootstrap.DC), GetLastError());
  }
  wglDescribePixelFormat(bootstrap.DC, format, sizeof(description), &description);
  SetLastError(0);
  if (!SetPixelFormat(bootstrap.DC, format, &description)) {
    return Failed(PixelFormatRefused,
                  "SetPixelFormat refused pixel format " + std::to_string(format) +
                      " on the layer's hidden window",
                  GetLastError());
  }
  SetLastError(0);
  bootstrap.Context = wglCreateContext(bootstrap.DC);
  if (!IsContext(bootstrap.Context)) {
    return Failed(ContextRefused, "wglCreateContext failed on the layer's hidden window",
                  GetLastError());
  }
  bootstrap.PreviousContext = wglGetCurrentContext();
  bootstrap.PreviousDC = wglGetCurrentDC();
  // NOTE: set before the call: a wglMakeCurrent that fails leaves no context current, so the
  // previous one must be made current again all the same.
  bootstrap.Switched = true;
  SetLastError(0);
  if (!wglMakeCurrent(bootstrap.DC, bootstrap.Context)) {
    return Failed(ActivationFailed, "the temporary context could not be made current",
                  GetLastError());
  }
  ParseVersionNumbers(DriverText(glGetString ? glGetString(GL_VERSION) : nullptr), bootstrap.Major,
                      bootstrap.Minor);
  bootstrap.WGLExtensions = CurrentWGLExtensions();
  if (Offered(bootstrap, "WGL_ARB_create_context")) {
    bootstrap.CreateContextAttribs =
        LookUp<PFNWGLCREATECONTEXTATTRIBSARBPROC>("wglCreateContextAttribsARB");
  }
  if (Offered(bootstrap, "WGL_ARB_pixel_format")) {
    bootstrap.ChoosePixelFormatARB =
        LookUp<PFNWGLCHOOSEPIXELFORMATARBPROC>("wglChoosePixelFormatARB");
    bootstrap.GetPixelFormatAttribiv =
        LookUp<PFNWGLGETPIXELFORMATATTRIBIVARBPROC>("wglGetPixelFormatAttribivARB");
  }
  return true;
}

// Whatever StartBootstrap made, released in reverse, on every path.
void EndBootstrap(Bootstrap& bootstrap) {
  if (bootstrap.Switched) {
    wglMakeCurrent(bootstrap.PreviousContext ? bootstrap.PreviousDC : nullptr,
                   bootstrap.PreviousContext);
  }
  if (IsContext(bootstrap.Context)) {
    wglDeleteContext(bootstrap.Context);
  }
  if (bootstrap.DC) {
    ReleaseDC(bootstrap.Window, bootstrap.DC);
  }
  if (bootstrap.Window) {
    DestroyWindow(bootstrap.Window);
  }
  if (bootstrap.ClassRegistered) {
    UnregisterClassA(bootstrap.ClassName.c_str(), bootstrap.Instance);
  }
}

bool MultisampleOffered(const Bootstrap& bootstrap) {
  return Offered(bootstrap, "WGL_ARB_multisample") || Offered(bootstrap, "WGL_EXT_multisample");
}

// A field of the request that counts what a pixel format must have at least.
struct CountedField {
  int GLContextRequest::*Asked;
  // The member's name, and what the texts call it ("colour bits", or "colour" in a list of bits).
  const char* Name;
  const char* Counted;
  const char* Noun;
  int Attribute;
  // Given as 1 before the count, and both only for a count above 0; 0 for none.
  int EnablingAttribute;
  // Where a descriptor keeps it; null where a descriptor has none.
  BYTE PIXELFORMATDESCRIPTOR::*Described;
  // Whether wglGetPixelFormatAttribivARB can be asked for it; null: always.
  bool (*Offered)(const Bootstrap&);
};

// In the order in which the check, the shortfall and the attribute list name them; the texts
// that sum up a request name the samples before the bits.
constexpr CountedField CountedFields[] = {
    {&GLContextRequest::ColorBits, "ColorBits", "colour bits", "colour", WGL_COLOR_BITS_ARB, 0,
     &PIXELFORMATDESCRIPTOR::cColorBits, nullptr},
    {&GLContextRequest::AlphaBits, "AlphaBits", "alpha bits", "alpha", WGL_ALPHA_BITS_ARB, 0,
     &PIXELFORMATDESCRIPTOR::cAlphaBits, nullptr},
    {&GLContextRequest::DepthBits, "DepthBits", "depth bits", "depth", WGL_DEPTH_BITS_ARB, 0,
     &PIXELFORMATDESCRIPTOR::cDepthBits, nullptr},
    {&GLContextRequest::StencilBits, "StencilBits", "stencil bits", "stencil", WGL_STENCIL_BITS_ARB,
     0, &PIXELFORMATDESCRIPTOR::cStencilBits, nullptr},
    {&GLContextRequest::Samples, "Samples", "samples", "samples", WGL_SAMPLES_ARB,
     WGL_SAMPLE_BUFFERS_ARB, nullptr, MultisampleOffered}};
constexpr std::size_t CountedFieldCount = sizeof(CountedFields) / sizeof(CountedFields[0]);
constexpr bool CountsInTheSharedOrder() {
  for (std::size_t index = 0; index < CountedFieldCount; ++index) {
    if (CountedFields[index].Asked != RequestCounts[index].Asked) {
      return false;
    }
  }
  return CountedFieldCount == RequestCountTotal;
}
static_assert(CountsInTheSharedOrder(), "one row for each of the request's counts, in its order");

bool IsBitCount(const CountedField& field) {
  return field.Described != nullptr;
}

// The fields' indexes with the samples first, as the texts that sum up a request name them.
std::vector<std::size_t> SamplesFirst() {
  std::vector<std::size_t> order;
  for (const bool bits : {false, true}) {
    for (std::size_t index = 0; index < CountedFieldCount; ++index) {
      if (IsBitCount(CountedFields[index]) == bits) {
        order.push_back(index);
      }
    }
  }
  return order;
}

// What a pixel format offers, as far as a request asks.
struct FormatFacts {
  bool OpenGL = false;
  bool RGBA = false;
  bool DoubleBuffered = false;
  // One for each of CountedFields.
  int Counts[CountedFieldCount] = {};
  bool SRGB = false;
  // Whether it draws where the device context does (a window, or a bitmap); read only when
  // asked for.
  bool DrawsHere = false;
};

bool SRGBOffered(const Bootstrap& bootstrap) {
  return Offered(bootstrap, "WGL_ARB_framebuffer_sRGB") ||
         Offered(bootstrap, "WGL_EXT_framebuffer_sRGB");
}

// The facts of one format, by its attributes or else its descriptor, with DrawsHere only when
// asked (so that a check of the device context's own format asks no more than it needs); false
// when the format could not be described.
bool DescribeFormat(HDC dc, int format, const Bootstrap& bootstrap, bool byAttributes,
                    bool askDrawsHere, FormatFacts& facts) {
  if (byAttributes) {
    std::vector<int> names;
    if (askDrawsHere) {
      names.push_back(IsBitmapDC(dc) ? WGL_DRAW_TO_BITMAP_ARB : WGL_DRAW_TO_WINDOW_ARB);
    }
    const std::size_t first = names.size();
    names.insert(names.end(), {WGL_SUPPORT_OPENGL_ARB, WGL_PIXEL_TYPE_ARB, WGL_DOUBLE_BUFFER_ARB});
    // Where each count stands among the names; 0 for one not asked (the first name is never a
    // count).
    std::size_t countAt[CountedFieldCount] = {};
    for (std::size_t index = 0; index < CountedFieldCount; ++index) {
      const CountedField& field = CountedFields[index];
      if (!field.Offered || field.Offered(bootstrap)) {
        countAt[index] = names.size();
        names.push_back(field.Attribute);
      }
    }
    const bool askSRGB = SRGBOffered(bootstrap);
    if (askSRGB) {
      names.push_back(WGL_FRAMEBUFFER_SRGB_CAPABLE_ARB);
    }
    std::vector<int> values(names.size(), 0);
    if (!bootstrap.GetPixelFormatAttribiv(dc, format, 0, static_cast<UINT>(names.size()),
                                          names.data(), values.data())) {
      return false;
    }
    facts.DrawsHere = askDrawsHere && values[0] != 0;
    facts.OpenGL = values[first] != 0;
    facts.RGBA = values[first + 1] == WGL_TYPE_RGBA_ARB;
    facts.DoubleBuffered = values[first + 2] != 0;
    for (std::size_t index = 0; index < CountedFieldCount; ++index) {
      if (countAt[index] != 0) {
        facts.Counts[index] = values[countAt[index]];
      }
    }
    facts.SRGB = askSRGB && values.back() != 0;
    return true;
  }
  PIXELFORMATDESCRIPTOR description = {};
  if (wglDescribePixelFormat(dc, format, sizeof(description), &description) <= 0) {
    return false;
  }
  facts.DrawsHere =
      askDrawsHere &&
      (description.dwFlags & (IsBitmapDC(dc) ? PFD_DRAW_TO_BITMAP : PFD_DRAW_TO_WINDOW)) != 0;
  facts.OpenGL = (description.dwFlags & PFD_SUPPORT_OPENGL) != 0;
  facts.RGBA = description.iPixelType == PFD_TYPE_RGBA;
  facts.DoubleBuffered = (description.dwFlags & PFD_DOUBLEBUFFER) != 0;
  for (std::size_t index = 0; index < CountedFieldCount; ++index) {
    if (IsBitCount(CountedFields[index])) {
      facts.Counts[index] = description.*CountedFields[index].Described;
    }
  }
  return true;
}

FormatFacts FactsOf(HDC dc, int format, const Bootstrap& bootstrap) {
  FormatFacts facts;
  if (!bootstrap.GetPixelFormatAttribiv ||
      !DescribeFormat(dc, format, bootstrap, true, false, facts)) {
    DescribeFormat(dc, format, bootstrap, false, false, facts);
  }
  return facts;
}

// How the format falls short of the request, e.g. "it has 16 depth bits, 24 asked for"; empty
// when it meets it.
std::string Shortfall(const FormatFacts& facts, const GLContextRequest& request) {
  std::vector<std::string> reasons;
  if (!facts.OpenGL) {
    reasons.push_back("it does not support OpenGL");
  }
  if (!facts.RGBA) {
    reasons.push_back("it is not RGBA");
  }
  if (facts.DoubleBuffered != request.DoubleBuffered) {
    reasons.push_back(facts.DoubleBuffered ? "it is double-buffered" : "it is not double-buffered");
  }
  return ShortfallText(reasons, facts.Counts, facts.SRGB, request);
}

// "4 samples, 24 colour, 8 alpha, 24 depth and 8 stencil bits, double-buffered, sRGB-capable"
std::string FormatRequestText(const GLContextRequest& request) {
  std::string text;
  std::vector<std::string> bits;
  for (const std::size_t index : SamplesFirst()) {
    const CountedField& field = CountedFields[index];
    const std::string count = std::to_string(request.*field.Asked) + " " + field.Noun;
    if (IsBitCount(field)) {
      bits.push_back(count);
    } else if (request.*field.Asked > 0) {
      text += count + ", ";
    }
  }
  for (std::size_t at = 0; at < bits.size(); ++at) {
    text += (at == 0 ? "" : at + 1 == bits.size() ? " and " : ", ") + bits[at];
  }
  text += std::string(" bits, ") + (request.DoubleBuffered ? "double-buffered" : "single-buffered");
  if (request.SRGB) {
    text += ", sRGB-capable";
  }
  return text;
}

// Formats described at most when telling why none serves: a driver may claim any number.
constexpr int FormatScanLimit = 4096;

// Why no pixel format of the device context meets the request, found by describing them all:
// each counted attribute asked for beyond what any format offers, with the most offered ("no
// pixel format with 8 samples; the most offered is 4"), or the kind of format that none is.
// Empty when each attribute is offered, only not together in one format.
std::string UnmetAttributes(HDC dc, const GLContextRequest& request, const Bootstrap& bootstrap) {
  int count = 0;
  bool byAttributes = false;
  if (bootstrap.GetPixelFormatAttribiv) {
    const int name = WGL_NUMBER_PIXEL_FORMATS_ARB;
    byAttributes = bootstrap.GetPixelFormatAttribiv(dc, 0, 0, 1, &name, &count) && count > 0;
  }
  if (!byAttributes) {
    PIXELFORMATDESCRIPTOR description = {};
    count = wglDescribePixelFormat(dc, 1, sizeof(description), &description);
  }
  count = std::min(std::max(count, 0), FormatScanLimit);
  bool anyOpenGL = false;
  bool anyBuffering = false;
  bool anySRGB = false;
  FormatFacts most;
  for (int format = 1; format <= count; ++format) {
    FormatFacts facts;
    if (!DescribeFormat(dc, format, bootstrap, byAttributes, true, facts) || !facts.DrawsHere ||
        !facts.OpenGL || !facts.RGBA) {
      continue;
    }
    anyOpenGL = true;
    if (facts.DoubleBuffered != request.DoubleBuffered) {
      continue;
    }
    anyBuffering = true;
    if (request.SRGB && !facts.SRGB) {
      continue;
    }
    anySRGB = true;
    for (std::size_t index = 0; index < CountedFieldCount; ++index) {
      most.Counts[index] = std::max(most.Counts[index], facts.Counts[index]);
    }
  }
  const char* const buffering = request.DoubleBuffered ? "double-buffered" : "single-buffered";
  if (!anyOpenGL) {
    return NoPixelFormatText(dc);
  }
  if (!anyBuffering) {
    return std::string("no pixel format that offers OpenGL here is ") + buffering;
  }
  if (!anySRGB) {
    return std::string("no ") + buffering + " pixel format is sRGB-capable";
  }
  std::string text;
  for (const std::size_t index : SamplesFirst()) {
    const int asked = request.*CountedFields[index].Asked;
    if (asked > most.Counts[index]) {
      text += (text.empty() ? "" : "; ") + std::string("no pixel format with ") +
              std::to_string(asked) + " " + CountedFields[index].Counted +
              "; the most offered is " + std::to_string(most.Counts[index]);
    }
  }
  return text;
}

std::vector<int> PixelFormatAttributes(HDC dc, const GLContextRequest& request) {
  std::vector<int> attributes = {IsBitmapDC(dc) ? WGL_DRAW_TO_BITMAP_ARB : WGL_DRAW_TO_WINDOW_ARB,
                                 1,
                                 WGL_SUPPORT_OPENGL_ARB,
                                 1,
                                 WGL_DOUBLE_BUFFER_ARB,
                                 request.DoubleBuffered ? 1 : 0,
                                 WGL_PIXEL_TYPE_ARB,
                                 WGL_TYPE_RGBA_ARB};
  for (const CountedField& field : CountedFields) {
    const int asked = request.*field.Asked;
    if (!field.EnablingAttribute) {
      attributes.insert(attributes.end(), {field.Attribute, asked});
    } else if (asked > 0) {
      attributes.insert(attributes.end(), {field.EnablingAttribute, 1, field.Attribute, asked});
    }
  }
  if (request.SRGB) {
    attributes.insert(attributes.end(), {WGL_FRAMEBUFFER_SRGB_CAPABLE_ARB, 1});
  }
  attributes.push_back(0);
  return attributes;
}

bool ChooseFormat(HDC dc, const GLContextRequest& request, const Bootstrap& bootstrap,
                  int& format) {
  const int existing = wglGetPixelFormat(dc);
  if (existing > 0) {
    const std::string shortfall = Shortfall(FactsOf(dc, existing, bootstrap), request);
    if (!shortfall.empty()) {
      return RecordGLFailure(PixelFormatAlreadySet,
                             "the device context's pixel format " + std::to_string(existing) +
                                 ", set already, does not meet the request: " + shortfall,
                             0);
    }
    format = existing;
    return true;
  }
  const char* needs = request.Samples > 0 ? "a pixel format with samples"
                      : request.SRGB      ? "an sRGB-capable pixel format"
                                          : nullptr;
  if (needs && !bootstrap.ChoosePixelFormatARB) {
    return RecordGLFailure(
        ExtensionMissing,
        std::string("WGL_ARB_pixel_format is not offered: ") + needs + " needs it", 0);
  }
  if (request.Samples > 0 && !MultisampleOffered(bootstrap)) {
    return RecordGLFailure(ExtensionMissing,
                           "WGL_ARB_multisample is not offered: a pixel format with samples "
                           "needs it",
                           0);
  }
  if (request.SRGB && !SRGBOffered(bootstrap)) {
    return RecordGLFailure(ExtensionMissing,
                           "WGL_ARB_framebuffer_sRGB is not offered: an sRGB-capable pixel "
                           "format needs it",
                           0);
  }
  if (bootstrap.ChoosePixelFormatARB) {
    const std::vector<int> attributes = PixelFormatAttributes(dc, request);
    int found = 0;
    UINT count = 0;
    SetLastError(0);
    if (!bootstrap.ChoosePixelFormatARB(dc, attributes.data(), nullptr, 1, &found, &count)) {
      // NOTE: Mesa under Wine answers FALSE, setting no code, when no format matches.
      const DWORD code = GetLastError();
      if (code) {
        return Failed(NoPixelFormat, "wglChoosePixelFormatARB failed", code);
      }
      count = 0;
    }
    if (count == 0 || found <= 0) {
      const std::string unmet = UnmetAttributes(dc, request, bootstrap);
      return RecordGLFailure(NoPixelFormat,
                             unmet.empty() ? "no pixel format with " + FormatRequestText(request) +
                                                 ": each is offered, but not all in one format"
                                           : unmet,
                             0);
    }
    format = found;
    return true;
  }
  PIXELFORMATDESCRIPTOR description = {};
  description.nSize = sizeof(description);
  description.nVersion = 1;
  description.dwFlags = PFD_SUPPORT_OPENGL |
                        (IsBitmapDC(dc) ? PFD_DRAW_TO_BITMAP : PFD_DRAW_TO_WINDOW) |
                        (request.DoubleBuffered ? PFD_DOUBLEBUFFER : 0);
  description.iPixelType = PFD_TYPE_RGBA;
  for (const CountedField& field : CountedFields) {
    if (IsBitCount(field)) {
      description.*field.Described = static_cast<BYTE>(request.*field.Asked);
    }
  }
  description.iLayerType = PFD_MAIN_PLANE;
  SetLastError(0);
  format = wglChoosePixelFormat(dc, &description);
  if (format <= 0) {
    return RecordGLFailure(NoPixelFormat, NoPixelFormatText(dc), GetLastError());
  }
  // ChoosePixelFormat gives the closest format, which may still fall short.
  const std::string shortfall = Shortfall(FactsOf(dc, format, bootstrap), request);
  if (!shortfall.empty()) {
    const std::string unmet = UnmetAttributes(dc, request, bootstrap);
    return RecordGLFailure(NoPixelFormat,
                           !unmet.empty() ? unmet
                                          : "the closest pixel format, " + std::to_string(format) +
                                                ", does not meet the request: " + shortfall,
                           0);
  }
  return true;
}

bool SetFormat(HDC dc, int format) {
  PIXELFORMATDESCRIPTOR description = {};
  wglDescribePixelFormat(dc, format, sizeof(description), &description);
  if (wglGetPixelFormat(dc) == format) {
    return true;
  }
  SetLastError(0);
  if (!SetPixelFormat(dc, format, &description)) {
    return Failed(PixelFormatRefused,
                  "SetPixelFormat refused pixel format " + std::to_string(format), GetLastError());
  }
  if (description.dwFlags & PFD_NEED_PALETTE) {
    SetupIndexedPalette(dc, description);
  }
  return true;
}

const char* ProfileName(const GLContextRequest& request) {
  return request.Profile == CoreProfile ? "core" : "compatibility";
}

// "4.6 core", with every flag asked for: "3.3 core (forward-compatible, debug, no-error)".
std::string KindText(const GLContextRequest& request, int major, int minor) {
  std::string flags;
  for (const auto& [asked, name] :
       {std::pair<bool, const char*>{request.ForwardCompatible, "forward-compatible"},
        {request.Debug, "debug"},
        {request.RobustAccess, "robust access"},
        {request.NoError, "no-error"}}) {
    if (asked) {
      flags += (flags.empty() ? " (" : ", ") + std::string(name);
    }
  }
  return VersionText(major, minor) + " " + ProfileName(request) +
         (flags.empty() ? "" : flags + ")");
}

std::vector<int> ContextAttributes(const GLContextRequest& request, int major, int minor,
                                   const Bootstrap& bootstrap) {
  std::vector<int> attributes = {WGL_CONTEXT_MAJOR_VERSION_ARB, major,
                                 WGL_CONTEXT_MINOR_VERSION_ARB, minor};
  if (VersionAtLeast(major, minor, 3, 2) && Offered(bootstrap, "WGL_ARB_create_context_profile")) {
    attributes.insert(attributes.end(),
                      {WGL_CONTEXT_PROFILE_MASK_ARB,
                       request.Profile == CoreProfile ? WGL_CONTEXT_CORE_PROFILE_BIT_ARB
                                                      : WGL_CONTEXT_COMPATIBILITY_PROFILE_BIT_ARB});
  }
  const int flags = (request.ForwardCompatible ? WGL_CONTEXT_FORWARD_COMPATIBLE_BIT_ARB : 0) |
                    (request.Debug ? WGL_CONTEXT_DEBUG_BIT_ARB : 0) |
                    (request.RobustAccess ? WGL_CONTEXT_ROBUST_ACCESS_BIT_ARB : 0);
  if (flags) {
    attributes.insert(attributes.end(), {WGL_CONTEXT_FLAGS_ARB, flags});
  }
  if (request.RobustAccess) {
    attributes.insert(attributes.end(),
                      {WGL_CONTEXT_RESET_NOTIFICATION_STRATEGY_ARB, WGL_LOSE_CONTEXT_ON_RESET_ARB});
  }
  if (request.NoError && Offered(bootstrap, "WGL_ARB_create_context_no_error")) {
    attributes.insert(attributes.end(), {WGL_CONTEXT_OPENGL_NO_ERROR_ARB, 1});
  }
  attributes.push_back(0);
  return attributes;
}

void RecordRefusal(const GLContextRequest& request, int major, int minor, DWORD code) {
  const std::string kind = KindText(request, major, minor);
  // NOTE: the driver's code for a share context that is no valid handle: ERROR_INVALID_OPERATION
  // (Wine's too), or ERROR_INVALID_HANDLE.
  if (request.ShareWith && (code == ERROR_INVALID_OPERATION || code == ERROR_INVALID_HANDLE)) {
    RecordGLFailure(ShareRefused,
                    "the context to share with is not a live context" + CodeText(code), code);
    return;
  }
  // NOTE: drivers differ in whether the ARB codes carry the 0xC007 customer bits.
  switch (code & 0xFFFF) {
  case ERROR_INVALID_VERSION_ARB:
    RecordGLFailure(VersionRefused, "the driver refused version " + kind, code);
    break;
  case ERROR_INVALID_PROFILE_ARB:
    RecordGLFailure(VersionRefused,
                    std::string("the driver refused the ") + ProfileName(request) +
                        " profile of version " + VersionText(major, minor),
                    code);
    break;
  case ERROR_INCOMPATIBLE_DEVICE_CONTEXTS_ARB:
    RecordGLFailure(ShareRefused,
                    "the driver refused version " + kind +
                        ": the context to share with belongs to another device",
                    code);
    break;
  default:
    RecordGLFailure(ContextRefused, "the driver refused version " + kind + CodeText(code), code);
    break;
  }
}

HGLRC MakeContextWithAttributes(HDC dc, const GLContextRequest& request,
                                const Bootstrap& bootstrap) {
  std::vector<std::pair<int, int>> versions;
  if (request.MajorVersion == HighestGLVersion) {
    // From the newest version down; a core profile exists from 3.2 on.
    for (unsigned index = RegistryVersionCount; index-- > 0;) {
      const int major = RegistryVersionNumbers[index][0];
      const int minor = RegistryVersionNumbers[index][1];
      if (request.Profile == CompatibilityProfile || VersionAtLeast(major, minor, 3, 2)) {
        versions.emplace_back(major, minor);
      }
    }
  } else {
    versions.emplace_back(request.MajorVersion, request.MinorVersion);
  }
  for (const auto& [major, minor] : versions) {
    const std::vector<int> attributes = ContextAttributes(request, major, minor, bootstrap);
    SetLastError(0);
    HGLRC context = bootstrap.CreateContextAttribs(dc, request.ShareWith, attributes.data());
    if (IsContext(context)) {
      return context;
    }
    RecordRefusal(request, major, minor, GetLastError());
  }
  if (versions.size() > 1) {
    const GLFailure last = LastGLFailure();
    RecordGLFailure(last.Kind,
                    std::string("the driver gives no ") + ProfileName(request) +
                        "-profile context of any version: " + last.Text,
                    last.Code);
  }
  return nullptr;
}

// Whether the way the context will be made can give what is asked, told before the device
// context's pixel format is set, which cannot be undone.
bool ContextPathMeets(const GLContextRequest& request, const Bootstrap& bootstrap) {
  if (bootstrap.CreateContextAttribs) {
    if (request.Profile == CoreProfile && !Offered(bootstrap, "WGL_ARB_create_context_profile")) {
      return RecordGLFailure(ExtensionMissing,
                             "WGL_ARB_create_context_profile is not offered: a core-profile "
                             "context needs it",
                             0);
    }
    if (request.RobustAccess && !Offered(bootstrap, "WGL_ARB_create_context_robustness")) {
      return RecordGLFailure(ExtensionMissing,
                             "WGL_ARB_create_context_robustness is not offered: a context with "
                             "robust access needs it",
                             0);
    }
    return true;
  }
  if (const char* needs = CreateContextNeed(request)) {
    return RecordGLFailure(
        ExtensionMissing,
        std::string("WGL_ARB_create_context is not offered: ") + needs + " needs it", 0);
  }
  if (request.MajorVersion != HighestGLVersion &&
      !VersionAtLeast(bootstrap.Major, bootstrap.Minor, request.MajorVersion,
                      request.MinorVersion)) {
    return RecordGLFailure(ExtensionMissing,
                           "WGL_ARB_create_context is not offered, and the driver's legacy "
                           "context is OpenGL " +
                               VersionText(bootstrap.Major, bootstrap.Minor) + ": " +
                               KindText(request, request.MajorVersion, request.MinorVersion) +
                               " was asked for",
                           0);
  }
  return true;
}

HGLRC MakeLegacyContext(HDC dc, const GLContextRequest& request) {
  SetLastError(0);
  HGLRC context = wglCreateContext(dc);
  if (!IsContext(context)) {
    Failed(ContextRefused, "wglCreateContext failed", GetLastError());
    return nullptr;
  }
  if (request.ShareWith && !wglShareLists) {
    wglDeleteContext(context);
    RecordGLFailure(ShareRefused, "the GL library has no wglShareLists: no objects can be shared",
                    0);
    return nullptr;
  }
  SetLastError(0);
  if (request.ShareWith && !wglShareLists(request.ShareWith, context)) {
    const DWORD code = GetLastError();
    wglDeleteContext(context);
    Failed(ShareRefused,
           code == ERROR_INVALID_HANDLE
               ? "the context to share with is not a live context"
               : "wglShareLists refused to share the objects of the given context",
           code);
    return nullptr;
  }
  return context;
}

// Bad input, told apart before anything is loaded or made.
bool CheckRequest(HDC dc, const GLContextRequest& request) {
  if (!dc || GetObjectType(dc) == 0) {
    return RecordGLFailure(InvalidRequest, "the device context is not valid", 0);
  }
  if (request.Profile != CoreProfile && request.Profile != CompatibilityProfile) {
    return RecordGLFailure(InvalidRequest, "the profile is neither core nor compatibility", 0);
  }
  if (request.ShareWith && !IsContext(request.ShareWith)) {
    return RecordGLFailure(ShareRefused, "the context to share with is not a live context", 0);
  }
  for (const CountedField& field : CountedFields) {
    const int value = request.*field.Asked;
    if (value < 0 || value > 255) {
      return RecordGLFailure(
          InvalidRequest,
          std::string(field.Name) + " " + std::to_string(value) + " is out of range (0 to 255)", 0);
    }
  }
  if (request.MajorVersion == HighestGLVersion) {
    return true;
  }
  const int major = request.MajorVersion;
  const int minor = request.MinorVersion;
  bool known = false;
  for (unsigned index = 0; index < RegistryVersionCount; ++index) {
    known = known || (RegistryVersionNumbers[index][0] == major &&
                      RegistryVersionNumbers[index][1] == minor);
  }
  if (!known) {
    return RecordGLFailure(InvalidRequest,
                           "there is no OpenGL version " + VersionText(major, minor), 0);
  }
  if (request.Profile == CoreProfile && !VersionAtLeast(major, minor, 3, 2)) {
    return RecordGLFailure(InvalidRequest,
                           "the core profile begins with OpenGL 3.2; " + VersionText(major, minor) +
                               " was asked for",
                           0);
  }
  if (request.ForwardCompatible && !VersionAtLeast(major, minor, 3, 0)) {
    return RecordGLFailure(InvalidRequest,
                           "forward-compatible contexts begin with OpenGL 3.0; " +
                               VersionText(major, minor) + " was asked for",
                           0);
  }
  return true;
}

} // namespace

HGLRC CreateGLContextFor(HDC dc, const GLContextRequest& request) {
  const OperationReport report;
  if (!CheckRequest(dc, request)) {
    return nullptr;
  }
  // As in CreateGLContext: no other thread loads or unloads the libraries meanwhile.
  const LibraryLock lock;
  if (!LoadGLLibraries()) {
    return nullptr;
  }
  if (!wglCreateContext || !wglDeleteContext || !wglMakeCurrent || !wglGetCurrentContext ||
      !wglGetCurrentDC || !wglGetProcAddress || !wglChoosePixelFormat || !wglDescribePixelFormat ||
      !wglGetPixelFormat || !SetPixelFormat) {
    RecordGLFailure(LibraryLacksFunctions,
                    "the GL library lacks the pixel format and context functions", 0);
    return nullptr;
  }
  Bootstrap bootstrap;
  HGLRC context = nullptr;
  int format = 0;
  if (StartBootstrap(bootstrap) && ContextPathMeets(request, bootstrap) &&
      ChooseFormat(dc, request, bootstrap, format) && SetFormat(dc, format)) {
    context = bootstrap.CreateContextAttribs ? MakeContextWithAttributes(dc, request, bootstrap)
                                             : MakeLegacyContext(dc, request);
  }
  // The flags describe the context the caller gets, not the temporary one; as in
  // CreateGLContext, a context that cannot be made current leaves them to the next one.
  // EndBootstrap makes the caller's context current again.
  if (context && FirstContextPending && wglMakeCurrent(dc, context)) {
    RecordFirstContextProperties();
    FirstContextPending = false;
  }
  EndBootstrap(bootstrap);
  if (context) {
    NotePaletteContext(dc, context);
    ClearGLFailure();
    // Its first activation makes the registry's functions and flags ready for it.
    RequestRegistryFunctions();
    LastPixelFormat = 0;
  }
  return context;
}

namespace {

// The named WGL function of the context current now, where its extension is offered; else
// null, with the reason recorded.
template <typename Function>
Function SwapFunction(const char* name, int interval, bool setting) {
  if (!wglGetCurrentContext || !wglGetCurrentDC || !wglGetProcAddress) {
    RecordGLFailure(LibraryNotLoaded, "no OpenGL library is loaded", 0);
    return nullptr;
  }
  if (!wglGetCurrentContext()) {
    RecordGLFailure(NothingCurrent, "no context is current on this thread", 0);
    return nullptr;
  }
  const std::string extensions = CurrentWGLExtensions();
  if (!ExtensionListed(extensions, "WGL_EXT_swap_control")) {
    RecordGLFailure(ExtensionMissing, "WGL_EXT_swap_control is not offered", 0);
    return nullptr;
  }
  if (setting && interval < 0 && !ExtensionListed(extensions, "WGL_EXT_swap_control_tear")) {
    RecordGLFailure(ExtensionMissing,
                    "WGL_EXT_swap_control_tear is not offered: the adaptive swap "
                    "interval " +
                        std::to_string(interval) + " needs it",
                    0);
    return nullptr;
  }
  const Function function = LookUp<Function>(name);
  if (!function) {
    RecordGLFailure(ExtensionMissing,
                    std::string(name) + " is not found, though WGL_EXT_swap_control is offered", 0);
  }
  return function;
}

} // namespace

bool SetSwapInterval(int interval) {
  const OperationReport report;
  const auto set = SwapFunction<PFNWGLSWAPINTERVALEXTPROC>("wglSwapIntervalEXT", interval, true);
  if (!set) {
    return false;
  }
  SetLastError(0);
  if (!set(interval)) {
    const DWORD code = GetLastError();
    return RecordGLFailure(
        SwapIntervalRefused,
        "the driver refused the swap interval " + std::to_string(interval) + CodeText(code), code);
  }
  ClearGLFailure();
  return true;
}

bool SwapInterval(int& interval) {
  const OperationReport report;
  const auto get = SwapFunction<PFNWGLGETSWAPINTERVALEXTPROC>("wglGetSwapIntervalEXT", 0, false);
  if (!get) {
    return false;
  }
  interval = get();
  ClearGLFailure();
  return true;
}

} // namespace OpenGL
