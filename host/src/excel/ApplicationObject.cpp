/*
 * Excel's Application object, exposed through DispatchObject's member table. Workbooks returns a
 * new workbooks object that shares this object's instance. The two puts pass their Boolean
 * straight to the instance.
 */
#include "ApplicationObject.hxx"

#include "WorkbooksObject.hxx"

namespace nxhost::excel {

ApplicationObject::ApplicationObject(std::shared_ptr<Instance> instance) : DispatchObject(std::move(instance), "Application") {}

const std::vector<Member>& ApplicationObject::members() const {
    // The table is built once and shared by every Application object. Invoke checks each argument
    // against these parameters before the handler runs.
    static const std::vector<Member> table = {
        {0x23C, InvokeKind::Get, "Workbooks", {}, bind(&ApplicationObject::workbooks)},
        {0x22E, InvokeKind::Put, "Visible", {{"value", ParamType::Boolean, false}}, bind(&ApplicationObject::setVisible)},
        {0x157, InvokeKind::Put, "DisplayAlerts", {{"value", ParamType::Boolean, false}},
         bind(&ApplicationObject::setDisplayAlerts)},
    };
    return table;
}

// The new object's creation reference passes to returnObject, which releases it when the caller
// asked for no result.
void ApplicationObject::workbooks(Call& call) { call.returnObject(new WorkbooksObject(instancePointer())); }

void ApplicationObject::setVisible(Call& call) { instance().setVisible(call.boolean(0)); }

void ApplicationObject::setDisplayAlerts(Call& call) { instance().setDisplayAlerts(call.boolean(0)); }

}  // namespace nxhost::excel
