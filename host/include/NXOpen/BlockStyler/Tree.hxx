#pragma once

#include <memory>
#include <vector>

#include "NXOpen/BlockStyler/Node.hxx"
#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

class Tree : public UIBlock {
public:
    // Host codes: 0 sorted by display text, 1 first among its siblings, 2 last.
    enum NodeInsertOption { NodeInsertOptionSort = 0, NodeInsertOptionAlwaysFirst = 1, NodeInsertOptionAlwaysLast = 2 };

    using UIBlock::UIBlock;
    ~Tree() override;

    // Creates a node that is not yet in the tree; InsertNode places it.
    Node* CreateNode(const NXString& displayText);
    // parent null: a top-level node. after: the sibling to insert after (null: by the option).
    void InsertNode(Node* node, Node* parent, Node* after, NodeInsertOption option);
    // Deletes the node and its children; the pointers die.
    void DeleteNode(Node* node);
    // The first top-level node, null for an empty tree.
    Node* RootNode() const;

    // Top-level nodes in display order (host side: listing, tests).
    const std::vector<Node*>& TopNodes() const { return topNodes_; }

private:
    friend class Node;
    const std::vector<Node*>& siblingsOf(const Node* node) const;
    void release(Node* node);

    std::vector<Node*> topNodes_;
    std::vector<std::unique_ptr<Node>> owned_;
};

}  // namespace BlockStyler
}  // namespace NXOpen
