// The six grid layout files: full 13 x 22 grids of "SYMBOL|flag" and "NA" cells whose symbols
// the deviation tables can answer for the sizes of their page, with the standard's preferred
// zones and fits marked.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "FitDataFiles.hxx"
#include "HostTest.hxx"

namespace {

using fitdata::DeviationTable;
using fitdata::GridCell;
using nxhost::testing::HostTest;

// Whether a page lists single hole zones, single shaft zones, or hole/shaft fits on a hole basis
// or a shaft basis.
enum class PageKind { HoleZones, ShaftZones, HoleBasisFits, ShaftBasisFits };

// One grid layout file with the table checks its symbols must pass.
struct Page {
    const char* file;
    PageKind kind;
    std::vector<double> sizes;  // sizes of the page's range where every symbol must have values
    const char* defaultSymbol;  // the symbol the dialog shows when it opens the page
};

const std::vector<Page>& pages() {
    // 500.001 lies beyond the 1e-5 bound tolerance of 500, so it reaches the first range above 500
    // mm, which the 3150 pages cover.
    static const std::vector<Page> all = {
        {"dmt_tol_hole_zone_500.csv", PageKind::HoleZones, {30, 40, 120, 315, 500}, "H1"},
        {"dmt_tol_hole_zone_3150.csv", PageKind::HoleZones, {500.001, 800, 1600, 3150}, "G6"},
        {"dmt_tol_axis_zone_500.csv", PageKind::ShaftZones, {30, 40, 120, 315, 500}, "h1"},
        {"dmt_tol_axis_zone_3150.csv", PageKind::ShaftZones, {500.001, 800, 1600, 3150}, "g6"},
        {"dmt_fit_hole_zone.csv", PageKind::HoleBasisFits, {30, 100, 500}, "H6/f5"},
        {"dmt_fit_axis_zone.csv", PageKind::ShaftBasisFits, {30, 100, 500}, "F6/h5"},
    };
    return all;
}

const std::regex& holeZone() {
    // Unlike the deviation-table patterns, grade 0 is not accepted on a page.
    static const std::regex pattern("(A|B|C|CD|D|E|EF|F|FG|G|H|JS|J|K|M|N|P|R|S|T|U|V|X|Y|Z|ZA|ZB|ZC)([1-9]|1[0-8])");
    return pattern;
}

const std::regex& shaftZone() {
    static const std::regex pattern("(a|b|c|cd|d|e|ef|f|fg|g|h|js|j|k|m|n|p|r|s|t|u|v|x|y|z|za|zb|zc)([1-9]|1[0-8])");
    return pattern;
}

class GridLayouts : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // Both tables are read once per test after the host fixture's setup, and the constructor
        // throws if a file is unreadable or empty.
        holes_.emplace(install().configurations("tolerance_fit/holeTol.csv"));
        shafts_.emplace(install().configurations("tolerance_fit/shaftTol.csv"));
    }

    std::vector<std::vector<GridCell>> grid(const Page& page) {
        return fitdata::readGridLayout(install().configurations(std::string("tolerance_fit/") + page.file));
    }

    // Symbol -> flag of every labelled cell of a page.
    std::map<std::string, int> symbols(const Page& page) {
        std::map<std::string, int> found;
        for (const auto& row : grid(page))
            for (const GridCell& cell : row)
                if (!cell.symbol.empty()) found[cell.symbol] = cell.flag;
        return found;
    }

    const Page& page(const char* file) {
        for (const Page& candidate : pages())
            if (std::string(candidate.file) == file) return candidate;
        // An unknown file name is an error in the test's own list, so it throws instead of failing
        // an assertion.
        throw std::logic_error(file);
    }

    std::optional<DeviationTable> holes_;
    std::optional<DeviationTable> shafts_;
};

TEST_F(GridLayouts, EveryPageNamesAllCellsOfTheGrid) {
    for (const Page& page : pages()) {
        SCOPED_TRACE(page.file);
        const auto rows = grid(page);
        // The row count is asserted first, because later rows and columns would be meaningless
        // with a wrong count.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(fitdata::kGridRows));
        std::set<std::string> seen;
        int labelled = 0;
        for (const auto& row : rows) {
            EXPECT_EQ(row.size(), static_cast<std::size_t>(fitdata::kGridColumns));
            for (const GridCell& cell : row) {
                // NA cells are placeholders. Every other cell must have parsed to a symbol with
                // flag 0, 1 or 2, once per page.
                if (cell.hidden()) continue;
                EXPECT_FALSE(cell.symbol.empty()) << "neither NA nor SYMBOL|flag: '" << cell.text << "'";
                EXPECT_TRUE(cell.flag >= 0 && cell.flag <= 2) << cell.text;
                EXPECT_TRUE(seen.insert(cell.symbol).second) << cell.symbol << " twice";
                ++labelled;
            }
        }
        EXPECT_GT(labelled, 0);
    }
}

TEST_F(GridLayouts, SymbolsAreZonesOrFitsOfThePage) {
    for (const Page& page : pages()) {
        SCOPED_TRACE(page.file);
        for (const auto& [symbol, flag] : symbols(page)) {
            const std::size_t slash = symbol.find('/');
            switch (page.kind) {
            case PageKind::HoleZones: EXPECT_TRUE(std::regex_match(symbol, holeZone())) << symbol; break;
            case PageKind::ShaftZones: EXPECT_TRUE(std::regex_match(symbol, shaftZone())) << symbol; break;
            case PageKind::HoleBasisFits:
            case PageKind::ShaftBasisFits: {
                // A fit without a slash ends the test, since its halves cannot be split.
                ASSERT_NE(slash, std::string::npos) << symbol;
                const std::string hole = symbol.substr(0, slash);
                const std::string shaft = symbol.substr(slash + 1);
                EXPECT_TRUE(std::regex_match(hole, holeZone())) << symbol;
                EXPECT_TRUE(std::regex_match(shaft, shaftZone())) << symbol;
                if (page.kind == PageKind::HoleBasisFits)
                    EXPECT_EQ(hole.front(), 'H') << symbol << " on the hole-basis page";
                else
                    EXPECT_EQ(shaft.front(), 'h') << symbol << " on the shaft-basis page";
                break;
            }
            }
        }
    }
}

// Every symbol a page offers has values in its table at sizes of the page's range; for a fit,
// both halves do.
TEST_F(GridLayouts, TablesAnswerForEverySymbolOfEveryPage) {
    for (const Page& page : pages()) {
        SCOPED_TRACE(page.file);
        for (const auto& [symbol, flag] : symbols(page)) {
            std::vector<std::pair<const DeviationTable*, std::string>> lookups;
            const std::size_t slash = symbol.find('/');
            // A zone page looks its symbol up in its own table. A fit page looks up the hole half
            // in the hole table and the shaft half in the shaft table.
            if (page.kind == PageKind::HoleZones) lookups.push_back({&*holes_, symbol});
            if (page.kind == PageKind::ShaftZones) lookups.push_back({&*shafts_, symbol});
            if (slash != std::string::npos) {
                lookups.push_back({&*holes_, symbol.substr(0, slash)});
                lookups.push_back({&*shafts_, symbol.substr(slash + 1)});
            }
            ASSERT_FALSE(lookups.empty()) << symbol;
            for (const auto& [table, zone] : lookups) {
                // Checking the column first tells a zone missing from the table apart from a zone
                // without a value at a page size.
                EXPECT_TRUE(table->column(zone)) << zone << " of " << symbol << " is no column of its table";
                for (const double size : page.sizes) EXPECT_TRUE(table->lookup(zone, size)) << zone << " at " << size;
            }
        }
    }
}

TEST_F(GridLayouts, EachPageOffersTheSymbolTheDialogOpensItWith) {
    for (const Page& page : pages()) {
        const auto offered = symbols(page);
        EXPECT_EQ(offered.count(page.defaultSymbol), 1u) << page.defaultSymbol << " on " << page.file;
    }
}

// The standard's preferred fits are marked on the fit pages and their halves on the zone pages
// up to 500 mm, and no zone is marked preferred unless a preferred fit uses it.
TEST_F(GridLayouts, PreferredFitsAndTheirZonesAreMarkedAlike) {
    // Flag 1 marks preferred; the fit halves are checked against the zone pages up to 500 mm only.
    const auto holeZones = symbols(page("dmt_tol_hole_zone_500.csv"));
    const auto shaftZones = symbols(page("dmt_tol_axis_zone_500.csv"));
    std::set<std::string> preferredHalves;
    int preferredFits = 0;
    for (const char* file : {"dmt_fit_hole_zone.csv", "dmt_fit_axis_zone.csv"}) {
        for (const auto& [fit, flag] : symbols(page(file))) {
            if (flag != 1) continue;
            ++preferredFits;
            const std::string hole = fit.substr(0, fit.find('/'));
            const std::string shaft = fit.substr(fit.find('/') + 1);
            preferredHalves.insert(hole);
            preferredHalves.insert(shaft);
            // A half missing from its zone page ends the test, since at() would throw below.
            ASSERT_EQ(holeZones.count(hole), 1u) << hole;
            ASSERT_EQ(shaftZones.count(shaft), 1u) << shaft;
            EXPECT_EQ(holeZones.at(hole), 1) << hole << " of the preferred fit " << fit;
            EXPECT_EQ(shaftZones.at(shaft), 1) << shaft << " of the preferred fit " << fit;
        }
    }
    EXPECT_EQ(preferredFits, 26) << "13 hole-basis and 13 shaft-basis preferred fits";
    // This is the reverse direction: any zone flagged 1 on these pages must be a half of some
    // preferred fit.
    for (const auto* zones : {&holeZones, &shaftZones})
        for (const auto& [zone, flag] : *zones)
            if (flag == 1) {
                EXPECT_EQ(preferredHalves.count(zone), 1u) << zone << " is marked preferred";
            }
    // These fits must be offered on either fit page whatever their flag; count gives 0 or 1, so
    // the sum is nonzero when at least one page has the fit.
    for (const char* fit : {"H7/g6", "H7/h6", "H7/k6", "H7/p6", "H8/f7", "H9/d9", "H11/c11", "G7/h6", "F8/h7", "D9/h9"})
        EXPECT_TRUE(symbols(page("dmt_fit_hole_zone.csv")).count(fit) + symbols(page("dmt_fit_axis_zone.csv")).count(fit))
            << fit;
}

}  // namespace
