/*
 * Holds a part's path, units, contents and file lock, and writes the part to its file. Save
 * refuses a part opened read-only and writes in place. SaveAs writes to a new normalised path; it
 * reports a failed write in the returned PartSaveStatus instead of throwing, and only on success
 * takes the new path and reports any rename. Both clear the modified flag and record a PartSaved
 * event.
 */
#include "NXOpen/BasePart.hxx"

#include "NXOpen/NXException.hxx"
#include "NXOpen/PartSaveStatus.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"
#include "parts/PartContents.hxx"
#include "parts/PartFile.hxx"
#include "parts/PartFileLock.hxx"
#include "parts/PartLoading.hxx"
#include "parts/PartRenaming.hxx"
#include "uf/uf.h"
#include "uf/uf_part.h"

namespace NXOpen {

BasePart::BasePart(std::string fullPath, Units units)
    : fullPath_(std::move(fullPath)),
      units_(units),
      contents_(std::make_unique<nxhost::PartContents>(*this)),
      fileLock_(std::make_unique<nxhost::PartFileLock>()) {}

BasePart::~BasePart() = default;

NXString BasePart::Leaf() const {
    // With no slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is kept;
    // /parts/bracket.prt gives bracket.prt here.
    std::string leaf = fullPath_.substr(fullPath_.find_last_of('/') + 1);
    std::size_t dot = leaf.find_last_of('.');
    // Only the last extension goes, and a leading dot as in .prt is not taken for one.
    if (dot != std::string::npos && dot > 0) leaf.erase(dot);
    return NXString(leaf);
}

void BasePart::Save() {
    nxhost::faultPoint("BasePart::Save");
    // Another session held the file when this one loaded it and may have saved it since: writing
    // this session's copy over it would lose that work.
    if (fileLock_->isReadOnly())
        throw NXException(UF_PART_err_bad_file, "Cannot save part " + fullPath_ +
                                                    ": it was opened read-only, because another session has it open");
    *fileLock_ = nxhost::writePartFile(*this, fullPath_);
    modified_ = false;
    nxhost::recordEvent({nxhost::EventKind::PartSaved, "", fullPath_, 0});
}

PartSaveStatus* BasePart::SaveAs(const NXString& newFullPath) {
    nxhost::faultPoint("BasePart::SaveAs");
    const std::string path = nxhost::normalPartPath(newFullPath.str());
    try {
        *fileLock_ = nxhost::writePartFile(*this, path);
    } catch (const NXException& error) {
        // On failure the part keeps its old path and modified flag.
        return new PartSaveStatus({{path, error.what()}});
    }
    const std::string oldPath = fullPath_;
    fullPath_ = path;
    modified_ = false;
    nxhost::recordEvent({nxhost::EventKind::PartSaved, "", fullPath_, 0});
    // The rename is reported only when the normalised path actually changed.
    if (oldPath != path) nxhost::partRenamed(*this, oldPath);
    return new PartSaveStatus({});
}

NXString PartSaveStatus::GetPartName(int index) const { return NXString(at(index).fileName); }
NXString PartSaveStatus::GetStatusDescription(int index) const { return NXString(at(index).reason); }

const PartSaveStatus::Unsaved& PartSaveStatus::at(int index) const {
    // Indexes run from 0 to NumberUnsavedParts() - 1; anything else throws with error 1.
    if (index < 0 || index >= NumberUnsavedParts())
        throw NXException(UF_err_bad_parameter_number_1, "No unsaved part has the index " + std::to_string(index));
    return unsaved_[static_cast<std::size_t>(index)];
}

}  // namespace NXOpen
