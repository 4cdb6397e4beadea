// Object types and subtypes as the host numbers them: the numbers selection masks, filters and
// object queries use. A mask's solid-body subtype tells the topology of a body apart.
//
// In a selection mask triple (type, subtype, solid-body subtype) a subtype of -1 stands for every
// subtype of the type; so does 0 for a type none of whose objects has the subtype 0 (dimensions).
// The solid-body subtype only narrows masks of UF_solid_type; for other types it is not looked at.
// So (26, 0, 0) and (26, -1, 70) both select every dimension, and (26, 9, 0) radius dimensions.
#pragma once

#define UF_point_type 2
#define UF_line_type 3
#define UF_circle_type 5  // arcs and full circles
#define UF_conic_type 6
#define UF_conic_ellipse_subtype 2
#define UF_conic_parabola_subtype 3
#define UF_conic_hyperbola_subtype 4
#define UF_spline_type 9
#define UF_dimension_type 26  // drawing dimensions (NXOpen::Annotations::Dimension)
#define UF_font_table_type 27  // a part's font table: the fonts its lettering can use, by index
#define UF_coordinate_system_type 45
#define UF_matrix_type 55
#define UF_component_type 63
#define UF_component_subtype 1  // a component of an assembly (the only subtype of the type)
#define UF_solid_type 70  // bodies and their faces and edges
#define UF_solid_body_subtype 0
#define UF_solid_face_subtype 2
#define UF_solid_edge_subtype 3
#define UF_feature_type 205

// Subtypes of UF_dimension_type, one per dimension kind. 7 and 8 are kinds this host does not
// make.
#define UF_dim_horizontal_subtype 1     // HorizontalDimension: distance along the drawing's x
#define UF_dim_vertical_subtype 2       // VerticalDimension: distance along the drawing's y
#define UF_dim_parallel_subtype 3       // ParallelDimension: true distance between two points
#define UF_dim_cylindrical_subtype 4    // CylindricalDimension: a diameter seen from the side
#define UF_dim_perpendicular_subtype 5  // PerpendicularDimension: distance from a point to a line
#define UF_dim_angular_subtype 6        // AngularDimension: an angle, sized in degrees
#define UF_dim_radius_subtype 9         // RadiusDimension: the radius of an arc
#define UF_dim_diameter_subtype 10      // DiameterDimension: the diameter of a circle
#define UF_dim_hole_subtype 11          // HoleDimension: the diameter of a hole, with a leader

// Solid-body subtypes of a selection mask of type UF_solid_type (0: any body, face or edge the
// subtype admits).
#define UF_UI_SEL_FEATURE_ANY_EDGE 1
#define UF_UI_SEL_FEATURE_ANY_FACE 20
