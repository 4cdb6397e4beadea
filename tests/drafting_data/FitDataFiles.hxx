// A reader of the shipped fit tables for the data tests: the deviation tables (holeTol.csv,
// shaftTol.csv) and the tolerance grid layouts. The lookup follows the drafting wizard's: the
// first size range whose upper bound reaches the size holds it, and an empty field means the
// zone has no value there.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace fitdata {

inline constexpr std::size_t kLineLimit = 1023;
inline constexpr int kGridRows = 13;
inline constexpr int kGridColumns = 22;
inline constexpr double kLargestSize = 3150.0;

// Lines of a text file without their line ends (a CR before the LF is dropped too).
std::vector<std::string> readLines(const std::string& path);

// Fields of a line in which every field ends with a comma; text after the last comma is not a
// field.
std::vector<std::string> commaFields(const std::string& line);

// The whole text as a number in the C locale, or nothing when any of it is not part of one.
std::optional<double> parseNumber(const std::string& text);

struct Deviations {
    double upper = 0.0;
    double lower = 0.0;
};

struct SizeRange {
    double lower = 0.0;
    double upper = 0.0;
};

class DeviationTable {
public:
    explicit DeviationTable(const std::string& path);

    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<std::string>& headerFields() const { return header_; }
    // The zone symbols of the header, without the size column's title.
    std::vector<std::string> zones() const;
    const std::vector<SizeRange>& ranges() const { return ranges_; }

    // Column of the zone, compared without regard to letter case as the wizard does; 0 (the size
    // column) never names a zone here.
    std::optional<std::size_t> column(const std::string& zone) const;
    // Deviations in micrometres of the zone in the range with this index.
    std::optional<Deviations> inRange(const std::string& zone, std::size_t rangeIndex) const;
    // Deviations in micrometres of the zone at a basic size in millimetres.
    std::optional<Deviations> lookup(const std::string& zone, double size) const;

private:
    std::vector<std::string> lines_;
    std::vector<std::string> header_;
    std::vector<SizeRange> ranges_;
    std::vector<std::vector<std::string>> upperFields_;
    std::vector<std::vector<std::string>> lowerFields_;
};

struct GridCell {
    std::string text;    // the cell as written
    std::string symbol;  // empty for "NA" and for a cell that is not SYMBOL|flag
    int flag = -1;
    bool hidden() const { return text == "NA"; }
};

// Rows of a grid layout file: its non-empty lines split into cells.
std::vector<std::vector<GridCell>> readGridLayout(const std::string& path);

}  // namespace fitdata
