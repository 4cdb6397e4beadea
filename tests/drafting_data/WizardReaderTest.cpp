// The drafting wizard's own reader over the shipped tables agrees with the data tests' reader for
// every symbol of every grid page: same limits where the standard gives the zone a value, and a
// "not found" message where it does not (T zones below 24 mm, for example).
#include "FitDataFiles.hxx"
#include "HostTest.hxx"
#include "drafting/fit/FitTables.hpp"
#include "nxhost/HostSession.hxx"

namespace {

struct Page {
    const char* file;
    int type;
};

class WizardReaderTest : public nxhost::testing::HostTest {
protected:
    // Loads each CSV the first time it is needed and reuses it for the rest of the test. A name of
    // "holeTol" uses holes_ and any other name uses shafts_. It returns nullopt where the table
    // gives the zone no value at that size.
    std::optional<fitdata::Deviations> reference(const std::string& table, const std::string& zone, double size) {
        auto& cached = table == "holeTol" ? holes_ : shafts_;
        if (!cached) cached.emplace(install().configurations("tolerance_fit/" + table + ".csv"));
        return cached->lookup(zone, size);
    }

private:
    // Empty until the first lookup against that table. Each one is filled at most once per fixture
    // object.
    std::optional<fitdata::DeviationTable> holes_;
    std::optional<fitdata::DeviationTable> shafts_;
};

TEST_F(WizardReaderTest, AgreesWithTheReferenceReaderOnEveryGridSymbol) {
    const Page pages[] = {
        {"dmt_tol_hole_zone_500.csv", 0}, {"dmt_tol_hole_zone_3150.csv", 0}, {"dmt_tol_axis_zone_500.csv", 1},
        {"dmt_tol_axis_zone_3150.csv", 1}, {"dmt_fit_hole_zone.csv", 2},     {"dmt_fit_axis_zone.csv", 3},
    };
    // Each symbol is checked at three sizes, so a zone defined at one size and not at another is
    // covered both ways.
    const double sizes[] = {3, 120, 800};
    int compared = 0;
    for (const Page& page : pages) {
        for (const auto& row : fitdata::readGridLayout(install().configurations(std::string("tolerance_fit/") + page.file))) {
            for (const fitdata::GridCell& cell : row) {
                if (cell.symbol.empty()) continue;
                for (double size : sizes) {
                    std::optional<fitdata::Deviations> hole;
                    std::optional<fitdata::Deviations> shaft;
                    // Only fit pages (type 2 and 3) use the slash. The part before it is looked up
                    // as a hole zone and the part after it as a shaft zone.
                    const std::size_t slash = cell.symbol.find('/');
                    if (page.type == 0) hole = reference("holeTol", cell.symbol, size);
                    if (page.type == 1) shaft = reference("shaftTol", cell.symbol, size);
                    if (page.type >= 2) {
                        hole = reference("holeTol", cell.symbol.substr(0, slash), size);
                        shaft = reference("shaftTol", cell.symbol.substr(slash + 1), size);
                    }
                    // A fit counts as defined only when both of its halves have values.
                    const bool defined = page.type == 0 ? hole.has_value()
                                         : page.type == 1 ? shaft.has_value()
                                                          : hole.has_value() && shaft.has_value();
                    // Clears the session before each call, so messages() holds only what this call
                    // reported.
                    nxhost::resetSession();
                    double limits[2] = {0, 0};
                    // The wizard writes the upper limit into limits[0] and the lower into
                    // limits[1], in units 1000 times larger than the reference table's.
                    zentrik::computeFitLimits(page.type, size, cell.symbol, limits);
                    SCOPED_TRACE(std::string(page.file) + " " + cell.symbol + " at " + std::to_string(size));
                    // An undefined zone must produce a message, and it has no limits to compare.
                    if (!defined) {
                        EXPECT_FALSE(messages().empty());
                        continue;
                    }
                    // The message is printed only when the assertion fails, and then the list is
                    // non-empty, so front() has an element.
                    ASSERT_TRUE(messages().empty()) << messages().front();
                    // For a fit, the upper limit is hole upper minus shaft lower and the lower
                    // limit is hole lower minus shaft upper. Hole +35/0 with shaft −12/−34 gives
                    // 69/1000 and 12/1000.
                    const double upper = page.type == 0   ? hole->upper
                                         : page.type == 1 ? shaft->upper
                                                          : hole->upper - shaft->lower;
                    const double lower = page.type == 0   ? hole->lower
                                         : page.type == 1 ? shaft->lower
                                                          : hole->lower - shaft->upper;
                    EXPECT_DOUBLE_EQ(limits[0], upper / 1000);
                    EXPECT_DOUBLE_EQ(limits[1], lower / 1000);
                    ++compared;
                }
            }
        }
    }
    // Fails a run that compared nothing, for example one where no layout held a symbol or no zone
    // had a value at any size.
    EXPECT_GT(compared, 0);
}

}  // namespace
