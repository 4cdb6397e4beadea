// Part files: our own JSON format with a version field.
#pragma once

#include <memory>
#include <string>

#include "NXOpen/Part.hxx"
#include "parts/PartFileLock.hxx"

namespace nxhost {

constexpr int kPartFileVersion = 1;

// The part of a file, holding the file's lock (read-only when another session holds it). Throws
// NXOpen::NXException naming the file when it cannot be read or is not a part file of ours.
std::unique_ptr<NXOpen::Part> readPartFile(const std::string& path);
// Writes the part to path in one step, so a failed save leaves the old file whole, and returns the
// lock on the new file. Throws NXOpen::NXException naming the file when it cannot be written. A
// part holding an invalid body is saved, with a warning naming the body.
PartFileLock writePartFile(NXOpen::BasePart& part, const std::string& path);
// While a section saves itself: the path of the file being written (which is not the part's own
// path under SaveAs or a clone). Empty outside writePartFile.
const std::string& savingPartFilePath();

}  // namespace nxhost
