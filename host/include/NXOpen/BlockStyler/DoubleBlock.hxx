#pragma once

#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// A number field; the type name is "Double".
class DoubleBlock : public UIBlock {
public:
    using UIBlock::UIBlock;

    double Value() const;
    // Throws NXException for a value that is not a finite number.
    void SetValue(double value);
    // See TabControl::RetainValue.
    bool RetainValue() const;
    void SetRetainValue(bool retain);
    // The picture in front of the field, by the host's bitmap name.
    NXString Bitmap() const;
    void SetBitmap(const NXString& bitmap);
};

}  // namespace BlockStyler
}  // namespace NXOpen
