// Modelling queries of the procedural interface.
#pragma once

#include "uf/uf_defs.h"

extern "C" {

// Brings the work part's model up to date.
int UF_MODL_update(void);
// The exact box of a body, face, edge, curve or point: xmin, ymin, zmin, xmax, ymax, zmax.
int UF_MODL_ask_bounding_box(tag_t object, double bounding_box[6]);
// Where the point lies against the body: pt_status 1 inside, 2 outside, 3 on its boundary.
int UF_MODL_ask_point_containment(double point[3], tag_t body, int* pt_status);
// The exact box along the axes of a coordinate system: its corner of least coordinates (absolute),
// the three axes (rows) and the sizes along them. expand true widens it by the part's modelling
// distance tolerance on every side.
int UF_MODL_ask_bounding_box_aligned(tag_t object, tag_t csys, logical expand, double min_corner[3],
                                     double directions[3][3], double distances[3]);
// The work part's modelling distance tolerance.
int UF_MODL_ask_distance_tolerance(double* tolerance);
}
