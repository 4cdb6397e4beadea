// The type codes of objects in the procedural interface.
#include "NXOpen/TaggedObject.hxx"
#include "core/Tags.hxx"
#include "core/UfCall.hxx"
#include "geometry/model/ObjectTypes.hxx"
#include "nxhost/HostEvents.hxx"
#include "uf/uf_obj.h"

extern "C" {

int UF_OBJ_ask_type_and_subtype(tag_t object_id, int* type, int* subtype) try {
    if (int status = nxhost::ufEnter("UF_OBJ_ask_type_and_subtype")) return status;
    if (type == nullptr) return UF_err_bad_parameter_number_2;
    if (subtype == nullptr) return UF_err_bad_parameter_number_3;
    NXOpen::TaggedObject* object = nxhost::findTag(object_id);
    if (object == nullptr) return UF_err_bad_tag;
    const std::optional<nxhost::TypeCode> code = nxhost::typeCodeOf(*object);
    if (!code) {
        // Every host object has a type; one the stand-in cannot name is a gap a test must see.
        nxhost::recordEvent({nxhost::EventKind::HostError, "",
                             "UF_OBJ_ask_type_and_subtype: no type code for " + nxhost::describeObject(*object), 0});
        return UF_OBJ_err_type_unknown;
    }
    *type = code->type;
    *subtype = code->subtype;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_OBJ_ask_type_and_subtype");
}
}
