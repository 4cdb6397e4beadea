// The shipped deviation tables keep the format the drafting wizard reads, and their values hang
// together: pairs of lines per size range, ascending bounds up to 3150 mm, one tolerance width per
// grade and range, no value missing inside a zone's run of sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "FitDataFiles.hxx"
#include "HostTest.hxx"

namespace {

using fitdata::DeviationTable;
using nxhost::testing::HostTest;

// Describes one deviation table file and the rules that depend on whether it holds holes, with
// upper-case letters, or shafts, with lower-case letters.
struct TableKind {
    const char* file;
    std::regex zonePattern;  // letters of this kind, then a grade
    const char* widthReference;  // letters whose width is the grade's tolerance
    // Letters of the zone that must be symmetric about zero, whose width may also be one below the
    // reference width.
    const char* symmetricLetters;
};

const std::vector<TableKind>& tableKinds() {
    // Built once on first use; both patterns accept grades 0 to 18 after the letters.
    static const std::vector<TableKind> kinds = {
        {"holeTol.csv",
         std::regex("(A|B|C|CD|D|E|EF|F|FG|G|H|JS|J|K|M|N|P|R|S|T|U|V|X|Y|Z|ZA|ZB|ZC)([0-9]|1[0-8])"), "H",
         "JS"},
        {"shaftTol.csv",
         std::regex("(a|b|c|cd|d|e|ef|f|fg|g|h|js|j|k|m|n|p|r|s|t|u|v|x|y|z|za|zb|zc)([0-9]|1[0-8])"), "h",
         "js"},
    };
    return kinds;
}

class DeviationTableFormat : public HostTest {
protected:
    DeviationTable table(const TableKind& kind) {
        // The table is read again from the installation's tolerance_fit folder on every call, and
        // the constructor throws on an unreadable or empty file.
        return DeviationTable(install().configurations(std::string("tolerance_fit/") + kind.file));
    }
};

// Letters before the first digit, e.g. "JS7" gives "JS"; a zone with no digit comes back whole.
std::string lettersOf(const std::string& zone) { return zone.substr(0, zone.find_first_of("0123456789")); }
// Digits from the first digit on, e.g. "ZC10" gives 10; a zone with no digit makes substr throw.
int gradeOf(const std::string& zone) { return std::stoi(zone.substr(zone.find_first_of("0123456789"))); }

TEST_F(DeviationTableFormat, LinesEndWithACommaFitTheReaderAndPairUp) {
    for (const TableKind& kind : tableKinds()) {
        SCOPED_TRACE(kind.file);
        const DeviationTable shipped = table(kind);
        const auto& lines = shipped.lines();
        // At least a header and one upper/lower pair; an odd count means no upper line is left
        // without its lower partner.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines.size() % 2, 1u) << "a header, then pairs of upper and lower lines";
        for (std::size_t number = 0; number < lines.size(); ++number) {
            EXPECT_LE(lines[number].size(), fitdata::kLineLimit) << "line " << number + 1;
            // Each line must end with a comma because commaFields drops text after the last comma,
            // e.g. "size,H7," gives two fields but "size,H7" gives only one.
            EXPECT_TRUE(!lines[number].empty() && lines[number].back() == ',') << "line " << number + 1;
        }
        // Every data line must split into as many fields as the header, so that a zone's column
        // index is valid on every line.
        const std::size_t width = shipped.headerFields().size();
        for (std::size_t number = 1; number < lines.size(); ++number) {
            const auto fields = fitdata::commaFields(lines[number]);
            EXPECT_EQ(fields.size(), width) << "line " << number + 1;
            // An empty field marks a zone without a value; any other field must parse completely,
            // so stray spaces or trailing characters fail.
            for (std::size_t index = 0; index < fields.size(); ++index)
                EXPECT_TRUE(fields[index].empty() || fitdata::parseNumber(fields[index]))
                    << "line " << number + 1 << " field " << index << ": '" << fields[index] << "'";
        }
    }
}

TEST_F(DeviationTableFormat, HeaderNamesEachZoneOnceAndItsSizeColumnIsNoZone) {
    for (const TableKind& kind : tableKinds()) {
        SCOPED_TRACE(kind.file);
        const DeviationTable shipped = table(kind);
        ASSERT_FALSE(shipped.headerFields().empty());
        EXPECT_EQ(shipped.headerFields()[0], "size");
        // The size column must not look like a zone, because column() never answers with index 0.
        EXPECT_FALSE(std::regex_match(shipped.headerFields()[0], std::regex("[A-Za-z]+[0-9]+")));
        std::set<std::string> seen;
        for (const std::string& zone : shipped.zones()) {
            EXPECT_TRUE(std::regex_match(zone, kind.zonePattern)) << zone;
            std::string folded = zone;
            // Folding matches column(), which compares without case, so "H7" and "h7" in one
            // header would leave the second unreachable.
            for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_TRUE(seen.insert(folded).second) << zone << " twice (the lookup ignores letter case)";
        }
        EXPECT_GT(seen.size(), 100u);
    }
}

TEST_F(DeviationTableFormat, RangesAscendFromZeroTo3150WithoutGaps) {
    for (const TableKind& kind : tableKinds()) {
        SCOPED_TRACE(kind.file);
        const auto ranges = table(kind).ranges();
        ASSERT_FALSE(ranges.empty());
        // The first range must begin at zero and each later one where the previous ended; a bound
        // that failed to parse is NaN and fails these comparisons.
        double previous = 0.0;
        for (const auto& range : ranges) {
            EXPECT_EQ(range.lower, previous) << "range ending at " << range.upper;
            EXPECT_GT(range.upper, range.lower);
            previous = range.upper;
        }
        EXPECT_EQ(previous, fitdata::kLargestSize);
        // The intermediate ranges split the main ranges, e.g. 30-40-50 and 450-500.
        for (const double bound : {14.0, 24.0, 40.0, 65.0, 450.0, 560.0, 2800.0}) {
            bool found = false;
            for (const auto& range : ranges) found = found || range.upper == bound;
            EXPECT_TRUE(found) << bound;
        }
    }
}

TEST_F(DeviationTableFormat, UpperIsNeverBelowLowerAndValuesComeInPairs) {
    for (const TableKind& kind : tableKinds()) {
        SCOPED_TRACE(kind.file);
        const DeviationTable shipped = table(kind);
        const auto lines = shipped.lines();
        for (std::size_t range = 0; range < shipped.ranges().size(); ++range) {
            const auto upperFields = fitdata::commaFields(lines[1 + 2 * range]);
            const auto lowerFields = fitdata::commaFields(lines[2 + 2 * range]);
            // Index 0 is the size column and is skipped; a value on one line without its partner
            // would make inRange report nothing for that zone.
            for (std::size_t index = 1; index < upperFields.size() && index < lowerFields.size(); ++index)
                EXPECT_EQ(upperFields[index].empty(), lowerFields[index].empty())
                    << shipped.headerFields()[index] << " up to " << shipped.ranges()[range].upper;
            for (const std::string& zone : shipped.zones()) {
                const auto values = shipped.inRange(zone, range);
                if (values) {
                    EXPECT_GE(values->upper, values->lower) << zone << " up to " << shipped.ranges()[range].upper;
                }
            }
        }
    }
}

// Every zone of one grade has the same tolerance width in a range: the grade's IT value, which the
// H (h) zone shows; js/JS may be 1 narrower where an odd IT value of grades 7 to 11 was rounded.
TEST_F(DeviationTableFormat, ZonesOfOneGradeShareTheToleranceWidth) {
    for (const TableKind& kind : tableKinds()) {
        SCOPED_TRACE(kind.file);
        const DeviationTable shipped = table(kind);
        for (std::size_t range = 0; range < shipped.ranges().size(); ++range) {
            for (const std::string& zone : shipped.zones()) {
                const auto values = shipped.inRange(zone, range);
                if (!values) continue;
                const int grade = gradeOf(zone);
                // The reference is the same grade with the width letters, e.g. "f7" is measured
                // against "h7".
                const auto reference = shipped.inRange(kind.widthReference + std::to_string(grade), range);
                // A missing reference ends the whole test, since no width can be compared after
                // that.
                ASSERT_TRUE(reference) << zone << " has a value up to " << shipped.ranges()[range].upper
                                       << " where " << kind.widthReference << grade << " has none";
                const double tolerance = reference->upper - reference->lower;
                const double width = values->upper - values->lower;
                if (lettersOf(zone) == kind.symmetricLetters) {
                    EXPECT_EQ(values->upper, -values->lower) << zone;
                    // Worked example: a reference width of 25 halves to 12.5 and rounds to ±12, so
                    // the width is 24 = 25 - 1; a width of 30 stays ±15, which is 30.
                    const bool rounded = grade >= 7 && grade <= 11 && width == tolerance - 1.0;
                    EXPECT_TRUE(width == tolerance || rounded) << zone << " up to " << shipped.ranges()[range].upper;
                } else {
                    // EXPECT_DOUBLE_EQ tolerates tiny differences from subtracting the stored
                    // decimals.
                    EXPECT_DOUBLE_EQ(width, tolerance) << zone << " up to " << shipped.ranges()[range].upper;
                }
            }
        }
    }
}

// The tolerance widens with the grade and does not narrow with the size.
TEST_F(DeviationTableFormat, ToleranceGrowsWithGradeAndSize) {
    for (const TableKind& kind : tableKinds()) {
        SCOPED_TRACE(kind.file);
        const DeviationTable shipped = table(kind);
        // Last width of each grade over earlier ranges. operator[] gives 0 for a grade not yet
        // seen, so its first range passes. A grade missing from a range keeps its older width.
        std::map<int, double> previousRangeWidth;
        for (std::size_t range = 0; range < shipped.ranges().size(); ++range) {
            // Reset for each range, because grades are compared upward within one range only; a
            // grade with no value is skipped without a reset.
            double previousGradeWidth = 0.0;
            for (int grade = 1; grade <= 18; ++grade) {
                const auto values = shipped.inRange(kind.widthReference + std::to_string(grade), range);
                if (!values) continue;
                const double width = values->upper - values->lower;
                // Strictly wider than the previous grade in this range, but only at least as wide
                // as the same grade in the previous range.
                EXPECT_GT(width, previousGradeWidth) << "grade " << grade << " up to " << shipped.ranges()[range].upper;
                EXPECT_GE(width, previousRangeWidth[grade]) << "grade " << grade << " up to " << shipped.ranges()[range].upper;
                previousGradeWidth = width;
                previousRangeWidth[grade] = width;
            }
        }
    }
}

// A zone has values over one run of sizes: it may start above the smallest sizes and end before
// the largest, but it has no gap inside.
TEST_F(DeviationTableFormat, EachZoneCoversOneRunOfSizes) {
    for (const TableKind& kind : tableKinds()) {
        SCOPED_TRACE(kind.file);
        const DeviationTable shipped = table(kind);
        for (const std::string& zone : shipped.zones()) {
            int runs = 0;
            bool inside = false;
            for (std::size_t range = 0; range < shipped.ranges().size(); ++range) {
                const bool present = shipped.inRange(zone, range).has_value();
                // A run starts each time a present range follows an absent one or opens the table,
                // e.g. present, absent, present counts 2. A zone with no value anywhere counts 0
                // and fails too.
                if (present && !inside) ++runs;
                inside = present;
            }
            EXPECT_EQ(runs, 1) << zone;
        }
    }
}

}  // namespace
