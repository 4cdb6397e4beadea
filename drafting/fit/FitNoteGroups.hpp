// The notes the limits-and-fits dialog shows on a chosen symbol: a zone with its limits, or a fit
// with how it is assembled, what kind of fit it is and where it is used.
#pragma once

#include <string>
#include <vector>

namespace zentrik {

// One group of fits that share their note. Symbols are upper case (H7/Z6 stands for H7/z6).
struct FitNoteGroup {
    std::vector<std::string> holeBasis;   // the fits of the hole-basis page
    std::vector<std::string> shaftBasis;  // the fits of the shaft-basis page
    const char* assembly;                 // how the parts are put together
    const char* characteristic;           // what kind of fit it is
    const char* conditions;               // where it is used
};

// The groups in the order they are tried.
const std::vector<FitNoteGroup>& fitNoteGroups();

// The first group whose list for the page (2 hole basis, 3 shaft basis) holds the symbol, compared
// as a whole after putting it in upper case; null when none does or for another page.
const FitNoteGroup* findFitNoteGroup(int page, const std::string& symbol);

// "==配合方式==\n" and the three lines of the symbol's group, or "无特殊规定！\n" when no group
// lists it; each line ends with a line feed.
std::string fitNote(int page, const std::string& symbol);

// The zone note of page 0 (hole basis) or 1 (shaft basis): the symbol as given and the upper and
// lower limit in millimetres with six decimals; empty for another page.
std::string zoneNote(int page, const std::string& symbol, double upper, double lower);

}  // namespace zentrik
