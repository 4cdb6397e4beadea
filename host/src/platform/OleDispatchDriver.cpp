#include <algorithm>
#include <cstdio>

#include "platform/com_runtime.h"
#include "platform/ole_bstr.h"
#include "platform/ole_dispatch_driver.h"
#include "platform/wide_text.h"

namespace {

std::string statusText(HRESULT status) {
    switch (status) {
        case DISP_E_MEMBERNOTFOUND: return "Member not found.";
        case DISP_E_TYPEMISMATCH: return "Type mismatch.";
        case DISP_E_BADPARAMCOUNT: return "Invalid number of parameters.";
        case DISP_E_PARAMNOTOPTIONAL: return "Parameter not optional.";
        case DISP_E_PARAMNOTFOUND: return "Parameter not found.";
        case DISP_E_NONAMEDARGS: return "Does not support named arguments.";
        case DISP_E_BADINDEX: return "Invalid index.";
        case DISP_E_UNKNOWNINTERFACE: return "Unknown interface.";
        case DISP_E_OVERFLOW: return "Out of present range.";
        case DISP_E_BADVARTYPE: return "Bad variable type.";
        case E_OUTOFMEMORY: return "Out of memory.";
        default: break;
    }
    char text[64];
    std::snprintf(text, sizeof text, "Automation call failed (0x%08X).", static_cast<unsigned>(status));
    return text;
}

// Takes the call's result variant and stores it as the caller asked; clears the variant.
void storeResult(VARIANT& value, VARTYPE type, void* result) {
    struct Clear {
        VARIANT& value;
        ~Clear() { VariantClear(&value); }
    } clear{value};

    if (result == nullptr || type == VT_EMPTY) return;
    const auto mismatch = [&]() { return COleDispatchException(DISP_E_TYPEMISMATCH, "The result has the wrong type."); };
    switch (type) {
        case VT_VARIANT: {
            auto* out = static_cast<VARIANT*>(result);
            VariantClear(out);
            *out = value;
            VariantInit(&value);  // ownership moved
            return;
        }
        case VT_DISPATCH:
            if (value.vt == VT_EMPTY) {
                *static_cast<LPDISPATCH*>(result) = nullptr;
                return;
            }
            if (value.vt != VT_DISPATCH) throw mismatch();
            *static_cast<LPDISPATCH*>(result) = value.pdispVal;
            VariantInit(&value);
            return;
        case VT_BSTR:
            if (value.vt != VT_BSTR) throw mismatch();
            *static_cast<std::string*>(result) = platform::bstrText(value.bstrVal);
            return;
        case VT_I4:
            if (value.vt == VT_I4) *static_cast<int*>(result) = value.lVal;
            else if (value.vt == VT_I2) *static_cast<int*>(result) = value.iVal;
            else throw mismatch();
            return;
        case VT_I2:
            if (value.vt != VT_I2) throw mismatch();
            *static_cast<short*>(result) = value.iVal;
            return;
        case VT_R4:
            if (value.vt != VT_R4) throw mismatch();
            *static_cast<float*>(result) = value.fltVal;
            return;
        case VT_R8:
            if (value.vt == VT_R8) *static_cast<double*>(result) = value.dblVal;
            else if (value.vt == VT_R4) *static_cast<double*>(result) = value.fltVal;
            else if (value.vt == VT_I4) *static_cast<double*>(result) = value.lVal;
            else if (value.vt == VT_I2) *static_cast<double*>(result) = value.iVal;
            else throw mismatch();
            return;
        case VT_BOOL:
            if (value.vt != VT_BOOL) throw mismatch();
            *static_cast<BOOL*>(result) = value.boolVal != VARIANT_FALSE ? TRUE : FALSE;
            return;
        default: throw COleDispatchException(DISP_E_BADVARTYPE, "The result type cannot be stored.");
    }
}

}  // namespace

COleDispatchException::COleDispatchException(SCODE status, std::string description, std::string source)
    : m_scError(status), m_wCode(0), m_strDescription(std::move(description)), m_strSource(std::move(source)) {}

COleDispatchException::~COleDispatchException() = default;

std::string COleDispatchException::GetErrorMessage() const {
    return m_strDescription.empty() ? statusText(m_scError) : m_strDescription;
}

COleDispatchDriver::COleDispatchDriver() : m_lpDispatch(nullptr), m_bAutoRelease(TRUE) {}

COleDispatchDriver::COleDispatchDriver(LPDISPATCH dispatch, BOOL autoRelease)
    : m_lpDispatch(dispatch), m_bAutoRelease(autoRelease) {}

COleDispatchDriver::COleDispatchDriver(const COleDispatchDriver& other)
    : m_lpDispatch(other.m_lpDispatch), m_bAutoRelease(TRUE) {
    if (m_lpDispatch != nullptr) m_lpDispatch->AddRef();
}

COleDispatchDriver& COleDispatchDriver::operator=(const COleDispatchDriver& other) {
    if (this == &other) return *this;
    if (other.m_lpDispatch != nullptr) other.m_lpDispatch->AddRef();
    ReleaseDispatch();
    m_lpDispatch = other.m_lpDispatch;
    m_bAutoRelease = TRUE;
    return *this;
}

COleDispatchDriver::~COleDispatchDriver() { ReleaseDispatch(); }

BOOL COleDispatchDriver::CreateDispatch(const char* programId) {
    if (programId == nullptr) return FALSE;
    CLSID classId{};
    const std::u16string wideId = platform::toUtf16(programId);
    if (FAILED(CLSIDFromProgID(wideId.c_str(), &classId))) return FALSE;
    LPUNKNOWN unknown = nullptr;
    if (FAILED(CoCreateInstance(classId, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&unknown))) ||
        unknown == nullptr)
        return FALSE;
    LPDISPATCH dispatch = nullptr;
    const HRESULT status = unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
    unknown->Release();
    if (FAILED(status) || dispatch == nullptr) return FALSE;
    AttachDispatch(dispatch, TRUE);
    return TRUE;
}

void COleDispatchDriver::AttachDispatch(LPDISPATCH dispatch, BOOL autoRelease) {
    if (dispatch != m_lpDispatch) ReleaseDispatch();
    m_lpDispatch = dispatch;
    m_bAutoRelease = autoRelease;
}

LPDISPATCH COleDispatchDriver::DetachDispatch() {
    LPDISPATCH dispatch = m_lpDispatch;
    m_lpDispatch = nullptr;
    return dispatch;
}

void COleDispatchDriver::ReleaseDispatch() {
    LPDISPATCH dispatch = m_lpDispatch;
    m_lpDispatch = nullptr;
    if (dispatch != nullptr && m_bAutoRelease) dispatch->Release();
}

void COleDispatchDriver::invoke(DISPID member, WORD flags, VARTYPE resultType, void* result, ArgumentList& arguments) {
    if (m_lpDispatch == nullptr)
        throw COleDispatchException(E_POINTER, "The automation object is not connected to a server.");
    // IDispatch takes the arguments last one first.
    std::vector<VARIANT> reversed(arguments.variants().rbegin(), arguments.variants().rend());
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{reversed.empty() ? nullptr : reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    if ((flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0) {
        parameters.rgdispidNamedArgs = &putId;
        parameters.cNamedArgs = 1;
    }
    VARIANT value;
    VariantInit(&value);
    EXCEPINFO exception{};
    UINT argumentError = 0;
    // Keep the object alive through the call even if the call releases what holds it.
    LPDISPATCH target = m_lpDispatch;
    target->AddRef();
    const HRESULT status = target->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                                          resultType == VT_EMPTY ? nullptr : &value, &exception, &argumentError);
    target->Release();
    if (FAILED(status)) {
        VariantClear(&value);
        if (status == DISP_E_EXCEPTION) {
            if (exception.pfnDeferredFillIn != nullptr) exception.pfnDeferredFillIn(&exception);
            COleDispatchException failure(exception.scode != 0 ? exception.scode : status,
                                          platform::bstrText(exception.bstrDescription),
                                          platform::bstrText(exception.bstrSource));
            failure.m_wCode = exception.wCode;
            SysFreeString(exception.bstrSource);
            SysFreeString(exception.bstrDescription);
            SysFreeString(exception.bstrHelpFile);
            throw failure;
        }
        std::string text = statusText(status);
        if (status == DISP_E_TYPEMISMATCH || status == DISP_E_PARAMNOTFOUND) {
            const std::size_t count = reversed.size();
            if (argumentError < count) text += " (argument " + std::to_string(count - argumentError) + ")";
        }
        throw COleDispatchException(status, text);
    }
    storeResult(value, resultType, result);
}

COleDispatchDriver::ArgumentList::~ArgumentList() {
    for (VARIANT& value : variants_) VariantClear(&value);
}

void COleDispatchDriver::ArgumentList::add(int value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    variants_.push_back(v);
}

void COleDispatchDriver::ArgumentList::add(short value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I2;
    v.iVal = value;
    variants_.push_back(v);
}

void COleDispatchDriver::ArgumentList::add(float value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_R4;
    v.fltVal = value;
    variants_.push_back(v);
}

void COleDispatchDriver::ArgumentList::add(double value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_R8;
    v.dblVal = value;
    variants_.push_back(v);
}

void COleDispatchDriver::ArgumentList::add(bool value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BOOL;
    v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    variants_.push_back(v);
}

void COleDispatchDriver::ArgumentList::add(const char* text) { add(std::string(text ? text : "")); }

void COleDispatchDriver::ArgumentList::add(const std::string& text) {
    VARIANT v;
    VariantInit(&v);
    variants_.reserve(variants_.size() + 1);  // no allocation may fail after the text is made
    v.vt = VT_BSTR;
    v.bstrVal = platform::newBstr(text);
    if (v.bstrVal == nullptr) throw COleDispatchException(E_OUTOFMEMORY, "Out of memory.");
    variants_.push_back(v);
}

void COleDispatchDriver::ArgumentList::add(IDispatch* object) {
    VARIANT v;
    VariantInit(&v);
    variants_.reserve(variants_.size() + 1);
    v.vt = VT_DISPATCH;
    v.pdispVal = object;
    if (object != nullptr) object->AddRef();
    variants_.push_back(v);
}

void COleDispatchDriver::ArgumentList::add(const VARIANT& value) {
    VARIANT v;
    VariantInit(&v);
    variants_.reserve(variants_.size() + 1);
    VariantCopy(&v, &value);
    variants_.push_back(v);
}
