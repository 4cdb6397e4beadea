// Cells of the tolerance grid layout files and what each does to its button.
#include <gtest/gtest.h>

#include "drafting/fit/GridLayout.hpp"

namespace {

using zentrik::GridCell;

TEST(GridLayoutCellTest, EmptyCellsDoNotCountAsColumns) {
    // Commas split the cells and the empty pieces drop out, so ",,H7|1,,NA," gives two cells. A
    // blank cell is not empty and stays.
    EXPECT_EQ(zentrik::gridLineCells(",,H7|1,,NA,"), (std::vector<std::string>{"H7|1", "NA"}));
    EXPECT_EQ(zentrik::gridLineCells(" , ,"), (std::vector<std::string>{" ", " "}));
    EXPECT_TRUE(zentrik::gridLineCells(",,,").empty());
}

// Only the exact text "NA" hides the button. A cell with exactly two non-empty pieces around '|'
// sets the caption: the name is trimmed of blanks, flag 1 puts "!" before it, 2 puts "*", and any
// other flag puts nothing. Every other shape leaves the button unchanged, including lowercase
// "na", "NA " with a trailing blank, a missing piece and three pieces.
TEST(GridLayoutCellTest, CellsHideCaptionOrLeaveTheirButton) {
    const struct {
        const char* cell;
        GridCell::Action action;
        const char* caption;
    } cases[] = {
        {"NA", GridCell::Action::Hide, ""},
        {"H7|1", GridCell::Action::Caption, "!H7"},
        {"H8|2", GridCell::Action::Caption, "*H8"},
        {"H9|0", GridCell::Action::Caption, "H9"},
        {"H7|3", GridCell::Action::Caption, "H7"},
        {" \tg6 \r|2", GridCell::Action::Caption, "*g6"},
        {"H7/g6|1", GridCell::Action::Caption, "!H7/g6"},
        {"H7| 1", GridCell::Action::Caption, "!H7"},  // the flag is read as atoi reads it
        {"H7|x", GridCell::Action::Caption, "H7"},
        {"H7", GridCell::Action::Unchanged, ""},
        {"H7|", GridCell::Action::Unchanged, ""},
        {"|1", GridCell::Action::Unchanged, ""},
        {"H7|1|2", GridCell::Action::Unchanged, ""},
        {"na", GridCell::Action::Unchanged, ""},
        {"NA ", GridCell::Action::Unchanged, ""},
        {" ", GridCell::Action::Unchanged, ""},
    };
    for (const auto& c : cases) {
        // Each failure is labelled with the cell text it came from.
        SCOPED_TRACE(c.cell);
        const GridCell cell = zentrik::readGridCell(c.cell);
        EXPECT_EQ(cell.action, c.action);
        EXPECT_EQ(cell.caption, c.caption);
    }
}

}  // namespace
