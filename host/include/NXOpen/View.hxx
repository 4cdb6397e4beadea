#pragma once

#include <vector>

#include "NXOpen/MathTypes.hxx"
#include "NXOpen/NXObject.hxx"

namespace NXOpen {
class IFitTo;

// A view of a part: the orientation it looks from, the centre it looks at and its scale.
class View : public NXObject {
public:
    // The canned orientations, as the host numbers them.
    enum Canned {
        CannedTop = 0,
        CannedFront = 1,
        CannedRight = 2,
        CannedBack = 3,
        CannedBottom = 4,
        CannedLeft = 5,
        CannedIsometric = 6,
        CannedTrimetric = 7,
    };
    // What Orient does to the scale: 0 keeps it, 1 fits the view to the part's objects.
    enum ScaleAdjustment { ScaleAdjustmentKeep = 0, ScaleAdjustmentFit = 1 };

    // Throws NXException for an orientation or adjustment outside the tables above.
    void Orient(Canned orientation, ScaleAdjustment adjustment);
    // Turns the view to the given orientation; throws NXException when it is not a rotation.
    void Orient(const Matrix3x3& orientation);
    // Turns the view to the canned orientation nearest to its own.
    void SnapToClosestCannedOrientation();
    // Centres and scales the view so the objects fill it. An empty list leaves the view as it is;
    // a null entry is refused with NXException.
    void FitToObjects(const std::vector<IFitTo*>& objects);

    // Rows: the view's X (right), Y (up) and Z (towards the viewer) in absolute coordinates.
    Matrix3x3 Matrix() const { return matrix_; }
    double Scale() const { return scale_; }
    Point3d Center() const { return center_; }

    // Host side.
    void Place(const Matrix3x3& matrix, double scale, const Point3d& center) {
        matrix_ = matrix;
        scale_ = scale;
        center_ = center;
    }

protected:
    View() = default;

private:
    Matrix3x3 matrix_;
    double scale_ = 1.0;
    Point3d center_;
};

}  // namespace NXOpen
