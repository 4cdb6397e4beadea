// Deviation lookups and fit limits on small tables written for each test.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "HostTest.hxx"
#include "drafting/fit/FitTables.hpp"
#include "nxhost/HostEvents.hxx"
#include "nxhost/HostSession.hxx"

namespace {

using nxhost::testing::HostTest;
using zentrik::computeFitLimits;
using zentrik::readDeviationTable;

// Each test starts from two small tables, and a test may overwrite or remove them.
class FitTablesTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // Two ranges for holes: up to 30 and over 30 up to 50 mm.
        writeTable("holeTol", "size,H7,h8,K7,\n30,21,33,6,\n18,0,0,-15,\n50,25,39,7,\n30,0,0,-18,\n");
        // The " h6" header keeps its leading blank, so it never matches "h6".
        writeTable("shaftTol", "size,g6, h6,js6,\n30,-7,0,6.5,\n18,-20,-13,-6.5,\n50,-9,0,8,\n30,-25,-16,-8,\n");
    }
    void writeTable(const std::string& name, const std::string& content) {
        install().write("configurations/tolerance_fit/" + name + ".csv", content);
    }
    // Lookups return raw table values (21, not 0.021). Both values start as -1 so that any
    // overwrite shows.
    static std::pair<double, double> lookup(const std::string& table, const std::string& symbol, double size) {
        double deviations[2] = {-1, -1};
        readDeviationTable(table, symbol, size, deviations);
        return {deviations[0], deviations[1]};
    }
    // Limits are returned in millimetres, that is, the table values divided by 1000.
    static std::pair<double, double> limits(int type, double size, const std::string& symbol) {
        double values[2] = {-1, -1};
        computeFitLimits(type, size, symbol, values);
        return {values[0], values[1]};
    }
};

// The upper bound belongs to its range. 30.000001 still counts as 30 but 30.0001 moves to the next
// range, so bounds are compared with a small tolerance.
TEST_F(FitTablesTest, SizeRangesIncludeTheirUpperBound) {
    const struct {
        double size;
        double upper;
    } cases[] = {{10, 21}, {30, 21}, {30.000001, 21}, {30.0001, 25}, {50, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(lookup("holeTol", "H7", c.size), std::make_pair(c.upper, 0.0));
    }
    // A size above the last range gives 0 for both values without a message.
    EXPECT_EQ(lookup("holeTol", "H7", 50.1), std::make_pair(0.0, 0.0));
    EXPECT_TRUE(messages().empty()) << "a size above the last range is not reported";
}

// "H8" matches the "h8" header and "k7" matches "K7", but "h6" does not match " h6": both values
// become 0 and the size is reported with "%f".
TEST_F(FitTablesTest, SymbolsMatchWithoutRegardToCaseButNotWithBlanks) {
    EXPECT_EQ(lookup("holeTol", "H8", 40), std::make_pair(39.0, 0.0)) << "header written as h8";
    EXPECT_EQ(lookup("holeTol", "k7", 20), std::make_pair(6.0, -15.0));
    EXPECT_EQ(lookup("shaftTol", "h6", 20), std::make_pair(0.0, 0.0));
    EXPECT_EQ(messages(), std::vector<std::string>{"尺寸 20.000000 的偏差值 h6 没有找到!"});
}

TEST_F(FitTablesTest, MissingValuesAndMissingTablesAreReported) {
    // The H8 cell in the first row is empty, so an H8 lookup counts as not found, just as the
    // missing F7 column does.
    writeTable("holeTol", "size,H7,H8,\n30,21,,\n18,0,0,\n");
    EXPECT_EQ(lookup("holeTol", "H8", 25), std::make_pair(0.0, 0.0));
    EXPECT_EQ(lookup("holeTol", "F7", 25), std::make_pair(0.0, 0.0));
    install().remove("configurations/tolerance_fit/holeTol.csv");
    EXPECT_EQ(lookup("holeTol", "H7", 25), std::make_pair(0.0, 0.0));
    EXPECT_EQ(messages(), (std::vector<std::string>{"尺寸 25.000000 的偏差值 H8 没有找到!", "尺寸 25.000000 的偏差值 F7 没有找到!",
                                                    "Not find the data source, contact administrator!"}));
}

// A table saved with a byte-order mark reads as without one; what stands in a table's place and is
// no file (a link to a device, a pipe) is refused at once, named, and reported as a missing table.
TEST_F(FitTablesTest, AMarkIsNoPartOfTheTableAndWhatIsNoFileIsRefused) {
    // This table has a byte-order mark and no size column, so H7 is the first column and the
    // lookup returns the first cells of the two rows.
    writeTable("holeTol", "\xEF\xBB\xBFH7,H8,\n30,21,\n18,0,\n");
    EXPECT_EQ(lookup("holeTol", "H7", 25), std::make_pair(30.0, 18.0)) << "the first column's title is H7";
    EXPECT_TRUE(messages().empty());

    const std::string path = install().path("configurations/tolerance_fit/holeTol.csv");
    // A symlink to /dev/null and a FIFO each take the table's place in turn. Each is refused with
    // one FileRefused event naming the path, plus the usual missing-table message.
    for (const auto& make : {+[](const char* at) { return ::symlink("/dev/null", at); },
                             +[](const char* at) { return ::mkfifo(at, 0644); }}) {
        // The old file is removed first, because symlink and mkfifo both fail when the path
        // already exists.
        install().remove("configurations/tolerance_fit/holeTol.csv");
        ASSERT_EQ(make(path.c_str()), 0);
        nxhost::resetSession();
        EXPECT_EQ(lookup("holeTol", "H7", 25), std::make_pair(0.0, 0.0));
        EXPECT_EQ(messages(), std::vector<std::string>{"Not find the data source, contact administrator!"});
        const std::vector<nxhost::HostEvent> refused = nxhost::eventsOf(nxhost::EventKind::FileRefused);
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(refused[0].title, path);
        EXPECT_EQ(refused[0].text, "not a regular file");
    }
}

TEST_F(FitTablesTest, TheNotFoundMessageHoldsTheWholeSize) {
    // A size far below the first range still falls in it; "%f" writes every digit of it.
    const double size = -1e300;
    std::vector<char> sizeText(512);
    std::snprintf(sizeText.data(), sizeText.size(), "%f", size);
    EXPECT_EQ(lookup("holeTol", "F7", size), std::make_pair(0.0, 0.0));
    EXPECT_EQ(messages(), std::vector<std::string>{std::string("尺寸 ") + sizeText.data() + " 的偏差值 F7 没有找到!"});
}

TEST_F(FitTablesTest, ZoneAndFitLimitsInMillimetres) {
    // Zone limits are the table values scaled to millimetres. "h7" reads the H7 column because
    // lookups ignore case: at 20 that is +21/0, giving 0.021 and 0.
    EXPECT_EQ(limits(0, 20, "h7"), std::make_pair(0.021, 0.0));
    EXPECT_EQ(limits(1, 20, "JS6"), std::make_pair(0.0065, -0.0065));
    // H7/g6 at 40: hole (+25, 0), shaft (-9, -25): clearance between +0.050 and +0.009.
    auto fit = limits(2, 40, "H7/g6");
    EXPECT_DOUBLE_EQ(fit.first, 0.050);
    EXPECT_DOUBLE_EQ(fit.second, 0.009);
    // The upper limit is the hole's upper minus the shaft's lower, and the lower is the hole's
    // lower minus the shaft's upper. At 20, K7 is +6/-15 and g6 is -7/-20, so 6-(-20)=26 and
    // -15-(-7)=-8 µm.
    auto shaftBasis = limits(3, 20, "k7/G6");
    EXPECT_DOUBLE_EQ(shaftBasis.first, 0.026);
    EXPECT_DOUBLE_EQ(shaftBasis.second, -0.008);
    EXPECT_TRUE(messages().empty());
}

TEST_F(FitTablesTest, FitSymbolsThatDoNotSplitGiveZero) {
    install().remove("configurations/tolerance_fit/holeTol.csv");
    // The hole table is already removed, yet no message appears, because without a slash no table
    // is opened.
    EXPECT_EQ(limits(2, 20, "H7g6"), std::make_pair(0.0, 0.0));
    EXPECT_TRUE(messages().empty()) << "no table is opened without a slash";
    EXPECT_EQ(limits(7, 20, "H7"), std::make_pair(0.0, 0.0));
}

TEST_F(FitTablesTest, BothHalvesOfAFitAreLookedUpEvenWhenBothFail) {
    // Both halves are looked up and both are reported, the hole first.
    EXPECT_EQ(limits(2, 20, "X1/y1"), std::make_pair(0.0, 0.0));
    EXPECT_EQ(messages(), (std::vector<std::string>{"尺寸 20.000000 的偏差值 X1 没有找到!", "尺寸 20.000000 的偏差值 y1 没有找到!"}));
    // The halves are not trimmed here, so "H7 " and " g6" match no column.
    EXPECT_EQ(limits(2, 20, "H7 / g6"), std::make_pair(0.0, 0.0)) << "blanks stay part of the symbols";
}

}  // namespace
