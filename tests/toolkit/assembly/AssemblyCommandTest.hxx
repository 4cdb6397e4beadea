// Presses the general toolkit's assembly buttons with an assembly open as display and work part:
// top.prt, with a 40 × 30 × 10 block of its own at (300, 0, 0), holding the components gear
// (gear.prt, a 100 × 50 × 20 block at the origin, placed at the identity) and plate (sub/plate.prt,
// empty, placed at (200, 0, 0) and turned a quarter about Z), written into a scratch folder.
#pragma once

#include <map>
#include <string>

#include "../entry/ToolkitTest.hxx"
#include "NXOpen/Part.hxx"

namespace zentrik::testing {

class AssemblyCommandTest : public ToolkitTest {
protected:
    void SetUp() override;

    // The assembly of the test (scratch folder top.prt) opened as display and work part.
    void openAssembly();
    std::string inFolder(const std::string& name) { return scratch().file(name); }

    // The files of a folder, by name, with their contents.
    static std::map<std::string, std::string> snapshot(const std::string& folder);
    // The open part of that file; the test fails when it is not open.
    static NXOpen::Part* openPart(const std::string& path);
    // The volume of the part's solids (mm³) and their box in the part's coordinates, as
    // "x0 y0 z0 x1 y1 z1" rounded to 1e-6; "none" without a body.
    static double volumeOf(NXOpen::Part& part);
    static std::string boxOf(NXOpen::Part& part);
};

}  // namespace zentrik::testing
