#include "NXOpen/BlockStyler/TreeListMenu.hxx"

#include <algorithm>

#include "NXOpen/NXException.hxx"

namespace NXOpen::BlockStyler {

namespace {
constexpr int kMenuError = 1051;
}

void TreeListMenu::AddMenuItem(int id, const NXString& text, const NXString& icon) {
    if (std::any_of(items_.begin(), items_.end(), [&](const Item& item) { return item.id == id; }))
        throw NXException(kMenuError, "The menu has an item " + std::to_string(id) + " already");
    items_.push_back({id, text.str(), icon.str(), true});
}

void TreeListMenu::SetItemVisibility(int id, bool visible) {
    auto it = std::find_if(items_.begin(), items_.end(), [&](const Item& item) { return item.id == id; });
    if (it == items_.end()) throw NXException(kMenuError, "The menu has no item " + std::to_string(id));
    it->visible = visible;
}

}  // namespace NXOpen::BlockStyler
