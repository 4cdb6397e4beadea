// Conditions of the file system a test sets up for as long as an object lives: a file or folder
// that cannot change, a folder without write permission, a limit on the size of written files.
#pragma once

#include <sys/resource.h>

#include <string>

namespace nxhost::testing {

// Makes a file or folder unchangeable even for the super-user (the immutable flag).
class ScopedImmutable {
public:
    explicit ScopedImmutable(const std::string& path);
    ~ScopedImmutable();
    ScopedImmutable(const ScopedImmutable&) = delete;
    ScopedImmutable& operator=(const ScopedImmutable&) = delete;
    // False where the file system or the user's rights do not allow the flag.
    bool applied() const { return applied_; }

private:
    int descriptor_;
    bool applied_ = false;
};

// Write permission taken from a folder (which does not stop the super-user).
class ScopedReadOnlyFolder {
public:
    explicit ScopedReadOnlyFolder(std::string path);
    ~ScopedReadOnlyFolder();
    ScopedReadOnlyFolder(const ScopedReadOnlyFolder&) = delete;
    ScopedReadOnlyFolder& operator=(const ScopedReadOnlyFolder&) = delete;

private:
    std::string path_;
};

// A folder that takes no new file, for any user: without write permission for others, immutable
// for the super-user. unchangeable() is false where neither could be arranged.
class ScopedFolderWithoutNewFiles {
public:
    explicit ScopedFolderWithoutNewFiles(const std::string& path);
    bool unchangeable() const;

private:
    ScopedReadOnlyFolder readOnly_;
    ScopedImmutable immutable_;
};

// Files this process writes may not grow beyond the given size; a write past it fails.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace nxhost::testing
