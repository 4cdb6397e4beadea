// Object colour and deletion of the procedural interface.
#include "NXOpen/DisplayableObject.hxx"
#include "NXOpen/Features/Feature.hxx"
#include "core/Tags.hxx"
#include "core/UfCall.hxx"
#include "geometry/model/DisplayValues.hxx"
#include "geometry/model/FeatureObject.hxx"
#include "geometry/model/ModelSection.hxx"
#include "uf/uf_obj.h"

namespace {
constexpr int kPaletteSize = 216;

// Deletes a feature with the objects it made that no other feature lists.
void deleteFeature(nxhost::FeatureRecord& record, const NXOpen::Features::Feature& feature) {
    nxhost::ModelSection& model = record.model();
    const std::vector<tag_t> outputs = record.outputs();
    model.deleteFeature(feature);
    for (tag_t tag : outputs) {
        if (!model.featuresListing(tag).empty()) continue;
        NXOpen::TaggedObject* object = nxhost::findTag(tag);
        if (auto* body = dynamic_cast<nxhost::BodyObject*>(object)) model.deleteBody(*body);
        else if (auto* curve = dynamic_cast<NXOpen::Curve*>(object)) model.deleteCurve(*curve);
        else if (auto* point = dynamic_cast<NXOpen::Point*>(object)) model.deletePoint(*point);
    }
}
}  // namespace

extern "C" {

int UF_OBJ_set_color(tag_t object, int color) {
    if (int status = nxhost::ufEnter("UF_OBJ_set_color")) return status;
    auto* displayable = nxhost::findTagAs<NXOpen::DisplayableObject>(object);
    if (displayable == nullptr) return UF_err_bad_tag;
    if (color < 1 || color > kPaletteSize) return UF_err_bad_parameter_number_2;
    displayable->SetColor(color);
    return 0;
}

int UF_OBJ_ask_status(tag_t object_id) { return nxhost::findTag(object_id) ? UF_OBJ_ALIVE : UF_OBJ_DELETED; }

int UF_OBJ_set_layer(tag_t object, int layer) {
    if (int status = nxhost::ufEnter("UF_OBJ_set_layer")) return status;
    auto* displayable = nxhost::findTagAs<NXOpen::DisplayableObject>(object);
    if (displayable == nullptr) return UF_err_bad_tag;
    if (layer < 1 || layer > nxhost::kLayerCount) return UF_err_bad_parameter_number_2;
    displayable->SetLayer(layer);
    return 0;
}

int UF_OBJ_delete_object(tag_t object) {
    if (int status = nxhost::ufEnter("UF_OBJ_delete_object")) return status;
    NXOpen::TaggedObject* found = nxhost::findTag(object);
    if (found == nullptr) return UF_err_bad_tag;
    if (auto* body = dynamic_cast<nxhost::BodyObject*>(found)) {
        body->model().deleteBody(*body);
    } else if (auto* curve = dynamic_cast<NXOpen::Curve*>(found)) {
        nxhost::curveSourceOf(*curve).model().deleteCurve(*curve);
    } else if (auto* point = dynamic_cast<nxhost::PointObject*>(found)) {
        point->model().deletePoint(*point);
    } else if (auto* feature = dynamic_cast<NXOpen::Features::Feature*>(found)) {
        deleteFeature(nxhost::featureRecordOf(*feature), *feature);
    } else {
        // Faces, edges and vertices belong to their body; other objects are not deleted this way.
        return UF_err_operation_failed;
    }
    return 0;
}
}
