#include "NXOpen/UpdateManager.hxx"

#include "NXOpen/NXException.hxx"
#include "core/HostState.hxx"

namespace NXOpen {

NXOpen::UpdateManager* Session::UpdateManager() {
    static NXOpen::UpdateManager manager;
    return &manager;
}

int UpdateManager::DoUpdate(Session::UndoMarkId mark) {
    nxhost::faultPoint("UpdateManager::DoUpdate");
    if (nxhost::state().undoMarks.count(mark) == 0)
        throw NXException(1, "Undo mark " + std::to_string(mark) + " does not exist");
    return 0;
}

}  // namespace NXOpen
