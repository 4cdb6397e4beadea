/*
 * Tests zentrik::setConfigValue, which rewrites each key line of Data/config.dat that matches the
 * key (ignoring case) as "KEY = value" and keeps every other byte and line end, returning 0 or -1.
 * The parameterised cases write a file, rewrite it once and compare the whole result byte for
 * byte. SetConfigValueTest writes a known original and records the Data folder's names, so each
 * failure test can check that the file is unchanged and that no extra file is left. Those tests
 * make one step fail in turn: making the temporary file, writing it, and renaming it into place.
 * Other tests cover modes, times, links, pipes, a missing file and line breaks.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <set>
#include <ostream>
#include <string>

#include "FileConditions.hxx"
#include "HostTest.hxx"
#include "common/ConfigStore.hpp"

namespace {

using nxhost::testing::HostTest;
using nxhost::testing::ScopedFileSizeLimit;
using nxhost::testing::ScopedImmutable;
using nxhost::testing::ScopedReadOnlyFolder;

// One rewrite example: the file's bytes before, the key and value passed, and the exact bytes
// expected after; name is both the test name suffix and what PrintTo shows.
struct RewriteCase {
    const char* name;
    std::string before;
    std::string key;
    std::string value;
    std::string after;
};

// Found by googletest through argument-dependent lookup, because it sits in the same namespace as
// RewriteCase, so a failing case is reported by its name and not as a dump of its fields.
void PrintTo(const RewriteCase& example, std::ostream* out) { *out << example.name; }

class SetConfigValueRewriteTest : public HostTest, public ::testing::WithParamInterface<RewriteCase> {};

// Comparing the whole file catches any change outside the rewritten lines, such as a lost line
// end, a trimmed blank or a dropped byte-order mark.
TEST_P(SetConfigValueRewriteTest, RewritesMatchingLinesAndKeepsEveryOtherByte) {
    const RewriteCase& example = GetParam();
    install().write("Data/config.dat", example.before);
    EXPECT_EQ(zentrik::setConfigValue(example.key, example.value), 0);
    EXPECT_EQ(install().read("Data/config.dat"), example.after);
}

// Cases, e.g. LineFeedFile: "key =old" matches "KEY" despite its case and the blank before '=',
// and becomes "KEY = new", spelled as the key passed in. A line starting with '#' or '!' is never
// rewritten, even when the key asked for itself starts with '#'. The lambda turns each case's name
// into the test name, so names must stay valid googletest identifiers.
INSTANTIATE_TEST_SUITE_P(
    Files, SetConfigValueRewriteTest,
    ::testing::Values(
        RewriteCase{"LineFeedFile", "A=1\nkey =old\nB=2\n", "KEY", "new", "A=1\nKEY = new\nB=2\n"},
        RewriteCase{"CarriageReturnLineFeedFile", "# comment\r\n  Key\t= old \r\nB = 2\r\n", "KEY", "new",
                    "# comment\r\nKEY = new\r\nB = 2\r\n"},
        RewriteCase{"EachLineKeepsItsOwnLineEnd", "A=1\rKEY=old\r\nB\nC", "KEY", "v", "A=1\rKEY = v\r\nB\nC"},
        RewriteCase{"LastLineWithoutLineEndStaysWithout", "A=1\nKEY=old", "KEY", "v", "A=1\nKEY = v"},
        RewriteCase{"EveryMatchingLineRewritten", "KEY=1\nx\nkey=\n", "Key", "v", "Key = v\nx\nKey = v\n"},
        RewriteCase{"CommentsUntouched", "#KEY=1\n!KEY=2\n #KEY=3\n", "KEY", "v", "#KEY=1\n!KEY=2\n #KEY=3\n"},
        RewriteCase{"CommentsOfAKeyStartingWithHashUntouched", "#KEY=1\n!KEY=2\n", "#KEY", "v", "#KEY=1\n!KEY=2\n"},
        RewriteCase{"MissingKeyIsNotAdded", "A=1\n\n", "KEY", "v", "A=1\n\n"},
        RewriteCase{"EmptyLinesKeptNoneAdded", "\n\nKEY=1\n\n", "KEY", "2", "\n\nKEY = 2\n\n"},
        RewriteCase{"EmptyFileStaysEmpty", "", "KEY", "v", ""},
        RewriteCase{"Utf8TextKept", "名称 = 旧\n说明\t=  保留 \n", "名称", "新", "名称 = 新\n说明\t=  保留 \n"},
        RewriteCase{"LongLinesWhole", std::string(3000, 'x') + "\nKEY=1\n", "KEY", std::string(2000, 'v'),
                    std::string(3000, 'x') + "\nKEY = " + std::string(2000, 'v') + "\n"},
        // The byte-order mark a Windows editor wrote stays at the start; the first key is found behind it.
        RewriteCase{"ByteOrderMarkKeptBeforeTheFirstKey", "\xEF\xBB\xBFKEY=1\r\nB=2\r\n", "KEY", "v",
                    "\xEF\xBB\xBFKEY = v\r\nB=2\r\n"}),
    [](const ::testing::TestParamInfo<RewriteCase>& testCase) { return std::string(testCase.param.name); });

// The names in the Data folder, to see that no temporary file is left behind.
std::set<std::string> dataFolderNames(const nxhost::testing::TempInstall& install) {
    // A set, so the comparison ignores the order in which directory_iterator lists entries; only
    // entries directly in Data are listed.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(install.path("Data")))
        names.insert(entry.path().filename().string());
    return names;
}

// Fixture for the failure tests: writeOriginal must run before expectOriginalWhole, because it
// fills namesBefore_.
class SetConfigValueTest : public HostTest {
protected:
    // CRLF lines, one 200-byte comment line and a last line with no line end; once rewritten, the
    // content is far longer than the 16-byte size limit used below, so that write cannot succeed.
    const std::string original_ = "# settings\r\nKEY = old\r\n" + std::string(200, '#') + "\r\nB = 2";

    // Names are recorded after config.dat is written, so the file itself is part of the baseline
    // and only new names count as leftovers.
    void writeOriginal() {
        install().write("Data/config.dat", original_);
        namesBefore_ = dataFolderNames(install());
    }
    // Checks both that no byte of the original changed and that the Data folder holds exactly the
    // names it held before.
    void expectOriginalWhole() {
        EXPECT_EQ(install().read("Data/config.dat"), original_);
        EXPECT_EQ(dataFolderNames(install()), namesBefore_) << "a temporary file was left behind";
    }

    // Filled only by writeOriginal; tests that set up their own files keep a local set instead.
    std::set<std::string> namesBefore_;
};

// Even a read-only (0444) config.dat is rewritten with result 0, and afterwards its permission
// bits and both timestamps, to the nanosecond, must be those it had before.
TEST_F(SetConfigValueTest, ReadOnlyModeAndTimesAreRestored) {
    writeOriginal();
    const std::string path = install().data("config.dat");
    for (const mode_t mode : {mode_t{0444}, mode_t{0640}}) {
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        // Access time first, modification time second, as utimensat expects; the non-zero
        // nanoseconds catch a rewrite that keeps only whole seconds.
        const struct timespec times[2] = {{1000000000, 123456789}, {1100000000, 987654321}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);

        // The value includes the mode, so each pass writes different text, which getConfigValue
        // must then read back.
        EXPECT_EQ(zentrik::setConfigValue("KEY", "mode " + std::to_string(mode)), 0);

        // Look at the times before reading the file moves its access time.
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        // The mask keeps the permission bits plus the setuid, setgid and sticky bits and drops the
        // file type bits.
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_EQ(after.st_atim.tv_sec, times[0].tv_sec);
        EXPECT_EQ(after.st_atim.tv_nsec, times[0].tv_nsec);
        EXPECT_EQ(after.st_mtim.tv_sec, times[1].tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, times[1].tv_nsec);
        std::string value;
        EXPECT_EQ(zentrik::getConfigValue("KEY", value), 0);
        EXPECT_EQ(value, "mode " + std::to_string(mode));
    }
    // Checked once both passes are done: neither rewrite may leave a file behind.
    EXPECT_EQ(dataFolderNames(install()), namesBefore_);
}

TEST_F(SetConfigValueTest, ALinkedConfigFileStaysALink) {
    install().write("Data/shared.dat", "KEY=old\n");
    const std::string link = install().data("config.dat");
    install().remove("Data/config.dat");
    // The relative target resolves against the Data folder, where the link lives.
    ASSERT_EQ(::symlink("shared.dat", link.c_str()), 0);
    const std::set<std::string> namesBefore = dataFolderNames(install());

    EXPECT_EQ(zentrik::setConfigValue("KEY", "new"), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // The target has LF line ends and no byte-order mark, so only the key line changes.
    EXPECT_EQ(install().read("Data/shared.dat"), "KEY = new\n");
    EXPECT_EQ(dataFolderNames(install()), namesBefore);
}

// A config.dat that leads to a pipe is no file to rewrite: reading it would wait for a writer, and a
// rewrite would put a plain file in the pipe's place.
TEST_F(SetConfigValueTest, ALinkToAPipeIsRefusedAndThePipeStays) {
    // config.dat is a link to a pipe in the Data folder; the rewrite must return -1 and leave both
    // the pipe and the link in place.
    const std::string pipe = install().data("pipe");
    const std::string link = install().data("config.dat");
    install().remove("Data/config.dat");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    ASSERT_EQ(::symlink("pipe", link.c_str()), 0);
    // Held open for writing, so that opening the pipe for reading does not wait.
    int writer = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);

    // Run on its own thread, so a read that waits on the pipe blocks only the worker and the wait
    // below can put a bound on it.
    auto result = std::async(std::launch::async, [] { return zentrik::setConfigValue("KEY", "new"); });
    // A read of the pipe would wait for ever; letting the writer go ends it, so a wrong path shows
    // as a wrong outcome rather than a hung test.
    if (result.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        ::close(writer);
        // Marked as closed, so the writer is not closed a second time below.
        writer = -1;
    }
    // get() waits for the worker, which can finish now even if it was waiting on the pipe.
    EXPECT_EQ(result.get(), -1);
    if (writer >= 0) ::close(writer);
    struct stat entry {};
    // stat on the pipe's own path: it must still be a FIFO, not a plain file left by a rename.
    ASSERT_EQ(::stat(pipe.c_str(), &entry), 0);
    EXPECT_TRUE(S_ISFIFO(entry.st_mode)) << "the pipe was replaced";
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

// A missing config.dat gives -1 and no file appears; a folder in the file's place also gives -1,
// and what the folder holds is left as it was.
TEST_F(SetConfigValueTest, MissingConfigFileIsNotCreated) {
    install().remove("Data/config.dat");
    const std::set<std::string> namesBefore = dataFolderNames(install());
    EXPECT_EQ(zentrik::setConfigValue("KEY", "v"), -1);
    EXPECT_EQ(dataFolderNames(install()), namesBefore);

    // Writing a file inside "config.dat" makes config.dat a folder.
    install().write("Data/config.dat/inside", "KEY=1\n");  // a folder where the file belongs
    EXPECT_EQ(zentrik::setConfigValue("KEY", "v"), -1);
    EXPECT_EQ(install().read("Data/config.dat/inside"), "KEY=1\n");
}

// A CR or LF in the key or value would start a new line in the file, so each of these calls is
// refused with -1 and the file stays unchanged.
TEST_F(SetConfigValueTest, LineBreaksInKeyOrValueAreRefused) {
    writeOriginal();
    EXPECT_EQ(zentrik::setConfigValue("KEY", "two\nlines"), -1);
    EXPECT_EQ(zentrik::setConfigValue("KEY", "two\rlines"), -1);
    EXPECT_EQ(zentrik::setConfigValue("KEY\nOTHER", "v"), -1);
    expectOriginalWhole();
}

// No temporary file can be made in Data, so the rewrite must fail with -1 and leave the original
// file and folder listing as they were.
TEST_F(SetConfigValueTest, TemporaryFileThatCannotBeMadeLeavesTheFileWhole) {
    writeOriginal();
    std::unique_ptr<ScopedReadOnlyFolder> readOnly;
    std::unique_ptr<ScopedImmutable> immutable;
    // A read-only folder is enough for an ordinary user; for the super-user the immutable flag is
    // used instead, and the test is skipped if it cannot be set.
    if (::geteuid() != 0) {
        readOnly = std::make_unique<ScopedReadOnlyFolder>(install().path("Data"));
    } else {
        // Folder permissions do not stop the super-user; the immutable flag does.
        immutable = std::make_unique<ScopedImmutable>(install().path("Data"));
        if (!immutable->applied()) GTEST_SKIP() << "cannot make the Data folder unwritable here";
    }
    EXPECT_EQ(zentrik::setConfigValue("KEY", "new"), -1);
    // Both conditions are lifted before the checks, so the checks read the folder as it normally
    // is.
    readOnly.reset();
    immutable.reset();
    expectOriginalWhole();
}

TEST_F(SetConfigValueTest, FailedWriteLeavesTheFileWholeAndNoTemporaryFile) {
    writeOriginal();
    {
        // Writes past 16 bytes fail while limit is in scope; the block ends before the checks, so
        // they run without the limit.
        ScopedFileSizeLimit limit(16);
        EXPECT_EQ(zentrik::setConfigValue("KEY", "new"), -1);
    }
    expectOriginalWhole();
}

TEST_F(SetConfigValueTest, FailedRenameLeavesTheFileWholeAndNoTemporaryFile) {
    writeOriginal();
    {
        // An immutable config.dat cannot be replaced, so only the last step, moving the new file
        // into its place, fails; the written temporary file must not stay.
        ScopedImmutable immutable(install().data("config.dat"));
        if (!immutable.applied()) GTEST_SKIP() << "cannot make config.dat unreplaceable here";
        EXPECT_EQ(zentrik::setConfigValue("KEY", "new"), -1);
    }
    expectOriginalWhole();
}

}  // namespace
