// A runner test's own folder and the files it hands the runner: new parts, user scripts and
// copies of the shipped examples.
#pragma once

#include <string>

#include "HostTest.hxx"
#include "TempInstall.hxx"

namespace runnertest {

class RunnerFixture : public nxhost::testing::HostTest {
protected:
    // A part made by `nxhost new`, once; the same file after that.
    std::string newPart(const std::string& file = "model.prt");
    // A user script holding text, a new file on each call.
    std::string script(const std::string& text);
    // A copy of examples/EXAMPLE under its own file name, so a press may change it.
    std::string copyOfExample(const std::string& example);
    std::string camPart() { return copyOfExample("cam/mould_cam.prt"); }

    nxhost::testing::ScratchDir scratch;

private:
    int scripts_ = 0;
};

}  // namespace runnertest
