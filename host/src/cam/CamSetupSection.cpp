#include "cam/CamSetupSection.hxx"

#include <functional>
#include <stdexcept>

#include "NXOpen/BasePart.hxx"
#include "cam/CamModel.hxx"
#include "cam/CamSetupFile.hxx"
#include "nxhost/CamSetup.hxx"

namespace nxhost {

namespace {
const bool registered = [] {
    PartContents::registerSection(CamSetupSection::kSectionName, [](NXOpen::BasePart& part) {
        return std::make_unique<CamSetupSection>(part);
    });
    return true;
}();
}  // namespace

NXOpen::CAM::CAMSetup& CamSetupSection::create(std::vector<std::string> templateTypes) {
    if (setup_) throw std::logic_error("the part " + part_.FullPath().str() + " has a CAM setup already");
    setup_ = std::make_unique<NXOpen::CAM::CAMSetup>(part_);
    setup_->Model().setTemplateTypes(std::move(templateTypes));
    return *setup_;
}

nlohmann::json CamSetupSection::save() const { return writeCamSetup(setup_->Model()); }

void CamSetupSection::load(const nlohmann::json& data) {
    auto loaded = std::make_unique<NXOpen::CAM::CAMSetup>(part_);
    loaded->Model().setTemplateTypes(defaultCamTemplateTypes());
    readCamSetup(loaded->Model(), data);
    setup_ = std::move(loaded);
}

void CamSetupSection::describe(std::ostream& out) const {
    const CamModel& model = setup_->Model();
    out << "  CAM setup\n    template types:";
    if (model.templateTypes().empty()) out << " (none)";
    for (const std::string& type : model.templateTypes()) out << " " << type;
    out << "\n    program order:\n";
    // Matched descriptions carry each object's tag, so a renamed or edited object reads as itself.
    const bool identified = isDescribedForMatching(out);
    std::function<void(const NXOpen::CAM::CAMObject&, int)> print = [&](const NXOpen::CAM::CAMObject& object, int depth) {
        out << std::string(static_cast<std::size_t>(6 + 2 * depth), ' ') << object.Name().str();
        if (identified) out << " (tag " << object.Tag() << ")";
        if (auto* operation = dynamic_cast<const NXOpen::CAM::Operation*>(&object)) {
            const OperationData& data = model.operationData(*operation);
            const std::string settings =
                data.type + ", tool number " + std::to_string(data.toolNumber) + ", adjust register " + std::to_string(data.adjustRegister);
            out << (identified ? ": " + settings : " (" + settings + ")") << "\n";
            return;
        }
        out << "\n";
        for (const NXOpen::CAM::CAMObject* member : model.membersOf(static_cast<const NXOpen::CAM::NCGroup&>(object)))
            print(*member, depth + 1);
    };
    print(model.root(CamView::ViewProgramOrder), 0);
}

}  // namespace nxhost
