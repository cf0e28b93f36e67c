#pragma once

// The layer's reading of the implementation's texts, apart from the public headers so that a
// program that includes OpenGL.h does not compile <string> for them. Needs no Windows header.

#include "Properties.h"

#include <string>

namespace OpenGL {

// A text from the driver, copied; a null pointer is the empty text.
std::string DriverText(const unsigned char* text);

// The first dotted number of a version text; 0 and 0 when there is none that fits.
void ParseVersionNumbers(std::string text, int& major, int& minor);

// Whether a space-separated extension list names this extension as a whole word.
bool ExtensionListed(const std::string& extensions, const char* name);

// Sets every version and extension flag from the implementation's texts; an extension flag is
// set when ExtensionListed would find its name in its text.
void RecordImplementationProperties(const std::string& glVersion, const std::string& glExtensions,
                                    bool gluPresent, const std::string& gluVersion,
                                    const std::string& gluExtensions);

} // namespace OpenGL
