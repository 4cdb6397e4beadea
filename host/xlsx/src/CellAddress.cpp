/*
 * Converts between A1-style text and numeric cell positions, and tests ranges against cells and
 * other ranges. Columns use bijective base-26 letters. Addresses parse with optional '$' markers.
 * A range parses as one or two addresses whose corners boundingRange puts in order, so a parsed
 * range has first at the top left and last at the bottom right, which contains and intersects rely
 * on.
 */
#include "xlsx/CellAddress.hxx"

#include <algorithm>

namespace xlsx {

// Rows and columns are 1-based, so 0 or a negative value is off the sheet.
bool isOnSheet(const CellAddress& cell) {
    return cell.row >= 1 && cell.row <= kMaxRows && cell.column >= 1 && cell.column <= kMaxColumns;
}

// Assumes first is the top-left and last the bottom-right corner.
bool CellRange::contains(const CellAddress& cell) const {
    return cell.row >= first.row && cell.row <= last.row && cell.column >= first.column && cell.column <= last.column;
}

bool CellRange::contains(const CellRange& other) const { return contains(other.first) && contains(other.last); }

// Overlap holds when, on both axes, each range starts no later than the other ends.
bool CellRange::intersects(const CellRange& other) const {
    return first.row <= other.last.row && other.first.row <= last.row && first.column <= other.last.column &&
           other.first.column <= last.column;
}

// Bijective base 26 has no zero digit, hence the -1. For 28: (27 % 26) = 1 gives 'B', column
// becomes 27 / 26 = 1, then 0 gives 'A', so "AB".
std::string columnName(int column) {
    if (column < 1 || column > kMaxColumns) return {};
    std::string letters;
    while (column > 0) {
        const int digit = (column - 1) % 26;
        letters.insert(letters.begin(), static_cast<char>('A' + digit));
        column = (column - 1) / 26;
    }
    return letters;
}

// More than three letters is rejected before the loop, so the sum cannot overflow. For "AB":
// 0*26+1 = 1, then 1*26+2 = 28.
std::optional<int> columnNumber(std::string_view letters) {
    if (letters.empty() || letters.size() > 3) return std::nullopt;
    int column = 0;
    for (char c : letters) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') return std::nullopt;
        column = column * 26 + (c - 'A' + 1);
    }
    if (column > kMaxColumns) return std::nullopt;
    return column;
}

// Accepts forms such as "B12", "$B$12" or "b12".
std::optional<CellAddress> parseCellAddress(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '$') ++i;
    const std::size_t lettersStart = i;
    while (i < text.size() && ((text[i] >= 'A' && text[i] <= 'Z') || (text[i] >= 'a' && text[i] <= 'z'))) ++i;
    const std::optional<int> column = columnNumber(text.substr(lettersStart, i - lettersStart));
    if (!column) return std::nullopt;
    if (i < text.size() && text[i] == '$') ++i;
    const std::size_t digitsStart = i;
    long long row = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        row = row * 10 + (text[i] - '0');
        // Checked on each digit, so a long run of digits stops before row can overflow.
        if (row > kMaxRows) return std::nullopt;
        ++i;
    }
    // Rejects text with no row digits, anything after the digits, and a row with a leading zero
    // such as "A01" or "A0".
    if (i == digitsStart || i != text.size() || text[digitsStart] == '0') return std::nullopt;
    return CellAddress{static_cast<int>(row), *column};
}

std::string formatCellAddress(const CellAddress& cell) { return columnName(cell.column) + std::to_string(cell.row); }

// Splits at the first colon only; a second colon makes the right half fail to parse.
std::optional<CellRange> parseCellRange(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        const std::optional<CellAddress> cell = parseCellAddress(text);
        if (!cell) return std::nullopt;
        return CellRange::single(*cell);
    }
    const std::optional<CellAddress> a = parseCellAddress(text.substr(0, colon));
    const std::optional<CellAddress> b = parseCellAddress(text.substr(colon + 1));
    if (!a || !b) return std::nullopt;
    // Puts the corners in order: "B3:A1" becomes A1:B3.
    return boundingRange(CellRange::single(*a), CellRange::single(*b));
}

std::string formatCellRange(const CellRange& range) {
    // One cell is written without a colon, "A1" and not "A1:A1".
    if (range.isSingleCell()) return formatCellAddress(range.first);
    return formatCellAddress(range.first) + ":" + formatCellAddress(range.last);
}

CellRange boundingRange(const CellRange& a, const CellRange& b) {
    return {{std::min(a.first.row, b.first.row), std::min(a.first.column, b.first.column)},
            {std::max(a.last.row, b.last.row), std::max(a.last.column, b.last.column)}};
}

}  // namespace xlsx
