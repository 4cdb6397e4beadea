#include "drafting/fit/GridLayout.hpp"

#include <cstdlib>

#include "drafting/fit/GridText.hpp"

namespace zentrik {

namespace {
constexpr const char* kBlanks = " \t\r\n\v\f";
constexpr int kPreferredFlag = 1;
constexpr int kCommonFlag = 2;
}  // namespace

std::vector<std::string> gridLineCells(const std::string& line) {
    std::vector<std::string> cells;
    splitByDelimiters(line, cells, ",");
    return cells;
}

GridCell readGridCell(const std::string& cell) {
    GridCell result;
    if (cell == "NA") {
        result.action = GridCell::Action::Hide;
        return result;
    }
    std::vector<std::string> pieces;
    splitByDelimiters(cell, pieces, "|");
    if (pieces.size() != 2) return result;
    std::string symbol = pieces[0];
    trimChars(symbol, kBlanks);
    const int flag = std::atoi(pieces[1].c_str());
    result.action = GridCell::Action::Caption;
    result.caption = flag == kPreferredFlag ? "!" + symbol : flag == kCommonFlag ? "*" + symbol : symbol;
    return result;
}

}  // namespace zentrik
