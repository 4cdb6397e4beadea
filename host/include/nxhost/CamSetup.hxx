// Making manufacturing setups in parts, for tests and sample parts. A setup is also written by hand
// in a part file's "cam" section (see host/src/cam/CamSetupSection.hxx for the format).
#pragma once

#include <string>
#include <vector>

namespace NXOpen {
class BasePart;
namespace CAM {
class CAMSetup;
class NCGroup;
class Operation;
}  // namespace CAM
}  // namespace NXOpen

namespace nxhost {

// The template types a new setup offers when none are given.
std::vector<std::string> defaultCamTemplateTypes();

// Gives the part a setup with the roots NC_PROGRAM, GENERIC_MACHINE, GEOMETRY and METHOD. Throws
// std::logic_error when the part has a setup.
NXOpen::CAM::CAMSetup& createCamSetup(NXOpen::BasePart& part,
                                      const std::vector<std::string>& templateTypes = defaultCamTemplateTypes());
// The part's setup, null when it has none; answers outside the CAM session too.
NXOpen::CAM::CAMSetup* camSetupOf(NXOpen::BasePart& part);

// A group as the last member of the group named parent (a root or any group; the new group
// belongs to the parent's tree). Throws NXOpen::NXException as the host refuses names, and for a
// parent that does not exist.
NXOpen::CAM::NCGroup& addCamGroup(NXOpen::CAM::CAMSetup& setup, const std::string& parent, const std::string& name);
// An operation of a kind named by its class ("CavityMilling" ...), the last member of the program
// group named program and of the named tool, geometry and method groups (empty: the tree's root).
NXOpen::CAM::Operation& addCamOperation(NXOpen::CAM::CAMSetup& setup, const std::string& type,
                                        const std::string& program, const std::string& name,
                                        const std::string& tool = "", const std::string& geometry = "",
                                        const std::string& method = "");

}  // namespace nxhost
