#pragma once

#include "NXOpen/BlockStyler/UIBlock.hxx"
#include "NXOpen/MathTypes.hxx"

namespace NXOpen {
namespace BlockStyler {

// A place the user clicks on the screen; its block type name is "SpecifyLocation". The scripted
// user gives it as three numbers: `set BLOCK X Y Z`.
class SpecifyLocation : public UIBlock {
public:
    using UIBlock::UIBlock;

    Point3d CursorLocation() const;
    void SetCursorLocation(const Point3d& location);
};

}  // namespace BlockStyler
}  // namespace NXOpen
