// Appended text of a dimension through the object interface: copies handed out and written back,
// and the appended-text editor builder.
#include <memory>

#include "HostTest.hxx"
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

namespace {

using namespace NXOpen;
using namespace NXOpen::Annotations;
using nxhost::testing::HostTest;
using Lines = std::vector<NXString>;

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
    Dimension& dimension = nxhost::createDimension(part, {UF_dim_diameter_subtype, 30});
    EXPECT_EQ(dimension.GetAppendedText(), nullptr);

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
    EXPECT_EQ(std::unique_ptr<AppendedText>(dimension.GetAppendedText())->GetAfterText(), Lines{"<RH7!g6>"});
    dimension.SetAppendedText(copy.get());
    EXPECT_EQ(std::unique_ptr<AppendedText>(dimension.GetAppendedText())->GetAfterText(),
              (Lines{"<RH7!g6>MAX", "second"}));

    // Empty lines still count as text; no lines at all is no appended text.
    text->SetAfterText({""});
    dimension.SetAppendedText(text.get());
    EXPECT_NE(std::unique_ptr<AppendedText>(dimension.GetAppendedText()), nullptr);
    text->SetAfterText({});
    dimension.SetAppendedText(text.get());
    EXPECT_EQ(dimension.GetAppendedText(), nullptr);

    EXPECT_THROW(dimension.SetAppendedText(nullptr), NXException);
}

TEST_F(AppendedTextTest, TheEditorBuilderStartsFromTheDimensionAndCommitsBothSides) {
    Part& part = newPart("b.prt");
    Dimension& dimension = nxhost::createDimension(part, {UF_dim_radius_subtype, 8});
    std::unique_ptr<AppendedText> text(part.Annotations()->NewAppendedText());
    text->SetBeforeText({"old before"});
    text->SetAfterText({"old after"});
    dimension.SetAppendedText(text.get());

    AppendedTextEditorBuilder* builder = part.Dimensions()->CreateAppendedTextEditorBuilder(&dimension);
    EXPECT_EQ(nxhost::openBuilderCount(), 1);
    EXPECT_EQ(builder->AppendedTextBuilder()->GetBefore(), Lines{"old before"});
    EXPECT_EQ(builder->AppendedTextBuilder()->GetAfter(), Lines{"old after"});
    builder->AppendedTextBuilder()->SetBefore({"4X"});
    builder->AppendedTextBuilder()->SetAfter({""});
    EXPECT_EQ(std::unique_ptr<AppendedText>(dimension.GetAppendedText())->GetBeforeText(), Lines{"old before"})
        << "nothing changes before the commit";
    EXPECT_EQ(builder->Commit(), &dimension);
    builder->Destroy();
    EXPECT_EQ(nxhost::openBuilderCount(), 0);

    std::unique_ptr<AppendedText> now(dimension.GetAppendedText());
    EXPECT_EQ(now->GetBeforeText(), Lines{"4X"});
    EXPECT_EQ(now->GetAfterText(), Lines{""});
    EXPECT_TRUE(part.IsModified());
}

TEST_F(AppendedTextTest, TheEditorRefusesForeignMissingAndDeadDimensions) {
    Part& first = newPart("c.prt");
    Dimension& foreign = nxhost::createDimension(first, {});
    Part& second = newPart("d.prt");
    Dimension& own = nxhost::createDimension(second, {});
    EXPECT_THROW(second.Dimensions()->CreateAppendedTextEditorBuilder(&foreign), NXException);
    EXPECT_THROW(second.Dimensions()->CreateAppendedTextEditorBuilder(nullptr), NXException);

    AppendedTextEditorBuilder* builder = second.Dimensions()->CreateAppendedTextEditorBuilder(&own);
    builder->AppendedTextBuilder()->SetAfter({"late"});
    Session::GetSession()->Parts()->Close(&second);
    EXPECT_THROW(builder->Commit(), NXException);
    builder->Destroy();
    EXPECT_EQ(nxhost::openBuilderCount(), 0);
}

TEST_F(AppendedTextTest, AnUndestroyedBuilderIsCounted) {
    Part& part = newPart("e.prt");
    Dimension& dimension = nxhost::createDimension(part, {});
    std::unique_ptr<AppendedTextEditorBuilder, void (*)(AppendedTextEditorBuilder*)> builder(
        part.Dimensions()->CreateAppendedTextEditorBuilder(&dimension), [](AppendedTextEditorBuilder* b) { b->Destroy(); });
    nxhost::injectFault("AppendedTextEditorBuilder::Commit", nxhost::FaultKind::StandardException);
    EXPECT_THROW(builder->Commit(), std::runtime_error);
    EXPECT_EQ(nxhost::openBuilderCount(), 1);
    builder.reset();
    EXPECT_EQ(nxhost::openBuilderCount(), 0);
}

}  // namespace
