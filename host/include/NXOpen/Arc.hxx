#pragma once

#include "NXOpen/Curve.hxx"
#include "NXOpen/MathTypes.hxx"

namespace NXOpen {
class NXMatrix;

// A circular arc in the XY plane of its orientation matrix; angles in radians from the matrix's X
// axis, counter-clockwise about its Z axis.
class Arc : public Curve {
public:
    Point3d CenterPoint() const;
    double Radius() const;
    double StartAngle() const;
    double EndAngle() const;
    NXMatrix* Matrix() const;

protected:
    using Curve::Curve;
};

}  // namespace NXOpen
