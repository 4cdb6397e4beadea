// Excel's Interior object of a range: the fill colour of its cells.
#pragma once

#include "DispatchObject.hxx"
#include "SheetRef.hxx"

namespace nxhost::excel {

class InteriorObject : public DispatchObject {
public:
    InteriorObject(std::shared_ptr<Instance> instance, const std::shared_ptr<OpenWorkbook>& workbook,
                   const std::shared_ptr<xlsx::Worksheet>& sheet, const xlsx::CellRange& area);

protected:
    const std::vector<Member>& members() const override;

private:
    void setColor(Call& call);

    SheetRef sheet_;
    xlsx::CellRange area_;
};

}  // namespace nxhost::excel
