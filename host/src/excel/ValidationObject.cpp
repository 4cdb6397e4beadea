/*
 * Serves the Validation object of one cell area through a dispatch table. Delete strips the area's
 * validations from its sheet. Add checks the numeric kind, alert style and comparison against the
 * tables below, turns Formula1 and Formula2 into the text the file stores, and attaches one new
 * xlsx::DataValidation covering the area. Both methods reach the sheet through
 * SheetRef::getForChange. Add refuses an area that already has a validation, so a caller replacing
 * one must call Delete first.
 */
#include "ValidationObject.hxx"

#include <array>
#include <charconv>

#include "ExcelError.hxx"

namespace nxhost::excel {

namespace {

// Excel's numbers for the kinds of validation, alert styles and comparisons, and the names the file
// format uses for them.
constexpr std::array<const char*, 8> kTypes = {"none", "whole", "decimal", "list", "date", "time", "textLength", "custom"};
// Alert styles and comparisons are numbered from 1, so Add reads entry n-1. Kinds are numbered
// from 0 and read directly, so kind 3 is "list".
constexpr std::array<const char*, 3> kAlertStyles = {"stop", "warning", "information"};
constexpr std::array<const char*, 8> kOperators = {"between", "notBetween", "equal", "notEqual",
                                                   "greaterThan", "lessThan", "greaterThanOrEqual", "lessThanOrEqual"};
// The kind whose Formula1 is a list of items: it gets quoted and carries no operator.
constexpr int kListType = 3;

// Wraps the items in double quotes and doubles any quote inside them, so a"b,c becomes "a""b,c".
std::string quotedList(const std::string& items) {
    std::string quoted = "\"";
    for (char c : items) quoted += (c == '"') ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// A formula argument as the file stores it: "=A1:A5" becomes A1:A5; a list of items becomes a
// quoted text.
std::string formulaOf(const xlsx::CellValue& value, bool list) {
    switch (value.kind) {
        case xlsx::CellValue::Kind::Text:
            if (!value.text.empty() && value.text.front() == '=') return value.text.substr(1);
            return list ? quotedList(value.text) : value.text;
        case xlsx::CellValue::Kind::Number: {
            char text[64];
            // to_chars writes no terminator, so the string is built from the start of the buffer
            // up to written.ptr.
            const auto written = std::to_chars(text, text + sizeof text, value.number);
            return std::string(text, written.ptr);
        }
        case xlsx::CellValue::Kind::Boolean: return value.boolean ? "TRUE" : "FALSE";
        // Any other kind gives empty text, which Add treats as no formula.
        default: return {};
    }
}

}  // namespace

ValidationObject::ValidationObject(std::shared_ptr<Instance> instance, const std::shared_ptr<OpenWorkbook>& workbook,
                                   const std::shared_ptr<xlsx::Worksheet>& sheet, const xlsx::CellRange& area)
    : DispatchObject(std::move(instance), "Validation"), sheet_(workbook, sheet), area_(area) {}

const std::vector<Member>& ValidationObject::members() const {
    static const std::vector<Member> table = {
        {0x75, InvokeKind::Method, "Delete", {}, bind(&ValidationObject::remove)},
        {0xB5,
         InvokeKind::Method,
         "Add",
         {{"Type", ParamType::Integer, false},
          {"AlertStyle", ParamType::Integer, true},
          {"Operator", ParamType::Integer, true},
          {"Formula1", ParamType::Value, true},
          {"Formula2", ParamType::Value, true}},
         bind(&ValidationObject::add)},
    };
    return table;
}

void ValidationObject::remove(Call&) { sheet_.getForChange().sheet->removeValidations(area_); }

void ValidationObject::add(Call& call) {
    const LockedSheet locked = sheet_.getForChange();
    const int type = call.integer(0);
    // An omitted AlertStyle or Operator counts as 1, which is "stop" and "between".
    const int alert = call.given(1) ? call.integer(1) : 1;
    const int comparison = call.given(2) ? call.integer(2) : 1;
    if (type < 0 || type >= static_cast<int>(kTypes.size())) throw ExcelError("Validation.Add: " + std::to_string(type) + " is not a kind of validation.");
    if (alert < 1 || alert > static_cast<int>(kAlertStyles.size())) throw ExcelError("Validation.Add: " + std::to_string(alert) + " is not an alert style.");
    if (comparison < 1 || comparison > static_cast<int>(kOperators.size())) throw ExcelError("Validation.Add: " + std::to_string(comparison) + " is not a comparison.");
    // locked stays alive to the end of the method, so this check and addValidation below act on
    // the same sheet.
    if (locked.sheet->hasValidation(area_)) throw ExcelError("Validation.Add: the cells have a validation already; delete it first.");

    xlsx::DataValidation validation;
    validation.areas = {area_};
    const bool list = type == kListType;
    validation.formula1 = formulaOf(call.value(3), list);
    // Formula2 is never quoted as a list, even for list validations.
    validation.formula2 = formulaOf(call.value(4), false);
    // Kind 0 ("none") is the only kind accepted without Formula1.
    if (type != 0 && validation.formula1.empty()) throw ExcelError("Validation.Add: this kind of validation needs Formula1.");
    validation.attributes.emplace_back("type", kTypes[static_cast<std::size_t>(type)]);
    validation.attributes.emplace_back("errorStyle", kAlertStyles[static_cast<std::size_t>(alert - 1)]);
    // Only whole, decimal, date, time and textLength get an operator; none, list and custom carry
    // no comparison.
    if (!list && type != 0 && type != 7) validation.attributes.emplace_back("operator", kOperators[static_cast<std::size_t>(comparison - 1)]);
    validation.attributes.emplace_back("allowBlank", "1");
    validation.attributes.emplace_back("showInputMessage", "1");
    validation.attributes.emplace_back("showErrorMessage", "1");
    locked.sheet->addValidation(std::move(validation));
}

}  // namespace nxhost::excel
