#pragma once

#include <map>
#include <string>
#include <vector>

#include "NXOpen/DataContainer.hxx"
#include "NXOpen/NXString.hxx"

namespace NXOpen {
namespace BlockStyler {

class Tree;

// A node of a tree block: one row, with a text in each of the tree's columns and two icons. Nodes
// belong to their tree; DeleteNode deletes a node with its children.
class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The node's text, which is also the text of the tree's first column (column id 0).
    NXString DisplayText() const { return NXString(displayText_); }
    void SetDisplayText(const NXString& text) { displayText_ = text.str(); }

    // The text of a column; empty until it is set. Throws NXException for a column id the tree does
    // not have.
    NXString GetColumnDisplayText(int columnId) const;
    void SetColumnDisplayText(int columnId, const NXString& text);

    // Host icon names, shown while the node is not selected and while it is.
    NXString DisplayIcon() const { return NXString(displayIcon_); }
    void SetDisplayIcon(const NXString& icon) { displayIcon_ = icon.str(); }
    NXString SelectedIcon() const { return NXString(selectedIcon_); }
    void SetSelectedIcon(const NXString& icon) { selectedIcon_ = icon.str(); }

    // Named values the command keeps with the node; the node owns them, and they die with it.
    DataContainer* GetNodeData() { return &data_; }

    // Host codes of Expand.
    enum ExpandOption { ExpandOptionCollapse = 0, ExpandOptionExpand = 1, ExpandOptionToggle = 2 };
    // Shows (or hides) the node's children; a node without children stays as it is.
    void Expand(ExpandOption option);
    bool IsExpanded() const { return expanded_; }

    Node* ParentNode() const { return parent_; }
    Node* FirstChildNode() const;
    Node* NextSiblingNode() const;
    Node* PreviousSiblingNode() const;
    // The node after this one in a walk through the whole tree (children before the next sibling);
    // null after the last.
    Node* NextNode() const;
    Tree* ParentTree() const { return tree_; }

    // Whether the node is in its tree's selection.
    bool IsSelected() const { return selected_; }

    // The node's check box. Host codes: 0 shows none; 1 a check box that is not ticked; 2 a
    // ticked one. SetState throws NXException for any other code.
    int State() const { return state_; }
    void SetState(int state);

    // The colour of the node's texts: 0 the tree's own, else an index of the host's palette (1 to
    // 216). SetForegroundColor throws NXException for any other number.
    int ForegroundColor() const { return foregroundColor_; }
    void SetForegroundColor(int color);

private:
    friend class Tree;
    Node(Tree* tree, std::string displayText) : tree_(tree), displayText_(std::move(displayText)) {}

    Tree* tree_;
    std::string displayText_;
    std::map<int, std::string> columnTexts_;  // columns other than 0
    std::string displayIcon_;
    std::string selectedIcon_;
    Node* parent_ = nullptr;
    bool inserted_ = false;
    // Inserted to stay first (-1) or last (1) among its siblings; 0 for the others.
    int pinned_ = 0;
    // Where the node last was among its siblings; looked at first, so walking a long list of
    // siblings, or emptying it, does not search it for every node.
    mutable std::size_t place_ = 0;
    bool selected_ = false;
    bool expanded_ = false;
    int state_ = 0;
    int foregroundColor_ = 0;
    DataContainer data_;
    std::vector<Node*> children_;
};

}  // namespace BlockStyler
}  // namespace NXOpen
