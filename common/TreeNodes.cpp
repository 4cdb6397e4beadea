#include "common/TreeNodes.hpp"

namespace zentrik {

void collectTreeRootNodes(NXOpen::BlockStyler::Tree* tree, std::vector<NXOpen::BlockStyler::Node*>& nodes) {
    if (tree == nullptr) return;
    for (NXOpen::BlockStyler::Node* node = tree->RootNode(); node != nullptr; node = node->NextSiblingNode())
        nodes.push_back(node);
}

void deleteAllTreeNodes(NXOpen::BlockStyler::Tree* tree) {
    // Collect first: deleting a node while walking its siblings would lose the walk.
    std::vector<NXOpen::BlockStyler::Node*> topNodes;
    collectTreeRootNodes(tree, topNodes);
    for (NXOpen::BlockStyler::Node* node : topNodes) tree->DeleteNode(node);
}

}  // namespace zentrik
