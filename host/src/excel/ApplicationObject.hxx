// Excel's Application object: the instance's workbooks and its visibility.
#pragma once

#include "DispatchObject.hxx"

namespace nxhost::excel {

class ApplicationObject : public DispatchObject {
public:
    explicit ApplicationObject(std::shared_ptr<Instance> instance);

protected:
    const std::vector<Member>& members() const override;

private:
    void workbooks(Call& call);
    void setVisible(Call& call);
    void setDisplayAlerts(Call& call);
};

}  // namespace nxhost::excel
