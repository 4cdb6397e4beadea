// The geometry of an edge as a curve record of its own: a line for a straight edge, else an exact
// B-spline of the edge's curve; it runs the way the edge runs (or the other way when reversed).
#pragma once

#include <TopoDS_Edge.hxx>

#include "geometry/kernel/CurveRecords.hxx"

namespace nxhost {

// Throws std::runtime_error for an edge without a curve.
CurveRecord curveRecordOfEdge(const TopoDS_Edge& edge, bool reversed);

}  // namespace nxhost
