#pragma once

#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

class Button : public UIBlock {
public:
    using UIBlock::UIBlock;
};

}  // namespace BlockStyler
}  // namespace NXOpen
