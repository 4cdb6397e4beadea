// WAVE links of the procedural interface.
#include "NXOpen/BasePart.hxx"
#include "core/HostState.hxx"
#include "core/Tags.hxx"
#include "core/UfCall.hxx"
#include "geometry/model/ModelSection.hxx"
#include "uf/uf_wave.h"
#include "wave/LinksSection.hxx"
#include "wave/Transforms.hxx"

namespace {
// The part a tag names: a part, or an object of a part's model.
NXOpen::BasePart* partOf(tag_t object) {
    NXOpen::TaggedObject* found = nxhost::findTag(object);
    if (auto* part = dynamic_cast<NXOpen::BasePart*>(found)) return part;
    if (auto* body = dynamic_cast<nxhost::BodyObject*>(found)) return &body->model().part();
    return nullptr;
}

// The transform of a tag: identity for NULL_TAG; false for a tag that is not a transform.
bool transformOf(tag_t xform, gp_Trsf& transform) {
    transform = gp_Trsf();
    if (xform == NULL_TAG) return true;
    const auto* object = nxhost::findTagAs<nxhost::TransformObject>(xform);
    if (object == nullptr) return false;
    transform = object->transform();
    return true;
}

nxhost::WaveLink* linkOf(tag_t feature) {
    for (const auto& part : nxhost::state().parts)
        if (nxhost::WaveLink* link = nxhost::linksOf(*part).findByFeature(feature)) return link;
    return nullptr;
}

nxhost::LinksSection* sectionOf(tag_t feature) {
    for (const auto& part : nxhost::state().parts)
        if (nxhost::linksOf(*part).findByFeature(feature)) return &nxhost::linksOf(*part);
    return nullptr;
}
}  // namespace

extern "C" {

int UF_WAVE_create_linked_body(tag_t body, tag_t xform, tag_t object_in_part, logical delay_update, tag_t* linked_feature) try {
    if (int status = nxhost::ufEnter("UF_WAVE_create_linked_body")) return status;
    (void)delay_update;  // the copy is made at once; a later update has nothing to catch up on
    if (linked_feature == nullptr) return UF_err_bad_parameter_number_5;
    const auto* source = nxhost::findTagAs<nxhost::BodyObject>(body);
    if (source == nullptr) return UF_WAVE_err_not_a_body;
    gp_Trsf transform;
    if (!transformOf(xform, transform)) return UF_WAVE_err_bad_transform;
    NXOpen::BasePart* target = partOf(object_in_part);
    if (target == nullptr) return UF_WAVE_err_not_a_part;
    // A copy the host refuses (out of the modelling range, a body the kernel cannot move) is a
    // failed call like any other: its reason becomes a host error line.
    *linked_feature = nxhost::linksOf(*target).link(*source, transform).feature;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_WAVE_create_linked_body");
}

int UF_WAVE_set_link_data(tag_t linked_feature, tag_t source, tag_t xform, logical update_immediately) try {
    if (int status = nxhost::ufEnter("UF_WAVE_set_link_data")) return status;
    nxhost::WaveLink* link = linkOf(linked_feature);
    if (link == nullptr) return UF_WAVE_err_not_a_link;
    const auto* body = nxhost::findTagAs<nxhost::BodyObject>(source);
    if (source != NULL_TAG && body == nullptr) return UF_WAVE_err_not_a_body;
    gp_Trsf transform;
    if (!transformOf(xform, transform)) return UF_WAVE_err_bad_transform;
    nxhost::LinksSection* section = sectionOf(linked_feature);
    section->relink(*link, body, transform);
    if (update_immediately) section->update();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_WAVE_set_link_data");
}

int UF_WAVE_ask_link_source(tag_t linked_feature, logical /*allow_load*/, tag_t* source) try {
    if (int status = nxhost::ufEnter("UF_WAVE_ask_link_source")) return status;
    if (source == nullptr) return UF_err_bad_parameter_number_3;
    const nxhost::WaveLink* link = linkOf(linked_feature);
    if (link == nullptr) return UF_WAVE_err_not_a_link;
    const nxhost::BodyObject* body = sectionOf(linked_feature)->sourceOf(*link);
    *source = body ? body->Tag() : NULL_TAG;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_WAVE_ask_link_source");
}
}
