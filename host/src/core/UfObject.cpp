// Object queries of the procedural interface.
#include <cstring>

#include "NXOpen/NXObject.hxx"
#include "core/HostState.hxx"
#include "core/Tags.hxx"
#include "core/UfCall.hxx"
#include "uf/uf.h"
#include "uf/uf_obj.h"

extern "C" {

int UF_OBJ_ask_name(tag_t object_id, char name[UF_OBJ_NAME_BUFSIZE]) try {
    if (name == nullptr) return UF_err_bad_parameter_number_1;
    if (int status = nxhost::takeFault("UF_OBJ_ask_name")) return status;
    auto* object = nxhost::findTagAs<NXOpen::NXObject>(object_id);
    if (object == nullptr) return UF_err_bad_tag;
    const std::string text = object->Name().str();
    if (text.empty()) return UF_OBJ_err_no_name;
    if (text.size() > UF_OBJ_NAME_LEN) return UF_OBJ_err_name_too_long;
    std::memcpy(name, text.c_str(), text.size() + 1);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_OBJ_ask_name");
}
}
