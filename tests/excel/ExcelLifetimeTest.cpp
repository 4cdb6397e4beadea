// Reference counting and the life of Excel instances: a hidden instance ends with the last reference
// to any of its objects; a shown one belongs to the user and stays until the session ends.
#include <gtest/gtest.h>

#include <thread>

#include "ExcelTestSupport.hxx"
#include "nxhost/HostSession.hxx"
#include "platform/com_runtime.h"

namespace {

using namespace excel_test;

using ExcelLifetime = ExcelTest;

TEST_F(ExcelLifetime, HiddenInstanceEndsWithTheLastReferenceToAnyOfItsObjects) {
    // The application driver holds the only reference so far.
    COleDispatchDriver application = startExcel();
    ASSERT_EQ(nxhost::excel::instances().size(), 1u);
    EXPECT_FALSE(onlyInstance().visible);
    EXPECT_EQ(onlyInstance().references, 1);

    COleDispatchDriver workbook = addWorkbook(application, templatePath());
    COleDispatchDriver worksheets = getObject(workbook, 0x1EE);
    COleDispatchDriver sheet = getObject(worksheets, 0xAA, 1);
    COleDispatchDriver cells = getObject(sheet, 0xEE);
    // One reference for each of the five drivers.
    EXPECT_EQ(onlyInstance().references, 5);

    // Copies hold references of their own.
    {
        // Copying a driver adds a reference, and the copy's destructor gives it back.
        COleDispatchDriver copy = cells;
        EXPECT_EQ(onlyInstance().references, 6);
    }
    EXPECT_EQ(onlyInstance().references, 5);

    application.ReleaseDispatch();
    workbook.ReleaseDispatch();
    worksheets.ReleaseDispatch();
    sheet.ReleaseDispatch();
    ASSERT_EQ(nxhost::excel::instances().size(), 1u) << "a range still refers to the instance";
    // A range keeps working after every object above it has been released.
    cells.InvokeHelper(0xAA, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, 2, 1, std::string("still works"));
    cells.ReleaseDispatch();
    EXPECT_TRUE(nxhost::excel::instances().empty());
    EXPECT_TRUE(eventsOf(nxhost::EventKind::ExcelWorkbook).empty()) << "a hidden instance showed a workbook";
}

TEST_F(ExcelLifetime, QueryInterfaceAndAttachCountReferences) {
    COleDispatchDriver application = startExcel();
    IUnknown* unknown = nullptr;
    // A successful QueryInterface adds a reference. An unknown interface returns E_NOINTERFACE and
    // sets the out pointer to null.
    ASSERT_EQ(application.m_lpDispatch->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
    EXPECT_EQ(onlyInstance().references, 2);
    void* other = reinterpret_cast<void*>(1);
    const IID unknownInterface = {0x12345678, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}};
    EXPECT_EQ(application.m_lpDispatch->QueryInterface(unknownInterface, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    unknown->Release();

    // Attaching without auto-release leaves the reference to its owner.
    COleDispatchDriver borrowed;
    // Attached with FALSE, ReleaseDispatch leaves the count unchanged.
    borrowed.AttachDispatch(application.m_lpDispatch, FALSE);
    borrowed.ReleaseDispatch();
    EXPECT_EQ(onlyInstance().references, 1);
    // Detaching moves the reference to the caller without changing the count, so releasing it ends
    // the instance.
    LPDISPATCH detached = application.DetachDispatch();
    EXPECT_EQ(onlyInstance().references, 1);
    detached->Release();
    EXPECT_TRUE(nxhost::excel::instances().empty());
}

TEST_F(ExcelLifetime, ShownInstanceStaysForTheUserUntilTheSessionEnds) {
    {
        COleDispatchDriver application = startExcel();
        COleDispatchDriver workbook = addWorkbook(application, templatePath());
        // After this property is set to true the instance counts as shown, and it outlives both
        // drivers with zero references.
        application.InvokeHelper(0x22E, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, true);
    }
    ASSERT_EQ(nxhost::excel::instances().size(), 1u);
    EXPECT_TRUE(onlyInstance().visible);
    EXPECT_EQ(onlyInstance().references, 0);
    ASSERT_EQ(onlyInstance().workbooks.size(), 1u);
    EXPECT_EQ(onlyInstance().workbooks[0].name, "MBD_PMIInformation1");

    // Only ending the session removes a shown instance.
    nxhost::resetSession();
    EXPECT_TRUE(nxhost::excel::instances().empty());
}

TEST_F(ExcelLifetime, HidingAShownInstanceGivesItBackToTheProgram) {
    COleDispatchDriver application = startExcel();
    application.InvokeHelper(0x22E, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, true);
    // Setting the property back to false makes the instance hidden again, so the last release ends
    // it.
    application.InvokeHelper(0x22E, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, false);
    EXPECT_FALSE(onlyInstance().visible);
    application.ReleaseDispatch();
    EXPECT_TRUE(nxhost::excel::instances().empty());
}

TEST_F(ExcelLifetime, EachCreationStartsAnInstanceOfItsOwn) {
    COleDispatchDriver first = startExcel();
    COleDispatchDriver second = startExcel();
    const auto running = nxhost::excel::instances();
    ASSERT_EQ(running.size(), 2u);
    EXPECT_NE(running[0].id, running[1].id);
    addWorkbook(first, templatePath());
    addWorkbook(second, templatePath());
    // Each instance numbers its own new workbooks.
    for (const auto& instance : nxhost::excel::instances()) {
        ASSERT_EQ(instance.workbooks.size(), 1u);
        // Numbering is kept per instance, so both workbooks get 1.
        EXPECT_EQ(instance.workbooks[0].name, "MBD_PMIInformation1");
    }
}

TEST_F(ExcelLifetime, ObjectsOfAClosedWorkbookFailInsteadOfKeepingItAlive) {
    COleDispatchDriver application = startExcel();
    COleDispatchDriver workbook = addWorkbook(application, templatePath());
    COleDispatchDriver sheet = getObject(workbook, 0x133);
    COleDispatchDriver workbooks = getObject(application, 0x23C);
    // This method leaves no workbook open. Objects taken from the closed workbook then throw
    // instead of keeping it alive.
    workbooks.InvokeHelper(0x115, DISPATCH_METHOD, VT_EMPTY, nullptr);
    EXPECT_TRUE(onlyInstance().workbooks.empty());
    EXPECT_THROW(getObject(sheet, 0xEE), COleDispatchException);
    EXPECT_THROW(getObject(workbook, 0x1EE), COleDispatchException);
}

TEST_F(ExcelLifetime, CreationNeedsTheThreadInCom) {
    HRESULT withoutCom = S_OK;
    HRESULT initialised = S_OK;
    HRESULT withCom = E_FAIL;
    // A new thread starts without COM, so creation must fail until CoInitialize succeeds.
    std::thread worker([&] {
        CLSID excel{};
        if (FAILED(CLSIDFromProgID(u"Excel.Application", &excel))) return;
        IUnknown* object = nullptr;
        withoutCom = CoCreateInstance(excel, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown, reinterpret_cast<void**>(&object));
        initialised = CoInitialize(nullptr);
        withCom = CoCreateInstance(excel, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown, reinterpret_cast<void**>(&object));
        if (object != nullptr) object->Release();
        CoUninitialize();
    });
    worker.join();
    EXPECT_EQ(withoutCom, CO_E_NOTINITIALIZED);
    EXPECT_EQ(initialised, S_OK);
    EXPECT_EQ(withCom, S_OK);
    // The host's own thread was initialised by the host.
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    CoUninitialize();
    EXPECT_TRUE(nxhost::excel::instances().empty());
}

TEST_F(ExcelLifetime, UnknownProgramIdsAndContextsAreRefused) {
    CLSID classId{};
    // Only Excel's program id is known, matched without regard to case. The in-process handler
    // context is refused as not registered, with a null out pointer.
    EXPECT_EQ(CLSIDFromProgID(u"Word.Application", &classId), CO_E_CLASSSTRING);
    ASSERT_EQ(CLSIDFromProgID(u"excel.application", &classId), S_OK);
    IUnknown* object = nullptr;
    EXPECT_EQ(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_HANDLER, IID_IUnknown, reinterpret_cast<void**>(&object)),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(object, nullptr);
    EXPECT_TRUE(nxhost::excel::instances().empty());
}

}  // namespace
