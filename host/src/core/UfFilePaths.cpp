// Joining and splitting file paths in the procedural interface: paths use "/".
#include <cstring>
#include <string>

#include "core/UfCall.hxx"
#include "uf/uf_cfi.h"

namespace {
constexpr const char* kPartExtension = ".prt";

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Copies text with its zero into a MAX_FSPEC_BUFSIZE buffer; false when it does not fit.
bool copyOut(const std::string& text, char* buffer) {
    if (text.size() + 1 > MAX_FSPEC_BUFSIZE) return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}
}  // namespace

extern "C" {

int uc4575(const char* dspec, int ftype, const char* fname, char* fspec) try {
    if (int status = nxhost::ufEnter("uc4575")) return status;
    if (dspec == nullptr) return UF_err_bad_parameter_number_1;
    if (ftype != UF_CFI_PART_FILE_TYPE) return UF_CFI_err_bad_file_type;
    if (fname == nullptr || *fname == '\0') return UF_err_bad_parameter_number_3;
    if (fspec == nullptr) return UF_err_bad_parameter_number_4;
    std::string folder(dspec);
    std::string spec = folder.empty() || endsWith(folder, "/") ? folder + fname : folder + "/" + fname;
    if (!endsWith(spec, kPartExtension)) spec += kPartExtension;
    return copyOut(spec, fspec) ? 0 : UF_CFI_err_spec_too_long;
} catch (...) {
    return nxhost::ufFailure("uc4575");
}

int uc4576(const char* fspec, int ftype, char* dspec, char* fname) try {
    if (int status = nxhost::ufEnter("uc4576")) return status;
    if (fspec == nullptr) return UF_err_bad_parameter_number_1;
    if (ftype != UF_CFI_PART_FILE_TYPE) return UF_CFI_err_bad_file_type;
    if (dspec == nullptr) return UF_err_bad_parameter_number_3;
    if (fname == nullptr) return UF_err_bad_parameter_number_4;
    const std::string spec(fspec);
    const std::size_t slash = spec.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : spec.substr(0, slash);
    const std::string name = slash == std::string::npos ? spec : spec.substr(slash + 1);
    if (folder.size() + 1 > MAX_FSPEC_BUFSIZE || name.size() + 1 > MAX_FSPEC_BUFSIZE) return UF_CFI_err_spec_too_long;
    copyOut(folder, dspec);
    copyOut(name, fname);
    return 0;
} catch (...) {
    return nxhost::ufFailure("uc4576");
}
}
