/*
 * Reads line files for the commands and opens list files in Notepad. Both readers go through
 * appendFileLines, which reads the whole file with readTextModeLines, reports a failed read and
 * keeps lines through a filter. They differ in where the path comes from and in whether empty
 * lines are dropped. Each public function holds a UfSession while it runs.
 */
#include "common/FileLineReaders.hpp"

#include <string>

#include "common/InstallPaths.hpp"
#include "common/TextModeLines.hpp"
#include "common/UfSession.hpp"
#include "platform/win_process.h"
#include "uf/uf_cfi.h"
#include "uf/uf_ui.h"

namespace zentrik {

namespace {

// Shown by appendFileLines when a file cannot be read.
constexpr const char* kOpenFailedMessage = "配置文件打开失败，请联系Zentrik管理员!";
// Shown by openConfigFileInNotepad when the existence test fails or reports the file missing.
constexpr const char* kMissingFileMessage = "配置文件不存在，请联系Zentrik管理员!";

std::string configurationsFilePath(const char* fileName) {
    std::string path;
    joinPath(getConfigurationsDir().GetLocaleText(), fileName, path);
    return path;
}

// Appends the lines the filter keeps; on a file that cannot be read the list stays as it was.
template <typename Keep>
int appendFileLines(const std::string& path, std::vector<NXOpen::NXString>& lines, Keep keep) {
    std::optional<std::vector<std::string>> read = readTextModeLines(path);
    if (!read) {
        uc1601(kOpenFailedMessage, 1);
        return 1;
    }
    for (const std::string& line : *read)
        if (keep(line)) lines.emplace_back(line, NXOpen::NXString::ModeLocale);
    return 0;
}

// A line is a comment only when '#' is its very first character, so "  # x" is kept.
bool isComment(const std::string& line) { return !line.empty() && line.front() == '#'; }

}  // namespace

int readConfigFileLines(const char* fileName, std::vector<NXOpen::NXString>& lines) {
    UfSession uf;
    return appendFileLines(configurationsFilePath(fileName), lines,
                           [](const std::string& line) { return !isComment(line); });
}

int readSettingsFileLines(const char* fullPath, std::vector<NXOpen::NXString>& lines) {
    UfSession uf;
    // A null fullPath is passed on as an empty path instead of being dereferenced.
    return appendFileLines(fullPath ? fullPath : "", lines,
                           [](const std::string& line) { return !line.empty() && !isComment(line); });
}

int openConfigFileInNotepad(const char* fileName) {
    UfSession uf;
    const std::string path = configurationsFilePath(fileName);
    // Starts at 1, so the file counts as missing unless the test says otherwise.
    int missing = 1;
    const int status = UF_CFI_ask_file_exist(path.c_str(), &missing);
    if (status != 0 || missing != 0) {
        uc1601(kMissingFileMessage, 1);
    } else {
        const std::string commandLine = "notepad.exe " + path;
        // The status returned below is the existence test's; WinExec's result does not change it.
        WinExec(commandLine.c_str(), SW_SHOW);
    }
    return status;
}

}  // namespace zentrik
