// Removing parameters: the features that made the listed objects die with their expressions; the
// bodies, curves and points themselves stay as they are, with their tags.
#include "NXOpen/Features/RemoveParametersBuilder.hxx"

#include <algorithm>
#include <set>

#include "NXOpen/Body.hxx"
#include "NXOpen/Curve.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/Point.hxx"
#include "core/HostState.hxx"
#include "core/Tags.hxx"
#include "geometry/model/FeatureObject.hxx"
#include "geometry/model/ModelErrors.hxx"
#include "geometry/model/ModelSection.hxx"
#include "geometry/model/ShapeSource.hxx"

namespace NXOpen::Features {

namespace {
bool parameterised(const TaggedObject* object) {
    return dynamic_cast<const Body*>(object) || dynamic_cast<const Curve*>(object) || dynamic_cast<const Point*>(object);
}
}  // namespace

bool RemoveParametersBuilder::Validate() {
    auto* part = nxhost::findTagAs<BasePart>(part_);
    if (part == nullptr || objects_.Size() == 0) return false;
    nxhost::ModelSection& model = nxhost::modelOf(*part);
    for (tag_t tag : objects_.Tags()) {
        const TaggedObject* object = nxhost::findTag(tag);
        const nxhost::ShapeSource* source = nxhost::shapeSourceOf(object);
        if (!parameterised(object) || source == nullptr || &source->model() != &model) return false;
    }
    return true;
}

NXObject* RemoveParametersBuilder::Commit() {
    nxhost::faultPoint("RemoveParametersBuilder::Commit");
    if (!Validate()) nxhost::refuseModel("Remove parameters needs alive bodies, curves or points of its part");
    nxhost::ModelSection& model = nxhost::modelOfPart(part_);
    const std::set<tag_t> freed(objects_.Tags().begin(), objects_.Tags().end());
    // A feature dies when every object it made is freed of it; one that also made other objects
    // keeps those.
    std::vector<const Feature*> doomed;
    for (const auto& feature : model.features()) {
        std::vector<tag_t>& outputs = nxhost::featureRecordOf(*feature).outputs();
        if (std::none_of(outputs.begin(), outputs.end(), [&](tag_t tag) { return freed.count(tag) != 0; })) continue;
        outputs.erase(std::remove_if(outputs.begin(), outputs.end(), [&](tag_t tag) { return freed.count(tag) != 0; }),
                      outputs.end());
        if (outputs.empty()) doomed.push_back(feature.get());
    }
    for (const Feature* feature : doomed) model.deleteFeature(*feature);
    return nullptr;
}

RemoveParametersBuilder* FeatureCollection::CreateRemoveParametersBuilder() {
    nxhost::faultPoint("FeatureCollection::CreateRemoveParametersBuilder");
    return new RemoveParametersBuilder(model_.part().Tag());
}

}  // namespace NXOpen::Features
