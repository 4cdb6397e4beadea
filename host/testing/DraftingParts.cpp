/*
 * Writes and opens drafting test parts. writeDimensionPart and writeDraftingSamplePart build their
 * parts through writeNewPart, so the part is saved and closed and the session's display and work
 * parts stay as they were. openWorkPart opens a written file for a test.
 * expectDraftingSectionRefused writes a raw JSON part file with a given drafting section and
 * checks that opening it fails with the expected reason.
 */
#include "DraftingParts.hxx"
#include "NewPartFile.hxx"

#include <memory>

#include <gtest/gtest.h>

#include "NXOpen/NXException.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/Annotations/AnnotationManager.hxx"
#include "NXOpen/Annotations/AppendedText.hxx"
#include "NXOpen/Annotations/Dimension.hxx"
#include "TempInstall.hxx"

#ifndef NXHOST_EXAMPLES_DIR
#define NXHOST_EXAMPLES_DIR "examples"
#endif

namespace nxhost::testing {

void expectDraftingSectionRefused(const std::string& path, const std::string& section, const std::string& reason) {
    SCOPED_TRACE(section);
    // The section text is spliced unescaped into a fixed JSON envelope, so it must itself be a
    // JSON value; for example, section {} ends the file with "drafting":{}}}.
    writeFile(path, R"({"format":"nxhost-part","version":1,"units":"millimeters","sections":{"drafting":)" + section + "}}");
    try {
        NXOpen::Session::GetSession()->Parts()->Open(path);
        // This line is reached only when Open returns normally. Only an NXException counts as a
        // refusal; any other exception leaves this function.
        ADD_FAILURE() << "the part was opened";
    } catch (const NXOpen::NXException& e) {
        EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
}

void writeDimensionPart(const std::string& path, const std::vector<DimensionSpec>& dimensions, int units) {
    writeNewPart(path, units, [&](NXOpen::Part& part) {
        for (const DimensionSpec& spec : dimensions) createDimension(part, spec);
    });
}

NXOpen::Part& openWorkPart(const std::string& path) {
    NXOpen::PartCollection* parts = NXOpen::Session::GetSession()->Parts();
    // A file that opens as a BasePart other than a Part becomes an NXException here rather than a
    // null reference.
    auto* part = dynamic_cast<NXOpen::Part*>(parts->Open(path));
    if (part == nullptr) throw NXOpen::NXException(1020, path + " is not a part");
    parts->SetDisplay(part);
    return *part;
}

void writeDraftingSamplePart(const std::string& path) {
    writeNewPart(path, 1, [](NXOpen::Part& part) {
        createDimension(part, {UF_dim_diameter_subtype, 30, {120, 80, 0}, "D30"});
        createDimension(part, {UF_dim_horizontal_subtype, 80, {100, 20, 0}, "W80"});
        createDimension(part, {UF_dim_radius_subtype, 12, {60, 40, 0}, "R12"});
        NXOpen::Annotations::Dimension& hole = createDimension(part, {UF_dim_hole_subtype, 25, {150, 60, 0}, "H25"});
        // This unique_ptr owns the appended text and deletes it when the lambda returns, after the
        // hole dimension has been given it.
        std::unique_ptr<NXOpen::Annotations::AppendedText> text(part.Annotations()->NewAppendedText());
        text->SetAfterText({"MAX"});
        hole.SetAppendedText(text.get());
        createDimension(part, {UF_dim_cylindrical_subtype, 600, {40, 120, 0}, "C600"});
    });
}

std::string draftingSamplePath() { return std::string(NXHOST_EXAMPLES_DIR) + "/drafting/dimensions.prt"; }

}  // namespace nxhost::testing
