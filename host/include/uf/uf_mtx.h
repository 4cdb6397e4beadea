// Matrix arithmetic of the procedural interface (pure functions: no UF_initialize needed). Matrices
// are 9 doubles, the rows the X, Y and Z axes.
#pragma once

extern "C" {

// The orthonormal matrix with X along x_vec and Y in the plane of x_vec and y_vec; refuses parallel
// or zero vectors.
int UF_MTX3_initialize(const double x_vec[3], const double y_vec[3], double mtx[9]);
// An orthonormal matrix with Z along z_vec; refuses a zero vector.
int UF_MTX3_initialize_z(const double z_vec[3], double mtx[9]);
}
