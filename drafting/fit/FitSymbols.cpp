/*
 * Checks zone and fit symbols against the deviation letter lists and grade texts, builds the
 * <R…!…> fit prefix, and strips a valid prefix from a line. parseZoneSymbol splits a symbol at its
 * first digit, then runs validDeviation and validGrade. parseFitSymbol and withoutFitPrefix hand
 * each half to parseZoneSymbol, so the same rules decide what the dialog writes and what it later
 * recognises and removes. Every refusal goes through refuse, which shows a message only when
 * messages is Show.
 */
#include "drafting/fit/FitSymbols.hpp"

#include <algorithm>

#include "common/TextSplitting.hpp"
#include "drafting/fit/FitTables.hpp"
#include "drafting/fit/GridText.hpp"
#include "uf/uf_ui.h"

namespace zentrik {

namespace {
// Blanks removed from both ends of a typed symbol.
constexpr const char* kBlanks = " \t\r\n\v\f";

void refuse(SymbolMessages messages, const char* text) {
    if (messages == SymbolMessages::Show) uc1601(text, 1);
}
}  // namespace

const char* const kFitSymbolShapeMessage = "无效配合符号，应为 孔公差带/轴公差带，例如 H7/g6";

const std::vector<std::string>& holeDeviations() {
    static const std::vector<std::string> letters = {"A", "B", "C",  "CD", "D",  "E", "EF", "F", "FG", "G",
                                                     "H", "JS", "J", "K",  "M",  "N", "P",  "R", "S",  "T",
                                                     "U", "V",  "X", "Y",  "Z", "ZA", "ZB", "ZC"};
    return letters;
}

const std::vector<std::string>& shaftDeviations() {
    static const std::vector<std::string> letters = {"a", "b", "c",  "cd", "d",  "e", "ef", "f", "fg", "g",
                                                     "h", "js", "j", "k",  "m",  "n", "p",  "r", "s",  "t",
                                                     "u", "v",  "x", "y",  "z", "za", "zb", "zc"};
    return letters;
}

const std::vector<std::string>& validGradeTexts() {
    static const std::vector<std::string> grades = [] {
        std::vector<std::string> texts = {"01"};
        // "01" goes first, at index 0, so validGrade gives it -1; "0" to "18" sit at indexes 1 to
        // 19 and give 0 to 18.
        for (int grade = 0; grade <= 18; ++grade) texts.push_back(std::to_string(grade));
        return texts;
    }();
    return grades;
}

// Any type other than the two zone types, the fit pages included, is refused without a message
// even when messages is Show.
bool validDeviation(const std::string& letters, int type, SymbolMessages messages) {
    switch (type) {
        case DMT_TOL_FIT_SHAFT_ZONE:
            if (isStringInList(letters, shaftDeviations())) return true;
            refuse(messages, "无效轴公差符号");
            return false;
        case DMT_TOL_FIT_HOLE_ZONE:
            if (isStringInList(letters, holeDeviations())) return true;
            refuse(messages, "无效孔公差符号");
            return false;
        default:
            return false;
    }
}

bool validGrade(const std::string& text, std::int16_t& grade, SymbolMessages messages) {
    const std::vector<std::string>& grades = validGradeTexts();
    const auto found = std::find(grades.begin(), grades.end(), text);
    if (found == grades.end()) {
        refuse(messages, "无效配合级别");
        return false;
    }
    // For example, "7" is found at index 8, so 8 - 0 - 1 gives 7, and "01" at index 0 gives -1.
    grade = static_cast<std::int16_t>(found - grades.begin() - 1);
    return true;
}

bool parseZoneSymbol(std::string& symbol, int type, std::string& deviation, std::int16_t& grade,
                     SymbolMessages messages) {
    trimChars(symbol, kBlanks);
    if (symbol.empty()) {
        refuse(messages, "没有选中公差符号");
        return false;
    }
    // find_first_of gives npos when there is no digit, and the min clamps it to the size. So "H"
    // yields letters "H" and an empty grade text that validGrade refuses. A symbol starting with a
    // digit yields empty letters, which validDeviation refuses. "JS10" splits into "JS" and "10".
    const std::string::size_type digit = std::min(symbol.find_first_of("0123456789"), symbol.size());
    deviation = symbol.substr(0, digit);
    if (!validDeviation(deviation, type, messages)) return false;
    return validGrade(symbol.substr(digit), grade, messages);
}

bool parseFitSymbol(const std::string& symbol, std::string& holeZone, std::string& shaftZone, SymbolMessages messages) {
    std::vector<std::string> parts;
    splitByDelimiters(symbol, parts, "/");
    if (parts.size() != 2) {
        refuse(messages, kFitSymbolShapeMessage);
        return false;
    }
    std::string deviation;
    std::int16_t grade = 0;
    // The hole half is checked first, so a bad hole zone is the only message shown. deviation and
    // grade are scratch values the caller never sees.
    if (!parseZoneSymbol(parts[0], DMT_TOL_FIT_HOLE_ZONE, deviation, grade, messages)) return false;
    if (!parseZoneSymbol(parts[1], DMT_TOL_FIT_SHAFT_ZONE, deviation, grade, messages)) return false;
    // The zones are copied out only after parseZoneSymbol has trimmed them in place, so the
    // outputs carry no blanks.
    holeZone = parts[0];
    shaftZone = parts[1];
    return true;
}

std::string fitPrefix(const std::string& holeZone, const std::string& shaftZone) {
    // For example, "H7" and "g6" give "<RH7!g6>".
    return "<R" + holeZone + "!" + shaftZone + ">";
}

std::string withoutFitPrefix(const std::string& line) {
    // A prefix needs "<R" at the start and a first ">" after it. The text between must split at
    // "!" into exactly two zones that pass the same checks as typed symbols; otherwise the line
    // comes back unchanged. So "<RH7!g6>abc" gives "abc", but "<Rh7!g6>abc" is kept because "h" is
    // not a hole letter.
    if (line.compare(0, 2, "<R") != 0) return line;
    const std::string::size_type close = line.find('>');
    if (close == std::string::npos) return line;
    std::vector<std::string> zones;
    splitByDelimiters(line.substr(2, close - 2), zones, "!");
    if (zones.size() != 2) return line;
    std::string deviation;
    std::int16_t grade = 0;
    if (!parseZoneSymbol(zones[0], DMT_TOL_FIT_HOLE_ZONE, deviation, grade, SymbolMessages::Silent) ||
        !parseZoneSymbol(zones[1], DMT_TOL_FIT_SHAFT_ZONE, deviation, grade, SymbolMessages::Silent))
        return line;
    return line.substr(close + 1);
}

}  // namespace zentrik
