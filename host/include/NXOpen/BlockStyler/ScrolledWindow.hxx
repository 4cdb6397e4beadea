#pragma once

#include "NXOpen/BlockStyler/CompositeBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// An area that scrolls the blocks it holds; the type name is "ScrolledWindow".
class ScrolledWindow : public CompositeBlock {
public:
    using CompositeBlock::CompositeBlock;

    // Width in pixels; throws NXException for a negative width.
    int Width() const;
    void SetWidth(int width);
};

}  // namespace BlockStyler
}  // namespace NXOpen
