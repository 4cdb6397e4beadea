// Coordinate systems and matrices of the procedural interface.
#include <cmath>

#include "NXOpen/CartesianCoordinateSystem.hxx"
#include "NXOpen/NXMatrix.hxx"
#include "core/Tags.hxx"
#include "core/UfCall.hxx"
#include "geometry/model/ModelSection.hxx"
#include "uf/uf_csys.h"

namespace {
// Null when there is no work part; each entry point below that needs a model turns this into
// UF_err_operation_failed.
nxhost::ModelSection* workModelOrNull() {
    NXOpen::Part* work = nxhost::state().work;
    return work ? &nxhost::modelOf(*work) : nullptr;
}

// Only these three codes pass; UF_CSYS_map_point rejects any other int as a bad parameter.
bool isCoordinateCode(int code) {
    return code == UF_CSYS_ROOT_COORDS || code == UF_CSYS_WORK_COORDS || code == UF_CSYS_ROOT_WCS_COORDS;
}
}  // namespace

extern "C" {

int UF_CSYS_ask_wcs(tag_t* wcs) try {
    // A nonzero status from ufEnter is returned unchanged, before any argument is looked at; every
    // entry point in this file starts this way.
    if (int status = nxhost::ufEnter("UF_CSYS_ask_wcs")) return status;
    if (wcs == nullptr) return UF_err_bad_parameter_number_1;
    nxhost::ModelSection* model = workModelOrNull();
    if (model == nullptr) return UF_err_operation_failed;
    *wcs = model->wcs().Tag();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_CSYS_ask_wcs");
}

int UF_CSYS_set_wcs(tag_t csys) try {
    if (int status = nxhost::ufEnter("UF_CSYS_set_wcs")) return status;
    const auto* system = nxhost::findTagAs<NXOpen::CoordinateSystem>(csys);
    if (system == nullptr) return UF_err_bad_tag;
    nxhost::ModelSection* model = workModelOrNull();
    if (model == nullptr) return UF_err_operation_failed;
    // The WCS is placed from the system's origin and the nine values of its matrix object, so a
    // system whose matrix tag does not resolve fails before anything is placed.
    const auto* matrix = nxhost::findTagAs<NXOpen::NXMatrix>(system->MatrixTag());
    if (matrix == nullptr) return UF_err_operation_failed;
    model->placeWcs(nxhost::toPnt(system->Origin()), nxhost::toValues(matrix->Element()));
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_CSYS_set_wcs");
}

int UF_CSYS_ask_csys_info(tag_t csys, tag_t* matrix, double origin[3]) try {
    if (int status = nxhost::ufEnter("UF_CSYS_ask_csys_info")) return status;
    const auto* system = nxhost::findTagAs<NXOpen::CoordinateSystem>(csys);
    if (system == nullptr) return UF_err_bad_tag;
    // The tag is checked before the output pointers, so a bad tag is reported even when an output
    // is also null.
    if (matrix == nullptr) return UF_err_bad_parameter_number_2;
    if (origin == nullptr) return UF_err_bad_parameter_number_3;
    *matrix = system->MatrixTag();
    nxhost::toArray(nxhost::toPnt(system->Origin()).XYZ(), origin);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_CSYS_ask_csys_info");
}

int UF_CSYS_ask_matrix_values(tag_t matrix, double values[9]) try {
    if (int status = nxhost::ufEnter("UF_CSYS_ask_matrix_values")) return status;
    const auto* found = nxhost::findTagAs<NXOpen::NXMatrix>(matrix);
    if (found == nullptr) return UF_err_bad_tag;
    if (values == nullptr) return UF_err_bad_parameter_number_2;
    const nxhost::Values9 rows = nxhost::toValues(found->Element());
    // All nine values are copied in the order that toValues gives them for the matrix's Element().
    for (std::size_t i = 0; i < rows.size(); ++i) values[i] = rows[i];
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_CSYS_ask_matrix_values");
}

int UF_CSYS_create_matrix(const double values[9], tag_t* matrix) try {
    if (int status = nxhost::ufEnter("UF_CSYS_create_matrix")) return status;
    // Values that isRotation does not accept are reported as parameter 1, the same as a null
    // pointer.
    if (values == nullptr || !nxhost::isRotation(nxhost::toValues(values))) return UF_err_bad_parameter_number_1;
    if (matrix == nullptr) return UF_err_bad_parameter_number_2;
    nxhost::ModelSection* model = workModelOrNull();
    if (model == nullptr) return UF_err_operation_failed;
    *matrix = model->matrixFor(nxhost::toValues(values)).Tag();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_CSYS_create_matrix");
}

int UF_CSYS_create_csys(const double origin[3], tag_t matrix, tag_t* csys) try {
    if (int status = nxhost::ufEnter("UF_CSYS_create_csys")) return status;
    // NaN or an infinite coordinate is reported as parameter 1, before the matrix tag is checked.
    if (origin == nullptr || !std::isfinite(origin[0]) || !std::isfinite(origin[1]) || !std::isfinite(origin[2]))
        return UF_err_bad_parameter_number_1;
    const auto* found = nxhost::findTagAs<NXOpen::NXMatrix>(matrix);
    if (found == nullptr) return UF_err_bad_tag;
    if (csys == nullptr) return UF_err_bad_parameter_number_3;
    nxhost::ModelSection* model = workModelOrNull();
    if (model == nullptr) return UF_err_operation_failed;
    *csys = model->addCoordinateSystem(nxhost::toPnt(origin), nxhost::toValues(found->Element())).Tag();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_CSYS_create_csys");
}

int UF_CSYS_map_point(int input_csys, const double input_point[3], int output_csys, double output_point[3]) try {
    if (int status = nxhost::ufEnter("UF_CSYS_map_point")) return status;
    if (!isCoordinateCode(input_csys)) return UF_err_bad_parameter_number_1;
    if (input_point == nullptr) return UF_err_bad_parameter_number_2;
    if (!isCoordinateCode(output_csys)) return UF_err_bad_parameter_number_3;
    if (output_point == nullptr) return UF_err_bad_parameter_number_4;
    nxhost::ModelSection* model = workModelOrNull();
    if (model == nullptr) return UF_err_operation_failed;
    // Only the WCS code changes a point: root and work coordinates pass through with no transform
    // between them.
    const gp_Trsf intoWcs = nxhost::intoFrame(model->frameOf(model->wcs()));
    gp_Pnt point = nxhost::toPnt(input_point);
    // Example: WCS in and WCS out applies the inverse and then intoWcs, which leaves the point as
    // given; root in and work out leaves it untouched.
    if (input_csys == UF_CSYS_ROOT_WCS_COORDS) point.Transform(intoWcs.Inverted());
    if (output_csys == UF_CSYS_ROOT_WCS_COORDS) point.Transform(intoWcs);
    nxhost::toArray(point.XYZ(), output_point);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_CSYS_map_point");
}
}
