// Object types and subtypes as the host numbers them: the numbers selection masks, filters and
// object queries use. A mask's solid-body subtype tells the topology of a body apart.
#pragma once

#define UF_point_type 2
#define UF_line_type 3
#define UF_circle_type 5  // arcs and full circles
#define UF_conic_type 6
#define UF_conic_ellipse_subtype 2
#define UF_conic_parabola_subtype 3
#define UF_conic_hyperbola_subtype 4
#define UF_spline_type 9
#define UF_coordinate_system_type 45
#define UF_matrix_type 55
#define UF_component_type 63
#define UF_solid_type 70  // bodies and their faces and edges
#define UF_solid_body_subtype 0
#define UF_solid_face_subtype 2
#define UF_solid_edge_subtype 3
#define UF_feature_type 205

// Solid-body subtypes of a selection mask of type UF_solid_type (0: any body, face or edge the
// subtype admits).
#define UF_UI_SEL_FEATURE_ANY_EDGE 1
#define UF_UI_SEL_FEATURE_ANY_FACE 20
