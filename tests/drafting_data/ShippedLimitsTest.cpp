// Limits read off the shipped deviation tables the way the limits-and-fits dialog reads them:
// values of the ISO 286 tables, the size-range bounds, and zones the standard leaves out.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "FitDataFiles.hxx"
#include "HostTest.hxx"

namespace {

using fitdata::DeviationTable;
using fitdata::Deviations;
using nxhost::testing::HostTest;

class ShippedLimits : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        holes_.emplace(install().configurations("tolerance_fit/holeTol.csv"));
        shafts_.emplace(install().configurations("tolerance_fit/shaftTol.csv"));
    }

    // Zone symbols with upper-case letters are holes, as the dialog's pages hold them.
    std::optional<Deviations> zone(const std::string& symbol, double size) const {
        const bool hole = std::isupper(static_cast<unsigned char>(symbol.front())) != 0;
        return (hole ? *holes_ : *shafts_).lookup(symbol, size);
    }

    // Largest and smallest clearance of a fit in micrometres.
    Deviations fit(const std::string& hole, const std::string& shaft, double size) const {
        const auto holeValues = holes_->lookup(hole, size);
        const auto shaftValues = shafts_->lookup(shaft, size);
        EXPECT_TRUE(holeValues && shaftValues) << hole << "/" << shaft << " at " << size;
        if (!holeValues || !shaftValues) return {};
        return {holeValues->upper - shaftValues->lower, holeValues->lower - shaftValues->upper};
    }

    std::optional<DeviationTable> holes_;
    std::optional<DeviationTable> shafts_;
};

struct Expected {
    const char* zone;
    double size;
    double upper;
    double lower;
};

TEST_F(ShippedLimits, ZonesHaveTheStandardsDeviations) {
    const Expected cases[] = {
        // Preferred zones in the middle of the size scale.
        {"H7", 25, 21, 0}, {"g6", 25, -7, -20}, {"k6", 25, 15, 2}, {"p6", 40, 42, 26},
        {"H8", 25, 33, 0}, {"f7", 25, -20, -41}, {"H9", 25, 52, 0}, {"d9", 25, -65, -117},
        {"G7", 25, 28, 7}, {"F8", 25, 53, 20}, {"D9", 25, 117, 65}, {"h6", 25, 0, -13},
        {"n6", 25, 28, 15}, {"s6", 25, 48, 35}, {"u6", 20, 54, 41}, {"u6", 28, 61, 48},
        // Holes K to U up to grade 8 (7) take Delta: K7, M7, N7, P7 at several sizes.
        {"K7", 2, 0, -10}, {"K7", 5, 3, -9}, {"K7", 25, 6, -15}, {"K7", 100, 10, -25}, {"K7", 450, 18, -45},
        {"M7", 25, 0, -21}, {"M7", 40, 0, -25}, {"N7", 5, -4, -16}, {"N7", 25, -7, -28},
        {"N7", 200, -14, -60}, {"P7", 25, -14, -35}, {"P7", 350, -41, -98}, {"S7", 90, -58, -93},
        {"U7", 420, -467, -530}, {"K6", 25, 2, -11}, {"N8", 25, -3, -36},
        // Special case M6 over 250 up to 315 mm; N above grade 8 takes no Delta.
        {"M6", 300, -9, -41}, {"M6", 25, -4, -17}, {"N9", 8, 0, -36}, {"P9", 8, -15, -51},
        // js/JS: an odd IT value of grades 7 to 11 is rounded down to even; others are halved.
        {"js7", 25, 10, -10}, {"JS7", 8, 7, -7}, {"JS9", 15, 21, -21}, {"js6", 25, 6.5, -6.5},
        {"js5", 25, 4.5, -4.5}, {"JS8", 1100, 82, -82},
        // Intermediate ranges of a, b, c.
        {"a11", 35, -310, -470}, {"a11", 45, -320, -480}, {"c11", 35, -120, -280}, {"c11", 45, -130, -290},
        {"C11", 475, 880, 480}, {"b11", 45, -180, -340},
        // Sizes over 500 mm.
        {"H7", 600, 70, 0}, {"H7", 3000, 210, 0}, {"K7", 600, 0, -70}, {"N7", 600, -44, -114},
        {"R7", 530, -150, -220}, {"u6", 530, 644, 600}, {"h6", 3000, 0, -135},
    };
    for (const Expected& expected : cases) {
        const auto values = zone(expected.zone, expected.size);
        ASSERT_TRUE(values) << expected.zone << " at " << expected.size;
        EXPECT_EQ(values->upper, expected.upper) << expected.zone << " at " << expected.size;
        EXPECT_EQ(values->lower, expected.lower) << expected.zone << " at " << expected.size;
    }
}

// The dialog shows fixed limits as its page defaults; the tables give the same for those symbols
// (at the layout's initial basic size of 100 mm, and over 500 mm).
TEST_F(ShippedLimits, PageDefaultsAgreeWithTheTables) {
    const Expected zones[] = {
        {"H1", 100, 2.5, 0}, {"h1", 100, 0, -2.5}, {"G6", 600, 66, 22}, {"g6", 600, -22, -66}};
    for (const Expected& expected : zones) {
        const auto values = zone(expected.zone, expected.size);
        ASSERT_TRUE(values) << expected.zone;
        EXPECT_EQ(values->upper, expected.upper) << expected.zone;
        EXPECT_EQ(values->lower, expected.lower) << expected.zone;
    }
    const Deviations holeBasis = fit("H6", "f5", 100);
    EXPECT_EQ(holeBasis.upper, 73);
    EXPECT_EQ(holeBasis.lower, 36);
    const Deviations shaftBasis = fit("F6", "h5", 100);
    EXPECT_EQ(shaftBasis.upper, 73);
    EXPECT_EQ(shaftBasis.lower, 36);
}

TEST_F(ShippedLimits, FitsGiveTheirClearances) {
    const Deviations clearance = fit("H7", "g6", 40);  // H7 +25/0, g6 -9/-25
    EXPECT_EQ(clearance.upper, 50);
    EXPECT_EQ(clearance.lower, 9);
    const Deviations interference = fit("H7", "p6", 40);  // p6 +42/+26
    EXPECT_EQ(interference.upper, -1);
    EXPECT_EQ(interference.lower, -42);
}

// The hole-basis page's title says that H6/n5 and H7/p6 up to 3 mm and H8/r7 up to 100 mm are
// transition fits: there they allow clearance and interference; just above, interference only.
TEST_F(ShippedLimits, FitsTheHoleBasisTitleCallsTransitionFitsAreSo) {
    const struct {
        const char* hole;
        const char* shaft;
        double lastTransitionSize;
        double firstInterferenceSize;
    } cases[] = {{"H6", "n5", 3, 3.5}, {"H7", "p6", 3, 3.5}, {"H8", "r7", 100, 101}};
    for (const auto& c : cases) {
        for (const double size : {1.5, c.lastTransitionSize}) {
            const Deviations limits = fit(c.hole, c.shaft, size);
            EXPECT_GT(limits.upper, 0) << c.hole << "/" << c.shaft << " at " << size;
            EXPECT_LT(limits.lower, 0) << c.hole << "/" << c.shaft << " at " << size;
        }
        EXPECT_LE(fit(c.hole, c.shaft, c.firstInterferenceSize).upper, 0) << c.hole << "/" << c.shaft;
    }
}

TEST_F(ShippedLimits, ASizeOnABoundBelongsToTheRangeEndingThere) {
    const std::pair<double, double> cases[] = {
        {30.0, 21}, {30.000001, 21}, {30.0001, 25}, {18.0, 18}, {500.0, 63}, {500.001, 70}, {3150.0, 210}};
    for (const auto& [size, upper] : cases) {
        const auto values = zone("H7", size);
        ASSERT_TRUE(values) << size;
        EXPECT_EQ(values->upper, upper) << size;
    }
    EXPECT_EQ(zone("u6", 24)->lower, 41);
    EXPECT_EQ(zone("u6", 24.001)->lower, 48);
    EXPECT_FALSE(zone("H7", 3150.001)) << "no range beyond 3150 mm";
}

TEST_F(ShippedLimits, ZonesTheStandardLeavesOutHaveNoValue) {
    const std::pair<const char*, double> cases[] = {
        {"t6", 20},    // t starts above 24 mm
        {"T7", 24},    {"v6", 12},  // v starts above 14 mm
        {"y6", 16},    // y starts above 18 mm
        {"a11", 0.5},  // a, b, A, B are not used up to 1 mm
        {"B11", 1},    {"N9", 0.5},  // N above grade 8 is not used up to 1 mm
        {"h14", 0.5},  // grades 14 to 18 are not used up to 1 mm
        {"C11", 600},  // A to C, J, V to ZC end at 500 mm
        {"j6", 600},   {"ZC8", 600}, {"x7", 501},
        {"cd7", 12},   // cd, ef, fg end at 10 mm
    };
    for (const auto& [symbol, size] : cases) EXPECT_FALSE(zone(symbol, size)) << symbol << " at " << size;
    // The same zones just inside their sizes.
    EXPECT_TRUE(zone("t6", 25));
    EXPECT_TRUE(zone("a11", 1.5));
    EXPECT_TRUE(zone("N9", 1.5));
    EXPECT_TRUE(zone("h14", 1.5));
    EXPECT_TRUE(zone("C11", 500));
    EXPECT_TRUE(zone("cd7", 10));
}

TEST_F(ShippedLimits, LookupIgnoresLetterCaseWithinATable) {
    const auto upper = holes_->lookup("h7", 25);
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->upper, 21);
}

}  // namespace
