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

// Escapes every character XML cannot hold (control characters, U+FFFE, U+FFFF, a surrogate an
// escape of another writer left on its own) and what would read as an escape (its underscore as
// _x005F_); everything else, blanks included, is stored as it stands.
std::string escapeCellText(const std::string& text);
// Undoes the escapes. They name UTF-16 units: a pair of surrogates becomes the one character it
// stands for, a surrogate alone is kept as its three bytes so that it is written as an escape again.
std::string unescapeCellText(const std::string& text);

}  // namespace xlsx
