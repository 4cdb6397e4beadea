#pragma once

#include "uf/uf_defs.h"

extern "C" {
// The work part's tag, NULL_TAG when no part is open.
tag_t UF_ASSEM_ask_work_part(void);
// The part a component shows, or the object of its part that a body occurrence stands for;
// NULL_TAG when that part is not loaded, and for a tag that is not an occurrence.
tag_t UF_ASSEM_ask_prototype_of_occ(tag_t occurrence);
// Makes a loaded part the work part; the display part stays. UF_err_bad_tag for a tag that is not
// an open part.
int UF_ASSEM_set_work_part(tag_t part);
// Whether the tag is an occurrence: a component, or an object of a component's part as it shows
// in the assembly (a body occurrence).
logical UF_ASSEM_is_occurrence(tag_t object);
// The component an object occurrence shows in; the component itself for a component; NULL_TAG
// for a tag that is no occurrence.
tag_t UF_ASSEM_ask_part_occurrence(tag_t occurrence);
}
