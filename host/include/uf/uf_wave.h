// WAVE links: a body copied into another part that can stay tied to its source.
#pragma once

#include "uf/uf_defs.h"

#define UF_WAVE_err_not_a_body 1301       // the source is not a body of an open part
#define UF_WAVE_err_not_a_part 1302       // the target is not an open part
#define UF_WAVE_err_not_a_link 1303       // the feature is not a linked body
#define UF_WAVE_err_bad_transform 1304    // the transform tag is not a transform

extern "C" {
// Copies the body into the part of object_in_part (a part tag or an object of that part) as a new
// body made by a linked-body feature, placed by the transform (NULL_TAG: as it lies in its own
// part). The link is associative: UF_MODL_update brings the copy up to date with its source.
// delay_update true leaves that to the caller's UF_MODL_update.
int UF_WAVE_create_linked_body(tag_t body, tag_t xform, tag_t object_in_part, logical delay_update, tag_t* linked_feature);
// Ties the linked feature to the source body with the transform; a NULL_TAG source breaks the
// link, leaving the copy as it is.
int UF_WAVE_set_link_data(tag_t linked_feature, tag_t source, tag_t xform, logical update_immediately);
// The source body of a linked feature; NULL_TAG once the link is broken or its source is gone.
int UF_WAVE_ask_link_source(tag_t linked_feature, logical allow_load, tag_t* source);
}
