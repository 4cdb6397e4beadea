#include "platform/install_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/UniqueDescriptor.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"

namespace platform {

namespace {

using nxhost::UniqueDescriptor;

void refuse(const std::string& path, const std::string& why) {
    nxhost::recordEvent({nxhost::EventKind::FileRefused, path, why});
}

void refuseUnreadable(const std::string& path, int error) { refuse(path, "cannot be read (" + std::string(std::strerror(error)) + ")"); }

// The open file when it is a regular file the host may read; an empty descriptor otherwise, the
// refusal recorded unless nothing is there.
UniqueDescriptor openRegularFile(const std::string& path) {
    // A fault point stands for a file the system will not open (no read permission): its status is
    // taken as the system's error number.
    if (const int fault = nxhost::takeFault("readInstallFile")) {
        refuseUnreadable(path, fault);
        return {};
    }
    // Not blocking: opening a pipe would otherwise wait for a writer that never comes.
    UniqueDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file) {
        const int error = errno;
        if (error != ENOENT && error != ENOTDIR) refuseUnreadable(path, error);
        return {};
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        refuseUnreadable(path, errno);
        return {};
    }
    if (!S_ISREG(info.st_mode)) {
        refuse(path, "not a regular file");
        return {};
    }
    return file;
}

}  // namespace

std::optional<std::string> readInstallFile(const std::string& path) {
    const UniqueDescriptor file = openRegularFile(path);
    if (!file) return std::nullopt;
    std::string bytes;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            refuseUnreadable(path, errno);
            return std::nullopt;
        }
        if (count == 0) return bytes;
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

bool installFileReadable(const std::string& path) { return static_cast<bool>(openRegularFile(path)); }

}  // namespace platform
