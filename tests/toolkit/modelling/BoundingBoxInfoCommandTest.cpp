// The bounding-box listing: a body picked at the prompt, its box sizes along the WCS and the
// absolute axes in the listing window.
#include <string>
#include <vector>

#include "ModellingTest.hxx"
#include "NXOpen/WCS.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostSession.hxx"
#include "uf/uf.h"

namespace {

using NXOpen::Point3d;
using nxhost::testing::radians;
using nxhost::testing::rotationAboutZ;
using zentrik::testing::ModellingTest;
using Lines = std::vector<std::string>;

const std::string kDashes(60, '-');
const std::string kEquals(60, '=');
constexpr const char* kTitle = "ZentrikNX工具包边界信息列表：\n";

std::string wcsText(const char* x, const char* y, const char* z) {
    return std::string("工作坐标系WCS的边界尺寸为:\nX方向 = ") + x + "\nY方向 = " + y + "\nZ方向 = " + z + "\n";
}

std::string absoluteText(const char* x, const char* y, const char* z) {
    return std::string("绝对坐标系的边界尺寸为:\nX方向 = ") + x + "\nY方向 = " + y + "\nZ方向 = " + z + "\n";
}

class BoundingBoxListing : public ModellingTest {
protected:
    void SetUp() override {
        ModellingTest::SetUp();
        nxhost::testing::block(Point3d(10, 20, 30), 100, 50, 20)->SetName("Body1");
    }
};

TEST_F(BoundingBoxListing, ListsTheSizesAlongTheWcsAndTheAbsoluteAxes) {
    struct Case {
        const char* name;
        double wcsTurn;  // degrees about Z
        std::string wcs;
    };
    const Case cases[] = {
        {"WCS on the absolute axes", 0, wcsText("100.000000", "50.000000", "20.000000")},
        {"WCS turned 90 degrees", 90, wcsText("50.000000", "100.000000", "20.000000")},
        // 100 cos 30 + 50 sin 30 and 100 sin 30 + 50 cos 30: the box is exact, not enlarged.
        {"WCS turned 30 degrees", 30, wcsText("111.602540", "93.301270", "20.000000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nxhost::resetSession();
        openNewPart();
        nxhost::testing::block(Point3d(10, 20, 30), 100, 50, 20);
        part().WCS()->SetOriginAndMatrix(Point3d(5, 5, 5), rotationAboutZ(radians(c.wcsTurn)));
        nxhost::user().selectAtPrompt({"body@60,45,50"});
        press("ZENTRIK_BBOXINFO_BTN");
        EXPECT_EQ(listingLines(), (Lines{kTitle, kDashes, c.wcs, kDashes, absoluteText("100.000000", "50.000000", "20.000000"),
                                         kEquals}))
            << transcript();
        EXPECT_EQ(nxhost::eventsOf(nxhost::EventKind::ListingOpened).size(), 1u);
        const auto prompts = nxhost::eventsOf(nxhost::EventKind::SelectionPrompt);
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_EQ(prompts[0].title, "Select object");
        EXPECT_EQ(prompts[0].text.rfind("Select an object :", 0), 0u) << prompts[0].text;
    }
}

TEST_F(BoundingBoxListing, OnlyABodyPickedInTheGraphicsWindowIsListed) {
    struct Case {
        const char* name;
        std::vector<std::string> answer;  // empty: the user cancels
    };
    const Case cases[] = {
        {"cancelled", {}},
        {"selected by name", {"Body1"}},
        {"a face, which the prompt's mask does not admit", {"face@60,45,50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answer.empty())
            nxhost::user().cancel();
        else
            nxhost::user().selectAtPrompt(c.answer);
        press("ZENTRIK_BBOXINFO_BTN");
        EXPECT_TRUE(listingLines().empty()) << transcript();
        EXPECT_TRUE(messages().empty());
        EXPECT_TRUE(boxes().empty());
    }
}

// A box the host cannot give is written as a plain failure line where its sizes would stand; the
// rest of the listing keeps its order.
TEST_F(BoundingBoxListing, AFailedBoxQueryWritesAFailureLineInItsPlace) {
    struct Case {
        const char* failingCall;
        Lines lines;
    };
    const Case cases[] = {
        {"UF_MODL_ask_bounding_box_aligned",
         {kTitle, kDashes, "工作坐标系WCS的边界尺寸查询失败!\n", kDashes, absoluteText("100.000000", "50.000000", "20.000000"), kEquals}},
        {"UF_CSYS_ask_wcs",
         {kTitle, kDashes, "工作坐标系WCS的边界尺寸查询失败!\n", kDashes, absoluteText("100.000000", "50.000000", "20.000000"), kEquals}},
        {"UF_MODL_ask_bounding_box",
         {kTitle, kDashes, wcsText("100.000000", "50.000000", "20.000000"), kDashes, "绝对坐标系的边界尺寸查询失败!\n", kEquals}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failingCall);
        nxhost::resetSession();
        openNewPart();
        nxhost::testing::block(Point3d(10, 20, 30), 100, 50, 20);
        nxhost::injectFault(c.failingCall, nxhost::FaultKind::ErrorStatus, UF_err_operation_failed);
        nxhost::user().selectAtPrompt({"body:0"});
        press("ZENTRIK_BBOXINFO_BTN");
        EXPECT_EQ(listingLines(), c.lines) << transcript();
    }
}

}  // namespace
