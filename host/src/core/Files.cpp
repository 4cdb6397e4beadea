// File queries of the procedural interface and the Windows process start.
#include "core/FileNames.hxx"
#include "core/HostState.hxx"
#include "core/UfCall.hxx"
#include "platform/win_process.h"
#include "uf/uf.h"
#include "uf/uf_cfi.h"

extern "C" {

int UF_CFI_ask_file_exist(const char* path, int* status) try {
    if (path == nullptr || status == nullptr) return UF_err_bad_parameter_number_1;
    if (int fault = nxhost::takeFault("UF_CFI_ask_file_exist")) return fault;
    // A name that differs from a file of the folder only in letter case names that file.
    *status = nxhost::nameTaken(path, true) ? 0 : 1;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_CFI_ask_file_exist");
}

unsigned int WinExec(const char* commandLine, unsigned int showCode) {
    if (nxhost::takeFault("WinExec")) return 2;  // the Windows code for "file not found"
    nxhost::recordEvent({nxhost::EventKind::Process, "", commandLine ? commandLine : "", static_cast<int>(showCode)});
    return 33;
}
}
