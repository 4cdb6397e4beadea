/*
 * Shared fixture for the program-group dialog tests. SetUp opens the sample part and writes master
 * name PROGRAM with pattern 01~99. showAllBlocks queues a scripted show of every dialog block
 * before the button is pressed, and shownBlocks afterwards turns the recorded BlockProperties
 * events into a visibility map keyed by block id.
 */
#include "ProgramGroupTest.hxx"

#include "nxhost/CamSession.hxx"
#include "nxhost/HostEvents.hxx"

namespace camtest {

const std::vector<std::string> kProgramGroupBlocks = {
    "enumMode",           "groupEditType",         "enumEditType",         "groupEditDialog",
    "selectionEditProgram", "stringEditSingle",    "stringEditFind",       "stringEditReplace",
    "stringEditOrderMaster", "integerEditOrderNum", "groupCreateType",     "enumCreateActions",
    "groupCreateActions", "stringCreateSingle",    "stringCreateBatchMaster", "integerCreateBatchUL",
    "integerCreateBatchLL", "stringCreateParentP", "stringCreateParentC",  "integerCreateParentUL",
    "integerCreateParentLL",
};

void ProgramGroupTest::SetUp() {
    CamPluginTest::SetUp();
    openSampleInManufacturing();
    writePreferences("PROGRAM", "01~99");
}

void ProgramGroupTest::selectNodes(const std::vector<std::string>& names) { nxhost::selectInNavigator(names); }

void ProgramGroupTest::showAllBlocks() {
    for (const std::string& block : kProgramGroupBlocks) nxhost::user().add({"show", {block}});
}

// Builds the map from every recorded BlockProperties event, so a block with no event is absent
// from it.
std::map<std::string, bool> ProgramGroupTest::shownBlocks() {
    std::map<std::string, bool> shown;
    for (const nxhost::HostEvent& event : nxhost::eventsOf(nxhost::EventKind::BlockProperties))
        shown[event.title] = event.text.find(" Show=false") == std::string::npos;
    return shown;
}

}  // namespace camtest
