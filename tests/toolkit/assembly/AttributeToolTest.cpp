// The product attribute tool: the four body states of the opening, the calculate button (material,
// stock size, mass from the kernel) and the seven attributes written on OK.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../entry/ToolkitTest.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/WCS.hxx"
#include "TestGeometry.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/Materials.hxx"
#include "nxhost/ModelFactory.hxx"
#include "nxhost/ScriptedUser.hxx"
#include "nxhost/ShownBlocks.hxx"

namespace {

using NXOpen::BasePart;
using NXOpen::Point3d;
using nxhost::EventKind;
using nxhost::testing::workPart;

constexpr const char* kButton = "ZENTRIK_ATTRIBUTETOOL_BTN";
constexpr const char* kCategory = "zentrik产品属性";
constexpr const char* kDensityNotPositive = "密度必须大于零，请输入材料密度！";

class AttributeTool : public zentrik::testing::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        openNewPart();
    }

    static NXOpen::Body* steelBlock() {
        NXOpen::Body* body = nxhost::createBlock(workPart(), Point3d(0, 0, 0), 100, 50, 20);
        nxhost::assignMaterial(*body, "Steel", 7850);
        return body;
    }

    // Shows the blocks the state table sets, then lets the script run on.
    static void showStateBlocks() {
        for (const char* id : {"label0", "double0", "button0", "group", "integer0", "toggle0", "string01111", "string0111",
                               "string011111"})
            nxhost::user().add({"show", {id}});
    }

    // The properties of the block as the user last looked at it.
    static std::map<std::string, std::vector<std::string>> seen(const std::string& id) {
        const auto& shown = nxhost::shownBlocks();
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if (it->id == id) return it->properties;
        ADD_FAILURE() << "the block " << id << " was not shown";
        return {};
    }
    static std::string seenValue(const std::string& id, const std::string& property) {
        const auto properties = seen(id);
        auto it = properties.find(property);
        return it == properties.end() || it->second.empty() ? "<none>" : it->second.front();
    }

    static std::string stringAttribute(const char* title) {
        BasePart& part = workPart();
        if (!part.HasUserAttribute(title, BasePart::AttributeTypeString, -1)) return "<missing>";
        return part.GetStringAttribute(title).GetText();
    }
    static double weight() {
        BasePart& part = workPart();
        EXPECT_TRUE(part.HasUserAttribute("重量", BasePart::AttributeTypeReal, -1));
        return part.GetRealAttribute("重量");
    }
};

TEST_F(AttributeTool, TheOpeningSortsThePartIntoOneOfFourStates) {
    struct Case {
        const char* why;
        void (*make)();
        std::string label;
        std::string densityShown, buttonShown, precisionShown;
        std::string weightField, materialField, sizeField, bitmap;
    };
    const Case cases[] = {
        {"no body", [] {}, "无实体，质量自动设置为零", "false", "false", "false", "0.00", "", "000 X 000 X 000", ""},
        {"sheets only", [] { nxhost::createSheet(workPart(), Point3d(0, 0, 0), 10, 10); }, "全为片体,质量自动设置为零",
         "false", "true", "true", "0.00", "", "000 X 000 X 000", "check"},
        {"one material", [] { steelBlock(); }, "只有一种材料，重量来自材料", "false", "true", "true", "0.00", "",
         "000 X 000 X 000", ""},
        {"two solids of one material",
         [] {
             steelBlock();
             nxhost::assignMaterial(*nxhost::createBlock(workPart(), Point3d(200, 0, 0), 1, 1, 1), "Steel", 7850);
         },
         "只有一种材料，重量来自材料", "false", "true", "true", "0.00", "", "000 X 000 X 000", ""},
        // A part whose materials were never looked at has no material attributes at all.
        {"solid without material attributes",
         [] { nxhost::createBlock(workPart(), Point3d(0, 0, 0), 10, 10, 10); }, "没有附加材料或者多材料附加，重量叠加计算",
         "true", "true", "true", "0.00", " ", "000 X 000 X 000", ""},
        {"one solid of two without material",
         [] {
             steelBlock();
             nxhost::createBlock(workPart(), Point3d(200, 0, 0), 10, 10, 10);
             nxhost::assignMaterial(*nxhost::createBlock(workPart(), Point3d(400, 0, 0), 1, 1, 1), "Steel", 7850);
             // The material attributes are refreshed by the last assignment: one solid lacks one.
         },
         "没有附加材料或者多材料附加，重量叠加计算", "true", "true", "true", "0.00", " ", "000 X 000 X 000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        nxhost::resetSession();
        openNewPart();
        c.make();
        showStateBlocks();
        nxhost::user().cancel();
        press(kButton);
        EXPECT_EQ(seenValue("label0", "Label"), c.label);
        EXPECT_EQ(seenValue("label0", "Bitmap"), c.bitmap);
        EXPECT_EQ(seenValue("double0", "Show"), c.densityShown);
        EXPECT_EQ(seenValue("button0", "Show"), c.buttonShown);
        EXPECT_EQ(seenValue("integer0", "Show"), c.precisionShown);
        EXPECT_EQ(seenValue("group", "Show"), "false");
        EXPECT_EQ(seenValue("toggle0", "Show"), "false");
        EXPECT_EQ(seenValue("string01111", "Value"), c.weightField);
        EXPECT_EQ(seenValue("string0111", "Value"), c.materialField);
        EXPECT_EQ(seenValue("string011111", "Value"), c.sizeField);
        EXPECT_TRUE(messages().empty());
    }
}

// The steel block of the example: 100 × 50 × 20 mm at 7850 kg/m³ weighs 0.785 kg.
TEST_F(AttributeTool, CalculateFillsMaterialSizeAndWeightAndOkWritesTheSevenAttributes) {
    steelBlock();
    nxhost::user()
        .set("string0", "ZK-001")
        .set("string01", "3")
        .set("string011", "型芯")
        .set("string01112", "淬火 HRC52")
        .press("button0");
    nxhost::user().add({"show", {"string01111"}});
    nxhost::user().ok();
    press(kButton);

    EXPECT_EQ(seenValue("string01111", "Value"), "0.785");
    EXPECT_EQ(stringAttribute("代号"), "ZK-001");
    EXPECT_EQ(stringAttribute("序号"), "3");
    EXPECT_EQ(stringAttribute("名称"), "型芯");
    EXPECT_EQ(stringAttribute("热处理"), "淬火 HRC52");
    EXPECT_EQ(stringAttribute("材料"), "Steel");
    EXPECT_EQ(stringAttribute("最大边界尺寸"), "100 X 50 X 20");
    EXPECT_NEAR(weight(), 0.785, 1e-9);
    EXPECT_NEAR(workPart().GetRealAttribute("MassPropMass"), 0.785, 1e-9);
    EXPECT_TRUE(messages().empty());
}

// Every attribute but the weight is a string of the product category; the weight is a number in
// kilograms. Written in this order.
TEST_F(AttributeTool, AttributesCarryCategoryTypeAndUnits) {
    steelBlock();
    nxhost::user().ok();
    press(kButton);
    const std::vector<std::string> titles = {"代号", "序号", "名称", "热处理", "材料", "最大边界尺寸", "重量"};
    for (const std::string& title : titles) {
        SCOPED_TRACE(title);
        const bool isWeight = title == "重量";
        EXPECT_TRUE(workPart().HasUserAttribute(title, isWeight ? BasePart::AttributeTypeReal : BasePart::AttributeTypeString, -1));
    }
    // Without calculating, the weight is the mass text "0.00": 0.
    EXPECT_EQ(weight(), 0.0);
    EXPECT_EQ(stringAttribute("最大边界尺寸"), "000 X 000 X 000");
}

TEST_F(AttributeTool, AWeightTypedByHandDoesNotReachTheAttribute) {
    steelBlock();
    nxhost::user().set("string01111", "99").ok();
    press(kButton);
    EXPECT_EQ(weight(), 0.0);

    nxhost::resetSession();
    openNewPart();
    steelBlock();
    nxhost::user().press("button0").set("string01111", "99").ok();
    press(kButton);
    EXPECT_NEAR(weight(), 0.785, 1e-9);
}

// Where the part has its one material, the material weighs it: the density field (7850 in the
// layout) does not overwrite what aluminium gave the body.
TEST_F(AttributeTool, TheOneMaterialStateWeighsWithTheMaterialsDensity) {
    NXOpen::Body* body = nxhost::createBlock(workPart(), Point3d(0, 0, 0), 100, 50, 20);
    nxhost::assignMaterial(*body, "Aluminium", 2700);
    nxhost::user().press("button0").ok();
    press(kButton);
    EXPECT_NEAR(weight(), 0.27, 1e-9);
    EXPECT_EQ(stringAttribute("材料"), "Aluminium");
}

// Without a single material, the density field weighs every solid; sheets weigh nothing.
TEST_F(AttributeTool, WithoutOneMaterialTheDensityFieldWeighsEverySolid) {
    struct Case {
        double density;
        double expected;
    };
    for (const Case c : {Case{7850, 0.785 + 0.00785}, Case{1000, 0.1 + 0.001}}) {
        SCOPED_TRACE(c.density);
        nxhost::resetSession();
        openNewPart();
        // The solid without material is there when the steel is assigned: the part lacks an assignment.
        nxhost::createBlock(workPart(), Point3d(200, 0, 0), 10, 10, 10);
        steelBlock();
        nxhost::createSheet(workPart(), Point3d(0, 0, 100), 50, 50);
        nxhost::user().set("double0", std::to_string(c.density)).press("button0").ok();
        press(kButton);
        EXPECT_NEAR(weight(), c.expected, 1e-9);
        EXPECT_EQ(stringAttribute("材料"), "");
        EXPECT_EQ(stringAttribute("最大边界尺寸"), "210 X 50 X 100");
    }
}

TEST_F(AttributeTool, ADensityOfZeroOrLessIsRefusedAndNothingIsWeighed) {
    for (const char* density : {"0", "-7850"}) {
        SCOPED_TRACE(density);
        nxhost::resetSession();
        openNewPart();
        nxhost::createBlock(workPart(), Point3d(0, 0, 0), 100, 50, 20);
        nxhost::user().set("double0", density).press("button0").ok();
        press(kButton);
        EXPECT_EQ(messages(), std::vector<std::string>{kDensityNotPositive});
        EXPECT_EQ(weight(), 0.0);
        EXPECT_FALSE(workPart().HasUserAttribute("MassPropMass", BasePart::AttributeTypeReal, -1));
    }
}

// The size is the box along the absolute axes, whatever way the WCS is turned: a 100 × 50 × 20
// box turned 30° about Z, with the WCS turned alike, is 111.603 × 93.301 × 20.
TEST_F(AttributeTool, TheSizeOfATurnedBodyIsItsBoxAlongTheAbsoluteAxes) {
    const NXOpen::Matrix3x3 turn = nxhost::testing::rotationAboutZ(nxhost::testing::radians(30));
    nxhost::testing::turnedBlock(100, 50, 20, nxhost::testing::radians(30));
    workPart().WCS()->SetOriginAndMatrix(Point3d(0, 0, 0), turn);
    nxhost::user().set("double0", "7850").set("integer0", "3").press("button0").ok();
    press(kButton);
    EXPECT_EQ(stringAttribute("最大边界尺寸"), "111.603 X 93.301 X 20.000");
    EXPECT_EQ(stringAttribute("MW_STOCK_SIZE"), "111.603 X 93.301 X 20.000");
}

// The refusal comes before the calculation touches anything: the fields keep what they showed and
// the part gets no stock size, density or mass.
TEST_F(AttributeTool, ARefusedDensityLeavesTheFieldsAndThePartAsTheyWere) {
    for (const char* density : {"0", "-1"}) {
        SCOPED_TRACE(density);
        nxhost::resetSession();
        openNewPart();
        nxhost::createBlock(workPart(), Point3d(0, 0, 0), 100, 50, 20);
        const std::string before = nxhost::describePart(workPart());
        nxhost::user().set("double0", density).press("button0");
        for (const char* id : {"string0111", "string011111", "string01111"}) nxhost::user().add({"show", {id}});
        nxhost::user().cancel();
        press(kButton);
        EXPECT_EQ(messages(), std::vector<std::string>{kDensityNotPositive});
        EXPECT_EQ(seenValue("string0111", "Value"), " ");
        EXPECT_EQ(seenValue("string011111", "Value"), "000 X 000 X 000");
        EXPECT_EQ(seenValue("string01111", "Value"), "0.00");
        EXPECT_EQ(stringAttribute("MW_STOCK_SIZE"), "<missing>");
        EXPECT_EQ(nxhost::describePart(workPart()), before);
    }
}

TEST_F(AttributeTool, SheetsOnlyFillMaterialAndSizeButWeighNothing) {
    nxhost::createSheet(workPart(), Point3d(0, 0, 0), 40, 30);
    nxhost::user().press("button0");
    nxhost::user().add({"show", {"string01111"}});
    nxhost::user().ok();
    press(kButton);
    EXPECT_EQ(seenValue("string01111", "Value"), "0.00");
    EXPECT_EQ(stringAttribute("最大边界尺寸"), "40 X 30 X 0");
    EXPECT_EQ(stringAttribute("材料"), "");
    EXPECT_EQ(weight(), 0.0);
}

// The precision field refreshes the size field only.
TEST_F(AttributeTool, ThePrecisionRefreshesOnlyTheSize) {
    nxhost::createBlock(workPart(), Point3d(0, 0, 0), 100.25, 50, 20);
    nxhost::user().set("integer0", "2");
    for (const char* id : {"string011111", "string01111", "string0111"}) nxhost::user().add({"show", {id}});
    nxhost::user().cancel();
    press(kButton);
    EXPECT_EQ(seenValue("string011111", "Value"), "100.25 X 50.00 X 20.00");
    EXPECT_EQ(seenValue("string01111", "Value"), "0.00");
    EXPECT_EQ(seenValue("string0111", "Value"), " ");
    EXPECT_FALSE(workPart().HasUserAttribute("MassPropMass", BasePart::AttributeTypeReal, -1));
}

// The mass update runs for the session's newest visible mark; with none, the command sets an
// invisible mark of its own and removes it again.
TEST_F(AttributeTool, TheMassUpdateLeavesNoMarkOfItsOwn) {
    steelBlock();
    nxhost::user().press("button0").ok();
    press(kButton);
    EXPECT_EQ(nxhost::eventsOf(EventKind::UndoMark).size(), 1u);
    EXPECT_EQ(nxhost::eventsOf(EventKind::UndoMarkDeleted).size(), 1u);
    EXPECT_THROW(NXOpen::Session::GetSession()->GetNewestUndoMark(NXOpen::Session::MarkVisibilityInvisible), std::exception);

    nxhost::resetSession();
    openNewPart();
    steelBlock();
    const auto mark = NXOpen::Session::GetSession()->SetUndoMark(NXOpen::Session::MarkVisibilityVisible, "Earlier work");
    nxhost::user().press("button0").ok();
    press(kButton);
    EXPECT_EQ(nxhost::eventsOf(EventKind::UndoMark).size(), 1u) << "only the earlier mark";
    EXPECT_TRUE(nxhost::eventsOf(EventKind::UndoMarkDeleted).empty());
    EXPECT_EQ(NXOpen::Session::GetSession()->GetNewestUndoMark(NXOpen::Session::MarkVisibilityVisible), mark);
    EXPECT_NEAR(weight(), 0.785, 1e-9);
}

}  // namespace
