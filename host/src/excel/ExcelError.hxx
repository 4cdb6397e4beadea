// How a member of the Excel stand-in fails: ExcelError is a failure Excel raises (the caller gets
// DISP_E_EXCEPTION with the text), ExcelStatus a bare status Excel returns (DISP_E_BADINDEX ...).
#pragma once

#include <stdexcept>
#include <string>

#include "platform/ole_types.h"

namespace nxhost::excel {

// The code Excel puts in the exception record of its own failures.
constexpr SCODE kExcelFailure = hresultOf(0x800A03ECu);

class ExcelError : public std::runtime_error {
public:
    explicit ExcelError(const std::string& text, SCODE code = kExcelFailure) : std::runtime_error(text), code_(code) {}
    SCODE code() const { return code_; }

private:
    SCODE code_;
};

struct ExcelStatus {
    HRESULT status;
};

}  // namespace nxhost::excel
