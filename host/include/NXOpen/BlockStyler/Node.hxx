#pragma once

#include <vector>

#include "NXOpen/NXString.hxx"

namespace NXOpen {
namespace BlockStyler {

class Tree;

// A node of a tree block. Nodes belong to their tree; DeleteNode deletes a node with its children.
class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    NXString DisplayText() const { return NXString(displayText_); }
    void SetDisplayText(const NXString& text) { displayText_ = text.str(); }

    Node* ParentNode() const { return parent_; }
    Node* FirstChildNode() const;
    Node* NextSiblingNode() const;
    Node* PreviousSiblingNode() const;
    Tree* ParentTree() const { return tree_; }

private:
    friend class Tree;
    Node(Tree* tree, std::string displayText) : tree_(tree), displayText_(std::move(displayText)) {}

    Tree* tree_;
    std::string displayText_;
    Node* parent_ = nullptr;
    bool inserted_ = false;
    std::vector<Node*> children_;
};

}  // namespace BlockStyler
}  // namespace NXOpen
