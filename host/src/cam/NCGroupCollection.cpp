#include "NXOpen/CAM/NCGroupCollection.hxx"

#include <algorithm>

#include "NXOpen/BasePart.hxx"
#include "NXOpen/CAM/NCGroup.hxx"
#include "NXOpen/NXException.hxx"
#include "cam/CamModel.hxx"
#include "nxhost/Faults.hxx"
#include "uf/uf_cam.h"

namespace NXOpen::CAM {

namespace {
// Every template type offers program groups under this subtype.
constexpr const char* kProgramSubtype = "PROGRAM";
}  // namespace

NCGroup* NCGroupCollection::CreateProgram(NCGroup* group, const NXString& typeName, const NXString& subtypeName,
                                          UseDefaultName useDefaultName, const NXString& newName) {
    nxhost::faultPoint("NCGroupCollection::CreateProgram");
    nxhost::CamModel& model = setup_.Model();
    if (group == nullptr || !model.owns(group) || model.treeOf(*group) != CAMSetup::ViewProgramOrder)
        throw NXException(UF_CAM_err_invalid_parent,
                          "A program group is created in the program root or in a program group of the setup");
    const std::vector<std::string>& types = model.templateTypes();
    if (std::find(types.begin(), types.end(), typeName.str()) == types.end())
        throw NXException(UF_CAM_err_unknown_type, "The setup offers no template type \"" + typeName.str() + "\"");
    if (subtypeName.str() != kProgramSubtype)
        throw NXException(UF_CAM_err_unknown_type, "The template type " + typeName.str() + " offers no program subtype \"" +
                                                       subtypeName.str() + "\"");
    const std::string name = useDefaultName == UseDefaultNameTrue ? model.freeName(kProgramSubtype) : newName.str();
    NCGroup& created = model.addGroup(*group, name);
    setup_.OwningPart().MarkModified();
    return &created;
}

}  // namespace NXOpen::CAM
