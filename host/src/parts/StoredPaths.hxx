// How a part file names other files (its components' parts, the sources of its links): relative to
// its own folder, so a project folder can move as a whole.
#pragma once

#include <string>

namespace NXOpen {
class BasePart;
}

namespace nxhost {

// How a part file written to writtenPath names file: relative to the written file's folder, or by
// its absolute path where no relative path leads there.
std::string storedPathOf(const std::string& file, const std::string& writtenPath);
// The file a name read from the part file at ownerPath means: a relative name is taken from that
// file's folder, an absolute one as it stands.
std::string pathFromStored(const std::string& stored, const std::string& ownerPath);
// While a part saves itself: the file being written (not the part's own path under Save As or a
// clone); else the part's own file.
std::string writtenPathOf(const NXOpen::BasePart& part);

}  // namespace nxhost
