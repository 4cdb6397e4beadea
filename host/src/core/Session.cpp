/*
 * Serves the session singleton and its undo marks, held in the host state's undoMarks map keyed by
 * increasing ids. Each mark operation looks its id up, throws NXException code 1 for an unknown
 * one and records an event, so tests see undo activity in the event log; undoing to a mark only
 * records the event and changes no model state.
 */
#include "NXOpen/Session.hxx"

#include <cstdlib>

#include "NXOpen/NXException.hxx"
#include "core/HostState.hxx"

namespace NXOpen {

Session* Session::GetSession() {
    // Only GetSession counts as an object-interface call; pressButton compares this counter before
    // and after ufusr to tell whether a plug-in used the host.
    ++nxhost::state().objectInterfaceCalls;
    static Session session;
    return &session;
}

PartCollection* Session::Parts() {
    static PartCollection parts;
    return &parts;
}

NXOpen::ListingWindow* Session::ListingWindow() {
    static NXOpen::ListingWindow window;
    return &window;
}

NXString Session::GetEnvironmentVariableValue(const NXString& name) {
    nxhost::faultPoint("Session::GetEnvironmentVariableValue");
    // An unset variable reads as an empty string, so it cannot be told apart from one set to
    // empty.
    const char* value = std::getenv(name.GetText());
    return NXString(value ? value : "");
}

Session::UndoMarkId Session::SetUndoMark(MarkVisibility visibility, const NXString& name) {
    nxhost::faultPoint("Session::SetUndoMark");
    nxhost::HostState& host = nxhost::state();
    // Ids are handed out in increasing order and not reused after a mark is deleted.
    UndoMarkId id = host.nextUndoMark++;
    host.undoMarks[id] = {name.str(), static_cast<int>(visibility)};
    nxhost::recordEvent({nxhost::EventKind::UndoMark, "", name.str(), static_cast<int>(visibility)});
    return id;
}

void Session::SetUndoMarkName(UndoMarkId mark, const NXString& name) {
    auto& marks = nxhost::state().undoMarks;
    auto it = marks.find(mark);
    if (it == marks.end()) throw NXException(1, "Undo mark " + std::to_string(mark) + " does not exist");
    it->second.name = name.str();
    nxhost::recordEvent({nxhost::EventKind::UndoMarkRenamed, "", name.str(), static_cast<int>(mark)});
}

Session::UndoMarkId Session::GetNewestUndoMark(MarkVisibility visibility) {
    const auto& marks = nxhost::state().undoMarks;
    // Walks from the highest id down, so the newest mark of that visibility wins;
    // SetUndoMarkVisibility can change which mark that is.
    for (auto it = marks.rbegin(); it != marks.rend(); ++it)
        if (it->second.visibility == static_cast<int>(visibility)) return it->first;
    throw NXException(1, std::string("The session has no ") + (visibility == MarkVisibilityVisible ? "visible" : "invisible") +
                             " undo mark");
}

void Session::DeleteUndoMark(UndoMarkId mark, const char*) {
    auto& marks = nxhost::state().undoMarks;
    auto it = marks.find(mark);
    if (it == marks.end()) throw NXException(1, "Undo mark " + std::to_string(mark) + " does not exist");
    // The event is recorded before erase because it reads the mark's name from the entry being
    // removed.
    nxhost::recordEvent({nxhost::EventKind::UndoMarkDeleted, "", it->second.name, static_cast<int>(mark)});
    marks.erase(it);
}

void Session::UndoToMark(UndoMarkId mark, const char*) {
    const auto& marks = nxhost::state().undoMarks;
    auto it = marks.find(mark);
    if (it == marks.end()) throw NXException(1, "Undo mark " + std::to_string(mark) + " does not exist");
    nxhost::recordEvent({nxhost::EventKind::UndoneToMark, "", it->second.name, static_cast<int>(mark)});
}

void Session::SetUndoMarkVisibility(UndoMarkId mark, const char*, MarkVisibility visibility) {
    auto& marks = nxhost::state().undoMarks;
    auto it = marks.find(mark);
    if (it == marks.end()) throw NXException(1, "Undo mark " + std::to_string(mark) + " does not exist");
    it->second.visibility = static_cast<int>(visibility);
    nxhost::recordEvent({nxhost::EventKind::UndoMarkVisibility, "", it->second.name, static_cast<int>(visibility)});
}

}  // namespace NXOpen
