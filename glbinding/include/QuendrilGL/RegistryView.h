#pragma once

// What the layer knows of OpenGL's registry, and what it has made ready: the GL versions (and on
// Linux the OpenGL ES ones) and the GL extensions and the platform's (WGL's on Windows, GLX's and
// EGL's on Linux) it knows with their commands by name, whether each command's variable is
// set now, and what the context current on the calling thread lists. Every query answers with
// no library loaded and no context current, for any name and any index: an unknown name, a null
// one or an index out of range gets 0, false or null, never a crash. C reaches them as
// OpenGL_KnownGLVersionCount and so on (CInterface.h).

#ifdef __cplusplus
namespace OpenGL {

// The GL versions the layer knows, 1.0 first and in order.
unsigned KnownGLVersionCount();
// The numbers of known version `version`; false, with both 0, for an index out of range.
bool KnownGLVersion(unsigned version, int& major, int& minor);
// The commands that version adds, in byte order of their names: their count (0 out of range)
// and each one's name (null for either index out of range).
unsigned GLVersionCommandCount(unsigned version);
const char* GLVersionCommandName(unsigned version, unsigned at);

// The flag of known version `version` now: GLVersion_1_0 to GLVersion_1_2 are the first
// context's flags (of QueryImplementationProperties), those from GLVersion_1_3 the registry's (of
// LoadGLFunctions); false for an index out of range.
bool KnownGLVersionFlag(unsigned version);

// The OpenGL ES versions the layer knows, 2.0 first and in order (Linux: 2.0 to 3.2; none on
// Windows), as above: their count, the numbers of one (false, with both 0, for an index out of
// range), the commands it adds (0 and null for either index out of range) and its flag now
// (GLESVersion_2_0 ..., which LoadGLFunctions sets for an ES context; false out of range).
unsigned KnownGLESVersionCount();
bool KnownGLESVersion(unsigned version, int& major, int& minor);
unsigned GLESVersionCommandCount(unsigned version);
const char* GLESVersionCommandName(unsigned version, unsigned at);
bool KnownGLESVersionFlag(unsigned version);

// The GL extensions the layer knows (on Linux with those of OpenGL ES), and the WGL, GLX and EGL
// ones, each family in byte order of the names; null for an index out of range. Windows knows
// no GLX or EGL extension and Linux no WGL one: their counts are 0 there.
unsigned KnownGLExtensionCount();
const char* KnownGLExtensionName(unsigned extension);
unsigned KnownWGLExtensionCount();
const char* KnownWGLExtensionName(unsigned extension);
unsigned KnownGLXExtensionCount();
const char* KnownGLXExtensionName(unsigned extension);
unsigned KnownEGLExtensionCount();
const char* KnownEGLExtensionName(unsigned extension);
// Whether the layer knows this GL or platform extension (the whole name, as the registry spells
// it).
bool KnownExtension(const char* name);
// The commands of a known GL or platform extension, by its name, in byte order: their count and
// each one's name; 0 and null for a name the layer does not know and for an index out of range.
unsigned ExtensionCommandCount(const char* extension);
const char* ExtensionCommandName(const char* extension, unsigned at);

// Whether the variable of this command (any command of the known versions and extensions, of
// the registry's tables or of OpenGL.h's) holds an address now; false for a name that is none of
// them, GLU's included.
bool GLCommandSet(const char* command);

// The version of the context current on the calling thread, from its GL_VERSION text; false,
// with both 0, when no library is loaded, no context is current or the text gives no number.
bool CurrentGLVersion(int& major, int& minor);
// Whether the current context lists this known GL or platform extension, read as LoadGLFunctions
// reads the lists; false for an extension the layer does not know, with no library loaded and with
// no context current.
bool CurrentContextListsExtension(const char* name);

// The most GL extension names read from a context's GL_NUM_EXTENSIONS count.
constexpr int MostGLExtensionNames = 16384;

// The GL extension names the current context lists, known to the layer or not, read as
// LoadGLFunctions reads them: from OpenGL 3.0 one by one through glGetStringi, at most
// MostGLExtensionNames of them and up to the first it does not give; before 3.0, or without
// glGetStringi, the GL_EXTENSIONS text (the empty text for a null one). Separated by spaces; the
// text stays until the calling thread's next call. `source` gets "glGetStringi" or
// "GL_EXTENSIONS"; `driverCount` the context's GL_NUM_EXTENSIONS (-1 for the text); `missingAt`
// the index of the first name glGetStringi did not give (-1 when none was missing). Null, with
// a null source and both -1, when no library is loaded or no context is current.
const char* CurrentGLExtensionNames(const char*& source, int& driverCount, int& missingAt);
// The WGL extension list of the current context as the driver gives it: through
// wglGetExtensionsStringARB, else wglGetExtensionsStringEXT, which `source` names. Null, with a
// null source, when neither gives one, no library is loaded or no context is current.
const char* CurrentWGLExtensionNames(const char*& source);
// Linux: the GLX extension list of the current GLX context (glXQueryExtensionsString for its
// display and screen), and the EGL one of the current EGL context (its display's
// eglQueryString(EGL_EXTENSIONS), then the client extensions), `source` naming the function.
// Null, with a null source, when no library is loaded, no context of that API is current, or on
// Windows.
const char* CurrentGLXExtensionNames(const char*& source);
const char* CurrentEGLExtensionNames(const char*& source);

} // namespace OpenGL
#endif // __cplusplus
