#include "NXOpen/BlockStyler/Tree.hxx"

#include <algorithm>

#include "NXOpen/NXException.hxx"

namespace NXOpen::BlockStyler {

namespace {
constexpr int kTreeError = 1050;
}

Node* Node::FirstChildNode() const { return children_.empty() ? nullptr : children_.front(); }

Node* Node::NextSiblingNode() const {
    if (!inserted_) return nullptr;
    const std::vector<Node*>& siblings = tree_->siblingsOf(this);
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return (it == siblings.end() || it + 1 == siblings.end()) ? nullptr : *(it + 1);
}

Node* Node::PreviousSiblingNode() const {
    if (!inserted_) return nullptr;
    const std::vector<Node*>& siblings = tree_->siblingsOf(this);
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return (it == siblings.end() || it == siblings.begin()) ? nullptr : *(it - 1);
}

Tree::~Tree() = default;

const std::vector<Node*>& Tree::siblingsOf(const Node* node) const {
    return node->parent_ ? node->parent_->children_ : topNodes_;
}

Node* Tree::CreateNode(const NXString& displayText) {
    owned_.push_back(std::unique_ptr<Node>(new Node(this, displayText.str())));
    return owned_.back().get();
}

void Tree::InsertNode(Node* node, Node* parent, Node* after, NodeInsertOption option) {
    if (node == nullptr || node->tree_ != this || node->inserted_)
        throw NXException(kTreeError, "The node cannot be inserted: it is not a new node of this tree");
    if (parent && (parent->tree_ != this || !parent->inserted_))
        throw NXException(kTreeError, "The parent node is not a node of this tree");
    std::vector<Node*>& siblings = parent ? parent->children_ : topNodes_;
    auto position = siblings.end();
    if (after) {
        position = std::find(siblings.begin(), siblings.end(), after);
        if (position == siblings.end()) throw NXException(kTreeError, "The node to insert after is not a sibling");
        ++position;
    } else if (option == NodeInsertOptionAlwaysFirst) {
        position = siblings.begin();
    } else if (option == NodeInsertOptionSort) {
        position = std::find_if(siblings.begin(), siblings.end(),
                                [&](const Node* sibling) { return node->displayText_ < sibling->displayText_; });
    }
    siblings.insert(position, node);
    node->parent_ = parent;
    node->inserted_ = true;
}

void Tree::release(Node* node) {
    for (Node* child : node->children_) release(child);
    owned_.erase(std::find_if(owned_.begin(), owned_.end(), [&](const auto& owned) { return owned.get() == node; }));
}

void Tree::DeleteNode(Node* node) {
    auto owner = std::find_if(owned_.begin(), owned_.end(), [&](const auto& owned) { return owned.get() == node; });
    if (node == nullptr || owner == owned_.end()) throw NXException(kTreeError, "The node is not a node of this tree");
    if (node->inserted_) {
        std::vector<Node*>& siblings = node->parent_ ? node->parent_->children_ : topNodes_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), node));
    }
    release(node);
}

Node* Tree::RootNode() const { return topNodes_.empty() ? nullptr : topNodes_.front(); }

}  // namespace NXOpen::BlockStyler
