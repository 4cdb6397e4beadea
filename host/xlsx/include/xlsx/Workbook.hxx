// A workbook: its sheets in tab order, its styles, which sheet is active, and every other part of the
// package it was read from (theme, document properties ...), which are written back unchanged.
#pragma once

#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

#include "xlsx/Package.hxx"
#include "xlsx/Styles.hxx"
#include "xlsx/Worksheet.hxx"

namespace xlsx {

class Workbook {
public:
    // One empty sheet, "Sheet1".
    static Workbook blank();
    // Throws xlsx::Error saying what is wrong with the package.
    static Workbook read(Package package);
    static Workbook readFile(const std::string& path);

    Package write() const;
    // Writes the whole file or nothing (see Package::writeFile). Throws xlsx::Error.
    void writeFile(const std::string& path) const;

    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;
    Workbook(Workbook&&) = default;
    Workbook& operator=(Workbook&&) = default;

    // Sheets are shared so that a caller can hold on to one while the tab order changes.
    const std::vector<std::shared_ptr<Worksheet>>& sheets() const { return sheets_; }
    // The sheet of that exact name; null when there is none.
    std::shared_ptr<Worksheet> sheet(const std::string& name) const;
    // Position of the sheet in tab order; -1 when it is not a sheet of this workbook.
    int indexOf(const Worksheet& sheet) const;
    void insertSheet(std::size_t position, std::shared_ptr<Worksheet> sheet);
    void removeSheet(std::size_t position);

    Styles& styles() { return styles_; }
    const Styles& styles() const { return styles_; }

    // 0-based position of the active sheet in tab order.
    int activeSheet() const { return activeSheet_; }
    void setActiveSheet(int position);

private:
    Workbook();

    struct OriginalSheet {
        std::weak_ptr<Worksheet> sheet;
        int sheetId = 0;
    };

    std::vector<std::shared_ptr<Worksheet>> sheets_;
    Styles styles_;
    int activeSheet_ = 0;

    // workbook.xml as read (its sheet list is rewritten), with the sheets it listed.
    TiXmlDocument workbookXml_;
    std::vector<OriginalSheet> originalSheets_;
    std::string workbookPart_ = "xl/workbook.xml";
    std::string stylesPart_ = "xl/styles.xml";
    std::string sharedStringsPart_ = "xl/sharedStrings.xml";
    // The package as read, for the parts written back unchanged and their relationships.
    Package source_;
};

}  // namespace xlsx
