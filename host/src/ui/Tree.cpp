/*
 * Implements tree list blocks. A tree creates and owns its nodes, InsertNode places them in
 * sibling lists, and they are reached through parent, sibling and depth-first links. A node must
 * be created with CreateNode and then inserted before it can be walked, selected, clicked or
 * edited. Deleting a node frees its whole subtree. Columns keep their insertion order and are
 * checked by id on each access. The User methods act for the user: they call the registered
 * handlers, which may set edit options or a menu during the call, and then apply the result.
 */
#include "NXOpen/BlockStyler/Tree.hxx"

#include <algorithm>

#include "NXOpen/NXException.hxx"
#include "ui/BlockState.hxx"

namespace NXOpen::BlockStyler {

namespace {
constexpr int kTreeError = 1050;
// Colours are indices of the host's palette.
constexpr int kPaletteSize = 216;

[[noreturn]] void refuse(const std::string& why) { throw NXException(kTreeError, why); }
}  // namespace

// Column 0 is the node's display text itself. Any other existing column reads its own text, which
// is empty until set.
NXString Node::GetColumnDisplayText(int columnId) const {
    if (!tree_->HasColumn(columnId)) refuse("The tree has no column " + std::to_string(columnId));
    if (columnId == 0) return DisplayText();
    auto it = columnTexts_.find(columnId);
    return NXString(it == columnTexts_.end() ? std::string() : it->second);
}

// Writing column 0 changes the display text that sorted insertion compares.
void Node::SetColumnDisplayText(int columnId, const NXString& text) {
    if (!tree_->HasColumn(columnId)) refuse("The tree has no column " + std::to_string(columnId));
    if (columnId == 0)
        displayText_ = text.str();
    else
        columnTexts_[columnId] = text.str();
}

void Node::SetState(int state) {
    // Only states 0, 1 and 2 are accepted; a refused value leaves the state unchanged.
    if (state < 0 || state > 2) refuse("There is no node state " + std::to_string(state) + " (0 to 2)");
    state_ = state;
}

void Node::SetForegroundColor(int color) {
    if (color < 0 || color > kPaletteSize)
        refuse("Colour " + std::to_string(color) + " is not in the palette (1 to " + std::to_string(kPaletteSize) + ")");
    foregroundColor_ = color;
}

Node* Node::FirstChildNode() const { return children_.empty() ? nullptr : children_.front(); }

Node* Node::NextSiblingNode() const {
    // A node that is not inserted has no siblings. placeOf finds its index in its parent's
    // children or in the top nodes.
    if (!inserted_) return nullptr;
    const std::vector<Node*>& siblings = tree_->siblingsOf(this);
    const std::size_t place = tree_->placeOf(this);
    return place + 1 < siblings.size() ? siblings[place + 1] : nullptr;
}

Node* Node::PreviousSiblingNode() const {
    if (!inserted_) return nullptr;
    const std::vector<Node*>& siblings = tree_->siblingsOf(this);
    const std::size_t place = tree_->placeOf(this);
    return place > 0 ? siblings[place - 1] : nullptr;
}

// Gives the next node in depth-first order, whether or not this node is expanded. With A holding
// A1 and followed by B, NextNode(A) is A1, and NextNode(A1) climbs to A and returns B.
Node* Node::NextNode() const {
    if (!inserted_) return nullptr;
    if (!children_.empty()) return children_.front();
    for (const Node* node = this; node != nullptr; node = node->parent_)
        if (Node* sibling = node->NextSiblingNode()) return sibling;
    return nullptr;
}

void Node::Expand(ExpandOption option) {
    if (option != ExpandOptionCollapse && option != ExpandOptionExpand && option != ExpandOptionToggle)
        refuse("No expand option " + std::to_string(static_cast<int>(option)));
    // A leaf's flag stays as it is. Toggle flips the flag, while collapse and expand set it.
    if (children_.empty()) return;
    expanded_ = option == ExpandOptionToggle ? !expanded_ : option == ExpandOptionExpand;
}

Tree::Tree(std::unique_ptr<nxhost::BlockState> state) : UIBlock(std::move(state)) {}

Tree::~Tree() = default;

const std::vector<Node*>& Tree::siblingsOf(const Node* node) const {
    return node->parent_ ? node->parent_->children_ : topNodes_;
}

// place_ caches the last known index and is refreshed here. Deleting an earlier sibling shifts a
// node down one and inserting one shifts it up one, so the three near places are tried first. When
// place_ is 0, place_ - 1 wraps to the largest size_t and fails the bound test.
std::size_t Tree::placeOf(const Node* node) const {
    const std::vector<Node*>& siblings = siblingsOf(node);
    // Nodes before it were deleted (emptying a list from its start) or inserted: look near the
    // last place first, then everywhere.
    for (std::size_t place : {node->place_, node->place_ - 1, node->place_ + 1})
        if (place < siblings.size() && siblings[place] == node) return node->place_ = place;
    node->place_ = static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), node) - siblings.begin());
    return node->place_;
}

bool Tree::ShowHeader() const { return State().get<bool>("ShowHeader"); }
void Tree::SetShowHeader(bool show) { State().set("ShowHeader", show); }

// Ids need not be consecutive, and ColumnIds lists the columns in insertion order. Each new column
// starts with constant width.
void Tree::InsertColumn(int columnId, const NXString& title, int width) {
    if (columnId < 0) refuse("A column id cannot be negative: " + std::to_string(columnId));
    if (HasColumn(columnId)) refuse("The tree has a column " + std::to_string(columnId) + " already");
    if (width < 0) refuse("A column cannot be " + std::to_string(width) + " wide");
    columns_.push_back({columnId, title.str(), width, ColumnResizePolicyConstantWidth});
}

bool Tree::HasColumn(int columnId) const {
    return std::any_of(columns_.begin(), columns_.end(), [&](const Column& c) { return c.id == columnId; });
}

std::vector<int> Tree::ColumnIds() const {
    std::vector<int> ids;
    for (const Column& c : columns_) ids.push_back(c.id);
    return ids;
}

const Tree::Column& Tree::column(int columnId) const {
    auto it = std::find_if(columns_.begin(), columns_.end(), [&](const Column& c) { return c.id == columnId; });
    if (it == columns_.end()) refuse("The tree has no column " + std::to_string(columnId));
    return *it;
}

Tree::Column& Tree::column(int columnId) { return const_cast<Column&>(static_cast<const Tree&>(*this).column(columnId)); }

NXString Tree::GetColumnTitle(int columnId) const { return NXString(column(columnId).title); }

int Tree::GetColumnWidth(int columnId) const { return column(columnId).width; }

void Tree::SetColumnTitle(int columnId, const NXString& title) { column(columnId).title = title.str(); }

// The column is looked up first, so a missing column is refused before a bad width.
void Tree::SetColumnWidth(int columnId, int width) {
    Column& target = column(columnId);
    if (width < 0) refuse("A column cannot be " + std::to_string(width) + " wide");
    target.width = width;
}

void Tree::SetColumnResizePolicy(int columnId, ColumnResizePolicy policy) {
    Column& target = column(columnId);
    if (policy < ColumnResizePolicyConstantWidth || policy > ColumnResizePolicyResizeWithTree)
        refuse("There is no column resize policy " + std::to_string(static_cast<int>(policy)));
    target.policy = policy;
}

Tree::ColumnResizePolicy Tree::GetColumnResizePolicy(int columnId) const { return column(columnId).policy; }

void Tree::SetScrollFrozenColumn(int columnId) {
    // The lookup refuses an unknown id before the frozen column changes.
    column(columnId);
    frozenColumn_ = columnId;
}

// From here the tree owns the node, keyed by its address, but the node is in no list until
// InsertNode.
Node* Tree::CreateNode(const NXString& displayText) {
    std::unique_ptr<Node> node(new Node(this, displayText.str()));
    Node* made = node.get();
    owned_.emplace(made, std::move(node));
    return made;
}

void Tree::InsertNode(Node* node, Node* parent, Node* after, NodeInsertOption option) {
    if (node == nullptr || node->tree_ != this || node->inserted_)
        refuse("The node cannot be inserted: it is not a new node of this tree");
    if (parent && (parent->tree_ != this || !parent->inserted_)) refuse("The parent node is not a node of this tree");
    if (option < NodeInsertOptionSort || option > NodeInsertOptionAlwaysFirst)
        refuse("There is no node insert option " + std::to_string(static_cast<int>(option)));
    std::vector<Node*>& siblings = parent ? parent->children_ : topNodes_;
    // Nodes pinned first or last keep their places: the others go between them. The scans start at
    // the ends, where the pinned nodes and the node a list is appended after are, so filling a long
    // list stays linear.
    auto endFree = siblings.end();
    while (endFree != siblings.begin() && (*(endFree - 1))->pinned_ > 0) --endFree;
    // Ordinary positions lie between firstFree and endFree.
    auto firstFree = siblings.begin();
    while (firstFree != endFree && (*firstFree)->pinned_ < 0) ++firstFree;
    auto position = endFree;
    // With an after node, the option is ignored and the node is not pinned: it goes right after
    // that sibling, which is searched for from the end.
    if (after) {
        const auto found = std::find(siblings.rbegin(), siblings.rend(), after);
        if (found == siblings.rend()) refuse("The node to insert after is not a sibling");
        position = found.base();
    } else {
        switch (option) {
            case NodeInsertOptionSort:
                // Goes before the first free sibling whose text compares greater. Inserting "b"
                // among "a" and "c" lands before "c", and equal texts go after those already
                // there.
                position = std::find_if(firstFree, endFree,
                                        [&](const Node* sibling) { return node->displayText_ < sibling->displayText_; });
                break;
            case NodeInsertOptionLast: position = endFree; break;
            // Pinned nodes keep later Last, First and Sort insertions inside them. A later
            // always-last node still goes after earlier ones, and a later always-first node goes
            // before earlier ones.
            case NodeInsertOptionAlwaysLast:
                position = siblings.end();
                node->pinned_ = 1;
                break;
            case NodeInsertOptionFirst: position = firstFree; break;
            case NodeInsertOptionAlwaysFirst:
                position = siblings.begin();
                node->pinned_ = -1;
                break;
        }
    }
    // Only the new node's cached place is set here; shifted siblings are corrected by placeOf when
    // they are next asked.
    node->place_ = static_cast<std::size_t>(siblings.insert(position, node) - siblings.begin());
    node->parent_ = parent;
    node->inserted_ = true;
}

// Children are released before the node that holds their list.
void Tree::release(Node* node) {
    for (Node* child : node->children_) release(child);
    owned_.erase(node);
}

void Tree::DeleteNode(Node* node) {
    // Any owned node can be deleted, including one that was never inserted, which is then only
    // freed.
    if (node == nullptr || owned_.count(node) == 0) refuse("The node is not a node of this tree");
    if (node->inserted_) {
        std::vector<Node*>& siblings = node->parent_ ? node->parent_->children_ : topNodes_;
        siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(placeOf(node)));
    }
    release(node);
}

Node* Tree::RootNode() const { return topNodes_.empty() ? nullptr : topNodes_.front(); }

// Collects depth-first and includes nodes under collapsed parents.
void Tree::collectSelected(const std::vector<Node*>& nodes, std::vector<Node*>& selected) const {
    for (Node* node : nodes) {
        if (node->selected_) selected.push_back(node);
        collectSelected(node->children_, selected);
    }
}

std::vector<Node*> Tree::GetSelectedNodes() const {
    std::vector<Node*> selected;
    collectSelected(topNodes_, selected);
    return selected;
}

TreeListMenu* Tree::CreateMenu() { return new TreeListMenu(); }

// UserOpenMenu reads menu_ during the menu handler's call; a null menu withdraws any menu already
// offered.
void Tree::SetMenu(const TreeListMenu* menu) {
    if (menu == nullptr)
        menu_.reset();
    else
        menu_ = menu->Items();
}

// Each handler setter keeps a clone of the given callback, which replaces any earlier one.
void Tree::SetOnMenuHandler(const OnMenuCallback& callback) { onMenu_.reset(callback.Clone()); }
void Tree::SetOnMenuSelectionHandler(const OnMenuSelectionCallback& callback) { onMenuSelection_.reset(callback.Clone()); }
void Tree::SetOnPreSelectHandler(const OnPreSelectCallback& callback) { onPreSelect_.reset(callback.Clone()); }
void Tree::SetOnSelectHandler(const OnSelectCallback& callback) { onSelect_.reset(callback.Clone()); }

void Tree::SetAskEditControlHandler(const AskEditControlCallback& callback) { askEditControl_.reset(callback.Clone()); }
void Tree::SetOnEditOptionSelectedHandler(const OnEditOptionSelectedCallback& callback) {
    onEditOptionSelected_.reset(callback.Clone());
}

// selected is -1 for none or the index of an option. With three options, -1 to 2 are accepted;
// with no options, only -1 is.
void Tree::SetEditOptions(const std::vector<NXString>& options, int selected) {
    if (selected < -1 || selected >= static_cast<int>(options.size()))
        refuse("Edit option " + std::to_string(selected) + " is not one of the " + std::to_string(options.size()) + " options");
    editOptions_.clear();
    for (const NXString& option : options) editOptions_.push_back(option.str());
    selectedEditOption_ = selected;
}

// The handler may call SetEditOptions while it decides, because the options are cleared just
// before it is asked. Without a handler, nothing is offered.
Tree::ControlType Tree::UserStartEdit(Node* node, int columnId) {
    if (node == nullptr || node->tree_ != this || !node->inserted_) refuse("The node is not in this tree");
    column(columnId);
    // The options belong to one edit: the handler sets them each time it is asked.
    editOptions_.clear();
    selectedEditOption_ = -1;
    editControl_ = askEditControl_ ? (*askEditControl_)(this, node, columnId) : ControlTypeNone;
    // Only none and list box are accepted. Any other answer is reset to none before the refusal,
    // so no finish can use it.
    if (editControl_ != ControlTypeNone && editControl_ != ControlTypeListBox) {
        const int code = static_cast<int>(editControl_);
        editControl_ = ControlTypeNone;
        refuse("There is no edit control type " + std::to_string(code));
    }
    return editControl_;
}

bool Tree::UserFinishEdit(Node* node, int columnId, const NXString& text) {
    if (node == nullptr || node->tree_ != this || !node->inserted_) refuse("The node is not in this tree");
    column(columnId);
    // From here the offer is used up, so a second finish without a new start is refused.
    const ControlType control = editControl_;
    editControl_ = ControlTypeNone;
    if (control == ControlTypeNone) refuse("No editor was offered for the cell");
    const auto chosen = std::find(editOptions_.begin(), editOptions_.end(), text.str());
    // The index of the text among the edit options, or -1 when it matches none of them.
    const int optionIndex = chosen == editOptions_.end() ? -1 : static_cast<int>(chosen - editOptions_.begin());
    const EditControlOption answer =
        onEditOptionSelected_ ? (*onEditOptionSelected_)(this, node, columnId, optionIndex, text, control) : EditControlOptionAccept;
    if (answer != EditControlOptionAccept && answer != EditControlOptionReject)
        refuse("There is no edit control option " + std::to_string(static_cast<int>(answer)));
    // A rejected edit leaves the cell as it was. An accepted one, which is also the result when
    // there is no handler, writes the text, to the display text for column 0.
    if (answer == EditControlOptionReject) return false;
    node->SetColumnDisplayText(columnId, text);
    return true;
}

// Each notified selection change comes through here and sets the flag before the handler sees it.
void Tree::setSelected(Node* node, int columnId, bool selected) {
    node->selected_ = selected;
    if (onSelect_) (*onSelect_)(this, node, columnId, selected);
}

void Tree::SelectNode(Node* node, bool selected, bool notify) {
    if (node == nullptr || node->tree_ != this || !node->inserted_) refuse("The node is not in this tree");
    // A notified selection set by the program reports column -1; a quiet one only sets the flag.
    if (notify)
        setSelected(node, -1, selected);
    else
        node->selected_ = selected;
}

void Tree::UserClick(Node* node, int columnId) {
    if (node == nullptr || node->tree_ != this || !node->inserted_) refuse("The node is not in this tree");
    column(columnId);
    // The pre-select handler can veto the click by returning false, which leaves every selection
    // as it was.
    if (onPreSelect_ && !(*onPreSelect_)(this, node, columnId, true)) return;
    // A plain click makes the node the whole selection.
    for (Node* other : GetSelectedNodes())
        if (other != node) setSelected(other, columnId, false);
    setSelected(node, columnId, true);
}

// node may be null for a menu outside any node, but the column must exist.
std::optional<std::vector<TreeListMenu::Item>> Tree::UserOpenMenu(Node* node, int columnId) {
    if (node != nullptr && (node->tree_ != this || !node->inserted_)) refuse("The node is not in this tree");
    column(columnId);
    // A menu is offered for one request: the handler sets it again each time it is asked.
    menu_.reset();
    if (onMenu_) (*onMenu_)(this, node, columnId);
    // Taking and clearing menu_ keeps this request's menu from reaching the next one; if the
    // handler set no menu, none is offered.
    std::optional<std::vector<TreeListMenu::Item>> offered = std::move(menu_);
    menu_.reset();
    // The user sees, and can choose, only the items the command left visible.
    if (offered)
        offered->erase(std::remove_if(offered->begin(), offered->end(),
                                      [](const TreeListMenu::Item& item) { return !item.visible; }),
                       offered->end());
    return offered;
}

// Passes the node and item id to the selection handler as they are given; without a handler, the
// choice does nothing.
void Tree::UserChooseMenuItem(Node* node, int itemId) {
    if (onMenuSelection_) (*onMenuSelection_)(this, node, itemId);
}

}  // namespace NXOpen::BlockStyler
