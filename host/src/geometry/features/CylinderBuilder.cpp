#include "NXOpen/Features/CylinderBuilder.hxx"

#include <cmath>
#include <string>

#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Standard_Failure.hxx>

#include "NXOpen/Axis.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "core/Tags.hxx"
#include "geometry/features/BooleanResult.hxx"
#include "geometry/model/ModelErrors.hxx"
#include "geometry/model/ModellingRange.hxx"
#include "nxhost/Faults.hxx"

namespace NXOpen {

void GeometricUtilities::BooleanOperation::SetTargetBodies(const std::vector<Body*>& bodies) {
    std::vector<tag_t> tags;
    for (Body* body : bodies) {
        if (body == nullptr) nxhost::refuseModel("A boolean target cannot be a null body");
        tags.push_back(body->Tag());
    }
    targets_ = std::move(tags);
}

namespace Features {

namespace {
double positiveValue(const Expression& expression, const char* what) {
    const double value = expression.Value();
    if (!std::isfinite(value) || value <= 0.0) nxhost::refuseModel(std::string("The cylinder's ") + what + " must be positive");
    return value;
}

struct Cylinder {
    double diameter;
    double height;
    Point3d origin;
    Vector3d axis;
    TopoDS_Shape shape;
};

// The cylinder of a builder's settings, refused without a live axis, with a size that is not
// positive, or outside the modelling range.
Cylinder makeCylinder(Axis* axis, const Expression& diameter, const Expression& height, BasePart::Units units) {
    if (axis == nullptr || nxhost::findTag(axis->Tag()) != axis) nxhost::refuseModel("The cylinder has no axis");
    axis->Evaluate();
    Cylinder made{positiveValue(diameter, "diameter"), positiveValue(height, "height"), axis->Origin(), axis->DirectionVector(), {}};
    try {
        const gp_Ax2 frame(gp_Pnt(made.origin.X, made.origin.Y, made.origin.Z), gp_Dir(made.axis.X, made.axis.Y, made.axis.Z));
        made.shape = BRepPrimAPI_MakeCylinder(frame, made.diameter / 2.0, made.height).Shape();
    } catch (const Standard_Failure& failure) {
        nxhost::refuseModel(std::string("The cylinder cannot be made: ") + failure.GetMessageString());
    }
    nxhost::requireInsideModellingRange(made.shape, units, "The cylinder");
    return made;
}
}  // namespace

CylinderBuilder::CylinderBuilder(tag_t part, nxhost::ModelSection& model)
    : part_(part), diameter_(std::make_unique<Expression>(model, "diameter", "10")),
      height_(std::make_unique<Expression>(model, "height", "10")) {}

bool CylinderBuilder::Validate() {
    makeCylinder(axis_, *diameter_, *height_, nxhost::modelOfPart(part_).part().PartUnits());
    return true;
}

NXObject* CylinderBuilder::Commit() {
    nxhost::faultPoint("CylinderBuilder::Commit");
    nxhost::ModelSection& model = nxhost::modelOfPart(part_);
    const Cylinder cylinder = makeCylinder(axis_, *diameter_, *height_, model.part().PartUnits());

    std::vector<nxhost::BodyObject*> targets;
    nxhost::BooleanOutcome outcome;
    if (boolean_.Type() != Feature::BooleanTypeCreate) {
        const nxhost::BooleanKind kind = nxhost::kernelBooleanKind(boolean_.Type());
        for (tag_t tag : boolean_.TargetTags()) {
            auto* body = dynamic_cast<nxhost::BodyObject*>(nxhost::findTag(tag));
            if (body == nullptr || &body->model() != &model) nxhost::refuseModel("A target body of the cylinder does not exist");
            targets.push_back(body);
        }
        if (targets.size() != 1) nxhost::refuseModel("The cylinder's boolean needs one target body");
        try {
            outcome = nxhost::runBoolean(kind, {targets.front()->shape()}, {cylinder.shape}, model.distanceTolerance());
        } catch (const std::runtime_error& error) {
            nxhost::refuseModel(std::string("The cylinder's boolean failed: ") + error.what());
        }
        if (outcome.bodies.empty()) nxhost::refuseModel("The cylinder's boolean leaves no body");
    }

    // From here on nothing throws: the model changes in one go.
    nxhost::BodyObject& tool = model.addBody(cylinder.shape);
    std::vector<tag_t> outputs{tool.Tag()};
    if (!targets.empty()) outputs = nxhost::takeBooleanOutcome(model, targets, {&tool}, outcome);
    Feature& feature = model.addFeature(
        "CYLINDER", outputs,
        {{"origin", {cylinder.origin.X, cylinder.origin.Y, cylinder.origin.Z}},
         {"axis", {cylinder.axis.X, cylinder.axis.Y, cylinder.axis.Z}},
         {"diameter", cylinder.diameter},
         {"height", cylinder.height},
         {"boolean", static_cast<int>(boolean_.Type())}},
        {diameter_->RightHandSide().str(), height_->RightHandSide().str()});
    committed_ = feature.Tag();
    return &feature;
}

std::vector<NXObject*> CylinderBuilder::GetCommittedObjects() const {
    if (auto* feature = nxhost::findTagAs<NXObject>(committed_)) return {feature};
    return {};
}

CylinderBuilder* FeatureCollection::CreateCylinderBuilder(Feature* cylinder) {
    nxhost::faultPoint("FeatureCollection::CreateCylinderBuilder");
    if (cylinder != nullptr) nxhost::refuseModel("Editing a cylinder is not offered");
    return new CylinderBuilder(model_.part().Tag(), model_);
}

}  // namespace Features
}  // namespace NXOpen
