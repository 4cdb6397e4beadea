#pragma once

#include "NXOpen/Curve.hxx"

namespace NXOpen {

// A B-spline curve.
class Spline : public Curve {
protected:
    using Curve::Curve;
};

}  // namespace NXOpen
