// Excel's Validation object of a range: removing the range's validation and giving it a new one.
#pragma once

#include "DispatchObject.hxx"
#include "SheetRef.hxx"

namespace nxhost::excel {

class ValidationObject : public DispatchObject {
public:
    ValidationObject(std::shared_ptr<Instance> instance, const std::shared_ptr<OpenWorkbook>& workbook,
                     const std::shared_ptr<xlsx::Worksheet>& sheet, const xlsx::CellRange& area);

protected:
    const std::vector<Member>& members() const override;

private:
    void remove(Call& call);
    void add(Call& call);

    SheetRef sheet_;
    xlsx::CellRange area_;
};

}  // namespace nxhost::excel
