// The objects of a selection block and their tags, taken anew whenever the selection changes.
#pragma once

#include <vector>

#include "NXOpen/TaggedObject.hxx"
#include "NXOpen/BlockStyler/SelectionBlock.hxx"
#include "uf/uf_defs.h"

namespace zentrik {

void takeSelection(const NXOpen::BlockStyler::SelectionBlock& block, std::vector<NXOpen::TaggedObject*>& objects,
                   std::vector<tag_t>& tags);

}  // namespace zentrik
