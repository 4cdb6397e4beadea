// The procedural face query.
#include <TopoDS.hxx>

#include "core/Tags.hxx"
#include "core/UfCall.hxx"
#include "geometry/kernel/ExactBox.hxx"
#include "geometry/kernel/FaceData.hxx"
#include "geometry/model/ModelSection.hxx"
#include "uf/uf_modl.h"

extern "C" {

// Only the face tag is required; each null output is skipped.
int UF_MODL_ask_face_data(tag_t face, int* type, double point[3], double dir[3], double box[6], double* radius,
                          double* rad_data, int* norm_dir) try {
    if (int status = nxhost::ufEnter("UF_MODL_ask_face_data")) return status;
    auto* object = nxhost::findTagAs<nxhost::FaceObject>(face);
    if (object == nullptr) return UF_err_bad_tag;
    // faceData and exactBox both run before any output is written, so a std::exception from either
    // leaves every output untouched and answers operation failed.
    try {
        const TopoDS_Face shape = TopoDS::Face(object->shape());
        const nxhost::FaceData data = nxhost::faceData(shape);
        const nxhost::ExactBox exact = nxhost::exactBox(shape);
        if (type) *type = data.type;
        if (point) nxhost::toArray(data.point.XYZ(), point);
        if (dir) nxhost::toArray(data.direction.XYZ(), dir);
        if (box) {
            // box holds the minimum x, y, z followed by the maximum x, y, z.
            nxhost::toArray(exact.min.XYZ(), box);
            nxhost::toArray(exact.max.XYZ(), box + 3);
        }
        if (radius) *radius = data.radius;
        if (rad_data) *rad_data = data.radiusData;
        if (norm_dir) *norm_dir = data.normalDirection;
    } catch (const std::exception&) {
        return UF_err_operation_failed;
    }
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_MODL_ask_face_data");
}
}
