// A workbook open in an Excel instance.
#pragma once

#include <string>

#include "xlsx/Workbook.hxx"

namespace nxhost::excel {

struct OpenWorkbook {
    explicit OpenWorkbook(xlsx::Workbook content) : book(std::move(content)) {}

    std::string name;       // as Excel names it: "Book1", "MBD_PMIInformation1", "report.xlsx"
    std::string savedPath;  // empty until saved
    xlsx::Workbook book;
    std::string viewPath;   // the view file last written for it
    bool announced = false; // the user was told where it is shown
    unsigned long viewRevision = 0;  // the instance's revision when the view file was last written
};

}  // namespace nxhost::excel
