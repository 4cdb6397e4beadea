// What the session records for the user: listing window, undo marks, messages, processes.
#include "HostTest.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Session.hxx"
#include "platform/win_process.h"
#include "uf/uf_ui.h"

namespace {

using namespace NXOpen;
using nxhost::EventKind;
using nxhost::testing::HostTest;

// Opening twice records one ListingOpened event. Each ListingLine event carries code 1 for a line
// written while the window was closed and 0 for one written while it was open.
TEST_F(HostTest, ListingWindowRecordsLinesAndWhetherItWasOpen) {
    ListingWindow* window = Session::GetSession()->ListingWindow();
    EXPECT_FALSE(window->IsOpen());
    window->WriteLine("unseen");
    window->Open();
    window->Open();
    window->WriteLine("seen");
    window->Close();
    auto lines = nxhost::eventsOf(EventKind::ListingLine);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].code, 1) << "written while closed";
    EXPECT_EQ(lines[1].code, 0);
    EXPECT_EQ(nxhost::eventsOf(EventKind::ListingOpened).size(), 1u);
    EXPECT_EQ(nxhost::eventsOf(EventKind::ListingClosed).size(), 1u);
    // The transcript tells the lines the user sees from those waiting in a closed window.
    EXPECT_EQ(nxhost::describe(lines[0]), "[listing] unseen (window closed)");
    EXPECT_EQ(nxhost::describe(lines[1]), "[listing] seen");
}

// The value holds non-ASCII characters and must come back byte for byte. Once the variable is
// unset, the read gives an empty text instead of throwing.
TEST_F(HostTest, EnvironmentVariablesAreReadAsTheHostProcessHasThem) {
    Session* session = Session::GetSession();
    ::setenv("NXHOST_PROBE_VARIABLE", "C:/中文/dir", 1);
    EXPECT_EQ(session->GetEnvironmentVariableValue("NXHOST_PROBE_VARIABLE").str(), "C:/中文/dir");
    ::unsetenv("NXHOST_PROBE_VARIABLE");
    EXPECT_EQ(session->GetEnvironmentVariableValue("NXHOST_PROBE_VARIABLE").str(), "");
}

// Only SetUndoMark records an UndoMark event, with the first name and code 0. Renaming records its
// own event, and the deletion event carries the new name. Deleting the same mark a second time
// throws NXException.
TEST_F(HostTest, UndoMarksAreNamedRenamedAndDeleted) {
    Session* session = Session::GetSession();
    Session::UndoMarkId mark = session->SetUndoMark(Session::MarkVisibilityVisible, "Redefine Block");
    session->SetUndoMarkName(mark, "Redefine Block 2");
    session->DeleteUndoMark(mark, nullptr);
    EXPECT_THROW(session->DeleteUndoMark(mark, nullptr), NXException);
    auto marks = nxhost::eventsOf(EventKind::UndoMark);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].text, "Redefine Block");
    EXPECT_EQ(marks[0].code, 0);
    EXPECT_EQ(nxhost::eventsOf(EventKind::UndoMarkRenamed).at(0).text, "Redefine Block 2");
    EXPECT_EQ(nxhost::eventsOf(EventKind::UndoMarkDeleted).at(0).text, "Redefine Block 2");
}

// The second argument of uc1601 becomes the Message event's code, 1 and then 0. WinExec must
// answer more than 31, and its whole command line is recorded in processes() as given.
TEST_F(HostTest, MessagesAndProcessesAreRecordedNotStarted) {
    uc1601("wait for me", 1);
    uc1601("do not wait", 0);
    EXPECT_GT(WinExec("notepad.exe /tmp/x.dat", SW_SHOW), 31u);
    auto shown = nxhost::eventsOf(EventKind::Message);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].code, 1);
    EXPECT_EQ(shown[1].code, 0);
    EXPECT_EQ(processes(), std::vector<std::string>{"notepad.exe /tmp/x.dat"});
}

}  // namespace
