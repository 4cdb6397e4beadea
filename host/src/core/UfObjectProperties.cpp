// An object's name and line width through the procedural interface.
#include <cstring>
#include <string>

#include "NXOpen/DisplayableObject.hxx"
#include "NXOpen/NXObject.hxx"
#include "core/Tags.hxx"
#include "core/TextCheck.hxx"
#include "core/UfCall.hxx"
#include "uf/uf_obj.h"

extern "C" {

int UF_OBJ_set_name(tag_t object, const char* name) try {
    if (int status = nxhost::ufEnter("UF_OBJ_set_name")) return status;
    auto* named = nxhost::findTagAs<NXOpen::NXObject>(object);
    if (named == nullptr) return UF_err_bad_tag;
    if (name == nullptr || name[0] == '\0') return UF_err_bad_parameter_number_2;
    // A name must fit the buffer UF_OBJ_ask_name fills; nothing beyond its limit is read.
    const void* end = std::memchr(name, '\0', UF_OBJ_NAME_LEN + 1);
    if (end == nullptr) return UF_OBJ_err_name_too_long;
    if (nxhost::refuseNonUtf8("UF_OBJ_set_name", name)) return UF_err_bad_parameter_number_2;
    named->SetName(NXOpen::NXString(std::string(name, static_cast<const char*>(end))));
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_OBJ_set_name");
}

int UF_OBJ_set_line_width(tag_t object, int width) try {
    if (int status = nxhost::ufEnter("UF_OBJ_set_line_width")) return status;
    auto* displayable = nxhost::findTagAs<NXOpen::DisplayableObject>(object);
    if (displayable == nullptr) return UF_err_bad_tag;
    const bool named = width == 0 || width == 1 || width == 2 || (width >= 5 && width <= 13);
    if (!named) return UF_err_bad_parameter_number_2;
    displayable->SetLineWidth(static_cast<NXOpen::DisplayableObject::ObjectWidth>(width));
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_OBJ_set_line_width");
}
}
