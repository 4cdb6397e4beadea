/*
 * Opens parts by normalized path, reusing a part the session already has. It runs the registered
 * loaded-hooks once per part within one load and keeps the first failure noted for each path.
 */
#include "parts/PartLoading.hxx"

#include <filesystem>

#include "NXOpen/Session.hxx"
#include "core/FailMessages.hxx"
#include "core/HostState.hxx"
#include "parts/PartFile.hxx"
#include "uf/uf_part.h"

namespace nxhost {

namespace {
std::vector<PartLoadedHook>& hooks() {
    static std::vector<PartLoadedHook> registered;
    return registered;
}

// Registers the user texts of the two part-file codes that readPartFile throws.
const FailMessageRegistrar partMessages({
    {UF_PART_err_bad_file, "The file is not a part file"},
    {UF_PART_err_file_not_found, "File not found"},
});
}  // namespace

// If making the path absolute fails, the path comes back as given. Otherwise "a/../b.prt" in /w
// becomes "/w/b.prt", so two spellings of the path find the same loaded part.
std::string normalPartPath(const std::string& path) {
    if (path.empty()) return path;
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) return path;
    return absolute.lexically_normal().string();
}

void registerPartLoadedHook(PartLoadedHook hook) { hooks().push_back(std::move(hook)); }

NXOpen::BasePart& PartLoad::open(const std::string& path) {
    const std::string fullPath = normalPartPath(path);
    NXOpen::BasePart* part = NXOpen::Session::GetSession()->Parts()->FindObject(fullPath);
    if (part == nullptr) {
        std::unique_ptr<NXOpen::Part> read = readPartFile(fullPath);
        part = read.get();
        state().parts.push_back(std::move(read));
        // The event is recorded only for a part read from disk now, not for one found already
        // loaded.
        recordEvent({EventKind::PartOpened, "", fullPath, 0});
    }
    // Each part is finished once per load, which also stops at a part that holds itself.
    if (reached_.insert(part).second)
        for (const PartLoadedHook& hook : hooks()) hook(*part, *this);
    return *part;
}

void PartLoad::fail(const std::string& path, int status, const std::string& reason) {
    const bool known = std::any_of(failures_.begin(), failures_.end(),
                                   [&](const NXOpen::PartLoadStatus::Unloaded& failure) { return failure.fileName == path; });
    // Only the first failure for a path is kept, and later reports for it are dropped.
    if (!known) failures_.push_back({path, status, reason});
}

}  // namespace nxhost
