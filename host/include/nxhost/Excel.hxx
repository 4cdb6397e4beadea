// The Excel stand-in as the runner and the tests see it: which instances run, what they show, and
// where a visible instance shows its workbooks. An instance started hidden ends with the last
// reference to any of its objects; once made visible the session keeps it (it belongs to the user)
// until it is hidden again or the session ends. Each workbook of a visible instance is shown as an
// .xlsx file in the viewing folder, NXHOST_EXCEL_VIEW_DIR (default: nxhost-excel in the system's
// temporary folder), one subfolder per instance. Showing is not saving: the workbook stays unsaved.
//
// Faults (nxhost::injectFault): "CoCreateInstance" is an Excel that is not installed or does not
// start, "CLSIDFromProgID" one that is not registered, "CoInitialize" a thread that cannot enter COM;
// "<Object>.<Member>" makes one call of that Excel member fail as Excel fails ("Workbooks.Add" is a
// template locked by another user, "Range.Item" a refused cell write).
#pragma once

#include <string>
#include <vector>

namespace nxhost::excel {

struct WorkbookInfo {
    std::string name;                 // "MBD_PMIInformation1"; after a save the file's name
    std::vector<std::string> sheets;  // in tab order
    std::string activeSheet;
    std::string viewPath;             // the file that shows it; empty while the instance is hidden
    std::string savedPath;            // where it was last saved; empty when never saved
};

struct InstanceInfo {
    int id = 0;
    bool visible = false;
    bool displayAlerts = true;
    int references = 0;  // references the program holds to the instance's objects
    std::vector<WorkbookInfo> workbooks;
};

// The running instances, oldest first.
std::vector<InstanceInfo> instances();

// The folder the instances' view folders are made in.
std::string viewFolder();

// Writes the view file of every workbook of every visible instance now. (Instances also refresh
// their views when they are shown and whenever the program lets go of its last reference.)
void refreshViews();

// Writes a workbook of a running instance, hidden or not, as an .xlsx file, so that a test can read
// what Excel holds. Throws std::runtime_error when there is no such instance or workbook.
void writeWorkbookCopy(int instanceId, const std::string& workbookName, const std::string& path);

}  // namespace nxhost::excel
