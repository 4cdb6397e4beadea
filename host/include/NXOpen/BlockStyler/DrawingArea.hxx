#pragma once

#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// A picture in the dialog (block type "DrawingArea", property "Image": a picture file or a host
// bitmap name). Each picture set is recorded, so the runner prints what the user was shown.
class DrawingArea : public UIBlock {
public:
    using UIBlock::UIBlock;

    NXString Image() const;
    void SetImage(const NXString& image);
};

}  // namespace BlockStyler
}  // namespace NXOpen
