// The procedural view calls: the view of a view-dependent object, a view by its name.
#include <cstring>

#include "NXOpen/Drawings/DraftingCurve.hxx"
#include "NXOpen/Part.hxx"
#include "core/HostState.hxx"
#include "core/Tags.hxx"
#include "core/UfCall.hxx"
#include "drafting/ViewCurvesSection.hxx"
#include "uf/uf.h"
#include "uf/uf_view.h"

extern "C" {

int uc6409(tag_t object, int* view_dependent_status, char view_name[MAX_ENTITY_NAME_SIZE + 1]) try {
    if (view_dependent_status == nullptr) return UF_err_bad_parameter_number_2;
    if (view_name == nullptr) return UF_err_bad_parameter_number_3;
    if (int status = nxhost::ufEnter("uc6409")) return status;
    auto* found = nxhost::findTagAs<NXOpen::NXObject>(object);
    if (found == nullptr) return UF_err_bad_tag;
    const auto* curve = dynamic_cast<const NXOpen::Drawings::DraftingCurve*>(found);
    const NXOpen::View* view = curve ? curve->OwningView() : nullptr;
    *view_dependent_status = view ? 1 : 0;
    // View names are refused beyond MAX_ENTITY_NAME_SIZE bytes when the view is made.
    const std::string name = view ? view->Name().str().substr(0, MAX_ENTITY_NAME_SIZE) : std::string();
    std::memcpy(view_name, name.c_str(), name.size() + 1);
    return 0;
} catch (...) {
    return nxhost::ufFailure("uc6409");
}

int UF_VIEW_ask_tag_of_view_name(const char* view_name, tag_t* view_tag) try {
    if (view_name == nullptr) return UF_err_bad_parameter_number_1;
    if (view_tag == nullptr) return UF_err_bad_parameter_number_2;
    *view_tag = NULL_TAG;
    if (int status = nxhost::ufEnter("UF_VIEW_ask_tag_of_view_name")) return status;
    NXOpen::Part* work = nxhost::state().work;
    if (work == nullptr) return UF_VIEW_err_view_not_found;
    const nxhost::DrawingView* view = nxhost::viewCurvesOf(*work).viewNamed(view_name);
    if (view == nullptr) return UF_VIEW_err_view_not_found;
    *view_tag = view->Tag();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_VIEW_ask_tag_of_view_name");
}
}
