#include "NXOpen/BasePart.hxx"

#include "NXOpen/NXException.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"
#include "parts/PartContents.hxx"
#include "parts/PartFile.hxx"
#include "parts/PartFileLock.hxx"
#include "uf/uf_part.h"

namespace NXOpen {

BasePart::BasePart(std::string fullPath, Units units)
    : fullPath_(std::move(fullPath)),
      units_(units),
      contents_(std::make_unique<nxhost::PartContents>(*this)),
      fileLock_(std::make_unique<nxhost::PartFileLock>()) {}

BasePart::~BasePart() = default;

NXString BasePart::Leaf() const {
    std::string leaf = fullPath_.substr(fullPath_.find_last_of('/') + 1);
    std::size_t dot = leaf.find_last_of('.');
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

void BasePart::SaveAs(const NXString& newFullPath) {
    nxhost::faultPoint("BasePart::SaveAs");
    *fileLock_ = nxhost::writePartFile(*this, newFullPath.str());
    fullPath_ = newFullPath.str();
    modified_ = false;
    nxhost::recordEvent({nxhost::EventKind::PartSaved, "", fullPath_, 0});
}

}  // namespace NXOpen
