// Booleans as features. The kernel computes first; only when it succeeded does the model change:
// the first target keeps its object and tag, the other inputs die, faces, edges and vertices carry
// their tags where the kernel's history keeps them, and a new boolean feature lists the results.
#include "NXOpen/Features/BooleanBuilder.hxx"

#include <algorithm>
#include <cmath>

#include "NXOpen/Features/BooleanFeature.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/ScCollector.hxx"
#include "NXOpen/BodyDumbRule.hxx"
#include "core/HostState.hxx"
#include "core/Tags.hxx"
#include "geometry/features/BooleanResult.hxx"
#include "geometry/kernel/Booleans.hxx"
#include "geometry/model/ModelErrors.hxx"
#include "geometry/model/ModelSection.hxx"

namespace NXOpen::Features {

namespace {
const char* featureType(Feature::BooleanType operation) {
    switch (operation) {
        case Feature::BooleanTypeUnite: return "UNITE";
        case Feature::BooleanTypeSubtract: return "SUBTRACT";
        case Feature::BooleanTypeIntersect: return "INTERSECT";
        default: return nullptr;
    }
}

nxhost::BooleanKind kernelKind(Feature::BooleanType operation) {
    switch (operation) {
        case Feature::BooleanTypeSubtract: return nxhost::BooleanKind::Subtract;
        case Feature::BooleanTypeIntersect: return nxhost::BooleanKind::Intersect;
        default: return nxhost::BooleanKind::Unite;
    }
}

// The body of a tag in the builder's part; throws NXException naming the role otherwise.
nxhost::BodyObject& bodyOf(nxhost::ModelSection& model, tag_t tag, const char* role) {
    auto* body = dynamic_cast<nxhost::BodyObject*>(nxhost::findTag(tag));
    if (body == nullptr) nxhost::refuseModel(std::string("The ") + role + " body " + std::to_string(tag) + " no longer exists");
    if (&body->model() != &model) nxhost::refuseModel(std::string("The ") + role + " body " + std::to_string(tag) + " is in another part");
    return *body;
}

struct Inputs {
    std::vector<nxhost::BodyObject*> targets;
    std::vector<nxhost::BodyObject*> tools;
};

// The builder's bodies, checked; throws NXException for input that cannot be committed.
Inputs resolveInputs(BooleanBuilder& builder, nxhost::ModelSection& model) {
    if (featureType(builder.Operation()) == nullptr)
        nxhost::refuseModel("Boolean operation " + std::to_string(static_cast<int>(builder.Operation())) +
                            " is not unite, subtract or intersect");
    if (!(builder.Tolerance() > 0.0) || !std::isfinite(builder.Tolerance())) nxhost::refuseModel("The boolean tolerance must be positive");
    Inputs inputs;
    for (tag_t tag : builder.Targets()->Tags()) inputs.targets.push_back(&bodyOf(model, tag, "target"));
    if (inputs.targets.empty()) nxhost::refuseModel("The boolean has no target body");
    if (builder.Operation() != Feature::BooleanTypeUnite && inputs.targets.size() != 1)
        nxhost::refuseModel("A subtract or intersect takes one target body");
    const ScCollector* collector = builder.ToolBodyCollector();
    if (collector == nullptr) nxhost::refuseModel("The boolean has no tool body collector");
    for (SelectionIntentRule* rule : collector->GetRules()) {
        const auto* bodies = dynamic_cast<const BodyDumbRule*>(rule);
        if (bodies == nullptr) continue;
        for (tag_t tag : bodies->Bodies()) {
            nxhost::BodyObject& tool = bodyOf(model, tag, "tool");
            if (!bodies->IncludeSheetBodies() && tool.IsSheetBody()) continue;
            if (std::find(inputs.tools.begin(), inputs.tools.end(), &tool) == inputs.tools.end()) inputs.tools.push_back(&tool);
        }
    }
    if (inputs.tools.empty()) nxhost::refuseModel("The boolean has no tool body");
    for (nxhost::BodyObject* tool : inputs.tools)
        if (std::find(inputs.targets.begin(), inputs.targets.end(), tool) != inputs.targets.end())
            nxhost::refuseModel("Body " + std::to_string(tool->Tag()) + " cannot be target and tool of one boolean");
    for (tag_t tag : builder.BooleanRegionSelect()->Targets())
        if (std::none_of(inputs.targets.begin(), inputs.targets.end(), [&](const auto* target) { return target->Tag() == tag; }))
            nxhost::refuseModel("The region selection names object " + std::to_string(tag) + ", which is not a target body");
    return inputs;
}
}  // namespace

ScCollector* BooleanBuilder::ToolBodyCollector() const { return nxhost::findTagAs<ScCollector>(toolCollector_); }

void BooleanBuilder::SetToolBodyCollector(ScCollector* collector) { toolCollector_ = collector ? collector->Tag() : 0; }

bool BooleanBuilder::Validate() {
    if (committed_ != 0 || nxhost::findTagAs<BasePart>(part_) == nullptr) return false;
    try {
        resolveInputs(*this, nxhost::modelOfPart(part_));
        return true;
    } catch (const NXException&) {
        return false;
    }
}

NXObject* BooleanBuilder::Commit() { return CommitFeature(); }

Feature* BooleanBuilder::CommitFeature() {
    if (nxhost::commitFault("BooleanBuilder::Commit")) return nullptr;
    if (committed_ != 0) nxhost::refuseModel("The boolean builder has been committed already");
    nxhost::ModelSection& model = nxhost::modelOfPart(part_);
    const Inputs inputs = resolveInputs(*this, model);

    std::vector<TopoDS_Shape> targetShapes, toolShapes;
    for (const nxhost::BodyObject* target : inputs.targets) targetShapes.push_back(target->shape());
    for (const nxhost::BodyObject* tool : inputs.tools) toolShapes.push_back(tool->shape());
    nxhost::BooleanOutcome outcome;
    try {
        outcome = nxhost::runBoolean(kernelKind(operation_), targetShapes, toolShapes, tolerance_);
    } catch (const std::runtime_error& e) {
        nxhost::refuseModel(std::string("The boolean failed: ") + e.what());
    }
    if (outcome.bodies.empty()) nxhost::refuseModel("The boolean leaves no body");
    if (operation_ == Feature::BooleanTypeUnite && outcome.bodies.size() != 1)
        nxhost::refuseModel("The bodies do not unite into one body: they do not touch across a face");

    // From here on nothing throws: the model changes in one go.
    const std::vector<tag_t> outputs = nxhost::takeBooleanOutcome(model, inputs.targets, inputs.tools, outcome);
    Feature& feature = model.addFeature(featureType(operation_), outputs, nlohmann::json{{"tolerance", tolerance_}});
    committed_ = feature.Tag();
    return &feature;
}

std::vector<NXObject*> BooleanBuilder::GetCommittedObjects() const {
    if (auto* feature = nxhost::findTagAs<Feature>(committed_)) return {feature};
    return {};
}

BooleanBuilder* FeatureCollection::CreateBooleanBuilderUsingCollector(BooleanFeature* boolean) {
    nxhost::faultPoint("FeatureCollection::CreateBooleanBuilderUsingCollector");
    if (boolean != nullptr) nxhost::refuseModel("Editing a boolean feature is not offered by this host");
    return new BooleanBuilder(model_.part().Tag(), model_.distanceTolerance());
}

}  // namespace NXOpen::Features
