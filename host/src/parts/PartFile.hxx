// Part files: our own JSON format with a version field.
#pragma once

#include <memory>
#include <string>

#include "NXOpen/Part.hxx"

namespace nxhost {

constexpr int kPartFileVersion = 1;

// Throws NXOpen::NXException when the file cannot be read or is not a part file of ours.
std::unique_ptr<NXOpen::Part> readPartFile(const std::string& path);
// Writes beside the file and renames it over, so a failed save leaves the old file whole.
void writePartFile(NXOpen::BasePart& part, const std::string& path);
// While a section saves itself: the path of the file being written (which is not the part's own
// path under SaveAs or a clone). Empty outside writePartFile.
const std::string& savingPartFilePath();

}  // namespace nxhost
