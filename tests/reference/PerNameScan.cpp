#include "PerNameScan.h"

#include "Properties.h"

namespace {

// The whole-name rule as the layer first wrote it, kept apart from the layer's matcher so that
// the two can be held against each other.
bool ListedByFind(const std::string& extensions, const char* name) {
  const std::string wanted(name);
  for (std::size_t found = extensions.find(wanted); found != std::string::npos;
       found = extensions.find(wanted, found + 1)) {
    const std::size_t after = found + wanted.size();
    if ((found == 0 || extensions[found - 1] == ' ') &&
        (after == extensions.size() || extensions[after] == ' ')) {
      return true;
    }
  }
  return false;
}

} // namespace

using namespace OpenGL;

void RecordExtensionsPerName(const std::string& glExtensions, bool gluPresent,
                             const std::string& gluExtensions) {
#define RECORD_GL_EXTENSION(Name) Name = ListedByFind(glExtensions, #Name);
  QUENDRILGL_GL_EXTENSION_FLAGS(RECORD_GL_EXTENSION)
#undef RECORD_GL_EXTENSION
#define RECORD_GLU_EXTENSION(Name) Name = gluPresent && ListedByFind(gluExtensions, #Name);
  QUENDRILGL_GLU_EXTENSION_FLAGS(RECORD_GLU_EXTENSION)
#undef RECORD_GLU_EXTENSION
}
