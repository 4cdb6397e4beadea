// Basic types and status codes of the OLE automation runtime, in the forms the plug-ins use. These
// are our own definitions; the numeric codes are the published COM values, so a code shown in a
// message means what a Windows developer expects it to mean.
#pragma once

#include <cstdint>

typedef std::int32_t HRESULT;
typedef std::int32_t SCODE;
typedef std::int32_t LONG;
typedef std::uint32_t ULONG;
typedef std::uint32_t DWORD;
typedef std::uint16_t WORD;
typedef std::uint8_t BYTE;
typedef short SHORT;
typedef unsigned int UINT;
typedef int BOOL;
typedef std::int32_t DISPID;
typedef std::uint32_t LCID;
typedef std::uint16_t VARTYPE;
typedef short VARIANT_BOOL;

// Wide text is UTF-16, as on Windows (wchar_t is 32 bits here, so it is not used).
typedef char16_t OLECHAR;
typedef OLECHAR* LPOLESTR;
typedef const OLECHAR* LPCOLESTR;
// A length-prefixed UTF-16 text owned by the automation runtime (see ole_bstr.h).
typedef OLECHAR* BSTR;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

constexpr HRESULT hresultOf(std::uint32_t bits) { return static_cast<HRESULT>(bits); }
constexpr bool SUCCEEDED(HRESULT status) { return status >= 0; }
constexpr bool FAILED(HRESULT status) { return status < 0; }

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = hresultOf(0x80004001u);
constexpr HRESULT E_NOINTERFACE = hresultOf(0x80004002u);
constexpr HRESULT E_POINTER = hresultOf(0x80004003u);
constexpr HRESULT E_FAIL = hresultOf(0x80004005u);
constexpr HRESULT E_UNEXPECTED = hresultOf(0x8000FFFFu);
constexpr HRESULT E_OUTOFMEMORY = hresultOf(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = hresultOf(0x80070057u);

// Failures of IDispatch::Invoke.
constexpr HRESULT DISP_E_UNKNOWNINTERFACE = hresultOf(0x80020001u);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = hresultOf(0x80020003u);
constexpr HRESULT DISP_E_PARAMNOTFOUND = hresultOf(0x80020004u);  // also: the value of an omitted argument
constexpr HRESULT DISP_E_TYPEMISMATCH = hresultOf(0x80020005u);
constexpr HRESULT DISP_E_UNKNOWNNAME = hresultOf(0x80020006u);
constexpr HRESULT DISP_E_NONAMEDARGS = hresultOf(0x80020007u);
constexpr HRESULT DISP_E_BADVARTYPE = hresultOf(0x80020008u);
constexpr HRESULT DISP_E_EXCEPTION = hresultOf(0x80020009u);  // the server filled an EXCEPINFO
constexpr HRESULT DISP_E_OVERFLOW = hresultOf(0x8002000Au);
constexpr HRESULT DISP_E_BADINDEX = hresultOf(0x8002000Bu);
constexpr HRESULT DISP_E_BADPARAMCOUNT = hresultOf(0x8002000Eu);
constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = hresultOf(0x8002000Fu);

// Failures of class lookup, creation and COM start-up.
constexpr HRESULT REGDB_E_CLASSNOTREG = hresultOf(0x80040154u);
constexpr HRESULT CO_E_NOTINITIALIZED = hresultOf(0x800401F0u);
constexpr HRESULT CO_E_CLASSSTRING = hresultOf(0x800401F3u);
constexpr HRESULT CO_E_SERVER_EXEC_FAILURE = hresultOf(0x80080005u);
constexpr HRESULT RPC_E_CHANGED_MODE = hresultOf(0x80010106u);

struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};
inline bool operator==(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i]) return false;
    return true;
}
inline bool operator!=(const GUID& a, const GUID& b) { return !(a == b); }
typedef GUID IID;
typedef GUID CLSID;
typedef const IID& REFIID;
typedef const CLSID& REFCLSID;

// Member ids of IDispatch.
constexpr DISPID DISPID_UNKNOWN = -1;
constexpr DISPID DISPID_VALUE = 0;
constexpr DISPID DISPID_PROPERTYPUT = -3;  // names the new value of a property put

// Invoke kinds; a caller may combine method and property get.
constexpr WORD DISPATCH_METHOD = 0x1;
constexpr WORD DISPATCH_PROPERTYGET = 0x2;
constexpr WORD DISPATCH_PROPERTYPUT = 0x4;
constexpr WORD DISPATCH_PROPERTYPUTREF = 0x8;

// Where a class may run.
constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;
constexpr DWORD CLSCTX_SERVER = CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;
constexpr DWORD CLSCTX_ALL = CLSCTX_SERVER | CLSCTX_INPROC_HANDLER;

constexpr LCID LOCALE_USER_DEFAULT = 0x400;
constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x800;
