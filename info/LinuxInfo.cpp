// QuendrilGLInfo on Linux: what this machine's OpenGL offers, as the binding layer sees it, in
// the manner of glxinfo and eglinfo. Loads the libraries; on the X display it names the GLX
// versions, extension lists and framebuffer configurations, and makes a compatibility and a core
// context on pbuffers; through EGL's surfaceless platform (no display needed) the EGL versions
// and lists and an OpenGL ES context; for each context its texts, limits and what the registry
// made ready. Text or one JSON document. Built on the installed headers alone.

#include "InfoFacts.h"

#include <dlfcn.h>
#include <link.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace Info;

namespace {

// PrintUsage writes this line to stdout ahead of the help text and to stderr after an unknown
// option. The options named here are the ones main compares against, so a new option has to be
// added in both places and in PrintHelp.
const char* const UsageLine = "usage: QuendrilGLInfo [--json] [--no-formats] [--help]";

// The process's exit codes. PrintHelp spells the same numbers out in its text and the JSON
// document repeats the code as exitCode, so a changed value has to change in the help as well.
enum ExitCode {
  ExitSuccess = 0,
  ExitNoLibraries = 2,
  ExitNoContext = 3,
  ExitUsage = 64,
  ExitOutputFailed = 74
};

// More configurations than any server offers; one that claims more is not asked for the rest.
const int ConfigListCap = 4096;
// The contexts' drawables: nothing is drawn, a pbuffer is only something to be current on.
const int PbufferSize = 16;

// GLX_ARB_multisample's and GLX_ARB_framebuffer_sRGB's attributes, asked where listed.
const int SamplesAttribute = 100001;
const int SRGBAttribute = 0x20B2;

// A configuration's attributes, as glXGetFBConfigAttrib gives them; -1 where it does not say.
struct ConfigRow {
  int id;
  int visual;
  // A mask of GLX_WINDOW_BIT, GLX_PIXMAP_BIT and GLX_PBUFFER_BIT. The unknown value -1 has all its
  // bits set, so test the sign before testing a bit.
  int drawables;
  // A mask too, of GLX_RGBA_BIT and GLX_COLOR_INDEX_BIT, with the same need to rule out -1 first.
  int renderTypes;
  int doubleBuffer;
  int stereo;
  int bufferSize;
  int red;
  int green;
  int blue;
  int alpha;
  int depth;
  int stencil;
  // -1 also when the screen does not list GLX_ARB_multisample, as the attribute is then not asked
  // for at all.
  int samples;
  int sRGB;
  int caveat;
};

// A context the program made, or why it could not: the layer's text and code of the step that
// failed.
struct MadeContext {
  // Set as soon as an attempt begins. While it is false SayContext gives the whole object as null,
  // which tells "no display to try on" from "tried and refused".
  bool tried;
  bool made;
  // Holds a reason when tried is true and made is false. ReadESContext may write it for a version
  // that is refused and clears it again once a lower one works.
  std::string failure;
  unsigned long failureCode;
  DriverText vendor;
  DriverText renderer;
  DriverText version;
  DriverText shadingLanguage;
  // Read for the compatibility context alone; for the core and ES contexts it stays absent and
  // SayContext gives extensionCount instead.
  DriverText extensions;
  DriverText gluVersion;
  DriverText gluExtensions;
  int major;
  int minor;
  // This and flags are read for the core context alone, and SayContext prints them where
  // withProfile is set.
  int profileMask;
  int flags;
  // The driver's GL_NUM_EXTENSIONS for a core or an ES 3 context, -1 for an ES context below 3.0,
  // where that query does not exist.
  int extensionCount;
  std::vector<LimitValue> limits;
};

// The limits an OpenGL ES context has, from the ES version each came with.
struct ESLimit {
  const char* name;
  GLenum value;
  // How many integers glGetIntegerv writes for this limit. ReadESLimits receives them in an array
  // of two, so a limit with more values needs that array enlarged first.
  int count;
  int sinceMajor;
  int sinceMinor;
};

// The order of the rows is the order in which the limits are read and printed. The last two
// numbers are the ES version a limit needs: {1, 3, 1} is one value, asked from ES 3.1 on.
const ESLimit ESLimits[] = {
    {"GL_MAX_TEXTURE_SIZE", GL_MAX_TEXTURE_SIZE, 1, 2, 0},
    {"GL_MAX_VIEWPORT_DIMS", GL_MAX_VIEWPORT_DIMS, 2, 2, 0},
    {"GL_MAX_CUBE_MAP_TEXTURE_SIZE", GL_MAX_CUBE_MAP_TEXTURE_SIZE, 1, 2, 0},
    {"GL_MAX_VERTEX_ATTRIBS", GL_MAX_VERTEX_ATTRIBS, 1, 2, 0},
    {"GL_MAX_TEXTURE_IMAGE_UNITS", GL_MAX_TEXTURE_IMAGE_UNITS, 1, 2, 0},
    {"GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS", GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, 1, 2, 0},
    {"GL_MAX_RENDERBUFFER_SIZE", GL_MAX_RENDERBUFFER_SIZE, 1, 2, 0},
    {"GL_MAX_3D_TEXTURE_SIZE", GL_MAX_3D_TEXTURE_SIZE, 1, 3, 0},
    {"GL_MAX_ARRAY_TEXTURE_LAYERS", GL_MAX_ARRAY_TEXTURE_LAYERS, 1, 3, 0},
    {"GL_MAX_DRAW_BUFFERS", GL_MAX_DRAW_BUFFERS, 1, 3, 0},
    {"GL_MAX_COLOR_ATTACHMENTS", GL_MAX_COLOR_ATTACHMENTS, 1, 3, 0},
    {"GL_MAX_SAMPLES", GL_MAX_SAMPLES, 1, 3, 0},
    {"GL_MAX_UNIFORM_BLOCK_SIZE", GL_MAX_UNIFORM_BLOCK_SIZE, 1, 3, 0},
    {"GL_MAX_UNIFORM_BUFFER_BINDINGS", GL_MAX_UNIFORM_BUFFER_BINDINGS, 1, 3, 0},
    {"GL_MAX_VERTEX_ATTRIB_BINDINGS", GL_MAX_VERTEX_ATTRIB_BINDINGS, 1, 3, 1},
    {"GL_MAX_COMPUTE_SHARED_MEMORY_SIZE", GL_MAX_COMPUTE_SHARED_MEMORY_SIZE, 1, 3, 1},
    {"GL_MAX_TEXTURE_BUFFER_SIZE", GL_MAX_TEXTURE_BUFFER_SIZE, 1, 3, 2},
    {"GL_MAX_GEOMETRY_OUTPUT_VERTICES", GL_MAX_GEOMETRY_OUTPUT_VERTICES, 1, 3, 2},
    {"GL_MAX_TESS_GEN_LEVEL", GL_MAX_TESS_GEN_LEVEL, 1, 3, 2},
};

// What LoadGLFunctions made ready for one context.
struct RegistryRead {
  // True once ReadRegistry has run with the context current. While false, SayRegistry gives the
  // four objects of this registry as null instead of printing empty lists.
  bool read;
  // What LoadGLFunctions returned. The flags and lists below are gathered whatever it says, so
  // they have to be read together with it.
  bool loaded;
  std::vector<NamedFlag> flags;
  std::vector<EntryGroup> versions;
  ExtensionList glList;
  // GLX's for a GLX context, EGL's for an EGL one.
  ExtensionList platformList;
};

// Set by main from the options before anything is loaded. ListFormats also decides whether
// ReadConfigs queries the attributes at all, not just whether the table is printed.
bool JsonOutput = false;
bool ListFormats = true;

// From here on come the results of the Load, Open, Read and Count steps, kept for the Say
// functions. The texts are copies in std::string, so they can be printed after the context or the
// driver's buffer they came from is gone.
bool LibrariesLoaded = false;
std::string LoadFailureText;
unsigned long LoadFailureCode = 0;

// Null means there is no X side to this run, and then the GLX steps return early. A display
// without GLX is a second case: the pointer is set but GLXMajor is 0, so code that calls GLX tests
// both.
Display* XDisplay = nullptr;
std::string DisplayName;
int XScreen = 0;
int GLXMajor = 0;
int GLXMinor = 0;
DriverText ClientVendor;
DriverText ClientVersion;
DriverText ClientExtensions;
DriverText ServerVendor;
DriverText ServerVersion;
DriverText ServerExtensions;
DriverText ScreenExtensions;

// The number the server offers, counted even with --no-formats. When the table is read,
// Configs.size() plus ConfigsNotListed equals it.
int ConfigCount = 0;
int ConfigsNotListed = 0;
// The GLX_FBCONFIG_ID of the compatibility context's configuration, matched against each row's id
// to place the star. It stays -1 when no configuration was chosen.
int ChosenConfig = -1;
std::vector<ConfigRow> Configs;

// Zeroed, so tried and made start false and a context that is not attempted comes out as null.
MadeContext Compatibility = {};
MadeContext Core = {};
MadeContext ES = {};

// The surfaceless display. EGLProblem holds the reason when it is null.
EGLDisplay ESDisplay = nullptr;
std::string EGLProblem;
DriverText EGLVersionText;
DriverText EGLVendor;
DriverText EGLClientAPIs;
DriverText EGLClientExtensions;
DriverText EGLDisplayExtensions;

std::vector<Flag> Flags;
std::vector<EntryGroup> CoreGroups;

RegistryRead GLXRegistry = {};
RegistryRead ESRegistry = {};

// Settled by DecideExit before the facts are said, because SayAll puts both the status and the
// message into the JSON document.
int ExitStatus = ExitSuccess;
std::string ExitMessage;

void PrintUsage(FILE* stream) {
  std::fprintf(stream, "%s\n", UsageLine);
}

void PrintHelp() {
  PrintUsage(stdout);
  std::fputs(
      "Loads OpenGL, GLX, GLU and EGL through the Quendril binding layer, makes rendering\n"
      "contexts and prints what it learns, in sections:\n"
      "  Libraries       the files loaded, each one's path; when none serves, the layer's\n"
      "                  record of why and its code\n"
      "  GLX             the X display, GLX's version, the client's and the server's vendor,\n"
      "                  version and extension lists, the screen's extension list\n"
      "  GLX framebuffer configurations (* chosen)\n"
      "                  one row per configuration: its id, visual, drawables (w window,\n"
      "                  p pixmap, b pbuffer), colour, depth, stencil, samples, sRGB, caveat\n"
      "  Implementation  the compatibility context's GL_VENDOR, GL_RENDERER, GL_VERSION and\n"
      "                  its numbers, GL_EXTENSIONS, GLU_VERSION, GLU_EXTENSIONS\n"
      "  Limits (compatibility)  the implementation limits of that context\n"
      "  Core profile    the highest core-profile context GLX gives, or why there is none\n"
      "  Limits (core)   the limits that exist in the core profile\n"
      "  EGL             the surfaceless display's EGL version, vendor, client APIs, the client\n"
      "                  and the display extension lists\n"
      "  OpenGL ES       the highest OpenGL ES context EGL gives: its texts and numbers, or why\n"
      "                  there is none\n"
      "  Limits (OpenGL ES)  the limits of that context\n"
      "  The first context's flags\n"
      "                  the version and extension flags QueryImplementationProperties set when\n"
      "                  the first context was made, as name yes|no\n"
      "  Entry points    per group how many are set and which are not\n"
      "  Context and the registry's flags, Versions, GL extensions, GLX extensions\n"
      "                  after LoadGLFunctions with the compatibility context current\n"
      "  OpenGL ES registry, ES versions, ES extensions, EGL extensions\n"
      "                  the same with the OpenGL ES context current\n"
      "Options:\n"
      "  --json          the same as one JSON document\n"
      "  --no-formats    leave the configuration table out\n"
      "  --help          this text\n"
      "Exit codes:\n"
      "  0   success\n"
      "  2   no OpenGL library loads\n"
      "  3   the libraries load but no rendering context can be made or made current\n"
      "  64  unknown option\n"
      "  74  the output could not be written\n",
      stdout);
}

// The file a handle is of, as the dynamic loader found it; empty for none.
std::string LibraryPath(void* handle) {
  // The link map belongs to the dynamic loader and lives as long as the library stays loaded, so
  // the path is copied into the returned string and the handle must still be open when this is
  // called.
  link_map* map = nullptr;
  if (!handle || dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) {
    return std::string();
  }
  return map->l_name;
}

// For the GLX and EGL queries, which return plain char; the shared Answered takes GLubyte. A null
// answer becomes an absent text, so that "no answer" and "an empty answer" stay apart in the
// output.
DriverText Answered(const char* text) {
  return {text != nullptr, text ? text : ""};
}

// The failure the layer recorded for the step just done, copied: the record's text lasts only
// until its next operation.
void NoteFailure(MadeContext& context, const char* fallback) {
  // Call this straight after the failing step and before any clean-up, since another layer
  // operation may replace the record. The fallback is used when the record's text is empty; the
  // code is copied in both cases.
  const OpenGL::GLFailure failure = OpenGL::LastGLFailure();
  context.failure = *failure.Text ? failure.Text : fallback;
  context.failureCode = failure.Code;
}

// The outcome is copied into globals at once, because the steps that follow call the layer again
// and SayLibraries and DecideExit need the reason much later.
void LoadLibraries() {
  LibrariesLoaded = OpenGL::LoadGLLibraries();
  if (!LibrariesLoaded) {
    const OpenGL::GLFailure failure = OpenGL::LastGLFailure();
    LoadFailureText = *failure.Text ? failure.Text : "the layer recorded no reason";
    LoadFailureCode = failure.Code;
  }
}

// Xlib's few functions the program needs, loaded as the layer loads GL: it links no X library,
// and a machine without one still gets EGL's side.
Display* (*OpenDisplay)(const char*) = nullptr;
int (*CloseDisplay)(Display*) = nullptr;
int (*FreeX)(void*) = nullptr;
// Empty unless LoadXlib was tried and failed. SayGLX and DecideExit take an empty text to mean
// that Xlib was not the obstacle.
std::string XlibProblem;

// The library handle is not kept or closed, so the three function pointers stay valid until the
// process ends. They count as usable together: if one symbol is missing, the display is not opened
// and none of them is called.
bool LoadXlib() {
  void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // Read once into a variable, because dlerror clears its message when it returns it and a
    // second call would give null.
    const char* error = dlerror();
    XlibProblem = std::string("libX11.so.6 does not load: ") + (error ? error : "no reason");
    return false;
  }
  OpenDisplay = reinterpret_cast<Display* (*)(const char*)>(dlsym(library, "XOpenDisplay"));
  CloseDisplay = reinterpret_cast<int (*)(Display*)>(dlsym(library, "XCloseDisplay"));
  FreeX = reinterpret_cast<int (*)(void*)>(dlsym(library, "XFree"));
  if (!OpenDisplay || !CloseDisplay || !FreeX) {
    XlibProblem = "libX11.so.6 lacks XOpenDisplay, XCloseDisplay or XFree";
    return false;
  }
  return true;
}

void OpenXDisplay() {
  const char* name = std::getenv("DISPLAY");
  DisplayName = name ? name : "";
  // The order of the tests matters. Each one guards the next, and LoadXlib comes last so that Xlib
  // is loaded, and a problem with it reported, just when the layer has GLX and DISPLAY names
  // something. An empty DISPLAY is treated as an unset one.
  if (!LibrariesLoaded || !OpenGL::glXQueryVersion || !name || !*name || !LoadXlib()) {
    return;
  }
  // A null name makes Xlib take DISPLAY from the environment, the same variable copied into
  // DisplayName above for the output.
  XDisplay = OpenDisplay(nullptr);
  if (!XDisplay) {
    return;
  }
  XScreen = DefaultScreen(XDisplay);
  if (!OpenGL::glXQueryVersion(XDisplay, &GLXMajor, &GLXMinor)) {
    // Both numbers go back to 0 in case the failed call wrote one of them, since GLXMajor being 0
    // is how later steps recognise a display without GLX. The display itself stays open and
    // CloseAll closes it.
    GLXMajor = GLXMinor = 0;
    return;
  }
  if (OpenGL::glXGetClientString) {
    ClientVendor = Answered(OpenGL::glXGetClientString(XDisplay, GLX_VENDOR));
    ClientVersion = Answered(OpenGL::glXGetClientString(XDisplay, GLX_VERSION));
    ClientExtensions = Answered(OpenGL::glXGetClientString(XDisplay, GLX_EXTENSIONS));
  }
  if (OpenGL::glXQueryServerString) {
    ServerVendor = Answered(OpenGL::glXQueryServerString(XDisplay, XScreen, GLX_VENDOR));
    ServerVersion = Answered(OpenGL::glXQueryServerString(XDisplay, XScreen, GLX_VERSION));
    ServerExtensions = Answered(OpenGL::glXQueryServerString(XDisplay, XScreen, GLX_EXTENSIONS));
  }
  if (OpenGL::glXQueryExtensionsString) {
    ScreenExtensions = Answered(OpenGL::glXQueryExtensionsString(XDisplay, XScreen));
  }
}

// Matches a whole name by putting a space on both sides of the list and of the name. Without them
// GLX_ARB_create_context would be found in a list that has just GLX_ARB_create_context_profile.
// The list must have been read by OpenXDisplay; before that it is empty and nothing is found.
bool ScreenLists(const char* extension) {
  const std::string list = " " + ScreenExtensions.text + " ";
  return list.find(" " + std::string(extension) + " ") != std::string::npos;
}

// Takes the screen's configurations and asks each one for its attributes, up to the cap. It needs
// the extension list from OpenXDisplay to know which attributes may be asked for. A non-null
// XDisplay also means LoadXlib succeeded, so FreeX is set here.
void ReadConfigs() {
  if (!XDisplay || !GLXMajor || !OpenGL::glXGetFBConfigs || !OpenGL::glXGetFBConfigAttrib) {
    return;
  }
  int count = 0;
  GLXFBConfig* configs = OpenGL::glXGetFBConfigs(XDisplay, XScreen, &count);
  // A null array counts as zero configurations, whatever the call left in count.
  ConfigCount = configs ? count : 0;
  // With --no-formats the count above is all that is wanted, but the array is still Xlib's memory
  // and has to be given back.
  if (!ListFormats || !configs) {
    if (configs) {
      FreeX(configs);
    }
    return;
  }
  // With 5000 configurations offered, 4096 are listed and ConfigsNotListed becomes 904; with 300
  // all are listed and it is 0.
  const int listed = ConfigCount < ConfigListCap ? ConfigCount : ConfigListCap;
  ConfigsNotListed = ConfigCount - listed;
  const bool samplesKnown = ScreenLists("GLX_ARB_multisample");
  // The ARB and the EXT extension share one attribute value, so either name in the list is enough
  // to ask for it.
  const bool sRGBKnown =
      ScreenLists("GLX_ARB_framebuffer_sRGB") || ScreenLists("GLX_EXT_framebuffer_sRGB");
  for (int at = 0; at < listed; ++at) {
    // Gives -1 both for an attribute whose extension is not listed, without calling GLX, and for a
    // query GLX refuses; glXGetFBConfigAttrib returns 0 on success.
    const auto attribute = [&](int name, bool known) {
      int value = 0;
      return known && OpenGL::glXGetFBConfigAttrib(XDisplay, configs[at], name, &value) == 0 ? value
                                                                                             : -1;
    };
    Configs.push_back({attribute(GLX_FBCONFIG_ID, true), attribute(GLX_VISUAL_ID, true),
                       attribute(GLX_DRAWABLE_TYPE, true), attribute(GLX_RENDER_TYPE, true),
                       attribute(GLX_DOUBLEBUFFER, true), attribute(GLX_STEREO, true),
                       attribute(GLX_BUFFER_SIZE, true), attribute(GLX_RED_SIZE, true),
                       attribute(GLX_GREEN_SIZE, true), attribute(GLX_BLUE_SIZE, true),
                       attribute(GLX_ALPHA_SIZE, true), attribute(GLX_DEPTH_SIZE, true),
                       attribute(GLX_STENCIL_SIZE, true), attribute(SamplesAttribute, samplesKnown),
                       attribute(SRGBAttribute, sRGBKnown), attribute(GLX_CONFIG_CAVEAT, true)});
  }
  // Frees the array alone. The configurations it pointed to belong to the display, and nothing
  // here uses them afterwards.
  FreeX(configs);
}

// A context of the request on a pbuffer of the layer's, current on return when made.
bool MakeGLXContext(const OpenGL::GLContextRequest& request, MadeContext& made, GLXContext& context,
                    GLXPbuffer& pbuffer, int* configId) {
  // Works in steps: configuration, context, pbuffer, making current. The first step that fails
  // leaves its reason in made, and what had been created before it is destroyed, so on false the
  // caller has nothing to release. On true the caller owns both the context and the pbuffer and
  // ends them with ReleaseGLXContext.
  made.tried = true;
  GLXFBConfig config = nullptr;
  if (!OpenGL::ChooseGLXConfig(XDisplay, XScreen, request, config)) {
    NoteFailure(made, "no configuration meets the request");
    return false;
  }
  // The id is noted before the context is tried, so the table can mark the chosen configuration
  // even when the context is then refused. The core context passes null here and leaves
  // ChosenConfig alone.
  if (configId && OpenGL::glXGetFBConfigAttrib) {
    OpenGL::glXGetFBConfigAttrib(XDisplay, config, GLX_FBCONFIG_ID, configId);
  }
  context = OpenGL::CreateGLXContextFor(XDisplay, config, request);
  if (!context) {
    NoteFailure(made, "the context was refused");
    return false;
  }
  // Made from the same configuration as the context, because GLX lets a context become current
  // just on a drawable compatible with it.
  pbuffer = OpenGL::CreateGLXPbuffer(XDisplay, config, PbufferSize, PbufferSize);
  if (!pbuffer) {
    NoteFailure(made, "the pbuffer could not be made");
  } else if (!OpenGL::ActivateGLXContext(XDisplay, pbuffer, pbuffer, context)) {
    NoteFailure(made, "the context could not be made current");
  } else if (OpenGL::glXGetCurrentContext && OpenGL::glXGetCurrentContext() != context) {
    // The activation itself reported success here, so there is no failure of the layer's to copy
    // and the reason is written directly.
    made.failure = "the context did not become current";
  } else {
    made.made = true;
    return true;
  }
  // The three failures above meet here. The context exists in all of them, but the pbuffer is null
  // when its own creation was what failed.
  if (pbuffer) {
    OpenGL::DestroyGLXPbuffer(XDisplay, pbuffer);
    pbuffer = 0;
  }
  OpenGL::DestroyGLXContext(XDisplay, context);
  context = nullptr;
  return false;
}

// The context is taken off the thread first, as GLX puts off destroying one that is still current.
// Setting both references to null makes a second call return at once, and lets CloseAll call this
// whether or not the context was ever made.
void ReleaseGLXContext(GLXContext& context, GLXPbuffer& pbuffer) {
  if (!context) {
    return;
  }
  OpenGL::DeactivateGLXContext(XDisplay);
  OpenGL::DestroyGLXPbuffer(XDisplay, pbuffer);
  OpenGL::DestroyGLXContext(XDisplay, context);
  context = nullptr;
  pbuffer = 0;
}

// The texts, numbers and limits of the context current now.
void ReadTexts(MadeContext& made, bool core) {
  // Call this with the context current; it has no check of its own. The version is read before the
  // limits because ReadLimits chooses by it which limits to ask for.
  made.vendor = DriverString(GL_VENDOR);
  made.renderer = DriverString(GL_RENDERER);
  made.version = DriverString(GL_VERSION);
  made.shadingLanguage = DriverString(GL_SHADING_LANGUAGE_VERSION);
  OpenGL::CurrentGLVersion(made.major, made.minor);
  // A core profile has no single GL_EXTENSIONS string and glGetString answers it with an error, so
  // the number of extensions is read instead. The profile mask and flags are asked for here too,
  // where the context is sure to be new enough to have them.
  if (core) {
    made.profileMask = Integer(GL_CONTEXT_PROFILE_MASK);
    made.flags = Integer(GL_CONTEXT_FLAGS);
    made.extensionCount = Integer(GL_NUM_EXTENSIONS);
  } else {
    made.extensions = DriverString(GL_EXTENSIONS);
  }
  made.limits = ReadLimits(made.major, made.minor, core);
}

// "OpenGL ES 3.2 Mesa 22.3.6": the numbers after the prefix; 0.0 when the text is not an ES one.
void ESVersion(const DriverText& text, int& major, int& minor) {
  // A text without the prefix skips sscanf and leaves 0.0; a text with it but without two numbers
  // is put back to 0.0, as sscanf may have stored the first. For 0.0 ReadESLimits then returns an
  // empty list, since its lowest entry needs 2.0.
  major = minor = 0;
  const char* const prefix = "OpenGL ES ";
  if (text.present && text.text.compare(0, std::strlen(prefix), prefix) == 0 &&
      std::sscanf(text.text.c_str() + std::strlen(prefix), "%d.%d", &major, &minor) != 2) {
    major = minor = 0;
  }
}

std::vector<LimitValue> ReadESLimits(int major, int minor) {
  std::vector<LimitValue> read;
  for (const ESLimit& limit : ESLimits) {
    // Skips a limit newer than the context, which would raise a GL error. In a 3.1 context an
    // entry for 3.1 is kept and one for 3.2 is skipped: the majors are equal and 1 is less than 2.
    // In a 2.0 context all the 3.x entries go.
    if (major < limit.sinceMajor || (major == limit.sinceMajor && minor < limit.sinceMinor)) {
      continue;
    }
    // Zeroed, so a limit the driver does not answer prints as 0 and not as stray memory. Two
    // elements are enough for the largest count in ESLimits.
    GLint values[2] = {};
    if (OpenGL::glGetIntegerv) {
      OpenGL::glGetIntegerv(limit.value, values);
    }
    read.push_back({limit.name, std::vector<int>(values, values + limit.count)});
  }
  return read;
}

// Kept alive after ReadCompatibilityContext, unlike the core and ES contexts, because
// ReadGLXRegistry makes the same context current again. CloseAll releases it.
GLXContext CompatibilityContext = nullptr;
GLXPbuffer CompatibilityPbuffer = 0;

// The first context after the load: it records the first context's flags.
void ReadCompatibilityContext() {
  if (!XDisplay || !GLXMajor) {
    return;
  }
  // Version 1.0 with the compatibility profile is the lowest request there is, so an old driver
  // can meet it too. The version actually received is read afterwards by ReadTexts.
  OpenGL::GLContextRequest request;
  request.MajorVersion = 1;
  request.MinorVersion = 0;
  request.Profile = OpenGL::CompatibilityProfile;
  if (!MakeGLXContext(request, Compatibility, CompatibilityContext, CompatibilityPbuffer,
                      &ChosenConfig)) {
    return;
  }
  ReadTexts(Compatibility, false);
  // The GLU texts are asked for while the context is still current, before the deactivation below.
  Compatibility.gluVersion = GLUString(GLU_VERSION);
  Compatibility.gluExtensions = GLUString(GLU_EXTENSIONS);
  OpenGL::DeactivateGLXContext(XDisplay);
}

void OpenEGL() {
  if (!LibrariesLoaded || !OpenGL::EGLLibraryHandle) {
    EGLProblem = "libEGL.so.1 is not loaded";
    return;
  }
  if (OpenGL::eglQueryString) {
    // The client's extensions belong to the EGL library and not to a display, so they are asked
    // for before one is opened and are still reported when opening fails. An EGL without client
    // extensions answers null, which is kept as an absent text.
    EGLClientExtensions = Answered(OpenGL::eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS));
  }
  ESDisplay = OpenGL::OpenEGLDisplay(OpenGL::SurfacelessPlatform, nullptr);
  if (!ESDisplay) {
    // Copied into a string at once, since the layer's record lasts until its next operation.
    EGLProblem = OpenGL::LastGLFailure().Text;
    return;
  }
  EGLVersionText = Answered(OpenGL::eglQueryString(ESDisplay, EGL_VERSION));
  EGLVendor = Answered(OpenGL::eglQueryString(ESDisplay, EGL_VENDOR));
  EGLClientAPIs = Answered(OpenGL::eglQueryString(ESDisplay, EGL_CLIENT_APIS));
  EGLDisplayExtensions = Answered(OpenGL::eglQueryString(ESDisplay, EGL_EXTENSIONS));
}

void NoteFlags() {
// The layer's list macros call NOTE_FLAG once for each flag. #Name turns the identifier into a
// string literal, which lives as long as the program, as Flag keeps the bare pointer. The values
// are copied now, before LoadGLFunctions runs and before the core and ES contexts are made.
#define NOTE_FLAG(Name) Flags.push_back({#Name, OpenGL::Name});
  QUENDRILGL_VERSION_FLAGS(NOTE_FLAG)
  QUENDRILGL_GL_EXTENSION_FLAGS(NOTE_FLAG)
  QUENDRILGL_GLU_EXTENSION_FLAGS(NOTE_FLAG)
#undef NOTE_FLAG
}

void CountCoreEntryPoints() {
// Counts into CoreGroups.back(), so each push_back below must come directly before the list that
// belongs to it. An entry point is set when the layer's function pointer of that name is not null.
#define COUNT_ENTRY(Result, Name, Parameters)                                                      \
  NoteEntry(CoreGroups.back(), #Name, OpenGL::Name != nullptr);
  CoreGroups.push_back({"OpenGL 1.1", 0, 0, {}});
  QUENDRILGL_GL11_ENTRY_POINTS(COUNT_ENTRY)
  CoreGroups.push_back({"OpenGL 1.2", 0, 0, {}});
  QUENDRILGL_GL12_ENTRY_POINTS(COUNT_ENTRY)
  CoreGroups.push_back({"GLU", 0, 0, {}});
  QUENDRILGL_GLU_ENTRY_POINTS(COUNT_ENTRY)
  CoreGroups.push_back({"GLX", 0, 0, {}});
  QUENDRILGL_GLX_ENTRY_POINTS(COUNT_ENTRY)
  CoreGroups.push_back({"EGL", 0, 0, {}});
  QUENDRILGL_EGL_ENTRY_POINTS(COUNT_ENTRY)
#undef COUNT_ENTRY
}

// A platform list as the layer's view of the registry gives it for the context current now.
void ReadPlatformList(ExtensionList& list, const char* text, const char* family) {
  // A null text leaves the list empty. The text is copied into the list first and the names are
  // then taken from that copy.
  if (text) {
    list.text = text;
    NoteListedNames(list, list.text, family);
  }
}

// Desktop versions and GLX's list for a GLX context; ES versions and EGL's for an ES one.
void ReadRegistry(RegistryRead& registry, bool es) {
  // Needs its context current throughout: LoadGLFunctions fills the layer's state for the current
  // context, and everything after it reads that state. The second call, for ES, loads anew, so the
  // first one's results must already be stored in GLXRegistry.
  registry.read = true;
  registry.loaded = OpenGL::LoadGLFunctions();
  registry.flags = {{"GLCoreProfile", OpenGL::GLCoreProfile},
                    {"GLCompatibilityProfile", OpenGL::GLCompatibilityProfile},
                    {"GLDebugContext", OpenGL::GLDebugContext},
                    {"GLForwardCompatibleContext", OpenGL::GLForwardCompatibleContext},
                    {"GLRobustAccessContext", OpenGL::GLRobustAccessContext},
                    {"GLNoErrorContext", OpenGL::GLNoErrorContext},
                    {"GLESContext", OpenGL::GLESContext}};
  if (es) {
    for (unsigned version = 0; version < OpenGL::KnownGLESVersionCount(); ++version) {
      int major = 0;
      int minor = 0;
      OpenGL::KnownGLESVersion(version, major, minor);
      const std::string number = std::to_string(major) + "." + std::to_string(minor);
      // Built by asking for each command by name whether it is set; the desktop branch gets the
      // same kind of group from VersionCommands.
      EntryGroup counted = {"OpenGL ES " + number, 0, 0, {}};
      for (unsigned at = 0; at < OpenGL::GLESVersionCommandCount(version); ++at) {
        const char* command = OpenGL::GLESVersionCommandName(version, at);
        NoteEntry(counted, command, OpenGL::GLCommandSet(command));
      }
      registry.versions.push_back(counted);
      registry.flags.push_back(
          {"GLESVersion_" + std::to_string(major) + "_" + std::to_string(minor),
           OpenGL::KnownGLESVersionFlag(version)});
    }
  } else {
    for (unsigned version = 0; version < OpenGL::KnownGLVersionCount(); ++version) {
      int major = 0;
      int minor = 0;
      OpenGL::KnownGLVersion(version, major, minor);
      const std::string number = std::to_string(major) + "." + std::to_string(minor);
      registry.versions.push_back(VersionCommands("OpenGL " + number, version));
      // From 1.3 the version flags are LoadGLFunctions' own; before, the first context's.
      if (major > 1 || minor >= 3) {
        registry.flags.push_back(
            {"GLVersion_" + std::to_string(major) + "_" + std::to_string(minor),
             OpenGL::KnownGLVersionFlag(version)});
      }
    }
  }
  // The GL list comes from whichever context is current, so one call serves both kinds; just the
  // platform's list differs.
  ReadGLExtensionList(registry.glList);
  if (es) {
    ReadPlatformList(registry.platformList,
                     OpenGL::CurrentEGLExtensionNames(registry.platformList.source), "EGL_");
  } else {
    ReadPlatformList(registry.platformList,
                     OpenGL::CurrentGLXExtensionNames(registry.platformList.source), "GLX_");
  }
}

// Runs after CountCoreEntryPoints and NoteFlags, so those have recorded the state before
// LoadGLFunctions. If the context cannot be made current again, GLXRegistry.read stays false and
// its sections are given as null.
void ReadGLXRegistry() {
  if (!CompatibilityContext) {
    return;
  }
  if (OpenGL::ActivateGLXContext(XDisplay, CompatibilityPbuffer, CompatibilityPbuffer,
                                 CompatibilityContext)) {
    ReadRegistry(GLXRegistry, false);
    OpenGL::DeactivateGLXContext(XDisplay);
  }
}

void ReadCoreContext() {
  if (!XDisplay || !GLXMajor) {
    return;
  }
  OpenGL::GLContextRequest request;
  // Asks for the newest version the layer knows; what GLX really gave is read by ReadTexts. The
  // context is destroyed again in this function, so Core keeps copies and no handle.
  request.MajorVersion = OpenGL::HighestGLVersion;
  request.Profile = OpenGL::CoreProfile;
  GLXContext context = nullptr;
  GLXPbuffer pbuffer = 0;
  if (MakeGLXContext(request, Core, context, pbuffer, nullptr)) {
    ReadTexts(Core, true);
    ReleaseGLXContext(context, pbuffer);
  }
}

// The highest OpenGL ES version EGL gives, asked from the newest down; then its registry.
void ReadESContext() {
  if (!ESDisplay) {
    return;
  }
  ES.tried = true;
  // Tried in this order until a context is made. Each refusal overwrites the reason before it, so
  // when none works the reason reported is the one for 2.0.
  const int versions[][2] = {{3, 2}, {3, 1}, {3, 0}, {2, 0}};
  EGLContext context = nullptr;
  for (const auto& version : versions) {
    OpenGL::GLContextRequest request;
    request.MajorVersion = version[0];
    request.MinorVersion = version[1];
    request.Profile = OpenGL::ESProfile;
    // Nothing is drawn, so no depth, stencil or second buffer is asked for; asking would just rule
    // out configurations.
    request.DepthBits = 0;
    request.StencilBits = 0;
    request.DoubleBuffered = false;
    EGLConfig config = nullptr;
    if (!OpenGL::ChooseEGLConfig(ESDisplay, request, EGL_PBUFFER_BIT, config)) {
      NoteFailure(ES, "no configuration meets the request");
      continue;
    }
    context = OpenGL::CreateEGLContextFor(ESDisplay, config, request);
    if (context) {
      break;
    }
    NoteFailure(ES, "the context was refused");
  }
  if (!context) {
    return;
  }
  // The context is made current with no surface at all, although the configuration was chosen for
  // pbuffers. If this fails no lower version is tried: the context is destroyed and the reason
  // stays in ES.failure.
  if (!OpenGL::ActivateEGLContext(ESDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    NoteFailure(ES, "the context could not be made current");
    OpenGL::DestroyEGLContext(ESDisplay, context);
    return;
  }
  ES.made = true;
  // Clears what a refused higher version left behind: if 3.2 is refused and 3.1 works, the run
  // must not show the reason for 3.2.
  ES.failure.clear();
  ES.failureCode = 0;
  ES.vendor = DriverString(GL_VENDOR);
  ES.renderer = DriverString(GL_RENDERER);
  ES.version = DriverString(GL_VERSION);
  ES.shadingLanguage = DriverString(GL_SHADING_LANGUAGE_VERSION);
  ESVersion(ES.version, ES.major, ES.minor);
  // GL_NUM_EXTENSIONS came with ES 3.0; for an ES 2.0 context the count is -1 and is printed so.
  ES.extensionCount = ES.major >= 3 ? Integer(GL_NUM_EXTENSIONS) : -1;
  ES.limits = ReadESLimits(ES.major, ES.minor);
  // Must stay between making the context current and the deactivation below, as the context does
  // not outlive this function.
  ReadRegistry(ESRegistry, true);
  OpenGL::DeactivateEGLContext(ESDisplay);
  OpenGL::DestroyEGLContext(ESDisplay, context);
}

void CloseAll() {
  if (XDisplay) {
    // The context and pbuffer go before the display they were made on. This runs after the output,
    // and before the libraries whose functions it calls are unloaded.
    ReleaseGLXContext(CompatibilityContext, CompatibilityPbuffer);
    CloseDisplay(XDisplay);
  }
  if (ESDisplay) {
    OpenGL::CloseEGLDisplay(ESDisplay);
  }
}

// Call this when all contexts have been tried and before SayAll. One working context, GLX
// compatibility or ES, is enough for success; a missing core profile does not count as a failure,
// it is just reported in its section.
void DecideExit() {
  if (!LibrariesLoaded) {
    ExitStatus = ExitNoLibraries;
    ExitMessage = "no OpenGL library loads: " + LoadFailureText;
  } else if (!Compatibility.made && !ES.made) {
    ExitStatus = ExitNoContext;
    ExitMessage = "no rendering context can be made: GLX: ";
    // Tested from the earliest obstacle to the latest, as an early one causes the later ones:
    // without Xlib the display is null too, and naming the display would hide the cause.
    if (!XlibProblem.empty()) {
      ExitMessage += XlibProblem;
    } else if (!XDisplay) {
      ExitMessage += DisplayName.empty() ? "no X display (DISPLAY is not set)"
                                         : "the X display " + DisplayName + " cannot be opened";
    } else if (!GLXMajor) {
      ExitMessage += "the X display has no GLX";
    } else {
      ExitMessage += Compatibility.failure;
    }
    // With a display open the trouble lies in making the context, otherwise in opening the
    // display, so the reason comes from a different variable in each case.
    ExitMessage += "; EGL: " + (ESDisplay ? ES.failure : EGLProblem);
  }
}

// UTF-8 texts become JSON's Unicode as \u escapes of their UTF-16 units; a byte that is no
// part of a well-formed sequence is taken as the character of its value (Latin-1).
std::string Escaped(unsigned code) {
  // Two escapes of six characters and the terminator take 13 bytes, so 16 are enough.
  char escape[16];
  if (code >= 0x10000) {
    // A code point above 0xffff is split into a surrogate pair. For 0x1f600 the remainder is
    // 0xf600; its upper bits, 0x3d, give d83d and its lower ten, 0x200, give de00.
    code -= 0x10000;
    std::snprintf(escape, sizeof escape, "\\u%04x\\u%04x", 0xd800 + (code >> 10),
                  0xdc00 + (code & 0x3ff));
  } else {
    std::snprintf(escape, sizeof escape, "\\u%04x", code);
  }
  return escape;
}

// The length of the well-formed UTF-8 sequence at text[at] and its code point; 0 for none.
std::size_t Sequence(const std::string& text, std::size_t at, unsigned& code) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead >= 0xf0 && lead <= 0xf4   ? 4
                             : lead >= 0xe0                 ? 3
                             : lead >= 0xc2 && lead <= 0xdf ? 2
                                                            : 0;
  // A sequence cut off by the end of the text counts as none, so the loop below cannot read past
  // it.
  if (!length || at + length > text.size()) {
    return 0;
  }
  // Keeps the lead byte's own bits: the mask is 0x1f for two bytes, 0x0f for three, 0x07 for four.
  // Each following byte adds six bits. For e2 82 ac the code goes 0x2, 0x82, 0x20ac.
  code = lead & (0x7f >> length);
  for (std::size_t next = 1; next < length; ++next) {
    const unsigned char byte = static_cast<unsigned char>(text[at + next]);
    if ((byte & 0xc0) != 0x80) {
      return 0;
    }
    code = (code << 6) | (byte & 0x3f);
  }
  // The smallest code point that needs a sequence of this length, indexed by the length. It turns
  // down longer spellings than needed, such as e0 80 80 for 0; the same test turns down surrogate
  // values and anything above 0x10ffff.
  const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
    return 0;
  }
  return length;
}

// Gives three fixed places, so the letters line up in the table: window and pbuffer without pixmap
// is "w.b". The sign is tested first because -1 would otherwise show all three letters.
std::string ConfigDrawables(int types) {
  if (types < 0) {
    return "-";
  }
  std::string letters;
  letters += types & GLX_WINDOW_BIT ? 'w' : '.';
  letters += types & GLX_PIXMAP_BIT ? 'p' : '.';
  letters += types & GLX_PBUFFER_BIT ? 'b' : '.';
  return letters;
}

const char* ConfigCaveat(int caveat) {
  return caveat == GLX_SLOW_CONFIG             ? "slow"
         : caveat == GLX_NON_CONFORMANT_CONFIG ? "nonconf"
                                               : "none";
}

void SayLibraries() {
  const char* const section = "Libraries";
  const char* const object = "libraries";
  if (!LibrariesLoaded) {
    Say(section, "loaded", "none", object, "loaded", "null");
    Say(section, "reason", Printable(LoadFailureText), object, "failure",
        "{\"reason\": " + JsonString(LoadFailureText) +
            ", \"error\": " + std::to_string(LoadFailureCode) + "}");
    SayText(section, "error", std::to_string(LoadFailureCode));
    return;
  }
  // Say adds a line to the text and a member to the JSON document at once. The paths below use
  // keys like paths.GL, which gather them in one member object named paths.
  Say(section, "loaded", "yes", object, "loaded", "true");
  const std::pair<const char*, void*> handles[] = {{"GL", OpenGL::GLLibraryHandle},
                                                   {"GLX", OpenGL::GLXLibraryHandle},
                                                   {"GLU", OpenGL::GLULibraryHandle},
                                                   {"EGL", OpenGL::EGLLibraryHandle}};
  for (const auto& handle : handles) {
    const std::string path = LibraryPath(handle.second);
    // A loaded library whose path the loader does not give shows an empty text, while null is kept
    // for a library that is not loaded.
    Say(section, handle.first, handle.second ? Printable(path) : "not loaded", object,
        std::string("paths.") + handle.first, handle.second ? JsonString(path) : "null");
  }
  // Said in the good case as well, so that failure is a member of the object whether or not
  // loading worked.
  SayJson(object, "failure", "null");
}

void SayGLX() {
  const char* const section = "GLX";
  const char* const object = "glx";
  Say(section, "display", DisplayName.empty() ? "not set" : Printable(DisplayName), object,
      "display", DisplayName.empty() ? "null" : JsonString(DisplayName));
  // An empty label keeps the fact out of the text while the JSON document still gets the member,
  // here as null. The same device serves several facts below.
  Say(section, XlibProblem.empty() ? "" : "Xlib", Printable(XlibProblem), object, "xlibProblem",
      XlibProblem.empty() ? "null" : JsonString(XlibProblem));
  Say(section, "display opened", YesNo(XDisplay != nullptr), object, "opened",
      JsonBoolean(XDisplay != nullptr));
  if (!XDisplay || !GLXMajor) {
    // Without a display the line "display opened: no" has said enough in the text; with a display
    // but no GLX the text gets a line of its own. The JSON version is null in both cases.
    Say(section, XDisplay ? "GLX" : "", "no", object, "version", "null");
    return;
  }
  Say(section, "screen", std::to_string(XScreen), object, "screen", std::to_string(XScreen));
  Say(section, "GLX version", Format("%d.%d", GLXMajor, GLXMinor), object, "version",
      JsonString(Format("%d.%d", GLXMajor, GLXMinor)));
  const std::pair<const char*, const DriverText*> texts[] = {
      {"client GLX_VENDOR", &ClientVendor},
      {"client GLX_VERSION", &ClientVersion},
      {"client GLX_EXTENSIONS", &ClientExtensions},
      {"server GLX_VENDOR", &ServerVendor},
      {"server GLX_VERSION", &ServerVersion},
      {"server GLX_EXTENSIONS", &ServerExtensions},
      {"GLX extensions of the screen", &ScreenExtensions}};
  // Paired with texts by position, and the loop's length comes from texts, so an entry added to
  // one array must be added to the other at the same place.
  const char* const keys[] = {"clientVendor",    "clientVersion", "clientExtensions",
                              "serverVendor",    "serverVersion", "serverExtensions",
                              "screenExtensions"};
  for (std::size_t at = 0; at < sizeof texts / sizeof texts[0]; ++at) {
    Say(section, texts[at].first, Printable(*texts[at].second), object, keys[at],
        JsonString(*texts[at].second));
  }
  Say(section, "framebuffer configurations", std::to_string(ConfigCount), object, "configs",
      std::to_string(ConfigCount));
  // The text mentions this when some were left out, for example "904 (only the first 4096 are)";
  // the JSON document gives the number even when it is 0.
  Say(section, ConfigsNotListed > 0 ? "configurations not read" : "",
      Format("%d (only the first %d are)", ConfigsNotListed, ConfigListCap), object,
      "configsNotRead", std::to_string(ConfigsNotListed));
  Say(section, "chosen configuration", std::to_string(ChosenConfig), object, "chosenConfig",
      std::to_string(ChosenConfig));
}

void SayConfigs() {
  const char* const section = "GLX framebuffer configurations (* chosen)";
  if (!ListFormats) {
    // Null says the table was not asked for. An empty array, made below, says it was asked for and
    // there was nothing to list.
    SayJson("glxConfigs", "", "null");
    return;
  }
  SayJson("glxConfigs", "[]", "");
  if (!Configs.empty()) {
    // The heading's column widths follow the widths in the row's format string below, so change
    // both together.
    SayLines(section,
             "      id visual drawables type double stereo colour  r  g  b  a depth stencil "
             "samples srgb caveat\n",
             "", "", "");
  }
  const auto number = [](int value) {
    return value < 0 ? std::string("null") : std::to_string(value);
  };
  // Keeps three answers apart in JSON: -1 gives null, 0 gives false, anything else gives true, so
  // a masked bit such as 4 can be passed as it is.
  const auto boolean = [](int value) {
    return value < 0 ? std::string("null") : JsonBoolean(value != 0);
  };
  for (const ConfigRow& row : Configs) {
    // The negative case comes first, since -1 has the RGBA bit set and would pass for "rgba". A
    // configuration that allows both kinds is shown as "rgba".
    const char* type = row.renderTypes < 0                     ? "-"
                       : row.renderTypes & GLX_RGBA_BIT        ? "rgba"
                       : row.renderTypes & GLX_COLOR_INDEX_BIT ? "index"
                                                               : "other";
    const std::string line =
        Format("%c %6d %6d %-9s %-4s %-6s %-6s %6d %2d %2d %2d %2d %5d %7d %7s %-4s %s\n",
               row.id == ChosenConfig ? '*' : ' ', row.id, row.visual,
               ConfigDrawables(row.drawables).c_str(), type, YesNo(row.doubleBuffer > 0),
               YesNo(row.stereo > 0), row.bufferSize, row.red, row.green, row.blue, row.alpha,
               row.depth, row.stencil, Known(row.samples, false).c_str(),
               Known(row.sRGB, true).c_str(), ConfigCaveat(row.caveat));
    // The drawables are tested for -1 before each mask for the same reason: -1 & GLX_WINDOW_BIT is
    // not zero and would claim a window where the answer is unknown.
    const std::string json =
        "{\"id\": " + number(row.id) + ", \"chosen\": " + JsonBoolean(row.id == ChosenConfig) +
        ", \"visual\": " + number(row.visual) +
        ", \"window\": " + boolean(row.drawables < 0 ? -1 : row.drawables & GLX_WINDOW_BIT) +
        ", \"pixmap\": " + boolean(row.drawables < 0 ? -1 : row.drawables & GLX_PIXMAP_BIT) +
        ", \"pbuffer\": " + boolean(row.drawables < 0 ? -1 : row.drawables & GLX_PBUFFER_BIT) +
        ", \"renderType\": " + JsonString(type) +
        ", \"doubleBuffer\": " + boolean(row.doubleBuffer) +
        ", \"stereo\": " + boolean(row.stereo) + ", \"colorBits\": " + number(row.bufferSize) +
        ", \"redBits\": " + number(row.red) + ", \"greenBits\": " + number(row.green) +
        ", \"blueBits\": " + number(row.blue) + ", \"alphaBits\": " + number(row.alpha) +
        ", \"depthBits\": " + number(row.depth) + ", \"stencilBits\": " + number(row.stencil) +
        ", \"samples\": " + number(row.samples) + ", \"sRGB\": " + boolean(row.sRGB) +
        ", \"caveat\": " + JsonString(ConfigCaveat(row.caveat)) + "}";
    // One fact carries both forms: the line goes into the text's section and the object becomes
    // the next element of the glxConfigs array.
    SayLines(section, line, "glxConfigs", "[]", json);
  }
}

// A context's failure, or its texts; limits under their own section.
void SayContext(const char* section, const char* object, const char* limits,
                const MadeContext& made, bool withProfile, bool withGLU) {
  // Shared by the compatibility, core and ES contexts; the two flags add the parts that belong to
  // one kind alone. Failure is a member in both outcomes, with the reason or with null, so a
  // reader of the JSON can test it.
  if (!made.tried) {
    SayJson(object, "", "null");
    return;
  }
  Say(section, "context", YesNo(made.made), object, "context", JsonBoolean(made.made));
  if (!made.made) {
    Say(section, "reason", Printable(made.failure), object, "failure",
        "{\"reason\": " + JsonString(made.failure) +
            ", \"error\": " + std::to_string(made.failureCode) + "}");
    SayText(section, "error", std::to_string(made.failureCode));
    return;
  }
  const std::pair<const char*, const DriverText*> texts[] = {
      {"GL_VENDOR", &made.vendor},
      {"GL_RENDERER", &made.renderer},
      {"GL_VERSION", &made.version},
      {"GL_SHADING_LANGUAGE_VERSION", &made.shadingLanguage}};
  for (const auto& text : texts) {
    Say(section, text.first, Printable(*text.second), object, text.first, JsonString(*text.second));
  }
  Say(section, "GL version major", std::to_string(made.major), object, "major",
      std::to_string(made.major));
  Say(section, "GL version minor", std::to_string(made.minor), object, "minor",
      std::to_string(made.minor));
  if (withProfile) {
    Say(section, "GL_CONTEXT_PROFILE_MASK", Format("0x%x", static_cast<unsigned>(made.profileMask)),
        object, "profileMask", std::to_string(made.profileMask));
    Say(section, "GL_CONTEXT_FLAGS", Format("0x%x", static_cast<unsigned>(made.flags)), object,
        "contextFlags", std::to_string(made.flags));
  }
  // The core and ES contexts have no such text, as it is not read for them, and show their count
  // instead.
  if (made.extensions.present) {
    Say(section, "GL_EXTENSIONS", Printable(made.extensions), object, "GL_EXTENSIONS",
        JsonString(made.extensions));
  } else {
    Say(section, "GL_NUM_EXTENSIONS", std::to_string(made.extensionCount), object, "extensionCount",
        std::to_string(made.extensionCount));
  }
  if (withGLU) {
    Say(section, "GLU_VERSION", Printable(made.gluVersion), object, "GLU_VERSION",
        JsonString(made.gluVersion));
    Say(section, "GLU_EXTENSIONS", Printable(made.gluExtensions), object, "GLU_EXTENSIONS",
        JsonString(made.gluExtensions));
  }
  SayLimits(limits, made.limits, object);
  SayJson(object, "failure", "null");
}

void SayEGL() {
  const char* const section = "EGL";
  const char* const object = "egl";
  Say(section, "surfaceless display", YesNo(ESDisplay != nullptr), object, "display",
      JsonBoolean(ESDisplay != nullptr));
  Say(section, EGLProblem.empty() ? "" : "reason", Printable(EGLProblem), object, "problem",
      EGLProblem.empty() ? "null" : JsonString(EGLProblem));
  Say(section, "client EGL_EXTENSIONS", Printable(EGLClientExtensions), object, "clientExtensions",
      JsonString(EGLClientExtensions));
  // What was said above holds without a display; the texts below were not read in that case, so
  // they are left out.
  if (!ESDisplay) {
    return;
  }
  const std::pair<const char*, const DriverText*> texts[] = {
      {"EGL_VERSION", &EGLVersionText},
      {"EGL_VENDOR", &EGLVendor},
      {"EGL_CLIENT_APIS", &EGLClientAPIs},
      {"display EGL_EXTENSIONS", &EGLDisplayExtensions}};
  const char* const keys[] = {"EGL_VERSION", "EGL_VENDOR", "EGL_CLIENT_APIS", "displayExtensions"};
  for (std::size_t at = 0; at < 4; ++at) {
    Say(section, texts[at].first, Printable(*texts[at].second), object, keys[at],
        JsonString(*texts[at].second));
  }
}

void SayEntryPoints() {
  // Makes the array before its elements are added. In the text the groups appear under one
  // section, in the order CountCoreEntryPoints pushed them.
  SayJson("entryPoints", "core[]", "");
  for (const EntryGroup& group : CoreGroups) {
    SayGroup("Entry points", group, "set", "entryPoints", "core[]", "set", "notSet");
  }
}

// Says one RegistryRead under the names the caller gives, so the GLX and ES registries share the
// code and differ in section and object names. An unread registry becomes four nulls and leaves no
// line in the text.
void SayRegistry(const RegistryRead& registry, const char* section, const char* object,
                 const char* versionSection, const char* versionObject, const char* glSection,
                 const char* glObject, const char* platformSection, const char* platformObject,
                 const char* platformLabel) {
  if (!registry.read) {
    for (const char* name : {object, versionObject, glObject, platformObject}) {
      SayJson(name, "", "null");
    }
    return;
  }
  SayFlag(section, object, "LoadGLFunctions", registry.loaded);
  SayJson(object, "flags.", "");
  for (const NamedFlag& flag : registry.flags) {
    SayFlag(section, object, flag.name, flag.value);
    // SayFlag says the flag under its own name; rewriting the key moves it into the member object
    // flags, as flags.GLDebugContext for example. This relies on SayFlag having just added its
    // fact as the last one in Facts.
    Facts.back().Key = "flags." + flag.name;
  }
  SayJson(versionObject, "[]", "");
  for (const EntryGroup& group : registry.versions) {
    SayGroup(versionSection, group, "set", versionObject, "[]", "set", "notSet");
  }
  SayExtensionList(glSection, glObject, registry.glList, nullptr);
  SayExtensionList(platformSection, platformObject, registry.platformList, platformLabel);
}

// Every fact, in the order both forms give them.
void SayAll() {
  SayLibraries();
  SayGLX();
  SayConfigs();
  SayContext("Implementation", "implementation", "compatibility", Compatibility, false, true);
  SayContext("Core profile", "core", "core", Core, true, false);
  SayEGL();
  SayContext("OpenGL ES", "es", "OpenGL ES", ES, false, false);
  for (const Flag& flag : Flags) {
    SayFlag("The first context's flags", "flags", flag.name, flag.value);
  }
  SayEntryPoints();
  SayRegistry(GLXRegistry, "Context and the registry's flags", "context", "Versions", "versions",
              "GL extensions", "glExtensions", "GLX extensions", "glxExtensions", "GLX_EXTENSIONS");
  SayRegistry(ESRegistry, "OpenGL ES registry", "esContext", "ES versions", "esVersions",
              "ES extensions", "esExtensions", "EGL extensions", "eglExtensions", "EGL_EXTENSIONS");
  // In the JSON document alone. This is the status before the output is written, so a failed write
  // shows in the process's exit code and not here.
  SayJson("exitCode", "", std::to_string(ExitStatus));
  SayJson("error", "", ExitMessage.empty() ? "null" : JsonString(ExitMessage));
}

// With --json even a wrong option is answered by a document, with nothing learnt.
void PrintJsonUsageError(const std::string& error) {
  for (const char* object : {"libraries", "glx", "glxConfigs", "implementation", "core", "egl",
                             "es", "flags", "entryPoints"}) {
    SayJson(object, "", "null");
  }
  SayJson("exitCode", "", std::to_string(ExitUsage));
  SayJson("error", "", JsonString(error));
  PrintJson();
}

} // namespace

// The result is plain ASCII with its quotes, whatever bytes come in. Quote and backslash get a
// backslash, printable characters stay, and the rest become escapes: a newline is 000a, a lone e9
// byte is 00e9. Each branch moves on by at least one byte, so the loop ends on malformed text too.
std::string Info::JsonString(const std::string& text) {
  std::string json = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char byte = static_cast<unsigned char>(text[at]);
    unsigned code = 0;
    if (byte == '"' || byte == '\\') {
      json += '\\';
      json += static_cast<char>(byte);
      ++at;
    } else if (byte >= 0x20 && byte < 0x7f) {
      json += static_cast<char>(byte);
      // The next branch is taken when Sequence finds a sequence; a length of 0, which is also what
      // bytes below 0x80 get, falls through to the escape of the single byte.
      ++at;
    } else if (const std::size_t length = byte >= 0x80 ? Sequence(text, at, code) : 0) {
      json += Escaped(code);
      at += length;
    } else {
      json += Escaped(byte);
      ++at;
    }
  }
  return json + "\"";
}

int main(int argc, char** argv) {
  // A pass of its own, so that --json holds for the whole command line: with "--wrong --json" the
  // error is met first in the second pass but is still answered with a document.
  for (int index = 1; index < argc; ++index) {
    JsonOutput = JsonOutput || std::strcmp(argv[index], "--json") == 0;
  }
  for (int index = 1; index < argc; ++index) {
    // Options are taken from left to right and the first --help or unknown one ends the run,
    // before any library is loaded.
    const char* option = argv[index];
    if (std::strcmp(option, "--json") == 0) {
    } else if (std::strcmp(option, "--no-formats") == 0) {
      ListFormats = false;
    } else if (std::strcmp(option, "--help") == 0) {
      // Cleared just before writing, so that a value left by an earlier call cannot be taken for a
      // failure of the output.
      errno = 0;
      PrintHelp();
      return OutputWritten() ? ExitSuccess : ExitOutputFailed;
    } else {
      const std::string error = "unknown option '" + Printable(option) + "'";
      errno = 0;
      if (JsonOutput) {
        PrintJsonUsageError(error);
      }
      // The message goes to stderr in both modes, which leaves stdout with nothing but the
      // document when --json is given.
      std::fprintf(stderr, "%s: %s\n", ProgramName, error.c_str());
      PrintUsage(stderr);
      return OutputWritten() ? ExitUsage : ExitOutputFailed;
    }
  }

  // The order counts. The compatibility context has to be the first one made, the entry points and
  // flags are noted before LoadGLFunctions runs in ReadGLXRegistry, and the core and ES contexts
  // come after both. DecideExit needs the results of all of them, and SayAll needs its decision.
  LoadLibraries();
  OpenXDisplay();
  ReadCompatibilityContext();
  ReadConfigs();
  OpenEGL();
  CountCoreEntryPoints();
  NoteFlags();
  ReadGLXRegistry();
  ReadCoreContext();
  ReadESContext();
  DecideExit();
  errno = 0;
  SayAll();
  if (JsonOutput) {
    PrintJson();
  } else {
    PrintText();
  }
  // What went wrong is said even when the output that tells it could not be written.
  if (ExitStatus != ExitSuccess) {
    std::fprintf(stderr, "%s: %s\n", ProgramName, Printable(ExitMessage).c_str());
  }
  // A failed write outranks the status decided before, even 2 or 3, because the caller then cannot
  // rely on the output; the message above has already told the original reason.
  if (!OutputWritten()) {
    ExitStatus = ExitOutputFailed;
  }
  // The contexts and displays are closed through functions of the loaded libraries, so unloading
  // comes last.
  CloseAll();
  OpenGL::UnloadGLLibraries();
  return ExitStatus;
}
