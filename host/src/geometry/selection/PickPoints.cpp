#include "geometry/selection/PickPoints.hxx"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Curve2d.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepTools.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "geometry/kernel/Frames.hxx"
#include "geometry/model/ShapeSource.hxx"
#include "geometry/selection/SelectionFilter.hxx"

namespace nxhost {

namespace {
// Points tried across the face's parameter box, its centre among them.
constexpr int kGrid = 7;
// Segments each edge's curve on the face is sampled into, for the quick tests of the grid's points.
constexpr int kEdgeSamples = 12;

// A face's boundary as short segments, both in the face's parameters and in space.
struct SampledBoundary {
    std::vector<std::pair<gp_Pnt2d, gp_Pnt2d>> parameterSegments;
    std::vector<std::pair<gp_Pnt, gp_Pnt>> spaceSegments;
};

SampledBoundary sampleBoundary(const TopoDS_Face& face, const BRepAdaptor_Surface& surface) {
    SampledBoundary boundary;
    for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More(); edges.Next()) {
        const BRepAdaptor_Curve2d curve(TopoDS::Edge(edges.Current()), face);
        const double first = curve.FirstParameter();
        const double last = curve.LastParameter();
        gp_Pnt2d previous = curve.Value(first);
        gp_Pnt previousPoint = surface.Value(previous.X(), previous.Y());
        for (int k = 1; k <= kEdgeSamples; ++k) {
            const gp_Pnt2d next = curve.Value(first + (last - first) * k / kEdgeSamples);
            const gp_Pnt nextPoint = surface.Value(next.X(), next.Y());
            boundary.parameterSegments.emplace_back(previous, next);
            boundary.spaceSegments.emplace_back(previousPoint, nextPoint);
            previous = next;
            previousPoint = nextPoint;
        }
    }
    return boundary;
}

// Whether the point lies inside the sampled boundary: an odd number of its segments cross the ray
// from the point along +u.
bool insideSampled(const SampledBoundary& boundary, const gp_Pnt2d& uv) {
    bool inside = false;
    for (const auto& [a, b] : boundary.parameterSegments) {
        if ((a.Y() > uv.Y()) == (b.Y() > uv.Y())) continue;
        const double crossing = a.X() + (uv.Y() - a.Y()) * (b.X() - a.X()) / (b.Y() - a.Y());
        if (crossing > uv.X()) inside = !inside;
    }
    return inside;
}

double distanceToSegment(const gp_Pnt& point, const gp_Pnt& a, const gp_Pnt& b) {
    const gp_Vec along(a, b);
    const double length = along.SquareMagnitude();
    const double t = length <= 0.0 ? 0.0 : std::clamp(gp_Vec(a, point).Dot(along) / length, 0.0, 1.0);
    return point.Distance(a.Translated(along * t));
}

double clearance(const SampledBoundary& boundary, const gp_Pnt& point) {
    double least = Precision::Infinite();
    for (const auto& [a, b] : boundary.spaceSegments) least = std::min(least, distanceToSegment(point, a, b));
    return least;
}

// The grid point farthest from the face's edges that lies inside it. The sampled boundary ranks the
// grid's points quickly; the kernel's classifier then confirms the best of them.
std::optional<gp_Pnt> insideFace(const TopoDS_Face& face) {
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    const BRepAdaptor_Surface surface(face);
    const SampledBoundary boundary = sampleBoundary(face, surface);
    struct Candidate {
        gp_Pnt2d uv;
        gp_Pnt point;
        double clearance;
    };
    std::vector<Candidate> candidates;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            const gp_Pnt2d uv(u0 + (u1 - u0) * (2 * i + 1) / (2.0 * kGrid), v0 + (v1 - v0) * (2 * j + 1) / (2.0 * kGrid));
            const gp_Pnt point = surface.Value(uv.X(), uv.Y());
            // Points the sampled boundary puts outside come last, for the classifier to have the
            // final word where the samples cut a corner.
            const bool inside = boundary.parameterSegments.empty() || insideSampled(boundary, uv);
            candidates.push_back({uv, point, inside ? clearance(boundary, point) : -1.0});
        }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.clearance > b.clearance; });
    for (const Candidate& candidate : candidates) {
        BRepClass_FaceClassifier classifier(face, candidate.uv, Precision::PConfusion());
        if (classifier.State() == TopAbs_IN) return candidate.point;
    }
    return std::nullopt;
}
}  // namespace

NXOpen::Point3d pickPointOf(const NXOpen::TaggedObject& object) {
    const ShapeSource* source = shapeSourceOf(&object);
    if (source != nullptr) {
        try {
            const TopoDS_Shape shape = source->shape();
            if (shape.ShapeType() == TopAbs_FACE) {
                if (std::optional<gp_Pnt> inside = insideFace(TopoDS::Face(shape))) return toPoint3d(*inside);
            } else if (shape.ShapeType() == TopAbs_EDGE) {
                const BRepAdaptor_Curve curve(TopoDS::Edge(shape));
                return toPoint3d(curve.Value((curve.FirstParameter() + curve.LastParameter()) / 2.0));
            }
        } catch (const Standard_Failure&) {
        } catch (const std::exception&) {
        }
    }
    return pointOnObject(object);
}

}  // namespace nxhost
