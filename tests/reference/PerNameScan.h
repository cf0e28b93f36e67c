#pragma once

// The extension flags recorded as the binding layer first did it: one search of the whole text
// per wanted name, by a whole-word search of its own. The baseline that the one-pass recording is
// measured and checked against. Needs no Windows header.

#include <string>

// Sets the 33 GL and 3 GLU extension flags as RecordImplementationProperties does.
void RecordExtensionsPerName(const std::string& glExtensions, bool gluPresent,
                             const std::string& gluExtensions);
