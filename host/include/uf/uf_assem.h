#pragma once

#include "uf/uf_defs.h"

extern "C" {
// The work part's tag, NULL_TAG when no part is open.
tag_t UF_ASSEM_ask_work_part(void);
}
