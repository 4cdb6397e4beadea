/*
 * Replaces both output vectors with the block's current selection, so tags[i] is the tag of
 * objects[i].
 */
#include "drafting/dialogs/SelectedDimensions.hpp"

namespace zentrik {

void takeSelection(const NXOpen::BlockStyler::SelectionBlock& block, std::vector<NXOpen::TaggedObject*>& objects,
                   std::vector<tag_t>& tags) {
    objects = block.GetSelectedObjects();
    tags.clear();
    for (const NXOpen::TaggedObject* object : objects) tags.push_back(object->Tag());
}

}  // namespace zentrik
