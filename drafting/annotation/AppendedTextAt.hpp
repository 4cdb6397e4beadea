// One place of a dimension's appended text through the procedural interface.
#pragma once

#include <string>

#include "uf/uf_defs.h"

namespace zentrik {

// Makes text the one line of the dimension's appended text at location (UF_DRF_APPENDED_TEXT_BEFORE
// or _AFTER), adding that place after the others when the dimension has none there; the other
// place keeps its lines. A null tag or an empty text changes nothing and answers 0; otherwise the
// UF code of the read or the write.
int setAppendedTextAt(tag_t dimension, const std::string& text, int location);

}  // namespace zentrik
