#pragma once

#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// A check box; the type name is "Toggle".
class Toggle : public UIBlock {
public:
    using UIBlock::UIBlock;

    bool Value() const;
    void SetValue(bool on);
};

}  // namespace BlockStyler
}  // namespace NXOpen
