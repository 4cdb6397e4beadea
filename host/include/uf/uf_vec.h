// Vector arithmetic of the procedural interface (pure functions: no UF_initialize needed).
#pragma once

extern "C" {

// Equal when the vectors are at most tolerance apart.
int UF_VEC3_is_equal(const double vec1[3], const double vec2[3], double tolerance, int* is_equal);
// Parallel (either sense) when the sine of the angle between them is at most tolerance.
int UF_VEC3_is_parallel(const double vec1[3], const double vec2[3], double tolerance, int* is_parallel);
// Refuses a vector not longer than tolerance.
int UF_VEC3_unitize(const double vec[3], double tolerance, double* magnitude, double unit_vec[3]);
// result = vec1 + scale * vec2.
int UF_VEC3_affine_comb(const double vec1[3], double scale, const double vec2[3], double result[3]);
}
