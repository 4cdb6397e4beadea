/*
 * Copies an edge's geometry into a curve record. A straight edge becomes a LineRecord built from
 * its vertices. Any other edge's curve is trimmed to the edge's parameter range, converted to a
 * B-spline, and its poles, weights, knots and multiplicities fill a SplineRecord. Kernel failures
 * are rethrown as std::runtime_error with the kernel's message.
 */
#include "geometry/kernel/EdgeCurves.hxx"

#include <stdexcept>
#include <string>

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopoDS_Vertex.hxx>

namespace nxhost {

CurveRecord curveRecordOfEdge(const TopoDS_Edge& edge, bool reversed) {
    try {
        if (BRep_Tool::Degenerated(edge)) throw std::runtime_error("the edge has no curve");
        // True when exactly one of the edge's own reversal and the requested one holds: a reversed
        // edge asked for reversed runs along its curve's parameter.
        const bool backwards = (edge.Orientation() == TopAbs_REVERSED) != reversed;
        if (BRepAdaptor_Curve(edge).GetType() == GeomAbs_Line) {
            TopoDS_Vertex first, last;
            // Passing true takes the edge's orientation into account, so first and last already
            // follow the edge and only the requested reversal is left to apply.
            TopExp::Vertices(edge, first, last, Standard_True);
            if (first.IsNull() || last.IsNull()) throw std::runtime_error("the straight edge has no end points");
            gp_Pnt start = BRep_Tool::Pnt(first), end = BRep_Tool::Pnt(last);
            if (reversed) std::swap(start, end);
            return LineRecord{toValues(start.XYZ()), toValues(end.XYZ())};
        }
        double f = 0, l = 0;
        const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, f, l);
        if (curve.IsNull()) throw std::runtime_error("the edge has no 3D curve");
        // Trimming to f and l makes the spline cover just the edge's part of a possibly longer or
        // unbounded curve.
        Handle(Geom_BSplineCurve) spline = GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(curve, f, l));
        if (backwards) spline->Reverse();
        SplineRecord record{spline->Degree(), {}, {}, {}, {}};
        for (int i = 1; i <= spline->NbPoles(); ++i) record.poles.push_back(toValues(spline->Pole(i).XYZ()));
        // Weights are filled only for a rational spline, keeping the record's rule that empty
        // weights means non-rational.
        if (spline->IsRational())
            for (int i = 1; i <= spline->NbPoles(); ++i) record.weights.push_back(spline->Weight(i));
        for (int i = 1; i <= spline->NbKnots(); ++i) {
            record.knots.push_back(spline->Knot(i));
            record.multiplicities.push_back(spline->Multiplicity(i));
        }
        return record;
    } catch (const Standard_Failure& failure) {
        throw std::runtime_error(std::string("the edge's curve cannot be copied: ") + failure.GetMessageString());
    }
}

}  // namespace nxhost
