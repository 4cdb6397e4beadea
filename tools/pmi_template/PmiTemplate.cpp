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

constexpr std::uint32_t kTitleFill = 0xDDEBF7;
constexpr double kTitleRowHeight = 24;

}  // namespace

xlsx::Workbook makePmiTemplate() {
    xlsx::Workbook book = xlsx::Workbook::blank();
    xlsx::Worksheet& sheet = *book.sheets().front();
    sheet.setName(kPmiSheetName);

    xlsx::Styles& styles = book.styles();
    const int titleFont = styles.addFont({"宋体", 11, true, std::nullopt});
    const int bodyFont = styles.addFont({"宋体", 11, false, std::nullopt});
    const int titleFormat = styles.addCellFormat(
        {titleFont, styles.addSolidFill(kTitleFill), styles.addThinBorder(), xlsx::kTextNumberFormat, "center", "center", true});
    const int bodyFormat = styles.addCellFormat({bodyFont, 0, 0, xlsx::kTextNumberFormat, "", "center", false});

    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        const int column = static_cast<int>(i) + 1;
        sheet.setColumnFormat(column, column, kColumns[i].width, bodyFormat);
        sheet.setValue({1, column}, xlsx::CellValue::ofText(kColumns[i].title));
        sheet.setStyle({1, column}, titleFormat);
    }
    sheet.setRowHeight(1, kTitleRowHeight);
    return book;
}

}  // namespace zentrik::tools
