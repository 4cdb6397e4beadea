/*
 * Tests fillToleranceTree, which reads the CSV table that belongs to the characteristic chosen in
 * an enumeration and fills a BlockStyler tree with it: the first non-blank line gives the column
 * titles and each later line a row, with micrometre values shown as millimetres. The fixture
 * builds a dialog from a generated dlx file with the enumeration, a label and the tree, shows it,
 * and inserts the tree's columns before any load, as the dialogs do. Each load sets the
 * enumeration and calls the loader, after which titles(), rows(), the label and the host's message
 * boxes are checked. Further tests cover the cell formatting, trailing-zero cutting, value
 * mappings and path building.
 */
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CommonTestSupport.hpp"
#include "DialogDirs.hxx"
#include "HostTest.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/PropertyList.hxx"
#include "NXOpen/UI.hxx"
#include "common/ToleranceTables.hpp"

namespace {

using NXOpen::BlockStyler::Enumeration;
using NXOpen::BlockStyler::Label;
using NXOpen::BlockStyler::Node;
using NXOpen::BlockStyler::Tree;

// The table file for characteristics 0 and 1, per the mapping checked below; tests overwrite it
// and load one of them.
const char* const kTable = "configurations/SP_tolerance/zxd_pmd.csv";

// Builds an enumeration with one member per characteristic but bitmaps only for the first
// `bitmaps` members, so a short bitmap list can be tested.
std::string characteristicBlock(int bitmaps) {
    std::string members;
    std::string pictures;
    for (int index = 0; index < zentrik::kToleranceCharacteristics; ++index) {
        members += "<item>member" + std::to_string(index) + "</item>";
        if (index < bitmaps) pictures += "<item>picture" + std::to_string(index) + "</item>";
    }
    return "<block id=\"enumTType\" type=\"Enumeration\"><property name=\"EnumMembers\">" + members +
           "</property><property name=\"Bitmaps\">" + pictures + "</property></block>";
}

// A shown (and closed) dialog with the three blocks the loader works on; the tree has the 14
// columns the dialogs insert before the first load.
class ToleranceTablesTest : public nxhost::testing::HostTest {
protected:
    // Opens with a bitmap for every characteristic; a test can call open again with fewer.
    void SetUp() override {
        HostTest::SetUp();
        open(zentrik::kToleranceCharacteristics);
    }
    // Released in reverse order of creation, before the host fixture ends.
    void TearDown() override {
        dialog_.reset();
        dialogDirs_.reset();
        HostTest::TearDown();
    }

    // Safe to call again: the previous dialog and folder setting go first.
    void open(int bitmaps) {
        dialog_.reset();
        dialogDirs_.reset();  // its folder setting goes before the next one is made
        dialogDirs_ = std::make_unique<nxhost::testing::DialogDirs>();
        dialogDirs_->write("toleranceTable.dlx", "<dialog title=\"Tolerance table\">" + characteristicBlock(bitmaps) +
                                                     "<block id=\"label0\" type=\"Label\"/>"
                                                     "<block id=\"tree_controlTable\" type=\"Tree\"/></dialog>");
        dialog_.reset(NXOpen::UI::GetUI()->CreateDialog("toleranceTable.dlx"));
        dialog_->Show();
        type_ = dynamic_cast<Enumeration*>(dialog_->TopBlock()->FindBlock("enumTType"));
        label_ = dynamic_cast<Label*>(dialog_->TopBlock()->FindBlock("label0"));
        tree_ = dynamic_cast<Tree*>(dialog_->TopBlock()->FindBlock("tree_controlTable"));
        ASSERT_TRUE(type_ && label_ && tree_);
        // Every column starts 68 wide, the width later checks expect on columns the loader does
        // not widen.
        for (int column = 0; column < zentrik::kToleranceTreeColumns; ++column) tree_->InsertColumn(column, "", 68);
    }

    // The enumeration's value picks the characteristic; fillToleranceTree reads it from the block.
    void load(int characteristic) {
        type_->SetValue(characteristic);
        zentrik::fillToleranceTree(type_, label_, tree_);
    }

    std::vector<std::string> titles() const {
        std::vector<std::string> titles;
        for (int column = 0; column < zentrik::kToleranceTreeColumns; ++column)
            titles.push_back(tree_->GetColumnTitle(column).str());
        return titles;
    }

    // Trailing empty cells are dropped, so expected rows list only filled cells; a row of only
    // empty cells becomes empty.
    std::vector<std::vector<std::string>> rows() const {
        std::vector<std::vector<std::string>> rows;
        for (const Node* node : tree_->TopNodes()) {
            std::vector<std::string> cells;
            for (int column = 0; column < zentrik::kToleranceTreeColumns; ++column)
                cells.push_back(node->GetColumnDisplayText(column).str());
            while (!cells.empty() && cells.back().empty()) cells.pop_back();
            rows.push_back(cells);
        }
        return rows;
    }

    // The property list is released by the unique_ptr once the tooltip is read.
    std::string tooltip() const {
        std::unique_ptr<NXOpen::BlockStyler::PropertyList> properties(label_->GetProperties());
        return properties->GetString("ToolTip").str();
    }

    // titles() always returns every column, so expected titles are padded with empty ones.
    static std::vector<std::string> padded(std::vector<std::string> titles) {
        titles.resize(zentrik::kToleranceTreeColumns);
        return titles;
    }

    Enumeration* type_ = nullptr;
    Label* label_ = nullptr;
    Tree* tree_ = nullptr;

private:
    std::unique_ptr<nxhost::testing::DialogDirs> dialogDirs_;
    std::unique_ptr<NXOpen::BlockStyler::BlockDialog> dialog_;
};

// Flatness (1): grade titles 1 to 12 fill columns 1 to 12 and column 13 stays empty; only the
// label column gets a new width. The shipped table has 16 rows; a value of 5 micrometres, for
// example, shows as "0.005".
TEST_F(ToleranceTablesTest, FlatnessShowsTheShippedGradesInMillimetres) {
    load(1);
    const std::vector<std::string> shown = titles();
    EXPECT_EQ(shown[1], "1");
    EXPECT_EQ(shown[12], "12");
    EXPECT_EQ(shown[13], "");
    EXPECT_EQ(tree_->GetColumnWidth(0), zentrik::kToleranceLabelColumnWidth);
    EXPECT_EQ(tree_->GetColumnWidth(1), 68);
    const auto table = rows();
    ASSERT_EQ(table.size(), 16u);
    EXPECT_EQ(table[0][0], "≤10");
    EXPECT_EQ(table[0][7], "0.005");
    EXPECT_EQ(table[0][1], "0.0002");
    EXPECT_EQ(table[15][0], ">6300~10000");
    EXPECT_EQ(table[15][12], "2");
    EXPECT_EQ(label_->Bitmap().str(), "picture1");
    EXPECT_EQ(tooltip(), "member1");
    EXPECT_TRUE(boxTexts().empty());
}

// Each characteristic must find a shipped table with at least 13 rows and grades up to 12, with no
// message box.
TEST_F(ToleranceTablesTest, EveryCharacteristicFindsItsShippedTable) {
    for (int characteristic = 0; characteristic < zentrik::kToleranceCharacteristics; ++characteristic) {
        load(characteristic);
        EXPECT_GE(rows().size(), 13u) << characteristic;
        EXPECT_EQ(titles()[12], "12") << characteristic;
    }
    EXPECT_TRUE(boxTexts().empty());
}

// Characteristics 0 and 1 share one file, so loading 1 after 0 must give exactly the same rows,
// not those rows twice.
TEST_F(ToleranceTablesTest, ReloadingShowsTheSameRowsOnce) {
    load(0);
    const auto straightness = rows();
    load(1);
    EXPECT_EQ(rows(), straightness);
}

struct AwkwardFile {
    const char* name;
    std::string content;
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> rows;
};

// The titles come from the first non-blank line. Fields past the title count are dropped and short
// rows stay short; blank lines and CRs are ignored; an empty field shows "0". With fifteen titles
// only the 14 columns are filled.
TEST_F(ToleranceTablesTest, AwkwardFilesLoadWhatTheyHold) {
    const std::vector<AwkwardFile> cases = {
        {"title only", "size,1,2\n", {"size", "1", "2"}, {}},
        {"three titles, a longer row", "size,1,2\nup to 3,25,100,7,8\n", {"size", "1", "2"}, {{"up to 3", "0.025", "0.1"}}},
        {"short row", "size,1,2,3\nup to 3,25\n", {"size", "1", "2", "3"}, {{"up to 3", "0.025"}}},
        {"blank lines", "\nsize,1\n\nup to 3,2.5\n   \nup to 6,-12\n", {"size", "1"}, {{"up to 3", "0.0025"}, {"up to 6", "-0.012"}}},
        {"carriage returns", "size,1\r\nup to 3,0\r\n", {"size", "1"}, {{"up to 3", "0"}}},
        {"empty fields", "size,1,2\n,,0.004\n", {"size", "1", "2"}, {{"", "0", "0"}}},
        {"fifteen titles", "t0,t1,t2,t3,t4,t5,t6,t7,t8,t9,t10,t11,t12,t13,t14\nrow,1,2,3,4,5,6,7,8,9,10,11,12,13,14\n",
         {"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9", "t10", "t11", "t12", "t13"},
         {{"row", "0.001", "0.002", "0.003", "0.004", "0.005", "0.006", "0.007", "0.008", "0.009", "0.01", "0.011",
           "0.012", "0.013"}}},
    };
    for (const AwkwardFile& file : cases) {
        load(1);  // the shipped table first: nothing of it may stay
        install().write(kTable, file.content);
        load(0);
        EXPECT_EQ(titles(), padded(file.titles)) << file.name;
        EXPECT_EQ(rows(), file.rows) << file.name;
        EXPECT_TRUE(boxTexts().empty()) << file.name;
    }
}

TEST_F(ToleranceTablesTest, AFileWithoutATitleLineClearsTheTableWithAMessage) {
    // Once for an empty file and once for a file of only blank lines; both have no title line.
    for (const std::string content : {"", "\n\n \n"}) {
        load(2);
        install().write(kTable, content);
        load(1);
        EXPECT_EQ(titles(), padded({}));
        EXPECT_TRUE(rows().empty());
        ASSERT_FALSE(boxTexts().empty());
        EXPECT_EQ(boxTexts().back(), "形位公差: 表格文件中没有标题行: " + install().path(kTable));
    }
}

// Fields that overflow to infinity, "inf" and "nan" clear the table, and the message names the
// first such field.
TEST_F(ToleranceTablesTest, AFieldThatIsNoFiniteNumberClearsTheTableWithAMessage) {
    const struct {
        const char* content;
        const char* field;
    } cases[] = {
        {"size,1,2\nup to 3,25,1e309\n", "1e309"},
        {"size,1,2\nup to 3,25,100\nup to 6,-1e400,3\n", "-1e400"},
        {"size,1\nup to 3,inf\n", "inf"},
        {"size,1,2\nup to 3,nan,2\n", "nan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        load(2);
        ASSERT_FALSE(rows().empty());
        install().write(kTable, c.content);
        load(1);
        EXPECT_EQ(titles(), padded({}));
        EXPECT_TRUE(rows().empty());
        ASSERT_FALSE(boxTexts().empty());
        EXPECT_EQ(boxTexts().back(), "形位公差: 表格文件中有无法读取的数值: " + install().path(kTable) + " (" + c.field + ")");
    }
    // A field past the titles is not shown, so it is not read either.
    install().write(kTable, "size,1\nup to 3,25,1e309\n");
    // Counted before the load, so any new message would show.
    const std::size_t boxes = boxTexts().size();
    load(1);
    EXPECT_EQ(rows(), (std::vector<std::vector<std::string>>{{"up to 3", "0.025"}}));
    EXPECT_EQ(boxTexts().size(), boxes);
}

// A missing file clears titles and rows left from the previous load and shows one message with the
// path; the label still shows the new characteristic.
TEST_F(ToleranceTablesTest, AMissingFileIsNamedAndLeavesNoStaleValue) {
    load(2);
    ASSERT_FALSE(rows().empty());
    install().remove(kTable);
    load(1);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"形位公差: 没有找到对应的文件" + install().path(kTable)});
    EXPECT_EQ(titles(), padded({}));
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(label_->Bitmap().str(), "picture1");  // the new characteristic is already shown
    EXPECT_EQ(tooltip(), "member1");
}

// With bitmaps for only 3 characteristics, characteristic 5 gets an empty bitmap but still its
// tooltip and its rows.
TEST_F(ToleranceTablesTest, AShortBitmapListStillNamesTheCharacteristic) {
    open(3);
    load(5);
    EXPECT_EQ(label_->Bitmap().str(), "");
    EXPECT_EQ(tooltip(), "member5");
    EXPECT_FALSE(rows().empty());
}

// Values are read as micrometres and divided by 1000, e.g. "25" gives "0.025". A leading number is
// used ("12abc" gives "0.012"), a leading blank is skipped, and an empty or non-numeric field
// gives "0".
TEST(ToleranceCellText, MicrometresReadAsMillimetres) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"25", "0.025"}, {"100", "0.1"}, {"0", "0"},  {"2.5", "0.0025"}, {"-12", "-0.012"},
        {"", "0"},       {"0.004", "0"}, {"abc", "0"}, {"12abc", "0.012"}, {" 5", "0.005"},
    };
    for (const auto& [field, shown] : cases) EXPECT_EQ(zentrik::toleranceCellText(field), shown) << field;
}

// Works in place on a NUL-terminated buffer and cuts only zeros after a point, so "120" stays and
// ".000" becomes empty. A null pointer is ignored.
TEST(RemoveZero, CutsTrailingZerosAndPoint) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"120", "120"}, {"1.500", "1.5"}, {"10.0100", "10.01"}, {"3.", "3"}, {"0.00000", "0"}, {".000", ""},
        {"", ""},       {"100", "100"},   {"1." + std::string(3000, '0'), "1"},
    };
    for (const auto& [before, after] : cases) {
        std::vector<char> text(before.begin(), before.end());
        text.push_back('\0');
        zentrik::removeZero(text.data());
        EXPECT_EQ(std::string(text.data()), after) << before.substr(0, 20);
    }
    zentrik::removeZero(nullptr);  // must not crash
}

// Dialog values 6 to 9 are reordered into the host's characteristics and out-of-range values give
// 14. Zone shapes swap 1 and 2, while the two material values pass through; out-of-range values
// give 0. Values map to four table files in groups 0-1, 2-5, 6-9 and 10-13, and any other value
// gives null.
TEST(ToleranceMappings, DialogValuesGiveTheHostsValues) {
    const int characteristics[] = {0, 1, 2, 3, 4, 5, 8, 7, 9, 6, 10, 11, 12, 13};
    for (int value = 0; value < 14; ++value)
        EXPECT_EQ(static_cast<int>(zentrik::fcfCharacteristicOf(value)), characteristics[value]) << value;
    const int zoneShapes[] = {0, 2, 1, 3};
    for (int value = 0; value < 4; ++value) {
        EXPECT_EQ(static_cast<int>(zentrik::toleranceZoneShapeOf(value)), zoneShapes[value]) << value;
        EXPECT_EQ(static_cast<int>(zentrik::toleranceMaterialModifierOf(value)), value) << value;
        EXPECT_EQ(static_cast<int>(zentrik::datumMaterialConditionOf(value)), value) << value;
    }
    for (int value : {-1, 14}) EXPECT_EQ(zentrik::fcfCharacteristicOf(value), 14) << value;
    for (int value : {-1, 4}) {
        EXPECT_EQ(zentrik::toleranceZoneShapeOf(value), 0) << value;
        EXPECT_EQ(zentrik::toleranceMaterialModifierOf(value), 0) << value;
        EXPECT_EQ(zentrik::datumMaterialConditionOf(value), 0) << value;
    }
    const char* files[] = {"zxd_pmd.csv", "zxd_pmd.csv", "yd_yzd.csv", "yd_yzd.csv", "yd_yzd.csv",
                           "yd_yzd.csv", "pxd_czd_qxd.csv", "pxd_czd_qxd.csv", "pxd_czd_qxd.csv",
                           "pxd_czd_qxd.csv", "tzd_dcd_ytd_qtd.csv", "tzd_dcd_ytd_qtd.csv",
                           "tzd_dcd_ytd_qtd.csv", "tzd_dcd_ytd_qtd.csv"};
    for (int value = 0; value < 14; ++value) EXPECT_STREQ(zentrik::toleranceTableFile(value), files[value]);
    EXPECT_EQ(zentrik::toleranceTableFile(14), nullptr);
    EXPECT_EQ(zentrik::toleranceTableFile(-1), nullptr);
}

// With zentrikToolKits_Dir unset, the result is false and path is left unchanged; with it set,
// path is the variable plus "/configurations/SP_tolerance/" plus the file name. A null file name
// gives false.
TEST(ToleranceTablePath, BuiltFromTheInstallVariable) {
    std::string path = "untouched";
    {
        zentrik::testing::ScopedEnvironment unset("zentrikToolKits_Dir", std::nullopt);
        EXPECT_FALSE(zentrik::makeToleranceTablePath("zxd_pmd.csv", path));
        EXPECT_EQ(path, "untouched");
    }
    zentrik::testing::ScopedEnvironment set("zentrikToolKits_Dir", std::string("/opt/zentrik"));
    ASSERT_TRUE(zentrik::makeToleranceTablePath("zxd_pmd.csv", path));
    EXPECT_EQ(path, "/opt/zentrik/configurations/SP_tolerance/zxd_pmd.csv");
    EXPECT_FALSE(zentrik::makeToleranceTablePath(nullptr, path));
}

}  // namespace
