#include "platform/ole_bstr.h"
#include "platform/ole_interfaces.h"

void VariantInit(VARIANT* value) {
    if (value == nullptr) return;
    value->vt = VT_EMPTY;
    value->dblVal = 0;
}

HRESULT VariantClear(VARIANT* value) {
    if (value == nullptr) return E_INVALIDARG;
    switch (value->vt) {
        case VT_BSTR: SysFreeString(value->bstrVal); break;
        case VT_DISPATCH:
            if (value->pdispVal != nullptr) value->pdispVal->Release();
            break;
        case VT_UNKNOWN:
            if (value->punkVal != nullptr) value->punkVal->Release();
            break;
        default: break;
    }
    VariantInit(value);
    return S_OK;
}

HRESULT VariantCopy(VARIANT* destination, const VARIANT* source) {
    if (destination == nullptr || source == nullptr) return E_INVALIDARG;
    if (destination == source) return S_OK;
    VariantClear(destination);
    VARIANT copy = *source;
    switch (source->vt) {
        case VT_BSTR:
            copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
            if (source->bstrVal != nullptr && copy.bstrVal == nullptr) return E_OUTOFMEMORY;
            break;
        case VT_DISPATCH:
            if (copy.pdispVal != nullptr) copy.pdispVal->AddRef();
            break;
        case VT_UNKNOWN:
            if (copy.punkVal != nullptr) copy.punkVal->AddRef();
            break;
        default: break;
    }
    *destination = copy;
    return S_OK;
}
