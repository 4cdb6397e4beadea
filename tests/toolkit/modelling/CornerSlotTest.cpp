// Corner-relief slots: each corner edge between the neighbours of the chosen face gets a cylinder
// of the dialog's diameter, as long as the edge, cut from the body; the cylinders go into one
// hidden feature set. A selection that is refused changes nothing.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <gp_Ax1.hxx>

#include "ModelSamples.hxx"
#include "ModellingTest.hxx"
#include "NXOpen/Expression.hxx"
#include "NXOpen/ExpressionCollection.hxx"
#include "NXOpen/Features/Feature.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "nxhost/BodyVolume.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ModelFactory.hxx"
#include "geometry/model/ModelSection.hxx"

namespace {

using NXOpen::Point3d;
using zentrik::testing::ModellingTest;
using Texts = std::vector<std::string>;

constexpr const char* kButton = "ZENTRIK_CREATESLOT_BTN";
constexpr const char* kPocketFloor = "face@50,40,10";
constexpr const char* kNoWall = "没有找到合适的竖直面，请重新核定您的输入.";
constexpr const char* kNoCorner = "没有找到合适的竖直边，请重新核定您的输入.";
constexpr const char* kDiameterNotPositive = "直径必须大于零，请重新核定您的输入.";
constexpr const char* kSetFailed = "Block Styler: 创建特征组失败!";

class CornerSlot : public ModellingTest {
protected:
    void SetUp() override {
        ModellingTest::SetUp();
        plate_ = zentrik::tools::addPocketPlate(part());
        volumeBefore_ = nxhost::bodyVolume(*plate_);
    }

    // A corner of the pocket is concave: three quarters of a relief cylinder lie in the material.
    static double reliefVolume(double diameter, double depth, int corners) {
        return corners * 0.75 * M_PI * diameter * diameter / 4.0 * depth;
    }

    double removed() const { return volumeBefore_ - nxhost::bodyVolume(*plate_); }

    std::vector<NXOpen::Features::Feature*> featuresOf(const std::string& type) {
        std::vector<NXOpen::Features::Feature*> found;
        for (NXOpen::Features::Feature* feature : part().Features()->ToArray())
            if (feature->FeatureType().str() == type) found.push_back(feature);
        return found;
    }

    NXOpen::Body* plate_ = nullptr;
    double volumeBefore_ = 0.0;
};

// The pocket's four corners get a relief each: the plate loses four cylinders' share of volume,
// and the four cylinders make one hidden set.
TEST_F(CornerSlot, FourReliefsAreCutIntoThePocketCornersAndGathered) {
    nxhost::user().select("face_select", {kPocketFloor}).set("radius_dimValue", "3").ok();
    press(kButton);
    EXPECT_NEAR(removed(), reliefVolume(3, 10, 4), 1e-2) << transcript();
    EXPECT_EQ(bodies().size(), 1u) << "the cylinders are used up by the subtract";
    EXPECT_EQ(featuresOf("CYLINDER").size(), 4u);
    const auto sets = featuresOf("FEATURE_SET");
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0]->Name().str(), "ZENTrik_SlotFeature");
    const std::string info = nxhost::describePart(part());
    EXPECT_NE(info.find("\"ZENTrik_SlotFeature\": FEATURE_SET, members"), std::string::npos) << info;
    EXPECT_NE(info.find("(hidden)"), std::string::npos) << info;
    EXPECT_TRUE(messages().empty()) << transcript();
    EXPECT_TRUE(boxes().empty()) << transcript();
    EXPECT_EQ(closedBy(), "OK");
}

// The value is the diameter as it stands, and the height is the measured length of the corner edge.
TEST_F(CornerSlot, TheValueIsTheDiameterAndTheHeightIsTheMeasuredEdge) {
    nxhost::user().select("face_select", {kPocketFloor}).set("radius_dimValue", "2.5").ok();
    press(kButton);
    EXPECT_NEAR(removed(), reliefVolume(2.5, 10, 4), 1e-2) << transcript();
    const auto cylinders = featuresOf("CYLINDER");
    ASSERT_EQ(cylinders.size(), 4u);
    for (NXOpen::Features::Feature* cylinder : cylinders) {
        const std::vector<NXOpen::Expression*> expressions = cylinder->GetExpressions();
        ASSERT_EQ(expressions.size(), 2u);
        EXPECT_EQ(expressions[0]->RightHandSide().str(), "2.5");
        NXOpen::Expression* measured = part().Expressions()->FindObject(expressions[1]->RightHandSide());
        EXPECT_DOUBLE_EQ(measured->Value(), 10.0) << "the height names the measurement of the edge";
    }
    EXPECT_EQ(featuresOf("MEASURE_LENGTH").size(), 4u);
}

// A ring of three faces around a closed edge: the bottom of a ring turned from a triangle, whose
// outer cone and inner cylinder meet in a circle at the top.
NXOpen::Body* addConeRing(NXOpen::Part& part) {
    BRepBuilderAPI_MakePolygon triangle(gp_Pnt(5, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(5, 0, 5), Standard_True);
    const TopoDS_Face profile = BRepBuilderAPI_MakeFace(triangle.Wire(), Standard_True);
    return &nxhost::modelOf(part).addBody(BRepPrimAPI_MakeRevol(profile, gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))).Shape());
}

// A face whose ring of neighbours gives no corner is refused before anything is made: the part is
// as it was, to the last curve, point and expression.
TEST_F(CornerSlot, ASelectionWithoutCornersIsRefusedAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(NXOpen::Part&)> make;
        std::vector<std::string> selection;
        const char* diameter;
        Texts messages;
    };
    const auto pocketPlate = [](NXOpen::Part& part) { zentrik::tools::addPocketPlate(part); };
    const Case cases[] = {
        {"no face", pocketPlate, {}, "3", {kNoWall}},
        // The ring runs round the outer walls, then on to the pocket's walls, which the last outer
        // wall does not touch.
        {"the top of the pocket plate", pocketPlate, {"face@7,17,20"}, "3", {kNoCorner}},
        // The ring meets the hole's wall, which touches no other neighbour of the top.
        {"the top of the plate", [](NXOpen::Part& part) { zentrik::tools::addPlate(part); }, {"face@5,5,20"}, "3", {kNoCorner}},
        // A cylinder's end has one neighbour, met with itself, along closed circles.
        {"the end of a cylinder",
         [](NXOpen::Part&) { nxhost::testing::cylinder(Point3d(200, 0, 0), NXOpen::Vector3d(0, 0, 1), 20, 10); },
         {"face@200,0,10"},
         "3",
         {kNoCorner}},
        // The cone and the cylinder around the bottom share only their closed top circle.
        {"a closed edge between two neighbours", [](NXOpen::Part& part) { addConeRing(part); }, {"face@0,-7.5,0"}, "3", {kNoCorner}},
        {"a diameter of zero", pocketPlate, {kPocketFloor}, "0", {kDiameterNotPositive}},
        {"a negative diameter", pocketPlate, {kPocketFloor}, "-2", {kDiameterNotPositive}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nxhost::resetSession();
        openNewPart();
        c.make(part());
        const std::vector<NXOpen::Body*> before = bodies();
        ASSERT_EQ(before.size(), 1u);
        const double volume = nxhost::bodyVolume(*before[0]);
        const std::string described = nxhost::describePart(part());
        if (!c.selection.empty()) nxhost::user().select("face_select", c.selection);
        nxhost::user().set("radius_dimValue", c.diameter).ok();
        press(kButton);
        EXPECT_EQ(messages(), c.messages) << transcript();
        EXPECT_TRUE(boxes().empty()) << transcript();
        EXPECT_NEAR(nxhost::bodyVolume(*before[0]), volume, 1e-9);
        EXPECT_EQ(nxhost::describePart(part()), described) << "no curve, point, expression or feature was made";
        EXPECT_EQ(closedBy(), "Close") << "OK was refused; the script ran out";
    }
}

// Two neighbours meet twice around the ring, once each way: each edge they share gets one relief.
TEST_F(CornerSlot, TwoNeighboursGiveEachSharedEdgeOneRelief) {
    nxhost::resetSession();
    openNewPart();
    // The lens where two cylinders overlap: its top has the two curved walls as neighbours, which
    // meet in two straight edges.
    NXOpen::Body* lens = nxhost::testing::cylinder(Point3d(0, 0, 0), NXOpen::Vector3d(0, 0, 1), 20, 10);
    nxhost::combineBodies(part(), lens, nxhost::testing::cylinder(Point3d(10, 0, 0), NXOpen::Vector3d(0, 0, 1), 20, 10),
                          NXOpen::Features::Feature::BooleanTypeIntersect);
    const std::size_t cylinders = featuresOf("CYLINDER").size();
    nxhost::user().select("face_select", {"face@5,0,10"}).set("radius_dimValue", "1").ok();
    press(kButton);
    EXPECT_TRUE(messages().empty()) << transcript();
    EXPECT_TRUE(boxes().empty()) << transcript();
    EXPECT_EQ(featuresOf("CYLINDER").size(), cylinders + 2) << "one relief on each edge";
    EXPECT_EQ(featuresOf("FEATURE_SET").size(), 1u);
    EXPECT_EQ(closedBy(), "OK");
}

// A cylinder that fails is shown and left out of the set; with none made there is no set.
TEST_F(CornerSlot, FailedCylindersAreLeftOutOfTheSet) {
    struct Case {
        const char* name;
        int failures;
        std::size_t members;
        std::size_t sets;
    };
    const Case cases[] = {{"the second fails", 1, 3, 1}, {"all fail", 4, 0, 0}};
    const std::string failure = "Block Styler: injected fault in CylinderBuilder::Commit";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nxhost::resetSession();
        openNewPart();
        plate_ = zentrik::tools::addPocketPlate(part());
        volumeBefore_ = nxhost::bodyVolume(*plate_);
        const int skip = c.failures == 1 ? 1 : 0;
        for (int i = 0; i < c.failures; ++i) nxhost::injectFault("CylinderBuilder::Commit", nxhost::FaultKind::HostException, 1, skip);
        nxhost::user().select("face_select", {kPocketFloor}).set("radius_dimValue", "3").apply().close();
        press(kButton);
        EXPECT_EQ(featuresOf("CYLINDER").size(), c.members);
        EXPECT_EQ(featuresOf("FEATURE_SET").size(), c.sets);
        EXPECT_NEAR(removed(), reliefVolume(3, 10, static_cast<int>(c.members)), 1e-2);
        Texts expected(static_cast<std::size_t>(c.failures), failure);
        if (c.sets == 0) expected.push_back(kSetFailed);
        EXPECT_EQ(boxTexts(), expected) << transcript();
    }
}

// A relief reaching out of the modelling range is refused before its edge copies, points and
// measurement are made: each shows the host's reason, no set is made, and the part is as it was.
TEST_F(CornerSlot, ReliefsOutOfTheModellingRangeLeaveNothingInThePart) {
    const std::string described = nxhost::describePart(part());
    nxhost::user().select("face_select", {kPocketFloor}).set("radius_dimValue", "5e6").apply().close();
    press(kButton);
    Texts expected(4, "Block Styler: The cylinder lies outside the modelling range of ±1000000 mm");
    expected.push_back(kSetFailed);
    EXPECT_EQ(boxTexts(), expected) << transcript();
    EXPECT_NEAR(removed(), 0.0, 1e-9);
    EXPECT_EQ(nxhost::describePart(part()), described) << "no curve, point, expression or feature was made";
}

// A set the host refuses is reported; the cylinders stay, ungrouped.
TEST_F(CornerSlot, ARefusedSetIsReportedAndTheCylindersStay) {
    nxhost::injectFault("UF_MODL_create_set_of_feature", nxhost::FaultKind::ErrorStatus, 1);
    nxhost::user().select("face_select", {kPocketFloor}).set("radius_dimValue", "3").apply().close();
    press(kButton);
    EXPECT_EQ(boxTexts(), Texts{kSetFailed});
    EXPECT_EQ(featuresOf("CYLINDER").size(), 4u);
    EXPECT_TRUE(featuresOf("FEATURE_SET").empty());
}

}  // namespace
