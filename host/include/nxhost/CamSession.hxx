// The CAM session and the operation navigator, for the runner and the tests.
//
// The navigator shows the work part's setup in one of four views (UF_UI_ONT_* view codes of
// uf/uf_ui_ont.h): in each view the groups of that tree and every operation. Its selection is a set
// of nodes the current view shows; the host hands it back in the order the view shows them, top to
// bottom, whatever order they were selected in. The scripted user works it with
//   navigator select NAME...     select these nodes (replaces the selection)
//   navigator clear              select nothing
//   navigator view program|tool|geometry|method
// Names are matched as the host keeps CAM names, in upper case (see CAMObject::SetName).
#pragma once

#include <string>
#include <vector>

#include "nxhost/ScriptedUser.hxx"

namespace nxhost {

// Started by UF_CAM_init_session; stays started until the session is reset.
bool camSessionStarted();
void setCamSessionStarted(bool started);

int navigatorView();
// Switches the view as the user would; throws std::invalid_argument for an unknown view code.
void setNavigatorView(int view);
// The selected nodes' names in navigator order.
std::vector<std::string> navigatorSelection();
// Throws std::runtime_error naming the first name the navigator does not show (no work part, no
// setup, no such object, or an object the current view does not show); the selection is then
// left as it was.
void selectInNavigator(const std::vector<std::string>& names);
// How often the navigator was refreshed and expanded in this session.
int navigatorRefreshCount();
int navigatorExpandCount();

// The scripted user's "navigator select NAME..." action, to queue from C++.
UserAction navigatorSelectAction(const std::vector<std::string>& names);

}  // namespace nxhost
