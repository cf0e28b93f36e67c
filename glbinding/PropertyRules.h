#pragma once

// The rules by which the layer reads the implementation's texts and lays out palettes. The
// layer's own, with its tests; not the user's interface. Windows-free, like Properties.h.

#include "Properties.h"

#include <string>

namespace OpenGL::Internal {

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

// Entries of a logical palette for a format of this many colour bits; 0 when the count does
// not fit the record's 16-bit entry count.
unsigned PaletteEntryCount(unsigned colorBits);

// One colour channel of palette entry `index`, spread over 0..255.
unsigned char PaletteChannelValue(unsigned index, unsigned channelBits, unsigned channelShift);

} // namespace OpenGL::Internal
