// Test fixtures: a fresh host session and install folder per test, and the checks that must hold
// after every test (UF depth back to 0, no dialog alive, no builder or curve evaluator open, every
// host-allocated block freed, no scripted action refused or left over; after a button was pressed,
// every body of every loaded part valid geometry and every feature's outputs there).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TempInstall.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/PluginHost.hxx"
#include "nxhost/ScriptedUser.hxx"
#include "nxhost/ShownBlocks.hxx"

namespace nxhost::testing {

class HostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TempInstall& install() { return *install_; }
    // The Excel stand-in's viewing folder of this test (NXHOST_EXCEL_VIEW_DIR while the test runs).
    const std::string& excelViewFolder() const { return excelView_->path(); }

    // Texts of the uc1601 messages, the message boxes and so on, in order.
    static std::vector<std::string> messages();
    static std::vector<HostEvent> boxes();
    // The message boxes as "title: text".
    static std::vector<std::string> boxTexts();
    // How the last dialog was closed ("OK", "Cancel", ...), empty when none was.
    static std::string closedBy();
    static std::vector<std::string> listingLines();
    static std::vector<std::string> processes();
    static std::vector<std::string> scriptErrors();
    // The last look the scripted user took at a block ("show BLOCK"); fails the test when the user
    // never looked at it.
    static ShownBlock lastLookAt(const std::string& block);
    // A readable dump of the whole session log, for failure messages.
    static std::string transcript();
    // The presses since the session began opened the procedural interface and closed it as often.
    static void expectUfBalanced();

    // Fails the running test once for each fault that nxhost::checkPart finds in a loaded part,
    // naming the test, the part, the body and the finding. The fixture calls it after every test
    // that pressed a button.
    static void expectSoundParts();

    // A test that means to provoke script errors or host errors says so.
    void allowScriptErrors() { allowScriptErrors_ = true; }
    void allowHostErrors() { allowHostErrors_ = true; }

private:
    std::unique_ptr<TempInstall> install_;
    std::unique_ptr<ScratchDir> excelView_;
    bool allowScriptErrors_ = false;
    bool allowHostErrors_ = false;
};

// Presses buttons of one plug-in the way the host does.
class PluginTest : public HostTest {
protected:
    explicit PluginTest(std::string library) : library_(std::move(library)) {}

    // Loads the library, calls ufusr(button), unloads it; fails the test when it could not run or
    // the library stayed loaded.
    void press(const std::string& button);

    // Creates and opens a part file in a scratch folder and makes it the work and display part.
    void openNewPart(int units = 1);

    const std::string& library() const { return library_; }
    ScratchDir& scratch() { return scratch_; }

private:
    std::string library_;
    ScratchDir scratch_;
};

// The message of the host exception (NXOpen::NXException) the call threw; empty when it threw none.
std::string hostRefusalOf(const std::function<void()>& call);

}  // namespace nxhost::testing
