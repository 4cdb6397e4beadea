// Helpers on tree blocks' top-level nodes.
#pragma once

#include <vector>

#include "NXOpen/BlockStyler/Tree.hxx"

namespace zentrik {

void collectTreeRootNodes(NXOpen::BlockStyler::Tree* tree, std::vector<NXOpen::BlockStyler::Node*>& nodes);
// Deletes every top-level node (children go with their parents).
void deleteAllTreeNodes(NXOpen::BlockStyler::Tree* tree);

}  // namespace zentrik
