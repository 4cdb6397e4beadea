#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "NXOpen/Callback.hxx"
#include "NXOpen/BlockStyler/Node.hxx"
#include "NXOpen/BlockStyler/TreeListMenu.hxx"
#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// A tree list: nodes in rows, texts in columns, a context menu and handlers for what the user does
// with the nodes. The scripted user clicks cells and opens menus with "tree BLOCK click|menu ...".
class Tree : public UIBlock {
public:
    // Where InsertNode places a node that has no predecessor. Host codes: 0 among its siblings by
    // display text; 1 after them; 2 after them, and it stays last when more nodes are inserted; 3
    // before them; 4 before them, and it stays first. A node inserted with 4 goes before every
    // sibling, those inserted with 4 earlier included: inserting a list from its last entry to its
    // first with 4 shows the list in its own order, inserting it from the first shows it reversed.
    enum NodeInsertOption {
        NodeInsertOptionSort = 0,
        NodeInsertOptionLast = 1,
        NodeInsertOptionAlwaysLast = 2,
        NodeInsertOptionFirst = 3,
        NodeInsertOptionAlwaysFirst = 4,
    };
    // How a column's width follows what it shows. Host codes: 0 keeps the width it was given, 1
    // follows the widest text of the column, 2 shares the tree's width with the other columns.
    enum ColumnResizePolicy {
        ColumnResizePolicyConstantWidth = 0,
        ColumnResizePolicyResizeWithContents = 1,
        ColumnResizePolicyResizeWithTree = 2,
    };

    // The editor a cell offers when the user starts to edit it. Host codes: 0 none (the cell cannot
    // be edited); 1 a list of the options the command set with SetEditOptions, into which the user
    // may also type a text of their own.
    enum ControlType {
        ControlTypeNone = 0,
        ControlTypeListBox = 1,
    };
    // The command's answer to an edit the user finished. Host codes: 0 the cell takes the new text;
    // 1 it keeps the old one.
    enum EditControlOption {
        EditControlOptionAccept = 0,
        EditControlOptionReject = 1,
    };

    // The user asked for the context menu of a node (null: the empty part of the tree) in a column.
    typedef Callback<void(Tree*, Node*, int)> OnMenuCallback;
    // The user chose the item of that id in the menu of the node.
    typedef Callback<void(Tree*, Node*, int)> OnMenuSelectionCallback;
    // The user is about to select (true) or deselect (false) the node, clicked in that column; the
    // answer false keeps the selection as it is.
    typedef Callback<bool(Tree*, Node*, int, bool)> OnPreSelectCallback;
    // The node was selected (true) or deselected (false).
    typedef Callback<void(Tree*, Node*, int, bool)> OnSelectCallback;
    // The user starts to edit the node's cell in that column: which editor it offers.
    typedef Callback<ControlType(Tree*, Node*, int)> AskEditControlCallback;
    // The user finished editing the node's cell in that column: the option chosen (its index among
    // the edit options, -1 for a typed text), the text, and the editor it was done in.
    typedef Callback<EditControlOption(Tree*, Node*, int, int, NXString, ControlType)> OnEditOptionSelectedCallback;

    explicit Tree(std::unique_ptr<nxhost::BlockState> state);
    ~Tree() override;

    // Columns, by the ids the command gives them, in the order they were inserted. InsertColumn
    // throws NXException for an id in use, a negative id or a negative width.
    void InsertColumn(int columnId, const NXString& title, int width);
    // Whether the columns' titles are shown above the rows (property "ShowHeader").
    bool ShowHeader() const;
    void SetShowHeader(bool show);
    int NumberOfColumns() const { return static_cast<int>(columns_.size()); }
    // These throw NXException for an id no column has (and for a policy outside the table).
    NXString GetColumnTitle(int columnId) const;
    int GetColumnWidth(int columnId) const;
    void SetColumnTitle(int columnId, const NXString& title);
    // Throws NXException for a negative width as well.
    void SetColumnWidth(int columnId, int width);
    void SetColumnResizePolicy(int columnId, ColumnResizePolicy policy);
    ColumnResizePolicy GetColumnResizePolicy(int columnId) const;
    // The columns up to this one stay in view when the tree scrolls sideways; -1 (a new tree's
    // value) freezes none. Throws NXException for an id no column has.
    void SetScrollFrozenColumn(int columnId);
    int ScrollFrozenColumn() const { return frozenColumn_; }

    // Creates a node that is not yet in the tree; InsertNode places it.
    Node* CreateNode(const NXString& displayText);
    // parent null: a top-level node. after: the sibling to insert after (null: by the option).
    // Throws NXException for a node, parent or predecessor of another tree or an option outside the
    // table.
    void InsertNode(Node* node, Node* parent, Node* after, NodeInsertOption option);
    // Deletes the node and its children; the pointers die.
    void DeleteNode(Node* node);
    // Selects or deselects a node of this tree as the command asks; with notify false the select
    // handler is not called. Throws NXException for a node not in this tree.
    void SelectNode(Node* node, bool selected, bool notify);
    // The first top-level node, null for an empty tree.
    Node* RootNode() const;
    // The selected nodes, in display order.
    std::vector<Node*> GetSelectedNodes() const;

    // A new, empty menu that the caller deletes.
    TreeListMenu* CreateMenu();
    // The menu the user is offered for the node the menu handler was asked about: a copy of the
    // items. Null offers no menu.
    void SetMenu(const TreeListMenu* menu);

    void SetOnMenuHandler(const OnMenuCallback& callback);
    void SetOnMenuSelectionHandler(const OnMenuSelectionCallback& callback);
    void SetOnPreSelectHandler(const OnPreSelectCallback& callback);
    void SetOnSelectHandler(const OnSelectCallback& callback);
    void SetAskEditControlHandler(const AskEditControlCallback& callback);
    void SetOnEditOptionSelectedHandler(const OnEditOptionSelectedCallback& callback);

    // The options the list editor offers for the edit being asked about, and the one shown
    // selected (-1: none). Throws NXException for a selection outside the options.
    void SetEditOptions(const std::vector<NXString>& options, int selected);
    const std::vector<std::string>& EditOptions() const { return editOptions_; }
    int SelectedEditOption() const { return selectedEditOption_; }

    // Host side: top-level nodes in display order, the column ids in order, what the user does.
    const std::vector<Node*>& TopNodes() const { return topNodes_; }
    std::vector<int> ColumnIds() const;
    bool HasColumn(int columnId) const;
    // A click on the node's cell in that column: pre-select, then the node becomes the selection.
    void UserClick(Node* node, int columnId);
    // The context menu of the node (null: the empty part of the tree): the menu handler is asked,
    // and the items it set are returned (nullopt: no menu was set).
    std::optional<std::vector<TreeListMenu::Item>> UserOpenMenu(Node* node, int columnId);
    // The user chose the item of that id from the menu just opened for the node.
    void UserChooseMenuItem(Node* node, int itemId);
    // The user starts to edit the node's cell in that column: the command is asked which editor it
    // offers (ControlTypeNone without an edit-control handler) and sets the edit options.
    ControlType UserStartEdit(Node* node, int columnId);
    // The user finished that edit with the text (typed, or one of the options): the command is told,
    // and the cell takes the text when it answers EditControlOptionAccept. Returns whether it did.
    // Throws NXException when the editor offered was none.
    bool UserFinishEdit(Node* node, int columnId, const NXString& text);

private:
    friend class Node;
    struct Column {
        int id;
        std::string title;
        int width;
        ColumnResizePolicy policy;
    };

    const std::vector<Node*>& siblingsOf(const Node* node) const;
    // The node's index among its siblings.
    std::size_t placeOf(const Node* node) const;
    const Column& column(int columnId) const;
    Column& column(int columnId);
    void release(Node* node);
    void collectSelected(const std::vector<Node*>& nodes, std::vector<Node*>& selected) const;
    void setSelected(Node* node, int columnId, bool selected);

    std::vector<Column> columns_;
    int frozenColumn_ = -1;
    std::vector<Node*> topNodes_;
    std::unordered_map<const Node*, std::unique_ptr<Node>> owned_;
    std::optional<std::vector<TreeListMenu::Item>> menu_;
    std::unique_ptr<OnMenuCallback> onMenu_;
    std::unique_ptr<OnMenuSelectionCallback> onMenuSelection_;
    std::unique_ptr<OnPreSelectCallback> onPreSelect_;
    std::unique_ptr<OnSelectCallback> onSelect_;
    std::unique_ptr<AskEditControlCallback> askEditControl_;
    std::unique_ptr<OnEditOptionSelectedCallback> onEditOptionSelected_;
    std::vector<std::string> editOptions_;
    int selectedEditOption_ = -1;
    ControlType editControl_ = ControlTypeNone;
};

}  // namespace BlockStyler
}  // namespace NXOpen
