#pragma once

#include "NXOpen/Curve.hxx"
#include "NXOpen/MathTypes.hxx"

namespace NXOpen {

class Line : public Curve {
public:
    Point3d StartPoint() const;
    Point3d EndPoint() const;

protected:
    using Curve::Curve;
};

}  // namespace NXOpen
