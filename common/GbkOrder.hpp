// Orders texts as the commands' Chinese code page (GBK) orders their bytes, so lists sorted by the
// commands come out as the users of that code page know them: ASCII first, then Chinese characters
// roughly by their reading. Texts are UTF-8; each is compared through its GB18030 form, which is
// GBK's for every character GBK has and also holds every other character.
#pragma once

#include <string>

namespace zentrik {

// The bytes a text is ordered by. A byte that is not part of valid UTF-8 is kept as it is.
std::string gbkSortKey(const std::string& utf8);

// Strict weak order for sorted sets and maps: by sort key, then (for texts of one key) by bytes.
struct GbkLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

}  // namespace zentrik
