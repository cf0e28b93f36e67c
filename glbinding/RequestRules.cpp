/*
 * Puts into words how a format falls short of a request, and which part of a request needs the
 * create-context extension.
 */
#include "RequestRules.h"

namespace OpenGL::Internal {

// The reasons come by value, so those added here leave the caller's vector as it was.
std::string ShortfallText(std::vector<std::string> reasons, const int (&counts)[RequestCountTotal],
                          bool srgb, const GLContextRequest& request) {
  for (std::size_t index = 0; index < RequestCountTotal; ++index) {
    const int asked = request.*RequestCounts[index].Asked;
    // A count equal to the one asked for passes, as does any larger one.
    if (counts[index] < asked) {
      reasons.push_back("it has " + std::to_string(counts[index]) + " " +
                        RequestCounts[index].Counted + ", " + std::to_string(asked) + " asked for");
    }
  }
  if (request.SRGB && !srgb) {
    reasons.push_back("it is not sRGB-capable");
  }
  std::string text;
  for (const std::string& reason : reasons) {
    text += (text.empty() ? "" : "; ") + reason;
  }
  return text;
}

// The first match wins: a core-profile debug request names only the core profile. NoError is not
// among the tests, so alone it gives null.
const char* CreateContextNeed(const GLContextRequest& request) {
  return request.Profile == CoreProfile ? "a core-profile context"
         : request.ForwardCompatible    ? "a forward-compatible context"
         : request.Debug                ? "a debug context"
         : request.RobustAccess         ? "a context with robust access"
                                        : nullptr;
}

} // namespace OpenGL::Internal
