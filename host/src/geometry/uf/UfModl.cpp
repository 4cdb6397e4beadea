// Modelling queries of the procedural interface.
#include "NXOpen/Body.hxx"
#include "NXOpen/CoordinateSystem.hxx"
#include "core/ModelUpdate.hxx"
#include "core/Tags.hxx"
#include "core/UfCall.hxx"
#include "geometry/kernel/ExactBox.hxx"
#include "geometry/kernel/ShapeDistance.hxx"
#include "geometry/model/ModelSection.hxx"
#include "geometry/model/ShapeSource.hxx"
#include "uf/uf_modl.h"

extern "C" {

int UF_MODL_update(void) try {
    if (int status = nxhost::ufEnter("UF_MODL_update")) return status;
    // The stand-in's features hold their results; what other areas tie together (linked bodies)
    // is brought up to date by their hooks.
    if (nxhost::state().work == nullptr) return UF_err_operation_failed;
    // The hooks' result becomes this call's status, so a failing hook fails the update.
    return nxhost::runModelUpdateHooks();
} catch (...) {
    return nxhost::ufFailure("UF_MODL_update");
}

int UF_MODL_ask_bounding_box(tag_t object, double bounding_box[6]) try {
    if (int status = nxhost::ufEnter("UF_MODL_ask_bounding_box")) return status;
    // The output pointer is checked before the tag, so a null array is reported even for a bad
    // tag.
    if (bounding_box == nullptr) return UF_err_bad_parameter_number_2;
    // Any object with a shape source is accepted, not only bodies; one without a shape source
    // gives UF_err_bad_tag.
    const nxhost::ShapeSource* source = nxhost::shapeSourceOf(nxhost::findTag(object));
    if (source == nullptr) return UF_err_bad_tag;
    try {
        const nxhost::ExactBox box = nxhost::exactBox(source->shape());
        // The six slots hold min x, y, z, then max x, y, z, all absolute.
        nxhost::toArray(box.min.XYZ(), bounding_box);
        nxhost::toArray(box.max.XYZ(), bounding_box + 3);
    } catch (const std::exception&) {
        return UF_err_operation_failed;
    }
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_MODL_ask_bounding_box");
}

int UF_MODL_ask_point_containment(double point[3], tag_t body, int* pt_status) try {
    if (int status = nxhost::ufEnter("UF_MODL_ask_point_containment")) return status;
    if (point == nullptr) return UF_err_bad_parameter_number_1;
    if (pt_status == nullptr) return UF_err_bad_parameter_number_3;
    const auto* solid = nxhost::findTagAs<NXOpen::Body>(body);
    // The tag must name a Body before its shape is looked up, so an object that is not a Body
    // fails as parameter 2 even if it has a shape.
    const nxhost::ShapeSource* source = solid ? nxhost::shapeSourceOf(nxhost::findTag(body)) : nullptr;
    if (source == nullptr) return UF_err_bad_parameter_number_2;
    try {
        switch (nxhost::placeOfPoint(source->shape(), gp_Pnt(point[0], point[1], point[2]))) {
            case nxhost::PointPlace::Inside: *pt_status = 1; break;
            case nxhost::PointPlace::Outside: *pt_status = 2; break;
            case nxhost::PointPlace::OnBoundary: *pt_status = 3; break;
        }
    } catch (const std::exception&) {
        return UF_err_operation_failed;
    }
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_MODL_ask_point_containment");
}

int UF_MODL_ask_bounding_box_aligned(tag_t object, tag_t csys, logical expand, double min_corner[3], double directions[3][3],
                                     double distances[3]) try {
    if (int status = nxhost::ufEnter("UF_MODL_ask_bounding_box_aligned")) return status;
    const nxhost::ShapeSource* source = nxhost::shapeSourceOf(nxhost::findTag(object));
    if (source == nullptr) return UF_err_bad_tag;
    const auto* system = nxhost::findTagAs<NXOpen::CoordinateSystem>(csys);
    if (system == nullptr) return UF_err_bad_parameter_number_2;
    if (min_corner == nullptr) return UF_err_bad_parameter_number_4;
    if (directions == nullptr) return UF_err_bad_parameter_number_5;
    if (distances == nullptr) return UF_err_bad_parameter_number_6;
    try {
        // The box is measured in the csys's frame, so its min and max are coordinates along that
        // frame's axes, not absolute ones.
        const gp_Ax3 frame = source->model().frameOf(*system);
        nxhost::ExactBox box = nxhost::exactBoxIn(source->shape(), frame);
        // Each side moves out by the model's distance tolerance, so each extent grows by twice it:
        // a 10 edge with tolerance 0.01 reports 10.02.
        if (expand) {
            const double widen = source->model().distanceTolerance();
            box.min.ChangeCoord() -= gp_XYZ(widen, widen, widen);
            box.max.ChangeCoord() += gp_XYZ(widen, widen, widen);
        }
        // Maps the frame-local min corner back to absolute space: the frame origin plus each frame
        // axis scaled by the matching local coordinate.
        const gp_XYZ corner = frame.Location().XYZ() + frame.XDirection().XYZ() * box.min.X() +
                              frame.YDirection().XYZ() * box.min.Y() + frame.Direction().XYZ() * box.min.Z();
        nxhost::toArray(corner, min_corner);
        nxhost::toArray(frame.XDirection().XYZ(), directions[0]);
        nxhost::toArray(frame.YDirection().XYZ(), directions[1]);
        nxhost::toArray(frame.Direction().XYZ(), directions[2]);
        // Extents along the frame's X, Y and Z, matching the rows written to directions.
        nxhost::toArray(box.max.XYZ() - box.min.XYZ(), distances);
    } catch (const std::exception&) {
        return UF_err_operation_failed;
    }
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_MODL_ask_bounding_box_aligned");
}

int UF_MODL_ask_distance_tolerance(double* tolerance) try {
    if (int status = nxhost::ufEnter("UF_MODL_ask_distance_tolerance")) return status;
    if (tolerance == nullptr) return UF_err_bad_parameter_number_1;
    NXOpen::Part* work = nxhost::state().work;
    if (work == nullptr) return UF_err_operation_failed;
    *tolerance = nxhost::modelOf(*work).distanceTolerance();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_MODL_ask_distance_tolerance");
}
}
