#pragma once

#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// A text in the dialog: its "Label" property. Its block type name is "Label".
class Label : public UIBlock {
public:
    using UIBlock::UIBlock;
};

}  // namespace BlockStyler
}  // namespace NXOpen
