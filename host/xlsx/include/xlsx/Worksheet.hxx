// One worksheet: its cells, the formats of its rows and columns, merged cells, data validations,
// pictures and protection. Whatever else the sheet's part holds (views, margins, page set-up ...) is
// kept as the file wrote it and written back unchanged.
#pragma once

#include <tinyxml.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "xlsx/Cell.hxx"
#include "xlsx/CellAddress.hxx"

namespace xlsx {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// Attributes of a row (height, format ...) or of a run of columns (width, format ...), as written.
struct RowFormat {
    Attributes attributes;
};

struct ColumnFormat {
    int first = 1;
    int last = 1;
    Attributes attributes;
};

struct DataValidation {
    std::vector<CellRange> areas;
    Attributes attributes;  // type, errorStyle, operator, allowBlank ... as the file names them
    std::string formula1;
    std::string formula2;
};

// A picture embedded in the sheet, placed in points from the sheet's top left corner.
struct Picture {
    std::string name;
    std::string extension;  // png, jpeg, gif or bmp
    std::string bytes;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

class Worksheet {
public:
    // A relationship from the sheet's part to another part, as the file it was read from had it.
    struct Relation {
        std::string id;
        std::string type;
        std::string target;
        std::string targetMode;
    };

    explicit Worksheet(std::string name);
    // A copy under another name, without the parts the original sheet refers to (its own drawings,
    // comments, printer settings), which a copy cannot share.
    Worksheet copyAs(std::string name) const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    bool isHidden() const { return state_ == "hidden" || state_ == "veryHidden"; }

    // Cells
    const std::map<CellAddress, Cell>& cells() const { return cells_; }
    const Cell* find(const CellAddress& address) const;
    CellValue value(const CellAddress& address) const;
    // The cell's format, else its row's, else its column's, else 0.
    int style(const CellAddress& address) const;
    // A cell that did not exist takes the format of its row or column, as a typed cell does.
    void setValue(const CellAddress& address, CellValue value);
    void setStyle(const CellAddress& address, int style);
    // The smallest range holding every stored cell; nullopt for a sheet without cells.
    std::optional<CellRange> usedRange() const;

    // Rows and columns
    void setRowHeight(int row, double points);
    // Width in characters, and the format new cells of these columns take.
    void setColumnFormat(int first, int last, double width, int style);
    const std::map<int, RowFormat>& rowFormats() const { return rows_; }
    const std::vector<ColumnFormat>& columnFormats() const { return columns_; }
    // The row and column formats ("row 5", "columns A:C") whose cell format is not a whole number
    // that `known` accepts; such a format would pass on to the cells written into it.
    std::vector<std::string> formatsOutside(const std::function<bool(int)>& known) const;
    // Rows below or columns to the right move to close or open the gap; merged cells, validations and
    // formats move with them. Inserting throws xlsx::Error when it would push cells off the sheet.
    void deleteRows(int first, int count);
    void insertRows(int at, int count);
    void deleteColumns(int first, int count);
    void insertColumns(int at, int count);

    // Merged cells. Merging keeps the top left value and empties the other cells of the range; merged
    // ranges it overlaps are taken into it.
    const std::vector<CellRange>& merges() const { return merges_; }
    void merge(const CellRange& range);

    // Data validations
    const std::vector<DataValidation>& validations() const { return validations_; }
    bool hasValidation(const CellRange& range) const;
    // Takes the cells of the range out of every validation.
    void removeValidations(const CellRange& range);
    void addValidation(DataValidation validation);

    // Pictures
    const std::vector<Picture>& pictures() const { return pictures_; }
    void addPicture(Picture picture) { pictures_.push_back(std::move(picture)); }
    // The sheet came with drawings of its own (from the file it was read from).
    bool hasOwnDrawing() const;

    // Protection: the attributes of the sheet's protection element; the password is stored as its
    // 16-bit hash, as the file format does.
    bool isProtected() const { return protection_.has_value(); }
    const std::optional<Attributes>& protection() const { return protection_; }
    void protect(Attributes attributes) { protection_ = std::move(attributes); }
    void unprotect() { protection_.reset(); }

private:
    friend class SheetXml;

    std::string name_;
    std::string state_;  // "", "hidden" or "veryHidden"
    std::map<CellAddress, Cell> cells_;
    std::map<int, RowFormat> rows_;
    std::vector<ColumnFormat> columns_;
    std::vector<CellRange> merges_;
    std::vector<DataValidation> validations_;
    std::vector<Picture> pictures_;
    std::optional<Attributes> protection_;

    // Everything else of the sheet's part, and where it came from.
    TiXmlDocument rest_;
    std::string sourcePart_;
    std::vector<Relation> relations_;  // the sheet's own relationships (drawings, printer settings ...)
};

// The 16-bit hash the file format stores for a sheet protection password.
std::string legacyPasswordHash(const std::string& password);

}  // namespace xlsx
