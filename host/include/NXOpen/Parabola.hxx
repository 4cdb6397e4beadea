#pragma once

#include "NXOpen/Curve.hxx"

namespace NXOpen {

// A piece of a parabola.
class Parabola : public Curve {
protected:
    using Curve::Curve;
};

}  // namespace NXOpen
