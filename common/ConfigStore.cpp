#include "common/ConfigStore.hpp"

#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "common/ConfigKeyLines.hpp"
#include "common/InstallPaths.hpp"
#include "common/ReplacementFile.hpp"
#include "platform/install_file.h"
#include "platform/locale_text_file.h"
#include "uf/uf.h"

namespace zentrik {

namespace {

constexpr const char* kConfigFileName = "config.dat";

// A line of the file with the bytes that ended it ("\n", "\r\n", "\r", or none for a last line
// without a line end).
struct RawLine {
    std::string text;
    std::string ending;
};

std::vector<RawLine> splitKeepingLineEnds(std::string_view content) {
    std::vector<RawLine> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t end = content.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back({std::string(content.substr(start)), ""});
            break;
        }
        const std::size_t endingSize = (content.compare(end, 2, "\r\n") == 0) ? 2 : 1;
        lines.push_back({std::string(content.substr(start, end - start)), std::string(content.substr(end, endingSize))});
        start = end + endingSize;
    }
    return lines;
}

bool holdsLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// config.dat's whole text, a byte-order mark before its first line included; nothing when it
// cannot be read or is not text the host's locale reads (UTF-8): one in another encoding, carried
// over from an older installation, is refused naming its line, so its bytes never become values.
std::optional<std::string> readConfigText(const std::string& path) { return platform::readLocaleTextFile(path); }

}  // namespace

int readConfigLine(std::FILE* file, std::string& line) {
    line.clear();
    if (file == nullptr || std::feof(file) || std::ferror(file)) return -1;
    for (;;) {
        const int c = std::getc(file);
        if (c == EOF) {
            // A read error with nothing read is no line; returning an empty line here would let a
            // caller that reads to the end loop for ever.
            if (std::ferror(file) && line.empty()) return -1;
            return 0;
        }
        if (c == '\n') return 0;
        if (c == '\r') {
            const int next = std::getc(file);
            if (next == EOF) {
                // Text mode sees a lone carriage return here, and the end of the file only on the
                // next read: leave the end for that read.
                if (!std::ferror(file)) std::clearerr(file);
            } else if (next != '\n') {
                std::ungetc(next, file);
            }
            return 0;
        }
        line.push_back(static_cast<char>(c));
    }
}

std::optional<std::vector<std::string>> readConfigLines(const std::string& path) {
    const std::optional<std::string> content = readConfigText(path);
    if (!content) return std::nullopt;
    std::vector<std::string> lines;
    const std::string_view rest = platform::withoutByteOrderMark(*content);
    for (const RawLine& line : splitKeepingLineEnds(rest)) lines.push_back(line.text);
    // As readConfigLine does: the end of the file, after a line end or in an empty file, gives one
    // more, empty line.
    if (rest.empty() || rest.back() == '\n' || rest.back() == '\r') lines.emplace_back();
    return lines;
}

int getConfigValue(const std::string& key, std::string& value) {
    value.clear();
    std::string path;
    if (getConfigDatPath(path) != 0) return -1;
    const std::optional<std::string> content = readConfigText(path);
    if (!content) return -1;
    for (const RawLine& line : splitKeepingLineEnds(platform::withoutByteOrderMark(*content))) {
        if (!isConfigKeyLine(line.text, key)) continue;
        std::string lineKey;
        std::string lineValue;
        splitKeyValue(line.text, lineValue, lineKey);
        if (!lineValue.empty()) {
            value = std::move(lineValue);
            return 0;
        }
    }
    return -2;
}

int setConfigValue(const std::string& key, const std::string& value) {
    // A line break would split the rewritten line and plant a line of its own in the file.
    if (holdsLineBreak(key) || holdsLineBreak(value)) return -1;
    std::string linkedPath;
    if (getConfigDatPath(linkedPath) != 0 || !fileExists(linkedPath)) return -1;
    // Rewrite the file a link points to: renaming over the link would replace the link itself.
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(linkedPath.c_str(), nullptr), &std::free);
    if (!resolved) return -1;
    const std::string path = resolved.get();
    struct stat original {};
    if (::stat(path.c_str(), &original) != 0 || !S_ISREG(original.st_mode)) return -1;
    const std::optional<std::string> content = readConfigText(path);
    if (!content) return -1;

    const std::string_view lines = platform::withoutByteOrderMark(*content);
    // A mark the file starts with stays, so the editor that wrote it reads the file as before.
    std::string rewritten = content->substr(0, content->size() - lines.size());
    rewritten.reserve(content->size() + key.size() + value.size() + 3);
    for (const RawLine& line : splitKeepingLineEnds(lines)) {
        if (isConfigKeyLine(line.text, key))
            rewritten += key + " = " + value;
        else
            rewritten += line.text;
        rewritten += line.ending;
    }

    ReplacementFile replacement(path);
    if (!replacement.isOpen() || !replacement.write(rewritten) || !replacement.commit(original)) return -1;
    return 0;
}

int getInstallDirPath(std::string& folder) {
    folder.clear();
    char* translation = nullptr;
    if (UF_translate_variable(kInstallDirVariable, &translation) != 0 || translation == nullptr || *translation == '\0')
        return 1;
    folder = translation;
    return 0;
}

int getConfigDatPath(std::string& path) {
    path.clear();
    std::string folder;
    if (getInstallDirPath(folder) != 0) return -1;
    if (folder.back() == kPathSeparator) folder.pop_back();
    std::string candidate = folder + kPathSeparator + "Data" + kPathSeparator + kConfigFileName;
    if (!platform::installFileReadable(candidate)) return -2;
    path = std::move(candidate);
    return 0;
}

int fileExists(const std::string& path) {
    struct stat entry {};
    return (!path.empty() && ::lstat(path.c_str(), &entry) == 0) ? 1 : 0;
}

}  // namespace zentrik
