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
#include "nxhost/HostEvents.hxx"
#include "nxhost/HostSession.hxx"

namespace fittest {

namespace {
// Where a quoted property value ends: at a quote followed by the next " Name=", by the focus
// remark or by the end of the printed line (values may hold line feeds, never quotes).
std::string::size_type quotedValueEnd(const std::string& text, std::string::size_type from) {
    for (std::string::size_type quote = text.find('"', from); quote != std::string::npos; quote = text.find('"', quote + 1)) {
        const std::string::size_type next = quote + 1;
        if (next == text.size() || text.compare(next, 2, " (") == 0) return quote;
        if (text[next] != ' ') continue;
        std::string::size_type name = next + 1;
        while (name < text.size() && std::isalpha(static_cast<unsigned char>(text[name]))) ++name;
        if (name > next + 1 && name < text.size() && text[name] == '=') return quote;
    }
    throw std::runtime_error("unterminated value in: " + text);
}
}  // namespace

std::string gridButton(int row, int column) { return "button0" + std::to_string(row * 22 + column); }

void FitToleranceDialogTest::SetUp() {
    PluginTest::SetUp();
    samplePath_ = scratch().file("dimensions.prt");
    nxhost::testing::writeDraftingSamplePart(samplePath_);
    nxhost::testing::openWorkPart(samplePath_);
}

void FitToleranceDialogTest::reopenSample() {
    nxhost::resetSession();
    nxhost::testing::writeDraftingSamplePart(samplePath_);
    nxhost::testing::openWorkPart(samplePath_);
}

void FitToleranceDialogTest::show(const std::vector<std::string>& blocks) {
    for (const std::string& block : blocks) user().add({"show", {block}});
}

std::string FitToleranceDialogTest::shown(const std::string& block, const std::string& property, int occurrence) {
    std::vector<std::string> texts;
    for (const nxhost::HostEvent& event : nxhost::eventsOf(nxhost::EventKind::BlockProperties))
        if (event.title == block) texts.push_back(event.text);
    const int index = occurrence < 0 ? static_cast<int>(texts.size()) + occurrence : occurrence;
    if (index < 0 || index >= static_cast<int>(texts.size()))
        throw std::runtime_error("block " + block + " was not shown " + std::to_string(occurrence) + " times");
    const std::string& text = texts[static_cast<std::size_t>(index)];
    const std::string key = " " + property + "=";
    const std::string::size_type at = text.find(key);
    if (at == std::string::npos) throw std::runtime_error("no property " + property + " in: " + text);
    const std::string::size_type start = at + key.size();
    if (text.compare(start, 1, "\"") == 0) return text.substr(start + 1, quotedValueEnd(text, start + 1) - start - 1);
    return text.substr(start, text.find(' ', start) - start);
}

double FitToleranceDialogTest::shownNumber(const std::string& block, const std::string& property, int occurrence) {
    const std::string text = shown(block, property, occurrence);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0') throw std::runtime_error(block + " " + property + " is not a number: " + text);
    return value;
}

int FitToleranceDialogTest::showCount(const std::string& block) {
    int count = 0;
    for (const nxhost::HostEvent& event : nxhost::eventsOf(nxhost::EventKind::BlockProperties))
        if (event.title == block) ++count;
    return count;
}

NXOpen::Annotations::Dimension& FitToleranceDialogTest::dimension(const std::string& name) {
    NXOpen::Part* part = NXOpen::Session::GetSession()->Parts()->Work();
    if (part == nullptr) throw std::runtime_error("no work part");
    for (NXOpen::Annotations::Dimension* candidate : part->Dimensions()->ToArray())
        if (candidate->Name().str() == name) return *candidate;
    throw std::runtime_error("no dimension " + name);
}

std::vector<std::string> FitToleranceDialogTest::textAfter(const std::string& name) {
    std::unique_ptr<NXOpen::Annotations::AppendedText> text(dimension(name).GetAppendedText());
    std::vector<std::string> lines;
    if (text)
        for (const NXOpen::NXString& line : text->GetAfterText()) lines.push_back(line.str());
    return lines;
}

void FitToleranceDialogTest::setTextAfter(const std::string& name, const std::vector<std::string>& lines) {
    NXOpen::Part* part = NXOpen::Session::GetSession()->Parts()->Work();
    std::unique_ptr<NXOpen::Annotations::AppendedText> text(part->Annotations()->NewAppendedText());
    std::vector<NXOpen::NXString> texts(lines.begin(), lines.end());
    text->SetAfterText(texts);
    dimension(name).SetAppendedText(text.get());
}

}  // namespace fittest
