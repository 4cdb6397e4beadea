// ISO 286 zone and fit symbols as the limits-and-fits dialog writes them on a dimension: a zone is
// deviation letters and a grade (H7, g6), a fit a hole zone, "/" and a shaft zone (H7/g6), and a
// fit on a dimension is the prefix <RH7!g6> in front of the first line of text after the value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zentrik {

// Whether a refused symbol tells the user why. A check of text the user did not type now (a fit
// prefix already on a dimension) stays silent.
enum class SymbolMessages { Show, Silent };

// The deviation letters of holes (upper case) and of shafts (lower case), 28 of each.
const std::vector<std::string>& holeDeviations();
const std::vector<std::string>& shaftDeviations();
// The grade texts: "01", then "0" to "18"; a grade's value is its index minus 1.
const std::vector<std::string>& validGradeTexts();

// Letters against the hole list (type 0) or the shaft list (type 1), compared exactly. A refusal
// shows "无效孔公差符号" or "无效轴公差符号"; any other type is refused without a message.
bool validDeviation(const std::string& letters, int type, SymbolMessages messages);

// A grade text against the grade list: "01" gives -1, "0" to "18" their number. A refusal shows
// "无效配合级别".
bool validGrade(const std::string& text, std::int16_t& grade, SymbolMessages messages);

// Trims blanks from both ends of symbol (the caller's text changes), then splits it at its first
// digit into deviation letters and grade and checks both. An empty symbol shows "没有选中公差符号".
bool parseZoneSymbol(std::string& symbol, int type, std::string& deviation, std::int16_t& grade,
                     SymbolMessages messages);

// Splits a fit symbol at "/" into a hole zone and a shaft zone and checks both (each trimmed).
// A symbol that is not exactly two parts shows kFitSymbolShapeMessage.
bool parseFitSymbol(const std::string& symbol, std::string& holeZone, std::string& shaftZone, SymbolMessages messages);
extern const char* const kFitSymbolShapeMessage;

// "<R" + hole zone + "!" + shaft zone + ">".
std::string fitPrefix(const std::string& holeZone, const std::string& shaftZone);

// The line without a valid fit prefix at its start; the line as it is when it has none. Checks
// the prefix's zones silently.
std::string withoutFitPrefix(const std::string& line);

}  // namespace zentrik
