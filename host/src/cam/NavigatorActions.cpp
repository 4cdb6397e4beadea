// The scripted user's hand on the operation navigator: "navigator select NAME...", "navigator
// clear", "navigator view program|tool|geometry|method". The navigator sits beside any open
// dialog, so the action is played while one is shown.
#include <map>
#include <stdexcept>

#include "cam/Navigator.hxx"
#include "nxhost/CamSession.hxx"
#include "ui/DialogActions.hxx"
#include "uf/uf_ui_ont.h"

namespace nxhost {

namespace {
int viewCode(const std::string& name) {
    static const std::map<std::string, int> views = {
        {"program", UF_UI_ONT_PROGRAM_VIEW},
        {"tool", UF_UI_ONT_TOOL_VIEW},
        {"geometry", UF_UI_ONT_GEOMETRY_VIEW},
        {"method", UF_UI_ONT_METHOD_VIEW},
    };
    auto it = views.find(name);
    if (it == views.end()) throw std::runtime_error("the navigator has no view " + name + " (program, tool, geometry, method)");
    return it->second;
}

const bool registered = [] {
    registerDialogAction("navigator", [](DialogContext&, const UserAction& action) { performNavigatorAction(action.args); });
    return true;
}();
}  // namespace

void performNavigatorAction(const std::vector<std::string>& args) {
    const std::string what = args.empty() ? std::string() : args.front();
    if (what == "select") {
        if (args.size() < 2) throw std::runtime_error("navigator select needs the names of the nodes (navigator clear selects none)");
        selectInNavigator(std::vector<std::string>(args.begin() + 1, args.end()));
    } else if (what == "clear" && args.size() == 1) {
        selectInNavigator({});
    } else if (what == "view" && args.size() == 2) {
        setNavigatorView(viewCode(args[1]));
    } else {
        throw std::runtime_error("navigator takes select NAME..., clear or view VIEW");
    }
}

}  // namespace nxhost
