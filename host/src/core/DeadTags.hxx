#pragma once

#include "uf/uf_defs.h"

namespace nxhost {

// Whether the tag was given to an object that is gone since (tags are never given out twice).
bool isDeadTag(tag_t tag);

}  // namespace nxhost
