// Vector and matrix arithmetic of the procedural interface: pure functions of their arguments.
#include <cmath>

#include "core/UfCall.hxx"
#include "uf/uf.h"
#include "uf/uf_mtx.h"
#include "uf/uf_vec.h"

namespace {
double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double length(const double a[3]) { return std::sqrt(dot(a, a)); }
// Components go into locals before out is written, so out may be the same array as a or b.
void cross(const double a[3], const double b[3], double out[3]) {
    const double x = a[1] * b[2] - a[2] * b[1];
    const double y = a[2] * b[0] - a[0] * b[2];
    const double z = a[0] * b[1] - a[1] * b[0];
    out[0] = x, out[1] = y, out[2] = z;
}
// The unit vector, or false for a vector too short to have a direction.
bool unit(const double v[3], double out[3]) {
    const double magnitude = length(v);
    // Written as !(magnitude > 1e-12) so that a NaN magnitude is refused too; isfinite catches an
    // infinite one.
    if (!(magnitude > 1e-12) || !std::isfinite(magnitude)) return false;
    for (int i = 0; i < 3; ++i) out[i] = v[i] / magnitude;
    return true;
}
}  // namespace

extern "C" {

// Equality is the Euclidean distance between the two points, e.g. (0,0,0) and (3,4,0) are 5 apart,
// equal under tolerance 5 but not under 4.9.
int UF_VEC3_is_equal(const double vec1[3], const double vec2[3], double tolerance, int* is_equal) try {
    if (vec1 == nullptr) return UF_err_bad_parameter_number_1;
    if (vec2 == nullptr) return UF_err_bad_parameter_number_2;
    if (is_equal == nullptr) return UF_err_bad_parameter_number_4;
    // The fault check runs only after every pointer has passed, so a null argument reports its own
    // code first.
    if (int status = nxhost::takeFault("UF_VEC3_is_equal")) return status;
    const double difference[3] = {vec1[0] - vec2[0], vec1[1] - vec2[1], vec1[2] - vec2[2]};
    *is_equal = length(difference) <= tolerance ? 1 : 0;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_VEC3_is_equal");
}

int UF_VEC3_is_parallel(const double vec1[3], const double vec2[3], double tolerance, int* is_parallel) try {
    if (vec1 == nullptr) return UF_err_bad_parameter_number_1;
    if (vec2 == nullptr) return UF_err_bad_parameter_number_2;
    if (is_parallel == nullptr) return UF_err_bad_parameter_number_4;
    if (int status = nxhost::takeFault("UF_VEC3_is_parallel")) return status;
    double a[3], b[3], normal[3];
    // Both vectors are made unit first so the result does not depend on their lengths; a
    // zero-length input fails as its own parameter rather than counting as parallel.
    if (!unit(vec1, a)) return UF_err_bad_parameter_number_1;
    if (!unit(vec2, b)) return UF_err_bad_parameter_number_2;
    cross(a, b, normal);
    *is_parallel = length(normal) <= tolerance ? 1 : 0;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_VEC3_is_parallel");
}

int UF_VEC3_unitize(const double vec[3], double tolerance, double* magnitude, double unit_vec[3]) try {
    if (vec == nullptr) return UF_err_bad_parameter_number_1;
    if (magnitude == nullptr) return UF_err_bad_parameter_number_3;
    if (unit_vec == nullptr) return UF_err_bad_parameter_number_4;
    if (int status = nxhost::takeFault("UF_VEC3_unitize")) return status;
    *magnitude = length(vec);
    // The threshold here is the caller's tolerance, not unit()'s; on failure the magnitude is
    // still written and unit_vec is left as it was.
    if (!(*magnitude > tolerance) || !std::isfinite(*magnitude)) return UF_err_bad_parameter_number_1;
    for (int i = 0; i < 3; ++i) unit_vec[i] = vec[i] / *magnitude;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_VEC3_unitize");
}

int UF_VEC3_affine_comb(const double vec1[3], double scale, const double vec2[3], double result[3]) try {
    if (vec1 == nullptr) return UF_err_bad_parameter_number_1;
    if (vec2 == nullptr) return UF_err_bad_parameter_number_3;
    if (result == nullptr) return UF_err_bad_parameter_number_4;
    if (int status = nxhost::takeFault("UF_VEC3_affine_comb")) return status;
    // The sum goes into a temporary before result is written, so result may be the same array as
    // vec1 or vec2.
    const double sum[3] = {vec1[0] + scale * vec2[0], vec1[1] + scale * vec2[1], vec1[2] + scale * vec2[2]};
    for (int i = 0; i < 3; ++i) result[i] = sum[i];
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_VEC3_affine_comb");
}

int UF_MTX3_initialize(const double x_vec[3], const double y_vec[3], double mtx[9]) try {
    if (x_vec == nullptr) return UF_err_bad_parameter_number_1;
    if (y_vec == nullptr) return UF_err_bad_parameter_number_2;
    if (mtx == nullptr) return UF_err_bad_parameter_number_3;
    if (int status = nxhost::takeFault("UF_MTX3_initialize")) return status;
    double x[3], z[3], y[3], rawZ[3];
    if (!unit(x_vec, x)) return UF_err_bad_parameter_number_1;
    // Z is x crossed with the raw y_vec, so y_vec need be neither unit nor square to x; a y_vec
    // parallel to x leaves no Z and fails as parameter 2.
    cross(x, y_vec, rawZ);
    if (!unit(rawZ, z)) return UF_err_bad_parameter_number_2;
    // Y is rebuilt as z cross x, which is unit and square to both because z and x are unit and
    // perpendicular.
    cross(z, x, y);
    // Rows are X, Y, Z: mtx[0..2] holds X, mtx[3..5] Y and mtx[6..8] Z.
    for (int i = 0; i < 3; ++i) mtx[i] = x[i], mtx[3 + i] = y[i], mtx[6 + i] = z[i];
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_MTX3_initialize");
}

int UF_MTX3_initialize_z(const double z_vec[3], double mtx[9]) try {
    if (z_vec == nullptr) return UF_err_bad_parameter_number_1;
    if (mtx == nullptr) return UF_err_bad_parameter_number_2;
    if (int status = nxhost::takeFault("UF_MTX3_initialize_z")) return status;
    double z[3], x[3], y[3];
    if (!unit(z_vec, z)) return UF_err_bad_parameter_number_1;
    // X is the absolute axis least aligned with Z, made square to Z.
    const double axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    int least = 0;
    // Ties keep the lower axis: for z (0,0,1) X and Y both have a zero component and X is chosen.
    for (int i = 1; i < 3; ++i)
        if (std::abs(z[i]) < std::abs(z[least])) least = i;
    const double along = dot(axes[least], z);
    // Removes the part of the axis along z; for z (0,0,1) and axis X this gives (1,0,0), and with
    // Y = z cross x = (0,1,0) the result is the identity matrix.
    const double square[3] = {axes[least][0] - along * z[0], axes[least][1] - along * z[1], axes[least][2] - along * z[2]};
    // The result needs no check: a unit z has at most 1/sqrt(3) along its least-aligned axis, so
    // the squared axis keeps a length of at least sqrt(2/3).
    unit(square, x);
    cross(z, x, y);
    for (int i = 0; i < 3; ++i) mtx[i] = x[i], mtx[3 + i] = y[i], mtx[6 + i] = z[i];
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_MTX3_initialize_z");
}
}
