#pragma once

#include <vector>

#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// Picks a colour of the host's palette; the type name is "ObjectColorPicker". Its "Value" is a list
// of palette indices (1 to 216) whose first entry is the colour picked.
class ObjectColorPicker : public UIBlock {
public:
    using UIBlock::UIBlock;

    std::vector<int> GetValue() const;
    void SetValue(const std::vector<int>& value);
};

}  // namespace BlockStyler
}  // namespace NXOpen
