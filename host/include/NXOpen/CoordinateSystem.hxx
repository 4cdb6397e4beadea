#pragma once

#include "NXOpen/MathTypes.hxx"
#include "NXOpen/NXObject.hxx"

namespace NXOpen {
class NXMatrix;

// A coordinate system: an origin and an orientation matrix.
class CoordinateSystem : public NXObject {
public:
    Point3d Origin() const { return origin_; }
    NXMatrix* Orientation() const;

    // Host side.
    void Place(const Point3d& origin, tag_t matrix) {
        origin_ = origin;
        matrix_ = matrix;
    }
    tag_t MatrixTag() const { return matrix_; }

protected:
    CoordinateSystem(const Point3d& origin, tag_t matrix) : origin_(origin), matrix_(matrix) {}

private:
    Point3d origin_;
    tag_t matrix_;
};

}  // namespace NXOpen
