/*
 * Test fixtures that give each test a fresh host session and then check that nothing is left over.
 * SetUp resets the session and makes the install and Excel viewing folders. TearDown runs its
 * checks while the test's session still exists, then drops the install and resets the session, and
 * only after that checks the Excel instances the reset releases. The query helpers read the host's
 * event log by kind in recorded order, and transcript formats the whole log for failure messages.
 */
#include "HostTest.hxx"

#include <cstdlib>

#include "NXOpen/NXException.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/Excel.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/OpenBuilders.hxx"

namespace nxhost::testing {

namespace {
std::vector<std::string> textsOf(EventKind kind) {
    std::vector<std::string> texts;
    for (const HostEvent& event : eventsOf(kind)) texts.push_back(event.text);
    return texts;
}
}  // namespace

void HostTest::SetUp() {
    resetSession();
    install_ = std::make_unique<TempInstall>();
    excelView_ = std::make_unique<ScratchDir>();
    ::setenv("NXHOST_EXCEL_VIEW_DIR", excelView_->path().c_str(), 1);
}

void HostTest::TearDown() {
    // Commands make bodies; whatever a press left behind must be geometry the next operation can use.
    if (!eventsOf(EventKind::LibraryLoaded).empty()) expectSoundParts();
    EXPECT_EQ(ufInitializeDepth(), 0) << "UF_initialize left open\n" << transcript();
    EXPECT_EQ(aliveDialogCount(), 0) << "a dialog was not deleted\n" << transcript();
    EXPECT_EQ(openBuilderCount(), 0) << "a builder was not destroyed\n" << transcript();
    EXPECT_EQ(outstandingAllocations(), 0u) << "memory the host handed out was not freed\n" << transcript();
    EXPECT_EQ(openEvaluatorCount(), 0) << "a curve evaluator was not freed\n" << transcript();
    // One switch covers both refused scripted actions and scripted actions that were never used.
    if (!allowScriptErrors_) {
        EXPECT_TRUE(scriptErrors().empty()) << transcript();
        EXPECT_TRUE(user().empty()) << user().size() << " scripted action(s) left over\n" << transcript();
    }
    if (!allowHostErrors_) {
        EXPECT_TRUE(eventsOf(EventKind::HostError).empty()) << transcript();
    }
    // The install is dropped before the reset, the reverse of SetUp's order.
    install_.reset();
    resetSession();
    // Ending the session lets go of the Excel instances the user was shown; one still running now is
    // held by a reference somebody forgot to release.
    EXPECT_TRUE(excel::instances().empty()) << excel::instances().size() << " Excel instance(s) still running";
    ::unsetenv("NXHOST_EXCEL_VIEW_DIR");
    // The variable is unset before its folder is deleted.
    excelView_.reset();
}

void HostTest::expectSoundParts() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test, current_test_info is null, so failures are labelled "no test".
    const std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : std::string("no test");
    for (const NXOpen::BasePart* part : NXOpen::Session::GetSession()->Parts()->ToArray())
        for (const std::string& finding : checkPart(*part))
            ADD_FAILURE() << name << ": part " << part->FullPath().str() << ": " << finding;
}

std::vector<std::string> HostTest::messages() { return textsOf(EventKind::Message); }
std::vector<HostEvent> HostTest::boxes() { return eventsOf(EventKind::MessageBox); }
std::vector<std::string> HostTest::boxTexts() {
    std::vector<std::string> texts;
    for (const HostEvent& box : boxes()) texts.push_back(box.title + ": " + box.text);
    return texts;
}

std::string HostTest::closedBy() {
    const auto closed = eventsOf(EventKind::DialogClosed);
    // Only the latest DialogClosed event counts; for example, OK followed by Cancel yields Cancel.
    return closed.empty() ? std::string() : closed.back().text;
}

std::vector<std::string> HostTest::listingLines() { return textsOf(EventKind::ListingLine); }
std::vector<std::string> HostTest::processes() { return textsOf(EventKind::Process); }
std::vector<std::string> HostTest::scriptErrors() { return textsOf(EventKind::ScriptError); }

ShownBlock HostTest::lastLookAt(const std::string& block) {
    const std::vector<ShownBlock>& shown = shownBlocks();
    // Scanning from the end makes the most recent look at the block win. With no match, it records
    // a failure and returns a default ShownBlock so the test can go on.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (it->id == block) return *it;
    ADD_FAILURE() << "nobody looked at " << block;
    return {};
}

std::string HostTest::transcript() {
    std::string all;
    for (const HostEvent& event : events()) all += "  " + describe(event) + "\n";
    return all;
}

void HostTest::expectUfBalanced() {
    EXPECT_GT(ufInitializeCalls(), 0) << "UF_initialize was never called\n" << transcript();
    // Together with depth 0, equal counts mean every UF_initialize had its UF_terminate, and the
    // check above shows at least one was made.
    EXPECT_EQ(ufInitializeCalls(), ufTerminateCalls()) << transcript();
    EXPECT_EQ(ufInitializeDepth(), 0);
    EXPECT_TRUE(eventsOf(EventKind::HostError).empty()) << transcript();
}

void PluginTest::press(const std::string& button) {
    // The ASSERT leaves press at once when the library did not run, so the unload checks below are
    // skipped.
    PressOutcome outcome = pressButton(library_, button);
    ASSERT_TRUE(outcome.ran) << outcome.error;
    EXPECT_EQ(outcome.unloadAnswer, 1);
    EXPECT_TRUE(outcome.unloaded) << library_ << " stayed loaded after the press";
}

void PluginTest::openNewPart(int units) {
    // The name comes from the units, so units 2 writes model2.prt in the scratch folder, and
    // repeated calls with the same units reuse that path.
    const std::string path = scratch_.file("model" + std::to_string(units) + ".prt");
    // Each call starts the test over with a new, empty part.
    createEmptyPartFile(path, units, true);
    auto* parts = NXOpen::Session::GetSession()->Parts();
    // Only the display part is set here; the cast passes null when the opened file is not a Part.
    parts->SetDisplay(dynamic_cast<NXOpen::Part*>(parts->Open(path)));
}

// Exceptions other than NXException pass through to the caller; an empty result means the call
// returned normally.
std::string hostRefusalOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const NXOpen::NXException& e) {
        return e.what();
    }
    return "";
}

}  // namespace nxhost::testing
