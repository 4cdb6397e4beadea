#include "geometry/model/CurveObject.hxx"

#include <stdexcept>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include "geometry/kernel/KernelCall.hxx"
#include "geometry/model/ModelSection.hxx"

namespace nxhost {

CurveSource::CurveSource(ModelSection& model, CurveRecord record)
    : model_(model), record_(std::move(record)), curve_(makeCurve(record_)) {}

TopoDS_Shape CurveSource::shape() const {
    return BRepBuilderAPI_MakeEdge(curve_, curve_->FirstParameter(), curve_->LastParameter()).Edge();
}

const CurveSource& curveSourceOf(const NXOpen::Curve& curve) {
    const auto* source = dynamic_cast<const CurveSource*>(&curve);
    if (source == nullptr) throw std::logic_error("a curve the host did not make");
    return *source;
}

TopoDS_Shape PointObject::shape() const { return BRepBuilderAPI_MakeVertex(coordinates_).Vertex(); }

}  // namespace nxhost

namespace NXOpen {

namespace {
const nxhost::CurveRecord& recordOf(const Curve& curve) { return nxhost::curveSourceOf(curve).record(); }
Point3d point(const nxhost::Values3& values) { return Point3d(values[0], values[1], values[2]); }
}  // namespace

double Curve::GetLength() const {
    return nxhost::kernelCall("measure the curve", [this] {
        return GCPnts_AbscissaPoint::Length(GeomAdaptor_Curve(nxhost::curveSourceOf(*this).curve()));
    });
}

Point3d Line::StartPoint() const { return point(std::get<nxhost::LineRecord>(recordOf(*this)).start); }
Point3d Line::EndPoint() const { return point(std::get<nxhost::LineRecord>(recordOf(*this)).end); }

Point3d Arc::CenterPoint() const { return point(std::get<nxhost::ArcRecord>(recordOf(*this)).center); }
double Arc::Radius() const { return std::get<nxhost::ArcRecord>(recordOf(*this)).radius; }
double Arc::StartAngle() const { return std::get<nxhost::ArcRecord>(recordOf(*this)).startAngle; }
double Arc::EndAngle() const { return std::get<nxhost::ArcRecord>(recordOf(*this)).endAngle; }
NXMatrix* Arc::Matrix() const {
    const nxhost::CurveSource& source = nxhost::curveSourceOf(*this);
    return &source.model().matrixFor(std::get<nxhost::ArcRecord>(source.record()).orientation);
}

Point3d Point::Coordinates() const { return nxhost::toPoint3d(static_cast<const nxhost::PointObject&>(*this).coordinates()); }

}  // namespace NXOpen
