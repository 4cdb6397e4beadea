#pragma once

#include "NXOpen/Curve.hxx"

namespace NXOpen {

// An elliptical arc.
class Ellipse : public Curve {
protected:
    using Curve::Curve;
};

}  // namespace NXOpen
