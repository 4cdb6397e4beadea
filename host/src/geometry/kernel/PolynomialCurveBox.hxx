// The exact box of an edge on a polynomial spline (a non-rational B-spline or Bézier curve, as
// glyph outlines are), found in closed form: each Bézier piece takes its extreme coordinates at its
// ends or where a coordinate's derivative vanishes. The kernel's general search for a curve's
// extremes costs many times more.
#pragma once

#include <Bnd_Box.hxx>
#include <TopoDS_Edge.hxx>

namespace nxhost {

// Adds the edge's exact extent to box and answers true; false, box untouched, for an edge it does not
// handle (another kind of curve, a rational one, a degree above 5, no curve in space).
bool addPolynomialCurveBox(const TopoDS_Edge& edge, Bnd_Box& box);

}  // namespace nxhost
