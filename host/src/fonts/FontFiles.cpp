/*
 * Maps font names to font files under one folder. fontFileFor picks the file of the first table
 * entry whose name matches, and fallbackFontFiles lists the other files to search for characters
 * the chosen file lacks. The folder is read from the environment on each call.
 */
#include "fonts/FontFiles.hxx"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/AsciiText.hxx"

namespace nxhost {

namespace {
constexpr const char* kDefaultFontDir = "/usr/share/fonts/truetype";
constexpr const char* kChineseFile = "wqy/wqy-microhei.ttc";

const std::vector<std::pair<const char*, const char*>>& fontTable() {
    static const std::vector<std::pair<const char*, const char*>> table = {
        {"宋体", kChineseFile},
        {"黑体", kChineseFile},
        {"仿宋", kChineseFile},
        {"楷体", kChineseFile},
        {"微软雅黑", kChineseFile},
        {"SimSun", kChineseFile},
        {"SimHei", kChineseFile},
        {"Microsoft YaHei", kChineseFile},
        {"WenQuanYi Micro Hei", kChineseFile},
        {"Arial", "dejavu/DejaVuSans.ttf"},
        {"Helvetica", "dejavu/DejaVuSans.ttf"},
        {"DejaVu Sans", "dejavu/DejaVuSans.ttf"},
        {"Times New Roman", "dejavu/DejaVuSerif.ttf"},
        {"DejaVu Serif", "dejavu/DejaVuSerif.ttf"},
        {"Courier New", "dejavu/DejaVuSansMono.ttf"},
        {"DejaVu Sans Mono", "dejavu/DejaVuSansMono.ttf"},
    };
    return table;
}

std::string fontDir() {
    const char* dir = std::getenv("NXHOST_FONT_DIR");
    // An NXHOST_FONT_DIR that is set but empty counts as unset.
    return dir != nullptr && *dir != '\0' ? dir : kDefaultFontDir;
}
}  // namespace

FontFile fontFileFor(const std::string& fontName) {
    for (const auto& [name, file] : fontTable())
        if (equalIgnoringAsciiCase(fontName, name)) return {fontDir() + "/" + file, false};
    // An unknown name gets the Chinese file and is flagged as a fallback.
    return {fontDir() + "/" + kChineseFile, true};
}

std::vector<std::string> fallbackFontFiles(const std::string& chosenPath) {
    std::vector<std::string> files;
    const auto addOnce = [&](const std::string& path) {
        if (path != chosenPath && std::find(files.begin(), files.end(), path) == files.end()) files.push_back(path);
    };
    addOnce(fontDir() + "/" + kChineseFile);
    // For example, with DejaVuSans.ttf chosen, this yields the Chinese file, then DejaVuSerif.ttf,
    // then DejaVuSansMono.ttf.
    for (const auto& entry : fontTable()) addOnce(fontDir() + "/" + entry.second);
    return files;
}

}  // namespace nxhost
