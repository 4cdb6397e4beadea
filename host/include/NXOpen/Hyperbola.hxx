#pragma once

#include "NXOpen/Curve.hxx"

namespace NXOpen {

// A piece of one branch of a hyperbola.
class Hyperbola : public Curve {
protected:
    using Curve::Curve;
};

}  // namespace NXOpen
