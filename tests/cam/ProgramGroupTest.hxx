// Presses the program-group button on the sample part in the manufacturing application.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "CamPluginTest.hxx"
#include "nxhost/ScriptedUser.hxx"

namespace camtest {

class ProgramGroupTest : public CamPluginTest {
protected:
    static constexpr const char* kButton = "ZENTRIK_CREATEPROGRAMGROUP_BTN";

    // The sample part in manufacturing, with preferences of width 2 and master name PROGRAM, so
    // the dialog opens without the missing-file messages.
    void SetUp() override;

    void pressProgramGroups() { press(kButton); }
    // Selects these nodes in the operation navigator (nothing for an empty list).
    static void selectNodes(const std::vector<std::string>& names);
    // Queues the scripted user's "show" of every block of the dialog.
    static void showAllBlocks();
    // Whether each block was shown when showAllBlocks last ran, by block id.
    static std::map<std::string, bool> shownBlocks();
};

// The dialog's block ids in the order the command looks them up.
extern const std::vector<std::string> kProgramGroupBlocks;

}  // namespace camtest
