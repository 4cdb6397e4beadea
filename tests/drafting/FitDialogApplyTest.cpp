// Applying a zone or a fit to the selected dimension: the limit-and-fit tolerance, the fit prefix
// of the text after the value, and the refusals that leave the dimension as it was.
#include <memory>

#include "DraftingParts.hxx"
#include "NXOpen/Annotations/AppendedText.hxx"
#include "FitToleranceDialogTest.hxx"
#include "drafting/fit/FitSymbols.hpp"
#include "nxhost/Faults.hxx"
#include "nxhost/HostSession.hxx"
#include "uf/uf.h"
#include "uf/uf_drf.h"

namespace {

using fittest::FitToleranceDialogTest;
using fittest::gridButton;
using NXOpen::Annotations::FitDisplayStyle;
using NXOpen::Annotations::ToleranceType;
using Texts = std::vector<std::string>;

using FitDialogApplyTest = FitToleranceDialogTest;

const std::string kH7 = gridButton(6, 7);       // hole zones up to 500: !H7
const std::string kG6 = gridButton(5, 6);       // shaft zones up to 500: !g6
const std::string kH7g6 = gridButton(1, 6);     // hole-basis fits: !H7/g6
const std::string kH8f7 = gridButton(2, 5);     // hole-basis fits: !H8/f7

// Each case picks a page, 0 for hole zones and 1 for shaft zones, and either presses a grid button
// or types the symbol. The style index is cast to the display style. A typed "H01" stores grade
// -1, while "  js18 " is trimmed to deviation "js" and grade 18.
TEST_F(FitDialogApplyTest, AZoneBecomesTheLimitAndFitTolerance) {
    const struct {
        const char* name;
        int page;
        const char* button;  // null: the symbol is typed
        const char* typed;
        const char* style;   // the display style member, by index
        const char* deviation;
        int grade;
    } cases[] = {
        {"hole zone", 0, kH7.c_str(), nullptr, "2", "H", 7},
        {"shaft zone", 1, kG6.c_str(), nullptr, "0", "g", 6},
        {"typed grade 01", 0, nullptr, "H01", "1", "H", -1},
        {"typed with blanks", 1, nullptr, "  js18 ", "1", "js", 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reopenSample();
        // The sample's D30 stands here; comparing after apply shows that writing the tolerance
        // does not move it.
        const double origin[3] = {120, 80, 0};
        user().select("selectionDim", {"D30"}).tab("tabControl", std::to_string(c.page));
        if (c.button) user().press(c.button);
        if (c.typed) user().set("stringSymbol", c.typed);
        user().set("enumStyle", c.style).ok();
        pressFit();
        EXPECT_EQ(closedBy(), "OK");
        NXOpen::Annotations::Dimension& d30 = dimension("D30");
        EXPECT_EQ(d30.GetToleranceType(), NXOpen::Annotations::ToleranceTypeLimitAndFit);
        EXPECT_EQ(d30.GetLimitFitDeviation().str(), c.deviation);
        EXPECT_EQ(d30.GetLimitFitGrade(), c.grade);
        EXPECT_EQ(d30.GetLimitFitDisplayStyle(), static_cast<FitDisplayStyle>(std::stoi(c.style)));
        // A zone sets the tolerance only; no fit text is appended.
        EXPECT_TRUE(textAfter("D30").empty());
        double where[3] = {0, 0, 0};
        // The UF call is bracketed by initialize and terminate, so the session stays balanced for
        // the host checks.
        ASSERT_EQ(UF_initialize(), 0);
        EXPECT_EQ(UF_DRF_ask_origin(d30.Tag(), where), 0);
        UF_terminate();
        EXPECT_EQ(std::vector<double>(where, where + 3), std::vector<double>(origin, origin + 3))
            << "the dimension stays where it stands";
        EXPECT_TRUE(messages().empty()) << transcript();
    }
}

TEST_F(FitDialogApplyTest, AFitIsWrittenInFrontOfTheTextAfterTheValue) {
    // Starting from a bilateral tolerance shows that a fit clears the tolerance type to None while
    // it writes its prefix.
    dimension("D30").SetToleranceType(NXOpen::Annotations::ToleranceTypeBilateralTwoLines);
    // Applied twice: the first prefix is removed before the second is written.
    user().select("selectionDim", {"D30"}).tab("tabControl", "tabPageHoleFit").press(kH7g6).apply().apply().ok();
    pressFit();
    EXPECT_EQ(closedBy(), "OK");
    EXPECT_EQ(textAfter("D30"), Texts{"<RH7!g6>"});
    EXPECT_EQ(dimension("D30").GetToleranceType(), NXOpen::Annotations::ToleranceTypeNone);
    EXPECT_TRUE(messages().empty()) << transcript();

    // A shaft-basis fit and a typed one with blanks around its zones.
    reopenSample();
    // The same grid position reads as G7/h6 on the shaft-basis page, where it reads H7/g6 on the
    // hole-basis page.
    user().select("selectionDim", {"D30"}).tab("tabControl", "tabPageAxisFit").press(gridButton(1, 6)).ok();
    pressFit();
    EXPECT_EQ(textAfter("D30"), Texts{"<RG7!h6>"});
    reopenSample();
    // Blanks around the symbol and around the slash are dropped, giving "<RH8!f7>".
    user().select("selectionDim", {"D30"}).tab("tabControl", "tabPageHoleFit").set("stringSymbol", " H8 / f7 ").ok();
    pressFit();
    EXPECT_EQ(textAfter("D30"), Texts{"<RH8!f7>"});
}

TEST_F(FitDialogApplyTest, AFitGoesBeforeTheFirstLineAndAZoneTakesItOffAgain) {
    // The prefix is joined to the first line's text with nothing between, giving "<RH7!g6>MAX";
    // later lines stay as they are.
    setTextAfter("H25", {"MAX", "2 PLACES"});
    user().select("selectionDim", {"H25"}).tab("tabControl", "tabPageHoleFit").press(kH7g6).ok();
    pressFit();
    EXPECT_EQ(textAfter("H25"), (Texts{"<RH7!g6>MAX", "2 PLACES"}));

    user().select("selectionDim", {"H25"}).tab("tabControl", "tabPageHoleFit").press(kH8f7).ok();
    pressFit();
    EXPECT_EQ(textAfter("H25"), (Texts{"<RH8!f7>MAX", "2 PLACES"})) << "the new fit replaces the old one";

    // Pressing a zone removes the fit prefix from the first line and sets the limit-and-fit
    // tolerance instead.
    user().select("selectionDim", {"H25"}).press(kH7).ok();
    pressFit();
    EXPECT_EQ(textAfter("H25"), (Texts{"MAX", "2 PLACES"}));
    EXPECT_EQ(dimension("H25").GetToleranceType(), NXOpen::Annotations::ToleranceTypeLimitAndFit);
    EXPECT_EQ(dimension("H25").GetLimitFitDeviation().str(), "H");
    EXPECT_TRUE(messages().empty()) << transcript();
}

// Each case expects exactly one message, the dialog left open, and H25 with its fit text and no
// tolerance type. Lowercase hole and uppercase shaft letters are refused, as are grade 19 and a
// missing grade. Blank input counts as no symbol on pages 0 and 1. A fit without exactly one slash
// gets the shape message, and on page 3 even the empty symbol gets it.
TEST_F(FitDialogApplyTest, ARefusedSymbolChangesNothing) {
    const struct {
        int page;
        const char* symbol;
        const char* message;
    } cases[] = {
        {0, "h7", "无效孔公差符号"},
        {1, "H7", "无效轴公差符号"},
        {0, "H19", "无效配合级别"},
        {0, "H", "无效配合级别"},
        {0, "7", "无效孔公差符号"},
        {0, "", "没有选中公差符号"},
        {1, " \t", "没有选中公差符号"},
        {2, "H7/G6", "无效轴公差符号"},
        {2, "h7/g6", "无效孔公差符号"},
        {2, "H7g6", zentrik::kFitSymbolShapeMessage},
        {2, "H7/g6/x", zentrik::kFitSymbolShapeMessage},
        {3, "", zentrik::kFitSymbolShapeMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("page ") + std::to_string(c.page) + " '" + c.symbol + "'");
        reopenSample();
        // The fit text already on H25 must survive each refusal.
        setTextAfter("H25", {"<RH7!g6>MAX"});
        user().select("selectionDim", {"H25"}).tab("tabControl", std::to_string(c.page)).set("stringSymbol", c.symbol).ok();
        pressFit();
        EXPECT_EQ(messages(), Texts{c.message});
        EXPECT_EQ(closedBy(), "Close") << "OK kept the dialog open; the script then ran out";
        EXPECT_EQ(textAfter("H25"), Texts{"<RH7!g6>MAX"}) << "the fit already there stays";
        EXPECT_EQ(dimension("H25").GetToleranceType(), NXOpen::Annotations::ToleranceTypeNone);
    }
}

TEST_F(FitDialogApplyTest, TextThatOnlyLooksLikeAFitStaysWithoutAMessage) {
    // Lowercase hole and uppercase shaft letters are not a fit the dialog writes, so applying H7
    // neither strips this text nor reports it; the zone is still set, with grade 7.
    setTextAfter("H25", {"<Rh7!G6>MAX"});
    user().select("selectionDim", {"H25"}).press(kH7).ok();
    pressFit();
    EXPECT_TRUE(messages().empty()) << "the user did not type this text now";
    EXPECT_EQ(closedBy(), "OK");
    EXPECT_EQ(textAfter("H25"), Texts{"<Rh7!G6>MAX"});
    EXPECT_EQ(dimension("H25").GetLimitFitGrade(), 7);
}

// Only W80, the first pick, is written; D30 gets no text and no tolerance.
TEST_F(FitDialogApplyTest, OnlyTheFirstSelectedDimensionChanges) {
    user().select("selectionDim", {"W80", "D30"}).tab("tabControl", "tabPageHoleFit").press(kH7g6);
    show({"doubleBaseDim", "doubleUpper"});
    user().ok();
    pressFit();
    EXPECT_DOUBLE_EQ(shownNumber("doubleBaseDim", "Value"), 80);
    // The upper value is the hole's upper deviation minus the shaft's lower one: 0.030 − (−0.029)
    // = 0.059, with the deviations given in the message.
    EXPECT_DOUBLE_EQ(shownNumber("doubleUpper", "Value"), 0.030 + 0.029) << "H7/g6 at 80: H7 +30/0, g6 -10/-29";
    EXPECT_EQ(textAfter("W80"), Texts{"<RH7!g6>"});
    EXPECT_TRUE(textAfter("D30").empty());
    EXPECT_EQ(dimension("D30").GetToleranceType(), NXOpen::Annotations::ToleranceTypeNone);
}

// H7 is pressed and applied with no dimension selected, then a fit is chosen and OK pressed;
// neither step writes anything or shows a message.
TEST_F(FitDialogApplyTest, WithoutADimensionApplyDoesNothing) {
    user().press(kH7).apply().tab("tabControl", "tabPageHoleFit").press(kH7g6).ok();
    pressFit();
    EXPECT_EQ(closedBy(), "OK");
    EXPECT_TRUE(messages().empty());
    for (const char* name : {"D30", "W80", "R12", "C600"}) {
        EXPECT_TRUE(textAfter(name).empty()) << name;
        EXPECT_EQ(dimension(name).GetToleranceType(), NXOpen::Annotations::ToleranceTypeNone) << name;
    }
    // "MAX" is H25's sample text, unchanged.
    EXPECT_EQ(textAfter("H25"), Texts{"MAX"});
}

TEST_F(FitDialogApplyTest, LimitsAtARangeBoundComeFromTheRangeThatEndsThere) {
    // 30 ends the range over 18 up to 30; 30.000001 is within the lookup's 1e-5 of it; 30.0001 is
    // in the range over 30 up to 50 (H7 +25/0, g6 -9/-25).
    const std::string part = scratch().file("bounds.prt");
    // A separate part puts three diameters at and just over 30, so the range lookup can be seen at
    // its bound.
    nxhost::testing::writeDimensionPart(part, {{UF_dim_diameter_subtype, 30, {0, 0, 0}, "AT30"},
                                               {UF_dim_diameter_subtype, 30.000001, {0, 10, 0}, "NEAR30"},
                                               {UF_dim_diameter_subtype, 30.0001, {0, 20, 0}, "OVER30"}});
    const struct {
        const char* name;
        double upper;
        double lower;
    } cases[] = {{"AT30", 0.041, 0.007}, {"NEAR30", 0.041, 0.007}, {"OVER30", 0.050, 0.009}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reopens the part in a new session, so earlier writes and events do not carry
        // over.
        nxhost::resetSession();
        nxhost::testing::openWorkPart(part);
        user().select("selectionDim", {c.name}).tab("tabControl", "tabPageHoleFit").press(kH7g6);
        show({"doubleUpper", "doublelower"});
        user().ok();
        pressFit();
        EXPECT_NEAR(shownNumber("doubleUpper", "Value"), c.upper, 1e-12);
        EXPECT_NEAR(shownNumber("doublelower", "Value"), c.lower, 1e-12);
        EXPECT_EQ(textAfter(c.name), Texts{"<RH7!g6>"});
    }
}

// A host failure at any step of apply shows the Block Styler box, keeps the dialog open and leaves
// the dimension as it was: its fit text, tolerance type and limit-and-fit fields.
TEST_F(FitDialogApplyTest, AFailedHostCallShowsTheBlockStylerBoxAndLeavesTheDimensionAsItWas) {
    // The skip lets that many calls to the named method through before the fault, so one apply can
    // fail at a later step. With skip 1, the second SetAppendedText case passes the removal of the
    // old prefix and fails on writing the new one.
    const struct {
        const char* call;
        int skip;
        bool fit;  // a fit on the hole-basis page, else the zone H7
    } cases[] = {
        {"Dimension::SetAppendedText", 0, false},  // removing the old fit text
        {"Dimension::SetToleranceType", 0, false},
        {"Dimension::SetLimitFitDisplayStyle", 0, false},
        {"Dimension::SetLimitFitDeviation", 0, false},
        {"Dimension::SetLimitFitGrade", 0, false},
        {"Dimension::SetToleranceType", 0, true},
        {"Dimension::GetAppendedText", 2, true},  // after the snapshot and the removal
        {"Dimension::SetAppendedText", 1, true},  // writing the new fit text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.call) + (c.fit ? " (fit)" : " (zone)"));
        reopenSample();
        // Every field an apply would change is first set to another value, so any partial write
        // left behind shows in the checks below.
        setTextAfter("H25", {"<RH8!f7>MAX", "2 PLACES"});
        NXOpen::Annotations::Dimension& h25 = dimension("H25");
        h25.SetToleranceType(NXOpen::Annotations::ToleranceTypeBilateralTwoLines);
        h25.SetLimitFitDeviation("g");
        h25.SetLimitFitGrade(6);
        h25.SetLimitFitDisplayStyle(NXOpen::Annotations::FitDisplayStyleSymbolAndLimits);
        nxhost::injectFault(c.call, nxhost::FaultKind::StandardException, 1, c.skip);
        if (c.fit)
            user().select("selectionDim", {"H25"}).tab("tabControl", "tabPageHoleFit").press(kH7g6).ok();
        else
            user().select("selectionDim", {"H25"}).press(kH7).set("enumStyle", "0").ok();
        pressFit();
        ASSERT_EQ(boxes().size(), 1u) << transcript();
        EXPECT_EQ(boxes().front().title, "Block Styler");
        EXPECT_EQ(boxes().front().code, 0);
        // The box text names the injected call, so each case proves the fault came from the
        // expected step.
        EXPECT_EQ(boxes().front().text, std::string("injected fault in ") + c.call);
        // Close means OK did not end the dialog, which stayed open after the box.
        EXPECT_EQ(closedBy(), "Close");
        EXPECT_EQ(textAfter("H25"), (Texts{"<RH8!f7>MAX", "2 PLACES"}));
        EXPECT_EQ(h25.GetToleranceType(), NXOpen::Annotations::ToleranceTypeBilateralTwoLines);
        EXPECT_EQ(h25.GetLimitFitDeviation().str(), "g");
        EXPECT_EQ(h25.GetLimitFitGrade(), 6);
        EXPECT_EQ(h25.GetLimitFitDisplayStyle(), NXOpen::Annotations::FitDisplayStyleSymbolAndLimits);
    }

    // A dimension without appended text has none again.
    reopenSample();
    nxhost::injectFault("Dimension::SetAppendedText", nxhost::FaultKind::StandardException);
    user().select("selectionDim", {"D30"}).tab("tabControl", "tabPageHoleFit").press(kH7g6).ok();
    pressFit();
    EXPECT_EQ(boxes().size(), 1u) << transcript();
    EXPECT_TRUE(textAfter("D30").empty());
    // The unique_ptr takes the returned object and deletes it after the check. A null pointer
    // shows that D30 has no appended text object at all, not just an empty one.
    EXPECT_FALSE(std::unique_ptr<NXOpen::Annotations::AppendedText>(dimension("D30").GetAppendedText()));
    EXPECT_EQ(dimension("D30").GetToleranceType(), NXOpen::Annotations::ToleranceTypeNone);
}

// A fit sizes a length: an angle is refused with a message before anything on it changes, whatever
// page and symbol; every kind of length dimension takes one.
TEST_F(FitDialogApplyTest, OnlyLinearDiameterAndRadiusDimensionsTakeAFit) {
    // The angle comes first in the part; the other eight are the length subtypes this test expects
    // to accept a fit.
    const std::string part = scratch().file("kinds.prt");
    nxhost::testing::writeDimensionPart(part, {{UF_dim_angular_subtype, 45, {0, 0, 0}, "A45"},
                                               {UF_dim_horizontal_subtype, 40, {0, 10, 0}, "HOR"},
                                               {UF_dim_vertical_subtype, 40, {0, 20, 0}, "VER"},
                                               {UF_dim_parallel_subtype, 40, {0, 30, 0}, "PAR"},
                                               {UF_dim_cylindrical_subtype, 40, {0, 40, 0}, "CYL"},
                                               {UF_dim_perpendicular_subtype, 40, {0, 50, 0}, "PER"},
                                               {UF_dim_radius_subtype, 40, {0, 60, 0}, "RAD"},
                                               {UF_dim_diameter_subtype, 40, {0, 70, 0}, "DIA"},
                                               {UF_dim_hole_subtype, 40, {0, 80, 0}, "HOL"}});
    // Both a zone and a fit are tried on the angle, and each is refused with the same message.
    for (bool fit : {false, true}) {
        SCOPED_TRACE(fit ? "fit" : "zone");
        nxhost::resetSession();
        nxhost::testing::openWorkPart(part);
        if (fit)
            user().select("selectionDim", {"A45"}).tab("tabControl", "tabPageHoleFit").press(kH7g6).ok();
        else
            user().select("selectionDim", {"A45"}).press(kH7).ok();
        pressFit();
        EXPECT_EQ(messages(), Texts{"公差配合只能标注在线性、直径或半径尺寸上"});
        EXPECT_EQ(closedBy(), "Close") << "OK kept the dialog open; the script then ran out";
        EXPECT_TRUE(textAfter("A45").empty());
        EXPECT_EQ(dimension("A45").GetToleranceType(), NXOpen::Annotations::ToleranceTypeNone);
    }
    // A zone on each length kind is written with no message, and the dialog closes on OK.
    for (const char* name : {"HOR", "VER", "PAR", "CYL", "PER", "RAD", "DIA", "HOL"}) {
        SCOPED_TRACE(name);
        nxhost::resetSession();
        nxhost::testing::openWorkPart(part);
        user().select("selectionDim", {name}).press(kH7).ok();
        pressFit();
        EXPECT_TRUE(messages().empty()) << transcript();
        EXPECT_EQ(closedBy(), "OK");
        EXPECT_EQ(dimension(name).GetToleranceType(), NXOpen::Annotations::ToleranceTypeLimitAndFit);
    }
}

}  // namespace
