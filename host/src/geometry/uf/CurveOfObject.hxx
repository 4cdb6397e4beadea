// The curve under a curve object or an edge, as the procedural curve calls read it.
#pragma once

#include <optional>

#include <Geom_Curve.hxx>

#include "uf/uf_defs.h"

namespace nxhost {
class ModelSection;

struct CurveOfObject {
    Handle(Geom_Curve) curve;  // in absolute coordinates
    double first;
    double last;
    bool isEdge;
    ModelSection* model;
};

// None when the tag is no curve or edge of an open part (or a degenerated edge).
std::optional<CurveOfObject> curveOfObject(tag_t object);

// A periodic range moved by whole turns so that it starts in [0, 2π).
void normaliseTurn(double& first, double& last);

}  // namespace nxhost
