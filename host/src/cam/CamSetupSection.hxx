// A part's manufacturing setup, saved with the part as its "cam" section:
//
//   "cam": {
//     "templateTypes": ["mill_planar", "mill_contour", ...],
//     "programOrder":  {"name": "NC_PROGRAM", "members": [
//         {"group": "PROGRAM", "members": [
//             {"operation": "CAVITY_MILL", "type": "CavityMilling", "tool": "D52R5",
//              "geometry": "WORKPIECE", "method": "MILL_ROUGH", "toolNumber": 1, "adjustRegister": 1}]}]},
//     "machineTool":   {"name": "GENERIC_MACHINE", "members": [{"group": "D52R5"}]},
//     "geometry":      {"name": "GEOMETRY", "members": [{"group": "MCS_MILL", "members": [{"group": "WORKPIECE"}]}]},
//     "machineMethod": {"name": "METHOD", "members": [{"group": "MILL_ROUGH"}]}
//   }
//
// Members are listed in navigator order. Operations are listed once, in the program-order tree;
// "tool", "geometry" and "method" name their groups in the other trees (missing: the tree's root),
// and the other trees show them in the order the program-order tree lists them. "type" is an
// operation class (CavityMilling, FaceMilling, PlanarMilling, ZLevelMilling, VariableZLevelMilling,
// SurfaceContour, FeatureMilling, PlungeMilling, HoleMaking, HoleDrilling, ChamferMilling,
// CylinderMilling, LatheMachineControl, ThreadMilling, GenericMotionControl). Names follow the
// host's naming rules (kept in upper case, unique in the setup). Missing "templateTypes", trees,
// "members", "toolNumber" or "adjustRegister" take their defaults; the host writes every field.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "NXOpen/CAM/CAMSetup.hxx"
#include "parts/PartContents.hxx"

namespace nxhost {

class CamSetupSection : public PartSection {
public:
    static constexpr const char* kSectionName = "cam";

    explicit CamSetupSection(NXOpen::BasePart& part) : part_(part) {}

    NXOpen::CAM::CAMSetup* setup() const { return setup_.get(); }
    // Throws std::logic_error when the part has a setup.
    NXOpen::CAM::CAMSetup& create(std::vector<std::string> templateTypes);

    bool empty() const override { return !setup_; }
    nlohmann::json save() const override;
    void load(const nlohmann::json& data) override;
    // The template types and the program-order tree, one object a line; an operation with its kind
    // and tool-change settings.
    void describe(std::ostream& out) const override;

private:
    NXOpen::BasePart& part_;
    std::unique_ptr<NXOpen::CAM::CAMSetup> setup_;
};

}  // namespace nxhost
