// Curves and point objects of a part. A curve keeps its defining record as it was given and the
// kernel curve made from it.
#pragma once

#include <Geom_Curve.hxx>
#include <gp_Pnt.hxx>

#include "NXOpen/Arc.hxx"
#include "NXOpen/Ellipse.hxx"
#include "NXOpen/Hyperbola.hxx"
#include "NXOpen/Line.hxx"
#include "NXOpen/Parabola.hxx"
#include "NXOpen/Point.hxx"
#include "NXOpen/Spline.hxx"
#include "geometry/kernel/CurveRecords.hxx"
#include "geometry/model/ShapeSource.hxx"

namespace nxhost {

// The part every curve shares, reached from the public classes.
class CurveSource : public ShapeSource {
public:
    CurveSource(ModelSection& model, CurveRecord record);

    const CurveRecord& record() const { return record_; }
    const Handle(Geom_Curve)& curve() const { return curve_; }
    // The curve as an edge.
    TopoDS_Shape shape() const override;
    ModelSection& model() const override { return model_; }

private:
    ModelSection& model_;
    CurveRecord record_;
    Handle(Geom_Curve) curve_;
};

template <typename Public>
class CurveObject final : public Public, public CurveSource {
public:
    CurveObject(ModelSection& model, CurveRecord record, int color) : Public(color), CurveSource(model, std::move(record)) {}
};

// The curve source of a curve; throws std::logic_error for a curve the host did not make.
const CurveSource& curveSourceOf(const NXOpen::Curve& curve);

class PointObject final : public NXOpen::Point, public ShapeSource {
public:
    PointObject(ModelSection& model, const gp_Pnt& coordinates, int color)
        : NXOpen::Point(color), model_(model), coordinates_(coordinates) {}

    const gp_Pnt& coordinates() const { return coordinates_; }
    TopoDS_Shape shape() const override;
    ModelSection& model() const override { return model_; }

private:
    ModelSection& model_;
    gp_Pnt coordinates_;
};

}  // namespace nxhost
