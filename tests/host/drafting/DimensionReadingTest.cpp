// A drawing dimension as a user reads it: text before, symbol, value, tolerance, text after.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "HostTest.hxx"
#include "TestGeometry.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/Annotations/AnnotationManager.hxx"
#include "NXOpen/Annotations/AppendedText.hxx"
#include "NXOpen/Annotations/Dimension.hxx"
#include "nxhost/Drafting.hxx"
#include "uf/uf.h"
#include "uf/uf_drf.h"

namespace {

using namespace NXOpen;
using namespace NXOpen::Annotations;
using nxhost::testing::HostTest;

// Fixture that makes dimensions in one scratch part and rewrites their drafting preferences, so a
// test can compare the text the host reads out.
class DimensionReading : public HostTest {
protected:
    // The part is created on the first call only, so every dimension made in one test lands in the
    // same millimetre part. Each dimension is placed at the origin with an empty name and the
    // given subtype and size.
    Dimension& make(int subtype, double size) {
        if (part_ == nullptr) part_ = Session::GetSession()->Parts()->NewDisplay(scratch_.file("reading.prt"), BasePart::UnitsMillimeters);
        return nxhost::createDimension(*part_, {subtype, size, {0, 0, 0}, ""});
    }
    // Changes preference entries the way a command does: read whole, change, write whole.
    static void set(Dimension& dimension, const std::vector<std::pair<int, int>>& integers,
                    const std::vector<std::pair<int, double>>& reals, const char* radius = nullptr, const char* diameter = nullptr) {
        // The arrays take the full preference set that ask fills, so entries not listed in
        // integers or reals are written back with the values they already had.
        int mpi[UF_DRF_OBJECT_INTEGER_PREFERENCES];
        double mpr[UF_DRF_OBJECT_REAL_PREFERENCES];
        char radiusText[UF_DRF_SYMBOL_TEXT_BUFSIZE];
        char diameterText[UF_DRF_SYMBOL_TEXT_BUFSIZE];
        // UF calls need an initialized session, which is ended again after the write.
        ASSERT_EQ(UF_initialize(), 0);
        ASSERT_EQ(UF_DRF_ask_object_preferences(dimension.Tag(), mpi, mpr, radiusText, diameterText), 0);
        // Pairs are (index, value); if an index appears twice, the later pair wins.
        for (const auto& [index, value] : integers) mpi[index] = value;
        for (const auto& [index, value] : reals) mpr[index] = value;
        // snprintf cuts text longer than the buffer and always ends it with a terminator, so an
        // overlong symbol is stored shortened.
        if (radius) std::snprintf(radiusText, sizeof radiusText, "%s", radius);
        if (diameter) std::snprintf(diameterText, sizeof diameterText, "%s", diameter);
        EXPECT_EQ(UF_DRF_set_object_preferences(dimension.Tag(), mpi, mpr, radiusText, diameterText), 0);
        UF_terminate();
    }

private:
    nxhost::testing::ScratchDir scratch_;
    Part* part_ = nullptr;
};

TEST_F(DimensionReading, ToleranceTypesAsTheDrawingShowsThem) {
    // Each case writes type straight into mpi[6], decimals into mpi[4], and upper and lower
    // tolerance into mpr[24] and mpr[25]. Traced from the expected texts: type 2 prints the limits
    // low then high (30-0.02=29.98, 30+0.05=30.05), type 3 high over low, type 10 high first at
    // three decimals and type 11 low over high. Signs stay as given, and type 1 ignores both
    // tolerances. In the last case the upper 0.00004 at four decimals rounds to nothing and reads
    // as 0.
    const struct {
        int type;  // mpi[6]: type + 1
        double upper;
        double lower;
        int decimals;
        const char* reads;
    } cases[] = {
        {1, 0.1, -0.1, 2, "Ø30"},
        {2, 0.05, -0.02, 2, "Ø29.98-30.05"},
        {3, 0.05, -0.02, 2, "Ø30.05/29.98"},
        {4, 0.02, -0.02, 2, "Ø30 ±0.02"},
        {5, 0.2, -0.05, 2, "Ø30 +0.20/-0.05"},
        {5, -0.2, 0.05, 2, "Ø30 -0.20/+0.05"},
        {6, 0.05, 0, 2, "Ø30 +0.05/0"},
        {7, 0, -0.1, 1, "Ø30 0/-0.1"},
        {8, 0, 0, 2, "[Ø30]"},
        {9, 0, 0, 2, "(Ø30)"},
        {10, 0.05, -0.02, 3, "Ø30.050-29.980"},
        {11, 0.05, -0.02, 2, "Ø29.98/30.05"},
        {6, 0.00004, 0, 4, "Ø30 0/0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reads);
        // A fresh dimension per case keeps settings from an earlier case from carrying over; all
        // of them share the part from make.
        Dimension& dimension = make(UF_dim_diameter_subtype, 30);
        set(dimension, {{6, c.type}, {4, c.decimals}}, {{24, c.upper}, {25, c.lower}});
        EXPECT_EQ(nxhost::dimensionReading(dimension), c.reads);
    }
}

// mpi[17] and mpi[18] get the radius and diameter kinds, with user symbol texts "SR" and "2-S<o>".
// Going by the expected readings, radius kind 1 gives R, 2 no symbol and 3 the user text, and
// diameter kind 1 gives Ø. Diameter kind 3 gives the user text with <o> read as Ø. A hole with
// diameter kind 2 reads with no symbol, a horizontal shows none whatever the kinds, and an angular
// gets a trailing degree sign.
TEST_F(DimensionReading, SymbolsByKindAndSubtype) {
    const struct {
        int subtype;
        int radiusKind;
        int diameterKind;
        const char* reads;
    } cases[] = {
        {UF_dim_radius_subtype, 1, 3, "R12"},
        {UF_dim_radius_subtype, 2, 1, "12"},
        {UF_dim_radius_subtype, 3, 1, "SR12"},
        {UF_dim_diameter_subtype, 3, 1, "Ø12"},
        {UF_dim_diameter_subtype, 1, 3, "2-SØ12"},
        {UF_dim_hole_subtype, 1, 2, "12"},
        {UF_dim_cylindrical_subtype, 1, 3, "2-SØ12"},
        {UF_dim_horizontal_subtype, 3, 3, "12"},
        {UF_dim_angular_subtype, 3, 3, "12°"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reads);
        Dimension& dimension = make(c.subtype, 12);
        set(dimension, {{17, c.radiusKind}, {18, c.diameterKind}}, {}, "SR", "2-S<o>");
        EXPECT_EQ(nxhost::dimensionReading(dimension), c.reads);
    }
}

// The before text, symbol and value, fit, and each line of after text are joined with single
// spaces. Limit and fit shows H7 after the value although no deviation or grade was set here, and
// the after-text markup appears as written.
TEST_F(DimensionReading, AppendedTextStandsBeforeAndAfter) {
    Dimension& dimension = make(UF_dim_diameter_subtype, 30);
    std::unique_ptr<AppendedText> text(Session::GetSession()->Parts()->Work()->Annotations()->NewAppendedText());
    text->SetBeforeText({"2X"});
    text->SetAfterText({"<RH7!g6>", "THRU"});
    dimension.SetAppendedText(text.get());
    dimension.SetToleranceType(ToleranceTypeLimitAndFit);
    EXPECT_EQ(nxhost::dimensionReading(dimension), "2X Ø30 H7 <RH7!g6> THRU");
}

}  // namespace
