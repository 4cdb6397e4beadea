// The common part of every object of the Excel stand-in: reference counting, member lookup by
// DISPID and invoke kind, strict argument checking, and the translation of failures into the
// statuses and exception records a strict automation server returns.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Call.hxx"
#include "Instance.hxx"

namespace nxhost::excel {

enum class InvokeKind { Get, Put, Method };

class DispatchObject;

struct Member {
    DISPID id;
    InvokeKind kind;
    const char* name;
    // A property put lists its new value as the last parameter.
    std::vector<Param> params;
    std::function<void(DispatchObject&, Call&)> run;
};

// Binds a member function of an object class to a member entry.
template <typename Object>
std::function<void(DispatchObject&, Call&)> bind(void (Object::*function)(Call&)) {
    return [function](DispatchObject& object, Call& call) { (static_cast<Object&>(object).*function)(call); };
}

class DispatchObject : public IDispatch {
public:
    HRESULT QueryInterface(REFIID interfaceId, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT GetIDsOfNames(REFIID interfaceId, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID member, REFIID interfaceId, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                   EXCEPINFO* exception, UINT* argumentError) override;

    Instance& instance() const { return *instance_; }
    const std::shared_ptr<Instance>& instancePointer() const { return instance_; }

protected:
    // The object starts with the one reference its creator hands out.
    DispatchObject(std::shared_ptr<Instance> instance, const char* className);
    virtual ~DispatchObject();
    DispatchObject(const DispatchObject&) = delete;
    DispatchObject& operator=(const DispatchObject&) = delete;

    virtual const std::vector<Member>& members() const = 0;

private:
    std::shared_ptr<Instance> instance_;
    const char* className_;
    ULONG references_ = 1;
};

}  // namespace nxhost::excel
