// The advisory lock a session holds on the file of every part it has loaded. Another session that
// loads the same file cannot take it, so it gets the part read-only and its saves are refused: two
// sessions never write one part over each other. The lock belongs to an open descriptor of the
// file (flock), so this object keeps the file open as long as the part is loaded.
#pragma once

#include <sys/stat.h>

#include "core/UniqueDescriptor.hxx"

namespace nxhost {

class PartFileLock {
public:
    // No file: a part made in this session that was not saved yet.
    PartFileLock() = default;
    // Takes over the open file, whose lock this session holds.
    static PartFileLock holding(UniqueDescriptor file);
    // A part loaded while another session held its file.
    static PartFileLock readOnly();

    // Takes the exclusive lock of an open file without waiting. False when another session holds
    // it; true also where the file system keeps no locks, so such files stay writable.
    static bool tryLock(int descriptor);

    bool isReadOnly() const { return readOnly_; }
    // Whether this is the lock on that file (same device and inode).
    bool covers(const struct stat& file) const;

private:
    UniqueDescriptor file_;
    bool readOnly_ = false;
};

}  // namespace nxhost
