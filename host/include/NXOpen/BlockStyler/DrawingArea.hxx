#pragma once

#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// An area that shows a picture; the user cannot change it. The type name is "DrawingArea".
class DrawingArea : public UIBlock {
public:
    using UIBlock::UIBlock;

    // The picture by the host's bitmap name or a picture file path; empty for none.
    NXString Image() const;
    void SetImage(const NXString& image);
};

}  // namespace BlockStyler
}  // namespace NXOpen
