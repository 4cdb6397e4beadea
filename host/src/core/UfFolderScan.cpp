// Folder scans of the procedural interface (uc4508, uc4518, uc4519, uc4548).
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AsciiText.hxx"
#include "core/UfCall.hxx"
#include "uf/uf_cfi.h"

namespace {

constexpr const char* kPartExtension = ".prt";

struct FolderScan {
    std::optional<std::vector<std::string>> entries;  // set while a scan is open
    std::size_t next = 0;                              // entries stepped to so far
};

FolderScan& scan() { return nxhost::areaState<FolderScan>(); }

bool endsWithIgnoringCase(const std::string& name, const std::string& end) {
    return name.size() >= end.size() && nxhost::equalIgnoringAsciiCase(std::string_view(name).substr(name.size() - end.size()), end);
}

}  // namespace

extern "C" {

int uc4508(const char* dspec, int scan_flags, int ftype, const char* pattern) try {
    if (int status = nxhost::ufEnter("uc4508")) return -status;
    if (dspec == nullptr) return -UF_err_bad_parameter_number_1;
    if (scan_flags != UF_CFI_SCAN_FILES) return -UF_CFI_err_bad_scan_flags;
    if (ftype != UF_CFI_PART_FILE_TYPE && ftype != UF_CFI_ANY_FILE_TYPE) return -UF_CFI_err_bad_file_type;
    if (pattern == nullptr) return -UF_err_bad_parameter_number_4;
    FolderScan& open = scan();
    if (open.entries) return -UF_CFI_err_scan_open;

    std::string folder(dspec);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return -UF_CFI_err_bad_folder;
    std::vector<std::string> names;
    while (const dirent* item = ::readdir(dir.get())) {
        const std::string name = item->d_name;
        if (!nxhost::matchesNamePattern(pattern, name.c_str())) continue;
        if (ftype == UF_CFI_PART_FILE_TYPE && !endsWithIgnoringCase(name, kPartExtension)) continue;
        struct stat info {};
        if (::stat((folder + "/" + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int order = nxhost::compareIgnoringAsciiCase(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    const std::string prefix = folder == "/" ? folder : folder + "/";
    for (std::string& name : names) name = prefix + name;
    open.entries = std::move(names);
    open.next = 0;
    return 0;
} catch (...) {
    // Failures of a scan are negative, as its refusals are; 1 means the end of the scan.
    return -nxhost::ufFailure("uc4508");
}

int uc4518(void) try {
    if (int status = nxhost::ufEnter("uc4518")) return -status;
    FolderScan& open = scan();
    if (!open.entries) return -UF_CFI_err_no_scan;
    if (open.next >= open.entries->size()) return 1;
    ++open.next;
    return 0;
} catch (...) {
    return -nxhost::ufFailure("uc4518");
}

int uc4519(char* fspec) try {
    if (int status = nxhost::ufEnter("uc4519")) return status;
    if (fspec == nullptr) return UF_err_bad_parameter_number_1;
    const FolderScan& open = scan();
    if (!open.entries || open.next == 0) return UF_CFI_err_no_scan;
    const std::string& name = (*open.entries)[open.next - 1];
    if (name.size() + 1 > MAX_FSPEC_BUFSIZE) return UF_CFI_err_spec_too_long;
    std::memcpy(fspec, name.c_str(), name.size() + 1);
    return 0;
} catch (...) {
    return nxhost::ufFailure("uc4519");
}

int uc4548(void) try {
    if (int status = nxhost::ufEnter("uc4548")) return status;
    FolderScan& open = scan();
    if (!open.entries) return UF_CFI_err_no_scan;
    open.entries.reset();
    open.next = 0;
    return 0;
} catch (...) {
    return nxhost::ufFailure("uc4548");
}
}
