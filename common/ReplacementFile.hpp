// The new content of a file, written beside it under a unique temporary name and renamed over it
// in one step: until commit() succeeds the original stays whole, and a replacement that is given
// up leaves no temporary file behind.
#pragma once

#include <sys/stat.h>

#include <string>

namespace zentrik {

class ReplacementFile {
public:
    explicit ReplacementFile(std::string target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Whether the temporary file could be made.
    bool isOpen() const { return descriptor_ >= 0; }
    // Appends bytes to the new content; false when they could not all be written.
    bool write(const std::string& bytes);
    // Gives the new file the original's permission bits and access and modification times, makes
    // it durable and renames it over the target. False when any step fails; the target is then
    // unchanged and the temporary file is removed.
    bool commit(const struct stat& original);
    // For new content that is not a rewrite of the same file: keeps the target's permission bits
    // when it exists (the usual ones for a new file otherwise) and gives it the current times.
    bool commit();

private:
    void discard();
    bool finish(mode_t mode, const struct timespec* times);

    std::string target_;
    std::string temporaryPath_;
    int descriptor_ = -1;
};

// Replaces path's content whole; false, with the old content kept and no temporary file left, when
// any step fails. A symbolic link is written through (the link stays, its target changes); the
// file's permission bits are kept. When no temporary file can be made beside the file, it is
// rewritten in place, read back to check, and given its old content again on any failure.
bool writeFileAtomically(const std::string& path, const std::string& content);

// Lets a test disturb an in-place rewrite after the write and before it is read back (a device that
// takes a write and keeps something else); it gets the file's descriptor. Null, the default, does
// nothing.
using InPlaceWriteHook = void (*)(int descriptor);
void setInPlaceWriteHook(InPlaceWriteHook hook);

}  // namespace zentrik
