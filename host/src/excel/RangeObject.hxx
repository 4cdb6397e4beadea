// Excel's Range object: a rectangle of cells of one sheet (all of them for Worksheet.Cells), its
// cells by position, its value, and the row, column, merge, validation and colour operations on it.
// A range keeps its address when rows or columns move, as the callers here re-take their ranges.
#pragma once

#include "DispatchObject.hxx"
#include "SheetRef.hxx"

namespace nxhost::excel {

class RangeObject : public DispatchObject {
public:
    RangeObject(std::shared_ptr<Instance> instance, const std::shared_ptr<OpenWorkbook>& workbook,
                const std::shared_ptr<xlsx::Worksheet>& sheet, const xlsx::CellRange& area);

protected:
    const std::vector<Member>& members() const override;

private:
    void item(Call& call);
    void setItem(Call& call);
    void value(Call& call);
    void entireRow(Call& call);
    void entireColumn(Call& call);
    void remove(Call& call);
    void insert(Call& call);
    void merge(Call& call);
    void resize(Call& call);
    void validation(Call& call);
    void interior(Call& call);

    xlsx::CellAddress cellOf(const Call& call) const;
    void returnRange(Call& call, const xlsx::CellRange& area);

    SheetRef sheet_;
    xlsx::CellRange area_;
};

}  // namespace nxhost::excel
