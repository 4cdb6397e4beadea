// Text features, extrusions of their curves and the face queries that place them: real glyph
// outlines from the installed fonts, closed loops swept into solids with their holes.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "NXOpen/Body.hxx"
#include "NXOpen/Curve.hxx"
#include "NXOpen/CurveFeatureRule.hxx"
#include "NXOpen/Direction.hxx"
#include "NXOpen/Expression.hxx"
#include "NXOpen/Face.hxx"
#include "NXOpen/Features/Extrude.hxx"
#include "NXOpen/Features/ExtrudeBuilder.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/Features/Text.hxx"
#include "NXOpen/Features/TextBuilder.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/ScRuleFactory.hxx"
#include "NXOpen/Section.hxx"
#include "NXOpen/WCS.hxx"
#include "TestGeometry.hxx"
#include "geometry/model/FeatureObject.hxx"
#include "geometry/model/ModelSection.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/BodyVolume.hxx"
#include "uf/uf_modl.h"

namespace {

using NXOpen::Point3d;
using NXOpen::Vector3d;
using nxhost::testing::ModelTest;
using Box = std::array<double, 6>;

class TextAndExtrude : public ModelTest {
protected:
    NXOpen::Features::Text* text(const std::string& string, double height, double widthScale = 100.0,
                                 NXOpen::Features::TextFrameBuilder::AnchorLocation anchor =
                                     NXOpen::Features::TextFrameBuilder::AnchorLocationBottomLeft,
                                 const char* font = "Arial") {
        NXOpen::Features::TextBuilder* builder = part().Features()->CreateTextBuilder(nullptr);
        NXOpen::Features::Text* made = nullptr;
        try {
            builder->SetTextString(string);
            builder->SelectFont(font, NXOpen::Features::TextBuilder::ScriptOptionsWestern);
            builder->FrameOnPlane()->Height()->SetValue(height);
            builder->FrameOnPlane()->SetWScale(widthScale);
            builder->FrameOnPlane()->SetAnchorLocation(anchor);
            builder->FrameOnPlane()->SetCoordinateSystem(part().WCS()->CoordinateSystem());
            builder->FrameOnPlane()->UpdateOnCoordinateSystem();
            made = dynamic_cast<NXOpen::Features::Text*>(builder->Commit());
        } catch (...) {
            builder->Destroy();
            throw;
        }
        builder->Destroy();
        return made;
    }

    NXOpen::Features::Extrude* extrude(NXOpen::Features::Text* source, const char* end) {
        NXOpen::Features::ExtrudeBuilder* builder = part().Features()->CreateExtrudeBuilder(nullptr);
        NXOpen::Section* section = part().Sections()->CreateSection(0.02413, 0.0254, 0.5);
        section->AddToSection({part().ScRuleFactory()->CreateRuleCurveFeature({source})}, nullptr, nullptr, nullptr, Point3d(),
                              NXOpen::Section::ModeCreate, false);
        builder->SetSection(section);
        builder->SetDirection(part().Directions()->CreateDirection(Point3d(), Vector3d(0, 0, 2), NXOpen::SmartObject::UpdateOptionWithinModeling));
        builder->Limits()->StartExtend()->Value()->SetRightHandSide("0");
        builder->Limits()->EndExtend()->Value()->SetRightHandSide(end);
        NXOpen::Features::Extrude* made = nullptr;
        try {
            made = dynamic_cast<NXOpen::Features::Extrude*>(builder->Commit());
        } catch (...) {
            builder->Destroy();
            throw;
        }
        builder->Destroy();
        return made;
    }

    static Box boxOf(const std::vector<NXOpen::NXObject*>& objects) { return nxhost::testing::boxAround(objects); }
};

// The height is the font's em size, not the ink of the letters typed: capitals stand lower than the
// height; the width scale stretches the text; the anchor sits on the origin.
TEST_F(TextAndExtrude, TheHeightIsTheFontsEmSize) {
    const Box plain = boxOf(text("Hi", 5)->GetEntities());
    EXPECT_NEAR(plain[1], 0.0, 1e-9);
    EXPECT_NEAR(plain[0], 0.0, 1e-9);
    EXPECT_GT(plain[4], 3.0) << "the capitals of DejaVu Sans fill about 0.73 of the em";
    EXPECT_LT(plain[4], 4.0);
    const Box wide = boxOf(text("Hi", 5, 200, NXOpen::Features::TextFrameBuilder::AnchorLocationTopRight)->GetEntities());
    EXPECT_NEAR(wide[3] - wide[0], 2.0 * (plain[3] - plain[0]), 1e-6);
    EXPECT_NEAR(wide[4] - wide[1], plain[4] - plain[1], 1e-6);
    EXPECT_NEAR(wide[3], 0.0, 1e-9);
    EXPECT_NEAR(wide[4], 0.0, 1e-9);
}

// A letter has one size whatever else is typed: anchored at the top left (which the A sets in both
// texts), the A of "Ag" is the lone A, curve for curve; and "一" is a thin stroke as wide as "二".
TEST_F(TextAndExtrude, ALetterHasOneSizeWhateverElseIsTyped) {
    const auto topLeft = NXOpen::Features::TextFrameBuilder::AnchorLocationTopLeft;
    const std::vector<NXOpen::NXObject*> alone = text("A", 5, 100, topLeft)->GetEntities();
    const std::vector<NXOpen::NXObject*> pair = text("Ag", 5, 100, topLeft)->GetEntities();
    ASSERT_GT(pair.size(), alone.size());
    for (std::size_t i = 0; i < alone.size(); ++i) {
        const Box a = boxOf({alone[i]});
        const Box b = boxOf({pair[i]});
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(a[k], b[k], 1e-9) << "curve " << i;
    }
    EXPECT_LT(boxOf(pair)[1], boxOf(alone)[1] - 0.5) << "the g reaches below the A's foot";

    const Box one = boxOf(text("一", 5, 100, topLeft, "宋体")->GetEntities());
    const Box two = boxOf(text("二", 5, 100, topLeft, "宋体")->GetEntities());
    EXPECT_LT(one[4] - one[1], 1.0) << "one stroke, not a slab as high as the text";
    EXPECT_LT(one[3] - one[0], 5.0);
    EXPECT_NEAR(one[3] - one[0], two[3] - two[0], 0.15 * (two[3] - two[0])) << "one scale for both";
    EXPECT_GT(two[4] - two[1], 2.0);
}

// A character the chosen font lacks is drawn from the Chinese font: "中文" in Arial has the outlines
// it has in 黑体. A character no installed font has, a control character or text that is not UTF-8
// (a sequence cut short at the end included) is refused by name before anything is made.
TEST_F(TextAndExtrude, MissingCharactersComeFromTheChineseFontOrAreRefused) {
    const Box latin = boxOf(text("中文", 5, 100, NXOpen::Features::TextFrameBuilder::AnchorLocationBottomLeft, "Arial")->GetEntities());
    const std::vector<NXOpen::NXObject*> chinese =
        text("中文", 5, 100, NXOpen::Features::TextFrameBuilder::AnchorLocationBottomLeft, "黑体")->GetEntities();
    const Box hei = boxOf(chinese);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(latin[k], hei[k], 1e-9);
    EXPECT_GT(chinese.size(), 20u) << "real glyphs, not two boxes";

    struct Refused {
        std::string text;
        std::string named;
    };
    const std::vector<Refused> refused = {
        {"A\xF4\x8F\xBF\xBD", "No installed font has the character \"\xF4\x8F\xBF\xBD\" (U+10FFFD)"},
        {"A\tB", "control character U+0009"},
        // Text that is not UTF-8 is refused where it enters the host.
        {"Zentrik\xE4\xB8", "is not UTF-8 (byte 8 is"},
        {"\xC0\xAF", "is not UTF-8 (byte 1 is"},
    };
    allowHostErrors();
    const std::size_t features = part().Features()->ToArray().size();
    for (const Refused& item : refused) {
        SCOPED_TRACE(item.named);
        try {
            text(item.text, 5);
            ADD_FAILURE() << "the text was made";
        } catch (const NXOpen::NXException& error) {
            EXPECT_NE(std::string(error.what()).find(item.named), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(part().Features()->ToArray().size(), features);
}

// A text whose last letters would run past the modelling range is refused whole: not one of its
// first letters' curves is left behind.
TEST_F(TextAndExtrude, ATextRunningPastTheRangeMakesNothing) {
    part().WCS()->SetOriginAndMatrix(Point3d(999990, 0, 0), NXOpen::Matrix3x3());
    const std::size_t features = part().Features()->ToArray().size();
    try {
        text("Zentrik", 5);
        ADD_FAILURE() << "the text was made";
    } catch (const NXOpen::NXException& error) {
        EXPECT_NE(std::string(error.what()).find("outside the modelling range"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(nxhost::modelOf(part()).curves().empty());
    EXPECT_EQ(part().Features()->ToArray().size(), features);
}

// The hole of an "O" is cut out of its solid: less volume than its outer loop alone would give,
// and the point in the middle is outside the body.
TEST_F(TextAndExtrude, LoopsInsideLoopsAreHoles) {
    NXOpen::Features::Extrude* made = extrude(text("O", 10, 100, NXOpen::Features::TextFrameBuilder::AnchorLocationMidCenter), "1");
    const std::vector<NXOpen::Body*> bodies = made->GetBodies();
    ASSERT_EQ(bodies.size(), 1u);
    const Box box = boxOf({bodies[0]});
    EXPECT_NEAR(box[5] - box[2], 1.0, 1e-6);
    EXPECT_LT(nxhost::bodyVolume(*bodies[0]), 0.6 * (box[3] - box[0]) * (box[4] - box[1]));
    nxhost::testing::UfSession uf;
    double centre[3] = {0.0, 0.0, 0.5};
    int status = 0;
    ASSERT_EQ(UF_MODL_ask_point_containment(centre, bodies[0]->Tag(), &status), 0);
    EXPECT_EQ(status, 2) << "the middle of the O is its hole";
}

// Limits that enclose nothing or are no number are refused before anything is made.
TEST_F(TextAndExtrude, RefusedLimitsMakeNothing) {
    NXOpen::Features::Text* source = text("I", 5);
    const std::size_t features = part().Features()->ToArray().size();
    EXPECT_THROW(extrude(source, "0"), NXOpen::NXException);
    EXPECT_THROW(extrude(source, "two"), NXOpen::NXException);
    EXPECT_EQ(part().Features()->ToArray().size(), features);
}

// A limit written with a plus sign is a number; infinity and not-a-number are none, however written.
TEST_F(TextAndExtrude, APlusSignedLimitIsANumberAndInfinityIsNot) {
    NXOpen::Features::Text* source = text("I", 5);
    const Box box = boxOf({extrude(source, "+1")->GetBodies().front()});
    EXPECT_NEAR(box[5] - box[2], 1.0, 1e-9);
    allowHostErrors();
    const std::size_t features = part().Features()->ToArray().size();
    for (const char* end : {"inf", "-inf", "+inf", "infinity", "nan", "+nan", "+-1", "+"}) {
        SCOPED_TRACE(end);
        EXPECT_THROW(extrude(source, end), NXOpen::NXException);
    }
    EXPECT_EQ(part().Features()->ToArray().size(), features);

    // The expression itself has no value then, whoever asks it.
    NXOpen::Features::ExtrudeBuilder* builder = part().Features()->CreateExtrudeBuilder(nullptr);
    NXOpen::Expression* limit = builder->Limits()->EndExtend()->Value();
    limit->SetRightHandSide("+2.5");
    EXPECT_EQ(limit->Value(), 2.5);
    for (const char* end : {"inf", "-inf", "+inf", "infinity", "nan", "+nan", "+-1", "+"}) {
        SCOPED_TRACE(end);
        limit->SetRightHandSide(end);
        EXPECT_THROW(limit->Value(), NXOpen::NXException);
    }
    builder->Destroy();
}

// A height so small that the outlines' edges fall below the modelling tolerance, or so large that
// their points leave the numbers, is refused by the text, naming the height, before anything is made.
TEST_F(TextAndExtrude, AHeightTheOutlinesCannotHaveIsRefusedByName) {
    allowHostErrors();
    const std::size_t features = part().Features()->ToArray().size();
    for (const auto& [height, named] : {std::pair<double, std::string>{0.00001, "too small to lay out at height 1e-05 and width scale 100%"},
                                        std::pair<double, std::string>{1e308, "too large to lay out at height 1e+308 and width scale 100%"}}) {
        SCOPED_TRACE(named);
        try {
            text("Zentrik", height, 100, NXOpen::Features::TextFrameBuilder::AnchorLocationBottomLeft, "宋体");
            ADD_FAILURE() << "the text was made";
        } catch (const NXOpen::NXException& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
    }
    EXPECT_TRUE(nxhost::modelOf(part()).curves().empty());
    EXPECT_EQ(part().Features()->ToArray().size(), features);
}

// An edit that changes nothing keeps the bodies; a changed end remakes them.
TEST_F(TextAndExtrude, AnUnchangedEditKeepsTheBodies) {
    NXOpen::Features::Extrude* made = extrude(text("L", 5), "2");
    const tag_t body = made->GetBodies().front()->Tag();
    NXOpen::Features::ExtrudeBuilder* same = part().Features()->CreateExtrudeBuilder(made);
    EXPECT_EQ(same->Commit(), made);
    same->Destroy();
    EXPECT_EQ(made->GetBodies().front()->Tag(), body);
    NXOpen::Features::ExtrudeBuilder* longer = part().Features()->CreateExtrudeBuilder(made);
    longer->Limits()->EndExtend()->Value()->SetRightHandSide("3");
    longer->Commit();
    longer->Destroy();
    const Box box = boxOf({made->GetBodies().front()});
    EXPECT_NEAR(box[5] - box[2], 3.0, 1e-6);
}

// A text feature whose data a damaged part file lacks is described with "?" and refused for an
// edit with the host's message, never read blindly.
TEST_F(TextAndExtrude, DamagedFeatureDataIsRefusedForAnEdit) {
    NXOpen::Features::Text* made = text("T", 5);
    nxhost::featureRecordOf(*made).setParameters(nlohmann::json{{"font", 7}});
    const std::string info = nxhost::describePart(part());
    EXPECT_NE(info.find("text ? in ?, height ?"), std::string::npos) << info;
    try {
        part().Features()->CreateTextBuilder(made)->Destroy();
        ADD_FAILURE() << "a damaged text feature was opened for an edit";
    } catch (const NXOpen::NXException& error) {
        EXPECT_NE(std::string(error.what()).find("damaged"), std::string::npos) << error.what();
    }
}

// The face queries give the parameters of the nearest face point and the normal out of the body.
TEST_F(TextAndExtrude, FacePointsGiveTheOutwardNormal) {
    NXOpen::Body* plate = nxhost::testing::block(Point3d(0, 0, 0), 10, 10, 4);
    nxhost::testing::UfSession uf;
    for (NXOpen::Face* face : plate->GetFaces()) {
        double box[6] = {};
        UF_MODL_ask_bounding_box(face->Tag(), box);
        if (box[5] - box[2] > 1e-9) continue;  // the top and bottom faces only
        double pick[3] = {5, 5, box[2] > 1 ? 6.0 : -2.0};
        double uv[2] = {}, point[3] = {}, normal[3] = {};
        ASSERT_EQ(UF_MODL_ask_face_parm_2(face->Tag(), pick, uv, point), 0);
        EXPECT_NEAR(point[2], box[2], 1e-9);
        ASSERT_EQ(UF_MODL_ask_face_props(face->Tag(), uv, point, nullptr, nullptr, nullptr, nullptr, normal, nullptr), 0);
        EXPECT_NEAR(normal[2], box[2] > 1 ? 1.0 : -1.0, 1e-9);
    }
}

}  // namespace
