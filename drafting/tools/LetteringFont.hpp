// The lettering font of the work part's drafting text, found in or added to its font table.
#pragma once

#include "uf/uf_defs.h"

namespace zentrik {

// The font name a null or empty name stands for: the Chinese font the wizard letters notes in.
constexpr const char* kDefaultLetteringFont = "chinesef_fs";
// The font used when the asked one can be neither found nor added.
constexpr const char* kFallbackLetteringFont = "chinesef";

// Letters the work part's general text in the named font (null or empty: kDefaultLetteringFont).
// The font is looked up in the work part's font table and added to it when missing; when it
// cannot be added, kFallbackLetteringFont is used if the table has it. Does nothing without a work
// part or a font table, when no font is found, or when a host call fails: the lettering
// preferences are then as they were. Relies on the caller's UF_initialize.
void setLetteringFont(const char* fontName);

// The 1-based index of the font in the table, names compared without regard to ASCII letter
// case; -1 when the table lacks it or cannot be read. Every name asked of the host is given back.
int findFontIndex(tag_t fontTable, const char* fontName);

}  // namespace zentrik
