#include "ExcelTestSupport.hxx"

#include <charconv>
#include <cstdlib>

#include "TempInstall.hxx"
#include "platform/ole_bstr.h"
#include "platform/wide_text.h"

namespace excel_test {

// First checks that python3 can import openpyxl, giving nullopt if not. It then runs a two-line
// loader on the file, sending its output and errors to a scratch file. Exit status 0 gives an
// empty string; a failure gives what the loader printed, or a fixed message if it printed nothing.
std::optional<std::string> openpyxlRefusal(const std::string& workbook) {
    if (std::system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0) return std::nullopt;
    nxhost::testing::ScratchDir scratch;
    const std::string script = scratch.file("load.py");
    const std::string output = scratch.file("out.txt");
    nxhost::testing::writeFile(script, "import sys, openpyxl\nopenpyxl.load_workbook(sys.argv[1])\n");
    const int status = std::system(("/usr/bin/python3 " + script + " '" + workbook + "' > " + output + " 2>&1").c_str());
    if (status == 0) return std::string();
    const std::string said = nxhost::testing::readFile(output);
    return said.empty() ? std::string("openpyxl could not load ") + workbook : said;
}

// Fails the test unless exactly one instance runs, but still returns the first one, or a
// default-constructed info when none runs, so callers can carry on.
nxhost::excel::InstanceInfo ExcelTest::onlyInstance() {
    const std::vector<nxhost::excel::InstanceInfo> all = nxhost::excel::instances();
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? nxhost::excel::InstanceInfo{} : all.front();
}

// The copy goes to the fixture's scratch folder under a name built from the workbook's name and is
// then parsed with the package reader, so it reflects the instance at this moment rather than the
// view file.
xlsx::Workbook ExcelTest::snapshot(const std::string& workbook) {
    const std::string path = scratch_.file("snapshot-" + workbook + ".xlsx");
    nxhost::excel::writeWorkbookCopy(onlyInstance().id, workbook, path);
    return xlsx::Workbook::readFile(path);
}

std::string ExcelTest::viewPathOf(const std::string& workbook) {
    // Views are refreshed first, so the path found is the one just written; when no workbook
    // matches, the test is marked failed and an empty path is returned.
    nxhost::excel::refreshViews();
    for (const auto& info : onlyInstance().workbooks)
        if (info.name == workbook) return info.viewPath;
    ADD_FAILURE() << "no workbook " << workbook;
    return {};
}

std::string cellText(const xlsx::Worksheet& sheet, int row, int column) {
    const xlsx::CellValue value = sheet.value({row, column});
    // Text and error cells give their stored text, and booleans give "TRUE" or "FALSE". Numbers
    // use to_chars' shortest form that reads back the same, so 1.0 gives "1" and 0.5 gives "0.5".
    // Empty cells fall out of the switch to "".
    switch (value.kind) {
        case xlsx::CellValue::Kind::Text:
        case xlsx::CellValue::Kind::Error: return value.text;
        case xlsx::CellValue::Kind::Number: {
            char text[64];
            const auto written = std::to_chars(text, text + sizeof text, value.number);
            return std::string(text, written.ptr);
        }
        case xlsx::CellValue::Kind::Boolean: return value.boolean ? "TRUE" : "FALSE";
        case xlsx::CellValue::Kind::Empty: break;
    }
    return {};
}

COleDispatchDriver startExcel() {
    COleDispatchDriver application;
    // A failed create is recorded as a test failure, but the empty driver is still returned.
    EXPECT_TRUE(application.CreateDispatch("Excel.Application"));
    return application;
}

COleDispatchDriver addWorkbook(COleDispatchDriver& application, const std::string& templatePath) {
    COleDispatchDriver workbooks = getObject(application, 0x23C);
    LPDISPATCH workbook = nullptr;
    // The new workbook comes back as a raw pointer, which the returned driver takes over with
    // auto-release on.
    workbooks.InvokeHelper(0xB5, DISPATCH_METHOD, VT_DISPATCH, &workbook, templatePath);
    return COleDispatchDriver(workbook, TRUE);
}

VARIANT integerVariant(int value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

VARIANT shortVariant(short value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I2;
    v.iVal = value;
    return v;
}

VARIANT doubleVariant(double value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_R8;
    v.dblVal = value;
    return v;
}

VARIANT textVariant(const std::string& text) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = platform::newBstr(text);
    return v;
}

VARIANT omittedVariant() {
    VARIANT v;
    VariantInit(&v);
    // A VT_ERROR carrying DISP_E_PARAMNOTFOUND is the IDispatch way to mark an optional argument
    // as left out.
    v.vt = VT_ERROR;
    v.scode = DISP_E_PARAMNOTFOUND;
    return v;
}

RawCall rawInvoke(IDispatch* object, DISPID member, WORD flags, std::vector<VARIANT> arguments, VARIANT* result,
                  bool namePutValue) {
    // IDispatch takes arguments last first, so the list is reversed into rgvarg, and any argument
    // index in the result counts in this reversed order.
    std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{reversed.empty() ? nullptr : reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    // For a put, the first entry of rgvarg (the value) is named DISPID_PROPERTYPUT as Invoke
    // requires; namePutValue false leaves it unnamed so the refusal can be tested.
    if ((flags & DISPATCH_PROPERTYPUT) != 0 && namePutValue) {
        parameters.rgdispidNamedArgs = &putId;
        parameters.cNamedArgs = 1;
    }
    RawCall call;
    EXCEPINFO exception{};
    call.status = object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, result, &exception,
                                 &call.argumentError);
    // Only DISP_E_EXCEPTION fills the exception record; its description is kept and all three of
    // its strings are freed.
    if (call.status == DISP_E_EXCEPTION) {
        call.description = platform::bstrText(exception.bstrDescription);
        SysFreeString(exception.bstrDescription);
        SysFreeString(exception.bstrSource);
        SysFreeString(exception.bstrHelpFile);
    }
    // The caller's variants are cleared here, freeing their strings; reversed holds bitwise copies
    // of them and is not cleared again.
    for (VARIANT& v : arguments) VariantClear(&v);
    return call;
}

}  // namespace excel_test
