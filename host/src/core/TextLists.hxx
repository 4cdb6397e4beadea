// Lists of host strings and of plain texts, as block properties store them.
#pragma once

#include <string>
#include <vector>

#include "NXOpen/NXString.hxx"

namespace nxhost {

inline std::vector<NXOpen::NXString> toNXStrings(const std::vector<std::string>& texts) {
    return std::vector<NXOpen::NXString>(texts.begin(), texts.end());
}

inline std::vector<std::string> toTexts(const std::vector<NXOpen::NXString>& strings) {
    std::vector<std::string> texts;
    texts.reserve(strings.size());
    for (const NXOpen::NXString& text : strings) texts.push_back(text.str());
    return texts;
}

}  // namespace nxhost
