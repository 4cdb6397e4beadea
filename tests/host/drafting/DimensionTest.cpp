// Drawing dimensions as objects of a part: kinds, tolerance fields, saving and loading, `nxhost info`.
#include <memory>

#include "DraftingParts.hxx"
#include "TestGeometry.hxx"
#include "HostTest.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/Annotations/AnnotationManager.hxx"
#include "NXOpen/Annotations/AppendedText.hxx"
#include "NXOpen/Annotations/DimensionCollection.hxx"
#include "NXOpen/Annotations/DimensionKinds.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostSession.hxx"
#include "uf/uf.h"
#include "uf/uf_drf.h"
#include "uf/uf_obj.h"

namespace {

using namespace NXOpen;
using namespace NXOpen::Annotations;
using nxhost::DimensionSpec;
using nxhost::testing::HostTest;
using nxhost::testing::UfSession;
using nxhost::testing::readFile;
using nxhost::testing::writeFile;

// Fixture whose parts and files go in a scratch directory; newPart makes a millimetre display part
// there.
class DimensionTest : public HostTest {
protected:
    Part& newPart(const std::string& name = "drawing.prt") {
        return *Session::GetSession()->Parts()->NewDisplay(scratch_.file(name), BasePart::UnitsMillimeters);
    }
    std::string path(const std::string& name) const { return scratch_.file(name); }

private:
    nxhost::testing::ScratchDir scratch_;
};

// True when the dimension's dynamic class is Kind or derives from it.
template <typename Kind>
bool is(Dimension& dimension) {
    return dynamic_cast<Kind*>(&dimension) != nullptr;
}

// For each of nine subtypes, the new dimension has the matching class and is a RadiusDimension
// only for the radius subtype. UF reports the dimension type and that subtype, the size 12.5 is
// kept, and at the end the part holds exactly nine dimensions.
TEST_F(DimensionTest, EachKindHasItsClassAndSubtype) {
    UfSession uf;
    Part& part = newPart();
    const struct {
        int subtype;
        bool (*isKind)(Dimension&);
    } kinds[] = {
        {UF_dim_horizontal_subtype, is<HorizontalDimension>}, {UF_dim_vertical_subtype, is<VerticalDimension>},
        {UF_dim_parallel_subtype, is<ParallelDimension>},     {UF_dim_cylindrical_subtype, is<CylindricalDimension>},
        {UF_dim_perpendicular_subtype, is<PerpendicularDimension>}, {UF_dim_angular_subtype, is<AngularDimension>},
        {UF_dim_radius_subtype, is<RadiusDimension>},         {UF_dim_diameter_subtype, is<DiameterDimension>},
        {UF_dim_hole_subtype, is<HoleDimension>},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.subtype);
        Dimension& dimension = nxhost::createDimension(part, {kind.subtype, 12.5, {1, 2, 0}, "D"});
        EXPECT_TRUE(kind.isKind(dimension));
        EXPECT_EQ(is<RadiusDimension>(dimension), kind.subtype == UF_dim_radius_subtype);
        int type = 0, subtype = 0;
        ASSERT_EQ(UF_OBJ_ask_type_and_subtype(dimension.Tag(), &type, &subtype), 0);
        EXPECT_EQ(type, UF_dimension_type);
        EXPECT_EQ(subtype, kind.subtype);
        EXPECT_DOUBLE_EQ(dimension.ComputedSize(), 12.5);
    }
    EXPECT_EQ(part.Dimensions()->ToArray().size(), std::size(kinds));
}

// Subtypes 7 and 0 and radius sizes 0 and -1 each throw, and no refused call leaves a dimension
// behind in the part.
TEST_F(DimensionTest, TheHostRefusesKindsAndSizesItDoesNotMake) {
    Part& part = newPart();
    for (const DimensionSpec& spec : {DimensionSpec{7, 10}, DimensionSpec{0, 10}, DimensionSpec{UF_dim_radius_subtype, 0},
                                      DimensionSpec{UF_dim_radius_subtype, -1}})
        EXPECT_THROW(nxhost::createDimension(part, spec), NXException) << spec.subtype << " " << spec.size;
    EXPECT_TRUE(part.Dimensions()->ToArray().empty());
}

TEST_F(DimensionTest, TypeQueriesOfDeadOrUnknownObjectsFail) {
    UfSession uf;
    allowHostErrors();
    Part& part = newPart();
    const tag_t tag = nxhost::createDimension(part, {}).Tag();
    int type = 0, subtype = 0;
    // A null type pointer fails with the error for the second parameter.
    EXPECT_EQ(UF_OBJ_ask_type_and_subtype(tag, nullptr, &subtype), UF_err_bad_parameter_number_2);
    // The part's own tag has no type code, so the query fails and records exactly one HostError
    // event.
    EXPECT_EQ(UF_OBJ_ask_type_and_subtype(part.Tag(), &type, &subtype), UF_OBJ_err_type_unknown);
    EXPECT_EQ(nxhost::eventsOf(nxhost::EventKind::HostError).size(), 1u) << "an object without a type code is a gap to see";
    // Once the part is closed, the dimension's tag no longer resolves.
    Session::GetSession()->Parts()->Close(&part);
    EXPECT_EQ(UF_OBJ_ask_type_and_subtype(tag, &type, &subtype), UF_err_bad_tag);
}

// SetToleranceType(ToleranceTypeLimitAndFit) shows up as 12 in mpi[6], and writing 5 there reads
// back as ToleranceTypeBilateralTwoLines, so the API and the preference entry hold one value.
// Values -1, 12 and 13 are refused and leave the type as it was.
TEST_F(DimensionTest, ToleranceTypeIsTheSameAsThePreferenceEntry) {
    UfSession uf;
    Part& part = newPart();
    Dimension& dimension = nxhost::createDimension(part, {UF_dim_diameter_subtype, 30});
    EXPECT_EQ(dimension.GetToleranceType(), ToleranceTypeNone);
    dimension.SetToleranceType(ToleranceTypeLimitAndFit);

    // Sized for the 100 integer and 70 real entries and the 27-byte symbol texts that ask fills.
    int mpi[100];
    double mpr[70];
    char radius[27], diameter[27];
    ASSERT_EQ(UF_DRF_ask_object_preferences(dimension.Tag(), mpi, mpr, radius, diameter), 0);
    EXPECT_EQ(mpi[6], 12);
    mpi[6] = 5;  // bilateral, two lines
    ASSERT_EQ(UF_DRF_set_object_preferences(dimension.Tag(), mpi, mpr, radius, diameter), 0);
    EXPECT_EQ(dimension.GetToleranceType(), ToleranceTypeBilateralTwoLines);

    for (int notAType : {-1, 12, 13})
        EXPECT_THROW(dimension.SetToleranceType(static_cast<ToleranceType>(notAType)), NXException) << notAType;
    EXPECT_EQ(dimension.GetToleranceType(), ToleranceTypeBilateralTwoLines);
}

// A new hole dimension starts at deviation H and grade 7.
TEST_F(DimensionTest, LimitFitFieldsTakeOnlyTheStandardsValues) {
    Part& part = newPart();
    Dimension& dimension = nxhost::createDimension(part, {UF_dim_hole_subtype, 30});
    EXPECT_EQ(dimension.GetLimitFitDeviation().str(), "H");
    EXPECT_EQ(dimension.GetLimitFitGrade(), 7);

    for (const char* deviation : {"A", "CD", "JS", "ZC", "a", "js", "zc", "fg", "H"}) {
        EXPECT_NO_THROW(dimension.SetLimitFitDeviation(deviation)) << deviation;
        EXPECT_EQ(dimension.GetLimitFitDeviation().str(), deviation);
    }
    for (const char* deviation : {"", "Js", "jS", "h7", "I", "L", "HH", "zd", " H", "H "})
        EXPECT_THROW(dimension.SetLimitFitDeviation(deviation), NXException) << '"' << deviation << '"';
    EXPECT_EQ(dimension.GetLimitFitDeviation().str(), "H") << "a refused value changes nothing";

    // The accepted grades run from -1 to 18, tried at both ends and inside; -2 and 19, just
    // outside, are refused.
    for (int grade : {-1, 0, 7, 18}) {
        dimension.SetLimitFitGrade(grade);
        EXPECT_EQ(dimension.GetLimitFitGrade(), grade);
    }
    for (int grade : {-2, 19}) EXPECT_THROW(dimension.SetLimitFitGrade(grade), NXException) << grade;

    for (FitDisplayStyle style : {FitDisplayStyleSymbol, FitDisplayStyleSymbolAndTolerance, FitDisplayStyleSymbolAndLimits}) {
        dimension.SetLimitFitDisplayStyle(style);
        EXPECT_EQ(dimension.GetLimitFitDisplayStyle(), style);
    }
    // Style values -1 and 3 on either side of the three styles are refused.
    for (int style : {-1, 3}) EXPECT_THROW(dimension.SetLimitFitDisplayStyle(static_cast<FitDisplayStyle>(style)), NXException);
}

// A fault registered under the method name makes the call throw NXException with code 77; the
// grade stays at its initial 7, so the faulted call stored nothing.
TEST_F(DimensionTest, InjectedFaultsReachTheCaller) {
    Part& part = newPart();
    Dimension& dimension = nxhost::createDimension(part, {});
    nxhost::injectFault("Dimension::SetLimitFitGrade", nxhost::FaultKind::HostException, 77);
    try {
        dimension.SetLimitFitGrade(6);
        ADD_FAILURE() << "no fault";
    } catch (const NXException& e) {
        EXPECT_EQ(e.ErrorCode(), 77);
    }
    EXPECT_EQ(dimension.GetLimitFitGrade(), 7);
}

// Saves an inch part holding a limit-and-fit diameter with appended text and a radius with
// hand-set preference entries, closes it and loads it again. Every value must come back, and
// saving the unchanged part must give the same bytes.
TEST_F(DimensionTest, DimensionsAreSavedWithThePartAndLoadedWhole) {
    UfSession uf;
    const std::string file = path("saved.prt");
    {
        Part& part = *Session::GetSession()->Parts()->NewDisplay(file, BasePart::UnitsInches);
        Dimension& fit = nxhost::createDimension(part, {UF_dim_diameter_subtype, 1.25, {3, 4, 0}, "bore"});
        fit.SetToleranceType(ToleranceTypeLimitAndFit);
        fit.SetLimitFitDeviation("js");
        fit.SetLimitFitGrade(-1);
        fit.SetLimitFitDisplayStyle(FitDisplayStyleSymbolAndLimits);
        std::unique_ptr<AppendedText> text(part.Annotations()->NewAppendedText());
        text->SetBeforeText({"2X"});
        // Non-ASCII after text takes part in the round trip.
        text->SetAfterText({"<RH7!g6>MAX", "第二行"});
        fit.SetAppendedText(text.get());

        Dimension& plain = nxhost::createDimension(part, {UF_dim_radius_subtype, 0.5});
        int mpi[100];
        double mpr[70];
        char radius[27], diameter[27];
        ASSERT_EQ(UF_DRF_ask_object_preferences(plain.Tag(), mpi, mpr, radius, diameter), 0);
        mpi[4] = 3;
        mpi[17] = 3;
        mpi[55] = -8;  // an entry without a meaning here is kept as written
        mpr[24] = 0.002;
        mpr[36] = 1.75;
        // mpr[69] is the last of the 70 real entries.
        mpr[69] = 1e-9;
        std::snprintf(radius, sizeof radius, "%s", "SR");
        ASSERT_EQ(UF_DRF_set_object_preferences(plain.Tag(), mpi, mpr, radius, diameter), 0);
        // The part-file test refuses a space factor of 0, so a small positive value is used to
        // check that precision survives.
        ASSERT_EQ(UF_DRF_set_dim_appended_text_space_factor(plain.Tag(), 0.0001), 0);
        part.Save();
        Session::GetSession()->Parts()->Close(&part);
    }
    // Bytes of the first save, compared with a second save at the end.
    const std::string saved = readFile(file);

    Part& part = nxhost::testing::openWorkPart(file);
    // Dimensions come back in creation order: fit first, then plain.
    std::vector<Dimension*> dimensions = part.Dimensions()->ToArray();
    ASSERT_EQ(dimensions.size(), 2u);
    Dimension& fit = *dimensions[0];
    EXPECT_TRUE(is<DiameterDimension>(fit));
    EXPECT_EQ(fit.Name().str(), "bore");
    EXPECT_DOUBLE_EQ(fit.ComputedSize(), 1.25);
    EXPECT_EQ(fit.GetToleranceType(), ToleranceTypeLimitAndFit);
    EXPECT_EQ(fit.GetLimitFitDeviation().str(), "js");
    EXPECT_EQ(fit.GetLimitFitGrade(), -1);
    EXPECT_EQ(fit.GetLimitFitDisplayStyle(), FitDisplayStyleSymbolAndLimits);
    std::unique_ptr<AppendedText> text(fit.GetAppendedText());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetBeforeText(), std::vector<NXString>{"2X"});
    EXPECT_EQ(text->GetAfterText(), (std::vector<NXString>{"<RH7!g6>MAX", "第二行"}));
    double origin[3];
    ASSERT_EQ(UF_DRF_ask_origin(fit.Tag(), origin), 0);
    EXPECT_EQ(std::vector<double>(origin, origin + 3), (std::vector<double>{3, 4, 0}));

    Dimension& plain = *dimensions[1];
    int mpi[100];
    double mpr[70];
    char radius[27], diameter[27];
    ASSERT_EQ(UF_DRF_ask_object_preferences(plain.Tag(), mpi, mpr, radius, diameter), 0);
    EXPECT_EQ(mpi[4], 3);
    EXPECT_EQ(mpi[17], 3);
    EXPECT_EQ(mpi[55], -8);
    EXPECT_EQ(mpr[24], 0.002);
    EXPECT_EQ(mpr[36], 1.75);
    EXPECT_EQ(mpr[69], 1e-9);
    EXPECT_STREQ(radius, "SR");
    // The diameter text was never set; it keeps the value ask returned before the write, which
    // reads back as "DIA".
    EXPECT_STREQ(diameter, "DIA");
    EXPECT_EQ(nxhost::appendedTextSpaceFactor(plain), 0.0001);
    EXPECT_EQ(plain.GetAppendedText(), nullptr);

    // A freshly loaded part is unmodified, and saving it again must reproduce the saved file byte
    // for byte.
    EXPECT_FALSE(part.IsModified());
    part.Save();
    EXPECT_EQ(readFile(file), saved) << "loading and saving again gives the same file";
}

// A part written straight to file opens unmodified; moving a dimension's origin through UF marks
// it modified.
TEST_F(DimensionTest, ChangesMarkThePartModified) {
    UfSession uf;
    const std::string file = path("modified.prt");
    nxhost::testing::writeDimensionPart(file, {{UF_dim_vertical_subtype, 20}});
    Part& part = nxhost::testing::openWorkPart(file);
    EXPECT_FALSE(part.IsModified());
    const double origin[3] = {5, 5, 0};
    ASSERT_EQ(UF_DRF_set_origin(part.Dimensions()->ToArray().at(0)->Tag(), origin), 0);
    EXPECT_TRUE(part.IsModified());
}

// Each part file holds one bad drafting section, and loading must be refused with a reason
// containing the given text. Real index 70 is past the last entry, 69. A 27-character radius
// symbol is one more than the 26 that fit, grade 19 is past 18 as in the API test, and mpi[6]=14
// is refused as a tolerance type.
TEST_F(DimensionTest, PartFilesWithBadDimensionsAreRefusedWithAReason) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"dimensions":[{"kind":"oval","size":1}]})", "not a dimension kind"},
        {R"({"dimensions":[{"size":1}]})", "\"kind\" is missing"},
        {R"({"dimensions":[{"kind":"radius","size":0}]})", "size must be a positive number"},
        {R"({"dimensions":[{"kind":"radius","size":"5"}]})", "\"size\" is not a number"},
        {R"({"dimensions":[{"kind":"radius","size":5,"colour":1}]})", "unknown field \"colour\""},
        {R"({"dimensions":[{"kind":"radius","size":5,"origin":[1,2]}]})", "\"origin\" is not three numbers"},
        {R"({"dimensions":[{"kind":"radius","size":5,"limitFit":{"deviation":"Q"}}]})", "is not a fit deviation"},
        {R"({"dimensions":[{"kind":"radius","size":5,"limitFit":{"grade":19}}]})", "is not a fit grade"},
        {R"({"dimensions":[{"kind":"radius","size":5,"preferences":{"integers":{"6":14}}}]})", "mpi[6] (tolerance type)"},
        {R"({"dimensions":[{"kind":"radius","size":5,"preferences":{"reals":{"70":1}}}]})", "is not an entry"},
        {R"({"dimensions":[{"kind":"radius","size":5,"preferences":{"radiusSymbol":"123456789012345678901234567"}}]})",
         "at most 26 fit"},
        {R"({"dimensions":[{"kind":"radius","size":5,"appendedText":{"spaceFactor":0}}]})", "space factor"},
        {R"({"dimensions":[{"kind":"radius","size":5,"color":0}]})", "not in the palette"},
        {R"({"dimensions":[{"kind":"radius","size":5,"layer":257}]})", "Layer 257 does not exist"},
        {R"({"dimensions":{}})", "is not a list"},
        {R"({"notes":[]})", "unknown field \"notes\""},
    };
    // Every case reuses the same bad.prt path.
    for (const auto& [section, reason] : cases) nxhost::testing::expectDraftingSectionRefused(path("bad.prt"), section, reason);
}

// The describePart text is checked for these substrings only, not for their order. The hole shows
// its name, tag and tolerance, and the unnamed horizontal shows its default origin, colour and
// layer. Changed preference entries are listed with their meaning, including mpi[6]=12 set through
// SetToleranceType.
TEST_F(DimensionTest, InfoShowsKindToleranceTextAndChangedPreferences) {
    UfSession uf;
    Part& part = newPart();
    Dimension& fit = nxhost::createDimension(part, {UF_dim_hole_subtype, 30, {10, 20, 0}, "bore"});
    fit.SetToleranceType(ToleranceTypeLimitAndFit);
    fit.SetLimitFitDeviation("H");
    fit.SetLimitFitGrade(7);
    std::unique_ptr<AppendedText> text(part.Annotations()->NewAppendedText());
    text->SetAfterText({"<RH7!g6>"});
    fit.SetAppendedText(text.get());
    Dimension& bilateral = nxhost::createDimension(part, {UF_dim_horizontal_subtype, 42});
    int mpi[100];
    double mpr[70];
    char radius[27], diameter[27];
    ASSERT_EQ(UF_DRF_ask_object_preferences(bilateral.Tag(), mpi, mpr, radius, diameter), 0);
    mpi[6] = 5;
    mpr[24] = 0.2;
    mpr[25] = -0.05;
    ASSERT_EQ(UF_DRF_set_object_preferences(bilateral.Tag(), mpi, mpr, radius, diameter), 0);

    const std::string info = nxhost::describePart(part);
    for (const std::string& expected :
         {std::string("dimensions: 2"), "dimension:0 (tag " + std::to_string(fit.Tag()) + ") \"bore\": hole 30 at (10, 20, 0)",
          std::string("tolerance: limit and fit H7, shown as symbol"), std::string("text after: \"<RH7!g6>\""),
          std::string("mpi[6]=12 (tolerance type)"), std::string(": horizontal 42 at (0, 0, 0), colour 186, layer 1"),
          std::string("tolerance: bilateral two lines, upper 0.2, lower -0.05, 2 decimals"),
          std::string("mpr[25]=-0.05 (lower tolerance)")})
        EXPECT_NE(info.find(expected), std::string::npos) << expected << "\n" << info;
}

// The generator's fresh output must equal the committed sample byte for byte. The sample is then
// copied so that saving does not write over the committed file, and the saved copy must still
// equal the sample.
TEST_F(DimensionTest, TheSamplePartIsWhatItsGeneratorWritesAndSavesUnchanged) {
    const std::string sample = nxhost::testing::draftingSamplePath();
    const std::string fresh = path("fresh.prt");
    nxhost::testing::writeDraftingSamplePart(fresh);
    EXPECT_TRUE(readFile(fresh) == readFile(sample)) << "run make_drafting_sample to write the committed sample again";

    const std::string copy = path("sample.prt");
    writeFile(copy, readFile(sample));
    Part& part = nxhost::testing::openWorkPart(copy);
    const std::vector<Dimension*> dimensions = part.Dimensions()->ToArray();
    // Checks five dimensions: index 0 a diameter of 30, index 2 a radius, and index 3 with after
    // text MAX.
    ASSERT_EQ(dimensions.size(), 5u);
    EXPECT_TRUE(is<DiameterDimension>(*dimensions[0]));
    EXPECT_DOUBLE_EQ(dimensions[0]->ComputedSize(), 30);
    EXPECT_TRUE(is<RadiusDimension>(*dimensions[2]));
    std::unique_ptr<AppendedText> text(dimensions[3]->GetAppendedText());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetAfterText(), std::vector<NXString>{"MAX"});
    part.Save();
    EXPECT_TRUE(readFile(copy) == readFile(sample)) << "the sample changed when it was saved again";
}

}  // namespace
