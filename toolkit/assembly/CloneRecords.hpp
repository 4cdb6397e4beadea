// The records the clone calls fill with host memory: their lists go back to the host exactly
// once, and the record is left empty so a second release or report finds nothing to free.
#pragma once

#include "uf/uf_clone.h"
#include "uf/uf_part.h"

namespace zentrik {

void releaseLoadStatus(UF_PART_load_status_t& status);
void releaseNamingFailures(UF_CLONE_naming_failures_t& failures);

// Releases a record when the scope ends, whatever way it ends.
class LoadStatusScope {
public:
    explicit LoadStatusScope(UF_PART_load_status_t& status) : status_(status) {}
    ~LoadStatusScope() { releaseLoadStatus(status_); }
    LoadStatusScope(const LoadStatusScope&) = delete;
    LoadStatusScope& operator=(const LoadStatusScope&) = delete;

private:
    UF_PART_load_status_t& status_;
};

class NamingFailuresScope {
public:
    explicit NamingFailuresScope(UF_CLONE_naming_failures_t& failures) : failures_(failures) {}
    ~NamingFailuresScope() { releaseNamingFailures(failures_); }
    NamingFailuresScope(const NamingFailuresScope&) = delete;
    NamingFailuresScope& operator=(const NamingFailuresScope&) = delete;

private:
    UF_CLONE_naming_failures_t& failures_;
};

}  // namespace zentrik
