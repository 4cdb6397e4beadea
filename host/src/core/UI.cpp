/*
 * Serves the UI singleton and a message box that records every box shown and, for a question,
 * takes the reply from the scripted user's next answer action.
 */
#include "NXOpen/UI.hxx"

#include "core/HostState.hxx"

namespace NXOpen {

UI* UI::GetUI() {
    ++nxhost::state().objectInterfaceCalls;
    static UI ui;
    return &ui;
}

NXOpen::NXMessageBox* UI::NXMessageBox() {
    static NXOpen::NXMessageBox box;
    return &box;
}

int NXMessageBox::Show(const NXString& title, DialogType type, const NXString& message) {
    nxhost::faultPoint("NXMessageBox::Show");
    nxhost::recordEvent({nxhost::EventKind::MessageBox, title.str(), message.str(), static_cast<int>(type)});
    // Only question boxes wait for the user; every other kind returns 1 at once.
    if (type != DialogTypeQuestion) return 1;

    nxhost::ScriptedUser& user = nxhost::state().user;
    if (user.empty() || user.front().verb != "answer") {
        user.fail("", "a question box \"" + title.str() + "\" waited for an answer; the user answered no",
                  user.empty() ? 0 : user.front().line);
        return 2;
    }
    nxhost::UserAction action = user.pop();
    const std::string& answer = action.args.empty() ? std::string() : action.args.front();
    // yes gives 1, no gives 2, and any other text is read as a number, so "answer 3" returns 3; an
    // unreadable answer fails the script and counts as no.
    if (answer == "yes") return 1;
    if (answer == "no") return 2;
    try {
        return std::stoi(answer);
    } catch (const std::exception&) {
        user.fail("", "answer \"" + answer + "\" is not yes, no or a number", action.line);
        return 2;
    }
}

}  // namespace NXOpen
