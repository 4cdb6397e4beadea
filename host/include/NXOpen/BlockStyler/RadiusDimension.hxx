#pragma once

#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// A radius or diameter handle with its number; the type name is "RadiusDimension".
class RadiusDimension : public UIBlock {
public:
    using UIBlock::UIBlock;

    double Value() const;
    // Throws NXException for a value that is not a finite number.
    void SetValue(double value);
};

}  // namespace BlockStyler
}  // namespace NXOpen
