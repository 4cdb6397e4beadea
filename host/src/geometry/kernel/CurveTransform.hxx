// Moving a curve's defining data by a similarity (turn, move and uniform scale), as importing a part
// places its curves.
#pragma once

#include <gp_Trsf.hxx>

#include "geometry/kernel/CurveRecords.hxx"

namespace nxhost {

// The record of the curve the transformation makes of the given one. Throws std::invalid_argument
// for a transformation that mirrors (conic orientations must stay right-handed).
CurveRecord transformedCurve(const CurveRecord& record, const gp_Trsf& transformation);

}  // namespace nxhost
