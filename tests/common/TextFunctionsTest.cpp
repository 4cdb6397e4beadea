/*
 * Tests the small text helpers: blank trimming and space removal, recognising config key lines,
 * splitting a key from its value, splitting CSV fields, and the whole-file and line-by-line
 * readers. Output vectors start with an "earlier" entry and output strings with "stale" text,
 * which shows whether a function appends to or overwrites what it is given. The file reader tests
 * use the host fixture, so they can check the messages shown when a file does not open.
 */
#include <ostream>
#include <string>
#include <vector>

#include "CommonTestSupport.hpp"
#include "HostTest.hxx"
#include "common/BlankTrimming.hpp"
#include "common/ConfigKeyLines.hpp"
#include "common/ConfigStore.hpp"
#include "common/CsvFields.hpp"
#include "common/TextLines.hpp"

namespace {

using Fields = std::vector<std::string>;

// Only spaces and tabs count as blanks: CR and LF stay, and so do the bytes of a multi-byte
// character at the start. Comparing addresses checks that the returned reference is the argument
// itself.
TEST(BlankTrimmingTest, TrimsSpacesAndTabsAtBothEndsOnly) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"  a b\t", "a b"}, {"\t \t", ""}, {"", ""}, {"ab", "ab"}, {"\ra\n", "\ra\n"}, {" \xE3\x80\x80x ", "\xE3\x80\x80x"},
    };
    for (const auto& [before, after] : cases) {
        std::string text = before;
        EXPECT_EQ(&zentrik::trimBlanks(text), &text);
        EXPECT_EQ(text, after) << '"' << before << '"';
    }
}

// Every space is removed, inside the text as well as at its ends, while tabs stay; an empty text
// stays empty.
TEST(BlankTrimmingTest, RemovesEverySpaceButKeepsTabs) {
    std::string text = " a b\tc  ";
    zentrik::removeSpaces(text);
    EXPECT_EQ(text, "ab\tc");
    std::string empty;
    zentrik::removeSpaces(empty);
    EXPECT_EQ(empty, "");
}

// A line's key is its text before the first '=', with blanks trimmed, compared with the asked key
// ignoring case. The asked key is used as it is, so "KEY " fails. A '#' or '!' in the first column
// makes the line a comment, but after a leading blank "#KEY" is an ordinary key. An empty line
// never matches, not even an empty key.
TEST(ConfigKeyLinesTest, RecognisesKeyLines) {
    EXPECT_TRUE(zentrik::isConfigKeyLine("  Common_TolValue\t=  0.1,0.2, ", "COMMON_TOLVALUE"));
    EXPECT_TRUE(zentrik::isConfigKeyLine("KEY", "key")) << "a line without = is all key";
    EXPECT_TRUE(zentrik::isConfigKeyLine(" #KEY=1", "#key"));
    EXPECT_FALSE(zentrik::isConfigKeyLine("#KEY=1", "KEY"));
    EXPECT_FALSE(zentrik::isConfigKeyLine("!KEY=1", "KEY"));
    EXPECT_FALSE(zentrik::isConfigKeyLine(" #KEY=1", "KEY"));
    EXPECT_FALSE(zentrik::isConfigKeyLine("", ""));
    EXPECT_FALSE(zentrik::isConfigKeyLine("KEY=1", "KEY ")) << "the key asked for is not trimmed";
    EXPECT_FALSE(zentrik::isConfigKeyLine("KEY=1", "KE"));
    EXPECT_FALSE(zentrik::isConfigKeyLine("A=KEY", "KEY"));
}

// splitKeyValue takes the value before the key. It splits at the first '=' only and trims both
// parts; a line with no '=' is all key with an empty value; '#' lines are split like any other. An
// empty line returns -1.
TEST(ConfigKeyLinesTest, SplitsAtTheFirstEquals) {
    struct Case {
        std::string line;
        int result;
        std::string key;
        std::string value;
    };
    const std::vector<Case> cases = {
        {"  Key \t=\t a = b ", 0, "Key", "a = b"},
        {"key=", 0, "key", ""},
        {"=value", 0, "", "value"},
        {" just a key ", 0, "just a key", ""},
        {"#comment=x", 0, "#comment", "x"},
        {"", -1, "", ""},
    };
    for (const Case& example : cases) {
        // The "stale" text shows that both outputs are replaced on every path, -1 included.
        std::string value = "stale";
        std::string key = "stale";
        EXPECT_EQ(zentrik::splitKeyValue(example.line, value, key), example.result) << '"' << example.line << '"';
        EXPECT_EQ(key, example.key);
        EXPECT_EQ(value, example.value);
    }
}

struct CsvCase {
    std::string line;
    Fields fields;
};

void PrintTo(const CsvCase& example, std::ostream* out) { *out << '"' << example.line << '"'; }

class SplitCsvFieldsTest : public ::testing::TestWithParam<CsvCase> {};

// Fields are appended after the "earlier" entry, which must survive.
TEST_P(SplitCsvFieldsTest, AppendsTheFields) {
    Fields fields{"earlier"};
    zentrik::splitCsvFields(GetParam().line, fields, ",");
    Fields expected{"earlier"};
    expected.insert(expected.end(), GetParam().fields.begin(), GetParam().fields.end());
    EXPECT_EQ(fields, expected);
}

// Blanks stay inside fields and an empty line adds no field. For trailing delimiters: "a,b," gives
// two fields, "a,b,," gives four and "," gives two.
INSTANTIATE_TEST_SUITE_P(Lines, SplitCsvFieldsTest,
                         ::testing::Values(CsvCase{"a,b,c", {"a", "b", "c"}},
                                           CsvCase{"a,,c", {"a", "", "c"}},
                                           CsvCase{",a", {"", "a"}},
                                           CsvCase{"a,b,", {"a", "b"}},
                                           CsvCase{"a,b,,", {"a", "b", "", ""}},
                                           CsvCase{"a,b,,,", {"a", "b", "", "", ""}},
                                           CsvCase{",", {"", ""}},
                                           CsvCase{",,", {"", "", ""}},
                                           CsvCase{"", {}},
                                           CsvCase{"only", {"only"}},
                                           CsvCase{" a , b ", {" a ", " b "}},
                                           CsvCase{"公差,上限", {"公差", "上限"}}));

// The delimiter need not be a comma; an empty delimiter leaves the whole line as one field.
TEST(SplitCsvFieldsDelimiterTest, OtherDelimitersAndNone) {
    Fields fields;
    zentrik::splitCsvFields("a;b;", fields, ";");
    EXPECT_EQ(fields, (Fields{"a", "b"}));
    fields.clear();
    zentrik::splitCsvFields("a,b", fields, "");
    EXPECT_EQ(fields, Fields{"a,b"});
}

class ReadTextFileLinesTest : public nxhost::testing::HostTest {};

// Unlike the config readers, this keeps '#' lines and empty lines, removes CR as well as LF, keeps
// a last line that has no line end, and shows no message.
TEST_F(ReadTextFileLinesTest, ReadsEveryLineWithoutCommentRule) {
    install().write("configurations/table.csv", "#head,x\r\n\r\na,b\r\n,\nlast");
    Fields lines{"earlier"};
    EXPECT_EQ(zentrik::readTextFileLines(install().configurations("table.csv"), lines), 0);
    EXPECT_EQ(lines, (Fields{"earlier", "#head,x", "", "a,b", ",", "last"}));
    EXPECT_TRUE(messages().empty());
}

// A missing file and a folder both return 1, append nothing, and show one message each with wait
// flag 1.
TEST_F(ReadTextFileLinesTest, FileThatDoesNotOpenIsReported) {
    install().write("configurations/folder/inside", "x");
    Fields lines{"earlier"};
    EXPECT_EQ(zentrik::readTextFileLines(install().configurations("missing.csv"), lines), 1);
    EXPECT_EQ(zentrik::readTextFileLines(install().configurations("folder"), lines), 1);
    EXPECT_EQ(lines, Fields{"earlier"});
    EXPECT_EQ(messages(), (std::vector<std::string>{"无法打开文件", "无法打开文件"}));
    EXPECT_EQ(zentrik::testing::messageWaitFlags(), (std::vector<int>{1, 1}));
}

// Each call returns 0 and one line with its CRLF or LF removed, a 5000-byte line included whole;
// at the end it returns 1 and leaves line empty.
TEST(ReadTextLineTest, ReadsLineByLineToTheEnd) {
    const std::string longLine(5000, 'l');
    zentrik::FileHandle file = zentrik::testing::fileWith("one\r\n\n" + longLine + "\nlast");
    ASSERT_TRUE(file);
    std::string line;
    EXPECT_EQ(zentrik::readTextLine(file.get(), line), 0);
    EXPECT_EQ(line, "one");
    EXPECT_EQ(zentrik::readTextLine(file.get(), line), 0);
    EXPECT_EQ(line, "");
    EXPECT_EQ(zentrik::readTextLine(file.get(), line), 0);
    EXPECT_EQ(line, longLine);
    EXPECT_EQ(zentrik::readTextLine(file.get(), line), 0);
    EXPECT_EQ(line, "last");
    EXPECT_EQ(zentrik::readTextLine(file.get(), line), 1);
    EXPECT_EQ(line, "");
}

// A final LF ends the last line without adding an empty one; a null file gives -1 and still clears
// line.
TEST(ReadTextLineTest, LineFeedAtTheEndAddsNoLineAndNoFileIsMinusOne) {
    zentrik::FileHandle file = zentrik::testing::fileWith("only\n");
    ASSERT_TRUE(file);
    std::string line;
    EXPECT_EQ(zentrik::readTextLine(file.get(), line), 0);
    EXPECT_EQ(line, "only");
    EXPECT_EQ(zentrik::readTextLine(file.get(), line), 1);

    line = "stale";
    EXPECT_EQ(zentrik::readTextLine(nullptr, line), -1);
    EXPECT_EQ(line, "");
}

// A folder opened with "r" gives a handle whose reads all fail.
TEST(ReadTextLineTest, ReadErrorWithNothingReadIsMinusOne) {
    // A folder opens for reading but every read fails.
    nxhost::testing::ScratchDir folder;
    zentrik::FileHandle file = zentrik::openFile(folder.path(), "r");
    ASSERT_TRUE(file);
    std::string line = "stale";
    EXPECT_EQ(zentrik::readTextLine(file.get(), line), -1);
    EXPECT_EQ(line, "");

    zentrik::FileHandle same = zentrik::openFile(folder.path(), "r");
    ASSERT_TRUE(same);
    // readConfigLine must give -1 here too; a caller that reads until the result is non-zero would
    // never stop on a folder otherwise.
    EXPECT_EQ(zentrik::readConfigLine(same.get(), line), -1) << "a config reader must not loop on it";
}

}  // namespace
