// The bytes of part files as they are read from disk and written back. Every file a part names is
// treated as hostile: only regular files are read, up to a size limit, and a save replaces the
// file in one step, so a reader sees the old part or the new one, never a mix.
#pragma once

#include <cstdint>
#include <string>

#include "parts/PartFileLock.hxx"

namespace nxhost {

// Far above any part this host makes (body text included); a larger file is refused before it is read.
constexpr std::uint64_t kPartFileByteLimit = 256ull * 1024 * 1024;

struct PartFileBytes {
    std::string text;
    // Held while the part is loaded; read-only when another session holds the file.
    PartFileLock lock;
};

// Throws NXOpen::NXException naming the file when it is missing, a folder, not a regular file,
// larger than the limit or unreadable.
PartFileBytes readPartFileBytes(const std::string& path);

// Replaces the file at path (through symbolic links, at their target) with text, keeping the
// file's permission bits. Refuses, naming path, a target that is a folder or not a regular file,
// a read-only file, and a file another session holds, unless `own` is this session's lock on it.
// Written to a unique temporary file in the target's folder, made durable and renamed over the
// target: a failed save leaves the old file whole and no temporary file behind. Returns the lock
// on the new file.
PartFileLock replacePartFileBytes(const std::string& path, const std::string& text, const PartFileLock& own);

}  // namespace nxhost
