// Appended text of a dimension through the object interface: copies handed out and written back,
// and the appended-text editor builder.
#include <memory>

#include "HostTest.hxx"
#include "TestGeometry.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/Annotations/AnnotationManager.hxx"
#include "NXOpen/Annotations/AppendedText.hxx"
#include "NXOpen/Annotations/AppendedTextEditorBuilder.hxx"
#include "NXOpen/Annotations/Dimension.hxx"
#include "NXOpen/Annotations/DimensionCollection.hxx"
#include "nxhost/OpenBuilders.hxx"
#include "nxhost/Drafting.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"
#include "uf/uf.h"
#include "uf/uf_drf.h"

namespace {

using namespace NXOpen;
using namespace NXOpen::Annotations;
using nxhost::testing::HostTest;
using Lines = std::vector<NXString>;

// Creates each part in the fixture's scratch directory as the new display part, in millimetres.
class AppendedTextTest : public HostTest {
protected:
    Part& newPart(const std::string& name) {
        return *Session::GetSession()->Parts()->NewDisplay(scratch_.file(name), BasePart::UnitsMillimeters);
    }

private:
    nxhost::testing::ScratchDir scratch_;
};

TEST_F(AppendedTextTest, ADimensionWithoutLinesHasNoAppendedText) {
    Part& part = newPart("a.prt");
    // A fresh dimension has no appended text, and GetAppendedText answers null.
    Dimension& dimension = nxhost::createDimension(part, {UF_dim_diameter_subtype, 30});
    EXPECT_EQ(dimension.GetAppendedText(), nullptr);

    // The caller owns what NewAppendedText returns; unique_ptr releases it.
    std::unique_ptr<AppendedText> text(part.Annotations()->NewAppendedText());
    EXPECT_TRUE(text->GetBeforeText().empty());
    EXPECT_TRUE(text->GetAfterText().empty());
    text->SetAfterText({"<RH7!g6>"});
    dimension.SetAppendedText(text.get());

    // What the host hands out is a copy: changing it changes the dimension only when set back.
    std::unique_ptr<AppendedText> copy(dimension.GetAppendedText());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetAfterText(), Lines{"<RH7!g6>"});
    copy->SetAfterText({"<RH7!g6>MAX", "second"});
    // The edited copy was not set back, so the dimension still holds the single line.
    EXPECT_EQ(std::unique_ptr<AppendedText>(dimension.GetAppendedText())->GetAfterText(), Lines{"<RH7!g6>"});
    dimension.SetAppendedText(copy.get());
    EXPECT_EQ(std::unique_ptr<AppendedText>(dimension.GetAppendedText())->GetAfterText(),
              (Lines{"<RH7!g6>MAX", "second"}));

    // Empty lines still count as text; no lines at all is no appended text.
    text->SetAfterText({""});
    dimension.SetAppendedText(text.get());
    // One empty line still counts as appended text, so a copy is handed out.
    EXPECT_NE(std::unique_ptr<AppendedText>(dimension.GetAppendedText()), nullptr);
    text->SetAfterText({});
    dimension.SetAppendedText(text.get());
    EXPECT_EQ(dimension.GetAppendedText(), nullptr);

    // Null is refused with an NXException instead of clearing the text.
    EXPECT_THROW(dimension.SetAppendedText(nullptr), NXException);
}

TEST_F(AppendedTextTest, TheEditorBuilderStartsFromTheDimensionAndCommitsBothSides) {
    Part& part = newPart("b.prt");
    Dimension& dimension = nxhost::createDimension(part, {UF_dim_radius_subtype, 8});
    std::unique_ptr<AppendedText> text(part.Annotations()->NewAppendedText());
    text->SetBeforeText({"old before"});
    text->SetAfterText({"old after"});
    dimension.SetAppendedText(text.get());

    // The builder is counted as open until Destroy.
    AppendedTextEditorBuilder* builder = part.Dimensions()->CreateAppendedTextEditorBuilder(&dimension);
    EXPECT_EQ(nxhost::openBuilderCount(), 1);
    // The builder starts from the text the dimension already has.
    EXPECT_EQ(builder->AppendedTextBuilder()->GetBefore(), Lines{"old before"});
    EXPECT_EQ(builder->AppendedTextBuilder()->GetAfter(), Lines{"old after"});
    builder->AppendedTextBuilder()->SetBefore({"4X"});
    builder->AppendedTextBuilder()->SetAfter({""});
    // Edits to the builder stay there until Commit.
    EXPECT_EQ(std::unique_ptr<AppendedText>(dimension.GetAppendedText())->GetBeforeText(), Lines{"old before"})
        << "nothing changes before the commit";
    // Commit answers the dimension it edited, writes both sides and marks the part modified.
    EXPECT_EQ(builder->Commit(), &dimension);
    builder->Destroy();
    EXPECT_EQ(nxhost::openBuilderCount(), 0);

    std::unique_ptr<AppendedText> now(dimension.GetAppendedText());
    EXPECT_EQ(now->GetBeforeText(), Lines{"4X"});
    // A single empty line is kept as the after text.
    EXPECT_EQ(now->GetAfterText(), Lines{""});
    EXPECT_TRUE(part.IsModified());
}

TEST_F(AppendedTextTest, TheEditorRefusesForeignMissingAndDeadDimensions) {
    Part& first = newPart("c.prt");
    // Empty options give a default dimension; this one belongs to the first part.
    Dimension& foreign = nxhost::createDimension(first, {});
    Part& second = newPart("d.prt");
    Dimension& own = nxhost::createDimension(second, {});
    // A dimension from another part and a null dimension are both refused.
    EXPECT_THROW(second.Dimensions()->CreateAppendedTextEditorBuilder(&foreign), NXException);
    EXPECT_THROW(second.Dimensions()->CreateAppendedTextEditorBuilder(nullptr), NXException);

    AppendedTextEditorBuilder* builder = second.Dimensions()->CreateAppendedTextEditorBuilder(&own);
    builder->AppendedTextBuilder()->SetAfter({"late"});
    Session::GetSession()->Parts()->Close(&second);
    // Once the part is closed, Commit throws, but the builder still has to be destroyed to bring
    // the count back to 0.
    EXPECT_THROW(builder->Commit(), NXException);
    builder->Destroy();
    EXPECT_EQ(nxhost::openBuilderCount(), 0);
}

TEST_F(AppendedTextTest, AnUndestroyedBuilderIsCounted) {
    Part& part = newPart("e.prt");
    Dimension& dimension = nxhost::createDimension(part, {});
    // Destroy serves as the deleter, so the builder is destroyed even when an assertion ends the
    // test early.
    std::unique_ptr<AppendedTextEditorBuilder, void (*)(AppendedTextEditorBuilder*)> builder(
        part.Dimensions()->CreateAppendedTextEditorBuilder(&dimension), [](AppendedTextEditorBuilder* b) { b->Destroy(); });
    nxhost::injectFault("AppendedTextEditorBuilder::Commit", nxhost::FaultKind::StandardException);
    // The injected fault makes Commit throw a standard exception instead of an NXException; the
    // builder stays open until reset.
    EXPECT_THROW(builder->Commit(), std::runtime_error);
    EXPECT_EQ(nxhost::openBuilderCount(), 1);
    builder.reset();
    EXPECT_EQ(nxhost::openBuilderCount(), 0);
}

TEST_F(AppendedTextTest, ProceduralCallsHandOutTheEntriesAndReplaceThemWhole) {
    // The procedural UF_DRF calls below run during this UfSession's lifetime.
    nxhost::testing::UfSession uf;
    Part& part = newPart("f.prt");
    Dimension& dimension = nxhost::createDimension(part, {UF_dim_radius_subtype, 8});
    int count = -1;
    UF_DRF_appended_text_p_t entries = nullptr;
    // With no text the call answers count 0 and null entries, and allocates nothing.
    ASSERT_EQ(UF_DRF_ask_appended_text(dimension.Tag(), &count, &entries), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(entries, nullptr);
    EXPECT_EQ(nxhost::outstandingAllocations(), 0u) << "nothing is handed out for no text";

    std::unique_ptr<AppendedText> text(part.Annotations()->NewAppendedText());
    text->SetBeforeText({"2X"});
    text->SetAfterText({"MAX", "TYP"});
    dimension.SetAppendedText(text.get());
    ASSERT_EQ(UF_DRF_ask_appended_text(dimension.Tag(), &count, &entries), 0);
    // One entry per place that holds text, before first and then after.
    ASSERT_EQ(count, 2);
    EXPECT_EQ(entries[0].location, UF_DRF_APPENDED_TEXT_BEFORE);
    ASSERT_EQ(entries[0].num_lines, 1);
    EXPECT_STREQ(entries[0].text[0], "2X");
    EXPECT_EQ(entries[1].location, UF_DRF_APPENDED_TEXT_AFTER);
    ASSERT_EQ(entries[1].num_lines, 2);
    EXPECT_STREQ(entries[1].text[1], "TYP");

    // Change the text after to one line and write the entries back, as an editing command does.
    char line[] = "SR5";
    char* lines[] = {line};
    // The before entry is reused as handed out; the after entry is replaced by one line held on
    // the stack.
    UF_DRF_appended_text_t changed[] = {entries[0], {UF_DRF_APPENDED_TEXT_AFTER, 1, lines}};
    ASSERT_EQ(UF_DRF_set_appended_text(dimension.Tag(), 2, changed), 0);
    // The handed-out entries are freed only after the set, so entries[0]'s lines are still valid
    // when passed; each entry's lines go back first, then the array.
    for (int i = 0; i < count; ++i) UF_free_string_array(entries[i].num_lines, entries[i].text);
    UF_free(entries);
    std::unique_ptr<AppendedText> now(dimension.GetAppendedText());
    EXPECT_EQ(now->GetBeforeText(), Lines{"2X"});
    EXPECT_EQ(now->GetAfterText(), Lines{"SR5"});

    // Only the places given keep text.
    UF_DRF_appended_text_t afterOnly[] = {{UF_DRF_APPENDED_TEXT_AFTER, 1, lines}};
    // Setting only the after place clears the before text.
    ASSERT_EQ(UF_DRF_set_appended_text(dimension.Tag(), 1, afterOnly), 0);
    EXPECT_TRUE(std::unique_ptr<AppendedText>(dimension.GetAppendedText())->GetBeforeText().empty());
    // Count 0 with null entries removes the appended text altogether.
    ASSERT_EQ(UF_DRF_set_appended_text(dimension.Tag(), 0, nullptr), 0);
    EXPECT_EQ(dimension.GetAppendedText(), nullptr);
}

TEST_F(AppendedTextTest, MalformedEntriesChangeNothing) {
    nxhost::testing::UfSession uf;
    Part& part = newPart("g.prt");
    Dimension& dimension = nxhost::createDimension(part, {});
    char line[] = "kept";
    char* lines[] = {line};
    char* missing[] = {nullptr};
    UF_DRF_appended_text_t keep[] = {{UF_DRF_APPENDED_TEXT_AFTER, 1, lines}};
    // The baseline that every refused case must leave untouched: no before text and the after line
    // "kept".
    ASSERT_EQ(UF_DRF_set_appended_text(dimension.Tag(), 1, keep), 0);

    const struct {
        const char* what;
        std::vector<UF_DRF_appended_text_t> entries;
    } cases[] = {
        {"a place named twice", {{UF_DRF_APPENDED_TEXT_BEFORE, 1, lines}, {UF_DRF_APPENDED_TEXT_BEFORE, 1, lines}}},
        {"an unknown place", {{0, 1, lines}}},
        {"a place beyond the known ones", {{3, 1, lines}}},
        {"a negative line count", {{UF_DRF_APPENDED_TEXT_AFTER, -1, lines}}},
        {"lines without text", {{UF_DRF_APPENDED_TEXT_AFTER, 1, nullptr}}},
        {"a null line", {{UF_DRF_APPENDED_TEXT_BEFORE, 1, missing}}},
    };
    // Each malformed list is refused as a bad third parameter, and the dimension keeps its
    // baseline.
    for (const auto& malformed : cases) {
        EXPECT_EQ(UF_DRF_set_appended_text(dimension.Tag(), static_cast<int>(malformed.entries.size()), malformed.entries.data()),
                  UF_err_bad_parameter_number_3)
            << malformed.what;
        std::unique_ptr<AppendedText> now(dimension.GetAppendedText());
        ASSERT_NE(now, nullptr) << malformed.what;
        EXPECT_TRUE(now->GetBeforeText().empty()) << malformed.what;
        EXPECT_EQ(now->GetAfterText(), Lines{"kept"}) << malformed.what;
    }
    // A null array with a nonzero count is a bad third parameter, and a negative count a bad
    // second one; a part's tag is not a drafting object.
    EXPECT_EQ(UF_DRF_set_appended_text(dimension.Tag(), 1, nullptr), UF_err_bad_parameter_number_3);
    EXPECT_EQ(UF_DRF_set_appended_text(dimension.Tag(), -1, keep), UF_err_bad_parameter_number_2);
    EXPECT_EQ(UF_DRF_set_appended_text(part.Tag(), 1, keep), UF_DRF_err_not_drafting_object);
}

}  // namespace
