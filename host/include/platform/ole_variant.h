// VARIANT: the tagged value that automation calls pass and return, with the argument list and the
// exception record of IDispatch::Invoke.
#pragma once

#include "platform/ole_types.h"

struct IUnknown;
struct IDispatch;

// The types a VARIANT can hold here.
constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_NULL = 1;
constexpr VARTYPE VT_I2 = 2;        // 16-bit integer, iVal
constexpr VARTYPE VT_I4 = 3;        // 32-bit integer, lVal
constexpr VARTYPE VT_R4 = 4;        // 32-bit float, fltVal
constexpr VARTYPE VT_R8 = 5;        // double, dblVal
constexpr VARTYPE VT_BSTR = 8;      // text, bstrVal (owned by the variant)
constexpr VARTYPE VT_DISPATCH = 9;  // object, pdispVal (one reference owned by the variant)
constexpr VARTYPE VT_ERROR = 10;    // status code, scode
constexpr VARTYPE VT_BOOL = 11;     // VARIANT_TRUE or VARIANT_FALSE, boolVal
constexpr VARTYPE VT_VARIANT = 12;  // "any type": only as the requested type of a result
constexpr VARTYPE VT_UNKNOWN = 13;  // object, punkVal (one reference owned by the variant)
constexpr VARTYPE VT_BYREF = 0x4000;

constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

struct VARIANT {
    VARTYPE vt;
    union {
        LONG lVal;
        SHORT iVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
    };
};
typedef VARIANT VARIANTARG;

struct DISPPARAMS {
    VARIANTARG* rgvarg;          // arguments, last one first
    DISPID* rgdispidNamedArgs;   // ids of the named arguments, which come first in rgvarg
    UINT cArgs;
    UINT cNamedArgs;
};

struct EXCEPINFO {
    WORD wCode;
    WORD wReserved;
    BSTR bstrSource;
    BSTR bstrDescription;
    BSTR bstrHelpFile;
    DWORD dwHelpContext;
    void* pvReserved;
    HRESULT (*pfnDeferredFillIn)(EXCEPINFO*);
    SCODE scode;
};

// Makes the variant empty without looking at what it held.
void VariantInit(VARIANT* value);
// Frees what the variant owns (text, object reference) and makes it empty.
HRESULT VariantClear(VARIANT* value);
// Clears destination, then copies source into it (a new text, one more object reference).
HRESULT VariantCopy(VARIANT* destination, const VARIANT* source);
