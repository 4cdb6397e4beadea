// Excel's Workbooks collection: new workbooks, from a template file or blank, and closing them all.
#pragma once

#include "DispatchObject.hxx"

namespace nxhost::excel {

class WorkbooksObject : public DispatchObject {
public:
    explicit WorkbooksObject(std::shared_ptr<Instance> instance);

protected:
    const std::vector<Member>& members() const override;

private:
    void add(Call& call);
    void closeAll(Call& call);
};

}  // namespace nxhost::excel
