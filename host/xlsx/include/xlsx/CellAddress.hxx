// Cell addresses and rectangular ranges in the A1 notation of spreadsheets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace xlsx {

// The size of a sheet.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

// Rows and columns count from 1: row 1, column 1 is cell A1.
struct CellAddress {
    int row = 1;
    int column = 1;

    friend bool operator==(const CellAddress& a, const CellAddress& b) { return a.row == b.row && a.column == b.column; }
    friend bool operator!=(const CellAddress& a, const CellAddress& b) { return !(a == b); }
    // Row by row, as cells are stored in a sheet.
    friend bool operator<(const CellAddress& a, const CellAddress& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    }
};

bool isOnSheet(const CellAddress& cell);

struct CellRange {
    CellAddress first;  // top left
    CellAddress last;   // bottom right

    static CellRange single(const CellAddress& cell) { return {cell, cell}; }
    int rowCount() const { return last.row - first.row + 1; }
    int columnCount() const { return last.column - first.column + 1; }
    long long cellCount() const { return static_cast<long long>(rowCount()) * columnCount(); }
    bool isSingleCell() const { return first == last; }
    bool contains(const CellAddress& cell) const;
    bool contains(const CellRange& other) const;
    bool intersects(const CellRange& other) const;
    // Every column of the rows (whole rows) or every row of the columns (whole columns).
    bool isEntireRows() const { return first.column == 1 && last.column == kMaxColumns; }
    bool isEntireColumns() const { return first.row == 1 && last.row == kMaxRows; }

    friend bool operator==(const CellRange& a, const CellRange& b) { return a.first == b.first && a.last == b.last; }
    friend bool operator!=(const CellRange& a, const CellRange& b) { return !(a == b); }
};

// "A" for 1, "Z" for 26, "AA" for 27; empty for a column outside the sheet.
std::string columnName(int column);
// 1 for "A" (either letter case); nullopt for anything that is not a column of the sheet.
std::optional<int> columnNumber(std::string_view letters);

// "B3" or "$B$3"; nullopt for text that is not one cell of the sheet.
std::optional<CellAddress> parseCellAddress(std::string_view text);
std::string formatCellAddress(const CellAddress& cell);

// "B3" (one cell) or "A1:C5" (corners in either order); nullopt for anything else.
std::optional<CellRange> parseCellRange(std::string_view text);
// "B3" for a single cell, else "A1:C5".
std::string formatCellRange(const CellRange& range);

// The smallest range that holds both.
CellRange boundingRange(const CellRange& a, const CellRange& b);

}  // namespace xlsx
