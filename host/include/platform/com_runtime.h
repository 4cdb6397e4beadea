// Starting COM on a thread and creating objects of registered classes.
#pragma once

#include "platform/ole_interfaces.h"

// Enters the thread into COM: S_OK the first time, S_FALSE when the thread was already in (each
// successful call is matched by CoUninitialize). The host has already initialised its UI thread.
HRESULT CoInitialize(void* reserved);
void CoUninitialize();

// The class registered under a program id such as "Excel.Application"; CO_E_CLASSSTRING when no
// class has that id.
HRESULT CLSIDFromProgID(LPCOLESTR programId, CLSID* classId);

// A new object of the class, asked for the interface. REGDB_E_CLASSNOTREG when the class is not
// registered for the context, CO_E_NOTINITIALIZED when the calling thread has not entered COM,
// CO_E_SERVER_EXEC_FAILURE when the server could not start.
HRESULT CoCreateInstance(REFCLSID classId, LPUNKNOWN outer, DWORD context, REFIID interfaceId, void** object);
