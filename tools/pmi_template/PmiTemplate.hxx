// The workbook template the PMI information command exports into: one sheet, "PMIInformation",
// whose first row holds the fifteen column titles in a title style. The columns are formatted as
// text so that cell texts such as "001" stay as written.
#pragma once

#include "xlsx/Workbook.hxx"

namespace zentrik::tools {

constexpr const char* kPmiTemplateFileName = "MBD_PMIInformation.xlsx";
constexpr const char* kPmiSheetName = "PMIInformation";

xlsx::Workbook makePmiTemplate();

}  // namespace zentrik::tools
