#include "drafting/DimensionDescription.hxx"

#include <cstdio>
#include <string>
#include <vector>

#include "drafting/DimensionKinds.hxx"
#include "nxhost/Drafting.hxx"
#include "drafting/DimensionRecord.hxx"
#include "drafting/DraftingCodes.hxx"

namespace nxhost {

namespace {
using namespace NXOpen::Annotations;

std::string number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string quotedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "\"" : ", \"") + line + "\"";
    return text;
}

std::string toleranceText(const Dimension& dimension) {
    const DimensionRecord& record = dimension.Record();
    const int type = dimension.GetToleranceType();
    std::string text = toleranceTypeName(type);
    if (type == ToleranceTypeLimitAndFit)
        return text + " " + record.fitDeviation + fitGradeText(record.fitGrade) + ", shown as " + fitDisplayStyleName(record.fitStyle);
    if (type == ToleranceTypeNone || type == ToleranceTypeBasic || type == ToleranceTypeReference) return text;
    const auto& reals = record.preferences.reals;
    return text + ", upper " + number(reals[preference::kUpperTolerance]) + ", lower " +
           number(reals[preference::kLowerTolerance]) + ", " +
           std::to_string(record.preferences.integers[preference::kToleranceDecimals]) + " decimals";
}
}  // namespace

void describeDimension(std::ostream& out, const Dimension& dimension, std::size_t index, const std::string& sheet) {
    const DimensionRecord& record = dimension.Record();
    out << "    dimension:" << index << " (tag " << dimension.Tag() << ")";
    if (!dimension.Name().empty()) out << " \"" << dimension.Name().str() << "\"";
    out << ": " << dimensionKindBySubtype(record.subtype)->name << " " << number(record.size) << " at (" << number(record.origin[0])
        << ", " << number(record.origin[1]) << ", " << number(record.origin[2]) << "), colour " << dimension.Color()
        << ", layer " << dimension.Layer();
    if (!sheet.empty()) out << ", on sheet " << sheet;
    out << "\n";
    out << "      tolerance: " << toleranceText(dimension) << "\n";
    if (!record.before.empty()) out << "      text before: " << quotedLines(record.before) << "\n";
    if (!record.after.empty()) out << "      text after: " << quotedLines(record.after) << "\n";
    out << "      symbols: radius \"" << record.preferences.radiusSymbol << "\", diameter \"" << record.preferences.diameterSymbol
        << "\"; appended-text space factor " << number(record.appendedTextSpaceFactor) << "\n";
    out << "      reads: " << dimensionReading(dimension) << "\n";
    const std::vector<ChangedEntry> changed = changedEntries(record.preferences);
    if (changed.empty()) return;
    out << "      preferences changed:";
    for (const ChangedEntry& entry : changed) {
        out << " " << entryName(entry.integer, entry.index) << "=" << number(entry.value);
        const std::string meaning = entryMeaning(entry.integer, entry.index);
        if (!meaning.empty()) out << " (" << meaning << ")";
    }
    out << "\n";
}

}  // namespace nxhost
