#include "common/ReplacementFile.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zentrik {

ReplacementFile::ReplacementFile(std::string target) : target_(std::move(target)) {
    // Beside the target, so the final rename stays within one file system and is atomic.
    std::string pattern = target_ + "_tmpXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    descriptor_ = ::mkstemp(name.data());
    if (descriptor_ >= 0) temporaryPath_ = name.data();
}

ReplacementFile::~ReplacementFile() { discard(); }

void ReplacementFile::discard() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    if (!temporaryPath_.empty()) ::unlink(temporaryPath_.c_str());
    temporaryPath_.clear();
}

bool ReplacementFile::write(const std::string& bytes) {
    if (descriptor_ < 0) return false;
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor_, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ReplacementFile::commit(const struct stat& original) {
    const struct timespec times[2] = {original.st_atim, original.st_mtim};
    return finish(original.st_mode & 07777, times);
}

bool ReplacementFile::commit() {
    struct stat existing {};
    if (::stat(target_.c_str(), &existing) == 0) return finish(existing.st_mode & 07777, nullptr);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return finish(0666 & ~mask, nullptr);
}

bool ReplacementFile::finish(mode_t mode, const struct timespec* times) {
    if (descriptor_ < 0) return false;
    // Times last among the changes to the content: a later write would move them again.
    const bool ready = ::fchmod(descriptor_, mode) == 0 && ::fsync(descriptor_) == 0 &&
                       (times == nullptr || ::futimens(descriptor_, times) == 0);
    const bool closed = ::close(descriptor_) == 0;
    descriptor_ = -1;
    if (!ready || !closed || std::rename(temporaryPath_.c_str(), target_.c_str()) != 0) {
        discard();
        return false;
    }
    temporaryPath_.clear();
    return true;
}

bool writeFileAtomically(const std::string& path, const std::string& content) {
    ReplacementFile replacement(path);
    return replacement.write(content) && replacement.commit();
}

}  // namespace zentrik
