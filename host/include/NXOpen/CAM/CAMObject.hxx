// What the CAM objects of a setup share: groups and operations.
#pragma once

#include "NXOpen/CAM/CAMSetup.hxx"
#include "NXOpen/NXObject.hxx"

namespace NXOpen {
namespace CAM {
class NCGroup;

class CAMObject : public NXObject {
public:
    // The host keeps CAM names in upper case (letters a to z become A to Z, every other character
    // is kept), so Name() answers the upper-case form of what was set. A name is unique among all
    // CAM objects of the setup, compared in that form. Throws NXException with
    // UF_CAM_err_duplicate_name when another object has the name, UF_CAM_err_invalid_name for an
    // empty name or one longer than UF_OBJ_NAME_LEN bytes.
    void SetName(const NXString& name) override;

    // The group this object is a member of in that tree; null for the tree's root and for a group
    // of another tree.
    NCGroup* GetParent(CAMSetup::View view) const;

    // Host side.
    CAMSetup& Setup() const { return setup_; }

protected:
    explicit CAMObject(CAMSetup& setup) : setup_(setup) {}

private:
    CAMSetup& setup_;
};

}  // namespace CAM
}  // namespace NXOpen
