#pragma once

#include "uf/uf_defs.h"

extern "C" {
// The work part's tag, NULL_TAG when no part is open.
tag_t UF_ASSEM_ask_work_part(void);
// The part a component shows; NULL_TAG when that part is not loaded, and for a tag that is not a
// component.
tag_t UF_ASSEM_ask_prototype_of_occ(tag_t occurrence);
}
