// The Excel stand-in refuses what a strict automation server refuses, with the same status codes.
#include <gtest/gtest.h>

#include "ExcelTestSupport.hxx"
#include "platform/ole_bstr.h"
#include "platform/wide_text.h"

namespace {

using namespace excel_test;

// Each test starts from a fresh chain of objects, each fetched from the one before. The chain
// runs: the application, a workbook made from the template, that workbook's member 0x1EE, the
// sheet named "PMIInformation" from it, and the sheet's member 0xEE.
class ExcelStrictness : public ExcelTest {
protected:
    void SetUp() override {
        ExcelTest::SetUp();
        application_ = startExcel();
        workbook_ = addWorkbook(application_, templatePath());
        worksheets_ = getObject(workbook_, 0x1EE);
        sheet_ = getObject(worksheets_, 0xAA, std::string("PMIInformation"));
        cells_ = getObject(sheet_, 0xEE);
    }
    // References are dropped child first, the reverse of SetUp's order, and all of them before the
    // base fixture's own TearDown runs.
    void TearDown() override {
        cells_.ReleaseDispatch();
        sheet_.ReleaseDispatch();
        worksheets_.ReleaseDispatch();
        workbook_.ReleaseDispatch();
        application_.ReleaseDispatch();
        ExcelTest::TearDown();
    }

    COleDispatchDriver application_;
    COleDispatchDriver workbook_;
    COleDispatchDriver worksheets_;
    COleDispatchDriver sheet_;
    COleDispatchDriver cells_;
};

struct RefusedCall {
    const char* what;
    const char* object;  // which of the fixture's objects
    DISPID member;
    WORD flags;
    // A function rather than a vector, so each case builds fresh variants at the moment of the
    // call; rawInvoke clears the variants it is given, so shared ones would hand freed strings to
    // later cases.
    std::vector<VARIANT> (*arguments)();
    HRESULT expected;
    UINT argumentError;  // index into rgvarg, or 0xFFFFFFFF when the status names none
};

std::vector<VARIANT> none() { return {}; }
// The helpers list arguments in the member's own order (row, column, value); rawInvoke reverses
// them into rgvarg.
std::vector<VARIANT> rowColumnText() { return {integerVariant(1), integerVariant(1), textVariant("x")}; }
std::vector<VARIANT> textRowColumn() { return {textVariant("1"), integerVariant(1), textVariant("x")}; }
std::vector<VARIANT> rowDoubleColumn() { return {integerVariant(1), doubleVariant(1), textVariant("x")}; }
std::vector<VARIANT> oneInteger() { return {integerVariant(1)}; }
std::vector<VARIANT> threeIntegers() { return {integerVariant(1), integerVariant(1), integerVariant(1)}; }
std::vector<VARIANT> omittedIndex() { return {omittedVariant()}; }
std::vector<VARIANT> visibleAsText() { return {textVariant("yes")}; }
// Plain VT_I4 values; shortVariant would be needed to build a VT_I2 instead.
std::vector<VARIANT> wideShiftUp() { return {integerVariant(-4162)}; }
std::vector<VARIANT> wideShiftLeftAndOrigin() { return {integerVariant(-4159), omittedVariant()}; }
std::vector<VARIANT> shapesArguments() {
    return {textVariant("p.png"), integerVariant(1), integerVariant(1), textVariant("left"), doubleVariant(0),
            doubleVariant(800), doubleVariant(600)};
}

// Drives every row of the table through a raw Invoke and checks the status, the faulting argument
// where the row names one, and that no value came back. Then checks how a sheet lookup by index or
// by name is refused or matched.
TEST_F(ExcelStrictness, RefusesWrongMembersKindsTypesAndCounts) {
    // Expected indexes count in rgvarg, which is the member order reversed. For textRowColumn,
    // {"1", 1, "x"} becomes {"x", 1, "1"}, so the text row sits at index 2. Of the seven
    // AddPicture arguments, the Left text is fourth in member order, so it sits at 7 - 1 - 3 =
    // index 3.
    const RefusedCall cases[] = {
        {"unknown DISPID on a range", "cells", 0x12345, DISPATCH_PROPERTYGET, none, DISP_E_MEMBERNOTFOUND, 0xFFFFFFFF},
        {"Worksheets.Count of a worksheet", "sheet", 0x76, DISPATCH_PROPERTYGET, none, DISP_E_MEMBERNOTFOUND, 0xFFFFFFFF},
        {"Workbooks as a put", "application", 0x23C, DISPATCH_PROPERTYPUT, oneInteger, DISP_E_MEMBERNOTFOUND, 0xFFFFFFFF},
        {"Visible as a get", "application", 0x22E, DISPATCH_PROPERTYGET, none, DISP_E_MEMBERNOTFOUND, 0xFFFFFFFF},
        {"Cells called as a method", "sheet", 0xEE, DISPATCH_METHOD, none, DISP_E_MEMBERNOTFOUND, 0xFFFFFFFF},
        {"Activate as a get", "sheet", 0x130, DISPATCH_PROPERTYGET, none, DISP_E_MEMBERNOTFOUND, 0xFFFFFFFF},
        {"Range.Item put with a text row", "cells", 0xAA, DISPATCH_PROPERTYPUT, textRowColumn, DISP_E_TYPEMISMATCH, 2},
        {"Range.Item put with a double column", "cells", 0xAA, DISPATCH_PROPERTYPUT, rowDoubleColumn, DISP_E_TYPEMISMATCH, 1},
        {"Visible put with a text", "application", 0x22E, DISPATCH_PROPERTYPUT, visibleAsText, DISP_E_TYPEMISMATCH, 0},
        {"AddPicture with a text Left", "shapes", 0x6BB, DISPATCH_METHOD, shapesArguments, DISP_E_TYPEMISMATCH, 3},
        // The shift direction is a 16-bit integer; a 32-bit one is a wrong argument type.
        {"Range.Delete with a 32-bit Shift", "cells", 0x75, DISPATCH_METHOD, wideShiftUp, DISP_E_TYPEMISMATCH, 0},
        {"Range.Insert with a 32-bit Shift", "cells", 0xFC, DISPATCH_METHOD, wideShiftLeftAndOrigin, DISP_E_TYPEMISMATCH, 1},
        {"Worksheets.Item with three arguments", "worksheets", 0xAA, DISPATCH_PROPERTYGET, threeIntegers,
         DISP_E_BADPARAMCOUNT, 0xFFFFFFFF},
        {"Cells with an argument", "sheet", 0xEE, DISPATCH_PROPERTYGET, oneInteger, DISP_E_BADPARAMCOUNT, 0xFFFFFFFF},
        {"Worksheets.Item without its index", "worksheets", 0xAA, DISPATCH_PROPERTYGET, none, DISP_E_PARAMNOTOPTIONAL,
         0xFFFFFFFF},
        {"Worksheets.Item with an omitted index", "worksheets", 0xAA, DISPATCH_PROPERTYGET, omittedIndex,
         DISP_E_PARAMNOTOPTIONAL, 0},
    };
    // Only the AddPicture row uses this object, so it is fetched here rather than in SetUp.
    COleDispatchDriver shapes = getObject(sheet_, 0x561);
    for (const RefusedCall& c : cases) {
        IDispatch* object = nullptr;
        // Rows name their target by text; any unmatched name, including "shapes", falls to the
        // last branch.
        const std::string name = c.object;
        if (name == "application") object = application_.m_lpDispatch;
        else if (name == "sheet") object = sheet_.m_lpDispatch;
        else if (name == "cells") object = cells_.m_lpDispatch;
        else if (name == "worksheets") object = worksheets_.m_lpDispatch;
        else object = shapes.m_lpDispatch;
        VARIANT result;
        VariantInit(&result);
        // c.arguments() is called afresh for each row, and the result pointer lets the test see
        // whether a refused call still wrote a value.
        const RawCall call = rawInvoke(object, c.member, c.flags, c.arguments(), &result);
        EXPECT_EQ(call.status, c.expected) << c.what;
        // 0xFFFFFFFF marks rows whose status carries no argument index, so the returned index is
        // not checked for them.
        if (c.argumentError != 0xFFFFFFFF) {
            EXPECT_EQ(call.argumentError, c.argumentError) << c.what;
        }
        // result was set to VT_EMPTY by VariantInit, so any other type means the server filled it
        // in despite refusing.
        EXPECT_EQ(result.vt, VT_EMPTY) << c.what << " returned a value";
        VariantClear(&result);
    }

    // An index past the end and a name no sheet has are bad indexes, not exceptions.
    VARIANT result;
    VariantInit(&result);
    // The test expects index 2 to be past the end, i.e. the template has a single sheet; the same
    // result variant is reused because refused calls leave it empty.
    EXPECT_EQ(rawInvoke(worksheets_.m_lpDispatch, 0xAA, DISPATCH_PROPERTYGET, {integerVariant(2)}, &result).status,
              DISP_E_BADINDEX);
    EXPECT_EQ(rawInvoke(worksheets_.m_lpDispatch, 0xAA, DISPATCH_PROPERTYGET, {textVariant("Sheet9")}, &result).status,
              DISP_E_BADINDEX);
    // Sheet names match without regard to letter case, as Excel's do.
    EXPECT_EQ(rawInvoke(worksheets_.m_lpDispatch, 0xAA, DISPATCH_PROPERTYGET, {textVariant("pmiinformation")}, &result).status,
              S_OK);
    // The successful lookup puts an object into result, which VariantClear then releases.
    EXPECT_EQ(result.vt, VT_DISPATCH);
    VariantClear(&result);
}

// Checks the named-argument rules of a raw Invoke, and its refusals of a non-null interface id and
// of missing DISPPARAMS.
TEST_F(ExcelStrictness, PropertyPutNeedsItsNamedValueAndNothingElseIsNamed) {
    IDispatch* cells = cells_.m_lpDispatch;
    // With namePutValue false, the put's value goes as an ordinary positional argument without the
    // DISPID_PROPERTYPUT name a put needs, so it is reported as not found.
    EXPECT_EQ(rawInvoke(cells, 0xAA, DISPATCH_PROPERTYPUT, rowColumnText(), nullptr, false).status, DISP_E_PARAMNOTFOUND);

    // A method called with a named argument.
    VARIANT argument = integerVariant(0);
    DISPID named = 0;
    DISPPARAMS parameters{&argument, &named, 1, 1};
    EXPECT_EQ(cells->Invoke(0x234, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr),
              DISP_E_NONAMEDARGS);

    DISPPARAMS empty{nullptr, nullptr, 0, 0};
    // The interface id must be IID_NULL; IID_IDispatch here is refused with its own status.
    EXPECT_EQ(cells->Invoke(0xEE, IID_IDispatch, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &empty, nullptr, nullptr, nullptr),
              DISP_E_UNKNOWNINTERFACE);
    // A null DISPPARAMS is refused as a bad pointer rather than read as no arguments.
    EXPECT_EQ(cells->Invoke(0xEE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, nullptr, nullptr, nullptr, nullptr),
              E_POINTER);
}

// Failures raised by a member itself come back as DISP_E_EXCEPTION, with a description that names
// the offending input.
TEST_F(ExcelStrictness, ExcelFailuresComeWithAnExceptionRecord) {
    // The text ":B3" is given twice to the sheet's member 0xC5, and the description must quote it.
    const RawCall badRange = rawInvoke(sheet_.m_lpDispatch, 0xC5, DISPATCH_PROPERTYGET, {textVariant(":B3"), textVariant(":B3")});
    EXPECT_EQ(badRange.status, DISP_E_EXCEPTION);
    EXPECT_NE(badRange.description.find(":B3"), std::string::npos) << badRange.description;

    // Row 0 with column 1 is refused as DISP_E_EXCEPTION, not as a type or index status, and still
    // carries a description.
    const RawCall offSheet = rawInvoke(cells_.m_lpDispatch, 0xAA, DISPATCH_PROPERTYPUT,
                                       {integerVariant(0), integerVariant(1), textVariant("x")});
    EXPECT_EQ(offSheet.status, DISP_E_EXCEPTION);
    EXPECT_FALSE(offSheet.description.empty());
}

TEST_F(ExcelStrictness, NamesMapToTheMembersNumbers) {
    // The name is given in lower case; lookup ignores case and maps it to the same number the
    // other tests call directly.
    LPOLESTR names[] = {const_cast<LPOLESTR>(u"cells")};
    DISPID id = 0;
    EXPECT_EQ(sheet_.m_lpDispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK);
    EXPECT_EQ(id, 0xEE);
    LPOLESTR unknown[] = {const_cast<LPOLESTR>(u"NoSuchMember")};
    // On an unknown name the id slot is overwritten with DISPID_UNKNOWN, not left at 0xEE from the
    // call before.
    EXPECT_EQ(sheet_.m_lpDispatch->GetIDsOfNames(IID_NULL, unknown, 1, LOCALE_USER_DEFAULT, &id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(id, DISPID_UNKNOWN);
}

// Checks the driver's side: failed statuses and exception records become COleDispatchException,
// carrying the status, the description and the source.
TEST_F(ExcelStrictness, TheDriverTurnsFailuresIntoDispatchExceptions) {
    try {
        // A text is passed where an integer row is taken; the exception keeps DISP_E_TYPEMISMATCH,
        // and its message must mention "argument 1".
        cells_.InvokeHelper(0xAA, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, std::string("1"), 1, std::string("x"));
        FAIL() << "a text row index was accepted";
    } catch (const COleDispatchException& e) {
        EXPECT_EQ(e.m_scError, DISP_E_TYPEMISMATCH);
        EXPECT_NE(e.GetErrorMessage().find("argument 1"), std::string::npos) << e.GetErrorMessage();
    }
    try {
        // The exception record's description and source are copied into the thrown object's
        // fields.
        getObject(sheet_, 0xC5, std::string("not a range"));
        FAIL() << "a bad range was accepted";
    } catch (const COleDispatchException& e) {
        EXPECT_NE(e.m_strDescription.find("not a range"), std::string::npos) << e.m_strDescription;
        EXPECT_EQ(e.m_strSource, "Excel");
    }
    // A driver that holds no object throws when it is used.
    COleDispatchDriver empty;
    EXPECT_THROW(empty.InvokeHelper(0xEE, DISPATCH_PROPERTYGET, VT_EMPTY, nullptr), COleDispatchException);
    // A result of the wrong type is refused too.
    std::string notText;
    // Member 0xEE returns an object; asking the driver for VT_BSTR makes it throw rather than
    // convert.
    EXPECT_THROW(sheet_.InvokeHelper(0xEE, DISPATCH_PROPERTYGET, VT_BSTR, &notText), COleDispatchException);
}

}  // namespace
