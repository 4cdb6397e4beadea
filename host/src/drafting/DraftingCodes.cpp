/*
 * Holds the tables that decide which tolerance types, fit display styles, deviation letters and
 * fit grades the host accepts, and gives their names for messages. Each check is either a lookup
 * in one of these tables or a range test. Changing a table therefore changes what the preference
 * check and the dimension record check accept.
 */
#include "drafting/DraftingCodes.hxx"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "NXOpen/Annotations/Dimension.hxx"

namespace nxhost {

namespace {
using namespace NXOpen::Annotations;

struct ToleranceTypeName {
    ToleranceType type;
    const char* name;
};

constexpr ToleranceTypeName kToleranceTypes[] = {
    {ToleranceTypeNone, "none"},
    {ToleranceTypeLimitOneLine, "limit one line"},
    {ToleranceTypeLimitTwoLines, "limit two lines"},
    {ToleranceTypeBilateralOneLine, "bilateral one line"},
    {ToleranceTypeBilateralTwoLines, "bilateral two lines"},
    {ToleranceTypeUnilateralAbove, "unilateral above"},
    {ToleranceTypeUnilateralBelow, "unilateral below"},
    {ToleranceTypeBasic, "basic"},
    {ToleranceTypeReference, "reference"},
    {ToleranceTypeLimitOneLineLargerFirst, "limit one line, larger first"},
    {ToleranceTypeLimitTwoLinesSmallerAbove, "limit two lines, smaller above"},
    {ToleranceTypeLimitAndFit, "limit and fit"},
};

constexpr const char* kFitDisplayStyles[] = {"symbol", "symbol and tolerance", "symbol and limits"};

// The 28 deviations of holes; shafts use the same letters in lower case.
constexpr const char* kHoleDeviations[] = {"A",  "B", "C", "CD", "D", "E", "EF", "F", "FG", "G",
                                           "H",  "JS", "J", "K", "M", "N", "P", "R", "S",  "T",
                                           "U",  "V", "X", "Y", "Z", "ZA", "ZB", "ZC"};
}  // namespace

bool isToleranceType(int type) {
    return std::any_of(std::begin(kToleranceTypes), std::end(kToleranceTypes),
                       [&](const ToleranceTypeName& known) { return known.type == type; });
}

const char* toleranceTypeName(int type) {
    for (const ToleranceTypeName& known : kToleranceTypes)
        if (known.type == type) return known.name;
    return "?";
}

// Preference entry 7 stands for tolerance type 6, and the reverse. Neither direction checks that
// the result is a known type.
int toleranceTypeFromPreference(int entry) { return entry - 1; }
int toleranceTypePreference(int type) { return type + 1; }

// Valid styles are the indexes 0 to 2 of kFitDisplayStyles. fitDisplayStyleName applies the same
// test before indexing the array.
bool isFitDisplayStyle(int style) { return style >= 0 && style < static_cast<int>(std::size(kFitDisplayStyles)); }

const char* fitDisplayStyleName(int style) {
    return isFitDisplayStyle(style) ? kFitDisplayStyles[style] : "?";
}

bool isDeviation(const std::string& letters) {
    if (letters.empty()) return false;
    // The first letter decides hole or shaft. Each letter is then upper-cased so one table serves
    // both cases, and "zc" matches the table's "ZC".
    const bool hole = std::isupper(static_cast<unsigned char>(letters[0])) != 0;
    std::string upper;
    for (char c : letters) {
        // Holes are all upper case, shafts all lower case: "Js" is neither.
        if (hole != (std::isupper(static_cast<unsigned char>(c)) != 0)) return false;
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return std::any_of(std::begin(kHoleDeviations), std::end(kHoleDeviations),
                       [&](const char* known) { return upper == known; });
}

bool isFitGrade(int grade) { return grade >= -1 && grade <= 18; }

// Grade -1 is written "01", so deviation "H" with grade 7 reads "H7" and with grade -1 reads
// "H01".
std::string fitGradeText(int grade) { return grade == -1 ? "01" : std::to_string(grade); }

}  // namespace nxhost
