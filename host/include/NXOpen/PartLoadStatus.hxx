// The parts that could not be loaded when a part or an assembly was opened. The caller deletes it.
#pragma once

#include <string>
#include <vector>

#include "NXOpen/NXString.hxx"

namespace NXOpen {

class PartLoadStatus {
public:
    struct Unloaded {
        std::string fileName;  // full path
        int status;            // UF_PART_err_* code
        std::string reason;    // host side: the message of the failed load, naming the file and the cause
    };

    // Host side: made by the calls that load parts.
    explicit PartLoadStatus(std::vector<Unloaded> unloaded) : unloaded_(std::move(unloaded)) {}
    PartLoadStatus(const PartLoadStatus&) = delete;
    PartLoadStatus& operator=(const PartLoadStatus&) = delete;

    int NumberUnloadedParts() const { return static_cast<int>(unloaded_.size()); }
    // index from 0 to NumberUnloadedParts() - 1; other indexes throw NXException.
    NXString GetPartName(int index) const;
    int GetStatus(int index) const;
    // The host's failure text of the status.
    NXString GetStatusDescription(int index) const;
    // Host side, for the runner: the message of that failed load, naming the file and the cause.
    const std::string& FailureReason(int index) const { return at(index).reason; }

private:
    const Unloaded& at(int index) const;
    std::vector<Unloaded> unloaded_;
};

}  // namespace NXOpen
