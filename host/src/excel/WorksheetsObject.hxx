// Excel's Worksheets collection of one workbook: sheets by position or name, and how many there are.
#pragma once

#include "DispatchObject.hxx"
#include "SheetRef.hxx"

namespace nxhost::excel {

class WorksheetsObject : public DispatchObject {
public:
    WorksheetsObject(std::shared_ptr<Instance> instance, const std::shared_ptr<OpenWorkbook>& workbook);

protected:
    const std::vector<Member>& members() const override;

private:
    void item(Call& call);
    void count(Call& call);

    WorkbookRef workbook_;
};

}  // namespace nxhost::excel
