#pragma once

#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// The colour, font and width of lines to make; the type name is "LineColorFontWidth". Its
// properties "LineColor" (palette index), "LineFont" and "LineWidth" (width code) are read through
// GetProperties().
class LineColorFontWidth : public UIBlock {
public:
    using UIBlock::UIBlock;
};

}  // namespace BlockStyler
}  // namespace NXOpen
