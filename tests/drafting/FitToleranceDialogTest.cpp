/*
 * Helpers for the fit-tolerance dialog tests. SetUp writes the drafting sample part to a scratch
 * file and opens it as the work part, and reopenSample resets the session and does the same again.
 * Queued "show" actions record looks at blocks, and shownList, shown and shownNumber pick one look
 * by occurrence, then narrow its property from a list to one string to a number. dimension finds a
 * dimension of the current work part by name, and textAfter and setTextAfter read and replace its
 * appended after-text through it.
 */
#include "FitToleranceDialogTest.hxx"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "DraftingParts.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/Annotations/AnnotationManager.hxx"
#include "NXOpen/Annotations/AppendedText.hxx"
#include "NXOpen/Annotations/DimensionCollection.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ShownBlocks.hxx"

namespace fittest {

namespace {
// The scripted user's looks at the block, in the order they were taken.
std::vector<const nxhost::ShownBlock*> looksAt(const std::string& block) {
    std::vector<const nxhost::ShownBlock*> looks;
    // Blocks are matched by exact id, and the looks keep the order of shownBlocks.
    for (const nxhost::ShownBlock& look : nxhost::shownBlocks())
        if (look.id == block) looks.push_back(&look);
    return looks;
}
}  // namespace

// No padding is added: row 2, column 3 gives 2 * 22 + 3 = 47, so "button047", while row 0, column
// 5 gives "button05".
std::string gridButton(int row, int column) { return "button0" + std::to_string(row * 22 + column); }

void FitToleranceDialogTest::SetUp() {
    PluginTest::SetUp();
    // The path is kept in samplePath_ so reopenSample can write and open the same file again.
    samplePath_ = scratch().file("dimensions.prt");
    nxhost::testing::writeDraftingSamplePart(samplePath_);
    nxhost::testing::openWorkPart(samplePath_);
}

void FitToleranceDialogTest::reopenSample() {
    // The session is reset first, so the rewritten sample is opened in a fresh session and not in
    // the one that already holds the part.
    nxhost::resetSession();
    nxhost::testing::writeDraftingSamplePart(samplePath_);
    nxhost::testing::openWorkPart(samplePath_);
}

void FitToleranceDialogTest::show(const std::vector<std::string>& blocks) {
    // Each block becomes its own "show" action, queued in the given order behind whatever the
    // script already holds.
    for (const std::string& block : blocks) user().add({"show", {block}});
}

std::vector<std::string> FitToleranceDialogTest::shownList(const std::string& block, const std::string& property,
                                                           int occurrence) {
    const std::vector<const nxhost::ShownBlock*> looks = looksAt(block);
    // A negative occurrence counts from the end. With 3 looks, -1 gives index 2 and -3 gives 0,
    // while -4 gives -1 and 3 gives 3, and both of those throw.
    const int index = occurrence < 0 ? static_cast<int>(looks.size()) + occurrence : occurrence;
    if (index < 0 || index >= static_cast<int>(looks.size()))
        throw std::runtime_error("block " + block + " was not shown " + std::to_string(occurrence) + " times");
    const nxhost::ShownBlock& look = *looks[static_cast<std::size_t>(index)];
    const auto found = look.properties.find(property);
    // A look that lacks the property throws instead of giving an empty list.
    if (found == look.properties.end()) throw std::runtime_error("block " + block + " has no property " + property);
    return found->second;
}

std::string FitToleranceDialogTest::shown(const std::string& block, const std::string& property, int occurrence) {
    const std::vector<std::string> values = shownList(block, property, occurrence);
    // Zero values and several values are both refused.
    if (values.size() != 1) throw std::runtime_error("block " + block + " property " + property + " is not one value");
    return values.front();
}

double FitToleranceDialogTest::shownNumber(const std::string& block, const std::string& property, int occurrence) {
    const std::string text = shown(block, property, occurrence);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod must use up the whole text: "0.005" gives 0.005, while "0.5x" stops early and throws.
    // The empty check is needed because strtod on "" leaves end on the terminator.
    if (text.empty() || *end != '\0') throw std::runtime_error(block + " " + property + " is not a number: " + text);
    return value;
}

// Gives 0 for a block that was never shown; it does not throw.
int FitToleranceDialogTest::showCount(const std::string& block) { return static_cast<int>(looksAt(block).size()); }

NXOpen::Annotations::Dimension& FitToleranceDialogTest::dimension(const std::string& name) {
    NXOpen::Part* part = NXOpen::Session::GetSession()->Parts()->Work();
    if (part == nullptr) throw std::runtime_error("no work part");
    for (NXOpen::Annotations::Dimension* candidate : part->Dimensions()->ToArray())
        if (candidate->Name().str() == name) return *candidate;
    throw std::runtime_error("no dimension " + name);
}

std::vector<std::string> FitToleranceDialogTest::textAfter(const std::string& name) {
    // The unique_ptr deletes the appended-text object when the method returns, and a null result
    // gives an empty list.
    std::unique_ptr<NXOpen::Annotations::AppendedText> text(dimension(name).GetAppendedText());
    std::vector<std::string> lines;
    if (text)
        for (const NXOpen::NXString& line : text->GetAfterText()) lines.push_back(line.str());
    return lines;
}

void FitToleranceDialogTest::setTextAfter(const std::string& name, const std::vector<std::string>& lines) {
    NXOpen::Part* part = NXOpen::Session::GetSession()->Parts()->Work();
    // The new appended text comes from the work part's annotation manager. If dimension then
    // throws for an unknown name, the unique_ptr still deletes it.
    std::unique_ptr<NXOpen::Annotations::AppendedText> text(part->Annotations()->NewAppendedText());
    std::vector<NXOpen::NXString> texts(lines.begin(), lines.end());
    text->SetAfterText(texts);
    // The new after-text replaces whatever the dimension had before, rather than adding to it.
    dimension(name).SetAppendedText(text.get());
}

}  // namespace fittest
