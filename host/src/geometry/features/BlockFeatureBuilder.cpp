/*
 * Builds and edits block features: a box from an origin, three edge-length expressions and an X
 * and Y direction, optionally combined with one target body by a boolean. For an edit, the
 * constructor reads the stored parameters and expressions back into the builder; the setters only
 * store values. CommitFeature checks every input and builds the box and any boolean before it
 * touches the model, then changes the bodies and writes or updates the feature record. A combined
 * block's record keeps the target's shape from before the boolean under targetInput, so a later
 * edit works again from that shape, not from the already combined body.
 */
#include "NXOpen/Features/BlockFeatureBuilder.hxx"

#include <cmath>
#include <string>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools_History.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <gp_Ax2.hxx>

#include "NXOpen/Body.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "core/Tags.hxx"
#include "geometry/features/BlockParameters.hxx"
#include "geometry/features/BooleanResult.hxx"
#include "geometry/kernel/BrepText.hxx"
#include "geometry/model/FeatureObject.hxx"
#include "geometry/model/ModelErrors.hxx"
#include "geometry/model/ModellingRange.hxx"
#include "geometry/model/TopologyHistory.hxx"
#include "nxhost/Faults.hxx"

namespace NXOpen::Features {

namespace {

// The feature record type of every block, checked when a builder is given a feature to edit.
constexpr const char* kBlockType = "BLOCK";
// The parameter that keeps a combined block's target as it was before the block's boolean.
constexpr const char* kTargetInput = "targetInput";

double positiveValue(const Expression& expression, const char* what) {
    const double value = expression.Value();
    // NaN, infinity and any length at or below the kernel's confusion tolerance are refused.
    if (!std::isfinite(value) || value <= Precision::Confusion()) nxhost::refuseModel(std::string("The block's ") + what + " must be positive");
    return value;
}

nlohmann::json triple(double x, double y, double z) { return nlohmann::json::array({x, y, z}); }

// The block's frame: X unit, Y made square to X, Z = X x Y. Refused when the two span no plane.
gp_Ax2 blockFrame(const Point3d& origin, const Vector3d& x, const Vector3d& y) {
    const gp_Vec xVec(x.X, x.Y, x.Z);
    const gp_Vec yVec(y.X, y.Y, y.Z);
    if (!std::isfinite(origin.X) || !std::isfinite(origin.Y) || !std::isfinite(origin.Z)) nxhost::refuseModel("The block's origin is not finite");
    // The cross-product test is relative to the vectors' lengths, so scaling either one does not
    // change it: x (1,0,0) with y (1,1e-9,0) has a cross product of 1e-9, below 1e-7 * 1 * 1.414,
    // and is refused.
    if (xVec.Magnitude() <= Precision::Confusion() || yVec.Magnitude() <= Precision::Confusion() ||
        xVec.Crossed(yVec).Magnitude() <= Precision::Confusion() * xVec.Magnitude() * yVec.Magnitude())
        nxhost::refuseModel("The block's X and Y directions span no plane");
    try {
        // Z is X x Y and X is given; the frame's Y is then Z x X, square to X: x (1,0,0) with y
        // (1,1,0) gives Z (0,0,1) and Y (0,1,0).
        return gp_Ax2(gp_Pnt(origin.X, origin.Y, origin.Z), gp_Dir(xVec.Crossed(yVec)), gp_Dir(xVec));
    } catch (const Standard_Failure& failure) {
        nxhost::refuseModel(std::string("The block's orientation cannot be used: ") + failure.GetMessageString());
    }
}

nxhost::BodyObject* bodyIn(nxhost::ModelSection& model, tag_t tag) {
    // A body of another model is treated as absent.
    auto* body = dynamic_cast<nxhost::BodyObject*>(nxhost::findTag(tag));
    return body != nullptr && &body->model() == &model ? body : nullptr;
}

}  // namespace

// Each length starts as "100"; without a block to edit the builder makes a new feature.
BlockFeatureBuilder::BlockFeatureBuilder(tag_t part, nxhost::ModelSection& model, Feature* block)
    : part_(part), length_(std::make_unique<Expression>(model, "length", "100")),
      width_(std::make_unique<Expression>(model, "width", "100")), height_(std::make_unique<Expression>(model, "height", "100")) {
    if (block == nullptr) return;
    const nxhost::FeatureRecord& record = nxhost::featureRecordOf(*block);
    if (record.type() != kBlockType) nxhost::refuseModel("A block builder cannot edit a " + record.type() + " feature");
    block_ = block->Tag();
    const nxhost::BlockParameters parameters = nxhost::readBlockParameters(record.parameters());
    origin_ = parameters.origin;
    xDirection_ = parameters.xDirection;
    yDirection_ = parameters.yDirection;
    const std::vector<Expression*> expressions = block->GetExpressions();
    Expression* own[] = {length_.get(), width_.get(), height_.get()};
    // The first three expressions are taken as length, width and height, in that order; fewer
    // leave the rest at their defaults.
    for (std::size_t i = 0; i < 3 && i < expressions.size(); ++i) own[i]->SetRightHandSide(expressions[i]->RightHandSide());
    const Feature::BooleanType boolean = parameters.boolean;
    boolean_.SetType(boolean);
    // A combined block's first output is its combined body, which becomes the target again, so
    // committing unchanged keeps the same target.
    if (boolean != Feature::BooleanTypeCreate && !record.outputs().empty())
        if (auto* body = nxhost::findTagAs<Body>(record.outputs().front())) boolean_.SetTargetBodies({body});
}

void BlockFeatureBuilder::SetType(Types type) {
    if (type != TypesOriginAndEdgeLengths)
        nxhost::refuseModel("Block type " + std::to_string(static_cast<int>(type)) + " is not offered; only origin and edge lengths");
    type_ = type;
}

void BlockFeatureBuilder::SetOriginAndLengths(const Point3d& origin, const NXString& length, const NXString& width,
                                              const NXString& height) {
    origin_ = origin;
    length_->SetRightHandSide(length);
    width_->SetRightHandSide(width);
    height_->SetRightHandSide(height);
}

void BlockFeatureBuilder::SetOrientation(const Vector3d& xDirection, const Vector3d& yDirection) {
    xDirection_ = xDirection;
    yDirection_ = yDirection;
}

void BlockFeatureBuilder::GetOrientation(Vector3d& xDirection, Vector3d& yDirection) const {
    xDirection = xDirection_;
    yDirection = yDirection_;
}

NXObject* BlockFeatureBuilder::Commit() { return CommitFeature(); }

Feature* BlockFeatureBuilder::CommitFeature() {
    nxhost::faultPoint("BlockFeatureBuilder::Commit");
    nxhost::ModelSection& model = nxhost::modelOfPart(part_);
    Feature* edited = nullptr;
    // block_ comes from the constructor or from a previous commit of this builder.
    if (block_ != NULL_TAG) {
        edited = nxhost::findTagAs<Feature>(block_);
        if (edited == nullptr) nxhost::refuseModel("The block feature the builder edits no longer exists");
    }
    // Every input is checked and the box built before the model is read for the old state, so a
    // refusal leaves the model as it was.
    const double length = positiveValue(*length_, "length");
    const double width = positiveValue(*width_, "width");
    const double height = positiveValue(*height_, "height");
    const gp_Ax2 frame = blockFrame(origin_, xDirection_, yDirection_);

    TopoDS_Shape box;
    try {
        box = BRepPrimAPI_MakeBox(frame, length, width, height).Shape();
    } catch (const Standard_Failure& failure) {
        nxhost::refuseModel(std::string("The block cannot be made: ") + failure.GetMessageString());
    }
    // The box must lie inside the modelling range for the part's units.
    nxhost::requireInsideModellingRange(box, model.part().PartUnits(), "The block");

    // What the block was: its own body (boolean create) or the body it was combined into, with that
    // body's shape before the boolean.
    nxhost::BodyObject* ownBody = nullptr;
    nxhost::BodyObject* combined = nullptr;
    TopoDS_Shape targetBefore;
    std::vector<nxhost::BodyObject*> oldExtras;
    if (edited != nullptr) {
        const nxhost::FeatureRecord& record = nxhost::featureRecordOf(*edited);
        // The first output must be a body of this model, whatever the block was.
        nxhost::BodyObject* first = record.outputs().empty() ? nullptr : bodyIn(model, record.outputs().front());
        if (first == nullptr) nxhost::refuseModel("The block feature has no body left to edit");
        const nlohmann::json& old = record.parameters();
        // A stored targetInput marks a block that was combined; without it the first output is the
        // block's own body.
        if (old.is_object() && old.contains(kTargetInput)) {
            combined = first;
            try {
                targetBefore = nxhost::shapeFromText(old[kTargetInput].get<std::string>());
            } catch (const std::exception& error) {
                nxhost::refuseModel(std::string("The block's target before its boolean cannot be read: ") + error.what());
            }
            // Outputs after the first are the further bodies the earlier boolean split off; they
            // are deleted before the new result is placed.
            for (std::size_t i = 1; i < record.outputs().size(); ++i)
                if (nxhost::BodyObject* extra = bodyIn(model, record.outputs()[i])) oldExtras.push_back(extra);
        } else {
            ownBody = first;
        }
    }

    // The target of the new boolean and the shape it is combined from.
    const Feature::BooleanType booleanType = boolean_.Type();
    nxhost::BodyObject* target = nullptr;
    TopoDS_Shape targetShape;
    nxhost::BooleanOutcome outcome;
    if (booleanType != Feature::BooleanTypeCreate) {
        const nxhost::BooleanKind kind = nxhost::kernelBooleanKind(booleanType);
        // Exactly one target body is required.
        if (boolean_.TargetTags().size() != 1) nxhost::refuseModel("The block's boolean needs one target body");
        target = bodyIn(model, boolean_.TargetTags().front());
        if (target == nullptr) nxhost::refuseModel("The target body of the block does not exist");
        // The block's own body cannot be the target it is combined into.
        if (target == ownBody) nxhost::refuseModel("The block cannot be its own target");
        if (combined != nullptr && target != combined)
            nxhost::refuseModel("A combined block keeps its target; set boolean create first to combine it with another body");
        // A combined block works from the target's stored earlier shape, so editing does not apply
        // the block to a body it was already combined into.
        targetShape = combined != nullptr ? targetBefore : target->shape();
        try {
            outcome = nxhost::runBoolean(kind, {targetShape}, {box}, model.distanceTolerance());
        } catch (const std::runtime_error& error) {
            nxhost::refuseModel(std::string("The block's boolean failed: ") + error.what());
        }
        // A boolean that leaves no body, such as subtracting a box that holds the whole target, is
        // refused.
        if (outcome.bodies.empty()) nxhost::refuseModel("The block's boolean leaves no body");
    }

    nlohmann::json parameters = {{"origin", triple(origin_.X, origin_.Y, origin_.Z)},
                                 {"lengths", triple(length, width, height)},
                                 {"xAxis", triple(frame.XDirection().X(), frame.XDirection().Y(), frame.XDirection().Z())},
                                 {"yAxis", triple(frame.YDirection().X(), frame.YDirection().Y(), frame.YDirection().Z())},
                                 {"boolean", static_cast<int>(booleanType)}};
    // targetInput is written only when a boolean ran, which is what marks the block as combined on
    // its next edit.
    if (target != nullptr) parameters[kTargetInput] = nxhost::shapeToText(targetShape);

    // From here on nothing throws: the model changes in one go.
    std::vector<tag_t> outputs;
    // The earlier split-off bodies go in every case, whether the block stays combined or returns
    // to a body of its own.
    if (combined != nullptr) {
        for (nxhost::BodyObject* extra : oldExtras) model.deleteBody(*extra);
        if (target != nullptr) {
            // Worked again from the target as it was: the combined body keeps its tag.
            std::vector<nxhost::OperationResult> results{{combined, outcome.bodies.front()}};
            for (std::size_t i = 1; i < outcome.bodies.size(); ++i)
                results.push_back({&model.addBody(TopoDS_Shape(), combined->Color()), outcome.bodies[i]});
            nxhost::carryTopology({combined}, results, *outcome.history);
            for (const nxhost::OperationResult& result : results) outputs.push_back(result.body->Tag());
        } else {
            // Back to a block of its own: the target returns to its shape before the boolean.
            nxhost::carryTopology({combined}, {{combined, targetBefore}}, BRepTools_History());
            outputs.push_back(model.addBody(box).Tag());
        }
    } else {
        nxhost::BodyObject* blockBody = ownBody;
        // The block's own body is reshaped in place, its topology carried over face for face, so
        // it keeps its tag.
        if (blockBody != nullptr)
            nxhost::carryTopology({blockBody}, {{blockBody, box}}, *nxhost::sameOrderHistory(blockBody->shape(), box));
        else
            blockBody = &model.addBody(box);
        outputs.push_back(blockBody->Tag());
        // With a target, the output list becomes whatever takeBooleanOutcome reports for the
        // target and block bodies.
        if (target != nullptr) outputs = nxhost::takeBooleanOutcome(model, {target}, {blockBody}, outcome);
    }

    // The right-hand-side texts are stored rather than the values, so a formula in a length
    // survives the commit.
    const std::string texts[] = {length_->RightHandSide().str(), width_->RightHandSide().str(), height_->RightHandSide().str()};
    if (edited == nullptr) {
        edited = &model.addFeature(kBlockType, outputs, parameters, {texts[0], texts[1], texts[2]});
    } else {
        nxhost::FeatureRecord& record = nxhost::featureRecordOf(*edited);
        // Editing updates the existing record in place: outputs, parameters and expressions, then
        // marks the part modified.
        record.outputs() = outputs;
        record.setParameters(parameters);
        const std::vector<Expression*> expressions = edited->GetExpressions();
        for (std::size_t i = 0; i < 3 && i < expressions.size(); ++i) expressions[i]->SetRightHandSide(texts[i]);
        model.part().MarkModified();
    }
    committed_ = edited->Tag();
    // The builder now edits the feature it made, so a second Commit changes it instead of adding
    // another.
    block_ = committed_;
    return edited;
}

std::vector<NXObject*> BlockFeatureBuilder::GetCommittedObjects() const {
    // Empty before any commit, or once the feature's tag no longer finds an object.
    if (auto* feature = nxhost::findTagAs<NXObject>(committed_)) return {feature};
    return {};
}

BlockFeatureBuilder* FeatureCollection::CreateBlockFeatureBuilder(Feature* block) {
    nxhost::faultPoint("FeatureCollection::CreateBlockFeatureBuilder");
    // The builder gets the tag of this collection's part and its model; a null block starts a new
    // feature.
    return new BlockFeatureBuilder(model_.part().Tag(), model_, block);
}

}  // namespace NXOpen::Features
