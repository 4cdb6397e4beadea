#include "geometry/selection/PickPoints.hxx"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepTools.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <optional>

#include "geometry/kernel/Frames.hxx"
#include "geometry/kernel/ShapeDistance.hxx"
#include "geometry/model/ShapeSource.hxx"
#include "geometry/selection/SelectionFilter.hxx"

namespace nxhost {

namespace {
// Points tried across the face's parameter box, its centre among them.
constexpr int kGrid = 7;

double clearance(const TopoDS_Face& face, const gp_Pnt& point) {
    const TopoDS_Shape cursor = BRepBuilderAPI_MakeVertex(point).Vertex();
    double least = Precision::Infinite();
    for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More(); edges.Next())
        least = std::min(least, minimumDistance(edges.Current(), cursor).distance);
    return least;
}

std::optional<gp_Pnt> insideFace(const TopoDS_Face& face) {
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    const BRepAdaptor_Surface surface(face);
    std::optional<gp_Pnt> best;
    double bestClearance = -1.0;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            const gp_Pnt2d uv(u0 + (u1 - u0) * (2 * i + 1) / (2.0 * kGrid), v0 + (v1 - v0) * (2 * j + 1) / (2.0 * kGrid));
            BRepClass_FaceClassifier classifier(face, uv, Precision::PConfusion());
            if (classifier.State() != TopAbs_IN) continue;
            const gp_Pnt point = surface.Value(uv.X(), uv.Y());
            const double away = clearance(face, point);
            if (away > bestClearance) {
                bestClearance = away;
                best = point;
            }
        }
    return best;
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
