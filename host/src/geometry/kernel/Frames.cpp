/*
 * Converts between NXOpen points and matrices, plain arrays and OCCT points, directions and
 * frames. An orientation is a Values9 holding three rows, X, Y and Z in that order. isRotation
 * checks such rows, and toAx2 and toAx3 build frames from them with Z as the main direction and X
 * as the reference direction. intoFrame gives the transformation that expresses global coordinates
 * in a frame's coordinates.
 */
#include "geometry/kernel/Frames.hxx"

#include <cmath>

namespace nxhost {

namespace {
// An absolute tolerance, applied to vector lengths, to dot products and to the gap between X×Y and
// Z.
constexpr double kRotationTolerance = 1e-9;

gp_XYZ row(const Values9& rows, int index) { return gp_XYZ(rows[3 * index], rows[3 * index + 1], rows[3 * index + 2]); }
}  // namespace

gp_Pnt toPnt(const NXOpen::Point3d& point) { return gp_Pnt(point.X, point.Y, point.Z); }
gp_Pnt toPnt(const double point[3]) { return gp_Pnt(point[0], point[1], point[2]); }
NXOpen::Point3d toPoint3d(const gp_Pnt& point) { return NXOpen::Point3d(point.X(), point.Y(), point.Z()); }

void toArray(const gp_XYZ& xyz, double out[3]) {
    out[0] = xyz.X();
    out[1] = xyz.Y();
    out[2] = xyz.Z();
}

Values3 toValues(const gp_XYZ& xyz) { return {xyz.X(), xyz.Y(), xyz.Z()}; }

Values9 toValues(const NXOpen::Matrix3x3& m) { return {m.Xx, m.Xy, m.Xz, m.Yx, m.Yy, m.Yz, m.Zx, m.Zy, m.Zz}; }

NXOpen::Matrix3x3 toMatrix(const Values9& v) {
    NXOpen::Matrix3x3 m;
    // Each NXOpen row, Xx..Xz, Yx..Yz and Zx..Zz, fills three consecutive values in the same order
    // toValues reads them back.
    m.Xx = v[0], m.Xy = v[1], m.Xz = v[2];
    m.Yx = v[3], m.Yy = v[4], m.Yz = v[5];
    m.Zx = v[6], m.Zy = v[7], m.Zz = v[8];
    return m;
}

// The caller must supply at least nine values.
Values9 toValues(const double values[9]) {
    Values9 rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = values[i];
    return rows;
}

bool isRotation(const Values9& rows) {
    // NaN or infinite entries fail here, before any length or dot product is taken.
    for (double value : rows)
        if (!std::isfinite(value)) return false;
    const gp_XYZ x = row(rows, 0), y = row(rows, 1), z = row(rows, 2);
    auto near = [](double a, double b) { return std::abs(a - b) <= kRotationTolerance; };
    // The last test requires right-handed rows: for a left-handed set, where Z = -(X×Y), the
    // difference has length 2 and the test fails.
    return near(x.Modulus(), 1.0) && near(y.Modulus(), 1.0) && near(z.Modulus(), 1.0) && near(x.Dot(y), 0.0) &&
           near(y.Dot(z), 0.0) && near(z.Dot(x), 0.0) && (x.Crossed(y) - z).Modulus() <= kRotationTolerance;
}

// gp_Ax2 recomputes Y from Z and X, so the Y row is not read. gp_Ax2 also throws when X is
// parallel to Z.
gp_Ax2 toAx2(const gp_Pnt& origin, const Values9& rows) { return gp_Ax2(origin, gp_Dir(row(rows, 2)), gp_Dir(row(rows, 0))); }

gp_Ax3 toAx3(const gp_Pnt& origin, const Values9& rows) { return gp_Ax3(toAx2(origin, rows)); }

Values9 rowsOf(const gp_Ax2& frame) {
    const gp_XYZ x = frame.XDirection().XYZ(), y = frame.YDirection().XYZ(), z = frame.Direction().XYZ();
    return {x.X(), x.Y(), x.Z(), y.X(), y.Y(), y.Z(), z.X(), z.Y(), z.Z()};
}

Values9 rowsOf(const gp_Ax3& frame) {
    const gp_XYZ x = frame.XDirection().XYZ(), y = frame.YDirection().XYZ(), z = frame.Direction().XYZ();
    return {x.X(), x.Y(), x.Z(), y.X(), y.Y(), y.Z(), z.X(), z.Y(), z.Z()};
}

// SetTransformation with one frame maps global coordinates into that frame's coordinates, so a
// point at the frame's origin goes to (0, 0, 0).
gp_Trsf intoFrame(const gp_Ax3& frame) {
    gp_Trsf transform;
    transform.SetTransformation(frame);
    return transform;
}

}  // namespace nxhost
