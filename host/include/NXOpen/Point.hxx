#pragma once

#include "NXOpen/DisplayableObject.hxx"
#include "NXOpen/MathTypes.hxx"

namespace NXOpen {

// A point object of a part.
class Point : public DisplayableObject {
public:
    Point3d Coordinates() const;

protected:
    using DisplayableObject::DisplayableObject;
};

}  // namespace NXOpen
