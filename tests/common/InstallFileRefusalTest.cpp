// Every reader of an install file refuses what is no file it may read: a folder, a device or a
// pipe in the file's place is refused at once, before a byte is read; a file that is there but
// cannot be read is named with the system's reason. Either way the host records the file as
// refused, the reader answers as for a file that does not open, and a missing file stays silent.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CommonTestSupport.hpp"
#include "HostTest.hxx"
#include "TempInstall.hxx"
#include "common/ConfigStore.hpp"
#include "common/FileLineReaders.hpp"
#include "common/TextLines.hpp"
#include "nxhost/Faults.hxx"

namespace {

namespace fs = std::filesystem;
using nxhost::testing::HostTest;

const char* const kOpenFailed = "配置文件打开失败，请联系Zentrik管理员!";

// What stands at the file's path.
struct Occupant {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* why;  // the refusal's reason; null: no refusal
};

// A reader, the install file it reads, and what it answers for a file it cannot read.
struct Reader {
    const char* name;
    const char* file;
    std::function<int(const std::string& path)> read;
    int failed;
    const char* message;  // shown to the user; null: none
};

std::vector<Occupant> occupants() {
    return {
        {"missing", [](const std::string&) {}, nullptr},
        // A file where the file's folder belongs: the file is missing all the same.
        {"its folder a file",
         [](const std::string& path) {
             const fs::path folder = fs::path(path).parent_path();
             fs::remove_all(folder);
             nxhost::testing::writeFile(folder.string(), "not a folder");
         },
         nullptr},
        {"folder",
         [](const std::string& path) {
             fs::create_directories(path);
             nxhost::testing::writeFile(path + "/inside.txt", "KEY=1\n");
         },
         "not a regular file"},
        {"link to a device", [](const std::string& path) { fs::create_symlink("/dev/null", path); }, "not a regular file"},
        {"pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, "not a regular file"},
        // The system will not follow a link that leads back to itself, whoever asks.
        {"link to itself", [](const std::string& path) { fs::create_symlink(fs::path(path).filename(), path); },
         "cannot be read (Too many levels of symbolic links)"},
        // Stands for a file without read permission, which the super-user running the tests could read.
        {"no read permission",
         [](const std::string& path) {
             nxhost::testing::writeFile(path, "KEY=1\n");
             nxhost::injectFault("readInstallFile", nxhost::FaultKind::ErrorStatus, EACCES);
         },
         "cannot be read (Permission denied)"},
    };
}

std::vector<Reader> readers() {
    return {
        {"list reader", "configurations/list.dat",
         [](const std::string&) {
             std::vector<NXOpen::NXString> lines;
             return zentrik::readConfigFileLines("list.dat", lines);
         },
         1, kOpenFailed},
        {"settings reader", "configurations/settings.dat",
         [](const std::string& path) {
             std::vector<NXOpen::NXString> lines;
             return zentrik::readSettingsFileLines(path.c_str(), lines);
         },
         1, kOpenFailed},
        {"table reader", "configurations/SP_tolerance/table.csv",
         [](const std::string& path) {
             std::vector<std::string> lines;
             return zentrik::readTextFileLines(path, lines);
         },
         1, "无法打开文件"},
        {"config.dat value", "Data/config.dat",
         [](const std::string&) {
             std::string value;
             return zentrik::getConfigValue("KEY", value);
         },
         -1, nullptr},
        {"config.dat rewrite", "Data/config.dat", [](const std::string&) { return zentrik::setConfigValue("KEY", "2"); }, -1,
         nullptr},
        {"config.dat lines", "Data/config.dat", [](const std::string& path) { return zentrik::readConfigLines(path) ? 0 : -1; },
         -1, nullptr},
    };
}

class InstallFileRefusalTest : public HostTest {};

TEST_F(InstallFileRefusalTest, EveryReaderRefusesWhatIsNoFileItMayRead) {
    for (const Reader& reader : readers()) {
        for (const Occupant& occupant : occupants()) {
            SCOPED_TRACE(std::string(reader.name) + ", " + occupant.name);
            const std::string path = install().path(reader.file);
            fs::remove_all(path);
            fs::create_directories(fs::path(path).parent_path());
            occupant.make(path);
            const std::size_t eventsBefore = nxhost::events().size();

            EXPECT_EQ(reader.read(path), reader.failed);

            std::vector<nxhost::HostEvent> refused;
            std::vector<std::string> shown;
            for (std::size_t i = eventsBefore; i < nxhost::events().size(); ++i) {
                const nxhost::HostEvent& event = nxhost::events()[i];
                if (event.kind == nxhost::EventKind::FileRefused) refused.push_back(event);
                if (event.kind == nxhost::EventKind::Message) shown.push_back(event.text);
            }
            if (occupant.why == nullptr) {
                EXPECT_TRUE(refused.empty()) << "a missing file is no refusal";
            } else {
                ASSERT_EQ(refused.size(), 1u);
                EXPECT_EQ(refused[0].title, path);
                EXPECT_EQ(refused[0].text, occupant.why);
            }
            EXPECT_EQ(shown, reader.message ? std::vector<std::string>{reader.message} : std::vector<std::string>{});
            nxhost::clearFaults();
            const fs::path folder = fs::path(path).parent_path();
            if (!fs::is_directory(folder)) fs::remove(folder);
            fs::remove_all(path);
        }
    }
}

}  // namespace
