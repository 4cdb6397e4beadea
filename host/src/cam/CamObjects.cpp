// The object interface of a setup: CAMSetup, CAMObject, NCGroup and Part::CAMSetup.
#include "NXOpen/CAM/CAMObject.hxx"
#include "NXOpen/CAM/CAMSetup.hxx"
#include "NXOpen/CAM/NCGroup.hxx"
#include "NXOpen/CAM/NCGroupCollection.hxx"
#include "NXOpen/CAM/OperationCollection.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Part.hxx"
#include "cam/CamModel.hxx"
#include "cam/CamSession.hxx"
#include "cam/CamSetupSection.hxx"
#include "nxhost/Faults.hxx"
#include "uf/uf.h"
#include "uf/uf_cam.h"

namespace NXOpen {

// Throws if the CAM session is not started, and otherwise throws if the part's section holds no
// setup; it never returns null.
CAM::CAMSetup* Part::CAMSetup() {
    nxhost::faultPoint("Part::CAMSetup");
    if (!nxhost::camSession().started) throw NXException(UF_CAM_err_not_initialized, "The CAM session is not started");
    CAM::CAMSetup* setup = Contents().section<nxhost::CamSetupSection>().setup();
    if (setup == nullptr) throw NXException(UF_CAM_err_no_setup, "The part " + Leaf().str() + " has no manufacturing setup");
    return setup;
}

namespace CAM {

// Constructing the CamModel adopts the four root groups, so every new setup already holds them.
CAMSetup::CAMSetup(BasePart& part)
    : part_(part), model_(std::make_unique<nxhost::CamModel>(*this)), groups_(std::make_unique<NCGroupCollection>(*this)),
      operations_(std::make_unique<OperationCollection>(*this)) {}

CAMSetup::~CAMSetup() = default;

NCGroupCollection* CAMSetup::CAMGroupCollection() { return groups_.get(); }

OperationCollection* CAMSetup::CAMOperationCollection() { return operations_.get(); }

// The model's rename checks and upper-cases the name and calls the base setter itself. The part is
// marked modified even when the name is unchanged.
void CAMObject::SetName(const NXString& name) {
    nxhost::faultPoint("CAMObject::SetName");
    setup_.Model().rename(*this, name.str());
    setup_.OwningPart().MarkModified();
}

// The view is checked by its integer code, so a value cast from outside the enum range throws
// rather than indexing the parents array.
NCGroup* CAMObject::GetParent(CAMSetup::View view) const {
    const int code = static_cast<int>(view);
    if (code < CAMSetup::ViewProgramOrder || code > CAMSetup::ViewMachineMethod)
        throw NXException(UF_err_bad_parameter_number_1, "No view has the code " + std::to_string(code));
    return setup_.Model().parentOf(*this, view);
}

// Returns a copy of the group's member list in insertion order.
std::vector<CAMObject*> NCGroup::GetMembers() const { return Setup().Model().membersOf(*this); }

}  // namespace CAM
}  // namespace NXOpen
