/*
 * Loads tolerance tables from CSV files into a dialog tree and maps dialog enumeration indexes
 * onto the host's annotation enums. fillToleranceTree reads the characteristic chosen in the
 * enumeration, shows its bitmap and name on the label, and finds that characteristic's table file
 * under the configurations folder. It fills the tree with a title row and one node per data row,
 * each value cell showing the file's number divided by 1000. A missing, unreadable, title-less or
 * non-finite table gives a message and leaves the tree with no titles and no rows.
 */
#include "common/ToleranceTables.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "NXOpen/BlockStyler/PropertyList.hxx"
#include "NXOpen/NXMessageBox.hxx"
#include "NXOpen/UI.hxx"
#include "common/CsvFields.hpp"
#include "common/InstallPaths.hpp"
#include "common/TextLines.hpp"
#include "common/TreeNodes.hpp"
#include "common/UfSession.hpp"
#include "uf/uf_cfi.h"

namespace zentrik {

namespace {

using NXOpen::BlockStyler::Node;
using NXOpen::BlockStyler::Tree;

constexpr const char* kMessageTitle = "形位公差";
constexpr const char* kMissingFile = "没有找到对应的文件";
constexpr const char* kEmptyFile = "表格文件中没有标题行: ";
constexpr const char* kNotFinite = "表格文件中有无法读取的数值: ";
// Bounds every text put in a cell; toleranceCellText's buffer is one byte longer for the
// terminator.
constexpr std::size_t kCellLimit = 1023;

// Indexed by the dialog's characteristic order: straightness, flatness, circularity,
// cylindricity, line profile, surface profile, parallelism, perpendicularity, position,
// angularity, concentricity, symmetry, circular runout, total runout.
constexpr const char* kTableFiles[kToleranceCharacteristics] = {
    "zxd_pmd.csv",     "zxd_pmd.csv",     "yd_yzd.csv",          "yd_yzd.csv",          "yd_yzd.csv",
    "yd_yzd.csv",      "pxd_czd_qxd.csv", "pxd_czd_qxd.csv",     "pxd_czd_qxd.csv",     "pxd_czd_qxd.csv",
    "tzd_dcd_ytd_qtd.csv", "tzd_dcd_ytd_qtd.csv", "tzd_dcd_ytd_qtd.csv", "tzd_dcd_ytd_qtd.csv"};

// The host numbers angularity, perpendicularity, parallelism, position where the dialog lists
// parallelism, perpendicularity, position, angularity.
constexpr int kHostCharacteristics[kToleranceCharacteristics] = {0, 1, 2, 3, 4, 5, 8, 7, 9, 6, 10, 11, 12, 13};
// The dialogs list the diameter before the spherical diameter; the host numbers them the other way.
constexpr int kHostZoneShapes[4] = {0, 2, 1, 3};

void showError(const std::string& text) {
    NXOpen::UI::GetUI()->NXMessageBox()->Show(kMessageTitle, NXOpen::NXMessageBox::DialogTypeError, text);
}

// No title and no row may outlive a failed load: a stale value could be copied into a frame.
void clearTable(Tree* tree) {
    // Columns the tree lacks are skipped, so a tree with fewer than kToleranceTreeColumns columns
    // is still cleared.
    deleteAllTreeNodes(tree);
    for (int column = 0; column < kToleranceTreeColumns; ++column)
        if (tree->HasColumn(column)) tree->SetColumnTitle(column, "");
}

// Keeps at most kCellLimit bytes; shorter text comes back as it is.
std::string cutToCell(std::string text) {
    if (text.size() > kCellLimit) text.resize(kCellLimit);
    return text;
}

// Only spaces, tabs and carriage returns; an empty line counts as blank too.
bool isBlank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

// The fields of each row after the title line, blank lines left out.
std::vector<std::vector<std::string>> rowsAfter(const std::vector<std::string>& lines, std::size_t title) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t line = title + 1; line < lines.size(); ++line) {
        if (isBlank(lines[line])) continue;
        // emplace_back adds an empty row and hands it to splitCsvFields, so each non-blank line
        // gives exactly one row.
        splitCsvFields(lines[line], rows.emplace_back(), ",");
    }
    return rows;
}

// The first value field, among the shown columns, that reads as no finite number ("1e309",
// "inf", "nan"); nothing when every one does. A cell showing "inf" could be copied into a frame.
std::optional<std::string> firstInfiniteField(const std::vector<std::vector<std::string>>& rows, int columns) {
    for (const std::vector<std::string>& fields : rows) {
        // Column 0 is the row label and is not checked, nor are fields past the shown columns.
        // atof turns "1e309" into infinity and caught; unreadable text such as "abc" reads as 0
        // and passes.
        const std::size_t shown = std::min(fields.size(), static_cast<std::size_t>(columns));
        for (std::size_t column = 1; column < shown; ++column)
            if (!std::isfinite(std::atof(fields[column].c_str()))) return fields[column];
    }
    return std::nullopt;
}

void showCharacteristic(NXOpen::BlockStyler::Enumeration* type, NXOpen::BlockStyler::Label* label, int index) {
    // Nothing is shown without a label or for a negative index; the bitmap and tooltip are each
    // set only when the index is inside that list.
    if (label == nullptr || index < 0) return;
    const std::vector<NXOpen::NXString> bitmaps = type->GetBitmaps();
    const std::vector<NXOpen::NXString> members = type->GetEnumMembers();
    if (static_cast<std::size_t>(index) < bitmaps.size()) label->SetBitmap(bitmaps[index]);
    if (static_cast<std::size_t>(index) < members.size()) {
        std::unique_ptr<NXOpen::BlockStyler::PropertyList> properties(label->GetProperties());
        properties->SetString("ToolTip", members[index]);
    }
}

}  // namespace

// Several characteristics share one file: 0 and 1 both give zxd_pmd.csv. An index out of range
// gives null, which fillToleranceTree treats as no table.
const char* toleranceTableFile(int characteristic) {
    if (characteristic < 0 || characteristic >= kToleranceCharacteristics) return nullptr;
    return kTableFiles[characteristic];
}

// Only text with a decimal point is trimmed, so "100" keeps its zeros. Example: "0.01500" becomes
// "0.015", and "2.00000" becomes "2." and then "2".
void removeZero(char* text) {
    if (text == nullptr || std::strchr(text, '.') == nullptr) return;
    // Worked in place: the text may be longer than any fixed buffer.
    std::size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == '0') --length;
    if (length > 0 && text[length - 1] == '.') --length;
    text[length] = '\0';
}

std::string toleranceCellText(const std::string& field) {
    char text[kCellLimit + 1];
    // Example: field "15" gives 0.015, printed "0.01500", trimmed to "0.015"; text atof cannot
    // read gives 0 and is shown as "0".
    std::snprintf(text, sizeof text, "%.5f", std::atof(field.c_str()) / 1000.0);
    removeZero(text);
    return text;
}

// Builds the same install, configurations, table folder, file path as fillToleranceTree, but from
// the raw variable, and is false when the name is null, the variable cannot be translated or a
// join fails.
bool makeToleranceTablePath(const char* fileName, std::string& fullPath) {
    if (fileName == nullptr) return false;
    char* folder = nullptr;
    if (UF_translate_variable(kInstallDirVariable, &folder) != 0 || folder == nullptr) return false;
    std::string configurations;
    if (!joinPath(folder, "configurations", configurations)) return false;
    std::string tables;
    if (!joinPath(configurations.c_str(), kToleranceTableFolder, tables)) return false;
    return joinPath(tables.c_str(), fileName, fullPath);
}

void fillToleranceTree(NXOpen::BlockStyler::Enumeration* type, NXOpen::BlockStyler::Label* label, Tree* tree) {
    // Without an enumeration or a tree nothing is shown or cleared.
    if (type == nullptr || tree == nullptr) return;
    const int index = enumerationValue(type);
    showCharacteristic(type, label, index);
    const char* fileName = toleranceTableFile(index);
    // An index with no table file clears the tree without a message.
    if (fileName == nullptr) {
        clearTable(tree);
        return;
    }

    std::string tables;
    std::string path;
    joinPath(getConfigurationsDir().GetLocaleText(), kToleranceTableFolder, tables);
    joinPath(tables.c_str(), fileName, path);
    int missing = 1;
    {
        UfSession uf;
        // A failing existence check counts as a missing file.
        if (UF_CFI_ask_file_exist(path.c_str(), &missing) != 0) missing = 1;
    }
    if (missing != 0) {
        showError(kMissingFile + path);
        clearTable(tree);
        return;
    }

    std::vector<std::string> lines;
    if (readTextFileLines(path, lines) != 0) {  // the reader has said why
        clearTable(tree);
        return;
    }
    // The first non-blank line is the title line; blank lines before it are skipped.
    std::size_t first = 0;
    while (first < lines.size() && isBlank(lines[first])) ++first;
    if (first == lines.size()) {
        showError(kEmptyFile + path);
        clearTable(tree);
        return;
    }

    std::vector<std::string> titles;
    splitCsvFields(lines[first], titles, ",");
    // Example: eight titles in a tree limited to six columns show six; data fields past the shown
    // columns are ignored, so a wide file is cut, not refused.
    const int columns = std::min(static_cast<int>(titles.size()), kToleranceTreeColumns);
    const std::vector<std::vector<std::string>> rows = rowsAfter(lines, first);
    // Every row is checked before any cell is written, so one bad value shows no part of the
    // table.
    if (const std::optional<std::string> bad = firstInfiniteField(rows, columns)) {
        showError(kNotFinite + path + " (" + cutToCell(*bad) + ")");
        clearTable(tree);
        return;
    }
    // Cleared on success too, so titles left from an earlier, wider table are gone from the
    // columns this one does not use.
    clearTable(tree);
    for (int column = 0; column < columns; ++column) {
        if (!tree->HasColumn(column)) continue;
        tree->SetColumnTitle(column, cutToCell(titles[column]));
        tree->SetColumnResizePolicy(column, Tree::ColumnResizePolicyConstantWidth);
    }
    // Every shown column keeps a constant width; only the label column gets an explicit one.
    if (tree->HasColumn(0)) tree->SetColumnWidth(0, kToleranceLabelColumnWidth);

    for (const std::vector<std::string>& fields : rows) {
        Node* node = tree->CreateNode("");
        // Each row becomes a top-level node appended last, so rows keep the file's order.
        tree->InsertNode(node, nullptr, nullptr, Tree::NodeInsertOptionAlwaysLast);
        for (int column = 0; column < columns; ++column) {
            // A short row leaves its last cells empty rather than inventing a value of 0.
            if (static_cast<std::size_t>(column) >= fields.size()) break;
            // The label column is shown as written; every other cell is reformatted as its number
            // over 1000.
            const std::string text = column == 0 ? cutToCell(fields[0]) : toleranceCellText(fields[column]);
            node->SetColumnDisplayText(column, text);
        }
    }
}

NXOpen::Annotations::PmiFeatureControlFrameBuilder::FcfCharacteristic fcfCharacteristicOf(int value) {
    using Builder = NXOpen::Annotations::PmiFeatureControlFrameBuilder;
    // Example: dialog value 6 (parallelism) gives host value 8 through kHostCharacteristics;
    // values outside the table give FcfCharacteristicOther.
    if (value < 0 || value >= kToleranceCharacteristics) return Builder::FcfCharacteristicOther;
    return static_cast<Builder::FcfCharacteristic>(kHostCharacteristics[value]);
}

NXOpen::Annotations::ToleranceZoneShape toleranceZoneShapeOf(int value) {
    // Example: dialog 1 gives host 2 and dialog 2 gives host 1; values outside 0 to 3 give None.
    if (value < 0 || value > 3) return NXOpen::Annotations::ToleranceZoneShapeNone;
    return static_cast<NXOpen::Annotations::ToleranceZoneShape>(kHostZoneShapes[value]);
}

NXOpen::Annotations::ToleranceMaterialModifier toleranceMaterialModifierOf(int value) {
    // Dialog values 0 to 3 are taken as the host's own numbers; anything else gives None.
    if (value < 0 || value > 3) return NXOpen::Annotations::ToleranceMaterialModifierNone;
    return static_cast<NXOpen::Annotations::ToleranceMaterialModifier>(value);
}

NXOpen::Annotations::DatumReferenceMaterialCondition datumMaterialConditionOf(int value) {
    // The same pass-through as the material modifier: 0 to 3 unchanged, anything else None.
    if (value < 0 || value > 3) return NXOpen::Annotations::DatumReferenceMaterialConditionNone;
    return static_cast<NXOpen::Annotations::DatumReferenceMaterialCondition>(value);
}

int enumerationValue(NXOpen::BlockStyler::UIBlock* block) {
    // The property list is deleted when properties leaves scope, after its "Value" enum is read.
    std::unique_ptr<NXOpen::BlockStyler::PropertyList> properties(block->GetProperties());
    return properties->GetEnum("Value");
}

}  // namespace zentrik
