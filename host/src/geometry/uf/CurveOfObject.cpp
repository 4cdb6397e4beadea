/*
 * Resolves a tag to the curve behind it. An edge yields its 3D curve with the edge's own trimmed
 * range, and any other object that is a CurveSource yields its whole curve. normaliseTurn then
 * shifts a periodic range into the first turn and keeps the range's length.
 */
#include "geometry/uf/CurveOfObject.hxx"

#include <cmath>

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>

#include "core/Tags.hxx"
#include "geometry/model/CurveObject.hxx"
#include "geometry/model/TopologyObject.hxx"

namespace nxhost {

std::optional<CurveOfObject> curveOfObject(tag_t object) {
    NXOpen::TaggedObject* found = findTag(object);
    if (auto* edge = dynamic_cast<EdgeObject*>(found)) {
        const TopoDS_Edge shape = TopoDS::Edge(edge->shape());
        // A degenerated edge, which has collapsed to a point, answers none before its curve is
        // read.
        if (BRep_Tool::Degenerated(shape)) return std::nullopt;
        double first = 0.0, last = 0.0;
        Handle(Geom_Curve) curve = BRep_Tool::Curve(shape, first, last);
        if (curve.IsNull()) return std::nullopt;
        return CurveOfObject{curve, first, last, true, &edge->model()};
    }
    if (const auto* source = dynamic_cast<const CurveSource*>(found))
        return CurveOfObject{source->curve(), source->curve()->FirstParameter(), source->curve()->LastParameter(), false,
                             &source->model()};
    return std::nullopt;
}

// Example: first -π/2 and last π/2 give a span of π; fmod leaves -π/2, adding 2π gives 3π/2, and
// last becomes 5π/2, past 2π.
void normaliseTurn(double& first, double& last) {
    const double turn = 2.0 * M_PI;
    const double span = last - first;
    first = std::fmod(first, turn);
    if (first < 0.0) first += turn;
    // Adding a whole turn to a tiny negative remainder can round up to exactly 2π, so this step
    // keeps first below 2π.
    if (first >= turn) first -= turn;
    last = first + span;
}

}  // namespace nxhost
