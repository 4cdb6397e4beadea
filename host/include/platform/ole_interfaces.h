// The two interfaces of late-bound automation: IUnknown (reference counting, interface lookup) and
// IDispatch (members called by number). Objects delete themselves when their last reference is
// released, so their destructors are not public.
#pragma once

#include "platform/ole_variant.h"

struct IUnknown {
    virtual HRESULT QueryInterface(REFIID interfaceId, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

struct IDispatch : IUnknown {
    // Member numbers for member names; unknown names get DISPID_UNKNOWN and DISP_E_UNKNOWNNAME.
    virtual HRESULT GetIDsOfNames(REFIID interfaceId, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) = 0;
    // Calls a member. Arguments are in reverse order in parameters->rgvarg; a property put passes its
    // new value as the one named argument DISPID_PROPERTYPUT. On DISP_E_EXCEPTION the server filled
    // *exception, whose texts the caller frees; on DISP_E_TYPEMISMATCH and DISP_E_PARAMNOTFOUND
    // *argumentError is the index in rgvarg of the argument at fault.
    virtual HRESULT Invoke(DISPID member, REFIID interfaceId, LCID locale, WORD flags, DISPPARAMS* parameters,
                           VARIANT* result, EXCEPINFO* exception, UINT* argumentError) = 0;

protected:
    ~IDispatch() = default;
};

typedef IUnknown* LPUNKNOWN;
typedef IDispatch* LPDISPATCH;

extern const IID IID_NULL;
extern const IID IID_IUnknown;
extern const IID IID_IDispatch;
