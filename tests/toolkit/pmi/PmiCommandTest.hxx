// Presses the PMI information button on a work part with PMI made for the test, and reads what the
// user saw: the table and the two lists (looked at with "show"), messages, listing lines, and the
// workbooks Excel shows.
#pragma once

#include <string>
#include <vector>

#include "../entry/ToolkitTest.hxx"
#include "nxhost/Excel.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/Pmi.hxx"
#include "nxhost/ShownBlocks.hxx"
#include "xlsx/Workbook.hxx"

namespace pmitest {

constexpr const char* kButton = "ZENTRIK_PMIINFOR_BTN";
constexpr const char* kTree = "tree_controlInfor";
constexpr const char* kViewList = "list_boxView";
constexpr const char* kTypeList = "list_boxType";

using Texts = std::vector<std::string>;

class PmiCommandTest : public zentrik::testing::ToolkitTest {
protected:
    // A new metric work part holding the PMI, in order.
    void openPartWith(const std::vector<nxhost::PmiSpec>& pmis);
    static nxhost::PmiSpec pmi(const std::string& kind, std::vector<std::string> views = {"Front"});

    // Queues looking at the table and both lists; the press then shows what they held.
    static void lookAtTheDialog();
    // The rows of the table's last look: cells of each node, in order.
    static std::vector<Texts> tableRows();
    static Texts listItems(const std::string& list);

    // The running Excel instance (the test fails unless there is exactly one) and a workbook of it as
    // its view file shows it.
    static nxhost::excel::InstanceInfo onlyExcel();
    static xlsx::Workbook shownWorkbook(const nxhost::excel::WorkbookInfo& workbook);
    // The texts of a row of a sheet, columns 1 to 15 ("" for an empty cell).
    static Texts sheetRow(const xlsx::Worksheet& sheet, int row);
};

}  // namespace pmitest
