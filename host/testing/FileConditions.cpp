/*
 * Sets up file-system conditions with Linux calls for as long as an object lives, and undoes them
 * in its destructor. ScopedImmutable sets the immutable inode flag through an open descriptor.
 * ScopedFolderWithoutNewFiles pairs that flag with a read-only mode, and ScopedFileSizeLimit
 * lowers RLIMIT_FSIZE.
 */
#include "FileConditions.hxx"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace nxhost::testing {

ScopedImmutable::ScopedImmutable(const std::string& path) : descriptor_(::open(path.c_str(), O_RDONLY)) {
    int flags = 0;
    // The current flags are read first, so adding the immutable bit keeps the others; any failure
    // leaves applied_ false and nothing to undo.
    if (descriptor_ < 0 || ::ioctl(descriptor_, FS_IOC_GETFLAGS, &flags) != 0) return;
    flags |= FS_IMMUTABLE_FL;
    applied_ = ::ioctl(descriptor_, FS_IOC_SETFLAGS, &flags) == 0;
}

ScopedImmutable::~ScopedImmutable() {
    int flags = 0;
    if (applied_ && ::ioctl(descriptor_, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(descriptor_, FS_IOC_SETFLAGS, &flags);
    }
    // The descriptor stays open from construction to here, because clearing the flag needs it.
    if (descriptor_ >= 0) ::close(descriptor_);
}

// Mode 0555 removes write permission for everyone; the destructor sets 0755, which gives the owner
// write permission again.
ScopedReadOnlyFolder::ScopedReadOnlyFolder(std::string path) : path_(std::move(path)) { ::chmod(path_.c_str(), 0555); }
ScopedReadOnlyFolder::~ScopedReadOnlyFolder() { ::chmod(path_.c_str(), 0755); }

ScopedFolderWithoutNewFiles::ScopedFolderWithoutNewFiles(const std::string& path) : readOnly_(path), immutable_(path) {}

// For a user other than root, the read-only mode is enough; root depends on the immutable flag.
bool ScopedFolderWithoutNewFiles::unchangeable() const { return ::geteuid() != 0 || immutable_.applied(); }

ScopedFileSizeLimit::ScopedFileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
    rlimit limit = previous_;
    // Only the soft limit changes and the hard limit is kept, so the destructor can raise the soft
    // limit back.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}

}  // namespace nxhost::testing
