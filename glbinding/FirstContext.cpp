#include "LayerShared.h"

#include <algorithm>
#include <string>

namespace OpenGL {

using namespace Internal;

// The 41 flags from the context current now, its texts asked for in QueryImplementationProperties'
// order. From OpenGL 3.0 the extensions are read name by name: a core context need not answer
// GL_EXTENSIONS as one text, and one that does may list more than the context offers.
void Internal::RecordFirstContextProperties() {
  const std::string glVersion = DriverText(glGetString ? glGetString(GL_VERSION) : nullptr);
  const bool gluPresent = gluGetString != nullptr;
  const std::string gluVersion = DriverText(gluPresent ? gluGetString(GLU_VERSION) : nullptr);
  int major = 0;
  int minor = 0;
  ParseVersionNumbers(glVersion, major, minor);
  const auto getStringi =
      major >= 3 ? LookUpGLFunction<PFNGLGETSTRINGIPROC>("glGetStringi") : nullptr;
  std::string glExtensions;
  if (getStringi && glGetIntegerv) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < std::min(count, ExtensionNameLimit); ++index) {
      const GLubyte* const name = getStringi(GL_EXTENSIONS, static_cast<GLuint>(index));
      if (!name) {
        break;
      }
      // A name is one word; anything else could set the flags of the words it holds.
      const std::string text = DriverText(name);
      if (!text.empty() && text.find(' ') == std::string::npos) {
        glExtensions += (glExtensions.empty() ? "" : " ") + text;
      }
    }
  } else {
    glExtensions = DriverText(glGetString ? glGetString(GL_EXTENSIONS) : nullptr);
  }
  const std::string gluExtensions = DriverText(gluPresent ? gluGetString(GLU_EXTENSIONS) : nullptr);
  RecordImplementationProperties(glVersion, glExtensions, gluPresent, gluVersion, gluExtensions);
}

} // namespace OpenGL
