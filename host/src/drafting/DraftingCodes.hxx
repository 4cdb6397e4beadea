// The drafting codes of this host: tolerance types, limit-and-fit display styles, deviation
// letters and grades. One place decides what the dimension setters, the preference calls and the
// part file accept.
#pragma once

#include <string>

namespace nxhost {

// Tolerance types by their object-interface value (NXOpen::Annotations::ToleranceType).
bool isToleranceType(int type);
// "none", "limit one line", ..., "limit and fit"; "?" for no type.
const char* toleranceTypeName(int type);
// The drafting preference entry mpi[6] holds the type plus 1.
int toleranceTypeFromPreference(int entry);
int toleranceTypePreference(int type);

bool isFitDisplayStyle(int style);
const char* fitDisplayStyleName(int style);

// Deviation letters of ISO limits and fits: upper case for holes (A ... ZC), lower case for
// shafts (a ... zc), compared exactly.
bool isDeviation(const std::string& letters);
// Grades -1 (IT01) to 18.
bool isFitGrade(int grade);
// The grade as written in a fit symbol: "01" for -1, else the number.
std::string fitGradeText(int grade);

}  // namespace nxhost
