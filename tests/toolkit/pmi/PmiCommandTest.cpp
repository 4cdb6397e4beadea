/*
 * Shared helpers for the PMI command tests. A new work part is filled with PMI in the given order.
 * Looks at the table and both lists are queued before the button press, and the recorded looks,
 * the running Excel instances and the workbooks' view files are read back after it for comparison.
 */
#include "PmiCommandTest.hxx"

#include "NXOpen/Part.hxx"
#include "NXOpen/Session.hxx"

namespace pmitest {

void PmiCommandTest::openPartWith(const std::vector<nxhost::PmiSpec>& pmis) {
    openNewPart();
    NXOpen::Part* part = NXOpen::Session::GetSession()->Parts()->Work();
    // Each spec is created on the same work part in vector order, so the part's PMI order follows
    // the vector.
    for (const nxhost::PmiSpec& spec : pmis) nxhost::createPmi(*part, spec);
}

nxhost::PmiSpec PmiCommandTest::pmi(const std::string& kind, std::vector<std::string> views) {
    nxhost::PmiSpec spec;
    spec.kind = kind;
    // The result has exactly one display instance, holding all the given views; an empty list
    // still gives that instance, only with no view.
    spec.instances = {std::move(views)};
    return spec;
}

void PmiCommandTest::lookAtTheDialog() {
    nxhost::user().add({"show", {kTree}}).add({"show", {kViewList}}).add({"show", {kTypeList}});
}

std::vector<Texts> PmiCommandTest::tableRows() {
    std::vector<Texts> rows;
    for (const nxhost::ShownTreeNode& node : lastLookAt(kTree).nodes) rows.push_back(node.cells);
    return rows;
}

Texts PmiCommandTest::listItems(const std::string& list) { return lastLookAt(list).properties["ListItems"]; }

nxhost::excel::InstanceInfo PmiCommandTest::onlyExcel() {
    const std::vector<nxhost::excel::InstanceInfo> running = nxhost::excel::instances();
    // With zero or several instances, the failure is recorded and the test goes on with an empty
    // InstanceInfo.
    if (running.size() != 1) {
        ADD_FAILURE() << running.size() << " Excel instances run";
        return {};
    }
    return running.front();
}

xlsx::Workbook PmiCommandTest::shownWorkbook(const nxhost::excel::WorkbookInfo& workbook) {
    nxhost::excel::refreshViews();
    return xlsx::Workbook::readFile(workbook.viewPath);
}

Texts PmiCommandTest::sheetRow(const xlsx::Worksheet& sheet, int row) {
    Texts cells;
    for (int column = 1; column <= 15; ++column) {
        const xlsx::CellValue value = sheet.value({row, column});
        // Numbers and other non-text cells come back as empty strings, so every row has exactly 15
        // entries.
        cells.push_back(value.kind == xlsx::CellValue::Kind::Text ? value.text : std::string());
    }
    return cells;
}

}  // namespace pmitest
