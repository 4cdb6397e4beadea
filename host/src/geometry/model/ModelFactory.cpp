/*
 * Builds solids, a sheet, edge blends, curves and points in a part's model for the object
 * interface, refusing bad input through refuseModel so the caller sees an NXException. The solid
 * and sheet creators check their sizes, build an OpenCascade shape, add it with addBody and then
 * record a feature whose parameters describe the inputs. The curve creators pack their inputs into
 * a CurveRecord and pass it to the model's addCurve. Edge blending rebuilds the owning body with a
 * fillet and carries its topology across with the fillet's history. combineBodies does not touch
 * the model directly; it drives the public BooleanBuilder.
 */
#include "nxhost/ModelFactory.hxx"

#include <cmath>
#include <memory>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools_History.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include "NXOpen/Arc.hxx"
#include "NXOpen/Ellipse.hxx"
#include "NXOpen/Features/BooleanBuilder.hxx"
#include "NXOpen/Features/Feature.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/ScCollector.hxx"
#include "NXOpen/ScCollectorCollection.hxx"
#include "NXOpen/ScRuleFactory.hxx"
#include "NXOpen/Hyperbola.hxx"
#include "NXOpen/Line.hxx"
#include "NXOpen/Parabola.hxx"
#include "NXOpen/Spline.hxx"
#include "geometry/model/ModelErrors.hxx"
#include "geometry/model/ModelSection.hxx"
#include "geometry/model/NumberText.hxx"
#include "geometry/model/TopologyHistory.hxx"

namespace nxhost {

namespace {
// NaN, infinities, zero and anything at or below Precision::Confusion(), OpenCascade's linear
// tolerance of 1e-7, are all refused. So a length of 1e-9 fails as not positive, just as -3 does.
void requireSize(double value, const char* what) {
    if (!std::isfinite(value) || value <= Precision::Confusion()) refuseModel(std::string("The ") + what + " must be positive");
}

// Only std::invalid_argument from addCurve is turned into a refusal with its message; refusals
// raised by the range check pass through unchanged. The reference dynamic_cast throws
// std::bad_cast if the object built for the record is not a Public, so the record's kind must
// match the requested type.
template <typename Public>
Public* addCurveAs(NXOpen::Part& part, CurveRecord record) {
    try {
        return &dynamic_cast<Public&>(modelOf(part).addCurve(std::move(record)));
    } catch (const std::invalid_argument& e) {
        refuseModel(std::string("The curve cannot be made: ") + e.what());
    }
}

// This is the three-number form that curve records and feature parameters store.
Values3 values(const NXOpen::Point3d& point) { return {point.X, point.Y, point.Z}; }

// Arcs, conics and similar curves are refused unless isRotation accepts their matrix, so no curve
// is stored with a scaled or skewed frame.
Values9 rotation(const NXOpen::Matrix3x3& orientation) {
    const Values9 rows = toValues(orientation);
    if (!isRotation(rows)) refuseModel("The orientation matrix is not a rotation");
    return rows;
}
}  // namespace

NXOpen::Body* createBlock(NXOpen::Part& part, const NXOpen::Point3d& corner, double length, double width, double height) {
    requireSize(length, "block length");
    requireSize(width, "block width");
    requireSize(height, "block height");
    ModelSection& model = modelOf(part);
    // The box spans from corner to corner + (length, width, height) along the absolute axes. The
    // body is added before the feature so that the feature can list its tag as its output.
    BodyObject& body = model.addBody(BRepPrimAPI_MakeBox(toPnt(corner), length, width, height).Shape());
    // Each of the three sizes becomes an expression holding its shortestText form. The origin is
    // kept only in the parameters.
    model.addFeature("BLOCK", {body.Tag()}, {{"origin", values(corner)}, {"lengths", {length, width, height}}},
                     {shortestText(length), shortestText(width), shortestText(height)});
    return &body;
}

NXOpen::Body* createCylinder(NXOpen::Part& part, const NXOpen::Point3d& baseCenter, const NXOpen::Vector3d& axis,
                             double diameter, double height) {
    requireSize(diameter, "cylinder diameter");
    requireSize(height, "cylinder height");
    const gp_Vec direction(axis.X, axis.Y, axis.Z);
    // This is checked before gp_Dir is built, because gp_Dir raises an OpenCascade construction
    // error for a null vector instead of a model refusal.
    if (direction.Magnitude() <= Precision::Confusion()) refuseModel("The cylinder axis has no direction");
    ModelSection& model = modelOf(part);
    BodyObject& body =
        model.addBody(BRepPrimAPI_MakeCylinder(gp_Ax2(toPnt(baseCenter), gp_Dir(direction)), diameter / 2.0, height).Shape());
    // Only the diameter and height get expressions; the axis and origin live in the parameters
    // alone.
    model.addFeature("CYLINDER", {body.Tag()},
                     {{"origin", values(baseCenter)}, {"axis", {axis.X, axis.Y, axis.Z}}, {"diameter", diameter}, {"height", height}},
                     {shortestText(diameter), shortestText(height)});
    return &body;
}

NXOpen::Body* createPrism(NXOpen::Part& part, const std::vector<NXOpen::Point3d>& polygon, const NXOpen::Vector3d& sweep) {
    // Fewer than three points enclose no area.
    if (polygon.size() < 3) refuseModel("A prism needs a polygon of three points at least");
    const gp_Vec along(sweep.X, sweep.Y, sweep.Z);
    if (along.Magnitude() <= Precision::Confusion()) refuseModel("The prism's sweep has no length");
    BRepBuilderAPI_MakePolygon outline;
    for (const NXOpen::Point3d& point : polygon) outline.Add(toPnt(point));
    // Close adds the edge from the last point back to the first, so callers do not repeat the
    // first point.
    outline.Close();
    if (!outline.IsDone()) refuseModel("The prism's points make no polygon");
    // Standard_True asks for a planar face only, so a wire whose points do not lie in one plane
    // makes IsDone false.
    BRepBuilderAPI_MakeFace face(outline.Wire(), Standard_True);
    if (!face.IsDone()) refuseModel("The prism's polygon is not flat");
    // The sweep vector gives both the direction and the depth of the extrusion.
    BRepPrimAPI_MakePrism prism(face.Face(), along);
    if (!prism.IsDone()) refuseModel("The polygon cannot be swept");
    ModelSection& model = modelOf(part);
    BodyObject& body = model.addBody(prism.Shape());
    nlohmann::json points = nlohmann::json::array();
    for (const NXOpen::Point3d& point : polygon) points.push_back(values(point));
    // The one expression is the sweep length: a sweep of (3, 4, 0) records 5.
    model.addFeature("EXTRUDED", {body.Tag()}, {{"polygon", points}, {"sweep", {sweep.X, sweep.Y, sweep.Z}}},
                     {shortestText(along.Magnitude())});
    return &body;
}

void combineBodies(NXOpen::Part& part, NXOpen::Body* target, NXOpen::Body* tool,
                   NXOpen::Features::Feature::BooleanType operation) {
    // The deleter calls Destroy when the function leaves, including when Commit throws.
    struct Destroyer {
        void operator()(NXOpen::Features::BooleanBuilder* builder) const { builder->Destroy(); }
    };
    const std::unique_ptr<NXOpen::Features::BooleanBuilder, Destroyer> builder(
        part.Features()->CreateBooleanBuilderUsingCollector(nullptr));
    builder->SetOperation(operation);
    builder->Targets()->Add(target);
    builder->BooleanRegionSelect()->AssignTargets({target});
    NXOpen::ScCollector* collector = part.ScCollectors()->CreateCollector();
    // The tool is gathered through a body dumb rule whose true flag lets sheet bodies count as
    // tools.
    collector->ReplaceRules({part.ScRuleFactory()->CreateRuleBodyDumb({tool}, true)}, false);
    builder->SetToolBodyCollector(collector);
    // Commit performs the boolean; nothing is returned, so callers must look at the part for the
    // result.
    builder->Commit();
}

NXOpen::Body* createSheet(NXOpen::Part& part, const NXOpen::Point3d& corner, double length, double width) {
    requireSize(length, "sheet length");
    requireSize(width, "sheet width");
    ModelSection& model = modelOf(part);
    // The plane's normal is +Z and its X direction +X, so the face's u runs along X and v along Y
    // from the corner.
    const gp_Pln plane(gp_Ax3(toPnt(corner), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)));
    BodyObject& body = model.addBody(BRepBuilderAPI_MakeFace(plane, 0.0, length, 0.0, width).Face());
    // Unlike the block, the sheet gets no expressions.
    model.addFeature("SHEET", {body.Tag()}, {{"origin", values(corner)}, {"lengths", {length, width}}});
    return &body;
}

NXOpen::Features::Feature* createEdgeBlend(NXOpen::Edge& edge, double radius) {
    requireSize(radius, "blend radius");
    // The reference dynamic_cast throws std::bad_cast for an edge that is not an EdgeObject of
    // this model.
    auto& object = dynamic_cast<EdgeObject&>(edge);
    BodyObject& body = object.body();
    if (!body.isSolid()) refuseModel("Only an edge of a solid body can be blended");
    TopoDS_Shape rounded;
    Handle(BRepTools_History) history;
    // OpenCascade reports failures as Standard_Failure. The NXException from refuseModel is not
    // one of these, so refusals inside the block pass straight out.
    try {
        BRepFilletAPI_MakeFillet fillet(body.shape());
        fillet.Add(radius, TopoDS::Edge(object.shape()));
        fillet.Build();
        if (!fillet.IsDone()) refuseModel("The edge cannot be blended with that radius");
        // Only the first solid of the fillet result is kept.
        TopExp_Explorer solids(fillet.Shape(), TopAbs_SOLID);
        if (!solids.More()) refuseModel("The blend leaves no solid");
        rounded = solids.Current();
        TopTools_ListOfShape arguments;
        arguments.Append(body.shape());
        // The history maps the old body's faces and edges to those of the rounded shape.
        history = new BRepTools_History(arguments, fillet);
    } catch (const Standard_Failure& failure) {
        refuseModel(std::string("The edge cannot be blended: ") + failure.GetMessageString());
    }
    // Runs outside the try, so a failure here is not reported as a blend failure. It receives the
    // body, its rounded shape and the fillet history.
    carryTopology({&body}, {{&body, rounded}}, *history);
    // The feature lists the same body tag it started from.
    return &body.model().addFeature("BLEND", {body.Tag()}, {{"radius", radius}}, {shortestText(radius)});
}

NXOpen::Line* createLine(NXOpen::Part& part, const NXOpen::Point3d& start, const NXOpen::Point3d& end) {
    return addCurveAs<NXOpen::Line>(part, LineRecord{values(start), values(end)});
}

NXOpen::Arc* createArc(NXOpen::Part& part, const NXOpen::Point3d& center, double radius, double startAngle, double endAngle,
                       const NXOpen::Matrix3x3& orientation) {
    return addCurveAs<NXOpen::Arc>(part, ArcRecord{rotation(orientation), values(center), radius, startAngle, endAngle});
}

NXOpen::Ellipse* createEllipse(NXOpen::Part& part, const NXOpen::Point3d& center, double major, double minor, double start,
                               double end, const NXOpen::Matrix3x3& orientation) {
    return addCurveAs<NXOpen::Ellipse>(part, EllipseRecord{rotation(orientation), values(center), major, minor, start, end});
}

NXOpen::Parabola* createParabola(NXOpen::Part& part, const NXOpen::Point3d& vertex, double focalLength, double start,
                                 double end, const NXOpen::Matrix3x3& orientation) {
    return addCurveAs<NXOpen::Parabola>(part, ParabolaRecord{rotation(orientation), values(vertex), focalLength, start, end});
}

NXOpen::Hyperbola* createHyperbola(NXOpen::Part& part, const NXOpen::Point3d& center, double major, double minor,
                                   double start, double end, const NXOpen::Matrix3x3& orientation) {
    return addCurveAs<NXOpen::Hyperbola>(part, HyperbolaRecord{rotation(orientation), values(center), major, minor, start, end});
}

// The knots are uniform and clamped. For 5 poles of degree 3, spans is 2, the knots are 0, 1, 2
// and the multiplicities 4, 1, 4; their sum of 9 equals poles + degree + 1.
NXOpen::Spline* createSpline(NXOpen::Part& part, const std::vector<NXOpen::Point3d>& poles, int degree) {
    SplineRecord spline{degree, {}, {}, {}, {}};
    for (const NXOpen::Point3d& pole : poles) spline.poles.push_back(values(pole));
    const int spans = static_cast<int>(poles.size()) - degree;
    // When there are no more poles than the degree, spans is below 1 and the record goes to the
    // model with no knots.
    for (int i = 0; i <= spans && spans >= 1; ++i) {
        spline.knots.push_back(static_cast<double>(i));
        spline.multiplicities.push_back(i == 0 || i == spans ? degree + 1 : 1);
    }
    return addCurveAs<NXOpen::Spline>(part, spline);
}

NXOpen::Point* createPoint(NXOpen::Part& part, const NXOpen::Point3d& coordinates) {
    // No feature is recorded for a point; addPoint does the range check.
    return &modelOf(part).addPoint(toPnt(coordinates));
}

}  // namespace nxhost
