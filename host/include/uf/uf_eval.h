// Curve evaluation: an evaluator is made for a curve or an edge, asked what kind of curve it is and
// for the data of that kind, and freed. The evaluator keeps the curve as it was when it was made.
#pragma once

#include "uf/uf_defs.h"

typedef struct UF_EVAL_s* UF_EVAL_p_t;

// Parameters of the records are the evaluator's parameters; for arcs and ellipses they are angles in
// radians from x_axis, counter-clockwise about x_axis × y_axis.
typedef struct UF_EVAL_arc_s {
    double center[3];
    double radius;
    double limits[2];
    double x_axis[3];
    double y_axis[3];
} UF_EVAL_arc_t, *UF_EVAL_arc_p_t;

typedef struct UF_EVAL_ellipse_s {
    double center[3];
    double major;
    double minor;
    double limits[2];
    double x_axis[3];  // along the major axis
    double y_axis[3];
} UF_EVAL_ellipse_t, *UF_EVAL_ellipse_p_t;

// center is the vertex: the point is center + (t * t / (4 * k1)) * x_axis + t * y_axis.
typedef struct UF_EVAL_parabola_s {
    double center[3];
    double k1;  // focal length
    double limits[2];
    double x_axis[3];  // the axis of symmetry, towards the focus
    double y_axis[3];
} UF_EVAL_parabola_t, *UF_EVAL_parabola_p_t;

// The point is center + k1 * cosh(t) * x_axis + k2 * sinh(t) * y_axis.
typedef struct UF_EVAL_hyperbola_s {
    double center[3];
    double k1;  // semi-transverse axis
    double k2;  // semi-conjugate axis
    double limits[2];
    double x_axis[3];
    double y_axis[3];
} UF_EVAL_hyperbola_t, *UF_EVAL_hyperbola_p_t;

extern "C" {

// A curve or an edge; other objects give UF_err_bad_tag.
int UF_EVAL_initialize(tag_t object, UF_EVAL_p_t* evaluator);
int UF_EVAL_free(UF_EVAL_p_t evaluator);
int UF_EVAL_ask_limits(UF_EVAL_p_t evaluator, double limits[2]);
// The point and the first `derivatives` derivatives (3 doubles each) at the parameter.
int UF_EVAL_evaluate(UF_EVAL_p_t evaluator, int derivatives, double parameter, double point[3], double derivative[]);

int UF_EVAL_is_line(UF_EVAL_p_t evaluator, logical* is_line);
int UF_EVAL_is_arc(UF_EVAL_p_t evaluator, logical* is_arc);
int UF_EVAL_is_ellipse(UF_EVAL_p_t evaluator, logical* is_ellipse);
int UF_EVAL_is_parabola(UF_EVAL_p_t evaluator, logical* is_parabola);
int UF_EVAL_is_hyperbola(UF_EVAL_p_t evaluator, logical* is_hyperbola);
int UF_EVAL_is_spline(UF_EVAL_p_t evaluator, logical* is_spline);

// Each refuses (UF_err_operation_failed) a curve of another kind.
int UF_EVAL_ask_arc(UF_EVAL_p_t evaluator, UF_EVAL_arc_p_t arc);
int UF_EVAL_ask_ellipse(UF_EVAL_p_t evaluator, UF_EVAL_ellipse_p_t ellipse);
int UF_EVAL_ask_parabola(UF_EVAL_p_t evaluator, UF_EVAL_parabola_p_t parabola);
int UF_EVAL_ask_hyperbola(UF_EVAL_p_t evaluator, UF_EVAL_hyperbola_p_t hyperbola);
}
