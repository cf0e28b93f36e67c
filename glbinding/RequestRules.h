#pragma once

// What the platforms' context requests share: the request's counts and the texts that say how a
// pixel format or a config falls short, and what a request needs of the create-context
// extension. The layer's own; not the user's interface.

#include "OpenGL.h"

#include <cstddef>
#include <string>
#include <vector>

namespace OpenGL::Internal {

// A field of the request that counts what a pixel format or a config must have at least.
struct RequestCount {
  int GLContextRequest::*Asked;
  // The member's name, and what the texts call it ("colour bits", or "colour" in a list of bits).
  const char* Name;
  const char* Counted;
  const char* Noun;
};

// In the order in which the checks, the shortfalls and the attribute lists name them.
constexpr RequestCount RequestCounts[] = {
    {&GLContextRequest::ColorBits, "ColorBits", "colour bits", "colour"},
    {&GLContextRequest::AlphaBits, "AlphaBits", "alpha bits", "alpha"},
    {&GLContextRequest::DepthBits, "DepthBits", "depth bits", "depth"},
    {&GLContextRequest::StencilBits, "StencilBits", "stencil bits", "stencil"},
    {&GLContextRequest::Samples, "Samples", "samples", "samples"}};
constexpr std::size_t RequestCountTotal = sizeof(RequestCounts) / sizeof(RequestCounts[0]);

// The reasons given, then "it has 16 depth bits, 24 asked for" for each count below the
// request's and "it is not sRGB-capable" where the request asks for sRGB, joined with "; ";
// empty when there is no reason.
std::string ShortfallText(std::vector<std::string> reasons, const int (&counts)[RequestCountTotal],
                          bool srgb, const GLContextRequest& request);

// What of the request only the create-context extension makes, as its text names it ("a
// core-profile context"); null when a legacy context serves the request.
const char* CreateContextNeed(const GLContextRequest& request);

} // namespace OpenGL::Internal
