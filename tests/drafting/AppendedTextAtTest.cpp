// One place of a dimension's appended text: replaced by one line or added, the other place kept.
#include <memory>
#include <string>
#include <vector>

#include "DraftingParts.hxx"
#include "HostTest.hxx"
#include "TestGeometry.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/Annotations/AnnotationManager.hxx"
#include "NXOpen/Annotations/AppendedText.hxx"
#include "NXOpen/Annotations/Dimension.hxx"
#include "drafting/annotation/AppendedTextAt.hpp"
#include "nxhost/Drafting.hxx"
#include "uf/uf.h"
#include "uf/uf_drf.h"

namespace {

using Texts = std::vector<std::string>;
using NXOpen::Annotations::AppendedText;
using NXOpen::Annotations::Dimension;

// Turns the host's NXString lines into std::string so that whole lists compare with EXPECT_EQ.
Texts texts(const std::vector<NXOpen::NXString>& lines) {
    Texts result;
    for (const NXOpen::NXString& line : lines) result.push_back(line.str());
    return result;
}

class AppendedTextAtTest : public nxhost::testing::HostTest {
protected:
    // Each call writes and opens a new part, so every case starts from one diameter dimension of
    // 30 carrying just the given before and after lines.
    Dimension& dimensionWith(const Texts& before, const Texts& after) {
        // ++parts_ gives drawing1.prt, drawing2.prt and so on, one fresh file per call.
        const std::string path = scratch_.file("drawing" + std::to_string(++parts_) + ".prt");
        nxhost::testing::writeDimensionPart(path, {});
        NXOpen::Part& part = nxhost::testing::openWorkPart(path);
        Dimension& dimension = nxhost::createDimension(part, {UF_dim_diameter_subtype, 30, {0, 0, 0}, "D"});
        std::unique_ptr<AppendedText> text(part.Annotations()->NewAppendedText());
        text->SetBeforeText({before.begin(), before.end()});
        text->SetAfterText({after.begin(), after.end()});
        // The unique_ptr frees the text object when this function returns, after it has been set
        // on the dimension.
        dimension.SetAppendedText(text.get());
        return dimension;
    }
    static Texts before(const Dimension& dimension) {
        std::unique_ptr<AppendedText> text(dimension.GetAppendedText());
        // A dimension without appended text reads as an empty list.
        return text ? texts(text->GetBeforeText()) : Texts{};
    }
    static Texts after(const Dimension& dimension) {
        std::unique_ptr<AppendedText> text(dimension.GetAppendedText());
        return text ? texts(text->GetAfterText()) : Texts{};
    }

private:
    nxhost::testing::ScratchDir scratch_;
    int parts_ = 0;
};

TEST_F(AppendedTextAtTest, ThePlaceGetsOneLineAndTheOtherPlaceStays) {
    const struct {
        const char* name;
        Texts before;
        Texts after;
        const char* text;
        int location;
        Texts beforeWritten;
        Texts afterWritten;
    } cases[] = {
        {"before added", {}, {"<RH7!g6>"}, "2X", UF_DRF_APPENDED_TEXT_BEFORE, {"2X"}, {"<RH7!g6>"}},
        {"after added", {"2X"}, {}, "THRU", UF_DRF_APPENDED_TEXT_AFTER, {"2X"}, {"THRU"}},
        {"before replaced", {"4X", "EQ SP"}, {"MAX"}, "2X", UF_DRF_APPENDED_TEXT_BEFORE, {"2X"}, {"MAX"}},
        {"after replaced", {}, {"MAX", "2 PLACES"}, "THRU", UF_DRF_APPENDED_TEXT_AFTER, {}, {"THRU"}},
        {"on a dimension without text", {}, {}, "2X", UF_DRF_APPENDED_TEXT_BEFORE, {"2X"}, {}},
        {"an empty text writes nothing", {"4X"}, {"MAX"}, "", UF_DRF_APPENDED_TEXT_BEFORE, {"4X"}, {"MAX"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dimension& dimension = dimensionWith(c.before, c.after);
        // A UF session stays open for the call and for the reads after it.
        nxhost::testing::UfSession uf;
        // The call returns zero in every case, including the empty text that writes nothing. For
        // example, "before replaced" turns {4X, EQ SP} into {2X} and leaves MAX after.
        EXPECT_EQ(zentrik::setAppendedTextAt(dimension.Tag(), c.text, c.location), 0);
        EXPECT_EQ(before(dimension), c.beforeWritten);
        EXPECT_EQ(after(dimension), c.afterWritten);
    }
}

TEST_F(AppendedTextAtTest, ATagThatIsNoDimensionIsAnsweredWithTheHostsCode) {
    Dimension& dimension = dimensionWith({"4X"}, {});
    nxhost::testing::UfSession uf;
    // A null tag is answered with 0, and a tag that is not a dimension with some nonzero host
    // code. Location 7, neither before nor after, gets the bad-third-parameter code.
    EXPECT_EQ(zentrik::setAppendedTextAt(NULL_TAG, "2X", UF_DRF_APPENDED_TEXT_BEFORE), 0);
    EXPECT_NE(zentrik::setAppendedTextAt(dimension.Tag() + 1000, "2X", UF_DRF_APPENDED_TEXT_BEFORE), 0);
    EXPECT_EQ(zentrik::setAppendedTextAt(dimension.Tag(), "2X", 7), UF_err_bad_parameter_number_3);
    // None of the three calls changed the dimension's before text.
    EXPECT_EQ(before(dimension), Texts{"4X"});
}

}  // namespace
