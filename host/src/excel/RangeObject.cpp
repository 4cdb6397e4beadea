/*
 * Implements the members of Excel's Range object over a fixed rectangle of one sheet. Each call
 * reaches the sheet through SheetRef, using getForChange for calls that alter cells and get for
 * the rest. Calls that return an object create new RangeObject, ValidationObject or InteriorObject
 * instances that share the Excel instance and point at the same sheet. Positions are computed in
 * long long and checked against the sheet's limits before they are narrowed to int.
 */
#include "RangeObject.hxx"

#include "ExcelError.hxx"
#include "InteriorObject.hxx"
#include "ValidationObject.hxx"
#include "xlsx/Error.hxx"

namespace nxhost::excel {

RangeObject::RangeObject(std::shared_ptr<Instance> instance, const std::shared_ptr<OpenWorkbook>& workbook,
                         const std::shared_ptr<xlsx::Worksheet>& sheet, const xlsx::CellRange& area)
    : DispatchObject(std::move(instance), "Range"), sheet_(workbook, sheet), area_(area) {}

// Item's get and put share DISPID 0xAA and are told apart by the invoke kind; the put's third
// parameter is the value assigned.
const std::vector<Member>& RangeObject::members() const {
    static const std::vector<Member> table = {
        {0xAA, InvokeKind::Get, "Item", {{"RowIndex", ParamType::Integer, false}, {"ColumnIndex", ParamType::Integer, true}},
         bind(&RangeObject::item)},
        {0xAA,
         InvokeKind::Put,
         "Item",
         {{"RowIndex", ParamType::Integer, false}, {"ColumnIndex", ParamType::Integer, true}, {"value", ParamType::Value, false}},
         bind(&RangeObject::setItem)},
        {0x6, InvokeKind::Get, "Value", {{"RangeValueDataType", ParamType::Any, true}}, bind(&RangeObject::value)},
        {0xF7, InvokeKind::Get, "EntireRow", {}, bind(&RangeObject::entireRow)},
        {0xF6, InvokeKind::Get, "EntireColumn", {}, bind(&RangeObject::entireColumn)},
        {0x75, InvokeKind::Method, "Delete", {{"Shift", ParamType::Short, true}}, bind(&RangeObject::remove)},
        {0xFC, InvokeKind::Method, "Insert", {{"Shift", ParamType::Short, true}, {"CopyOrigin", ParamType::Any, true}},
         bind(&RangeObject::insert)},
        {0x234, InvokeKind::Method, "Merge", {{"Across", ParamType::Boolean, true}}, bind(&RangeObject::merge)},
        {0x100, InvokeKind::Get, "Resize", {{"RowSize", ParamType::Integer, true}, {"ColumnSize", ParamType::Integer, true}},
         bind(&RangeObject::resize)},
        {0x56B, InvokeKind::Get, "Validation", {}, bind(&RangeObject::validation)},
        {0x81, InvokeKind::Get, "Interior", {}, bind(&RangeObject::interior)},
    };
    return table;
}

void RangeObject::returnRange(Call& call, const xlsx::CellRange& area) {
    // get throws when the workbook was closed or the sheet deleted, before the new range is
    // created.
    const LockedSheet locked = sheet_.get();
    call.returnObject(new RangeObject(instancePointer(), locked.workbook, locked.sheet, area));
}

xlsx::CellAddress RangeObject::cellOf(const Call& call) const {
    long long row = 0;
    long long column = 0;
    if (call.given(1)) {
        // Row and column count from the range's top left cell, and may reach beyond the range.
        row = static_cast<long long>(area_.first.row) + call.integer(0) - 1;
        column = static_cast<long long>(area_.first.column) + call.integer(1) - 1;
    } else {
        // One index counts the range's cells row by row.
        const long long index = call.integer(0);
        if (index < 1) throw ExcelError("Item: " + std::to_string(index) + " is not a cell of the range.");
        // Example: in a range three columns wide starting at B3, index 5 gives row 3 + 4 / 3 = 4
        // and column 2 + 4 % 3 = 3, that is C4. Indexes past the last cell go on below the range.
        row = area_.first.row + (index - 1) / area_.columnCount();
        column = area_.first.column + (index - 1) % area_.columnCount();
    }
    // The check runs in long long, so a huge index is refused instead of wrapping when it is
    // narrowed to int.
    if (row < 1 || row > xlsx::kMaxRows || column < 1 || column > xlsx::kMaxColumns)
        throw ExcelError("Item: the cell lies outside the sheet.");
    return {static_cast<int>(row), static_cast<int>(column)};
}

void RangeObject::item(Call& call) { returnRange(call, xlsx::CellRange::single(cellOf(call))); }

void RangeObject::setItem(Call& call) {
    // The protection check runs before the index is read, so on a protected sheet that error comes
    // first.
    const LockedSheet locked = sheet_.getForChange();
    locked.sheet->setValue(cellOf(call), call.value(2));
}

void RangeObject::value(Call& call) {
    if (!area_.isSingleCell()) throw ExcelError("This Excel reads the value of one cell at a time.");
    call.returnValue(sheet_.get().sheet->value(area_.first));
}

void RangeObject::entireRow(Call& call) {
    // Example: B3:C5 gives rows 3 to 5 across every column.
    returnRange(call, {{area_.first.row, 1}, {area_.last.row, xlsx::kMaxColumns}});
}

void RangeObject::entireColumn(Call& call) {
    returnRange(call, {{1, area_.first.column}, {xlsx::kMaxRows, area_.last.column}});
}

void RangeObject::remove(Call& call) {
    const LockedSheet locked = sheet_.getForChange();
    // Whole rows and whole columns close up whatever the shift direction says.
    if (area_.isEntireRows()) {
        locked.sheet->deleteRows(area_.first.row, area_.rowCount());
    } else if (area_.isEntireColumns()) {
        locked.sheet->deleteColumns(area_.first.column, area_.columnCount());
    } else {
        throw ExcelError("This Excel deletes whole rows or whole columns only.");
    }
    call.returnBoolean(true);
}

void RangeObject::insert(Call& call) {
    const LockedSheet locked = sheet_.getForChange();
    try {
        if (area_.isEntireRows()) {
            locked.sheet->insertRows(area_.first.row, area_.rowCount());
        } else if (area_.isEntireColumns()) {
            locked.sheet->insertColumns(area_.first.column, area_.columnCount());
        } else {
            throw ExcelError("This Excel inserts whole rows or whole columns only.");
        }
    } catch (const xlsx::Error& e) {
        // Only an xlsx::Error from the sheet is rewrapped with Excel's wording.
        throw ExcelError(std::string("Excel cannot insert here: ") + e.what());
    }
    call.returnBoolean(true);
}

void RangeObject::merge(Call& call) {
    const LockedSheet locked = sheet_.getForChange();
    // Across merges each row of the range on its own, so B3:D4 becomes B3:D3 and B4:D4. An omitted
    // or false Across merges the whole rectangle.
    if (call.given(0) && call.boolean(0)) {
        for (int row = area_.first.row; row <= area_.last.row; ++row)
            locked.sheet->merge({{row, area_.first.column}, {row, area_.last.column}});
    } else {
        locked.sheet->merge(area_);
    }
}

void RangeObject::resize(Call& call) {
    // An omitted size keeps the current one. Example: B3:C4 resized to 3 rows keeps its 2 columns,
    // giving B3:C5.
    const long long rows = call.given(0) ? call.integer(0) : area_.rowCount();
    const long long columns = call.given(1) ? call.integer(1) : area_.columnCount();
    if (rows < 1 || columns < 1) throw ExcelError("Resize: a range has at least one row and one column.");
    const long long lastRow = area_.first.row + rows - 1;
    const long long lastColumn = area_.first.column + columns - 1;
    if (lastRow > xlsx::kMaxRows || lastColumn > xlsx::kMaxColumns) throw ExcelError("Resize: the range would leave the sheet.");
    returnRange(call, {area_.first, {static_cast<int>(lastRow), static_cast<int>(lastColumn)}});
}

void RangeObject::validation(Call& call) {
    const LockedSheet locked = sheet_.get();
    // The validation and interior objects cover the whole range, not just its first cell.
    call.returnObject(new ValidationObject(instancePointer(), locked.workbook, locked.sheet, area_));
}

void RangeObject::interior(Call& call) {
    const LockedSheet locked = sheet_.get();
    call.returnObject(new InteriorObject(instancePointer(), locked.workbook, locked.sheet, area_));
}

}  // namespace nxhost::excel
