#include <map>
#include <thread>
#include <vector>

#include "ComClasses.hxx"
#include "core/AsciiText.hxx"
#include "nxhost/Faults.hxx"
#include "platform/com_runtime.h"
#include "platform/wide_text.h"

namespace nxhost::com {

namespace {

struct RegisteredClass {
    std::string programId;
    CLSID classId;
    ClassFactory factory;
};

std::vector<RegisteredClass>& registry() {
    static std::vector<RegisteredClass> classes;
    return classes;
}

// The host initialised COM on its UI thread, the thread that loads the host library, before any
// plug-in runs. Other threads enter COM themselves.
const std::thread::id kHostUiThread = std::this_thread::get_id();
thread_local int comEntries = 0;

bool threadIsInCom() { return std::this_thread::get_id() == kHostUiThread || comEntries > 0; }

// An injected status that is not a failure code still has to fail the call.
HRESULT asFailure(int status, HRESULT fallback) {
    const auto code = static_cast<HRESULT>(status);
    return FAILED(code) ? code : fallback;
}

}  // namespace

void registerClass(const std::string& programId, const CLSID& classId, ClassFactory factory) {
    registry().push_back({programId, classId, std::move(factory)});
}

}  // namespace nxhost::com

constexpr HRESULT CLASS_E_NOAGGREGATION = hresultOf(0x80040110u);

HRESULT CoInitialize(void*) {
    try {
        if (int status = nxhost::takeFault("CoInitialize")) return nxhost::com::asFailure(status, RPC_E_CHANGED_MODE);
    } catch (...) {
        return E_UNEXPECTED;
    }
    const bool already = nxhost::com::threadIsInCom();
    ++nxhost::com::comEntries;
    return already ? S_FALSE : S_OK;
}

void CoUninitialize() {
    if (nxhost::com::comEntries > 0) --nxhost::com::comEntries;
}

HRESULT CLSIDFromProgID(LPCOLESTR programId, CLSID* classId) {
    if (programId == nullptr || classId == nullptr) return E_INVALIDARG;
    try {
        if (int status = nxhost::takeFault("CLSIDFromProgID")) return nxhost::com::asFailure(status, CO_E_CLASSSTRING);
    } catch (...) {
        return CO_E_CLASSSTRING;
    }
    std::u16string_view wide(programId);
    const std::string name = platform::toUtf8(wide);
    for (const auto& entry : nxhost::com::registry())
        if (nxhost::equalIgnoringAsciiCase(entry.programId, name)) {
            *classId = entry.classId;
            return S_OK;
        }
    return CO_E_CLASSSTRING;
}

HRESULT CoCreateInstance(REFCLSID classId, LPUNKNOWN outer, DWORD context, REFIID interfaceId, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    if (!nxhost::com::threadIsInCom()) return CO_E_NOTINITIALIZED;
    try {
        // An armed fault stands for a server that is not installed or does not start.
        if (int status = nxhost::takeFault("CoCreateInstance"))
            return nxhost::com::asFailure(status, REGDB_E_CLASSNOTREG);
    } catch (...) {
        return CO_E_SERVER_EXEC_FAILURE;
    }
    if ((context & (CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER)) == 0) return REGDB_E_CLASSNOTREG;
    for (const auto& entry : nxhost::com::registry())
        if (entry.classId == classId) {
            try {
                return entry.factory(interfaceId, object);
            } catch (const std::bad_alloc&) {
                return E_OUTOFMEMORY;
            } catch (...) {
                return CO_E_SERVER_EXEC_FAILURE;
            }
        }
    return REGDB_E_CLASSNOTREG;
}
