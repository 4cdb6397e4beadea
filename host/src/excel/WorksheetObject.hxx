// Excel's Worksheet object: its cells and ranges, activation, copy and delete, its name, protection
// and its shapes.
#pragma once

#include "DispatchObject.hxx"
#include "SheetRef.hxx"

namespace nxhost::excel {

class WorksheetObject : public DispatchObject {
public:
    WorksheetObject(std::shared_ptr<Instance> instance, const std::shared_ptr<OpenWorkbook>& workbook,
                    const std::shared_ptr<xlsx::Worksheet>& sheet);

    const SheetRef& sheet() const { return sheet_; }

protected:
    const std::vector<Member>& members() const override;

private:
    void cells(Call& call);
    void range(Call& call);
    void activate(Call& call);
    void copy(Call& call);
    void remove(Call& call);
    void name(Call& call);
    void protect(Call& call);
    void unprotect(Call& call);
    void shapes(Call& call);

    SheetRef sheet_;
};

}  // namespace nxhost::excel
