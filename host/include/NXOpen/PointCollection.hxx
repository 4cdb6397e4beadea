#pragma once

#include <vector>

#include "NXOpen/Point.hxx"
#include "NXOpen/ObjectIterator.hxx"

namespace nxhost {
class ModelSection;
}

namespace NXOpen {

// The point objects of a part, in the order they were made.
class PointCollection {
public:
    typedef ObjectIterator<Point> iterator;

    iterator begin() const { return iterator(ToArray()); }
    iterator end() const { return iterator(); }
    std::vector<Point*> ToArray() const;

    // A new point object at the coordinates.
    Point* CreatePoint(const Point3d& coordinates);

    // Host side: each part has one.
    explicit PointCollection(nxhost::ModelSection& model) : model_(model) {}
    PointCollection(const PointCollection&) = delete;
    PointCollection& operator=(const PointCollection&) = delete;

private:
    nxhost::ModelSection& model_;
};

}  // namespace NXOpen
