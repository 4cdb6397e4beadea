#include "parts/PartFileBytes.hxx"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "NXOpen/NXException.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"
#include "uf/uf_part.h"

namespace nxhost {

namespace {
namespace fs = std::filesystem;

// A save meets files other programs made; following a loop of links must end.
constexpr int kMostLinkHops = 40;
// A part replaced while it was being opened is opened again, a few times at most.
constexpr int kMostOpenAttempts = 8;

[[noreturn]] void refuseOpen(const std::string& path, const std::string& why, int code = UF_PART_err_bad_file) {
    // A missing file is an answer, not a file the host turned down.
    if (code != UF_PART_err_file_not_found) recordEvent({EventKind::FileRefused, path, why});
    throw NXOpen::NXException(code, "Cannot open part " + path + ": " + why);
}

[[noreturn]] void refuseSave(const std::string& path, const std::string& why) {
    throw NXOpen::NXException(UF_PART_err_bad_file, "Cannot save part " + path + ": " + why);
}

std::string systemReason(int error) { return std::strerror(error); }

std::string sizeText(std::uint64_t bytes) { return std::to_string(bytes) + " bytes"; }

// What a file that is no regular file is, for the refusal.
std::string notRegularReason(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return "it is a folder, not a part file";
    return "it is not a regular file (a device, pipe or socket)";
}

// The file a path finally names when its links are followed; the path itself when it is no link
// (also when nothing is there yet, so a save creates it).
std::string linkTarget(const std::string& path) {
    fs::path current = path;
    for (int hop = 0; hop < kMostLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current.string();
        std::error_code error;
        const fs::path target = fs::read_symlink(current, error);
        if (error) refuseSave(path, "its symbolic link cannot be read (" + error.message() + ")");
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    refuseSave(path, "its symbolic links form a loop");
}

// Reads the rest of an open file; false when it holds more than the limit.
bool readAll(int descriptor, std::string& text, const std::string& path) {
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) refuseOpen(path, "the file cannot be read (" + systemReason(errno) + ")");
        if (count == 0) return true;
        if (text.size() + static_cast<std::size_t>(count) > kPartFileByteLimit) return false;
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

bool writeAll(int descriptor, const std::string& text) {
    const char* next = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// The permission bits a new file gets. The host is single-threaded, so reading the mask by
// setting it back at once races with nobody.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The temporary file of one save, removed unless it was renamed over the target.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& folder) {
        std::string pattern = folder + "/.nxhost-save-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        file_ = UniqueDescriptor(::mkostemp(name.data(), O_CLOEXEC));
        if (file_) path_ = name.data();
    }
    ~TemporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const UniqueDescriptor& file() const { return file_; }
    const std::string& path() const { return path_; }
    // After the rename the name is the target's: nothing is left to remove.
    UniqueDescriptor renamed() {
        path_.clear();
        return std::move(file_);
    }

private:
    UniqueDescriptor file_;
    std::string path_;
};

void syncFolder(const std::string& folder) {
    // The rename is done; making the folder entry durable is the last step and the save stands
    // even where the file system cannot sync a folder.
    UniqueDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory) ::fsync(directory.get());
}
}  // namespace

PartFileBytes readPartFileBytes(const std::string& path) {
    for (int attempt = 1;; ++attempt) {
        // Not blocking: opening a pipe would otherwise wait for a writer that never comes.
        UniqueDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (!file) {
            const int error = errno;
            if (error == ENOENT || error == ENOTDIR) refuseOpen(path, "file not found", UF_PART_err_file_not_found);
            refuseOpen(path, "the file cannot be opened (" + systemReason(error) + ")");
        }
        // Another program may act between the open and the lock.
        faultPoint("readPartFileBytes");
        struct stat info {};
        if (::fstat(file.get(), &info) != 0) refuseOpen(path, "the file cannot be read (" + systemReason(errno) + ")");
        if (!S_ISREG(info.st_mode)) refuseOpen(path, notRegularReason(info));
        if (static_cast<std::uint64_t>(info.st_size) > kPartFileByteLimit)
            refuseOpen(path, "the file has " + sizeText(static_cast<std::uint64_t>(info.st_size)) + ", more than the " +
                                 sizeText(kPartFileByteLimit) + " a part file may have");

        const bool locked = PartFileLock::tryLock(file.get());
        if (locked) {
            // A save of another session may have renamed a new file over the path after it was
            // opened: the lock on the old file guards nothing, so the new one is opened instead.
            struct stat now {};
            const bool replaced =
                ::stat(path.c_str(), &now) != 0 || now.st_dev != info.st_dev || now.st_ino != info.st_ino;
            if (replaced && attempt < kMostOpenAttempts) continue;
            if (replaced) refuseOpen(path, "the file keeps being replaced while it is opened");
        }
        PartFileBytes bytes;
        // The size known, the text grows once (a file may still grow while it is read).
        bytes.text.reserve(static_cast<std::size_t>(info.st_size));
        if (!readAll(file.get(), bytes.text, path))
            refuseOpen(path, "the file has more than the " + sizeText(kPartFileByteLimit) + " a part file may have");
        bytes.lock = locked ? PartFileLock::holding(std::move(file)) : PartFileLock::readOnly();
        return bytes;
    }
}

PartFileLock replacePartFileBytes(const std::string& path, const std::string& text, const PartFileLock& own) {
    const std::string target = linkTarget(path);
    mode_t mode = 0;
    // The lock of a file this session did not load, held while it is replaced.
    UniqueDescriptor guard;
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) refuseSave(path, notRegularReason(existing));
        // Checked by the bits, not by trying to write: a session running as root could write anyway.
        if ((existing.st_mode & S_IWUSR) == 0) refuseSave(path, "the file is read-only");
        if (!own.covers(existing)) {
            guard = UniqueDescriptor(::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
            if (guard && !PartFileLock::tryLock(guard.get())) refuseSave(path, "another session has the part open");
        }
        mode = existing.st_mode & 07777;
    } else if (errno == ENOENT) {
        mode = newFileMode();
    } else {
        refuseSave(path, "the file cannot be reached (" + systemReason(errno) + ")");
    }

    const std::string folder = fs::path(target).parent_path().string();
    TemporaryFile temporary(folder.empty() ? "." : folder);
    if (!temporary.file()) refuseSave(path, "no file can be made in its folder (" + systemReason(errno) + ")");
    // Locked before anyone can open it under the part's name.
    PartFileLock::tryLock(temporary.file().get());
    if (::fchmod(temporary.file().get(), mode) != 0 || !writeAll(temporary.file().get(), text) ||
        ::fsync(temporary.file().get()) != 0)
        refuseSave(path, "the file cannot be written (" + systemReason(errno) + ")");
    if (std::rename(temporary.path().c_str(), target.c_str()) != 0)
        refuseSave(path, "the file cannot be replaced (" + systemReason(errno) + ")");
    UniqueDescriptor saved = temporary.renamed();
    syncFolder(folder.empty() ? "." : folder);
    return PartFileLock::holding(std::move(saved));
}

}  // namespace nxhost
