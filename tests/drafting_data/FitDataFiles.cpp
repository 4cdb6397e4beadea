/*
 * Implements the readers the data tests share. They split a file into lines and a line into
 * comma-terminated fields, and they parse numbers strictly. On top of these sits a deviation table
 * that pairs upper and lower lines per size range and answers lookups by zone and size. A
 * grid-layout reader splits cells into symbol and flag. The table keeps the raw fields and parses
 * a value only when a lookup asks for it.
 */
#include "FitDataFiles.hxx"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace fitdata {

namespace {

// Equal length and each byte equal after tolower; the unsigned char casts keep tolower defined for
// bytes above 127.
bool equalIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Empty text is not a digit string, so a cell such as "H7|" gets no flag.
bool isDigitString(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// A size below this distance from a range's upper bound belongs to that range.
constexpr double kBoundTolerance = 1e-5;

}  // namespace

std::vector<std::string> readLines(const std::string& path) {
    // Binary mode keeps CR bytes, so they are stripped below the same way on every platform; a
    // last line without LF is still returned.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Example: "a,,b," gives "a", "", "b"; "a,b" gives only "a"; a line without commas gives no
// fields.
std::vector<std::string> commaFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma = line.find(','); comma != std::string::npos;
         comma = line.find(',', start)) {
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    return fields;
}

std::optional<double> parseNumber(const std::string& text) {
    // strtod would skip leading spaces, so those are refused first. It must then consume every
    // character. Infinities and NaN are refused too.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

DeviationTable::DeviationTable(const std::string& path) : lines_(readLines(path)) {
    if (lines_.empty()) throw std::runtime_error(path + " is empty");
    header_ = commaFields(lines_.front());
    // Each pair of lines after the header makes one range, and an unpaired last line is ignored.
    // The size field of the upper line gives the upper bound and that of the lower line the lower
    // bound. An unparseable bound becomes NaN, and a line without commas leaves the default 0.
    for (std::size_t index = 1; index + 1 < lines_.size(); index += 2) {
        upperFields_.push_back(commaFields(lines_[index]));
        lowerFields_.push_back(commaFields(lines_[index + 1]));
        const auto& upperLine = upperFields_.back();
        const auto& lowerLine = lowerFields_.back();
        SizeRange range;
        if (!upperLine.empty()) range.upper = parseNumber(upperLine[0]).value_or(NAN);
        if (!lowerLine.empty()) range.lower = parseNumber(lowerLine[0]).value_or(NAN);
        ranges_.push_back(range);
    }
}

std::vector<std::string> DeviationTable::zones() const {
    if (header_.empty()) return {};
    return {header_.begin() + 1, header_.end()};
}

std::optional<std::size_t> DeviationTable::column(const std::string& zone) const {
    for (std::size_t index = 0; index < header_.size(); ++index)
        if (equalIgnoringCase(header_[index], zone))
            return index == 0 ? std::nullopt : std::optional<std::size_t>(index);
    return std::nullopt;
}

std::optional<Deviations> DeviationTable::inRange(const std::string& zone,
                                                  std::size_t rangeIndex) const {
    const auto index = column(zone);
    if (!index || rangeIndex >= ranges_.size()) return std::nullopt;
    const auto& upperLine = upperFields_[rangeIndex];
    const auto& lowerLine = lowerFields_[rangeIndex];
    // A line shorter than the zone's column counts as having no value.
    if (*index >= upperLine.size() || *index >= lowerLine.size()) return std::nullopt;
    const auto upper = parseNumber(upperLine[*index]);
    const auto lower = parseNumber(lowerLine[*index]);
    if (!upper || !lower) return std::nullopt;
    return Deviations{*upper, *lower};
}

std::optional<Deviations> DeviationTable::lookup(const std::string& zone, double size) const {
    for (std::size_t index = 0; index < ranges_.size(); ++index) {
        const double bound = ranges_[index].upper;
        // The first range whose upper bound exceeds the size or lies within 1e-5 of it, e.g.
        // 30.000001 falls in the range ending at 30 and 30.0001 in the next. This relies on
        // ascending ranges, and sizes past the last bound give nothing.
        if (bound > size || std::fabs(bound - size) < kBoundTolerance) return inRange(zone, index);
    }
    return std::nullopt;
}

std::vector<std::vector<GridCell>> readGridLayout(const std::string& path) {
    std::vector<std::vector<GridCell>> rows;
    for (const std::string& line : readLines(path)) {
        if (line.empty()) continue;
        std::vector<GridCell> row;
        // The appended comma makes the last cell count even when the line lacks a trailing comma.
        for (const std::string& field : commaFields(line + ",")) {
            if (field.empty()) continue;  // the wizard drops empty cells
            GridCell cell;
            cell.text = field;
            const std::size_t bar = field.find('|');
            // The cell is split only for exactly one bar with text before it and digits after it:
            // "H7|1" gives symbol H7 and flag 1, while "H7|x" or "A|B|1" keep an empty symbol and
            // flag -1.
            if (!cell.hidden() && bar != std::string::npos && field.find('|', bar + 1) == std::string::npos) {
                const std::string flag = field.substr(bar + 1);
                if (bar > 0 && isDigitString(flag)) {
                    cell.symbol = field.substr(0, bar);
                    cell.flag = std::atoi(flag.c_str());
                }
            }
            row.push_back(cell);
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace fitdata
