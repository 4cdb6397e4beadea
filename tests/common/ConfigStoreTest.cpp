/*
 * Tests the config-file services. readConfigLine reads one line per call and readConfigLines reads
 * a whole file. getConfigValue and setConfigValue find or write a key in Data/config.dat under the
 * folder named by zentrikToolKits_Dir. HostTest supplies that install folder and records the
 * host's messages and events. The cases pin the results: 0 for a value found, -2 for an absent key
 * or, from getConfigDatPath, an absent file, and -1 when no file can be read or the variable is
 * unset or empty, with the output string cleared on each failure.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CommonTestSupport.hpp"
#include "HostTest.hxx"
#include "common/ConfigStore.hpp"

namespace {

using nxhost::testing::HostTest;
using zentrik::testing::ScopedEnvironment;

// --- readConfigLine -------------------------------------------------------------------------

struct ConfigLineCase {
    const char* name;
    std::string content;
    std::vector<std::string> lines;  // every line read before -1
};

// Lets googletest print the case name instead of the struct's bytes when a parameter is reported.
void PrintTo(const ConfigLineCase& example, std::ostream* out) { *out << example.name; }

class ReadConfigLineTest : public ::testing::TestWithParam<ConfigLineCase> {};

TEST_P(ReadConfigLineTest, EndsLinesAtLineFeedCarriageReturnOrEndOfFile) {
    zentrik::FileHandle file = zentrik::testing::fileWith(GetParam().content);
    ASSERT_TRUE(file);
    std::vector<std::string> lines;
    std::string line = "stale";
    // The guard stops after 100 lines, so a reader that never returns -1 fails the test instead of
    // looping.
    for (int guard = 0; guard < 100 && zentrik::readConfigLine(file.get(), line) == 0; ++guard) lines.push_back(line);
    EXPECT_EQ(lines, GetParam().lines);
    // The final -1 leaves the line empty rather than holding the last line read.
    EXPECT_EQ(line, "");
    EXPECT_EQ(zentrik::readConfigLine(file.get(), line), -1) << "the end stays the end";
}

// Shared by the single-line and whole-file suites. Each file gives one more line than it has line
// ends, so an empty file gives one empty line and a CR LF pair counts as one end.
const ConfigLineCase kConfigLineCases[] = {
    ConfigLineCase{"LastLineWithoutLineEnd", "a\nb", {"a", "b"}},
    // A line end after the last line gives one more, empty line.
    ConfigLineCase{"LastLineWithLineEnd", "a\n", {"a", ""}},
    ConfigLineCase{"CarriageReturnLineFeedIsOneLineEnd", "a\r\nb\r\n", {"a", "b", ""}},
    ConfigLineCase{"LoneCarriageReturnEndsALine", "a\rb", {"a", "b"}},
    ConfigLineCase{"LoneCarriageReturnAtTheEnd", "a\r", {"a", ""}},
    ConfigLineCase{"LineFeedCarriageReturnIsTwoLineEnds", "a\n\rb", {"a", "", "b"}},
    ConfigLineCase{"EmptyLinesKept", "\n\n", {"", "", ""}},
    ConfigLineCase{"EmptyFileGivesOneEmptyLine", "", {""}},
    ConfigLineCase{"LongLineWhole", std::string(3000, 'k') + "=v", {std::string(3000, 'k') + "=v"}}};

// Test names come from the case names, which are letters only, as googletest requires of parameter
// names.
std::string configLineCaseName(const ::testing::TestParamInfo<ConfigLineCase>& testCase) { return testCase.param.name; }

INSTANTIATE_TEST_SUITE_P(Files, ReadConfigLineTest, ::testing::ValuesIn(kConfigLineCases), configLineCaseName);

// Read whole, a file gives the lines readConfigLine gives one at a time.
class ReadConfigLinesTest : public HostTest, public ::testing::WithParamInterface<ConfigLineCase> {};

TEST_P(ReadConfigLinesTest, GivesTheLinesReadConfigLineGives) {
    install().write("configurations/table.csv", GetParam().content);
    EXPECT_EQ(zentrik::readConfigLines(install().configurations("table.csv")), GetParam().lines);
    // The same content behind a UTF-8 byte-order mark must give the same lines.
    install().write("configurations/marked.csv", "\xEF\xBB\xBF" + GetParam().content);
    EXPECT_EQ(zentrik::readConfigLines(install().configurations("marked.csv")), GetParam().lines)
        << "a byte-order mark is no part of the first line";
}

INSTANTIATE_TEST_SUITE_P(Files, ReadConfigLinesTest, ::testing::ValuesIn(kConfigLineCases), configLineCaseName);

// A null file counts as the end: -1 and an empty line.
TEST(ReadConfigLineWithoutFileTest, ReturnsMinusOneAndAnEmptyLine) {
    std::string line = "stale";
    EXPECT_EQ(zentrik::readConfigLine(nullptr, line), -1);
    EXPECT_EQ(line, "");
}

// --- getConfigValue -------------------------------------------------------------------------

struct ValueCase {
    const char* name;
    std::string content;
    std::string key;
    int result;
    std::string value;
};

void PrintTo(const ValueCase& example, std::ostream* out) { *out << example.name; }

class GetConfigValueTest : public HostTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(GetConfigValueTest, FindsTheFirstMatchingLineWithAValue) {
    const ValueCase& example = GetParam();
    install().write("Data/config.dat", example.content);
    std::string value = "stale";
    EXPECT_EQ(zentrik::getConfigValue(example.key, value), example.result);
    EXPECT_EQ(value, example.value);
    EXPECT_TRUE(messages().empty());
}

// The cases pin how key lines are found. A line is a comment only when its first byte, after any
// byte-order mark, is # or !. Otherwise the text before the first = is trimmed and compared with
// the asked key ignoring ASCII case, while the asked key itself is not trimmed. The value is
// trimmed, and an empty value is passed over.
INSTANTIATE_TEST_SUITE_P(
    Files, GetConfigValueTest,
    ::testing::Values(
        ValueCase{"BlanksAndLetterCaseAroundTheKey", "  Common_TolValue\t=  0.1,0.2,0.3, \n", "COMMON_TOLVALUE", 0,
                  "0.1,0.2,0.3,"},
        ValueCase{"AskedKeyIsNotTrimmed", "  Common_TolValue\t=  0.1,0.2,0.3, \n", "COMMON_TOLVALUE ", -2, ""},
        ValueCase{"EmptyValuePassedOver", "KEY=\nKEY = later\n", "KEY", 0, "later"},
        ValueCase{"FirstValueWins", "KEY=first\nkey=second\n", "Key", 0, "first"},
        ValueCase{"HashComment", "#KEY=1\n", "KEY", -2, ""},
        ValueCase{"BangComment", "!KEY=1\n", "KEY", -2, ""},
        ValueCase{"BlankBeforeHashIsAKeyLine", " #KEY=1\n", "KEY", -2, ""},
        ValueCase{"KeyStartingWithHashFound", " #KEY=1\n", "#key", 0, "1"},
        // A comment stays a comment even when the key asked for starts the way it does.
        ValueCase{"CommentIsNoLineOfAKeyStartingWithHash", "#KEY=1\n", "#KEY", -2, ""},
        ValueCase{"CommentIsNoLineOfAKeyStartingWithBang", "!KEY=1\n", "!key", -2, ""},
        ValueCase{"LastLineWithoutLineEnd", "A=1\nKEY=last", "KEY", 0, "last"},
        ValueCase{"OnlyComments", "# one\n! two\n", "KEY", -2, ""},
        ValueCase{"EmptyFile", "", "KEY", -2, ""},
        ValueCase{"LaterEqualsBelongToTheValue", "a = b=c\n", "A", 0, "b=c"},
        ValueCase{"LineWithoutEqualsHasNoValue", "KEY\n", "KEY", -2, ""},
        ValueCase{"KeyMustMatchWhole", "KEYS=1\nKE=2\n", "KEY", -2, ""},
        ValueCase{"CarriageReturnLineEnds", "A=1\r\nKEY=v\r\n", "KEY", 0, "v"},
        ValueCase{"LoneCarriageReturnLineEnds", "A=1\rKEY=2\r", "KEY", 0, "2"},
        ValueCase{"InnerBlanksKept", "KEY=\t a b \t\n", "KEY", 0, "a b"},
        ValueCase{"Utf8KeyAndValue", "名称 = 零件\n", "名称", 0, "零件"},
        ValueCase{"LetterCaseIsAsciiOnly", "\xC3\x84=1\n", "\xC3\xA4", -2, ""},
        ValueCase{"LongLinesWhole", std::string(2000, 'k') + "=" + std::string(3000, 'v') + "\n",
                  std::string(2000, 'K'), 0, std::string(3000, 'v')},
        // The byte-order mark a Windows editor writes is no part of the first key.
        ValueCase{"ByteOrderMarkBeforeTheFirstKey", "\xEF\xBB\xBF" "COMMON_TOLVALUE = 0.05,\n", "COMMON_TOLVALUE", 0, "0.05,"},
        ValueCase{"ByteOrderMarkBeforeAComment", "\xEF\xBB\xBF# KEY=1\n", "# KEY", -2, ""}),
    [](const ::testing::TestParamInfo<ValueCase>& testCase) { return std::string(testCase.param.name); });

class ConfigStoreTest : public HostTest {};

// Without writing config.dat, the install folder HostTest provides already holds one with these
// keys.
TEST_F(ConfigStoreTest, ShippedConfigFileGivesItsKeys) {
    std::string value;
    EXPECT_EQ(zentrik::getConfigValue("COMMON_TOLVALUE", value), 0);
    EXPECT_EQ(value, "0.005,0.01,0.02,0.03,0.05,0.1,0.15,0.2,0.3,0.5,");
    EXPECT_EQ(zentrik::getConfigValue("diasign_pref_size", value), 0);
    EXPECT_EQ(value, "3.5");
}

// A config.dat in another encoding than the host's (GBK, from an older installation) gives no value
// and is not rewritten: the host refuses it, naming the line.
TEST_F(ConfigStoreTest, AConfigFileThatIsNotUtf8IsRefusedNamingTheLine) {
    const std::string gbk = "PartPath = /parts\r\nCustomer = \xBF\xCD\xBB\xA7\r\n";
    install().write("Data/config.dat", gbk);
    std::string value = "stale";
    EXPECT_EQ(zentrik::getConfigValue("PartPath", value), -1);
    EXPECT_EQ(value, "");
    EXPECT_EQ(zentrik::setConfigValue("PartPath", "/elsewhere"), -1);
    EXPECT_EQ(install().read("Data/config.dat"), gbk);
    const std::vector<nxhost::HostEvent> refused = nxhost::eventsOf(nxhost::EventKind::FileRefused);
    ASSERT_EQ(refused.size(), 2u);
    for (const nxhost::HostEvent& event : refused) {
        EXPECT_EQ(event.title, install().data("config.dat"));
        EXPECT_EQ(event.text, "line 2 is not UTF-8");
    }
}

TEST_F(ConfigStoreTest, NoConfigFileGivesMinusOne) {
    install().remove("Data/config.dat");
    std::string value = "stale";
    EXPECT_EQ(zentrik::getConfigValue("KEY", value), -1);
    EXPECT_EQ(value, "");

    // A folder at the file's path cannot be read: the result is -1, as for no file, and no message
    // is posted.
    install().write("Data/config.dat/inside", "KEY=1\n");  // a folder where the file belongs
    value = "stale";
    EXPECT_EQ(zentrik::getConfigValue("KEY", value), -1);
    EXPECT_EQ(value, "");
    EXPECT_TRUE(messages().empty());
}

TEST_F(ConfigStoreTest, UnsetOrEmptyInstallFolderVariable) {
    install().write("Data/config.dat", "KEY=1\n");
    // Unset and empty count the same: there is no install folder (result 1) and no config path,
    // and get and set both give -1 and leave the file as it was.
    for (const std::optional<std::string>& setting : {std::optional<std::string>(), std::optional<std::string>("")}) {
        ScopedEnvironment variable("zentrikToolKits_Dir", setting);
        std::string folder = "stale";
        EXPECT_EQ(zentrik::getInstallDirPath(folder), 1);
        EXPECT_EQ(folder, "");
        std::string path = "stale";
        EXPECT_EQ(zentrik::getConfigDatPath(path), -1);
        EXPECT_EQ(path, "");
        std::string value = "stale";
        EXPECT_EQ(zentrik::getConfigValue("KEY", value), -1);
        EXPECT_EQ(value, "");
        EXPECT_EQ(zentrik::setConfigValue("KEY", "2"), -1);
    }
    EXPECT_EQ(install().read("Data/config.dat"), "KEY=1\n");
    EXPECT_TRUE(messages().empty());
}

TEST_F(ConfigStoreTest, InstallDirPathIsTheVariableAsItStands) {
    std::string folder;
    // Without a ScopedEnvironment, the variable already names the install root that HostTest
    // provides.
    EXPECT_EQ(zentrik::getInstallDirPath(folder), 0);
    EXPECT_EQ(folder, install().root());

    ScopedEnvironment variable("zentrikToolKits_Dir", install().root() + "/");
    EXPECT_EQ(zentrik::getInstallDirPath(folder), 0);
    EXPECT_EQ(folder, install().root() + "/");
}

// Only one trailing separator is dropped before Data/config.dat is appended. So root// keeps one
// and yields root//Data/config.dat, which still opens, and the lower-case key finds KEY.
TEST_F(ConfigStoreTest, ConfigDatPathDropsOneTrailingSeparator) {
    install().write("Data/config.dat", "KEY=1\n");
    const std::string root = install().root();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {root, root + "/Data/config.dat"},
        {root + "/", root + "/Data/config.dat"},
        {root + "//", root + "//Data/config.dat"},
    };
    for (const auto& [folder, expected] : cases) {
        ScopedEnvironment variable("zentrikToolKits_Dir", folder);
        std::string path;
        EXPECT_EQ(zentrik::getConfigDatPath(path), 0) << folder;
        EXPECT_EQ(path, expected);
        std::string value;
        EXPECT_EQ(zentrik::getConfigValue("key", value), 0) << folder;
        EXPECT_EQ(value, "1");
    }
}

TEST_F(ConfigStoreTest, ConfigDatPathOfAMissingFileIsEmpty) {
    install().remove("Data/config.dat");
    std::string path = "stale";
    // Unlike getConfigValue, which gives -1 for a missing file, the path lookup gives -2 and
    // clears the path.
    EXPECT_EQ(zentrik::getConfigDatPath(path), -2);
    EXPECT_EQ(path, "");
}

// fileExists reports any directory entry: a file, a folder and a symbolic link whose target is
// missing all give 1, and an empty path gives 0.
TEST_F(ConfigStoreTest, FileExistsForAnyEntry) {
    install().write("Data/file.txt", "x");
    const std::string dangling = install().data("dangling");
    ASSERT_EQ(::symlink(install().data("nowhere").c_str(), dangling.c_str()), 0);

    EXPECT_EQ(zentrik::fileExists(install().data("file.txt")), 1);
    EXPECT_EQ(zentrik::fileExists(install().path("Data")), 1);
    EXPECT_EQ(zentrik::fileExists(dangling), 1);
    EXPECT_EQ(zentrik::fileExists(install().data("missing.txt")), 0);
    EXPECT_EQ(zentrik::fileExists(""), 0);
}

}  // namespace
