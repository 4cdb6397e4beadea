#include "NXOpen/BasePart.hxx"

#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"
#include "parts/PartContents.hxx"
#include "parts/PartFile.hxx"

namespace NXOpen {

BasePart::BasePart(std::string fullPath, Units units)
    : fullPath_(std::move(fullPath)), units_(units), contents_(std::make_unique<nxhost::PartContents>(*this)) {}

BasePart::~BasePart() = default;

NXString BasePart::Leaf() const {
    std::string leaf = fullPath_.substr(fullPath_.find_last_of('/') + 1);
    std::size_t dot = leaf.find_last_of('.');
    if (dot != std::string::npos && dot > 0) leaf.erase(dot);
    return NXString(leaf);
}

void BasePart::Save() {
    nxhost::faultPoint("BasePart::Save");
    nxhost::writePartFile(*this, fullPath_);
    modified_ = false;
    nxhost::recordEvent({nxhost::EventKind::PartSaved, "", fullPath_, 0});
}

void BasePart::SaveAs(const NXString& newFullPath) {
    nxhost::faultPoint("BasePart::SaveAs");
    nxhost::writePartFile(*this, newFullPath.str());
    fullPath_ = newFullPath.str();
    modified_ = false;
    nxhost::recordEvent({nxhost::EventKind::PartSaved, "", fullPath_, 0});
}

}  // namespace NXOpen
