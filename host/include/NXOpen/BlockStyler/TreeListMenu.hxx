// A context menu for a tree block's nodes. The command makes one with Tree::CreateMenu, adds its
// items, hands it to the tree with Tree::SetMenu (which copies the items) and deletes it.
#pragma once

#include <string>
#include <vector>

#include "NXOpen/NXString.hxx"

namespace NXOpen {
namespace BlockStyler {

class TreeListMenu {
public:
    struct Item {
        int id;
        std::string text;
        std::string icon;
        bool visible = true;
    };

    TreeListMenu() = default;

    // Adds an item at the end; the id is what the menu selection handler receives. Throws
    // NXException for an id the menu holds already.
    void AddMenuItem(int id, const NXString& text, const NXString& icon = NXString());

    // Hides or shows an item; throws NXException for an id the menu does not hold.
    void SetItemVisibility(int id, bool visible);

    // Host side.
    const std::vector<Item>& Items() const { return items_; }

private:
    std::vector<Item> items_;
};

}  // namespace BlockStyler
}  // namespace NXOpen
