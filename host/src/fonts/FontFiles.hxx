// Where the outlines of a font come from. The stand-in lays text out with font files installed on
// the machine (Debian's fonts-wqy-microhei and fonts-dejavu-core), looked up under
// $NXHOST_FONT_DIR when it is set, else under /usr/share/fonts/truetype:
//
//   "宋体", "黑体", "仿宋", "楷体", "微软雅黑", "SimSun", "SimHei", "Microsoft YaHei",
//   "WenQuanYi Micro Hei"                              -> wqy/wqy-microhei.ttc
//   "Arial", "Helvetica", "DejaVu Sans"                -> dejavu/DejaVuSans.ttf
//   "Times New Roman", "DejaVu Serif"                  -> dejavu/DejaVuSerif.ttf
//   "Courier New", "DejaVu Sans Mono"                  -> dejavu/DejaVuSansMono.ttf
//
// Names are compared with ASCII letter case ignored. Any other name falls back to the first file,
// which holds both Chinese and Latin characters, so every text still gets outlines. A character the
// chosen file lacks is drawn from the Chinese file, else from the first other file that has it.
#pragma once

#include <string>
#include <vector>

namespace nxhost {

struct FontFile {
    std::string path;
    bool fallback;  // the name is not in the table
};

// The file that gives the named font's outlines; it may not exist (the caller checks).
FontFile fontFileFor(const std::string& fontName);

// The files a character missing from the chosen file is looked for in, in this order: the Chinese
// file, then the other files of the table, each once and never the chosen one. They may not exist.
std::vector<std::string> fallbackFontFiles(const std::string& chosenPath);

}  // namespace nxhost
