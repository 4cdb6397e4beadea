// Booleans on the kernel, with the history that tells which faces, edges and vertices survive.
#pragma once

#include <vector>

#include <BRepTools_History.hxx>
#include <TopoDS_Shape.hxx>

namespace nxhost {

enum class BooleanKind { Unite, Subtract, Intersect };

struct BooleanOutcome {
    // The result bodies: solids, or shells and faces for sheet bodies.
    std::vector<TopoDS_Shape> bodies;
    Handle(BRepTools_History) history;
};

// Gaps and overlaps below fuzzy count as contact. Coplanar faces and collinear edges that the
// operation leaves side by side are merged. Throws std::runtime_error when the kernel fails.
BooleanOutcome runBoolean(BooleanKind kind, const std::vector<TopoDS_Shape>& targets, const std::vector<TopoDS_Shape>& tools,
                          double fuzzy);

}  // namespace nxhost
