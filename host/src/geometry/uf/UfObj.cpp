// Object colour and deletion of the procedural interface.
#include <string>

#include "NXOpen/DisplayableObject.hxx"
#include "NXOpen/Features/Feature.hxx"
#include "core/Tags.hxx"
#include "core/UfCall.hxx"
#include "geometry/model/DisplayValues.hxx"
#include "geometry/model/FeatureObject.hxx"
#include "geometry/model/ModelSection.hxx"
#include "geometry/model/ObjectDeletion.hxx"
#include "nxhost/HostEvents.hxx"
#include "uf/uf_obj.h"

namespace {
constexpr int kPaletteSize = 216;
}  // namespace

extern "C" {

int UF_OBJ_set_color(tag_t object, int color) try {
    if (int status = nxhost::ufEnter("UF_OBJ_set_color")) return status;
    auto* displayable = nxhost::findTagAs<NXOpen::DisplayableObject>(object);
    if (displayable == nullptr) return UF_err_bad_tag;
    if (color < 1 || color > kPaletteSize) return UF_err_bad_parameter_number_2;
    displayable->SetColor(color);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_OBJ_set_color");
}

int UF_OBJ_ask_status(tag_t object_id) try {
    if (int status = nxhost::takeFault("UF_OBJ_ask_status")) return status;
    return nxhost::findTag(object_id) ? UF_OBJ_ALIVE : UF_OBJ_DELETED;
} catch (...) {
    return nxhost::ufFailure("UF_OBJ_ask_status");
}

int UF_OBJ_set_layer(tag_t object, int layer) try {
    if (int status = nxhost::ufEnter("UF_OBJ_set_layer")) return status;
    auto* displayable = nxhost::findTagAs<NXOpen::DisplayableObject>(object);
    if (displayable == nullptr) return UF_err_bad_tag;
    if (layer < 1 || layer > nxhost::kLayerCount) return UF_err_bad_parameter_number_2;
    displayable->SetLayer(layer);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_OBJ_set_layer");
}

int UF_OBJ_delete_object(tag_t object) try {
    if (int status = nxhost::ufEnter("UF_OBJ_delete_object")) return status;
    NXOpen::TaggedObject* found = nxhost::findTag(object);
    if (found == nullptr) {
        // The host gives a deleted object's tag to a new object, so deleting by a tag kept past its
        // object's deletion may delete something else: this host never reuses tags, and says so.
        if (nxhost::isDeadTag(object))
            nxhost::recordEvent({nxhost::EventKind::HostError, "",
                                 "UF_OBJ_delete_object: object " + std::to_string(object) +
                                     " was deleted before; its tag may by now name another object",
                                 0});
        return UF_err_bad_tag;
    }
    // Faces, edges and vertices belong to their body; other objects are not deleted this way.
    if (!nxhost::deleteModelObject(*found)) return UF_err_operation_failed;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_OBJ_delete_object");
}
}
