// Excel's Workbook object: its sheets, the active sheet, saving and closing.
#pragma once

#include "DispatchObject.hxx"
#include "SheetRef.hxx"

namespace nxhost::excel {

class WorkbookObject : public DispatchObject {
public:
    WorkbookObject(std::shared_ptr<Instance> instance, const std::shared_ptr<OpenWorkbook>& workbook);

protected:
    const std::vector<Member>& members() const override;

private:
    void worksheets(Call& call);
    void activeSheet(Call& call);
    void saveAs(Call& call);
    void close(Call& call);
    void save(OpenWorkbook& workbook, std::string path);

    WorkbookRef workbook_;
};

}  // namespace nxhost::excel
