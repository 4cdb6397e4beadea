// The host's records of doubles for points, vectors and orientations.
#pragma once

namespace NXOpen {

struct Point3d {
    Point3d() = default;
    Point3d(double x, double y, double z) : X(x), Y(y), Z(z) {}
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

struct Vector3d {
    Vector3d() = default;
    Vector3d(double x, double y, double z) : X(x), Y(y), Z(z) {}
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

// An orientation: the rows are the X, Y and Z axes of the oriented system. Default: identity.
struct Matrix3x3 {
    double Xx = 1.0, Xy = 0.0, Xz = 0.0;
    double Yx = 0.0, Yy = 1.0, Yz = 0.0;
    double Zx = 0.0, Zy = 0.0, Zz = 1.0;
};

}  // namespace NXOpen
