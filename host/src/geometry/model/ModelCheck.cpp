// The model's own check: every body valid geometry by the kernel's analysis, every feature's
// outputs still there.
#include "core/Tags.hxx"
#include "geometry/kernel/ShapeCheck.hxx"
#include "geometry/model/FeatureObject.hxx"
#include "geometry/model/ModelSection.hxx"

namespace nxhost {

namespace {
// As a user names the body in a script, with what `nxhost info` shows of it.
std::string bodyName(std::size_t index, const BodyObject& body) {
    std::string name = "body:" + std::to_string(index) + " (tag " + std::to_string(body.Tag());
    if (!body.Name().empty()) name += ", \"" + body.Name().str() + "\"";
    return name + ")";
}
}  // namespace

void ModelSection::check(std::vector<std::string>& findings) const {
    // One line a body, so each invalid body is one finding however many faults it has.
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        const std::vector<std::string> faults = shapeFindings(bodies_[i]->shape());
        if (faults.empty()) continue;
        std::string line = bodyName(i, *bodies_[i]) + " is not valid: ";
        for (std::size_t f = 0; f < faults.size(); ++f) line += (f == 0 ? "" : "; ") + faults[f];
        findings.push_back(line);
    }
    for (const auto& feature : features_) {
        const FeatureRecord& record = featureRecordOf(*feature);
        for (tag_t output : record.outputs())
            if (findTag(output) == nullptr)
                findings.push_back("feature " + record.type() + " " + std::to_string(record.timestamp()) + " (tag " +
                                   std::to_string(feature->Tag()) + ") lists the output tag " + std::to_string(output) +
                                   ", which no longer exists");
    }
}

}  // namespace nxhost
