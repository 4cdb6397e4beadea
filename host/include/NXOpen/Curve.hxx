#pragma once

#include "NXOpen/DisplayableObject.hxx"

namespace NXOpen {

// A curve of a part: line, arc, ellipse, parabola, hyperbola or spline.
class Curve : public DisplayableObject {
public:
    double GetLength() const;

protected:
    using DisplayableObject::DisplayableObject;
};

}  // namespace NXOpen
