/*
 * Serves the Worksheet object of one sheet held through SheetRef. Cells and Range return
 * RangeObjects over areas of the sheet, Shapes returns a ShapesObject and Name returns the sheet's
 * name. Activate, Copy and Delete change the workbook's sheet list and active sheet. Copy names
 * its new sheet the way Excel does and inserts it next to another WorksheetObject's sheet in the
 * same workbook. Protect and Unprotect keep the sheet's protection attributes, comparing passwords
 * through their legacy hash, so a password-protected sheet can only be re-protected or unprotected
 * with the same password.
 */
#include "WorksheetObject.hxx"

#include "ExcelError.hxx"
#include "RangeObject.hxx"
#include "ShapesObject.hxx"
#include "platform/wide_text.h"

namespace nxhost::excel {

namespace {

constexpr std::size_t kLongestSheetName = 31;  // in UTF-16 units, as Excel counts

// Only ASCII letters change and every other byte is kept, so names are compared without regard to
// case only for a to z.
std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Checks every sheet of the book, including the sheet being copied.
bool nameTaken(const xlsx::Workbook& book, const std::string& name) {
    for (const auto& sheet : book.sheets())
        if (upper(sheet->name()) == upper(name)) return true;
    return false;
}

// The name Excel gives a copy: "Data" gives "Data (2)", "Data (2)" gives "Data (3)".
std::string copyName(const xlsx::Workbook& book, const std::string& original) {
    std::u16string stem = platform::toUtf16(original);
    // Strips a trailing number in parentheses so that copies count up from the base name. "Data
    // ()" and "Data (x)" keep their suffix, because the part inside is empty or not all digits.
    if (const std::size_t open = stem.rfind(u" ("); open != std::u16string::npos && stem.back() == u')') {
        const std::u16string number = stem.substr(open + 2, stem.size() - open - 3);
        if (!number.empty() && number.find_first_not_of(u"0123456789") == std::u16string::npos) stem.erase(open);
    }
    // Tries (2), (3) and so on until a name is free; the loop ends because the book has a finite
    // number of sheets.
    for (int n = 2;; ++n) {
        const std::u16string suffix = platform::toUtf16(" (" + std::to_string(n) + ")");
        // Shortens the stem so that stem plus suffix stays within 31 UTF-16 units. For example, a
        // 31-unit name with the 4-unit suffix " (2)" keeps 27 units of stem.
        std::u16string name = stem.substr(0, kLongestSheetName - suffix.size()) + suffix;
        const std::string candidate = platform::toUtf8(name);
        if (!nameTaken(book, candidate)) return candidate;
    }
}

std::optional<xlsx::CellRange> rangeOfText(const std::string& text) { return xlsx::parseCellRange(text); }

// Returns the value of the protection's password attribute, or empty text when the sheet has no
// protection or no password.
std::string passwordHashOf(const xlsx::Worksheet& sheet) {
    if (!sheet.protection()) return {};
    for (const auto& [name, value] : *sheet.protection())
        if (name == "password") return value;
    return {};
}

}  // namespace

WorksheetObject::WorksheetObject(std::shared_ptr<Instance> instance, const std::shared_ptr<OpenWorkbook>& workbook,
                                 const std::shared_ptr<xlsx::Worksheet>& sheet)
    : DispatchObject(std::move(instance), "Worksheet"), sheet_(workbook, sheet) {}

const std::vector<Member>& WorksheetObject::members() const {
    static const std::vector<Member> table = {
        {0xEE, InvokeKind::Get, "Cells", {}, bind(&WorksheetObject::cells)},
        {0xC5, InvokeKind::Get, "Range", {{"Cell1", ParamType::Text, false}, {"Cell2", ParamType::Text, true}},
         bind(&WorksheetObject::range)},
        {0x130, InvokeKind::Method, "Activate", {}, bind(&WorksheetObject::activate)},
        {0x227, InvokeKind::Method, "Copy", {{"Before", ParamType::Object, true}, {"After", ParamType::Object, true}},
         bind(&WorksheetObject::copy)},
        {0x75, InvokeKind::Method, "Delete", {}, bind(&WorksheetObject::remove)},
        {0x6E, InvokeKind::Get, "Name", {}, bind(&WorksheetObject::name)},
        {0x11A,
         InvokeKind::Method,
         "Protect",
         {{"Password", ParamType::Text, true},
          {"DrawingObjects", ParamType::Boolean, true},
          {"Contents", ParamType::Boolean, true},
          {"Scenarios", ParamType::Boolean, true},
          {"UserInterfaceOnly", ParamType::Boolean, true}},
         bind(&WorksheetObject::protect)},
        {0x11D, InvokeKind::Method, "Unprotect", {{"Password", ParamType::Text, true}}, bind(&WorksheetObject::unprotect)},
        {0x561, InvokeKind::Get, "Shapes", {}, bind(&WorksheetObject::shapes)},
    };
    return table;
}

void WorksheetObject::cells(Call& call) {
    const LockedSheet locked = sheet_.get();
    // Covers the whole sheet, from row 1, column 1 to the largest row and column the xlsx layer
    // allows.
    call.returnObject(new RangeObject(instancePointer(), locked.workbook, locked.sheet,
                                      {{1, 1}, {xlsx::kMaxRows, xlsx::kMaxColumns}}));
}

void WorksheetObject::range(Call& call) {
    const LockedSheet locked = sheet_.get();
    const std::string first = call.text(0);
    std::optional<xlsx::CellRange> area = rangeOfText(first);
    if (!area) throw ExcelError("Range: \"" + first + "\" is not a cell or a range of cells.");
    if (call.given(1)) {
        const std::string second = call.text(1);
        const std::optional<xlsx::CellRange> other = rangeOfText(second);
        if (!other) throw ExcelError("Range: \"" + second + "\" is not a cell or a range of cells.");
        // When Cell2 is given, both texts must parse, and the area becomes xlsx::boundingRange of
        // the two.
        area = xlsx::boundingRange(*area, *other);
    }
    call.returnObject(new RangeObject(instancePointer(), locked.workbook, locked.sheet, *area));
}

void WorksheetObject::activate(Call&) {
    const LockedSheet locked = sheet_.get();
    locked.workbook->book.setActiveSheet(locked.workbook->book.indexOf(*locked.sheet));
}

void WorksheetObject::copy(Call& call) {
    const LockedSheet locked = sheet_.get();
    const bool before = call.given(0);
    const bool after = call.given(1);
    // Exactly one of Before and After must name the place for the copy.
    if (before && after) throw ExcelError("Copy places the copy before a sheet or after one, not both.");
    if (!before && !after) throw ExcelError("This Excel does not copy a sheet into a new workbook; name a sheet to copy it before or after.");
    auto* target = dynamic_cast<WorksheetObject*>(call.object(before ? 0 : 1));
    if (target == nullptr) throw ExcelError("Copy: the sheet to place the copy at is not a worksheet.");
    const LockedSheet place = target->sheet_.get();
    // The two sheets are compared by workbook pointer, so both must sit in the same open workbook.
    if (place.workbook != locked.workbook)
        throw ExcelError("This Excel does not copy sheets between workbooks.");
    xlsx::Workbook& book = locked.workbook->book;
    // The name is chosen before the copy is inserted, so it is unique among the sheets already
    // there.
    auto copied = std::make_shared<xlsx::Worksheet>(locked.sheet->copyAs(copyName(book, locked.sheet->name())));
    // For example, with sheets A, B, C and a copy of A placed after B, B is at 1, so the copy goes
    // to 2, giving A, B, A (2), C.
    const int position = book.indexOf(*place.sheet) + (after ? 1 : 0);
    book.insertSheet(static_cast<std::size_t>(position), copied);
    book.setActiveSheet(position);  // the copy becomes the active sheet
}

void WorksheetObject::remove(Call& call) {
    const LockedSheet locked = sheet_.get();
    xlsx::Workbook& book = locked.workbook->book;
    int visible = 0;
    for (const auto& sheet : book.sheets())
        if (!sheet->isHidden()) ++visible;
    // Deleting a hidden sheet is always allowed; a visible one is deleted only when another
    // visible sheet remains.
    if (visible <= 1 && !locked.sheet->isHidden())
        throw ExcelError("A workbook must contain at least one visible worksheet.");
    book.removeSheet(static_cast<std::size_t>(book.indexOf(*locked.sheet)));
    // Returns TRUE once the sheet is gone.
    call.returnBoolean(true);
}

void WorksheetObject::name(Call& call) { call.returnText(sheet_.get().sheet->name()); }

void WorksheetObject::protect(Call& call) {
    const LockedSheet locked = sheet_.get();
    const std::string password = call.given(0) ? call.text(0) : std::string();
    const std::string hash = password.empty() ? std::string() : xlsx::legacyPasswordHash(password);
    // A sheet protected without a password can be re-protected with any password; one with a
    // password only with the same password.
    if (locked.sheet->isProtected() && !passwordHashOf(*locked.sheet).empty() && passwordHashOf(*locked.sheet) != hash)
        throw ExcelError("The sheet is protected with another password.");
    xlsx::Attributes attributes;
    if (!hash.empty()) attributes.emplace_back("password", hash);
    // Contents maps to the sheet attribute, DrawingObjects to objects and Scenarios to scenarios;
    // each is set when the argument is omitted or true.
    if (!call.given(2) || call.boolean(2)) attributes.emplace_back("sheet", "1");
    if (!call.given(1) || call.boolean(1)) attributes.emplace_back("objects", "1");
    if (!call.given(3) || call.boolean(3)) attributes.emplace_back("scenarios", "1");
    locked.sheet->protect(std::move(attributes));
}

void WorksheetObject::unprotect(Call& call) {
    const LockedSheet locked = sheet_.get();
    // Unprotecting an unprotected sheet does nothing, whatever password is given.
    if (!locked.sheet->isProtected()) return;
    const std::string hash = passwordHashOf(*locked.sheet);
    const std::string password = call.given(0) ? call.text(0) : std::string();
    // With no stored hash, any password or none unprotects the sheet. With a stored hash, a
    // password must be given and hash to the same value.
    if (!hash.empty() && (password.empty() || xlsx::legacyPasswordHash(password) != hash))
        throw ExcelError("The password is not correct.");
    locked.sheet->unprotect();
}

void WorksheetObject::shapes(Call& call) {
    const LockedSheet locked = sheet_.get();
    call.returnObject(new ShapesObject(instancePointer(), locked.workbook, locked.sheet));
}

}  // namespace nxhost::excel
