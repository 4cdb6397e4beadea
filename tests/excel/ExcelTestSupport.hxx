// Shared pieces of the Excel tests: a fixture that knows the shipped template and can read back what
// an Excel instance holds, and small helpers to drive the stand-in through IDispatch.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "HostTest.hxx"
#include "nxhost/Excel.hxx"
#include "platform/ole_dispatch_driver.h"
#include "xlsx/Workbook.hxx"

namespace excel_test {

class ExcelTest : public nxhost::testing::HostTest {
protected:
    std::string templatePath() { return install().data("MBD_PMIInformation.xlsx"); }
    // The one running instance; the test fails when there is not exactly one.
    static nxhost::excel::InstanceInfo onlyInstance();
    // The workbook of the only instance as Excel holds it now, read back through the package reader.
    xlsx::Workbook snapshot(const std::string& workbook);
    // The view file of a workbook of the only instance, after the views were refreshed.
    static std::string viewPathOf(const std::string& workbook);

    nxhost::testing::ScratchDir scratch_;
};

// What openpyxl, a namespace-aware reader of another make, says when it cannot load the workbook:
// empty when it loads it, nullopt when openpyxl is not installed.
std::optional<std::string> openpyxlRefusal(const std::string& workbook);

// The value of a cell as text ("" for an empty cell, numbers in the shortest form).
std::string cellText(const xlsx::Worksheet& sheet, int row, int column);

// A started Excel, as a driver holding its Application object.
COleDispatchDriver startExcel();

// A get that returns an object, as a new driver.
template <typename... Arguments>
COleDispatchDriver getObject(COleDispatchDriver& from, DISPID member, const Arguments&... arguments) {
    LPDISPATCH object = nullptr;
    from.InvokeHelper(member, DISPATCH_PROPERTYGET, VT_DISPATCH, &object, arguments...);
    return COleDispatchDriver(object, TRUE);
}

// A workbook made from the template in a started Excel.
COleDispatchDriver addWorkbook(COleDispatchDriver& application, const std::string& templatePath);

// Variants owned by the caller; clear them with VariantClear.
VARIANT integerVariant(int value);
VARIANT shortVariant(short value);
VARIANT doubleVariant(double value);
VARIANT textVariant(const std::string& text);
VARIANT omittedVariant();

// A raw IDispatch::Invoke with the arguments in the member's order; the test owns the variants.
struct RawCall {
    HRESULT status = S_OK;
    UINT argumentError = 0xFFFFFFFF;
    std::string description;  // from the exception record of DISP_E_EXCEPTION
};
RawCall rawInvoke(IDispatch* object, DISPID member, WORD flags, std::vector<VARIANT> arguments,
                  VARIANT* result = nullptr, bool namePutValue = true);

}  // namespace excel_test
