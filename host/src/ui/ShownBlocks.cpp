/*
 * Keeps snapshots of the blocks that the scripted user showed. recordShownBlock appends to, and
 * shownBlocks reads, the one ShownBlocks list held through areaState. Each snapshot stores every
 * property as a list of texts. For a Tree, it also copies the columns, walks the nodes
 * depth-first, and records one BlockProperties event for the column titles and one for each node.
 */
#include "ui/ShownBlocks.hxx"

#include "NXOpen/BlockStyler/Tree.hxx"
#include "core/HostState.hxx"
#include "nxhost/ShownBlocks.hxx"
#include "ui/BlockState.hxx"

namespace nxhost {

namespace {
struct ShownBlocks {
    std::vector<ShownBlock> blocks;
};

// A list is kept as it is, a string becomes one entry, and any other value becomes its formatted
// text.
std::vector<std::string> texts(const PropertyValue& value) {
    if (const auto* list = std::get_if<std::vector<std::string>>(&value)) return *list;
    if (const auto* text = std::get_if<std::string>(&value)) return {*text};
    return {formatProperty(value)};
}

// Each node is added before its children, which are one level deeper, so rows come out in display
// order and depth gives the indentation.
void addNodes(const NXOpen::BlockStyler::Tree& tree, NXOpen::BlockStyler::Node* first, int depth, ShownBlock& shown) {
    for (NXOpen::BlockStyler::Node* node = first; node; node = node->NextSiblingNode()) {
        ShownTreeNode row;
        row.depth = depth;
        // There is one cell for each column, in column order; a tree without columns gets the
        // display text as its only cell.
        for (int id : tree.ColumnIds()) row.cells.push_back(node->GetColumnDisplayText(id).str());
        if (row.cells.empty()) row.cells.push_back(node->DisplayText().str());
        row.icon = node->DisplayIcon().str();
        row.selectedIcon = node->SelectedIcon().str();
        row.selected = node->IsSelected();
        row.expanded = node->IsExpanded();
        row.state = node->State();
        row.foregroundColor = node->ForegroundColor();
        row.data = node->GetNodeData()->Strings();
        shown.nodes.push_back(std::move(row));
        addNodes(tree, node->FirstChildNode(), depth + 1, shown);
    }
}

// Every cell keeps its separator, empty ones too, so each cell stands under its column's title.
std::string joined(const std::vector<std::string>& cells) {
    std::string text;
    // Cells {"a", "", "c"} give "a |  | c".
    for (std::size_t i = 0; i < cells.size(); ++i) text += (i == 0 ? "" : " | ") + cells[i];
    return text;
}
}  // namespace

const std::vector<ShownBlock>& shownBlocks() { return areaState<ShownBlocks>().blocks; }

void recordShownBlock(const std::string& dialog, const NXOpen::BlockStyler::UIBlock& block) {
    ShownBlock shown;
    shown.dialog = dialog;
    shown.id = block.Name().str();
    shown.type = block.Type().str();
    for (const auto& [name, value] : block.State().properties()) shown.properties[name] = texts(value);
    // Only a Tree adds columns, nodes and events; other blocks are kept with their properties
    // alone.
    if (const auto* tree = dynamic_cast<const NXOpen::BlockStyler::Tree*>(&block)) {
        for (int id : tree->ColumnIds())
            shown.columns.push_back({id, tree->GetColumnTitle(id).str(), tree->GetColumnWidth(id),
                                     static_cast<int>(tree->GetColumnResizePolicy(id))});
        shown.frozenColumn = tree->ScrollFrozenColumn();
        addNodes(*tree, tree->RootNode(), 0, shown);
        std::vector<std::string> titles;
        for (const ShownTreeColumn& column : shown.columns) titles.push_back(column.title);
        // A negative frozen column means none is frozen, so it goes unmentioned.
        recordEvent({EventKind::BlockProperties, shown.id,
                     "columns: " + joined(titles) +
                         (shown.frozenColumn < 0 ? "" : " (frozen up to column " + std::to_string(shown.frozenColumn) + ")"),
                     0, titles});
        // A node at depth 1 with cells {"a", "b"} that is expanded reads "  a | b (expanded)": two
        // spaces for each level, then only the marks that differ from the defaults.
        for (const ShownTreeNode& node : shown.nodes)
            recordEvent({EventKind::BlockProperties, shown.id,
                         std::string(static_cast<std::size_t>(node.depth) * 2, ' ') + joined(node.cells) +
                             (node.icon.empty() ? "" : " (icon " + node.icon + ")") +
                             (node.state == 0 ? "" : " (state " + std::to_string(node.state) + ")") +
                             (node.foregroundColor == 0 ? "" : " (colour " + std::to_string(node.foregroundColor) + ")") +
                             (node.expanded ? " (expanded)" : "") + (node.selected ? " (selected)" : ""),
                         node.depth, node.cells});
    }
    // The snapshot is stored after its events have been recorded.
    areaState<ShownBlocks>().blocks.push_back(std::move(shown));
}

}  // namespace nxhost
