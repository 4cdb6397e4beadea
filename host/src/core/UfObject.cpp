// Object queries of the procedural interface.
#include <cstring>

#include "NXOpen/NXObject.hxx"
#include "core/HostState.hxx"
#include "core/ObjectTypes.hxx"
#include "core/Tags.hxx"
#include "uf/uf.h"
#include "uf/uf_obj.h"

extern "C" {

int UF_OBJ_ask_name(tag_t object_id, char name[UF_OBJ_NAME_BUFSIZE]) {
    if (name == nullptr) return UF_err_bad_parameter_number_1;
    if (int status = nxhost::takeFault("UF_OBJ_ask_name")) return status;
    auto* object = nxhost::findTagAs<NXOpen::NXObject>(object_id);
    if (object == nullptr) return UF_err_bad_tag;
    const std::string text = object->Name().str();
    if (text.empty()) return UF_OBJ_err_no_name;
    if (text.size() > UF_OBJ_NAME_LEN) return UF_OBJ_err_name_too_long;
    std::memcpy(name, text.c_str(), text.size() + 1);
    return 0;
}

int UF_OBJ_ask_type_and_subtype(tag_t object_id, int* type, int* subtype) {
    if (type == nullptr || subtype == nullptr) return UF_err_bad_parameter_number_1;
    if (int status = nxhost::takeFault("UF_OBJ_ask_type_and_subtype")) return status;
    NXOpen::TaggedObject* object = nxhost::findTag(object_id);
    if (object == nullptr) return UF_err_bad_tag;
    std::optional<nxhost::ObjectTypeCode> code = nxhost::objectTypeOf(*object);
    if (!code) {
        // Every host object has a type; one the stand-in cannot name is a gap a test must see.
        nxhost::recordEvent({nxhost::EventKind::HostError, "",
                             "UF_OBJ_ask_type_and_subtype: no type code for object " + std::to_string(object_id), 0});
        return UF_OBJ_err_type_unknown;
    }
    *type = code->type;
    *subtype = code->subtype;
    return 0;
}
}
