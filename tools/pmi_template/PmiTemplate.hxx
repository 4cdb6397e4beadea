// The workbook template the PMI information command exports into: one sheet, "PMIInformation",
// whose first row is the sheet's heading across the fifteen columns and whose second row holds the
// column titles in a title style (the export writes them there again, and the PMI below them). The
// columns are formatted as text so that cell texts such as "001" stay as written.
#pragma once

#include "xlsx/Workbook.hxx"

namespace zentrik::tools {

constexpr const char* kPmiTemplateFileName = "MBD_PMIInformation.xlsx";
constexpr const char* kPmiSheetName = "PMIInformation";

xlsx::Workbook makePmiTemplate();

}  // namespace zentrik::tools
