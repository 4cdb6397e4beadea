/*
 * Holds the flock-based lock of a part file by keeping its descriptor open. A read-only state
 * stands in for a file another session locked.
 */
#include "parts/PartFileLock.hxx"

#include <sys/file.h>

#include <cerrno>

namespace nxhost {

PartFileLock PartFileLock::holding(UniqueDescriptor file) {
    PartFileLock lock;
    lock.file_ = std::move(file);
    return lock;
}

PartFileLock PartFileLock::readOnly() {
    PartFileLock lock;
    lock.readOnly_ = true;
    return lock;
}

bool PartFileLock::tryLock(int descriptor) {
    int result = 0;
    do result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    // A failure other than EWOULDBLOCK counts as success, so a file system without locks never
    // turns a file read-only.
    return result == 0 || errno != EWOULDBLOCK;
}

bool PartFileLock::covers(const struct stat& file) const {
    struct stat held {};
    // A lock that holds no file covers nothing.
    return file_ && ::fstat(file_.get(), &held) == 0 && held.st_dev == file.st_dev && held.st_ino == file.st_ino;
}

}  // namespace nxhost
