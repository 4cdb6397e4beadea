#pragma once

#include <vector>

#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

class StringBlock : public UIBlock {
public:
    using UIBlock::UIBlock;

    NXString Value() const;
    void SetValue(const NXString& value);
    // The drop-down list of suggested values.
    std::vector<NXString> GetListItems() const;
    void SetListItems(const std::vector<NXString>& items);
};

}  // namespace BlockStyler
}  // namespace NXOpen
