/*
 * Implements the project-wizard fixture: SetUp and startAgain give a fresh session with a new work
 * part and an empty project folder, enter queues the scripted user's answers, and the remaining
 * helpers read back what the finish left from the disk, from the part description and from the
 * host's event log.
 */
#include "ProjectInitTest.hxx"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "NXOpen/Part.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/HostSession.hxx"

namespace zentrik::testing {

void ProjectInitTest::SetUp() {
    ToolkitTest::SetUp();
    openNewPart();
    // Recorded after openNewPart, so this is the new part's path; partsOpenedBesidesTheWorkPart
    // filters on it.
    formerWorkPart_ = NXOpen::Session::GetSession()->Parts()->Work()->FullPath().str();
}

void ProjectInitTest::startAgain() {
    // The session is reset before the new part opens, so that part is the work part of the next
    // case.
    nxhost::resetSession();
    openNewPart();
    // remove_all then create_directory leaves the folder empty even when the previous case wrote
    // files or the folder is already gone.
    std::filesystem::remove_all(projectFolder());
    std::filesystem::create_directory(projectFolder());
}

WizardInput ProjectInitTest::completeInput() const {
    return {"P100", "2024-05-20", "华东精密模具有限公司", "张伟", "前模仁", "CAVITY INSERT", "NAK80", "HRC33-37", "A01",
            "160x120x40", kMouldTemplate, kNumberFirstRule, projectFolder()};
}

void ProjectInitTest::enter(const WizardInput& input, bool finishIsRefused) {
    nxhost::ScriptedUser& user = nxhost::user();
    auto fill = [&](const char* block, const std::string& value) {
        // An empty value queues nothing, so the block keeps whatever the dialog put there.
        if (!value.empty()) user.set(block, value);
    };
    fill("stringProjectNumber", input.projectNumber);
    fill("stringCreateDate", input.createDate);
    fill("stringCustomer", input.customer);
    fill("stringDesigner", input.designer);
    // Each next() turns the page, so the fields must be queued in page order.
    user.next();
    fill("stringProductNameCN", input.productNameCN);
    fill("stringProjectNameEN", input.productNameEN);
    fill("stringProductMaterial", input.material);
    fill("stringProductHD", input.hardness);
    fill("stringProductVersion", input.version);
    fill("stringProductSize", input.size);
    user.next();
    fill("stringTemplate", input.templateText);
    fill("stringTemplateRule", input.rule);
    fill("FolderBrowserProject", input.folder);
    user.ok();
    // A refused finish leaves the dialog open; without the cancel the dialog would stay open after
    // the test's input runs out.
    if (finishIsRefused) user.cancel();
}

std::vector<std::string> ProjectInitTest::filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Sorting makes comparisons independent of the directory iterator's order.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<ProjectAttribute> ProjectInitTest::projectAttributes(const NXOpen::BasePart& part) {
    const auto* printable = dynamic_cast<const NXOpen::Part*>(&part);
    if (printable == nullptr) {
        ADD_FAILURE() << part.FullPath().str() << " is not a part that prints";
        return {};
    }
    std::vector<ProjectAttribute> attributes;
    std::istringstream description(nxhost::describePart(*printable));
    const std::string prefix = std::string("    [") + kAttributeCategory + "] ";
    const std::string stringMark = " (string)";
    for (std::string line; std::getline(description, line);) {
        // Lines without the bracketed indent are other parts of the description and are skipped
        // silently.
        if (line.rfind("    [", 0) != 0) continue;
        if (line.rfind(prefix, 0) != 0 || line.size() < stringMark.size() ||
            line.compare(line.size() - stringMark.size(), stringMark.size(), stringMark) != 0) {
            ADD_FAILURE() << "not a project string attribute: " << line;
            continue;
        }
        const std::string entry = line.substr(prefix.size(), line.size() - prefix.size() - stringMark.size());
        const std::size_t equals = entry.find(" = \"");
        if (equals == std::string::npos || entry.back() != '"') {
            ADD_FAILURE() << "unreadable attribute line: " << line;
            continue;
        }
        // E.g. entry `A = "B"`: size 7, equals 1, value substr(5, 1) is B, which drops the closing
        // quote.
        attributes.push_back({entry.substr(0, equals), entry.substr(equals + 4, entry.size() - equals - 5)});
    }
    return attributes;
}

std::vector<std::string> ProjectInitTest::partsOpenedBesidesTheWorkPart() const {
    std::vector<std::string> opened;
    for (const nxhost::HostEvent& event : nxhost::eventsOf(nxhost::EventKind::PartOpened))
        if (event.text != formerWorkPart_) opened.push_back(event.text);
    return opened;
}

std::string ProjectInitTest::closedWith() {
    const auto closed = nxhost::eventsOf(nxhost::EventKind::DialogClosed);
    // Two closes give an empty string, just as none does.
    return closed.size() == 1 ? closed[0].text : std::string();
}

}  // namespace zentrik::testing
