#pragma once

#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// A text in the dialog, with an optional picture. The text is its "Label" property: SetLabel, and
// read it through GetProperties() or a UIBlock pointer (the class name hides UIBlock::Label()
// here). Its block type name is "Label".
class Label : public UIBlock {
public:
    using UIBlock::UIBlock;

    // The picture by the host's bitmap name or a picture file path; empty for none.
    NXString Bitmap() const;
    void SetBitmap(const NXString& bitmap);
};

}  // namespace BlockStyler
}  // namespace NXOpen
