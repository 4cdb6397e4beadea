#pragma once

#include "NXOpen/MathTypes.hxx"

namespace NXOpen {
class DisplayableObject;

// The session's measurements.
class Measurement {
public:
    // The least distance between two objects (bodies, faces, edges, vertices, curves, points) and
    // the closest point on each (either point may be null). Objects that touch, overlap or lie one
    // inside the other are exactly 0.0 apart. accuracy (may be null) holds the accuracy asked for
    // and is left as it is: the kernel measures closer than any accuracy a command asks. Throws
    // NXException for a null object or one without geometry.
    double GetMinimumDistance(DisplayableObject* object1, DisplayableObject* object2, Point3d* point1, Point3d* point2,
                              double* accuracy);
};

}  // namespace NXOpen
