#include "properties/BodyDensities.hxx"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "NXOpen/BasePart.hxx"
#include "NXOpen/NXException.hxx"
#include "attributes/AttributesSection.hxx"
#include "core/Tags.hxx"
#include "geometry/model/ModelSection.hxx"
#include "nxhost/Materials.hxx"

namespace nxhost {

namespace {
const bool registered = [] {
    // A part whose file holds no density record may still carry material attributes to keep true.
    PartContents::registerSection(
        BodyDensities::kSectionName, [](NXOpen::BasePart& owner) { return std::make_unique<BodyDensities>(owner); }, true);
    return true;
}();

constexpr int kMaterialError = 1100;
// The part attributes the host keeps for its bodies' materials: the materials' names, and whether
// a solid has none.
constexpr const char* kMaterialTitle = "Material";
constexpr const char* kMissingAssignmentsTitle = "MaterialMissingAssignments";

std::string densityText(double density) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", density);
    return text;
}

// The live body objects of the part's model, in model order.
std::vector<const BodyObject*> bodiesOf(NXOpen::BasePart& part) {
    std::vector<const BodyObject*> bodies;
    for (const auto& body : modelOf(part).bodies()) bodies.push_back(body.get());
    return bodies;
}
}  // namespace

BodyDensities& densitiesOf(NXOpen::BasePart& part) { return part.Contents().section<BodyDensities>(); }

BodyDensities::BodyDensities(NXOpen::BasePart& owner)
    : owner_(owner), analysis_(owner), tooling_(owner) {}

void BodyDensities::resolve() const {
    if (pending_.empty()) return;
    const std::vector<const BodyObject*> bodies = bodiesOf(owner_);
    for (const Pending& entry : pending_) {
        // A record of a body the file no longer holds names nothing and is dropped.
        if (entry.bodyIndex < bodies.size()) records_.push_back({bodies[entry.bodyIndex]->Tag(), entry.material, entry.density});
    }
    pending_.clear();
}

bool BodyDensities::empty() const {
    resolve();
    return std::none_of(records_.begin(), records_.end(), [](const BodyDensity& record) { return findTag(record.body); });
}

const BodyDensity* BodyDensities::find(tag_t body) const {
    resolve();
    auto it = std::find_if(records_.begin(), records_.end(), [&](const BodyDensity& record) { return record.body == body; });
    return it == records_.end() || findTag(body) == nullptr ? nullptr : &*it;
}

double BodyDensities::densityOf(tag_t body) const {
    const BodyDensity* record = find(body);
    return record ? record->density : kDefaultDensity;
}

BodyDensity& BodyDensities::recordOf(tag_t body) {
    resolve();
    auto it = std::find_if(records_.begin(), records_.end(), [&](const BodyDensity& record) { return record.body == body; });
    if (it != records_.end()) return *it;
    records_.push_back({body, std::string(), kDefaultDensity});
    return records_.back();
}

void BodyDensities::assignMaterial(tag_t body, const std::string& material, double density) {
    BodyDensity& record = recordOf(body);
    record.material = material;
    record.density = density;
    refreshMaterialAttributes();
    owner_.MarkModified();
}

void BodyDensities::setDensity(tag_t body, double density) {
    recordOf(body).density = density;
    owner_.MarkModified();
}

void BodyDensities::bodiesChanged() {
    resolve();
    // A part whose materials were never looked at gets no material attributes from a new body.
    const AttributesSection& attributes = owner_.Contents().section<AttributesSection>();
    if (records_.empty() && attributes.find(kMissingAssignmentsTitle) == nullptr && attributes.find(kMaterialTitle) == nullptr)
        return;
    refreshMaterialAttributes();
}

void BodyDensities::refreshMaterialAttributes() {
    std::vector<std::string> names;
    bool missing = false;
    for (const BodyObject* body : bodiesOf(owner_)) {
        if (!body->isSolid()) continue;
        const BodyDensity* record = find(body->Tag());
        if (record == nullptr || record->material.empty()) {
            missing = true;
        } else if (std::find(names.begin(), names.end(), record->material) == names.end()) {
            names.push_back(record->material);
        }
    }
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    AttributesSection& attributes = owner_.Contents().section<AttributesSection>();
    PartAttribute material;
    material.title = kMaterialTitle;
    material.text = joined;
    attributes.set(material);
    PartAttribute missingAssignments;
    missingAssignments.title = kMissingAssignmentsTitle;
    missingAssignments.text = missing ? "TRUE" : "FALSE";
    attributes.set(missingAssignments);
}

nlohmann::json BodyDensities::save() const {
    resolve();
    std::vector<tag_t> order;
    for (const BodyObject* body : bodiesOf(owner_)) order.push_back(body->Tag());
    nlohmann::json list = nlohmann::json::array();
    for (const BodyDensity& record : records_) {
        auto place = std::find(order.begin(), order.end(), record.body);
        if (place == order.end()) continue;
        list.push_back({{"body", place - order.begin()}, {"material", record.material}, {"density", record.density}});
    }
    return list;
}

void BodyDensities::load(const nlohmann::json& data) {
    if (!data.is_array()) throw std::runtime_error("\"materials\" is not a list");
    for (const nlohmann::json& entry : data) {
        const std::string where = "material record " + std::to_string(pending_.size() + 1);
        if (!entry.is_object() || !entry.contains("body") || !entry["body"].is_number_unsigned())
            throw std::runtime_error(where + " names no body");
        if (!entry.contains("material") || !entry["material"].is_string()) throw std::runtime_error(where + " has no material text");
        if (!entry.contains("density") || !entry["density"].is_number()) throw std::runtime_error(where + " has no density");
        const double density = entry["density"].get<double>();
        if (!std::isfinite(density) || density <= 0.0) throw std::runtime_error(where + " has a density that is not positive");
        pending_.push_back({entry["body"].get<std::size_t>(), entry["material"].get<std::string>(), density});
    }
}

void BodyDensities::describe(std::ostream& out) const {
    resolve();
    out << "  materials:\n";
    const std::vector<const BodyObject*> bodies = bodiesOf(owner_);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const BodyDensity* record = find(bodies[i]->Tag());
        if (record == nullptr) continue;
        out << "    body:" << i << ": " << (record->material.empty() ? std::string("no material") : "\"" + record->material + "\"")
            << ", density " << densityText(record->density) << " kg/m³\n";
    }
}

void assignMaterial(NXOpen::Body& body, const std::string& name, double density) {
    const auto* object = dynamic_cast<const BodyObject*>(&body);
    if (object == nullptr || !object->isSolid())
        throw NXOpen::NXException(kMaterialError, "A material is assigned to solid bodies only");
    if (name.empty()) throw NXOpen::NXException(kMaterialError, "A material needs a name");
    if (!std::isfinite(density) || density <= 0.0)
        throw NXOpen::NXException(kMaterialError, "The density of a material must be a positive number");
    densitiesOf(object->model().part()).assignMaterial(body.Tag(), name, density);
}

}  // namespace nxhost
