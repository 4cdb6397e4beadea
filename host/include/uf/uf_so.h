// Smart objects: the transforms that carry geometry between parts of an assembly.
#pragma once

#include "uf/uf_defs.h"

extern "C" {
// A transform that carries geometry from the coordinates of the part of from_part_occ to those of
// the part of to_part_occ, so that it keeps its place in the displayed assembly. Each is a
// component of the display part's tree, or NULL_TAG for the display part itself. object_in_part
// names the part the transform lives in (any tag of an open part, or NULL_TAG for the work part).
int UF_SO_create_xform_assy_ctxt(tag_t object_in_part, tag_t from_part_occ, tag_t to_part_occ, tag_t* xform);
}
