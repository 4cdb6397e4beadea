/*
 * Implements the Color put of Excel's Interior object. It checks the colour and the size of the
 * range, then gives each cell of the range a style that Styles::withSolidFill makes from the
 * cell's current style and the converted colour.
 */
#include "InteriorObject.hxx"

#include <cmath>

#include "ExcelError.hxx"

namespace nxhost::excel {

namespace {

// Colouring writes a format into every cell; whole rows or sheets are more than this stand-in stores.
constexpr long long kMostCellsColoured = 65536;

// Excel gives colours as 0xBBGGRR; the file format stores 0xRRGGBB.
std::uint32_t rgbOf(std::uint32_t bgr) { return ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu); }

}  // namespace

InteriorObject::InteriorObject(std::shared_ptr<Instance> instance, const std::shared_ptr<OpenWorkbook>& workbook,
                               const std::shared_ptr<xlsx::Worksheet>& sheet, const xlsx::CellRange& area)
    : DispatchObject(std::move(instance), "Interior"), sheet_(workbook, sheet), area_(area) {}

const std::vector<Member>& InteriorObject::members() const {
    static const std::vector<Member> table = {
        {0x63, InvokeKind::Put, "Color", {{"value", ParamType::Number, false}}, bind(&InteriorObject::setColor)},
    };
    return table;
}

void InteriorObject::setColor(Call& call) {
    const double colour = call.number(0);
    // NaN fails the range test and 1.5 fails the floor test; 16777215 is 0xFFFFFF, the largest
    // accepted value.
    if (!(colour >= 0 && colour <= 0xFFFFFF) || colour != std::floor(colour))
        throw ExcelError("Color: the value is not a colour (0 to 16777215).");
    if (area_.cellCount() > kMostCellsColoured)
        throw ExcelError("This Excel colours at most " + std::to_string(kMostCellsColoured) + " cells at a time.");
    // Protection is checked after the arguments, so a bad colour or an oversized range is reported
    // even on a protected sheet.
    const LockedSheet locked = sheet_.getForChange();
    // Example: Excel's 0x0000FF, red in its byte order, becomes 0xFF0000.
    const std::uint32_t rgb = rgbOf(static_cast<std::uint32_t>(colour));
    xlsx::Styles& styles = locked.workbook->book.styles();
    for (int row = area_.first.row; row <= area_.last.row; ++row)
        for (int column = area_.first.column; column <= area_.last.column; ++column) {
            const xlsx::CellAddress cell{row, column};
            locked.sheet->setStyle(cell, styles.withSolidFill(locked.sheet->style(cell), rgb));
        }
}

}  // namespace nxhost::excel
