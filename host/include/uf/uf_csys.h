// Coordinate systems and orientation matrices of the procedural interface; new objects go into the
// work part. Matrices are 9 doubles, the rows the X, Y and Z axes.
#pragma once

#include "uf/uf_defs.h"

// Coordinate codes of UF_CSYS_map_point.
#define UF_CSYS_ROOT_COORDS 1      // absolute coordinates
#define UF_CSYS_WORK_COORDS 2      // the work part's absolute coordinates (the same without assemblies)
#define UF_CSYS_ROOT_WCS_COORDS 3  // the work coordinate system

extern "C" {

// The coordinate system object that stands for the work part's WCS.
int UF_CSYS_ask_wcs(tag_t* wcs);
// Places the WCS on a coordinate system.
int UF_CSYS_set_wcs(tag_t csys);
int UF_CSYS_ask_csys_info(tag_t csys, tag_t* matrix, double origin[3]);
int UF_CSYS_ask_matrix_values(tag_t matrix, double values[9]);
// Refuses values that are not a rotation.
int UF_CSYS_create_matrix(const double values[9], tag_t* matrix);
int UF_CSYS_create_csys(const double origin[3], tag_t matrix, tag_t* csys);
int UF_CSYS_map_point(int input_csys, const double input_point[3], int output_csys, double output_point[3]);
}
