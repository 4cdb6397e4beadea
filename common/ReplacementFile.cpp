#include "common/ReplacementFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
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

namespace {

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

bool writeAllAt(int descriptor, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::pwrite(descriptor, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

InPlaceWriteHook inPlaceWriteHook = nullptr;

// The whole content from the start, or nothing when it cannot be read.
bool readAll(int descriptor, std::string& bytes) {
    bytes.clear();
    char buffer[65536];
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(descriptor, buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        bytes.append(buffer, static_cast<std::size_t>(got));
        offset += got;
    }
}

bool replaceContent(int descriptor, const std::string& content) {
    return writeAllAt(descriptor, content) && ::ftruncate(descriptor, static_cast<off_t>(content.size())) == 0 &&
           ::fsync(descriptor) == 0;
}

// For a file whose folder takes no new file: the content is written over the old one, made
// durable and read back. Any failure writes the old content back, so the file ends as it was or as
// asked, never half of each (short of the old content itself failing to go back).
bool writeInPlace(const std::string& path, const std::string& content, int extraFlags) {
    const Descriptor file(::open(path.c_str(), O_RDWR | O_CLOEXEC | extraFlags, 0666));
    if (file.get() < 0) return false;
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return false;
    std::string old;
    if (!readAll(file.get(), old)) return false;
    std::string check;
    if (replaceContent(file.get(), content)) {
        if (inPlaceWriteHook != nullptr) inPlaceWriteHook(file.get());
        if (readAll(file.get(), check) && check == content) return true;
    }
    replaceContent(file.get(), old);
    return false;
}

}  // namespace

void setInPlaceWriteHook(InPlaceWriteHook hook) { inPlaceWriteHook = hook; }

bool writeFileAtomically(const std::string& path, const std::string& content) {
    // A symbolic link stays a link: the file it leads to gets the content. Renaming over the link
    // would replace the link itself and leave its target with the old content.
    std::string target = path;
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode)) {
        const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
        // A link to a file that does not exist yet: writing through it makes that file.
        if (!resolved) return writeInPlace(path, content, O_CREAT);
        target = resolved.get();
    }
    ReplacementFile replacement(target);
    // No new file can be made beside the target (a folder that takes none, a name at the length
    // limit): the file itself may still be writable.
    if (!replacement.isOpen()) return writeInPlace(target, content, 0);
    return replacement.write(content) && replacement.commit();
}

}  // namespace zentrik
