#pragma once

#include "NXOpen/MathTypes.hxx"

namespace nxhost {
class ModelSection;
}

namespace NXOpen {
class CartesianCoordinateSystem;

// The work coordinate system of a part.
class WCS {
public:
    Point3d Origin() const;
    // The coordinate system object that stands for the WCS (what UF_CSYS_ask_wcs answers).
    CartesianCoordinateSystem* CoordinateSystem() const;
    // Throws NXException when the matrix is not a rotation.
    void SetOriginAndMatrix(const Point3d& origin, const Matrix3x3& matrix);

    // Host side: each part has one.
    explicit WCS(nxhost::ModelSection& model) : model_(model) {}
    WCS(const WCS&) = delete;
    WCS& operator=(const WCS&) = delete;

private:
    nxhost::ModelSection& model_;
};

}  // namespace NXOpen
