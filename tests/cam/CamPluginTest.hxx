// Presses the CAM toolkit's buttons, with parts that have the sample manufacturing setup.
#pragma once

#include <string>
#include <vector>

#include "HostTest.hxx"

namespace NXOpen {
class Part;
}

namespace camtest {

class CamPluginTest : public nxhost::testing::PluginTest {
protected:
    CamPluginTest() : PluginTest("zentrikCamToolKits") {}

    // A copy of the committed sample part (examples/cam/mould_cam.prt), opened as work and display
    // part. Its program order: NC_PROGRAM holds PROGRAM, CAVITY7, CAVITY099, A9 and AABB.
    NXOpen::Part& openSamplePart();
    // The user is in the manufacturing application; the CAM session is not started yet.
    static void enterManufacturing();
    // The sample part open in the manufacturing application with the CAM session started, as it is
    // after the first press of a CAM button.
    NXOpen::Part& openSampleInManufacturing();

    // The work part's program-order tree as `nxhost info` prints it, one object a line, two blanks
    // of indent per level below NC_PROGRAM; operations carry their kind in brackets.
    static std::vector<std::string> programOrder();
    // The members of the named group of the program-order tree, in order (empty when it has none
    // or there is no such group).
    static std::vector<std::string> membersOf(const std::string& group);
    // The direct members of the program root, whatever its name.
    static std::vector<std::string> rootMembers();

    std::string preferencesFile() { return install().configurations("zentrikCamToolKitsPreferences.xml"); }
    // Writes the preferences file with these values of the base settings.
    void writePreferences(const std::string& masterName, const std::string& widthPattern);
};

// The operations of the sample's groups PROGRAM and CAVITY7 as programOrder() prints them.
extern const std::vector<std::string> kSampleProgramOperations;
extern const std::vector<std::string> kSampleCavity7Operations;

}  // namespace camtest
