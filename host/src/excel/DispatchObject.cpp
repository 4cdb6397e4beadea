/*
 * Implements IDispatch for the Excel objects by table lookup. Each subclass lists its members with
 * id, kind, parameters and handler. GetIDsOfNames finds a member by name, ignoring ASCII case.
 * Invoke picks the member by id and call kind, puts the arguments into the member's order, checks
 * them against its parameters, then runs the handler through a Call and turns any exception into a
 * COM result. Each reference taken on an object is also counted on the shared instance, which the
 * object keeps alive.
 */
#include "DispatchObject.hxx"

#include "ExcelError.hxx"
#include "core/AsciiText.hxx"
#include "nxhost/Faults.hxx"
#include "platform/ole_bstr.h"
#include "platform/wide_text.h"

namespace nxhost::excel {

namespace {

constexpr const char* kSource = "Excel";

// The caller owns the strings placed in the exception record; a null record is skipped.
void fillException(EXCEPINFO* exception, const std::string& text, SCODE code) {
    if (exception == nullptr) return;
    *exception = EXCEPINFO{};
    exception->bstrSource = platform::newBstr(kSource);
    exception->bstrDescription = platform::newBstr(text);
    exception->scode = code;
}

}  // namespace

DispatchObject::DispatchObject(std::shared_ptr<Instance> instance, const char* className)
    : instance_(std::move(instance)), className_(className) {
    // The object's first reference is counted on the instance, just as AddRef counts later ones.
    instance_->referenceAdded();
}

DispatchObject::~DispatchObject() = default;

HRESULT DispatchObject::QueryInterface(REFIID interfaceId, void** object) {
    if (object == nullptr) return E_POINTER;
    // Only IUnknown and IDispatch are offered, both through the same pointer.
    if (interfaceId == IID_IUnknown || interfaceId == IID_IDispatch) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG DispatchObject::AddRef() {
    instance_->referenceAdded();
    return ++references_;
}

ULONG DispatchObject::Release() {
    // The count drops before the instance is told, and deletion comes last, after the final use of
    // instance_.
    const ULONG left = --references_;
    // The instance lives at least as long as this object, which holds it.
    instance_->referenceReleased();
    if (left == 0) delete this;
    return left;
}

HRESULT DispatchObject::GetIDsOfNames(REFIID interfaceId, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (interfaceId != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    // A count of zero succeeds without writing anything.
    if (count == 0) return S_OK;
    if (names == nullptr || ids == nullptr) return E_POINTER;
    // Every id is set to DISPID_UNKNOWN first, so any name left unmatched reports DISPID_UNKNOWN.
    for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    // Only the first name, the member, is looked up; a null name is treated as empty.
    const std::string name = platform::toUtf8(names[0] ? std::u16string_view(names[0]) : std::u16string_view());
    for (const Member& member : members())
        if (equalIgnoringAsciiCase(name, member.name)) {
            ids[0] = member.id;
            // Named arguments are not offered.
            return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
        }
    return DISP_E_UNKNOWNNAME;
}

HRESULT DispatchObject::Invoke(DISPID id, REFIID interfaceId, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                               EXCEPINFO* exception, UINT* argumentError) {
    if (interfaceId != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (parameters == nullptr) return E_POINTER;
    if ((parameters->cArgs > 0 && parameters->rgvarg == nullptr) || parameters->cNamedArgs > parameters->cArgs ||
        (parameters->cNamedArgs > 0 && parameters->rgdispidNamedArgs == nullptr))
        return E_INVALIDARG;
    // The result is initialised so that the VariantClear calls below are valid on every path.
    if (result != nullptr) VariantInit(result);

    // Which member: a put asks for the put form; otherwise a get or a method, as the member has it.
    const bool put = (flags & DISPATCH_PROPERTYPUT) != 0;
    const Member* member = nullptr;
    for (const Member& m : members()) {
        if (m.id != id) continue;
        // A caller may set several flags; for example, DISPATCH_METHOD together with
        // DISPATCH_PROPERTYGET matches either a Get or a Method member.
        if (put ? m.kind == InvokeKind::Put
                : ((m.kind == InvokeKind::Get && (flags & DISPATCH_PROPERTYGET) != 0) ||
                   (m.kind == InvokeKind::Method && (flags & DISPATCH_METHOD) != 0))) {
            member = &m;
            break;
        }
    }
    if (member == nullptr) return DISP_E_MEMBERNOTFOUND;

    // A put names its value DISPID_PROPERTYPUT; no other named argument is understood.
    if (put) {
        // A put must carry exactly one named argument, DISPID_PROPERTYPUT. A put with no named
        // arguments reports DISP_E_PARAMNOTFOUND; any other named argument reports
        // DISP_E_NONAMEDARGS.
        if (parameters->cNamedArgs != 1 || parameters->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
            return parameters->cNamedArgs == 0 ? DISP_E_PARAMNOTFOUND : DISP_E_NONAMEDARGS;
    } else if (parameters->cNamedArgs != 0) {
        return DISP_E_NONAMEDARGS;
    }

    const UINT count = parameters->cArgs;
    // A put's value fills the member's last parameter, so it is excluded from the positional
    // counts.
    const std::size_t positionalParams = member->params.size() - (put ? 1 : 0);
    const std::size_t positionalArgs = count - (put ? 1 : 0);
    // Passing fewer arguments is allowed: the parameters left over stay null and must be optional.
    if (positionalArgs > positionalParams) return DISP_E_BADPARAMCOUNT;

    // Arguments in the member's order; rgvarg holds them last one first, a put's value at 0.
    std::vector<const VARIANT*> arguments(member->params.size(), nullptr);
    std::vector<UINT> slots(member->params.size(), 0);
    for (std::size_t i = 0; i < positionalArgs; ++i) {
        // For example, a method call with three arguments takes parameter 0 from rgvarg[2] and
        // parameter 2 from rgvarg[0]. A put with count 2 takes parameter 0 from rgvarg[1] and its
        // value from rgvarg[0].
        slots[i] = count - 1 - static_cast<UINT>(i);
        arguments[i] = &parameters->rgvarg[slots[i]];
    }
    if (put) {
        slots.back() = 0;
        arguments.back() = &parameters->rgvarg[0];
    }
    for (std::size_t i = 0; i < member->params.size(); ++i) {
        const Param& param = member->params[i];
        const bool present = arguments[i] != nullptr && !isOmitted(*arguments[i]);
        if (!present) {
            if (!param.optional) {
                // argumentError is set only for an argument that was passed as omitted; a missing
                // argument has no slot to report.
                if (argumentError != nullptr && arguments[i] != nullptr) *argumentError = slots[i];
                return DISP_E_PARAMNOTOPTIONAL;
            }
            continue;
        }
        if (!accepts(param.type, *arguments[i])) {
            if (argumentError != nullptr) *argumentError = slots[i];
            return DISP_E_TYPEMISMATCH;
        }
    }

    Call call(std::move(arguments), result);
    const std::string callName = std::string(className_) + "." + member->name;
    try {
        // A status from takeFault for this call name makes the call fail before the handler runs.
        // A failure code is kept; any other status becomes kExcelFailure.
        if (int status = nxhost::takeFault(callName.c_str())) {
            const auto code = static_cast<SCODE>(status);
            throw ExcelError(callName + " failed.", FAILED(code) ? code : kExcelFailure);
        }
        // Puts and methods may change a workbook (also when they fail part-way); gets never do.
        if (member->kind != InvokeKind::Get) instance_->contentMayChange();
        member->run(*this, call);
        return S_OK;
    } catch (const ExcelStatus& failure) {
        if (result != nullptr) VariantClear(result);
        // An ExcelStatus is returned as its own status, with no exception record.
        return failure.status;
    } catch (const ExcelError& failure) {
        if (result != nullptr) VariantClear(result);
        // An ExcelError fills the exception record, and the call ends in DISP_E_EXCEPTION.
        fillException(exception, failure.what(), failure.code());
    } catch (const std::bad_alloc&) {
        if (result != nullptr) VariantClear(result);
        return E_OUTOFMEMORY;
    } catch (const std::exception& failure) {
        if (result != nullptr) VariantClear(result);
        fillException(exception, callName + " failed: " + failure.what(), kExcelFailure);
    } catch (...) {
        if (result != nullptr) VariantClear(result);
        fillException(exception, callName + " failed.", kExcelFailure);
    }
    return DISP_E_EXCEPTION;
}

}  // namespace nxhost::excel
