// The listing tool: opens the host's listing window and writes one line.
#include <string>
#include <vector>

#include "HostTest.hxx"
#include "NXOpen/ListingWindow.hxx"
#include "NXOpen/Session.hxx"
#include "drafting/tools/ListingLine.hpp"
#include "nxhost/HostEvents.hxx"

namespace {

using nxhost::testing::HostTest;
using zentrik::writeListingLine;

// The fixture adds nothing to HostTest.
class ListingLineTest : public HostTest {};

TEST_F(ListingLineTest, OpensTheListingWindowAndWritesEachTextAsOneLine) {
    ASSERT_FALSE(NXOpen::Session::GetSession()->ListingWindow()->IsOpen());
    // An NXString and an empty text each still give exactly one line, in the order they were
    // written.
    writeListingLine("H7/g6: +0.050 / +0.009");
    writeListingLine(NXOpen::NXString("尺寸 30"));
    writeListingLine("");
    EXPECT_TRUE(NXOpen::Session::GetSession()->ListingWindow()->IsOpen());
    EXPECT_EQ(listingLines(), (std::vector<std::string>{"H7/g6: +0.050 / +0.009", "尺寸 30", ""}));
    // Only the first of the three writes opens the window.
    EXPECT_EQ(nxhost::eventsOf(nxhost::EventKind::ListingOpened).size(), 1u) << "an open window is not opened again";
    for (const nxhost::HostEvent& line : nxhost::eventsOf(nxhost::EventKind::ListingLine))
        EXPECT_EQ(line.code, 0) << "every line was written while the window was open: " << line.text;
}

TEST_F(ListingLineTest, AClosedWindowIsOpenedAgainBeforeTheLine) {
    // Closing the window between writes makes the tool open it again, so there are two open
    // events, and the lines from both writes are kept in order.
    writeListingLine("first");
    NXOpen::Session::GetSession()->ListingWindow()->Close();
    writeListingLine("second");
    EXPECT_TRUE(NXOpen::Session::GetSession()->ListingWindow()->IsOpen());
    EXPECT_EQ(nxhost::eventsOf(nxhost::EventKind::ListingOpened).size(), 2u);
    EXPECT_EQ(listingLines(), (std::vector<std::string>{"first", "second"}));
}

}  // namespace
