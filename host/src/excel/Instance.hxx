// One Excel instance (a running Excel): its open workbooks, whether the user sees it, and how many
// references the program holds to its objects.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "OpenWorkbook.hxx"

namespace nxhost::excel {

// NXHOST_EXCEL_VIEW_DIR, else nxhost-excel in the system's temporary folder.
std::string viewFolderRoot();

class Instance : public std::enable_shared_from_this<Instance> {
public:
    static std::shared_ptr<Instance> start();
    ~Instance();
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    int id() const { return id_; }

    bool visible() const { return visible_; }
    // Shown, the instance belongs to the user: the session keeps it running and its workbooks appear
    // in the viewing folder.
    void setVisible(bool visible);
    bool displayAlerts() const { return displayAlerts_; }
    void setDisplayAlerts(bool on) { displayAlerts_ = on; }

    const std::vector<std::shared_ptr<OpenWorkbook>>& workbooks() const { return workbooks_; }
    // Opens the workbook under the next free name made from the base ("Book" gives "Book1").
    std::shared_ptr<OpenWorkbook> open(xlsx::Workbook book, const std::string& baseName);
    void close(const std::shared_ptr<OpenWorkbook>& workbook);
    // After a save the workbook carries the saved file's name.
    void rename(OpenWorkbook& workbook, const std::string& name);

    // References held by the program to any object of this instance.
    void referenceAdded() { ++references_; }
    void referenceReleased();
    int references() const { return references_; }

    // Writes the view files when the instance is visible: of each workbook not shown yet, and of
    // every workbook when a call that may change one came since the last write.
    void refreshViews();
    // Called before every call that may change a workbook of the instance.
    void contentMayChange() { ++revision_; }

    // The running instances, oldest first.
    static std::vector<Instance*> running();

private:
    Instance();
    std::string viewFolderOfInstance() const;
    void announce(OpenWorkbook& workbook);

    int id_;
    bool visible_ = false;
    bool displayAlerts_ = true;
    int references_ = 0;
    std::vector<std::shared_ptr<OpenWorkbook>> workbooks_;
    std::map<std::string, int> nameCounters_;
    bool viewFolderCleared_ = false;
    unsigned long revision_ = 1;
};

}  // namespace nxhost::excel
