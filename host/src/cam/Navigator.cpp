#include "cam/Navigator.hxx"

#include <algorithm>
#include <stdexcept>

#include "cam/CamModel.hxx"
#include "cam/CamSession.hxx"
#include "core/HostState.hxx"
#include "core/UfCall.hxx"
#include "nxhost/CamSession.hxx"
#include "uf/uf.h"
#include "uf/uf_cam.h"
#include "uf/uf_ui_ont.h"

namespace nxhost {

using NXOpen::CAM::CAMObject;

namespace {
bool isView(int view) { return view >= UF_UI_ONT_PROGRAM_VIEW && view <= UF_UI_ONT_METHOD_VIEW; }

bool selected(const CamSessionState& cam, tag_t tag) {
    return std::find(cam.selected.begin(), cam.selected.end(), tag) != cam.selected.end();
}

// Keeps the selected nodes the current view shows.
void dropHiddenSelection() {
    CamSessionState& cam = camSession();
    std::vector<tag_t> kept;
    for (CAMObject* object : orderedNavigatorSelection()) kept.push_back(object->Tag());
    cam.selected = std::move(kept);
}
}  // namespace

std::vector<CAMObject*> orderedNavigatorSelection() {
    const CamSessionState& cam = camSession();
    NXOpen::CAM::CAMSetup* setup = workPartSetup();
    if (setup == nullptr || cam.selected.empty()) return {};
    std::vector<CAMObject*> ordered;
    for (CAMObject* object : setup->Model().navigatorOrder(static_cast<CamView>(cam.view)))
        if (selected(cam, object->Tag())) ordered.push_back(object);
    return ordered;
}

int navigatorView() { return camSession().view; }

void setNavigatorView(int view) {
    if (!isView(view)) throw std::invalid_argument("the navigator has no view " + std::to_string(view));
    camSession().view = view;
    dropHiddenSelection();
}

std::vector<std::string> navigatorSelection() {
    std::vector<std::string> names;
    for (CAMObject* object : orderedNavigatorSelection()) names.push_back(object->Name().str());
    return names;
}

void selectInNavigator(const std::vector<std::string>& names) {
    NXOpen::CAM::CAMSetup* setup = workPartSetup();
    if (setup == nullptr) throw std::runtime_error("the operation navigator is empty: the work part has no CAM setup");
    const CamModel& model = setup->Model();
    const auto view = static_cast<CamView>(camSession().view);
    std::vector<tag_t> chosen;
    for (const std::string& name : names) {
        CAMObject* object = model.find(name);
        if (object == nullptr) throw std::runtime_error("the operation navigator shows no node " + name);
        if (!model.shows(view, *object))
            throw std::runtime_error("the current view of the operation navigator does not show " + object->Name().str());
        if (std::find(chosen.begin(), chosen.end(), object->Tag()) == chosen.end()) chosen.push_back(object->Tag());
    }
    camSession().selected = std::move(chosen);
}

int navigatorRefreshCount() { return camSession().refreshes; }
int navigatorExpandCount() { return camSession().expansions; }

UserAction navigatorSelectAction(const std::vector<std::string>& names) {
    UserAction action{"navigator", {"select"}};
    action.args.insert(action.args.end(), names.begin(), names.end());
    return action;
}

}  // namespace nxhost

extern "C" {

int UF_UI_ONT_ask_selected_nodes(int* count, tag_t** objects) try {
    if (count == nullptr || objects == nullptr) return UF_err_bad_parameter_number_1;
    *count = 0;
    *objects = nullptr;
    if (int status = nxhost::takeFault("UF_UI_ONT_ask_selected_nodes")) return status;
    if (!nxhost::camSession().started) return nxhost::refuseWithoutCamSession("UF_UI_ONT_ask_selected_nodes");
    std::vector<tag_t> tags;
    for (NXOpen::CAM::CAMObject* object : nxhost::orderedNavigatorSelection()) tags.push_back(object->Tag());
    *objects = nxhost::state().allocations.tagList(tags);
    *count = static_cast<int>(tags.size());
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_UI_ONT_ask_selected_nodes");
}

int UF_UI_ONT_ask_view(UF_UI_ONT_view_t* view) try {
    if (view == nullptr) return UF_err_bad_parameter_number_1;
    if (int status = nxhost::takeFault("UF_UI_ONT_ask_view")) return status;
    if (!nxhost::camSession().started) return nxhost::refuseWithoutCamSession("UF_UI_ONT_ask_view");
    *view = nxhost::camSession().view;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_UI_ONT_ask_view");
}

int UF_UI_ONT_switch_view(UF_UI_ONT_view_t view) try {
    if (int status = nxhost::takeFault("UF_UI_ONT_switch_view")) return status;
    if (!nxhost::camSession().started) return nxhost::refuseWithoutCamSession("UF_UI_ONT_switch_view");
    if (!nxhost::isView(view)) return UF_err_bad_parameter_number_1;
    nxhost::setNavigatorView(view);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_UI_ONT_switch_view");
}

int UF_UI_ONT_refresh(void) try {
    if (int status = nxhost::takeFault("UF_UI_ONT_refresh")) return status;
    if (!nxhost::camSession().started) return nxhost::refuseWithoutCamSession("UF_UI_ONT_refresh");
    ++nxhost::camSession().refreshes;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_UI_ONT_refresh");
}

int UF_UI_ONT_expand_view(void) try {
    if (int status = nxhost::takeFault("UF_UI_ONT_expand_view")) return status;
    if (!nxhost::camSession().started) return nxhost::refuseWithoutCamSession("UF_UI_ONT_expand_view");
    ++nxhost::camSession().expansions;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_UI_ONT_expand_view");
}
}
