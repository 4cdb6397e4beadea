// The parts a save left unsaved, with why. The caller deletes it.
#pragma once

#include <string>
#include <vector>

#include "NXOpen/NXString.hxx"

namespace NXOpen {

class PartSaveStatus {
public:
    struct Unsaved {
        std::string fileName;  // the file that was to be written
        std::string reason;    // the host's failure text
    };

    // Host side: made by the calls that save parts.
    explicit PartSaveStatus(std::vector<Unsaved> unsaved) : unsaved_(std::move(unsaved)) {}
    PartSaveStatus(const PartSaveStatus&) = delete;
    PartSaveStatus& operator=(const PartSaveStatus&) = delete;

    int NumberUnsavedParts() const { return static_cast<int>(unsaved_.size()); }
    // index from 0 to NumberUnsavedParts() - 1; other indexes throw NXException.
    NXString GetPartName(int index) const;
    NXString GetStatusDescription(int index) const;

private:
    const Unsaved& at(int index) const;
    std::vector<Unsaved> unsaved_;
};

}  // namespace NXOpen
