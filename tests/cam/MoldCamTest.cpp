// The mould-machining dialog: its step table with two fixed rows; Apply and OK change nothing.
#include "CamPluginTest.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ShownBlocks.hxx"

namespace {

using camtest::CamPluginTest;
using Texts = std::vector<std::string>;

// There is no shared setup: each test opens its own part, since one of them runs outside the
// manufacturing application.
class MoldCamTest : public CamPluginTest {};

TEST_F(MoldCamTest, TheStepTableShowsItsColumnsAndTwoRows) {
    openSampleInManufacturing();
    // Showing tree_control0 records the table in shownBlocks before OK closes the dialog.
    nxhost::user().add({"show", {"tree_control0"}}).ok();
    press("ZENTRIK_MOLDCAM_BTN");
    EXPECT_EQ(closedBy(), "OK");
    ASSERT_EQ(nxhost::shownBlocks().size(), 1u);
    const nxhost::ShownBlock& table = nxhost::shownBlocks()[0];

    const struct {
        const char* title;
        int width;
    } columns[] = {{"序号", 40}, {"加工方法", 80}, {"刀具", 80}, {"余量", 80}, {"深度", 80}, {"选择对象", 80}};
    ASSERT_EQ(table.columns.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.columns[i].id, i);
        EXPECT_EQ(table.columns[i].title, columns[i].title);
        EXPECT_EQ(table.columns[i].width, columns[i].width);
        EXPECT_EQ(table.columns[i].resizePolicy, 0) << "every column keeps its width";
    }
    EXPECT_EQ(table.frozenColumn, 1);

    ASSERT_EQ(table.nodes.size(), 2u);
    // Both rows hold fixed texts and sit at depth 0; only their first, second and last cells
    // differ.
    EXPECT_EQ(table.nodes[0].cells, (Texts{"1", "型腔铣", "D52R5", "0.002", "0.05", "face"}));
    EXPECT_EQ(table.nodes[0].depth, 0);
    EXPECT_EQ(table.nodes[0].state, 1);
    EXPECT_EQ(table.nodes[0].foregroundColor, 211);
    EXPECT_EQ(table.nodes[1].cells, (Texts{"2", "深度等高铣", "D52R5", "0.002", "0.05", "面"}));
    EXPECT_EQ(table.nodes[1].depth, 0);
    EXPECT_EQ(table.nodes[1].state, 0) << "the second row keeps the tree's state";
    EXPECT_EQ(table.nodes[1].foregroundColor, 0) << "and the tree's colour";
    EXPECT_TRUE(messages().empty()) << transcript();
    EXPECT_TRUE(boxes().empty()) << transcript();
}

TEST_F(MoldCamTest, ApplyAndOkChangeNothing) {
    NXOpen::Part& part = openSampleInManufacturing();
    const Texts before = programOrder();
    // Machine type 2 is chosen, then Apply and OK; the program order and the part's modified flag
    // show that neither press writes anything.
    nxhost::user().set("enumMachineType", "2").apply().ok();
    press("ZENTRIK_MOLDCAM_BTN");
    EXPECT_EQ(closedBy(), "OK");
    EXPECT_EQ(programOrder(), before);
    EXPECT_FALSE(part.IsModified());
    EXPECT_TRUE(messages().empty()) << transcript();
}

TEST_F(MoldCamTest, OpensOutsideTheManufacturingApplicationToo) {
    // A new part outside manufacturing still gets the table with both rows.
    openNewPart();
    nxhost::user().add({"show", {"tree_control0"}}).cancel();
    press("ZENTRIK_MOLDCAM_BTN");
    EXPECT_EQ(closedBy(), "Cancel");
    ASSERT_EQ(nxhost::shownBlocks().size(), 1u);
    EXPECT_EQ(nxhost::shownBlocks()[0].nodes.size(), 2u);
}

}  // namespace
