// Context help: the host keeps the pushed contexts as a stack and records every step, so a test can
// see that a command leaves the stack as it found it.
#include <sys/stat.h>

#include <string>

#include "core/UfCall.hxx"
#include "uf/uf_help.h"

namespace {
void recordHelp(const std::string& what, int status) {
    nxhost::recordEvent({nxhost::EventKind::HelpContext, "", what, status});
}
}  // namespace

extern "C" {

int UF_HELP_load_map_file(const char* map_file) try {
    if (int status = nxhost::ufEnter("UF_HELP_load_map_file")) return status;
    if (map_file == nullptr || *map_file == '\0') return UF_err_bad_parameter_number_1;
    struct stat info {};
    const int status = (::stat(map_file, &info) == 0 && S_ISREG(info.st_mode)) ? 0 : UF_err_file_not_found;
    recordHelp(std::string("load ") + map_file, status);
    return status;
} catch (...) {
    return nxhost::ufFailure("UF_HELP_load_map_file");
}

int UF_HELP_push_context(const char* context) try {
    if (int status = nxhost::ufEnter("UF_HELP_push_context")) return status;
    if (context == nullptr || *context == '\0') return UF_err_bad_parameter_number_1;
    nxhost::state().helpContexts.emplace_back(context);
    recordHelp(std::string("push ") + context, 0);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_HELP_push_context");
}

int UF_HELP_pop_context(void) try {
    if (int status = nxhost::ufEnter("UF_HELP_pop_context")) return status;
    std::vector<std::string>& contexts = nxhost::state().helpContexts;
    if (contexts.empty()) {
        recordHelp("pop (no context pushed)", UF_err_operation_failed);
        return UF_err_operation_failed;
    }
    recordHelp("pop " + contexts.back(), 0);
    contexts.pop_back();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_HELP_pop_context");
}
}
