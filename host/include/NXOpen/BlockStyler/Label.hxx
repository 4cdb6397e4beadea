#pragma once

#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// A text in the dialog: its "Label" property, read and set through GetProperties() (the class
// name hides UIBlock::Label() here; UIBlock::Label() still answers through a UIBlock pointer). Its
// block type name is "Label".
class Label : public UIBlock {
public:
    using UIBlock::UIBlock;
};

}  // namespace BlockStyler
}  // namespace NXOpen
