#include "InstallFolder.hxx"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "InstallManifest.hxx"

namespace nxhost::runner {

namespace fs = std::filesystem;

namespace {
fs::path userDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return data;
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0')
        throw std::runtime_error("neither $XDG_DATA_HOME nor $HOME is set: give the install folder with --install or $zentrikToolKits_Dir");
    return fs::path(home) / ".local" / "share";
}

// The copy is made beside its final place and renamed into it, so an interrupted first run leaves
// no half-copied folder behind, and two first runs at once both end with one whole copy.
void copyOnce(const fs::path& shipped, const fs::path& copy) {
    std::error_code error;
    if (fs::is_directory(copy, error)) return;
    fs::create_directories(copy.parent_path(), error);
    if (error) throw std::runtime_error("cannot make " + copy.parent_path().string() + ": " + error.message());
    const fs::path partial = copy.string() + ".copying-" + std::to_string(::getpid());
    fs::remove_all(partial, error);
    fs::copy(shipped, partial, fs::copy_options::recursive, error);
    if (error) {
        std::error_code ignored;
        fs::remove_all(partial, ignored);
        throw std::runtime_error("cannot copy the install folder " + shipped.string() + " to " + copy.string() + ": " + error.message());
    }
    fs::rename(partial, copy, error);
    if (error) {
        std::error_code ignored;
        fs::remove_all(partial, ignored);
        if (!fs::is_directory(copy, ignored))
            throw std::runtime_error("cannot make the install folder " + copy.string() + ": " + error.message());
    }
}
// Puts the shipped file in the copy's place by a rename, so the copy's file is whole at any moment.
void replaceFrom(const fs::path& shippedFile, const fs::path& copyFile) {
    std::error_code error;
    fs::create_directories(copyFile.parent_path(), error);
    const fs::path partial = copyFile.string() + ".updating-" + std::to_string(::getpid());
    if (!error) fs::copy_file(shippedFile, partial, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(partial, copyFile, error);
    if (error) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        throw std::runtime_error("cannot bring " + copyFile.string() + " up to date: " + error.message());
    }
}

// The line that tells the user a file of the copy stays as it is.
std::string stayingAsItIs(const std::runtime_error& failure) {
    return std::string("warning: ") + failure.what() + "; the copy is used as it is";
}

// Brings the copy up to date with the shipped folder. A file is the user's own change when it
// differs both from the shipped bytes and from what was last shipped into the copy (for a copy
// without a manifest, nothing is known to have been shipped into it). A file that cannot be put in
// place (a read-only folder, something else where its folder belongs) is named in a warning and
// left as it is, and the manifest keeps what it knew of it, so a later run tries again: the user
// can still work on the copy as it is.
std::vector<std::string> refresh(const fs::path& shipped, const fs::path& copy) {
    const InstallManifest before = readManifest(copy);
    InstallManifest after;
    std::vector<std::string> notes;
    for (fs::recursive_directory_iterator it(shipped), end; it != end; ++it) {
        if (!it->is_regular_file()) continue;
        const std::string name = it->path().lexically_relative(shipped).generic_string();
        const std::optional<std::uint64_t> shippedHash = fileHash(it->path());
        if (!shippedHash) throw std::runtime_error("cannot read the shipped file " + it->path().string());
        const fs::path copyFile = copy / name;
        const auto known = before.find(name);
        std::error_code error;
        const std::optional<std::uint64_t> copyHash = fs::exists(copyFile, error) ? fileHash(copyFile) : std::nullopt;
        const bool userChanged = copyHash && *copyHash != *shippedHash &&
                                 (known == before.end() || known->second.kept || known->second.hash != *copyHash);
        if (userChanged) {
            // Named once for each shipped version it holds back.
            if (known == before.end() || !known->second.kept || known->second.hash != *shippedHash)
                notes.push_back(copyFile.string() + " was changed here and is kept; the shipped " + it->path().string() +
                                " did not replace it");
            after[name] = {*shippedHash, true};
            continue;
        }
        if (copyHash != shippedHash) {
            try {
                replaceFrom(it->path(), copyFile);
            } catch (const std::runtime_error& failure) {
                notes.push_back(stayingAsItIs(failure));
                if (known != before.end()) after[name] = known->second;
                continue;
            }
        }
        after[name] = {*shippedHash, false};
    }
    try {
        if (after != before) writeManifest(copy, after);
    } catch (const std::runtime_error& failure) {
        notes.push_back(stayingAsItIs(failure));
    }
    return notes;
}
}  // namespace

InstallChoice chooseInstallFolder(const std::string& fromOption, const std::string& shipped) {
    if (!fromOption.empty()) return {fromOption, {}};
    if (const char* variable = std::getenv("zentrikToolKits_Dir"); variable && *variable) return {variable, {}};
    const fs::path copy = userDataFolder() / "nxhost" / "install";
    copyOnce(shipped, copy);
    std::vector<std::string> notes = refresh(shipped, copy);
    return {copy.string(), std::move(notes)};
}

}  // namespace nxhost::runner
