#include "PerNameScan.h"

#include "PropertyRules.h"

using namespace OpenGL;

void RecordExtensionsPerName(const std::string& glExtensions, bool gluPresent,
                             const std::string& gluExtensions) {
#define RECORD_GL_EXTENSION(Name) Name = ExtensionListed(glExtensions, #Name);
  QUENDRILGL_GL_EXTENSION_FLAGS(RECORD_GL_EXTENSION)
#undef RECORD_GL_EXTENSION
#define RECORD_GLU_EXTENSION(Name) Name = gluPresent && ExtensionListed(gluExtensions, #Name);
  QUENDRILGL_GLU_EXTENSION_FLAGS(RECORD_GLU_EXTENSION)
#undef RECORD_GLU_EXTENSION
}
