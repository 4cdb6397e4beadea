#pragma once

#include <vector>

#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// A list of texts the user picks from; the type name is "ListBox". The user may pick several.
class ListBox : public UIBlock {
public:
    using UIBlock::UIBlock;

    std::vector<NXString> GetListItems() const;
    // New items drop the picks that are no longer among them.
    void SetListItems(const std::vector<NXString>& items);
    // The picked items, in list order.
    std::vector<NXString> GetSelectedItemStrings() const;
    // Throws NXException for a text that is not an item.
    void SetSelectedItemStrings(const std::vector<NXString>& items);
};

}  // namespace BlockStyler
}  // namespace NXOpen
