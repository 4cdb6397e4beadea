// 3D text on a face: the dialog places a text feature on the WCS, a face pick moves it onto the face
// with the manipulator at the pick point, edits change it under their undo marks, Preview and Apply
// extrude its curves, and Apply with removal of parameters leaves plain curves and bodies.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ModelSamples.hxx"
#include "ModellingTest.hxx"
#include "NXOpen/ExpressionCollection.hxx"
#include "NXOpen/Features/Feature.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "nxhost/BodyVolume.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ScriptedUser.hxx"
#include "uf/uf_modl.h"

namespace {

using nxhost::EventKind;
using zentrik::testing::ModellingTest;
using Box = std::array<double, 6>;

constexpr const char* kButton = "ZENTRIK_3DTEXT_BTN";
constexpr const char* kTopFace = "face@70,25,20";
constexpr const char* kEditMark = "Edit Feature Parameters";

class TextOnFace : public ModellingTest {
protected:
    void SetUp() override {
        ModellingTest::SetUp();
        plate_ = zentrik::tools::addPlate(part());
    }

    std::vector<NXOpen::Features::Feature*> featuresOf(const std::string& type) {
        std::vector<NXOpen::Features::Feature*> found;
        for (NXOpen::Features::Feature* feature : part().Features()->ToArray())
            if (feature->FeatureType().str() == type) found.push_back(feature);
        return found;
    }

    // The box around every curve of the part.
    Box curveBox() {
        const std::vector<NXOpen::Curve*> found = curves();
        return nxhost::testing::boxAround({found.begin(), found.end()});
    }

    // The bodies but the plate.
    std::vector<NXOpen::Body*> letters() {
        std::vector<NXOpen::Body*> found = bodies();
        found.erase(std::remove(found.begin(), found.end(), plate_), found.end());
        return found;
    }

    Box letterBox() {
        const std::vector<NXOpen::Body*> found = letters();
        return nxhost::testing::boxAround({found.begin(), found.end()});
    }

    static std::vector<std::string> marks() {
        std::vector<std::string> names;
        for (const nxhost::HostEvent& event : nxhost::events())
            if (event.kind == EventKind::UndoMark || event.kind == EventKind::UndoMarkRenamed) names.push_back(event.text);
        return names;
    }

    static long countOf(const std::vector<std::string>& texts, const std::string& text) {
        return std::count(texts.begin(), texts.end(), text);
    }

    NXOpen::Body* plate_ = nullptr;
};

// Shown with empty blocks, the dialog writes "Zentrik" 5 high in 宋体, centred on the WCS origin.
TEST_F(TextOnFace, TheShownDialogWritesTheDefaultTextOnTheWcs) {
    nxhost::user().close();
    press(kButton);
    ASSERT_EQ(featuresOf("TEXT").size(), 1u) << transcript();
    EXPECT_GT(curves().size(), 20u);
    const Box box = curveBox();
    // The height is the font's em size; the letters' ink fills part of it.
    EXPECT_GT(box[4] - box[1], 3.0);
    EXPECT_LT(box[4] - box[1], 4.5);
    EXPECT_NEAR((box[0] + box[3]) / 2.0, 0.0, 1e-6);
    EXPECT_NEAR((box[1] + box[4]) / 2.0, 0.0, 1e-6);
    EXPECT_NEAR(box[2], 0.0, 1e-6);
    EXPECT_NEAR(box[5], 0.0, 1e-6);
    const std::string info = nxhost::describePart(part());
    EXPECT_NE(info.find("\"Zentrik\""), std::string::npos) << info;
    EXPECT_NE(info.find("宋体"), std::string::npos) << info;
    EXPECT_EQ(marks().size(), 0u) << "the first text makes no undo mark";
    EXPECT_TRUE(messages().empty()) << transcript();
}

// Picked on the plate's top face, the text lies on it centred at the pick point; Apply extrudes it
// 0.5 along the face's normal into solids of that thickness.
TEST_F(TextOnFace, APickedTextIsExtrudedOffTheFaceOnApply) {
    nxhost::user().select("selection0", {kTopFace}).set("stringHeight", "0.5").apply().close();
    press(kButton);
    const Box box = curveBox();
    EXPECT_NEAR((box[0] + box[3]) / 2.0, 70.0, 1e-6) << transcript();
    EXPECT_NEAR((box[1] + box[4]) / 2.0, 25.0, 1e-6);
    EXPECT_NEAR(box[2], 20.0, 1e-6);
    EXPECT_NEAR(box[5], 20.0, 1e-6);
    ASSERT_EQ(featuresOf("EXTRUDE").size(), 1u) << "Apply after the preview makes no second extrusion";
    // Seven letters and the dot of the i.
    ASSERT_EQ(letters().size(), 8u) << transcript();
    const Box solid = letterBox();
    EXPECT_NEAR(solid[2], 20.0, 1e-6);
    EXPECT_NEAR(solid[5], 20.5, 1e-6);
    EXPECT_NEAR(solid[4] - solid[1], box[4] - box[1], 1e-6);
    for (NXOpen::Body* letter : letters()) EXPECT_GT(nxhost::bodyVolume(*letter), 0.0);
    EXPECT_EQ(countOf(marks(), kEditMark), 1) << "the pick re-places the text once";
    EXPECT_TRUE(messages().empty()) << transcript();
    EXPECT_TRUE(boxes().empty()) << transcript();
}

// Text, size and font edits each change the feature under their own mark; the text keeps its place.
TEST_F(TextOnFace, EditsChangeTheTextUnderTheirMarks) {
    nxhost::user().set("stringText", "AB").set("stringSize", "10mm").set("stringType", "黑体").close();
    press(kButton);
    const Box box = curveBox();
    // "AB" in 黑体 (WenQuanYi Micro Hei): capitals about 0.7 of the height.
    EXPECT_GT(box[4] - box[1], 6.0) << "the size's leading number is the height";
    EXPECT_LT(box[4] - box[1], 8.5);
    EXPECT_NEAR((box[0] + box[3]) / 2.0, 0.0, 1e-6);
    EXPECT_EQ(countOf(marks(), kEditMark), 3) << transcript();
    const std::string info = nxhost::describePart(part());
    EXPECT_NE(info.find("\"AB\""), std::string::npos) << info;
    EXPECT_NE(info.find("黑体"), std::string::npos) << info;
    EXPECT_EQ(featuresOf("TEXT").size(), 1u);
}

// A manipulator move takes the text along and deletes the preview; Apply extrudes it again there.
TEST_F(TextOnFace, AManipulatorMoveDropsThePreviewAndApplyRebuildsIt) {
    nxhost::user().select("selection0", {kTopFace}).set("stringHeight", "0.5").set("manip0", "60,30,20").close();
    press(kButton);
    EXPECT_TRUE(featuresOf("EXTRUDE").empty()) << transcript();
    EXPECT_TRUE(letters().empty());
    const Box box = curveBox();
    EXPECT_NEAR((box[0] + box[3]) / 2.0, 60.0, 1e-6);
    EXPECT_NEAR((box[1] + box[4]) / 2.0, 30.0, 1e-6);

    nxhost::user().select("selection0", {kTopFace}).set("manip0", "60,30,20").set("stringHeight", "1").ok();
    press(kButton);
    EXPECT_EQ(closedBy(), "OK");
    const Box solid = letterBox();
    EXPECT_NEAR(solid[5] - solid[2], 1.0, 1e-6) << transcript();
}

// Apply with the toggle on leaves curves and bodies without features under one "Remove Parameters"
// mark; after it, edits, picks and Preview do nothing and set no mark.
TEST_F(TextOnFace, RemovingParametersLeavesPlainGeometryAndEndsTheEdits) {
    nxhost::user()
        .select("selection0", {kTopFace})
        .set("stringHeight", "0.5")
        .set("toggleAss", "1")
        .apply()
        .set("stringText", "Other")
        .press("buttonPreview")
        .select("selection0", {"face@70,10,20"})
        .close();
    press(kButton);
    EXPECT_TRUE(featuresOf("TEXT").empty()) << transcript();
    EXPECT_TRUE(featuresOf("EXTRUDE").empty());
    EXPECT_GT(curves().size(), 20u);
    EXPECT_EQ(letters().size(), 8u);
    const std::vector<std::string> names = marks();
    EXPECT_EQ(countOf(names, "Remove Parameters"), 2) << "set and renamed once";
    EXPECT_EQ(countOf(names, kEditMark), 1) << "only the first pick edited the text";
    EXPECT_NEAR((curveBox()[1] + curveBox()[4]) / 2.0, 25.0, 1e-6) << "the second pick moved nothing";
    EXPECT_TRUE(messages().empty()) << transcript();
}

// Clearing the face selection hides Preview and leaves the text where it is.
TEST_F(TextOnFace, ClearingTheSelectionLeavesTheText) {
    nxhost::user().select("selection0", {kTopFace}).select("selection0", {}).add({"show", {"buttonPreview"}}).close();
    press(kButton);
    EXPECT_EQ(lastLookAt("buttonPreview").properties.at("Show"), std::vector<std::string>{"false"}) << transcript();
    EXPECT_NEAR((curveBox()[0] + curveBox()[3]) / 2.0, 70.0, 1e-6);
}

// An end distance that is empty, or neither a number nor the name of one of the part's expressions,
// is refused with a message before anything is built; OK then keeps the dialog open.
struct RefusedDistance {
    const char* typed;
    const char* message;
};

class TextDistanceRefused : public TextOnFace, public ::testing::WithParamInterface<RefusedDistance> {};

TEST_P(TextDistanceRefused, NothingIsExtruded) {
    nxhost::user().select("selection0", {kTopFace}).set("stringHeight", GetParam().typed).ok().close();
    press(kButton);
    EXPECT_TRUE(featuresOf("EXTRUDE").empty());
    EXPECT_TRUE(letters().empty());
    EXPECT_NE(closedBy(), "OK");
    EXPECT_TRUE(boxes().empty()) << transcript();
    ASSERT_EQ(messages().size(), 2u) << "one for the change, one for OK: " << transcript();
    for (const std::string& message : messages()) EXPECT_EQ(message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(EmptyFormulaOrUnknownName, TextDistanceRefused,
                         ::testing::Values(RefusedDistance{"", "拉伸高度为空，请输入距离或表达式名称"},
                                           RefusedDistance{"1+", "拉伸高度既不是数字，也不是已有表达式的名称:1+"},
                                           RefusedDistance{"two", "拉伸高度既不是数字，也不是已有表达式的名称:two"}));

// A distance written with a plus sign is a number; infinity and not-a-number, however written, are
// no distance the letters can have.
TEST_F(TextOnFace, APlusSignedDistanceIsANumber) {
    nxhost::user().select("selection0", {kTopFace}).set("stringHeight", "+1").ok();
    press(kButton);
    EXPECT_EQ(closedBy(), "OK") << transcript();
    EXPECT_TRUE(messages().empty()) << transcript();
    const Box solid = letterBox();
    EXPECT_NEAR(solid[5] - solid[2], 1.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(NotFinite, TextDistanceRefused,
                         ::testing::Values(RefusedDistance{"inf", "拉伸高度既不是数字，也不是已有表达式的名称:inf"},
                                           RefusedDistance{"-inf", "拉伸高度既不是数字，也不是已有表达式的名称:-inf"},
                                           RefusedDistance{"+infinity", "拉伸高度既不是数字，也不是已有表达式的名称:+infinity"},
                                           RefusedDistance{"nan", "拉伸高度既不是数字，也不是已有表达式的名称:nan"}));
INSTANTIATE_TEST_SUITE_P(OnePlusSignBeforeTheDigits, TextDistanceRefused,
                         ::testing::Values(RefusedDistance{"+-1", "拉伸高度既不是数字，也不是已有表达式的名称:+-1"},
                                           RefusedDistance{"++1", "拉伸高度既不是数字，也不是已有表达式的名称:++1"},
                                           RefusedDistance{"+", "拉伸高度既不是数字，也不是已有表达式的名称:+"}));

// The name of one of the part's expressions is a distance: the letters are as thick as its value.
TEST_F(TextOnFace, AnExpressionNameIsADistance) {
    const std::vector<NXOpen::Expression*> expressions = part().Expressions()->ToArray();
    ASSERT_FALSE(expressions.empty());
    const NXOpen::Expression* named = expressions.back();
    nxhost::user().select("selection0", {kTopFace}).set("stringHeight", named->Name().str()).ok();
    press(kButton);
    EXPECT_EQ(closedBy(), "OK") << transcript();
    const Box solid = letterBox();
    EXPECT_NEAR(solid[5] - solid[2], named->Value(), 1e-6) << named->Name().str();
}

// Without a distance typed, the dialog extrudes by the first the settings offer, else by the
// layout's 1: picking a face and pressing OK makes the letters.
struct OfferedDistances {
    const char* line;
    double thickness;
};

class TextDefaultDistance : public TextOnFace, public ::testing::WithParamInterface<OfferedDistances> {};

TEST_P(TextDefaultDistance, PickAndOkExtrudes) {
    install().write("configurations/3dTextSettings.dat", std::string("Zentrik\n5\n宋体\n") + GetParam().line + "\n");
    nxhost::user().select("selection0", {kTopFace}).ok();
    press(kButton);
    EXPECT_EQ(closedBy(), "OK") << transcript();
    EXPECT_TRUE(messages().empty()) << transcript();
    ASSERT_EQ(letters().size(), 8u) << transcript();
    const Box solid = letterBox();
    EXPECT_NEAR(solid[5] - solid[2], GetParam().thickness, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(FirstOfferedOrLayoutDefault, TextDefaultDistance,
                         ::testing::Values(OfferedDistances{"0.5,1,2,-0.5", 0.5}, OfferedDistances{",2", 1.0}));

// OK after an Apply that removed the parameters closes the dialog: the work is already in the part.
TEST_F(TextOnFace, OkAfterAnApplyThatRemovedTheParametersCloses) {
    nxhost::user().select("selection0", {kTopFace}).set("stringHeight", "0.5").set("toggleAss", "1").apply().ok();
    press(kButton);
    EXPECT_EQ(closedBy(), "OK") << transcript();
    EXPECT_TRUE(featuresOf("EXTRUDE").empty());
    EXPECT_EQ(letters().size(), 8u);
    EXPECT_TRUE(messages().empty()) << transcript();
}

// The settings' four significant lines may sit among comments and blank lines; empty items count.
TEST_F(TextOnFace, SettingsListsKeepEmptyItems) {
    install().write("configurations/3dTextSettings.dat", "# texts\n\nA,,B\n# sizes\n5,\n宋体\n\n0.5\n");
    nxhost::user().add({"show", {"stringText"}}).add({"show", {"stringSize"}}).close();
    press(kButton);
    EXPECT_EQ(lastLookAt("stringText").properties.at("ListItems"), (std::vector<std::string>{"A", "", "B"})) << transcript();
    EXPECT_EQ(lastLookAt("stringSize").properties.at("ListItems"), (std::vector<std::string>{"5", ""}));
    EXPECT_TRUE(messages().empty()) << transcript();
    EXPECT_EQ(featuresOf("TEXT").size(), 1u);
}

// A missing settings file or a wrong line count is named with its path; there is then no text, so
// edits leave no mark, Preview says it failed and Apply keeps the dialog open.
struct BadSettings {
    const char* content;  // null: the file is missing
    const char* message;
};

class TextSettingsRefused : public TextOnFace, public ::testing::WithParamInterface<BadSettings> {};

TEST_P(TextSettingsRefused, NoTextAndThePreviewFails) {
    const std::string path = install().configurations("3dTextSettings.dat");
    if (GetParam().content == nullptr)
        std::remove(path.c_str());
    else
        install().write("configurations/3dTextSettings.dat", GetParam().content);
    nxhost::user().set("stringText", "X").set("stringHeight", "1").select("selection0", {kTopFace}).ok().close();
    press(kButton);
    ASSERT_EQ(messages().size(), 2u) << transcript();
    EXPECT_EQ(messages()[0], std::string(GetParam().message) + path);
    EXPECT_EQ(messages()[1], "Create Preview Failed!");
    EXPECT_NE(closedBy(), "OK");
    EXPECT_TRUE(featuresOf("TEXT").empty());
    EXPECT_TRUE(marks().empty()) << transcript();
}

INSTANTIATE_TEST_SUITE_P(MissingOrFiveLines, TextSettingsRefused,
                         ::testing::Values(BadSettings{nullptr, "没有找到配置文件:"},
                                           BadSettings{"# five\na\nb\n\nc\nd\ne\n", "配置文件行数错误:"}));

// An unknown font name falls back to the default font's file; a font file that is not installed
// is the host's refusal, and no text is made.
TEST_F(TextOnFace, FontsFallBackAndAMissingFontFileIsRefused) {
    nxhost::user().set("stringType", "No Such Font").close();
    press(kButton);
    EXPECT_EQ(countOf(marks(), kEditMark), 1);
    EXPECT_GT(curves().size(), 20u);
    EXPECT_TRUE(boxes().empty()) << transcript();

    allowHostErrors();
    const char* before = std::getenv("NXHOST_FONT_DIR");
    const std::string kept = before ? before : "";
    setenv("NXHOST_FONT_DIR", install().path("no-fonts").c_str(), 1);
    const std::size_t texts = featuresOf("TEXT").size();
    const std::size_t boxesBefore = boxTexts().size();
    nxhost::user().close();
    press(kButton);
    if (before) setenv("NXHOST_FONT_DIR", kept.c_str(), 1); else unsetenv("NXHOST_FONT_DIR");
    EXPECT_EQ(featuresOf("TEXT").size(), texts);
    ASSERT_EQ(boxTexts().size(), boxesBefore + 1) << transcript();
    EXPECT_NE(boxTexts().back().find("is not installed"), std::string::npos) << boxTexts().back();
}

// A text or font the host refuses (blanks only, a character no installed font has, no font name)
// stays in its field while the feature keeps its former one: Preview, Apply and OK show the refusal
// again and make nothing, and the dialog stays open.
struct RefusedField {
    const char* block;
    const char* typed;
};

class TextRefused : public TextOnFace, public ::testing::WithParamInterface<RefusedField> {};

TEST_P(TextRefused, NothingIsMadeWhileTheFieldHoldsIt) {
    allowHostErrors();
    nxhost::user()
        .select("selection0", {kTopFace})
        .set(GetParam().block, GetParam().typed)
        .press("buttonPreview")
        .set("stringHeight", "0.5")
        .apply()
        .ok()
        .close();
    press(kButton);
    EXPECT_TRUE(featuresOf("EXTRUDE").empty()) << transcript();
    EXPECT_TRUE(letters().empty());
    EXPECT_NE(closedBy(), "OK");
    EXPECT_TRUE(messages().empty()) << transcript();
    const std::vector<std::string> shown = boxTexts();
    ASSERT_EQ(shown.size(), 5u) << "the edit, Preview, the distance, Apply and OK: " << transcript();
    for (const std::string& box : shown) EXPECT_EQ(box, shown.front());
    EXPECT_EQ(shown.front().rfind("Block Styler: ", 0), 0u) << shown.front();
}

INSTANTIATE_TEST_SUITE_P(BlanksNoFontHasItOrNoFontName, TextRefused,
                         ::testing::Values(RefusedField{"stringText", "   "}, RefusedField{"stringText", "A\xF4\x8F\xBF\xBD"},
                                           RefusedField{"stringType", ""}));

// Refused again for another reason, the field shows its latest refusal.
TEST_F(TextOnFace, TheLatestRefusalOfAFieldIsShownAgain) {
    allowHostErrors();
    nxhost::user().select("selection0", {kTopFace}).set("stringText", "   ").set("stringText", "A\xF4\x8F\xBF\xBD").ok().close();
    press(kButton);
    const std::vector<std::string> shown = boxTexts();
    ASSERT_EQ(shown.size(), 3u) << transcript();
    EXPECT_NE(shown[1].find("U+10FFFD"), std::string::npos) << shown[1];
    EXPECT_EQ(shown[2], shown[1]);
    EXPECT_TRUE(letters().empty());
}

// A text the host takes again ends the refusal: OK then makes the letters typed last.
TEST_F(TextOnFace, ATextTakenAfterARefusedOneIsMade) {
    allowHostErrors();
    nxhost::user().select("selection0", {kTopFace}).set("stringText", "   ").set("stringText", "I").set("stringHeight", "0.5").ok();
    press(kButton);
    EXPECT_EQ(closedBy(), "OK") << transcript();
    EXPECT_EQ(boxTexts().size(), 1u) << transcript();
    EXPECT_EQ(letters().size(), 1u) << "one I, not the seven letters of the former text";
}

// A character height too small for the outlines is refused in the command's words naming it, not
// in the kernel's; nothing is extruded while the field holds it.
TEST_F(TextOnFace, AHeightTooSmallForTheOutlinesIsRefusedByName) {
    allowHostErrors();
    nxhost::user().set("stringSize", "0.00001").select("selection0", {kTopFace}).set("stringHeight", "0.5").ok().close();
    press(kButton);
    EXPECT_TRUE(featuresOf("EXTRUDE").empty()) << transcript();
    EXPECT_TRUE(letters().empty());
    EXPECT_NE(closedBy(), "OK");
    EXPECT_TRUE(boxes().empty()) << transcript();
    ASSERT_EQ(messages().size(), 3u) << "the edit, the distance and OK: " << transcript();
    for (const std::string& message : messages()) {
        EXPECT_EQ(message, messages().front());
        EXPECT_EQ(message.rfind("字符高度无法生成文字:0.00001 (", 0), 0u) << message;
        EXPECT_EQ(message.find("coincide"), std::string::npos) << message;
    }
    const std::string info = nxhost::describePart(part());
    EXPECT_NE(info.find("height 5,"), std::string::npos) << "the text kept its height: " << info;
}

}  // namespace
