// Brackets a stretch of procedural-interface work with UF_initialize and UF_terminate, so that
// every way out of a function (early return, exception) closes what it opened.
#pragma once

#include "uf/uf.h"

namespace zentrik {

class UfSession {
public:
    UfSession() : status_(UF_initialize()) {}
    // Only a successful UF_initialize is matched: the host refuses an unmatched UF_terminate.
    ~UfSession() {
        if (status_ == 0) UF_terminate();
    }
    UfSession(const UfSession&) = delete;
    UfSession& operator=(const UfSession&) = delete;

    // The status UF_initialize returned (0 when the interface is open).
    int status() const { return status_; }

private:
    int status_;
};

}  // namespace zentrik
