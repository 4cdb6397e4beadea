#include "geometry/kernel/ShapeDistance.hxx"

#include <stdexcept>

#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

namespace nxhost {

namespace {
bool hasSolid(const TopoDS_Shape& shape) { return TopExp_Explorer(shape, TopAbs_SOLID).More(); }

// Whether the point lies inside (or on) a solid of the shape.
bool insideSolid(const TopoDS_Shape& shape, const gp_Pnt& point) { return placeOfPoint(shape, point) != PointPlace::Outside; }
}  // namespace

PointPlace placeOfPoint(const TopoDS_Shape& shape, const gp_Pnt& point) {
    PointPlace place = PointPlace::Outside;
    try {
        for (TopExp_Explorer solids(shape, TopAbs_SOLID); solids.More(); solids.Next()) {
            BRepClass3d_SolidClassifier classifier(solids.Current(), point, Precision::Confusion());
            if (classifier.State() == TopAbs_IN) return PointPlace::Inside;
            if (classifier.State() == TopAbs_ON) place = PointPlace::OnBoundary;
        }
    } catch (const Standard_Failure& failure) {
        throw std::runtime_error(std::string("the kernel cannot place the point (") + failure.GetMessageString() + ")");
    }
    return place;
}

double kernelConfusion() { return Precision::Confusion(); }

ShapeDistance minimumDistance(const TopoDS_Shape& first, const TopoDS_Shape& second) {
    ShapeDistance result;
    try {
        BRepExtrema_DistShapeShape measure(first, second);
        if (!measure.IsDone() || measure.NbSolution() < 1) throw std::runtime_error("the kernel cannot measure the distance");
        result.distance = measure.Value();
        result.onFirst = measure.PointOnShape1(1);
        result.onSecond = measure.PointOnShape2(1);
        if (measure.InnerSolution()) result.distance = 0.0;
    } catch (const Standard_Failure& failure) {
        throw std::runtime_error(std::string("the kernel cannot measure the distance (") + failure.GetMessageString() + ")");
    }
    // Surfaces that meet give a residue of the order of the kernel's tolerance, never a real gap.
    if (result.distance <= Precision::Confusion()) result.distance = 0.0;
    // A shape held inside a solid is apart from the solid's boundary yet inside its material.
    if (result.distance > 0.0 && ((hasSolid(first) && insideSolid(first, result.onSecond)) ||
                                  (hasSolid(second) && insideSolid(second, result.onFirst))))
        result.distance = 0.0;
    if (result.distance == 0.0) result.onSecond = result.onFirst;
    return result;
}

}  // namespace nxhost
