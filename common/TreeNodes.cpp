#include "common/TreeNodes.hpp"

namespace zentrik {

void collectTreeRootNodes(NXOpen::BlockStyler::Tree* tree, std::vector<NXOpen::BlockStyler::Node*>& nodes) {
    if (tree == nullptr) return;
    for (NXOpen::BlockStyler::Node* node = tree->RootNode(); node != nullptr; node = node->NextSiblingNode())
        nodes.push_back(node);
}

void deleteAllTreeNodes(NXOpen::BlockStyler::Tree* tree) {
    // Collect first: deleting a node while walking its siblings would lose the walk. The last go
    // first, so the list never closes up behind a deleted node.
    std::vector<NXOpen::BlockStyler::Node*> topNodes;
    collectTreeRootNodes(tree, topNodes);
    for (auto node = topNodes.rbegin(); node != topNodes.rend(); ++node) tree->DeleteNode(*node);
}

}  // namespace zentrik
