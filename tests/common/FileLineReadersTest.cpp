/*
 * Tests the line readers and the notepad opener. readConfigFileLines takes a name under the
 * install's configurations folder and appends every line, empty ones included.
 * readSettingsFileLines takes a full path and drops empty lines. Both skip lines that start with #
 * and a byte-order mark at the file's start. A file that cannot be opened gives 1, the
 * open-failure message with wait flag 1, and an untouched list, while openConfigFileInNotepad
 * starts notepad.exe on an existing file and otherwise shows the missing-file message.
 */
#include <ostream>
#include <string>
#include <vector>

#include "CommonTestSupport.hpp"
#include "HostTest.hxx"
#include "common/FileLineReaders.hpp"
#include "nxhost/Faults.hxx"
#include "platform/win_process.h"

namespace {

using nxhost::testing::HostTest;
using zentrik::testing::messageWaitFlags;
using zentrik::testing::texts;
using Lines = std::vector<std::string>;

// Expected message texts for a file that cannot be opened and for one that is missing.
const char* const kOpenFailed = "配置文件打开失败，请联系Zentrik管理员!";
const char* const kMissing = "配置文件不存在，请联系Zentrik管理员!";

struct ReaderCase {
    const char* name;
    std::string content;
    Lines listEntries;      // readConfigFileLines
    Lines settingsEntries;  // readSettingsFileLines
};

void PrintTo(const ReaderCase& example, std::ostream* out) { *out << example.name; }

class FileLineReadersTest : public HostTest, public ::testing::WithParamInterface<ReaderCase> {};
class LineReaderFailureTest : public HostTest {};
class NotepadTest : public HostTest {};

TEST_P(FileLineReadersTest, ListAndSettingsReadersKeepTheirLines) {
    const ReaderCase& example = GetParam();
    install().write("configurations/list.dat", example.content);

    // The list starts with kept, so the expectation shows that the reader appends rather than
    // replaces.
    std::vector<NXOpen::NXString> listLines{NXOpen::NXString("kept")};
    EXPECT_EQ(zentrik::readConfigFileLines("list.dat", listLines), 0);
    Lines expectedList{"kept"};
    expectedList.insert(expectedList.end(), example.listEntries.begin(), example.listEntries.end());
    EXPECT_EQ(texts(listLines), expectedList);

    std::vector<NXOpen::NXString> settingsLines;
    const std::string fullPath = install().configurations("list.dat");
    // The settings reader is given the full path, not a name under configurations.
    EXPECT_EQ(zentrik::readSettingsFileLines(fullPath.c_str(), settingsLines), 0);
    EXPECT_EQ(texts(settingsLines), example.settingsEntries);
    EXPECT_TRUE(messages().empty());
}

// A line end at the end of the file adds no trailing empty line here, unlike readConfigLine. So
// OnlyALineEnd gives one empty entry to the list reader and none to the settings reader.
INSTANTIATE_TEST_SUITE_P(
    Files, FileLineReadersTest,
    ::testing::Values(
        ReaderCase{"EmptyLineBetweenNames", "alpha\n\nbeta\n", {"alpha", "", "beta"}, {"alpha", "beta"}},
        ReaderCase{"LastLineWithoutLineEnd", "alpha\nbeta", {"alpha", "beta"}, {"alpha", "beta"}},
        ReaderCase{"CarriageReturnLineEnds", "alpha\r\n\r\nbeta\r\n", {"alpha", "", "beta"}, {"alpha", "beta"}},
        ReaderCase{"CommentsSkippedIndentedHashKept", "#comment\nalpha\n #indented\n#\n",
                   {"alpha", " #indented"}, {"alpha", " #indented"}},
        ReaderCase{"BlankLineIsNotEmpty", "alpha\n \n", {"alpha", " "}, {"alpha", " "}},
        ReaderCase{"EmptyFile", "", {}, {}},
        ReaderCase{"OnlyALineEnd", "\n", {""}, {}},
        ReaderCase{"Utf8TextAsItStands", "零件名称=值\n", {"零件名称=值"}, {"零件名称=值"}},
        ReaderCase{"LongLineWhole", std::string(5000, 'x') + "\n", {std::string(5000, 'x')}, {std::string(5000, 'x')}},
        // Editors on Windows start a UTF-8 file with a byte-order mark: the comment stays a comment.
        // Only the file's first bytes are a mark; the same bytes later belong to their line.
        ReaderCase{"ByteOrderMarkBeforeAComment", "\xEF\xBB\xBF# comment\nalpha\n", {"alpha"}, {"alpha"}},
        ReaderCase{"ByteOrderMarkBeforeAnEntry", "\xEF\xBB\xBF\xEF\xBB\xBF\nalpha\n\xEF\xBB\xBF" "beta\n",
                   {"\xEF\xBB\xBF", "alpha", "\xEF\xBB\xBF" "beta"}, {"\xEF\xBB\xBF", "alpha", "\xEF\xBB\xBF" "beta"}}),
    [](const ::testing::TestParamInfo<ReaderCase>& testCase) { return std::string(testCase.param.name); });

// A missing name, a folder named like the file and a null path each count as a file that cannot be
// opened.
TEST_F(LineReaderFailureTest, ReadersThatCannotOpenTheFileSayItAndLeaveTheListAlone) {
    install().write("configurations/folder.dat/inside.txt", "x");
    const std::string missingPath = install().configurations("missing.dat");
    const std::string folderPath = install().configurations("folder.dat");

    std::vector<NXOpen::NXString> lines{NXOpen::NXString("kept")};
    EXPECT_EQ(zentrik::readConfigFileLines("missing.dat", lines), 1);
    EXPECT_EQ(zentrik::readConfigFileLines("folder.dat", lines), 1);
    EXPECT_EQ(zentrik::readSettingsFileLines(missingPath.c_str(), lines), 1);
    EXPECT_EQ(zentrik::readSettingsFileLines(folderPath.c_str(), lines), 1);
    EXPECT_EQ(zentrik::readSettingsFileLines(nullptr, lines), 1);

    EXPECT_EQ(texts(lines), Lines{"kept"});
    // Every failed call posts its own message and waits for the user, with flag 1.
    EXPECT_EQ(messages(), std::vector<std::string>(5, kOpenFailed));
    EXPECT_EQ(messageWaitFlags(), std::vector<int>(5, 1));
}

// With the install-folder variable unset, the list reader has no path to open and reports it like
// any other open failure.
TEST_F(LineReaderFailureTest, ListReaderWithoutInstallFolderSaysTheFileDidNotOpen) {
    install().write("configurations/list.dat", "alpha\n");
    zentrik::testing::ScopedEnvironment unset("zentrikToolKits_Dir", std::nullopt);
    std::vector<NXOpen::NXString> lines;
    EXPECT_EQ(zentrik::readConfigFileLines("list.dat", lines), 1);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(messages(), std::vector<std::string>{kOpenFailed});
}

TEST_F(NotepadTest, OpensAnExistingListFile) {
    install().write("configurations/list.dat", "alpha\n");
    EXPECT_EQ(zentrik::openConfigFileInNotepad("list.dat"), 0);
    // Notepad is started with the file's full path and shown with SW_SHOW.
    EXPECT_EQ(processes(), std::vector<std::string>{"notepad.exe " + install().configurations("list.dat")});
    ASSERT_EQ(nxhost::eventsOf(nxhost::EventKind::Process).size(), 1u);
    EXPECT_EQ(nxhost::eventsOf(nxhost::EventKind::Process)[0].code, SW_SHOW);
    EXPECT_TRUE(messages().empty());
}

TEST_F(NotepadTest, CommandLineTakesPathsOfAnyLength) {
    // Longer than a file name may be, so the length comes from a folder in the name.
    const std::string name = std::string(200, 'f') + "/" + std::string(200, 'n') + ".dat";
    install().write("configurations/" + name, "alpha\n");
    EXPECT_EQ(zentrik::openConfigFileInNotepad(name.c_str()), 0);
    // The command holds the whole path, over 400 bytes, without shortening.
    EXPECT_EQ(processes(), std::vector<std::string>{"notepad.exe " + install().configurations(name)});
}

// A missing file is no error for the caller: 0 comes back, no process starts, and the missing-file
// message waits for the user.
TEST_F(NotepadTest, OnAMissingFileTellsTheUserAndReturnsZero) {
    EXPECT_EQ(zentrik::openConfigFileInNotepad("missing.dat"), 0);
    EXPECT_TRUE(processes().empty());
    EXPECT_EQ(messages(), std::vector<std::string>{kMissing});
    EXPECT_EQ(messageWaitFlags(), std::vector<int>{1});
}

TEST_F(NotepadTest, WhenTheExistenceTestFailsReturnsItsStatus) {
    install().write("configurations/list.dat", "alpha\n");
    nxhost::injectFault("UF_CFI_ask_file_exist", nxhost::FaultKind::ErrorStatus, 7);
    // The injected status 7 from the existence test is returned as it is, and the missing-file
    // message is still shown.
    EXPECT_EQ(zentrik::openConfigFileInNotepad("list.dat"), 7);
    EXPECT_TRUE(processes().empty());
    EXPECT_EQ(messages(), std::vector<std::string>{kMissing});
}

}  // namespace
