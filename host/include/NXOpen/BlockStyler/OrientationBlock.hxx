#pragma once

#include "NXOpen/MathTypes.hxx"
#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// An origin and orientation the user drags with a manipulator (block type "SpecifyOrientation",
// properties "Origin" and the axes "XAxis", "YAxis", "ZAxis").
class SpecifyOrientation : public UIBlock {
public:
    using UIBlock::UIBlock;

    Point3d Origin() const;
    void SetOrigin(const Point3d& origin);
    Vector3d XAxis() const;
    Vector3d YAxis() const;
    Vector3d ZAxis() const;
    // Throws NXException when the axes are not unit vectors at right angles.
    void SetOrientation(const Vector3d& xAxis, const Vector3d& yAxis);
};

}  // namespace BlockStyler
}  // namespace NXOpen
