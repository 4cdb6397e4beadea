/*
 * Two line readers: readTextFileLines loads a whole file through readTextModeLines and appends its
 * lines, while readTextLine pulls one line at a time from an open stream with getc.
 */
#include "common/TextLines.hpp"

#include "common/TextModeLines.hpp"
#include "uf/uf_ui.h"

namespace zentrik {

int readTextFileLines(const std::string& path, std::vector<std::string>& lines) {
    std::optional<std::vector<std::string>> read = readTextModeLines(path);
    if (!read) {
        uc1601("无法打开文件", 1);
        return 1;
    }
    lines.insert(lines.end(), read->begin(), read->end());
    return 0;
}

int readTextLine(std::FILE* file, std::string& line) {
    line.clear();
    if (file == nullptr) return -1;
    bool readAny = false;
    for (;;) {
        const int c = std::getc(file);
        // readAny is set here so that a bare "\n" returns 0 with an empty line, which is distinct
        // from the end of the file.
        if (c == '\n') {
            readAny = true;
            break;
        }
        if (c == EOF) {
            // A last line without a line feed still returns 0 with its text; the next call then
            // reads EOF at once and returns 1 or -1.
            if (!readAny) return std::ferror(file) ? -1 : 1;
            break;
        }
        readAny = true;
        line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return 0;
}

}  // namespace zentrik
