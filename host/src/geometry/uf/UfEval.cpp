// Curve evaluation. An evaluator holds its own copy of the curve, so it answers for the curve as it
// was when the evaluator was made. The session keeps every evaluator until UF_EVAL_free, so one a
// command forgot to free is visible (nxhost::openEvaluatorCount).
#include <algorithm>
#include <memory>
#include <vector>

#include <GeomAdaptor_Curve.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>
#include <gp_Hypr.hxx>
#include <gp_Parab.hxx>

#include "core/UfCall.hxx"
#include "geometry/kernel/Frames.hxx"
#include "geometry/uf/CurveOfObject.hxx"
#include "uf/uf_eval.h"

// limits is the parameter range reported to the caller, moved into the first turn for circles and
// ellipses taken from edges; type is computed once at creation and not recomputed.
struct UF_EVAL_s {
    Handle(Geom_Curve) curve;
    double limits[2];
    GeomAbs_CurveType type;
};

namespace {

// Owns every open evaluator; the handle given to a caller is the raw pointer of one of these, so
// lookups compare addresses.
struct Evaluators {
    std::vector<std::unique_ptr<UF_EVAL_s>> open;
};

Evaluators& evaluators() { return nxhost::areaState<Evaluators>(); }

// A linear scan; a null, freed or unknown pointer answers false, so callers return parameter 1
// without dereferencing it.
bool isOpen(UF_EVAL_p_t evaluator) {
    const auto& open = evaluators().open;
    return evaluator != nullptr &&
           std::any_of(open.begin(), open.end(), [&](const auto& owned) { return owned.get() == evaluator; });
}

// The start of every call that reads an evaluator.
int enter(const char* call, UF_EVAL_p_t evaluator, const void* answer) {
    // Errors are reported in a fixed order: session status first, then the evaluator (parameter
    // 1), then the output pointer (parameter 2).
    if (int status = nxhost::ufEnter(call)) return status;
    if (!isOpen(evaluator)) return UF_err_bad_parameter_number_1;
    if (answer == nullptr) return UF_err_bad_parameter_number_2;
    return 0;
}

// Shared body of the is_* queries: it compares the type cached at creation with the one asked for.
int isType(const char* call, UF_EVAL_p_t evaluator, logical* answer, GeomAbs_CurveType type) {
    if (int status = enter(call, evaluator, answer)) return status;
    *answer = evaluator->type == type ? TRUE : FALSE;
    return 0;
}

// The record parts every conic shares: centre, axes and limits.
template <typename Record>
void frame(const gp_Ax2& position, UF_EVAL_p_t evaluator, Record& record) {
    // Record must have center, x_axis and y_axis of three doubles and limits of two; the caller
    // fills in the radii or constants itself.
    nxhost::toArray(position.Location().XYZ(), record.center);
    nxhost::toArray(position.XDirection().XYZ(), record.x_axis);
    nxhost::toArray(position.YDirection().XYZ(), record.y_axis);
    record.limits[0] = evaluator->limits[0];
    record.limits[1] = evaluator->limits[1];
}

// A fresh adaptor is built on each call over the evaluator's own curve handle.
GeomAdaptor_Curve adaptor(UF_EVAL_p_t evaluator) { return GeomAdaptor_Curve(evaluator->curve); }

}  // namespace

namespace nxhost {
// Counts evaluators created by UF_EVAL_initialize and not yet passed to UF_EVAL_free.
int openEvaluatorCount() { return static_cast<int>(evaluators().open.size()); }
}  // namespace nxhost

extern "C" {

int UF_EVAL_initialize(tag_t object, UF_EVAL_p_t* evaluator) try {
    if (int status = nxhost::ufEnter("UF_EVAL_initialize")) return status;
    // Cleared before the tag lookup, so a bad tag leaves the caller with a null evaluator.
    if (evaluator == nullptr) return UF_err_bad_parameter_number_2;
    *evaluator = nullptr;
    std::optional<nxhost::CurveOfObject> curve = nxhost::curveOfObject(object);
    if (!curve) return UF_err_bad_tag;
    auto made = std::make_unique<UF_EVAL_s>();
    made->curve = curve->curve;
    made->type = GeomAdaptor_Curve(curve->curve).GetType();
    made->limits[0] = curve->first;
    made->limits[1] = curve->last;
    // An edge's range is the kernel's; conics of edges are given from the first turn, as arcs are.
    if (curve->isEdge && (made->type == GeomAbs_Circle || made->type == GeomAbs_Ellipse))
        nxhost::normaliseTurn(made->limits[0], made->limits[1]);
    *evaluator = made.get();
    // Moving the unique_ptr keeps the object's address, so the pointer already handed out stays
    // valid until UF_EVAL_free.
    evaluators().open.push_back(std::move(made));
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_EVAL_initialize");
}

int UF_EVAL_free(UF_EVAL_p_t evaluator) try {
    if (int status = nxhost::ufEnter("UF_EVAL_free")) return status;
    // Freeing the same pointer a second time fails isOpen and reports parameter 1 instead of
    // deleting twice.
    if (!isOpen(evaluator)) return UF_err_bad_parameter_number_1;
    auto& open = evaluators().open;
    // find_if always finds the pointer here because isOpen has just succeeded; erase destroys the
    // evaluator.
    open.erase(std::find_if(open.begin(), open.end(), [&](const auto& owned) { return owned.get() == evaluator; }));
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_EVAL_free");
}

int UF_EVAL_ask_limits(UF_EVAL_p_t evaluator, double limits[2]) try {
    if (int status = enter("UF_EVAL_ask_limits", evaluator, limits)) return status;
    limits[0] = evaluator->limits[0];
    limits[1] = evaluator->limits[1];
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_EVAL_ask_limits");
}

int UF_EVAL_evaluate(UF_EVAL_p_t evaluator, int derivatives, double parameter, double point[3], double derivative[]) try {
    if (int status = enter("UF_EVAL_evaluate", evaluator, point)) return status;
    if (derivatives < 0 || derivatives > 3) return UF_err_bad_parameter_number_2;
    // The derivative array needs 3 × derivatives doubles; with 0 it is never read and may be null.
    if (derivatives > 0 && derivative == nullptr) return UF_err_bad_parameter_number_5;
    gp_Pnt at;
    gp_Vec d1, d2, d3;
    // The parameter is used as given and is not checked against the limits; an exception from D3
    // reaches the outer catch.
    evaluator->curve->D3(parameter, at, d1, d2, d3);
    nxhost::toArray(at.XYZ(), point);
    const gp_Vec* found[] = {&d1, &d2, &d3};
    // Example: with derivatives 2, d1 goes to derivative[0..2] and d2 to derivative[3..5]; d3 is
    // computed but not written.
    for (int i = 0; i < derivatives; ++i) nxhost::toArray(found[i]->XYZ(), derivative + 3 * i);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_EVAL_evaluate");
}

int UF_EVAL_is_line(UF_EVAL_p_t evaluator, logical* is_line) try { return isType("UF_EVAL_is_line", evaluator, is_line, GeomAbs_Line); } catch (...) {
    return nxhost::ufFailure("UF_EVAL_is_line");
}
int UF_EVAL_is_arc(UF_EVAL_p_t evaluator, logical* is_arc) try { return isType("UF_EVAL_is_arc", evaluator, is_arc, GeomAbs_Circle); } catch (...) {
    return nxhost::ufFailure("UF_EVAL_is_arc");
}
int UF_EVAL_is_ellipse(UF_EVAL_p_t evaluator, logical* is_ellipse) try {
    return isType("UF_EVAL_is_ellipse", evaluator, is_ellipse, GeomAbs_Ellipse);
} catch (...) {
    return nxhost::ufFailure("UF_EVAL_is_ellipse");
}
int UF_EVAL_is_parabola(UF_EVAL_p_t evaluator, logical* is_parabola) try {
    return isType("UF_EVAL_is_parabola", evaluator, is_parabola, GeomAbs_Parabola);
} catch (...) {
    return nxhost::ufFailure("UF_EVAL_is_parabola");
}
int UF_EVAL_is_hyperbola(UF_EVAL_p_t evaluator, logical* is_hyperbola) try {
    return isType("UF_EVAL_is_hyperbola", evaluator, is_hyperbola, GeomAbs_Hyperbola);
} catch (...) {
    return nxhost::ufFailure("UF_EVAL_is_hyperbola");
}
int UF_EVAL_is_spline(UF_EVAL_p_t evaluator, logical* is_spline) try {
    if (int status = enter("UF_EVAL_is_spline", evaluator, is_spline)) return status;
    *is_spline = (evaluator->type == GeomAbs_BSplineCurve || evaluator->type == GeomAbs_BezierCurve) ? TRUE : FALSE;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_EVAL_is_spline");
}

int UF_EVAL_ask_arc(UF_EVAL_p_t evaluator, UF_EVAL_arc_p_t arc) try {
    if (int status = enter("UF_EVAL_ask_arc", evaluator, arc)) return status;
    // The type is checked before the adaptor is asked for a circle, so a curve of any other type
    // fails with operation failed.
    if (evaluator->type != GeomAbs_Circle) return UF_err_operation_failed;
    const gp_Circ circle = adaptor(evaluator).Circle();
    frame(circle.Position(), evaluator, *arc);
    arc->radius = circle.Radius();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_EVAL_ask_arc");
}

int UF_EVAL_ask_ellipse(UF_EVAL_p_t evaluator, UF_EVAL_ellipse_p_t ellipse) try {
    if (int status = enter("UF_EVAL_ask_ellipse", evaluator, ellipse)) return status;
    if (evaluator->type != GeomAbs_Ellipse) return UF_err_operation_failed;
    const gp_Elips conic = adaptor(evaluator).Ellipse();
    frame(conic.Position(), evaluator, *ellipse);
    ellipse->major = conic.MajorRadius();
    ellipse->minor = conic.MinorRadius();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_EVAL_ask_ellipse");
}

int UF_EVAL_ask_parabola(UF_EVAL_p_t evaluator, UF_EVAL_parabola_p_t parabola) try {
    if (int status = enter("UF_EVAL_ask_parabola", evaluator, parabola)) return status;
    if (evaluator->type != GeomAbs_Parabola) return UF_err_operation_failed;
    const gp_Parab conic = adaptor(evaluator).Parabola();
    frame(conic.Position(), evaluator, *parabola);
    // k1 is the parabola's focal distance.
    parabola->k1 = conic.Focal();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_EVAL_ask_parabola");
}

int UF_EVAL_ask_hyperbola(UF_EVAL_p_t evaluator, UF_EVAL_hyperbola_p_t hyperbola) try {
    if (int status = enter("UF_EVAL_ask_hyperbola", evaluator, hyperbola)) return status;
    if (evaluator->type != GeomAbs_Hyperbola) return UF_err_operation_failed;
    const gp_Hypr conic = adaptor(evaluator).Hyperbola();
    frame(conic.Position(), evaluator, *hyperbola);
    // k1 is the hyperbola's major radius and k2 its minor radius.
    hyperbola->k1 = conic.MajorRadius();
    hyperbola->k2 = conic.MinorRadius();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_EVAL_ask_hyperbola");
}
}
