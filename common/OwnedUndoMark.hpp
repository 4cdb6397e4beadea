// An undo mark a command sets for its own bookkeeping: deleted again however the command leaves,
// so a refusal or a failure never leaves it in the user's undo list.
#pragma once

#include "NXOpen/Session.hxx"

namespace zentrik {

class OwnedUndoMark {
public:
    OwnedUndoMark(NXOpen::Session* session, NXOpen::Session::MarkVisibility visibility, const char* name);
    ~OwnedUndoMark();
    OwnedUndoMark(const OwnedUndoMark&) = delete;
    OwnedUndoMark& operator=(const OwnedUndoMark&) = delete;

    NXOpen::Session::UndoMarkId id() const { return mark_; }
    // Deletes the mark now; later calls, and the destructor, do nothing. A mark the host already
    // dropped counts as deleted; another failure of the host is thrown.
    void remove();
    // Leaves the mark in the user's undo list: later calls of remove, and the destructor, do nothing.
    void keep() { owned_ = false; }

private:
    NXOpen::Session* session_;
    NXOpen::Session::UndoMarkId mark_;
    bool owned_ = true;
};

}  // namespace zentrik
