// Curves and points of the procedural interface; new objects go into the work part.
#pragma once

#include "uf/uf_defs.h"

// An arc in the XY plane of its orientation matrix, angles in radians counter-clockwise about the
// matrix's Z axis from its X axis; the centre is in absolute coordinates.
typedef struct UF_CURVE_arc_s {
    tag_t matrix_tag;
    double start_angle;
    double end_angle;
    double arc_center[3];
    double radius;
} UF_CURVE_arc_t, *UF_CURVE_arc_p_t;

typedef struct UF_CURVE_line_s {
    double start_point[3];
    double end_point[3];
} UF_CURVE_line_t, *UF_CURVE_line_p_t;

extern "C" {

// The end angle must lie above the start angle, at most 2π above it; angles beyond 2π are accepted.
int UF_CURVE_create_arc(UF_CURVE_arc_p_t arc, tag_t* arc_tag);
// An arc curve or a circular edge. The start angle of an edge's arc lies in [0, 2π).
int UF_CURVE_ask_arc_data(tag_t arc, UF_CURVE_arc_p_t arc_data);
int UF_CURVE_create_line(UF_CURVE_line_p_t line, tag_t* line_tag);
// An unassociated point object.
int UF_CURVE_create_point(double point[3], tag_t* point_tag);
}
