// BSTR texts: UTF-16, length-prefixed, NUL-terminated, owned by whoever the automation rules name
// (an argument stays the caller's, a result becomes the caller's).
#pragma once

#include "platform/ole_types.h"

// A new BSTR with a copy of the text up to its NUL; null for a null text.
BSTR SysAllocString(const OLECHAR* text);
// A new BSTR of exactly length characters (copied from text unless it is null).
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
// Frees a BSTR; null is allowed.
void SysFreeString(BSTR text);
// Characters of the BSTR, embedded NULs included; 0 for null.
UINT SysStringLen(BSTR text);
