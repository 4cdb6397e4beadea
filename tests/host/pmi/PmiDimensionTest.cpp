// PMI dimensions are dimensions: their values live where every dimension keeps them, so the
// drafting interface and the PMI reads agree; drawing dimensions are annotations in no view.
#include <functional>
#include <memory>
#include <vector>

#include "NXOpen/Annotations/Annotation.hxx"
#include "NXOpen/Annotations/AnnotationManager.hxx"
#include "NXOpen/Annotations/AppendedText.hxx"
#include "NXOpen/Annotations/Dimension.hxx"
#include "NXOpen/Annotations/DimensionCollection.hxx"
#include "NXOpen/Annotations/DimensionKinds.hxx"
#include "NXOpen/Annotations/Pmi.hxx"
#include "NXOpen/Annotations/PmiCollection.hxx"
#include "NXOpen/Annotations/PmiDimensionKinds.hxx"
#include "NXOpen/Annotations/PmiManager.hxx"
#include "NXOpen/NXException.hxx"
#include "PmiTestSupport.hxx"
#include "drafting/DimensionRecord.hxx"
#include "nxhost/Drafting.hxx"
#include "pmi/AnnotationRecord.hxx"

namespace {

using namespace NXOpen;
using namespace NXOpen::Annotations;
using pmitest::PmiTest;
using Lines = std::vector<NXString>;

// The path is read before Close because the Part reference must not be used after it; the part is
// saved first so the reopened Part, a new object, reflects every change.
Part& reopen(Part& part) {
    part.Save();
    const std::string path = part.FullPath().str();
    Session::GetSession()->Parts()->Close(&part);
    return *dynamic_cast<Part*>(Session::GetSession()->Parts()->Open(path));
}

// Expects at least one PMI; the dynamic_cast to a reference throws std::bad_cast if the first
// display instance is not a Dimension.
Dimension& firstPmiDimension(Part& part) {
    Pmi* pmi = *part.PmiManager()->Pmis()->begin();
    return dynamic_cast<Dimension&>(*pmi->GetDisplayInstances().at(0));
}

TEST_F(PmiTest, PmiDimensionValuesAreTheDimensionsOwn) {
    Part& part = openPart();
    nxhost::PmiSpec spec = pmi("PmiDiameterDimension", {"Front"});
    spec.mainText = {"<O>30"};
    // Type 3 reads back as ToleranceTypeBilateralOneLine and is stored in the record as 4.
    spec.toleranceType = 3;
    spec.upperTolerance = 0.1;
    spec.lowerTolerance = -0.1;
    spec.fitDeviation = "js";
    spec.fitGrade = 6;
    spec.before = {"2X"};
    nxhost::createPmi(part, spec);

    Dimension& dimension = firstPmiDimension(part);
    EXPECT_NE(dynamic_cast<PmiDiameterDimension*>(&dimension), nullptr);
    EXPECT_EQ(dimension.GetToleranceType(), ToleranceTypeBilateralOneLine);
    EXPECT_EQ(dimension.Record().preferences.integers[6], 4) << "mpi[6] holds the type plus 1";
    // The upper and lower tolerances sit in reals[24] and reals[25] of the dimension's own record.
    EXPECT_DOUBLE_EQ(dimension.Record().preferences.reals[24], 0.1);
    EXPECT_DOUBLE_EQ(dimension.Record().preferences.reals[25], -0.1);
    EXPECT_EQ(dimension.GetLimitFitDeviation().str(), "js");
    EXPECT_EQ(dimension.AnnotationData().kind, "PmiDiameterDimension");

    // Changes through the drafting interface are what the PMI reads see, and what the part keeps.
    dimension.SetToleranceType(ToleranceTypeLimitOneLineLargerFirst);
    // The appended text object is owned here and freed at the end of the test.
    std::unique_ptr<AppendedText> text(part.Annotations()->NewAppendedText());
    text->SetBeforeText({"4X"});
    text->SetBelowText({"THRU"});
    dimension.SetAppendedText(text.get());
    EXPECT_EQ(dimension.ToleranceType(), ToleranceTypeLimitOneLineLargerFirst);

    // The tolerance values and fit come from the spec, while the tolerance type and appended text
    // come from the later drafting-interface changes; all survive the save and reopen.
    Dimension& loaded = firstPmiDimension(reopen(part));
    EXPECT_EQ(loaded.ToleranceType(), ToleranceTypeLimitOneLineLargerFirst);
    EXPECT_DOUBLE_EQ(loaded.UpperMetricToleranceValue(), 0.1);
    EXPECT_DOUBLE_EQ(loaded.LowerMetricToleranceValue(), -0.1);
    EXPECT_EQ(loaded.LimitFitDeviation().str(), "js");
    EXPECT_EQ(loaded.LimitFitGrade(), 6);
    std::vector<NXString> main, dual;
    loaded.GetDimensionText(main, dual);
    EXPECT_EQ(main, Lines{"<O>30"});
    std::unique_ptr<AppendedText> appended(loaded.GetAppendedText());
    ASSERT_TRUE(appended);
    EXPECT_EQ(appended->GetBeforeText(), Lines{"4X"});
    EXPECT_EQ(appended->GetBelowText(), Lines{"THRU"});
    EXPECT_EQ(loaded.GetViews().size(), 1u);
}

TEST_F(PmiTest, PmiDimensionsTakeTheCodesDrawingDimensionsTake) {
    Part& part = openPart();
    // Each change alone makes createPmi throw.
    for (auto change : std::vector<std::function<void(nxhost::PmiSpec&)>>{
             [](nxhost::PmiSpec& s) { s.fitDeviation = "Q"; },
             [](nxhost::PmiSpec& s) { s.fitGrade = -2; },
             [](nxhost::PmiSpec& s) { s.toleranceType = -1; },
         }) {
        nxhost::PmiSpec spec = pmi("PmiHoleDimension");
        change(spec);
        EXPECT_THROW(nxhost::createPmi(part, spec), NXException);
    }
    // Every type from 0 to 11 is accepted and stored as type plus 1, so 0 becomes 1 and 11 becomes
    // 12.
    for (int type = 0; type <= 11; ++type) {
        nxhost::PmiSpec spec = pmi("PmiHoleDimension");
        spec.toleranceType = type;
        Pmi* made = nullptr;
        // If createPmi throws, made stays nullptr and the ASSERT on the next line stops the test.
        EXPECT_NO_THROW(made = &nxhost::createPmi(part, spec)) << type;
        ASSERT_NE(made, nullptr) << type;
        auto& dimension = dynamic_cast<Dimension&>(*made->GetDisplayInstances().at(0));
        EXPECT_EQ(dimension.GetToleranceType(), static_cast<ToleranceType>(type));
        EXPECT_EQ(dimension.Record().preferences.integers[6], type + 1) << "mpi[6] holds the type plus 1";
    }
    // Each type is still the one stored after the part is saved and opened again, in PMI order.
    Part& again = reopen(part);
    // The stored list holds exactly twelve entries, so none of the three refused specs left a PMI
    // behind, and creation order is kept.
    std::vector<int> stored;
    for (Pmi* pmi : *again.PmiManager()->Pmis())
        stored.push_back(dynamic_cast<Dimension&>(*pmi->GetDisplayInstances().at(0)).GetToleranceType());
    EXPECT_EQ(stored, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(PmiTest, DrawingDimensionsAreAnnotationsInNoViewAndKeepTheirTexts) {
    Part& part = openPart("drawing.prt");
    Dimension& drawing = nxhost::createDimension(part, {UF_dim_horizontal_subtype, 80});
    Annotation* annotation = &drawing;
    // A drawing dimension has no views, an empty PMI kind, and no appended text while its record
    // holds none.
    EXPECT_TRUE(annotation->GetViews().empty());
    EXPECT_EQ(annotation->AnnotationData().kind, "") << "a drawing dimension is no PMI";
    EXPECT_EQ(annotation->GetAppendedText(), nullptr);
    // Writing the record directly is enough: GetAppendedText afterwards builds its result from the
    // record's above text.
    drawing.Record().mainText = {"80"};
    drawing.Record().dualText = {"3.150"};
    drawing.Record().above = {"上"};
    std::unique_ptr<AppendedText> appended(annotation->GetAppendedText());
    ASSERT_TRUE(appended) << "the dimension's own appended text, however it is reached";
    EXPECT_EQ(appended->GetAboveText(), Lines{"上"});

    Part& loaded = reopen(part);
    Dimension* back = loaded.Dimensions()->ToArray().at(0);
    std::vector<NXString> main, dual;
    back->GetDimensionText(main, dual);
    EXPECT_EQ(main, Lines{"80"});
    EXPECT_EQ(dual, Lines{"3.150"});
    EXPECT_EQ(std::unique_ptr<AppendedText>(back->GetAppendedText())->GetAboveText(), Lines{"上"});
    // Its type after reopening is the drawing horizontal dimension, not the PMI one.
    EXPECT_NE(dynamic_cast<HorizontalDimension*>(back), nullptr);
    EXPECT_EQ(dynamic_cast<PmiHorizontalDimension*>(back), nullptr) << "a drawing dimension is of no PMI kind";
}

}  // namespace
