/*
 * Builds the one-line text a dimension reads as: appended text before, then the value with its
 * symbol and tolerance, then appended text after, with the groups joined by spaces. The symbol
 * depends on the subtype and on the matching symbol-kind preference. The value is formatted by the
 * dimension's tolerance type, using the deviations and the tolerance decimal places from the
 * record's preferences.
 */
#include "nxhost/Drafting.hxx"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "NXOpen/Annotations/Dimension.hxx"
#include "drafting/DimensionRecord.hxx"
#include "drafting/DraftingCodes.hxx"
#include "uf/uf_object_types.h"

namespace nxhost {

namespace {
using namespace NXOpen::Annotations;

// What the symbol-kind entries mpi[17] and mpi[18] hold.
constexpr int kHostSymbol = 1;
// Kind 2, which no constant here names, shows no symbol, because symbolOf returns an empty string
// for it.
constexpr int kSymbolText = 3;

// The code a symbol text writes for the diameter sign.
constexpr const char* kDiameterSignCode = "<o>";
constexpr const char* kDiameterSign = "Ø";

// Every occurrence is replaced. The next search starts where the replacement begins, and the
// inserted sign cannot begin another code, so "2X<o>" becomes "2XØ".
std::string shownSymbolText(std::string text) {
    const std::string code = kDiameterSignCode;
    for (std::string::size_type at = text.find(code); at != std::string::npos; at = text.find(code, at))
        text.replace(at, code.size(), kDiameterSign);
    return text;
}

// Only the radius subtype reads mpi[17]. The diameter, hole and cylindrical subtypes share
// mpi[18], and any other subtype gets no symbol.
std::string symbolOf(const DimensionRecord& record) {
    const DraftingPreferences& preferences = record.preferences;
    switch (record.subtype) {
        case UF_dim_radius_subtype: {
            const int kind = preferences.integers[preference::kRadiusSymbolKind];
            if (kind == kHostSymbol) return "R";
            return kind == kSymbolText ? shownSymbolText(preferences.radiusSymbol) : "";
        }
        case UF_dim_diameter_subtype:
        case UF_dim_hole_subtype:
        case UF_dim_cylindrical_subtype: {
            const int kind = preferences.integers[preference::kDiameterSymbolKind];
            if (kind == kHostSymbol) return kDiameterSign;
            return kind == kSymbolText ? shownSymbolText(preferences.diameterSymbol) : "";
        }
        default: return "";
    }
}

std::string number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A size or limit with the tolerance's decimal places.
std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A deviation: signed, with the tolerance's decimal places; a zero deviation is written 0.
std::string deviation(double value, int decimals) {
    const std::string digits = fixed(std::fabs(value), decimals);
    // The digits are parsed back so that a value rounding to zero at this precision is written as
    // 0 with no sign; for example, 0.001 with 2 places gives "0.00" and then "0".
    if (std::strtod(digits.c_str(), nullptr) == 0.0) return "0";
    return (value < 0 ? "-" : "+") + digits;
}

// The symbol stands in front of the value, or of the limits that replace it.
std::string valueWithTolerance(const Dimension& dimension, const std::string& symbol) {
    const DimensionRecord& record = dimension.Record();
    const std::string value = symbol + number(record.size) + (record.subtype == UF_dim_angular_subtype ? "°" : "");
    const double upper = record.preferences.reals[preference::kUpperTolerance];
    const double lower = record.preferences.reals[preference::kLowerTolerance];
    const int decimals = record.preferences.integers[preference::kToleranceDecimals];
    // The limits are the size plus each deviation. With size 20, upper 0.1, lower -0.05 and 2
    // places, largest is 20.10 and smallest is 19.95, so limit one line reads "19.95-20.10" and
    // bilateral two lines reads "20 +0.10/-0.05".
    const double largest = record.size + upper;
    const double smallest = record.size + lower;
    switch (dimension.GetToleranceType()) {
        case ToleranceTypeLimitOneLine: return symbol + fixed(smallest, decimals) + "-" + fixed(largest, decimals);
        case ToleranceTypeLimitTwoLines: return symbol + fixed(largest, decimals) + "/" + fixed(smallest, decimals);
        case ToleranceTypeLimitOneLineLargerFirst: return symbol + fixed(largest, decimals) + "-" + fixed(smallest, decimals);
        case ToleranceTypeLimitTwoLinesSmallerAbove: return symbol + fixed(smallest, decimals) + "/" + fixed(largest, decimals);
        // Only the magnitude of the upper deviation is shown; the lower deviation is not read for
        // this type.
        case ToleranceTypeBilateralOneLine: return value + " ±" + fixed(std::fabs(upper), decimals);
        case ToleranceTypeBilateralTwoLines: return value + " " + deviation(upper, decimals) + "/" + deviation(lower, decimals);
        case ToleranceTypeUnilateralAbove: return value + " " + deviation(upper, decimals) + "/0";
        case ToleranceTypeUnilateralBelow: return value + " 0/" + deviation(lower, decimals);
        case ToleranceTypeBasic: return "[" + value + "]";
        case ToleranceTypeReference: return "(" + value + ")";
        case ToleranceTypeLimitAndFit: return value + " " + record.fitDeviation + fitGradeText(record.fitGrade);
        // ToleranceTypeNone, and any type not listed, shows the bare value with its symbol.
        default: return value;
    }
}

std::string lines(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : " ") + text;
    return joined;
}
}  // namespace

std::string dimensionReading(const Dimension& dimension) {
    const DimensionRecord& record = dimension.Record();
    std::string reading = lines(record.before);
    // The space is added only when there was text before, so a dimension without it starts with
    // its value. For example, diameter 10 with the host's symbol, no tolerance and "THRU" after
    // reads "Ø10 THRU".
    if (!reading.empty()) reading += " ";
    reading += valueWithTolerance(dimension, symbolOf(record));
    const std::string after = lines(record.after);
    if (!after.empty()) reading += " " + after;
    return reading;
}

}  // namespace nxhost
