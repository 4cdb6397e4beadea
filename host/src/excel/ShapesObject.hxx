// Excel's Shapes collection of a sheet, for embedding pictures; and the Shape it returns, which
// offers nothing further here.
#pragma once

#include "DispatchObject.hxx"
#include "SheetRef.hxx"

namespace nxhost::excel {

class ShapesObject : public DispatchObject {
public:
    ShapesObject(std::shared_ptr<Instance> instance, const std::shared_ptr<OpenWorkbook>& workbook,
                 const std::shared_ptr<xlsx::Worksheet>& sheet);

protected:
    const std::vector<Member>& members() const override;

private:
    void addPicture(Call& call);

    SheetRef sheet_;
};

class ShapeObject : public DispatchObject {
public:
    explicit ShapeObject(std::shared_ptr<Instance> instance) : DispatchObject(std::move(instance), "Shape") {}

protected:
    const std::vector<Member>& members() const override;
};

}  // namespace nxhost::excel
