#include "common/OwnedUndoMark.hpp"

#include "NXOpen/NXException.hxx"

namespace zentrik {

OwnedUndoMark::OwnedUndoMark(NXOpen::Session* session, NXOpen::Session::MarkVisibility visibility, const char* name)
    : session_(session), mark_(session->SetUndoMark(visibility, NXOpen::NXString(name, NXOpen::NXString::ModeLocale))) {}

OwnedUndoMark::~OwnedUndoMark() {
    try {
        remove();
    } catch (...) {
        // Nothing may leave a destructor; the host keeps a mark it could not delete.
    }
}

void OwnedUndoMark::remove() {
    if (!owned_) return;
    owned_ = false;
    try {
        session_->DeleteUndoMark(mark_, nullptr);
    } catch (const NXOpen::NXException&) {
        // Already gone: nothing of ours is left to remove.
    }
}

}  // namespace zentrik
