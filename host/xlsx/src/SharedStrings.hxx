// The workbook's table of texts, which cells refer to by index, and the escape the format uses for
// characters XML cannot carry (_xHHHH_).
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace xlsx {

// Texts of the shared strings part, in order (rich text runs joined, phonetic hints left out).
std::vector<std::string> readSharedStrings(const std::string& bytes, const std::string& partName);

// Collects texts while sheets are written and gives each its index.
class SharedStringTable {
public:
    int indexOf(const std::string& text);
    bool empty() const { return texts_.empty(); }
    std::string toXml() const;

private:
    std::vector<std::string> texts_;
    std::unordered_map<std::string, int> indexes_;
    int references_ = 0;
};

// Escapes what XML cannot hold (control characters) and what would read as an escape; everything
// else, blanks included, is stored as it stands.
std::string escapeCellText(const std::string& text);
std::string unescapeCellText(const std::string& text);

}  // namespace xlsx
