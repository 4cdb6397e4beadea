/*
 * Builds typed cell values and compares them: each factory sets the kind and fills only the field
 * that kind uses, with error codes kept in the text field, and equality looks at that field alone
 * once the kinds match.
 */
#include "xlsx/Cell.hxx"

namespace xlsx {

CellValue CellValue::ofText(std::string value) {
    CellValue cell;
    cell.kind = Kind::Text;
    cell.text = std::move(value);
    return cell;
}

CellValue CellValue::ofNumber(double value) {
    CellValue cell;
    cell.kind = Kind::Number;
    cell.number = value;
    return cell;
}

CellValue CellValue::ofBoolean(bool value) {
    CellValue cell;
    cell.kind = Kind::Boolean;
    cell.boolean = value;
    return cell;
}

CellValue CellValue::ofError(std::string code) {
    CellValue cell;
    cell.kind = Kind::Error;
    cell.text = std::move(code);
    return cell;
}

bool operator==(const CellValue& a, const CellValue& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case CellValue::Kind::Empty: return true;
        case CellValue::Kind::Text:
        // Error codes live in the text field, so they compare like text.
        case CellValue::Kind::Error: return a.text == b.text;
        case CellValue::Kind::Number: return a.number == b.number;
        case CellValue::Kind::Boolean: return a.boolean == b.boolean;
    }
    // Reached only when the kind holds a value outside the listed ones.
    return false;
}

}  // namespace xlsx
