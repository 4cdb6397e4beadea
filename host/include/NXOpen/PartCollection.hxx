#pragma once

#include <vector>

#include "NXOpen/NXString.hxx"
#include "NXOpen/Part.hxx"

namespace NXOpen {

class PartCollection {
public:
    Part* Work() const;
    BasePart* Display() const;
    void SetWork(Part* part);
    void SetDisplay(Part* part);

    // Opens a part file (or returns the part when it is already open); throws NXException when the
    // file is missing or not a part file.
    BasePart* Open(const NXString& fullPath);
    // Creates a new, empty part and makes it the work and display part. The file is written on Save.
    Part* NewDisplay(const NXString& fullPath, BasePart::Units units);
    // Closes a part: it is removed from the session and its tag dies.
    void Close(BasePart* part);
    // Looks an open part up by its full path; null when it is not open.
    BasePart* FindObject(const NXString& fullPath) const;
    std::vector<BasePart*> ToArray() const;
};

}  // namespace NXOpen
