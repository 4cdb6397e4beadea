#pragma once

#include "NXOpen/MathTypes.hxx"
#include "NXOpen/SmartObject.hxx"

namespace NXOpen {
class Direction;
class Point;

// An axis: a direction through a point. Without a point of its own it runs through the origin of
// its direction.
class Axis : public SmartObject {
public:
    void SetPoint(Point* point) { point_ = point; }
    // Works out origin and direction from point and direction; throws NXException when the
    // direction or the point no longer exists.
    void Evaluate();
    Point3d Origin() const { return origin_; }
    Vector3d DirectionVector() const { return vector_; }

    // Host side: made by the part's axis collection.
    Axis(Point* point, Direction* direction) : point_(point), direction_(direction) { Evaluate(); }

private:
    Point* point_;
    Direction* direction_;
    Point3d origin_;
    Vector3d vector_;
};

class AxisCollection {
public:
    // Throws NXException without a direction.
    Axis* CreateAxis(Point* point, Direction* direction, SmartObject::UpdateOption update);

    // Host side: each part has one.
    explicit AxisCollection(tag_t part) : part_(part) {}
    AxisCollection(const AxisCollection&) = delete;
    AxisCollection& operator=(const AxisCollection&) = delete;

private:
    tag_t part_;
};

}  // namespace NXOpen
