// The object lists, collectors and rules builders take. They keep tags, so an object that died
// before the builder is committed is noticed.
#include <algorithm>

#include "NXOpen/Body.hxx"
#include "NXOpen/BodyDumbRule.hxx"
#include "NXOpen/GeometricUtilities/BooleanRegionSelectBuilder.hxx"
#include "NXOpen/ScCollector.hxx"
#include "NXOpen/ScCollectorCollection.hxx"
#include "NXOpen/ScRuleFactory.hxx"
#include "NXOpen/TaggedObjectList.hxx"
#include "core/Tags.hxx"
#include "geometry/model/ModelErrors.hxx"
#include "geometry/model/ModelSection.hxx"

namespace NXOpen {

void TaggedObjectList::addObject(TaggedObject* object) {
    if (object == nullptr) nxhost::refuseModel("A null object cannot be added to a list");
    if (std::find(tags_.begin(), tags_.end(), object->Tag()) == tags_.end()) tags_.push_back(object->Tag());
}

void TaggedObjectList::removeObject(TaggedObject* object) {
    if (object == nullptr) return;
    tags_.erase(std::remove(tags_.begin(), tags_.end(), object->Tag()), tags_.end());
}

std::vector<TaggedObject*> TaggedObjectList::liveObjects() const {
    std::vector<TaggedObject*> objects;
    for (tag_t tag : tags_)
        if (TaggedObject* object = nxhost::findTag(tag)) objects.push_back(object);
    return objects;
}

BodyDumbRule* ScRuleFactory::CreateRuleBodyDumb(const std::vector<Body*>& bodies, bool includeSheetBodies) {
    std::vector<tag_t> tags;
    for (Body* body : bodies) {
        if (body == nullptr) nxhost::refuseModel("A body rule cannot hold a null body");
        tags.push_back(body->Tag());
    }
    return &model_.addBodyRule(std::move(tags), includeSheetBodies);
}

ScCollector* ScCollectorCollection::CreateCollector() { return &model_.addCollector(); }

void ScCollector::ReplaceRules(const std::vector<SelectionIntentRule*>& rules, bool) {
    for (SelectionIntentRule* rule : rules)
        if (rule == nullptr) nxhost::refuseModel("A collector cannot take a null rule");
    rules_ = rules;
}

std::vector<TaggedObject*> ScCollector::GetObjects() const {
    std::vector<TaggedObject*> objects;
    for (SelectionIntentRule* rule : rules_) {
        const auto* bodies = dynamic_cast<const BodyDumbRule*>(rule);
        if (bodies == nullptr) continue;
        for (tag_t tag : bodies->Bodies()) {
            auto* body = nxhost::findTagAs<Body>(tag);
            if (body == nullptr || (!bodies->IncludeSheetBodies() && body->IsSheetBody())) continue;
            if (std::find(objects.begin(), objects.end(), body) == objects.end()) objects.push_back(body);
        }
    }
    return objects;
}

void GeometricUtilities::BooleanRegionSelectBuilder::AssignTargets(const std::vector<TaggedObject*>& targets) {
    std::vector<tag_t> tags;
    for (TaggedObject* target : targets) {
        if (target == nullptr) nxhost::refuseModel("A region selection cannot take a null target");
        tags.push_back(target->Tag());
    }
    targets_ = std::move(tags);
}

}  // namespace NXOpen
