// What a cell holds: a value and the index of its cell format in the workbook's styles.
#pragma once

#include <string>

namespace xlsx {

struct CellValue {
    enum class Kind { Empty, Text, Number, Boolean, Error };

    Kind kind = Kind::Empty;
    std::string text;  // Text, and the code of an Error such as "#N/A"
    double number = 0;
    bool boolean = false;

    static CellValue ofText(std::string value);
    static CellValue ofNumber(double value);
    static CellValue ofBoolean(bool value);
    static CellValue ofError(std::string code);

    bool isEmpty() const { return kind == Kind::Empty; }
    friend bool operator==(const CellValue& a, const CellValue& b);
    friend bool operator!=(const CellValue& a, const CellValue& b) { return !(a == b); }
};

struct Cell {
    CellValue value;
    int style = 0;            // index into the cell formats; 0 is the workbook's default format
    std::string formulaXml;   // a formula as the file gave it (its <f> element), carried unchanged
};

}  // namespace xlsx
