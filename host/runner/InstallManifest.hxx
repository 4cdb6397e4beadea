// The record kept in the user's copy of the install folder of what was shipped into it: for each
// shipped file (by its path inside the folder) the hash of the shipped bytes, and whether the copy
// holds them or the user's own changed file was kept in their place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace nxhost::runner {

struct ManifestEntry {
    std::uint64_t hash = 0;  // of the shipped bytes
    bool kept = false;       // the copy holds the user's changed file, not these bytes

    friend bool operator==(const ManifestEntry& a, const ManifestEntry& b) { return a.hash == b.hash && a.kept == b.kept; }
    friend bool operator!=(const ManifestEntry& a, const ManifestEntry& b) { return !(a == b); }
};

using InstallManifest = std::map<std::string, ManifestEntry>;

// The hash of a file's bytes (64-bit FNV-1a; it tells changed files from unchanged ones); nothing
// when the file cannot be read.
std::optional<std::uint64_t> fileHash(const std::filesystem::path& file);

// The manifest of the folder; empty for a folder that has none (a copy made before there was one)
// or whose manifest is damaged, so that every file is looked at afresh.
InstallManifest readManifest(const std::filesystem::path& folder);
// Writes the manifest beside its place and renames it there, so a reader never sees half of one.
// Throws std::runtime_error when it cannot be written.
void writeManifest(const std::filesystem::path& folder, const InstallManifest& manifest);

}  // namespace nxhost::runner
