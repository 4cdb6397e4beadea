// The PMI information dialog: the refusal of a part without PMI, the table of a part's PMI in PMI
// order with its diagnostic lines, and the two lists of views and categories.
#include "DialogDirs.hxx"
#include "NXOpen/Annotations/Annotation.hxx"
#include "NXOpen/Annotations/Pmi.hxx"
#include "NXOpen/Annotations/PmiCollection.hxx"
#include "NXOpen/Annotations/PmiManager.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/Session.hxx"
#include "PmiCommandTest.hxx"
#include "PmiSample.hxx"
#include "nxhost/Faults.hxx"

namespace {

using namespace pmitest;
using nxhost::EventKind;

constexpr const char* kNoPmiWarning = "未发现PMI信息，程序退出！";
// The fifteen titles in column-id order; the sample test checks each column's title at its index,
// and sheetRow reads the same number of columns.
const Texts kTitles = {"序号",     "标识",     "所属视图", "类别",     "类型",     "详细描述", "数据内容", "修正内容",
                       "辅助内容1", "辅助内容2", "辅助内容3", "文字前值", "文字后值", "文字上值", "文字下值"};

// The tags of the first display instance of each PMI of the work part, in PMI order.
Texts firstInstanceTags() {
    Texts tags;
    for (NXOpen::Annotations::Pmi* pmi : *NXOpen::Session::GetSession()->Parts()->Work()->PmiManager()->Pmis()) {
        const auto instances = pmi->GetDisplayInstances();
        // A PMI without a display instance adds an empty tag rather than being skipped, so tags[i]
        // stays aligned with table row i.
        tags.push_back(instances.empty() ? "" : std::to_string(instances.front()->Tag()));
    }
    return tags;
}

using PmiInformationTest = PmiCommandTest;

TEST_F(PmiInformationTest, APartWithoutPmiIsRefusedAfterExcelWasStartedAndReleased) {
    openPartWith({});
    press(kButton);
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u) << transcript();
    EXPECT_EQ(shown[0].title, "Block Styler");
    EXPECT_EQ(shown[0].code, 1) << "a warning";
    EXPECT_EQ(shown[0].text, kNoPmiWarning);
    // The dialog is created before the PMI check, so one creation event exists even though no show
    // event follows.
    EXPECT_EQ(nxhost::eventsOf(EventKind::DialogCreated).size(), 1u);
    EXPECT_TRUE(nxhost::eventsOf(EventKind::DialogShown).empty());
    EXPECT_TRUE(nxhost::excel::instances().empty()) << "the hidden Excel ended with the command";

    // Excel is started before the part is looked at: an Excel that cannot start is reported first.
    nxhost::resetSession();
    openPartWith({});
    // Armed only after the part is open, so the part's own creation is not affected.
    nxhost::injectFault("CoCreateInstance", nxhost::FaultKind::ErrorStatus, 1);
    press(kButton);
    const auto windows = nxhost::eventsOf(EventKind::WindowsMessageBox);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].text, "Create Excel server failed!");
    // Both boxes appear: the host box about Excel and then the warning, so a failed Excel start
    // does not stop the PMI check.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, kNoPmiWarning) << "the host goes on after the Excel message";
}

TEST_F(PmiInformationTest, TheSamplePartIsListedInPmiOrderWithItsDiagnosticLines) {
    openPartWith(nxhost::testing::samplePmi());
    lookAtTheDialog();
    nxhost::user().close();
    press(kButton);

    const auto shownDialog = nxhost::eventsOf(EventKind::DialogShown);
    ASSERT_EQ(shownDialog.size(), 1u);
    // The callbacks the dialog went through before it was shown, recorded as one comma-joined
    // text.
    EXPECT_EQ(shownDialog[0].text, "update,initialize,dialogShown");

    const nxhost::ShownBlock table = lastLookAt(kTree);
    ASSERT_EQ(table.columns.size(), 15u);
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        // Column ids run from 0 to 14 and match their position.
        EXPECT_EQ(table.columns[i].id, static_cast<int>(i));
        EXPECT_EQ(table.columns[i].title, kTitles[i]);
        EXPECT_EQ(table.columns[i].width, 100);
        EXPECT_EQ(table.columns[i].resizePolicy, i == 0 ? 1 : 0) << "column 0 follows its contents";
    }

    const std::vector<Texts> rows = tableRows();
    // Tags are read from the part after the press, so they must name the same instances the
    // command listed.
    const Texts tags = firstInstanceTags();
    ASSERT_EQ(rows.size(), nxhost::testing::samplePmi().size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        char number[32];
        // Zero-padded to three digits: i = 0 gives "001", i = 11 gives "012".
        std::snprintf(number, sizeof number, "%03zu", i + 1);
        EXPECT_EQ(rows[i][0], number);
        EXPECT_EQ(rows[i][1], tags[i]);
        const auto& views = nxhost::testing::samplePmi()[i].instances.front();
        // The view cell is the first view of the first instance, or empty when that instance has
        // no view.
        EXPECT_EQ(rows[i][2], views.empty() ? "" : views.front());
    }
    // Cells from column 3 onwards for the second sample PMI; its tolerances appear in %f form with
    // six decimals, so 0.1 becomes 0.100000 and -0.1 becomes -0.100000.
    EXPECT_EQ(Texts(rows[1].begin() + 3, rows[1].end()),
              (Texts{"尺寸公差", "直径尺寸", "等双向公差", "<O>25", "", "0.100000", "-0.100000", "", "", "", "", ""}));

    // The window is closed first; every line waits in it, "no view" before the line of its PMI.
    EXPECT_EQ(nxhost::eventsOf(EventKind::ListingOpened).size(), 0u);
    const auto lines = nxhost::eventsOf(EventKind::ListingLine);
    // The total line reads 16, which gives 18 lines: PMI 1 to 14 at indices 0 to 13, "no view" at
    // 14, PMI 15 at 15, PMI 16 at 16, and the total at 17.
    ASSERT_EQ(lines.size(), rows.size() + 2) << "one line per PMI, one \"no view\" and the total";
    for (const auto& line : lines) EXPECT_EQ(line.code, 1) << line.text;
    EXPECT_EQ(lines[0].text, "pmi_count:1,tag:" + tags[0] + ",viewName:正等测图,catName:工程图辅助,typeName:注释");
    EXPECT_EQ(lines[14].text, "no view");
    // The fifteenth PMI has no view, so viewName is empty, while its type name is a single blank
    // that is kept rather than trimmed.
    EXPECT_EQ(lines[15].text, "pmi_count:15,tag:" + tags[14] + ",viewName:,catName:区域,typeName: ");
    EXPECT_EQ(lines.back().text, "total pmi_count:16");
}

TEST_F(PmiInformationTest, ListsHoldAllThenTheViewsAndCategoriesInGbkOrder) {
    // Region gets an instance with no views, and 前视图 is given four times; the view list shows the
    // empty entry and lists 前视图 only once.
    std::vector<nxhost::PmiSpec> pmis = {pmi("PmiNote", {"正等测图"}), pmi("PmiRadiusDimension", {"前视图"}),
                                         pmi("Region", {}),            pmi("SurfaceFinish", {"Top"}),
                                         pmi("Datum", {"俯视图"}),      pmi("ExportControl", {"前视图"}),
                                         pmi("PmiHoleDimension", {"前视图"}), pmi("PmiAttribute", {"前视图"})};
    openPartWith(pmis);
    lookAtTheDialog();
    nxhost::user().close();
    press(kButton);
    // ASCII first, then by the GBK bytes (工 B9A4 before 区 C7F8, though UTF-8 has them the other way).
    EXPECT_EQ(listItems(kViewList), (Texts{"所有", "", "Top", "俯视图", "前视图", "正等测图"}));
    EXPECT_EQ(listItems(kTypeList), (Texts{"所有", "", "PMI属性", "安全标记", "尺寸公差", "工程图辅助", "区域"}));
}

TEST_F(PmiInformationTest, PickingListItemsChangesNothing) {
    openPartWith({pmi("PmiNote", {"Front"}), pmi("PmiDiameterDimension", {"Top"})});
    nxhost::user().add({"show", {kTree}}).set(kViewList, "Top").set(kTypeList, std::vector<std::string>{"所有", "尺寸公差"});
    lookAtTheDialog();
    nxhost::user().close();
    press(kButton);
    const std::vector<nxhost::ShownBlock>& looks = nxhost::shownBlocks();
    // The looks are the table before the picks, then the table, view list and type list after
    // them; equal tables show that the picks filtered nothing.
    ASSERT_EQ(looks.size(), 4u);
    std::vector<Texts> before, after;
    for (const auto& node : looks[0].nodes) before.push_back(node.cells);
    for (const auto& node : looks[1].nodes) after.push_back(node.cells);
    EXPECT_EQ(before, after);
    // The picks did take effect, as the lists' selected strings show.
    EXPECT_EQ(looks[2].properties.at("SelectedItemStrings"), Texts{"Top"});
    EXPECT_EQ(looks[3].properties.at("SelectedItemStrings"), (Texts{"所有", "尺寸公差"}));
    EXPECT_TRUE(boxes().empty()) << transcript();
}

// A PMI that is not shown has no display instance: it is listed with empty instance cells and the
// listing goes on to the end.
TEST_F(PmiInformationTest, APmiWithoutDisplayInstanceIsListedWithEmptyCells) {
    nxhost::PmiSpec hidden = pmi("PmiNote");
    // Clearing instances leaves a PMI with no display instance at all, which differs from an
    // instance with no views.
    hidden.instances = {};
    openPartWith({pmi("PmiNote", {"Front"}), hidden, pmi("Datum", {"Top"})});
    lookAtTheDialog();
    nxhost::user().close();
    press(kButton);
    EXPECT_TRUE(boxes().empty()) << transcript();
    const std::vector<Texts> rows = tableRows();
    ASSERT_EQ(rows.size(), 3u);
    // Only the number is filled in; the tag, the view and every later cell stay empty, and the
    // node has no icon.
    EXPECT_EQ(rows[1], (Texts{"002", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(lastLookAt(kTree).nodes[1].icon, "");
    EXPECT_EQ(rows[2][4], "基准特征符号");
    EXPECT_EQ(listItems(kViewList), (Texts{"所有", "", "Front", "Top"}));
    EXPECT_EQ(listItems(kTypeList), (Texts{"所有", "", "工程图辅助"}));
    // Five lines: PMI 1, "no view", PMI 2 with every field empty, PMI 3, and the total.
    const Texts lines = listingLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "no view");
    EXPECT_EQ(lines[2], "pmi_count:2,tag:,viewName:,catName:,typeName:");
    EXPECT_EQ(lines.back(), "total pmi_count:3");
}

TEST_F(PmiInformationTest, TheFirstDisplayInstanceAndItsFirstViewAreListed) {
    nxhost::PmiSpec twice = pmi("PmiNote");
    // Two instances, the first with two views; only Right, the first view of the first instance,
    // reaches the row and the view list, so Front and Top appear nowhere.
    twice.instances = {{"Right", "Front"}, {"Top"}};
    openPartWith({twice});
    lookAtTheDialog();
    nxhost::user().close();
    press(kButton);
    const std::vector<Texts> rows = tableRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1], firstInstanceTags()[0]);
    EXPECT_EQ(rows[0][2], "Right");
    EXPECT_EQ(listItems(kViewList), (Texts{"所有", "Right"}));
}

// Texts of any length reach the table and the listing whole: none is cut to a buffer's size.
TEST_F(PmiInformationTest, LongTextsAreKeptWhole) {
    std::string longView;
    // Each 视 is three bytes in UTF-8, so the view name alone is 300 bytes.
    for (int i = 0; i < 100; ++i) longView += "视";  // 300 bytes
    const std::string longTail(500, 'W');
    nxhost::PmiSpec weld = pmi("PmiLineWeld", {longView});
    weld.weldTailText = {longTail};
    nxhost::PmiSpec huge = pmi("PmiDiameterDimension");
    huge.toleranceType = 4;
    huge.upperTolerance = 1e200;
    huge.lowerTolerance = -1e150;
    nxhost::PmiSpec datum = pmi("Datum");
    datum.text = {std::string(200, 'D'), "E"};
    openPartWith({weld, huge, datum});
    nxhost::user().add({"show", {kTree}}).close();
    press(kButton);
    const std::vector<Texts> rows = tableRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][2], longView);
    EXPECT_EQ(rows[0][10], longTail);
    std::vector<char> printed(400);
    // 1e200 printed with %f has 201 integer digits plus ".000000", 208 characters in all, which
    // fits in the 400-byte buffer.
    std::snprintf(printed.data(), printed.size(), "%f", 1e200);
    EXPECT_EQ(rows[1][8], printed.data());
    EXPECT_GT(rows[1][8].size(), 200u);
    std::snprintf(printed.data(), printed.size(), "%f", -1e150);
    EXPECT_EQ(rows[1][9], printed.data());
    // The datum's two texts {200 D's, "E"} are joined with a leading bar and a separating bar:
    // "|DDD…D|E".
    EXPECT_EQ(rows[2][10], "|" + std::string(200, 'D') + "|E");
    const Texts lines = listingLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "pmi_count:1,tag:" + rows[0][1] + ",viewName:" + longView + ",catName:工程图辅助,typeName:焊接");
    // Over 255 bytes shows that the listing line was not cut at that size.
    EXPECT_GT(lines[0].size(), 255u);
}

TEST_F(PmiInformationTest, NumbersHaveThreeDigitsAndNeverLoseOne) {
    // There are 1001 copies of one spec; numbering widens past three digits instead of wrapping,
    // so index 998 is "999" and index 999 is "1000".
    openPartWith(std::vector<nxhost::PmiSpec>(1001, pmi("PmiNote", {"Front"})));
    nxhost::user().add({"show", {kTree}}).close();
    press(kButton);
    const std::vector<Texts> rows = tableRows();
    ASSERT_EQ(rows.size(), 1001u);
    EXPECT_EQ(rows[0][0], "001");
    EXPECT_EQ(rows[98][0], "099");
    EXPECT_EQ(rows[998][0], "999");
    EXPECT_EQ(rows[999][0], "1000");
    EXPECT_EQ(rows[1000][0], "1001");
    EXPECT_EQ(listingLines().back(), "total pmi_count:1001");
}

TEST_F(PmiInformationTest, AnOpenListingWindowIsClosedBeforeTheLinesAreWritten) {
    openPartWith({pmi("PmiNote", {"Front"})});
    // Opened before the press, so the command finds the window open and must close it once before
    // writing its two lines.
    NXOpen::Session::GetSession()->ListingWindow()->Open();
    nxhost::user().close();
    press(kButton);
    EXPECT_EQ(nxhost::eventsOf(EventKind::ListingClosed).size(), 1u);
    const auto lines = nxhost::eventsOf(EventKind::ListingLine);
    ASSERT_EQ(lines.size(), 2u) << "the PMI's line and the total";
    EXPECT_EQ(lines[0].text, "pmi_count:1,tag:" + firstInstanceTags().at(0) + ",viewName:Front,catName:工程图辅助,typeName:注释");
    EXPECT_EQ(lines[1].text, "total pmi_count:1");
    for (const auto& line : lines) EXPECT_EQ(line.code, 1) << line.text;
}

TEST_F(PmiInformationTest, AMissingLayoutIsShownByTheGuardedRowAndExcelIsReleased) {
    openPartWith({pmi("PmiNote", {"Front"})});
    nxhost::testing::DialogDirs dirs;
    dirs.hideShippedLayouts();
    press(kButton);
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u) << transcript();
    EXPECT_EQ(shown[0].title, "Block Styler");
    EXPECT_EQ(shown[0].code, 0);
    EXPECT_EQ(shown[0].text, "Cannot find the dialog layout file MBD_PMIInformation.dlx");
    // The Excel started by the command is gone after the layout failure as well.
    EXPECT_TRUE(nxhost::excel::instances().empty());
}

TEST_F(PmiInformationTest, AFailureWhileLookingForPmiIsShownAndNoDialogOpens) {
    openPartWith({pmi("PmiNote", {"Front"})});
    // Raised as a host exception, whose text reaches the Block Styler box unchanged.
    nxhost::injectFault("Part::PmiManager", nxhost::FaultKind::HostException, 5);
    press(kButton);
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u) << transcript();
    EXPECT_EQ(shown[0].title, "Block Styler");
    EXPECT_EQ(shown[0].text, "injected fault in Part::PmiManager");
    // PMI are looked for before the dialog is shown, so a failure there leaves no shown event.
    EXPECT_TRUE(nxhost::eventsOf(EventKind::DialogShown).empty());
}

TEST_F(PmiInformationTest, AFailureWhileListingIsShownAndTheListingStillEndsItsUfWork) {
    openPartWith({pmi("PmiNote", {"Front"}), pmi("PmiNote", {"Top"})});
    // Armed on reading a PMI's views, which happens while the listing runs.
    nxhost::injectFault("Annotation::GetViews", nxhost::FaultKind::HostException, 5, 1);
    nxhost::user().close();
    press(kButton);
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u) << transcript();
    EXPECT_EQ(shown[0].title, "Block Styler");
    EXPECT_EQ(shown[0].text, "injected fault in Annotation::GetViews");
    // A depth of 0 means every UF initialize made during the listing was matched, even on the
    // failing path.
    EXPECT_EQ(nxhost::ufInitializeDepth(), 0);
}

// Reading a frame through its builder takes no fault meant for the command's own reads: the fault
// armed for the second PMI fails the second PMI, after the frame's row.
TEST_F(PmiInformationTest, AFailureOnTheSecondPmiKeepsTheFramesRow) {
    nxhost::PmiSpec frame = pmi("Fcf", {"Front"});
    frame.characteristic = 9;
    openPartWith({frame, pmi("PmiNote", {"Top"})});
    nxhost::injectFault("Pmi::GetDisplayInstances", nxhost::FaultKind::HostException, 5, 1);
    nxhost::user().add({"show", {kTree}}).close();
    press(kButton);
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u) << transcript();
    EXPECT_EQ(shown[0].text, "injected fault in Pmi::GetDisplayInstances");
    const std::vector<Texts> rows = tableRows();
    // Only the frame's row was added before the second PMI failed, and its type and characteristic
    // cells are filled.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][4], "形位公差");
    EXPECT_EQ(rows[0][5], "位置度");
}

}  // namespace
