// Curves and points of the procedural interface.
#include <cmath>

#include <GeomAdaptor_Curve.hxx>
#include <gp_Circ.hxx>

#include "NXOpen/NXMatrix.hxx"
#include "core/Tags.hxx"
#include "core/UfCall.hxx"
#include "drawings/DrawingsSection.hxx"
#include "geometry/model/ModelSection.hxx"
#include "geometry/uf/CurveOfObject.hxx"
#include "uf/uf_curve.h"

namespace {
// The work part's model, or null when there is none (the caller answers with an error status).
nxhost::ModelSection* workModelOrNull() {
    NXOpen::Part* work = nxhost::state().work;
    return work ? &nxhost::modelOf(*work) : nullptr;
}
}  // namespace

extern "C" {

// Same order as the other calls: session status, then the record (parameter 1), then the output
// (parameter 2).
int UF_CURVE_create_arc(UF_CURVE_arc_p_t arc, tag_t* arc_tag) try {
    if (int status = nxhost::ufEnter("UF_CURVE_create_arc")) return status;
    if (arc == nullptr) return UF_err_bad_parameter_number_1;
    if (arc_tag == nullptr) return UF_err_bad_parameter_number_2;
    *arc_tag = NULL_TAG;
    // The record keeps the matrix's nine values read now, not the matrix tag.
    const auto* matrix = nxhost::findTagAs<NXOpen::NXMatrix>(arc->matrix_tag);
    if (matrix == nullptr) return UF_err_bad_tag;
    nxhost::ModelSection* model = workModelOrNull();
    if (model == nullptr) return UF_err_operation_failed;
    const nxhost::ArcRecord record{nxhost::toValues(matrix->Element()), {arc->arc_center[0], arc->arc_center[1], arc->arc_center[2]},
                                   arc->radius, arc->start_angle, arc->end_angle};
    // checkCurve reports a bad record with std::invalid_argument, which becomes parameter 1; any
    // other exception reaches the outer catch and ufFailure.
    try {
        nxhost::checkCurve(record);
    } catch (const std::invalid_argument&) {
        return UF_err_bad_parameter_number_1;
    }
    *arc_tag = model->addCurve(record).Tag();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_CURVE_create_arc");
}

int UF_CURVE_ask_arc_data(tag_t arc, UF_CURVE_arc_p_t arc_data) try {
    if (int status = nxhost::ufEnter("UF_CURVE_ask_arc_data")) return status;
    if (arc_data == nullptr) return UF_err_bad_parameter_number_2;
    // A curve source answers from its stored record; a source holding another kind of record, such
    // as a line, fails with UF_err_operation_failed.
    if (const auto* source = dynamic_cast<const nxhost::CurveSource*>(nxhost::findTag(arc))) {
        const auto* record = std::get_if<nxhost::ArcRecord>(&source->record());
        if (record == nullptr) return UF_err_operation_failed;
        arc_data->matrix_tag = source->model().matrixFor(record->orientation).Tag();
        arc_data->start_angle = record->startAngle;
        arc_data->end_angle = record->endAngle;
        for (int i = 0; i < 3; ++i) arc_data->arc_center[i] = record->center[static_cast<std::size_t>(i)];
        arc_data->radius = record->radius;
        return 0;
    }
    // Only tags that are not curve sources reach this point, so in practice only edges are left.
    std::optional<nxhost::CurveOfObject> edge = nxhost::curveOfObject(arc);
    if (!edge) return UF_err_bad_tag;
    GeomAdaptor_Curve adaptor(edge->curve);
    // Only circular edges are answered; an ellipse, spline or any other edge type fails.
    if (adaptor.GetType() != GeomAbs_Circle) return UF_err_operation_failed;
    // The circle's own frame: its parameter runs counter-clockwise about the frame's Z axis, so the
    // angles increase from the start of the edge to its end whichever way the edge is used.
    const gp_Circ circle = adaptor.Circle();
    // Example: an edge range of -π/2 to π/2 is given as 3π/2 to 5π/2, so the end angle may exceed
    // 2π.
    double start = edge->first, end = edge->last;
    nxhost::normaliseTurn(start, end);
    // The matrix holds the rows of the circle's own frame, and matrixFor answers it as a matrix
    // object of the edge's model.
    arc_data->matrix_tag = edge->model->matrixFor(nxhost::rowsOf(circle.Position())).Tag();
    arc_data->start_angle = start;
    arc_data->end_angle = end;
    nxhost::toArray(circle.Location().XYZ(), arc_data->arc_center);
    arc_data->radius = circle.Radius();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_CURVE_ask_arc_data");
}

int UF_CURVE_create_line(UF_CURVE_line_p_t line, tag_t* line_tag) try {
    if (int status = nxhost::ufEnter("UF_CURVE_create_line")) return status;
    if (line == nullptr) return UF_err_bad_parameter_number_1;
    if (line_tag == nullptr) return UF_err_bad_parameter_number_2;
    *line_tag = NULL_TAG;
    nxhost::ModelSection* model = workModelOrNull();
    if (model == nullptr) return UF_err_operation_failed;
    const nxhost::LineRecord record{{line->start_point[0], line->start_point[1], line->start_point[2]},
                                    {line->end_point[0], line->end_point[1], line->end_point[2]}};
    try {
        nxhost::checkCurve(record);
    } catch (const std::invalid_argument&) {
        return UF_err_bad_parameter_number_1;
    }
    *line_tag = model->addCurve(record).Tag();
    // Unlike arcs and points created here, a new line is also passed to placeOnCurrentSheet for
    // the work part.
    nxhost::placeOnCurrentSheet(*nxhost::state().work, *line_tag);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_CURVE_create_line");
}

int UF_CURVE_create_point(double point[3], tag_t* point_tag) try {
    if (int status = nxhost::ufEnter("UF_CURVE_create_point")) return status;
    if (point == nullptr) return UF_err_bad_parameter_number_1;
    if (point_tag == nullptr) return UF_err_bad_parameter_number_2;
    *point_tag = NULL_TAG;
    // The output tag is already cleared, so a non-finite coordinate leaves NULL_TAG and is
    // reported as parameter 1.
    if (!std::isfinite(point[0]) || !std::isfinite(point[1]) || !std::isfinite(point[2])) return UF_err_bad_parameter_number_1;
    nxhost::ModelSection* model = workModelOrNull();
    if (model == nullptr) return UF_err_operation_failed;
    *point_tag = model->addPoint(nxhost::toPnt(point)).Tag();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_CURVE_create_point");
}
}
