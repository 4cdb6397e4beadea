#include "geometry/model/LayerSection.hxx"

#include <stdexcept>
#include <string>

#include "NXOpen/BasePart.hxx"
#include "geometry/model/DisplayValues.hxx"
#include "parts/JsonIntegers.hxx"
#include "uf/uf_layer.h"

namespace nxhost {

namespace {
const bool registered = [] {
    PartContents::registerSection(LayerSection::kSectionName,
                                  [](NXOpen::BasePart& part) { return std::make_unique<LayerSection>(part); });
    return true;
}();

const char* statusName(int status) {
    switch (status) {
        case UF_LAYER_WORK_LAYER: return "work";
        case UF_LAYER_ACTIVE_LAYER: return "selectable";
        case UF_LAYER_REFERENCE_LAYER: return "visible only";
        default: return "invisible";
    }
}
}  // namespace

int LayerSection::status(int layer) const {
    if (layer == workLayer_) return UF_LAYER_WORK_LAYER;
    auto it = statuses_.find(layer);
    return it == statuses_.end() ? UF_LAYER_ACTIVE_LAYER : it->second;
}

void LayerSection::setStatus(int layer, int status) {
    if (layer < 1 || layer > kLayerCount) throw std::invalid_argument("layer " + std::to_string(layer) + " does not exist");
    if (status < UF_LAYER_WORK_LAYER || status > UF_LAYER_INACTIVE_LAYER)
        throw std::invalid_argument("layer status " + std::to_string(status) + " does not exist");
    if (layer == workLayer_) {
        if (status == UF_LAYER_WORK_LAYER) return;
        throw std::invalid_argument("the work layer " + std::to_string(layer) + " takes no other status");
    }
    if (status == UF_LAYER_WORK_LAYER) {
        workLayer_ = layer;
        statuses_.erase(layer);
    } else if (status == UF_LAYER_ACTIVE_LAYER) {
        statuses_.erase(layer);
    } else {
        statuses_[layer] = status;
    }
    part_.MarkModified();
}

bool LayerSection::empty() const { return workLayer_ == 1 && statuses_.empty(); }

nlohmann::json LayerSection::save() const {
    nlohmann::json states = nlohmann::json::object();
    for (const auto& [layer, status] : statuses_) states[std::to_string(layer)] = status;
    return {{"workLayer", workLayer_}, {"statuses", states}};
}

void LayerSection::load(const nlohmann::json& data) {
    auto unreadable = [](const std::string& why) { throw std::runtime_error("the layers section: " + why); };
    if (!data.is_object() || !data.contains("workLayer") || !data["workLayer"].is_number_integer() || !data.contains("statuses") ||
        !data["statuses"].is_object())
        unreadable("it needs a whole-number \"workLayer\" and an object \"statuses\"");
    const std::optional<long long> work = integerIn(data["workLayer"], 1, kLayerCount);
    if (!work) unreadable("work layer " + data["workLayer"].dump() + " does not exist");
    workLayer_ = static_cast<int>(*work);
    statuses_.clear();
    for (const auto& [key, value] : data["statuses"].items()) {
        int layer = 0;
        try {
            std::size_t used = 0;
            layer = std::stoi(key, &used);
            if (used != key.size()) layer = 0;
        } catch (const std::exception&) {
            layer = 0;
        }
        if (layer < 1 || layer > kLayerCount || layer == workLayer_) unreadable("\"" + key + "\" is not a layer other than the work layer");
        const std::optional<long long> status = integerIn(value, UF_LAYER_REFERENCE_LAYER, UF_LAYER_INACTIVE_LAYER);
        if (!status) unreadable("layer " + key + " has no status 2 or 3");
        statuses_[layer] = static_cast<int>(*status);
    }
}

void LayerSection::describe(std::ostream& out) const {
    out << "  layers: work layer " << workLayer_;
    for (const auto& [layer, status] : statuses_) out << ", layer " << layer << " " << statusName(status);
    out << "\n";
}

}  // namespace nxhost
