// Conversions between the host's records (points, matrices whose rows are axes) and the kernel's
// frames, and the checks every orientation passes.
#pragma once

#include <array>

#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include "NXOpen/MathTypes.hxx"

namespace nxhost {

using Values3 = std::array<double, 3>;
using Values9 = std::array<double, 9>;

gp_Pnt toPnt(const NXOpen::Point3d& point);
gp_Pnt toPnt(const double point[3]);
NXOpen::Point3d toPoint3d(const gp_Pnt& point);
void toArray(const gp_XYZ& xyz, double out[3]);
Values3 toValues(const gp_XYZ& xyz);

Values9 toValues(const NXOpen::Matrix3x3& matrix);
NXOpen::Matrix3x3 toMatrix(const Values9& values);
Values9 toValues(const double values[9]);

// True when the rows are unit vectors at right angles forming a right-handed frame.
bool isRotation(const Values9& rows);

// The frame at an origin whose X and Z axes are rows 0 and 2 of a rotation.
gp_Ax2 toAx2(const gp_Pnt& origin, const Values9& rows);
gp_Ax3 toAx3(const gp_Pnt& origin, const Values9& rows);
// The rows of a frame's axes.
Values9 rowsOf(const gp_Ax2& frame);
Values9 rowsOf(const gp_Ax3& frame);

// Maps absolute coordinates into the frame's coordinates.
gp_Trsf intoFrame(const gp_Ax3& frame);

}  // namespace nxhost
