#pragma once

#include <vector>

#include "NXOpen/Point.hxx"
#include "NXOpen/Scalar.hxx"
#include "NXOpen/ObjectIterator.hxx"

namespace nxhost {
class ModelSection;
}

namespace NXOpen {
class Curve;

// The point objects of a part, in the order they were made.
class PointCollection {
public:
    typedef ObjectIterator<Point> iterator;

    iterator begin() const { return iterator(ToArray()); }
    iterator end() const { return iterator(); }
    std::vector<Point*> ToArray() const;

    // A new point object at the coordinates.
    Point* CreatePoint(const Point3d& coordinates);
    // A new point object on the curve at the scalar's share of its parameter range (0 its start, 1
    // its end). Throws NXException for a value outside 0 to 1.
    Point* CreatePoint(Curve* curve, Scalar* scalar, SmartObject::UpdateOption update);

    // Host side: each part has one.
    explicit PointCollection(nxhost::ModelSection& model) : model_(model) {}
    PointCollection(const PointCollection&) = delete;
    PointCollection& operator=(const PointCollection&) = delete;

private:
    nxhost::ModelSection& model_;
};

}  // namespace NXOpen
