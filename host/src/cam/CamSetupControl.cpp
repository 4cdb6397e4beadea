// Making setups for tests and sample parts.
#include <stdexcept>

#include "NXOpen/BasePart.hxx"
#include "NXOpen/CAM/NCGroup.hxx"
#include "NXOpen/CAM/Operation.hxx"
#include "NXOpen/NXException.hxx"
#include "cam/CamModel.hxx"
#include "cam/CamSetupSection.hxx"
#include "parts/PartContents.hxx"
#include "nxhost/CamSetup.hxx"
#include "uf/uf_cam.h"

namespace nxhost {

namespace {
// An empty name means none was given and yields null, so callers pass "" to use a tree's root. An
// unknown name, or one naming an operation, throws invalid_parent. find upper-cases the name, so
// case does not matter.
NXOpen::CAM::NCGroup* groupNamed(NXOpen::CAM::CAMSetup& setup, const std::string& name) {
    if (name.empty()) return nullptr;
    auto* group = dynamic_cast<NXOpen::CAM::NCGroup*>(setup.Model().find(name));
    if (group == nullptr) throw NXOpen::NXException(UF_CAM_err_invalid_parent, "The setup has no group " + name);
    return group;
}
}  // namespace

std::vector<std::string> defaultCamTemplateTypes() {
    return {"mill_planar", "mill_contour", "mill_multi-axis", "drill", "hole_making", "turning"};
}

// The part is marked modified after the section creates the setup.
NXOpen::CAM::CAMSetup& createCamSetup(NXOpen::BasePart& part, const std::vector<std::string>& templateTypes) {
    NXOpen::CAM::CAMSetup& setup = part.Contents().section<CamSetupSection>().create(templateTypes);
    part.MarkModified();
    return setup;
}

NXOpen::CAM::CAMSetup* camSetupOf(NXOpen::BasePart& part) { return part.Contents().section<CamSetupSection>().setup(); }

// An empty parent name is refused here because groupNamed returns null for it. The new group joins
// its parent's tree.
NXOpen::CAM::NCGroup& addCamGroup(NXOpen::CAM::CAMSetup& setup, const std::string& parent, const std::string& name) {
    NXOpen::CAM::NCGroup* parentGroup = groupNamed(setup, parent);
    if (parentGroup == nullptr) throw NXOpen::NXException(UF_CAM_err_invalid_parent, "A group needs a parent group");
    NXOpen::CAM::NCGroup& group = setup.Model().addGroup(*parentGroup, name);
    setup.OwningPart().MarkModified();
    return group;
}

// Only program is required; an empty tool, geometry or method name puts the operation under that
// tree's root.
NXOpen::CAM::Operation& addCamOperation(NXOpen::CAM::CAMSetup& setup, const std::string& type, const std::string& program,
                                        const std::string& name, const std::string& tool, const std::string& geometry,
                                        const std::string& method) {
    NXOpen::CAM::NCGroup* programGroup = groupNamed(setup, program);
    if (programGroup == nullptr) throw NXOpen::NXException(UF_CAM_err_invalid_parent, "An operation needs a program group");
    // The three groupNamed calls are arguments, whose evaluation order C++ leaves unspecified, so
    // with two unknown names either may be the one reported.
    NXOpen::CAM::Operation& operation =
        setup.Model().addOperation(type, name, *programGroup, groupNamed(setup, tool), groupNamed(setup, geometry),
                                   groupNamed(setup, method));
    setup.OwningPart().MarkModified();
    return operation;
}

}  // namespace nxhost
