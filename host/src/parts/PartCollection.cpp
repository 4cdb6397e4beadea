/*
 * Serves the session's open parts and its work and display parts, all held in the shared host
 * state: state().parts owns each open part, while work and display are plain pointers into it.
 * Opening goes through a PartLoad, which also fills the optional load status. NewDisplay creates a
 * part in memory only. Close removes a part and clears any pointer to it.
 */
#include "NXOpen/PartCollection.hxx"

#include <algorithm>

#include "NXOpen/NXException.hxx"
#include "core/HostState.hxx"
#include "parts/PartFile.hxx"
#include "parts/PartLoading.hxx"

namespace NXOpen {

Part* PartCollection::Work() const { return nxhost::state().work; }
Part* PartCollection::Display() const { return nxhost::state().display; }

// Unlike SetDisplay, this leaves the display part as it is.
void PartCollection::SetWork(Part* part) { nxhost::state().work = part; }

void PartCollection::SetDisplay(Part* part) {
    // A new display part is also the work part, as in the host.
    nxhost::state().display = part;
    nxhost::state().work = part;
}

BasePart* PartCollection::FindObject(const NXString& fullPath) const {
    // The path is normalised first, so two spellings of one path find the same part.
    const std::string path = nxhost::normalPartPath(fullPath.str());
    for (const auto& part : nxhost::state().parts)
        if (part->fullPath_ == path) return part.get();
    return nullptr;
}

BasePart* PartCollection::Open(const NXString& fullPath) { return Open(fullPath, nullptr); }

BasePart* PartCollection::Open(const NXString& fullPath, PartLoadStatus** loadStatus) {
    nxhost::faultPoint("PartCollection::Open");
    // Nulled first, so a call that throws leaves no stale status behind.
    if (loadStatus) *loadStatus = nullptr;
    nxhost::PartLoad load;
    BasePart& part = load.open(fullPath.str());
    if (loadStatus) *loadStatus = load.makeStatus();
    return &part;
}

BasePart* PartCollection::OpenDisplay(const NXString& fullPath, PartLoadStatus** loadStatus) {
    nxhost::faultPoint("PartCollection::OpenDisplay");
    if (loadStatus) *loadStatus = nullptr;
    nxhost::PartLoad load;
    BasePart& part = load.open(fullPath.str());
    auto* displayable = dynamic_cast<Part*>(&part);
    // Thrown before SetDisplay, so the display and work parts stay unchanged.
    if (displayable == nullptr) throw NXException(1024, "The part " + part.fullPath_ + " cannot be displayed");
    SetDisplay(displayable);
    if (loadStatus) *loadStatus = load.makeStatus();
    return &part;
}

Part* PartCollection::NewDisplay(const NXString& fullPath, BasePart::Units units) {
    nxhost::faultPoint("PartCollection::NewDisplay");
    if (FindObject(fullPath)) throw NXException(1021, "A part named " + fullPath.str() + " is already open");
    auto part = std::make_unique<Part>(nxhost::normalPartPath(fullPath.str()), units);
    // A new part has no file yet, so it starts out marked modified.
    part->MarkModified();
    Part* raw = part.get();
    nxhost::state().parts.push_back(std::move(part));
    SetDisplay(raw);
    return raw;
}

void PartCollection::Close(BasePart* part) {
    auto& parts = nxhost::state().parts;
    auto it = std::find_if(parts.begin(), parts.end(), [&](const auto& open) { return open.get() == part; });
    if (it == parts.end()) throw NXException(1022, "The part is not open");
    // Both pointers are cleared and the path is copied before erase destroys the part, which the
    // list owns.
    if (nxhost::state().work == part) nxhost::state().work = nullptr;
    if (nxhost::state().display == part) nxhost::state().display = nullptr;
    std::string path = part->fullPath_;
    parts.erase(it);
    nxhost::recordEvent({nxhost::EventKind::PartClosed, "", path, 0});
}

std::vector<BasePart*> PartCollection::ToArray() const {
    std::vector<BasePart*> all;
    for (const auto& part : nxhost::state().parts) all.push_back(part.get());
    return all;
}

}  // namespace NXOpen
