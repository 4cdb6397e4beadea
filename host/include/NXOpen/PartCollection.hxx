#pragma once

#include <vector>

#include "NXOpen/NXString.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartLoadStatus.hxx"

namespace NXOpen {

class FileNew;

class PartCollection {
public:
    // New part-file settings; the caller destroys them, or hands them to a builder that does.
    NXOpen::FileNew* FileNew();
    Part* Work() const;
    Part* Display() const;
    void SetWork(Part* part);
    void SetDisplay(Part* part);

    // Opens a part file (or returns the part when it is already open) with the parts it needs (the
    // components of an assembly, found relative to its folder); throws NXException when the file
    // itself is missing or not a part file. Paths are kept absolute and normalised. The overload
    // with a load status hands the caller a new status that lists the parts that could not be
    // loaded; a null loadStatus discards it.
    BasePart* Open(const NXString& fullPath);
    BasePart* Open(const NXString& fullPath, PartLoadStatus** loadStatus);
    // Opens as Open does and makes the part the display and work part.
    BasePart* OpenDisplay(const NXString& fullPath, PartLoadStatus** loadStatus);
    // Creates a new, empty part and makes it the work and display part. The file is written on Save.
    Part* NewDisplay(const NXString& fullPath, BasePart::Units units);
    // Closes a part: it is removed from the session and its tag dies.
    void Close(BasePart* part);
    // Looks an open part up by its full path; null when it is not open.
    BasePart* FindObject(const NXString& fullPath) const;
    std::vector<BasePart*> ToArray() const;
};

}  // namespace NXOpen
