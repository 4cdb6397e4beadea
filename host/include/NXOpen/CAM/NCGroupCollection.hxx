// Creates the groups of a setup.
#pragma once

#include "NXOpen/NXString.hxx"

namespace NXOpen {
namespace CAM {
class CAMSetup;
class NCGroup;

class NCGroupCollection {
public:
    enum UseDefaultName { UseDefaultNameFalse = 0, UseDefaultNameTrue = 1 };

    // Creates a program group as the last member of group, which is the program root or a program
    // group. typeName is one of the setup's template types (UF_CAM_opt_ask_types) and subtypeName
    // "PROGRAM", the program subtype every template type offers. With UseDefaultNameFalse the group
    // gets newName (see CAMObject::SetName for the naming rules), with UseDefaultNameTrue a free
    // name made from the subtype. Throws NXException with the UF_CAM_err_* code of the refusal.
    NCGroup* CreateProgram(NCGroup* group, const NXString& typeName, const NXString& subtypeName,
                           UseDefaultName useDefaultName, const NXString& newName);

    // Host side.
    explicit NCGroupCollection(CAMSetup& setup) : setup_(setup) {}

private:
    CAMSetup& setup_;
};

}  // namespace CAM
}  // namespace NXOpen
