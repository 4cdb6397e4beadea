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

std::vector<std::string> texts(const PropertyValue& value) {
    if (const auto* list = std::get_if<std::vector<std::string>>(&value)) return *list;
    if (const auto* text = std::get_if<std::string>(&value)) return {*text};
    return {formatProperty(value)};
}

void addNodes(const NXOpen::BlockStyler::Tree& tree, NXOpen::BlockStyler::Node* first, int depth, ShownBlock& shown) {
    for (NXOpen::BlockStyler::Node* node = first; node; node = node->NextSiblingNode()) {
        ShownTreeNode row;
        row.depth = depth;
        for (int id : tree.ColumnIds()) row.cells.push_back(node->GetColumnDisplayText(id).str());
        if (row.cells.empty()) row.cells.push_back(node->DisplayText().str());
        row.icon = node->DisplayIcon().str();
        row.selectedIcon = node->SelectedIcon().str();
        row.selected = node->IsSelected();
        row.expanded = node->IsExpanded();
        row.foregroundColor = node->ForegroundColor();
        row.data = node->GetNodeData()->Strings();
        shown.nodes.push_back(std::move(row));
        addNodes(tree, node->FirstChildNode(), depth + 1, shown);
    }
}

std::string joined(const std::vector<std::string>& cells) {
    std::string text;
    for (const std::string& cell : cells) text += (text.empty() ? "" : " | ") + cell;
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
    if (const auto* tree = dynamic_cast<const NXOpen::BlockStyler::Tree*>(&block)) {
        for (int id : tree->ColumnIds())
            shown.columns.push_back({id, tree->GetColumnTitle(id).str(), tree->GetColumnWidth(id),
                                     static_cast<int>(tree->GetColumnResizePolicy(id))});
        addNodes(*tree, tree->RootNode(), 0, shown);
        std::vector<std::string> titles;
        for (const ShownTreeColumn& column : shown.columns) titles.push_back(column.title);
        recordEvent({EventKind::BlockProperties, shown.id, "columns: " + joined(titles), 0});
        for (const ShownTreeNode& node : shown.nodes)
            recordEvent({EventKind::BlockProperties, shown.id,
                         std::string(static_cast<std::size_t>(node.depth) * 2, ' ') + joined(node.cells) +
                             (node.icon.empty() ? "" : " (icon " + node.icon + ")") + (node.selected ? " (selected)" : "") +
                             (node.expanded ? " (expanded)" : "") +
                             (node.foregroundColor == 0 ? "" : " (colour " + std::to_string(node.foregroundColor) + ")"),
                         0});
    }
    areaState<ShownBlocks>().blocks.push_back(std::move(shown));
}

}  // namespace nxhost
