// The PMI in the part file. Display instances name their views by their place in the section's list
// of views, never by tag: tags belong to a session.
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "NXOpen/Annotations/Annotation.hxx"
#include "NXOpen/View.hxx"
#include "parts/JsonIntegers.hxx"
#include "pmi/AnnotationKinds.hxx"
#include "pmi/PmiSection.hxx"

namespace nxhost {

namespace {
using Json = nlohmann::json;

[[noreturn]] void unreadable(const std::string& why) { throw std::runtime_error("the pmi section: " + why); }

const Json& list(const Json& data, const char* key, const std::string& where) {
    if (!data.is_object() || !data.contains(key)) unreadable(where + " has no \"" + key + "\"");
    if (!data[key].is_array()) unreadable(where + "'s \"" + key + "\" is not a list");
    return data[key];
}
}  // namespace

Json PmiSection::save() const {
    Json views = Json::array();
    for (const auto& view : views_) views.push_back(view->Name().str());
    Json pmis = Json::array();
    for (const auto& pmi : pmis_) {
        Json instances = Json::array();
        for (const auto& instance : pmi->DisplayInstances()) {
            Json entry = annotationJson(annotationRecordOf(*instance));
            Json places = Json::array();
            for (const NXOpen::View* view : instance->Views()) {
                auto it = std::find_if(views_.begin(), views_.end(), [&](const auto& own) { return own.get() == view; });
                places.push_back(static_cast<std::size_t>(it - views_.begin()));
            }
            entry["views"] = places;
            instances.push_back(entry);
        }
        pmis.push_back(Json{{"name", pmi->Name().str()}, {"instances", instances}});
    }
    return Json{{"views", views}, {"pmis", pmis}};
}

void PmiSection::load(const Json& data) {
    for (const Json& view : list(data, "views", "the section")) {
        if (!view.is_string() || view.get<std::string>().empty()) unreadable("a view has no name");
        const std::string name = view.get<std::string>();
        if (std::any_of(views_.begin(), views_.end(), [&](const auto& own) { return own->Name().str() == name; }))
            unreadable("the view " + name + " is listed twice");
        viewNamed(name);
    }
    const Json& pmis = list(data, "pmis", "the section");
    for (std::size_t i = 0; i < pmis.size(); ++i) {
        const std::string where = "PMI " + std::to_string(i + 1);
        const Json& pmi = pmis[i];
        if (!pmi.contains("name") || !pmi["name"].is_string()) unreadable(where + " has no \"name\"");
        std::vector<Instance> instances;
        for (const Json& entry : list(pmi, "instances", where)) {
            Instance instance;
            for (const Json& place : list(entry, "views", where + "'s display instance")) {
                const std::optional<long long> view = integerIn(place, 0, static_cast<long long>(views_.size()) - 1);
                if (!view) unreadable(where + " lies in a view the section does not have");
                instance.views.push_back(views_[static_cast<std::size_t>(*view)]->Name().str());
            }
            Json fields = entry;
            fields.erase("views");
            instance.record = annotationFromJson(fields);
            instances.push_back(std::move(instance));
        }
        try {
            appendPmi(pmi["name"].get<std::string>(), instances);
        } catch (const std::invalid_argument& e) {
            unreadable(where + ": " + e.what());
        }
    }
}

}  // namespace nxhost
