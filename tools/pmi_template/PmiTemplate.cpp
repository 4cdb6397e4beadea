#include "PmiTemplate.hxx"

#include <array>

namespace zentrik::tools {

namespace {

struct Column {
    const char* title;
    double width;  // in characters
};

// The table's columns: number, tag, view, category, type, detail, content, dual text, three further
// values and the four appended texts.
constexpr std::array<Column, 15> kColumns = {{
    {"序号", 8},
    {"标识", 10},
    {"所属视图", 16},
    {"类别", 12},
    {"类型", 14},
    {"详细描述", 16},
    {"数据内容", 22},
    {"修正内容", 14},
    {"辅助内容1", 12},
    {"辅助内容2", 12},
    {"辅助内容3", 14},
    {"文字前值", 12},
    {"文字后值", 12},
    {"文字上值", 12},
    {"文字下值", 12},
}};

constexpr const char* kHeading = "PMI信息列表";
constexpr std::uint32_t kTitleFill = 0xDDEBF7;
constexpr double kHeadingRowHeight = 30;
constexpr double kTitleRowHeight = 24;
// The export writes the column titles into row 2 and the PMI from row 3 on; row 1 is the sheet's
// heading, which the export keeps.
constexpr int kHeadingRow = 1;
constexpr int kTitleRow = 2;

}  // namespace

xlsx::Workbook makePmiTemplate() {
    xlsx::Workbook book = xlsx::Workbook::blank();
    xlsx::Worksheet& sheet = *book.sheets().front();
    sheet.setName(kPmiSheetName);

    xlsx::Styles& styles = book.styles();
    const int headingFont = styles.addFont({"宋体", 16, true, std::nullopt});
    const int titleFont = styles.addFont({"宋体", 11, true, std::nullopt});
    const int bodyFont = styles.addFont({"宋体", 11, false, std::nullopt});
    const int titleFormat = styles.addCellFormat(
        {titleFont, styles.addSolidFill(kTitleFill), styles.addThinBorder(), xlsx::kTextNumberFormat, "center", "center", true});
    const int bodyFormat = styles.addCellFormat({bodyFont, 0, 0, xlsx::kTextNumberFormat, "", "center", false});
    const int headingFormat = styles.addCellFormat({headingFont, 0, 0, xlsx::kTextNumberFormat, "center", "center", false});

    const int lastColumn = static_cast<int>(kColumns.size());
    for (int column = 1; column <= lastColumn; ++column) {
        const Column& format = kColumns[static_cast<std::size_t>(column - 1)];
        sheet.setColumnFormat(column, column, format.width, bodyFormat);
        sheet.setValue({kTitleRow, column}, xlsx::CellValue::ofText(format.title));
        sheet.setStyle({kTitleRow, column}, titleFormat);
        sheet.setStyle({kHeadingRow, column}, headingFormat);
    }
    sheet.setValue({kHeadingRow, 1}, xlsx::CellValue::ofText(kHeading));
    sheet.merge({{kHeadingRow, 1}, {kHeadingRow, lastColumn}});
    sheet.setRowHeight(kHeadingRow, kHeadingRowHeight);
    sheet.setRowHeight(kTitleRow, kTitleRowHeight);
    return book;
}

}  // namespace zentrik::tools
