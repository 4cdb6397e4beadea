#pragma once

#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// A line between blocks; it holds no value. Its type name is "Separator".
class Separator : public UIBlock {
public:
    using UIBlock::UIBlock;
};

}  // namespace BlockStyler
}  // namespace NXOpen
