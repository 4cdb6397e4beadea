/*
 * Worksheet keeps a sheet in memory as a map of cells keyed by address, row formats keyed by row
 * number, column formats sorted by first column, merged ranges, data validations and
 * relationships, with every other part of the sheet XML held as a parsed tree in rest_. A cell's
 * style is looked up on the cell first, then on its row format, then on its column format.
 * Inserting or deleting rows or columns builds a Shift that moves cells, merges and validations,
 * and each caller remaps its own row or column formats. Inserts first refuse to push any non-empty
 * cell past the sheet limit.
 */
#include "xlsx/Worksheet.hxx"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <functional>
#include <limits>

#include "Numbers.hxx"
#include "Xml.hxx"
#include "xlsx/Error.hxx"

namespace xlsx {

namespace {

// The constructor parses this into rest_; besides the root and its namespaces it holds only a
// sheet view, a default row height and page margins.
constexpr const char* kBlankSheet =
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
    "<sheetFormatPr defaultRowHeight=\"15\"/>"
    "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
    "</worksheet>";

// Elements of a sheet that point at other parts of the package through a relationship id.
const std::vector<std::string>& elementsWithRelations() {
    static const std::vector<std::string> names = {"drawing", "legacyDrawing", "legacyDrawingHF", "drawingHF",
                                                   "picture", "oleObjects", "controls", "tableParts", "hyperlinks"};
    return names;
}

// A span [low, high] of rows or columns after [first, first + count) was deleted; nullopt when the
// whole span was deleted.
std::optional<std::pair<int, int>> spanAfterDelete(int low, int high, int first, int count) {
    // Worked example: span [3,10] after deleting first=5, count=3 (last=7) keeps low 3 and moves
    // high to 7, giving [3,7]; [6,9] has its low inside the band, so it snaps to 5 and gives
    // [5,6]; [5,6] lies wholly inside and yields nullopt.
    const int last = first + count - 1;
    if (low >= first && high <= last) return std::nullopt;
    const int newLow = low < first ? low : (low > last ? low - count : first);
    const int newHigh = high < first ? high : (high > last ? high - count : first - 1);
    return std::make_pair(newLow, newHigh);
}

// A span after count rows or columns were inserted before index at; a span that holds the place
// grows.
std::pair<int, int> spanAfterInsert(int low, int high, int at, int count) {
    // With at=4, count=2: [3,5] straddles the point and grows to [3,7], while [4,5] starts at the
    // point and moves whole to [6,7].
    if (low >= at) return {low + count, high + count};
    if (high >= at) return {low, high + count};
    return {low, high};
}

enum class Axis { Rows, Columns };

// Returns a reference so callers can read and write either axis through one code path.
int& coordinate(CellAddress& address, Axis axis) { return axis == Axis::Rows ? address.row : address.column; }

std::optional<CellRange> rangeAfterDelete(CellRange range, Axis axis, int first, int count) {
    const auto span = spanAfterDelete(coordinate(range.first, axis), coordinate(range.last, axis), first, count);
    if (!span) return std::nullopt;
    coordinate(range.first, axis) = span->first;
    coordinate(range.last, axis) = span->second;
    return range;
}

// Both ends are clamped to limit, so a range pushed past the last row or column collapses onto it
// instead of leaving the sheet.
CellRange rangeAfterInsert(CellRange range, Axis axis, int at, int count, int limit) {
    const auto span = spanAfterInsert(coordinate(range.first, axis), coordinate(range.last, axis), at, count);
    coordinate(range.first, axis) = std::min(span.first, limit);
    coordinate(range.last, axis) = std::min(span.second, limit);
    return range;
}

// The parts of a that lie outside b (up to four rectangles).
std::vector<CellRange> subtract(const CellRange& a, const CellRange& b) {
    // The pieces above and below b take a's full width, while the left and right pieces span only
    // the shared rows top..bottom, so no two pieces overlap. For example, rows 1-5 × columns 1-5
    // minus rows 2-3 × columns 2-3 gives row 1, rows 4-5, and rows 2-3 in column 1 and in columns
    // 4-5.
    if (!a.intersects(b)) return {a};
    std::vector<CellRange> pieces;
    if (a.first.row < b.first.row) pieces.push_back({a.first, {b.first.row - 1, a.last.column}});
    if (a.last.row > b.last.row) pieces.push_back({{b.last.row + 1, a.first.column}, a.last});
    const int top = std::max(a.first.row, b.first.row);
    const int bottom = std::min(a.last.row, b.last.row);
    if (a.first.column < b.first.column) pieces.push_back({{top, a.first.column}, {bottom, b.first.column - 1}});
    if (a.last.column > b.last.column) pieces.push_back({{top, b.last.column + 1}, {bottom, a.last.column}});
    return pieces;
}

std::string attributeValue(const Attributes& attributes, const std::string& name) {
    for (const auto& [key, value] : attributes)
        if (key == name) return value;
    return {};
}

// The cell format a row's format gives its cells; nullopt when the row sets none.
std::optional<std::string> rowStyleText(const RowFormat& row) {
    // Only "1" or "true" turns the row's s into a cell format. With customFormat set but no s, the
    // result is an empty string, which formatsOutside counts as the default format.
    const std::string custom = attributeValue(row.attributes, "customFormat");
    if (custom != "1" && custom != "true") return std::nullopt;
    return attributeValue(row.attributes, "s");
}

// A format index as the file writes it: a whole number from 0; nullopt for anything else.
std::optional<int> formatIndex(const std::string& text) {
    // Rejects negatives, values past int's range and fractions: a value parsed as 2.5 differs from
    // its floor and yields nullopt.
    const std::optional<double> value = parseNumber(text);
    if (!value || *value < 0 || *value > std::numeric_limits<int>::max() || *value != std::floor(*value))
        return std::nullopt;
    return static_cast<int>(*value);
}

// Overwrites the first attribute with that name in place, keeping attribute order; otherwise
// appends it.
void setAttributeValue(Attributes& attributes, const std::string& name, const std::string& value) {
    for (auto& [key, old] : attributes)
        if (key == name) {
            old = value;
            return;
        }
    attributes.emplace_back(name, value);
}

}  // namespace

Worksheet::Worksheet(std::string name) : name_(std::move(name)), rest_(xml::parse(kBlankSheet, "new sheet")) {}

// The copy keeps cells, formats, merges and validations, but its relationships are cleared. For
// that reason every element that names a relationship id is removed, along with pageSetup's
// prefixed id attribute.
Worksheet Worksheet::copyAs(std::string name) const {
    Worksheet copy = *this;
    copy.name_ = std::move(name);
    copy.state_.clear();
    copy.sourcePart_.clear();
    copy.relations_.clear();
    TiXmlElement* root = copy.rest_.RootElement();
    for (const std::string& element : elementsWithRelations()) xml::removeChildren(*root, element);
    if (TiXmlElement* setup = xml::child(*root, "pageSetup"))
        for (const TiXmlAttribute* a = setup->FirstAttribute(); a != nullptr; a = a->Next())
            if (xml::localName(a->NameTStr()) == "id" && !xml::prefixOf(a->NameTStr()).empty()) {
                // The loop must stop here, because RemoveAttribute destroys the attribute that a
                // points to, so a->Next() would no longer be valid.
                setup->RemoveAttribute(a->Name());
                break;
            }
    return copy;
}

const Cell* Worksheet::find(const CellAddress& address) const {
    const auto it = cells_.find(address);
    return it == cells_.end() ? nullptr : &it->second;
}

CellValue Worksheet::value(const CellAddress& address) const {
    const Cell* cell = find(address);
    return cell ? cell->value : CellValue{};
}

// A row format whose s is not a valid index falls through to the columns. A covering column format
// whose style is invalid gives 0 without checking further formats.
int Worksheet::style(const CellAddress& address) const {
    if (const Cell* cell = find(address)) return cell->style;
    if (const auto row = rows_.find(address.row); row != rows_.end())
        if (const std::optional<std::string> text = rowStyleText(row->second))
            if (const std::optional<int> s = formatIndex(*text)) return *s;
    for (const ColumnFormat& column : columns_)
        if (address.column >= column.first && address.column <= column.last)
            return formatIndex(attributeValue(column.attributes, "style")).value_or(0);
    return 0;
}

// known decides which nonzero indexes exist; index 0 and an empty style always pass. Each offender
// is reported as "row N" or "columns X:Y", with the names built by columnName.
std::vector<std::string> Worksheet::formatsOutside(const std::function<bool(int)>& known) const {
    std::vector<std::string> outside;
    const auto isKnown = [&](const std::string& text) {
        if (text.empty()) return true;  // no format named: the default one
        const std::optional<int> index = formatIndex(text);
        return index && (*index == 0 || known(*index));
    };
    for (const auto& [row, format] : rows_)
        if (const std::optional<std::string> text = rowStyleText(format); text && !isKnown(*text))
            outside.push_back("row " + std::to_string(row));
    for (const ColumnFormat& column : columns_)
        if (!isKnown(attributeValue(column.attributes, "style")))
            outside.push_back("columns " + columnName(column.first) + ":" + columnName(column.last));
    return outside;
}

// Assigning an empty value to a missing cell stores nothing. A new cell takes the style that
// style() resolves, so a row or column format is fixed into the cell when it is created. An
// existing cell keeps its entry and style even when it is emptied.
void Worksheet::setValue(const CellAddress& address, CellValue value) {
    auto it = cells_.find(address);
    if (it == cells_.end()) {
        if (value.isEmpty()) return;
        Cell cell;
        cell.style = style(address);
        it = cells_.emplace(address, std::move(cell)).first;
    }
    it->second.value = std::move(value);
    // The formula is dropped, so the stored value alone describes the cell.
    it->second.formulaXml.clear();
}

// operator[] creates the cell when it is absent, so styling an empty cell adds an entry that
// usedRange then counts.
void Worksheet::setStyle(const CellAddress& address, int style) { cells_[address].style = style; }

// Every stored cell counts, including empty cells that carry only a style. The first entry seeds
// the bounding box, which is why an empty map returns early.
std::optional<CellRange> Worksheet::usedRange() const {
    if (cells_.empty()) return std::nullopt;
    CellRange used = CellRange::single(cells_.begin()->first);
    for (const auto& entry : cells_) used = boundingRange(used, CellRange::single(entry.first));
    return used;
}

// Creates the row format entry when the row has none.
void Worksheet::setRowHeight(int row, double points) {
    Attributes& attributes = rows_[row].attributes;
    setAttributeValue(attributes, "ht", formatNumber(points));
    setAttributeValue(attributes, "customHeight", "1");
}

// Any existing format overlapping [first,last] is removed whole, not trimmed: setting D:D over a
// B:F entry leaves only D:D. The sort keeps columns_ ordered by first column.
void Worksheet::setColumnFormat(int first, int last, double width, int style) {
    ColumnFormat column;
    column.first = first;
    column.last = last;
    column.attributes = {{"width", formatNumber(width)}, {"style", std::to_string(style)}, {"customWidth", "1"}};
    columns_.erase(std::remove_if(columns_.begin(), columns_.end(),
                                  [&](const ColumnFormat& c) { return c.first <= last && first <= c.last; }),
                   columns_.end());
    columns_.push_back(std::move(column));
    std::sort(columns_.begin(), columns_.end(), [](const ColumnFormat& a, const ColumnFormat& b) { return a.first < b.first; });
}

namespace {

// Moves the cells, merges and validations of a sheet for a deleted or inserted band of rows or
// columns. The callers handle the row and column formats, which differ per axis.
struct Shift {
    // Rows or Columns, the position where the band starts, the band size, and whether the band is
    // inserted or deleted.
    Axis axis;
    int position;
    int count;
    bool inserting;
    // The last valid index on the chosen axis, used both to clamp ranges and to drop cells.
    int limit() const { return axis == Axis::Rows ? kMaxRows : kMaxColumns; }
};

// Builds a new map instead of editing in place, because moving keys within the same map could
// collide with entries not yet visited.
std::map<CellAddress, Cell> shiftCells(const std::map<CellAddress, Cell>& cells, const Shift& shift) {
    std::map<CellAddress, Cell> moved;
    for (const auto& [address, cell] : cells) {
        CellAddress target = address;
        int& index = coordinate(target, shift.axis);
        if (shift.inserting) {
            if (index >= shift.position) index += shift.count;
            if (index > shift.limit()) continue;  // only empty, formatted cells get here (checked before)
        } else {
            // With position 3 and count 2, indexes 3 and 4 are dropped and index 5 becomes 3.
            if (index >= shift.position && index < shift.position + shift.count) continue;
            if (index >= shift.position + shift.count) index -= shift.count;
        }
        moved.emplace(target, cell);
    }
    return moved;
}

// The insert branch always returns a value, which is why the insert callers dereference the result
// directly.
std::optional<CellRange> shiftRange(const CellRange& range, const Shift& shift) {
    if (shift.inserting) return rangeAfterInsert(range, shift.axis, shift.position, shift.count, shift.limit());
    return rangeAfterDelete(range, shift.axis, shift.position, shift.count);
}

// A deleted band takes the merges that shrink to one cell and the validations left with no area.
void deleteFromMergesAndValidations(std::vector<CellRange>& merges, std::vector<DataValidation>& validations,
                                    const Shift& shift) {
    // A merge is kept only if part of it survives and that part still covers more than one cell.
    // Validation areas lying wholly in the band are removed, and a validation left with no area is
    // erased.
    std::vector<CellRange> kept;
    for (const CellRange& m : merges)
        if (auto moved = shiftRange(m, shift); moved && !moved->isSingleCell()) kept.push_back(*moved);
    merges = std::move(kept);
    for (DataValidation& v : validations) {
        std::vector<CellRange> areas;
        for (const CellRange& area : v.areas)
            if (auto moved = shiftRange(area, shift)) areas.push_back(*moved);
        v.areas = std::move(areas);
    }
    validations.erase(std::remove_if(validations.begin(), validations.end(),
                                     [](const DataValidation& v) { return v.areas.empty(); }),
                      validations.end());
}

// A cell is pushed off when its coordinate exceeds limit - count; with count 2, cells at limit-1
// and limit must hold no value and no formula. This must run before shiftCells, which drops such
// cells silently.
void checkNothingPushedOff(const std::map<CellAddress, Cell>& cells, const Shift& shift) {
    for (const auto& [address, cell] : cells) {
        CellAddress a = address;
        if (coordinate(a, shift.axis) > shift.limit() - shift.count && (!cell.value.isEmpty() || !cell.formulaXml.empty()))
            throw Error("cannot shift non-empty cells off the sheet (" + formatCellAddress(address) + ")");
    }
}

}  // namespace

void Worksheet::deleteRows(int first, int count) {
    if (count <= 0) return;
    const Shift shift{Axis::Rows, first, count, false};
    cells_ = shiftCells(cells_, shift);
    // Row formats inside the deleted band are dropped, and the ones after it move up by count.
    std::map<int, RowFormat> rows;
    for (auto& [row, format] : rows_)
        if (row < first) rows.emplace(row, format);
        else if (row >= first + count) rows.emplace(row - count, format);
    rows_ = std::move(rows);
    deleteFromMergesAndValidations(merges_, validations_, shift);
}

void Worksheet::insertRows(int at, int count) {
    if (count <= 0) return;
    const Shift shift{Axis::Rows, at, count, true};
    // The check runs before anything changes, so a throw leaves the sheet untouched.
    checkNothingPushedOff(cells_, shift);
    cells_ = shiftCells(cells_, shift);
    std::map<int, RowFormat> rows;
    for (auto& [row, format] : rows_) {
        const int target = row >= at ? row + count : row;
        // Row formats moved past kMaxRows are dropped, not clamped.
        if (target <= kMaxRows) rows.emplace(target, format);
    }
    rows_ = std::move(rows);
    // On insert, merges and validations are only moved and clamped; none are removed.
    for (CellRange& m : merges_) m = *shiftRange(m, shift);
    for (DataValidation& v : validations_)
        for (CellRange& area : v.areas) area = *shiftRange(area, shift);
}

void Worksheet::deleteColumns(int first, int count) {
    if (count <= 0) return;
    const Shift shift{Axis::Columns, first, count, false};
    cells_ = shiftCells(cells_, shift);
    std::vector<ColumnFormat> columns;
    for (ColumnFormat column : columns_)
        if (auto span = spanAfterDelete(column.first, column.last, first, count)) {
            column.first = span->first;
            column.last = span->second;
            columns.push_back(std::move(column));
        }
    columns_ = std::move(columns);
    deleteFromMergesAndValidations(merges_, validations_, shift);
}

void Worksheet::insertColumns(int at, int count) {
    if (count <= 0) return;
    const Shift shift{Axis::Columns, at, count, true};
    checkNothingPushedOff(cells_, shift);
    cells_ = shiftCells(cells_, shift);
    std::vector<ColumnFormat> columns;
    for (ColumnFormat column : columns_) {
        const auto span = spanAfterInsert(column.first, column.last, at, count);
        // A format that starts past the last column is dropped; one that only ends past it is
        // clamped to kMaxColumns.
        if (span.first > kMaxColumns) continue;
        column.first = span.first;
        column.last = std::min(span.second, kMaxColumns);
        columns.push_back(std::move(column));
    }
    columns_ = std::move(columns);
    for (CellRange& m : merges_) m = *shiftRange(m, shift);
    for (DataValidation& v : validations_)
        for (CellRange& area : v.areas) area = *shiftRange(area, shift);
}

// The loop repeats until nothing grows, because absorbing one merge can make the range reach
// another. Merging A1:B2 beside B2:C3 and C3:D4 becomes A1:C3 and then A1:D4.
void Worksheet::merge(const CellRange& range) {
    CellRange merged = range;
    bool grew = true;
    while (grew) {
        grew = false;
        for (const CellRange& m : merges_)
            if (m.intersects(merged) && !merged.contains(m)) {
                merged = boundingRange(merged, m);
                grew = true;
            }
    }
    // Removes every merge inside the result, including the ones just absorbed; this runs even when
    // the result is a single cell.
    merges_.erase(std::remove_if(merges_.begin(), merges_.end(), [&](const CellRange& m) { return merged.contains(m); }),
                  merges_.end());
    if (merged.isSingleCell()) return;
    // Every cell except the top-left loses its value and formula but keeps its style.
    for (auto& [address, cell] : cells_)
        if (merged.contains(address) && address != merged.first) {
            cell.value = CellValue{};
            cell.formulaXml.clear();
        }
    merges_.push_back(merged);
}

bool Worksheet::hasValidation(const CellRange& range) const {
    for (const DataValidation& v : validations_)
        for (const CellRange& area : v.areas)
            if (area.intersects(range)) return true;
    return false;
}

// Each area is cut around range, possibly into up to four pieces, and validations left with no
// area are erased.
void Worksheet::removeValidations(const CellRange& range) {
    for (DataValidation& v : validations_) {
        std::vector<CellRange> areas;
        for (const CellRange& area : v.areas)
            for (const CellRange& piece : subtract(area, range)) areas.push_back(piece);
        v.areas = std::move(areas);
    }
    validations_.erase(std::remove_if(validations_.begin(), validations_.end(),
                                      [](const DataValidation& v) { return v.areas.empty(); }),
                       validations_.end());
}

void Worksheet::addValidation(DataValidation validation) { validations_.push_back(std::move(validation)); }

bool Worksheet::hasOwnDrawing() const {
    // Matches any relationship whose type ends in "/drawing".
    return std::any_of(relations_.begin(), relations_.end(), [](const Relation& r) {
        return r.type.size() >= 8 && r.type.compare(r.type.size() - 8, 8, "/drawing") == 0;
    });
}

std::string legacyPasswordHash(const std::string& password) {
    // Each byte is rotated left within 15 bits by its 1-based position, and the results are combined.
    unsigned hash = 0;
    unsigned position = 0;
    for (unsigned char c : password) {
        // turn runs 1 through 14 and then 0 at position 15; at 0 the right shift by 15 clears a
        // 15-bit value, so that byte enters unrotated.
        const unsigned turn = ++position % 15;
        const unsigned value = c & 0x7FFFu;
        hash ^= ((value << turn) | (value >> (15 - turn))) & 0x7FFFu;
    }
    // The password length is folded in, masked to 16 bits.
    hash ^= static_cast<unsigned>(password.size()) & 0xFFFFu;
    hash ^= 0xCE4Bu;
    char text[8];
    // At most four uppercase hex digits without leading zeros, so text[8] has room for the
    // terminator.
    std::snprintf(text, sizeof text, "%X", hash & 0xFFFFu);
    return text;
}

}  // namespace xlsx
