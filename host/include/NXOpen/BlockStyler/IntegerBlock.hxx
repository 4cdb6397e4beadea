#pragma once

#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// A whole-number field; the type name is "Integer". The user can enter only values within its
// properties MinimumValue and MaximumValue (unbounded unless the layout sets them).
class IntegerBlock : public UIBlock {
public:
    using UIBlock::UIBlock;

    int Value() const;
    void SetValue(int value);
};

}  // namespace BlockStyler
}  // namespace NXOpen
