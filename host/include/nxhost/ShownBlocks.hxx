// What the user saw of a dialog's blocks when the scripted user looked at them ("show BLOCK"): the
// properties of any block, and the columns and nodes of a tree. Kept in order for the session.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace nxhost {

struct ShownTreeColumn {
    int id = 0;
    std::string title;
    int width = 0;
    int resizePolicy = 0;
};

struct ShownTreeNode {
    int depth = 0;                   // 0 for a top-level node
    std::vector<std::string> cells;  // one text per column, in column order
    std::string icon;
    std::string selectedIcon;
    bool selected = false;
    bool expanded = false;
    int state = 0;                             // the node's check box (Node::State)
    int foregroundColor = 0;                   // 0: the tree's own text colour
    std::map<std::string, std::string> data;   // the node's named values
};

struct ShownBlock {
    std::string dialog;  // layout file name
    std::string id;
    std::string type;
    // Each property's value as texts: a list item by item, any other value as one text (a text as
    // it is, other values as "show" prints them).
    std::map<std::string, std::vector<std::string>> properties;
    // Tree blocks: columns in order, nodes in display order (each node before its children).
    std::vector<ShownTreeColumn> columns;
    int frozenColumn = -1;  // the last column kept in view when scrolling sideways; -1 none
    std::vector<ShownTreeNode> nodes;
};

const std::vector<ShownBlock>& shownBlocks();

}  // namespace nxhost
