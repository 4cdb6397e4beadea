#include "InstallManifest.hxx"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace nxhost::runner {

namespace fs = std::filesystem;

namespace {
constexpr const char* kManifestName = ".nxhost-shipped";
constexpr const char* kShipped = "shipped";
constexpr const char* kKept = "kept";

std::string hexHash(std::uint64_t hash) {
    std::ostringstream text;
    text << std::hex << hash;
    return text.str();
}
}  // namespace

std::optional<std::uint64_t> fileHash(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::uint64_t hash = 14695981039346656037ULL;
    char buffer[8192];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            hash ^= static_cast<unsigned char>(buffer[i]);
            hash *= 1099511628211ULL;
        }
    }
    if (in.bad()) return std::nullopt;
    return hash;
}

// One line a file: "shipped HASH PATH" or "kept HASH PATH"; the path is the rest of the line.
InstallManifest readManifest(const fs::path& folder) {
    InstallManifest manifest;
    std::ifstream in(folder / kManifestName, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string state;
        std::string hash;
        fields >> state >> hash;
        std::string path;
        std::getline(fields >> std::ws, path);
        std::uint64_t value = 0;
        std::size_t used = 0;
        try {
            value = std::stoull(hash, &used, 16);
        } catch (const std::exception&) {
            used = 0;
        }
        if ((state != kShipped && state != kKept) || used == 0 || used != hash.size() || path.empty()) return {};
        manifest[path] = {value, state == kKept};
    }
    return manifest;
}

void writeManifest(const fs::path& folder, const InstallManifest& manifest) {
    const fs::path target = folder / kManifestName;
    const fs::path partial = target.string() + ".writing-" + std::to_string(::getpid());
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        for (const auto& [path, entry] : manifest)
            out << (entry.kept ? kKept : kShipped) << ' ' << hexHash(entry.hash) << ' ' << path << '\n';
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(partial, ignored);
            throw std::runtime_error("cannot write " + target.string());
        }
    }
    std::error_code error;
    fs::rename(partial, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        throw std::runtime_error("cannot write " + target.string() + ": " + error.message());
    }
}

}  // namespace nxhost::runner
