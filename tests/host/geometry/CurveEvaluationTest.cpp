/*
 * Tests the UF_EVAL evaluator for model curves and solid edges. kindsOf asks all five kind
 * questions, and centreOf reads the centre from the record of the first kind that answers yes.
 * Evaluators hold their own copy of the curve, count as open until UF_EVAL_free, and are refused
 * by every call once freed.
 */
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "NXOpen/Arc.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/Edge.hxx"
#include "NXOpen/Ellipse.hxx"
#include "NXOpen/Face.hxx"
#include "NXOpen/Hyperbola.hxx"
#include "NXOpen/Line.hxx"
#include "NXOpen/Parabola.hxx"
#include "NXOpen/Spline.hxx"
#include "TestGeometry.hxx"
#include "nxhost/ModelFactory.hxx"
#include "uf/uf.h"
#include "uf/uf_eval.h"
#include "uf/uf_obj.h"

namespace {

using NXOpen::Point3d;
using nxhost::testing::ModelTest;
using nxhost::testing::radians;
using nxhost::testing::UfSession;

class CurveEvaluation : public ModelTest {};

using Kinds = std::array<logical, 5>;  // line, arc, ellipse, parabola, hyperbola

// Each kind question is asked even when an earlier one answers yes; the expected arrays require
// exactly one true entry or none.
Kinds kindsOf(UF_EVAL_p_t evaluator) {
    Kinds kinds{};
    EXPECT_EQ(UF_EVAL_is_line(evaluator, &kinds[0]), 0);
    EXPECT_EQ(UF_EVAL_is_arc(evaluator, &kinds[1]), 0);
    EXPECT_EQ(UF_EVAL_is_ellipse(evaluator, &kinds[2]), 0);
    EXPECT_EQ(UF_EVAL_is_parabola(evaluator, &kinds[3]), 0);
    EXPECT_EQ(UF_EVAL_is_hyperbola(evaluator, &kinds[4]), 0);
    return kinds;
}

// The centre member of the record of the evaluator's kind; NaN for a kind without one.
std::array<double, 3> centreOf(UF_EVAL_p_t evaluator, const Kinds& kinds) {
    // The checks run in the order arc, ellipse, parabola, hyperbola; a line or spline falls
    // through to NaN.
    if (kinds[1]) {
        UF_EVAL_arc_t arc{};
        EXPECT_EQ(UF_EVAL_ask_arc(evaluator, &arc), 0);
        return {arc.center[0], arc.center[1], arc.center[2]};
    }
    if (kinds[2]) {
        UF_EVAL_ellipse_t ellipse{};
        EXPECT_EQ(UF_EVAL_ask_ellipse(evaluator, &ellipse), 0);
        return {ellipse.center[0], ellipse.center[1], ellipse.center[2]};
    }
    if (kinds[3]) {
        UF_EVAL_parabola_t parabola{};
        EXPECT_EQ(UF_EVAL_ask_parabola(evaluator, &parabola), 0);
        return {parabola.center[0], parabola.center[1], parabola.center[2]};
    }
    if (kinds[4]) {
        UF_EVAL_hyperbola_t hyperbola{};
        EXPECT_EQ(UF_EVAL_ask_hyperbola(evaluator, &hyperbola), 0);
        return {hyperbola.center[0], hyperbola.center[1], hyperbola.center[2]};
    }
    return {NAN, NAN, NAN};
}

TEST_F(CurveEvaluation, TellsTheKindOfEveryCurveAndEdgeAndGivesItsCentre) {
    UfSession uf;
    NXOpen::Matrix3x3 tilted = nxhost::testing::rotationAboutZ(radians(40));
    NXOpen::Body* drum = nxhost::testing::cylinder(Point3d(7, 8, 0), NXOpen::Vector3d(0, 0, 1), 6, 2);
    NXOpen::Edge* rim = nullptr;
    NXOpen::Edge* seam = nullptr;
    for (NXOpen::Edge* edge : drum->GetEdges()) {
        // If there is more than one circular or linear edge, the loop keeps the last one of each
        // type it sees.
        if (edge->SolidEdgeType() == NXOpen::Edge::EdgeTypeCircular) rim = edge;
        if (edge->SolidEdgeType() == NXOpen::Edge::EdgeTypeLinear) seam = edge;
    }
    ASSERT_TRUE(rim && seam);
    struct Case {
        std::string name;
        tag_t object;
        Kinds kinds;
        std::array<double, 3> centre;
    };
    const Case cases[] = {
        {"line", nxhost::createLine(part(), Point3d(0, 0, 0), Point3d(1, 2, 3))->Tag(), {1, 0, 0, 0, 0}, {NAN, NAN, NAN}},
        {"arc", nxhost::testing::arc(Point3d(1, 2, 3), 4, 0.5, 2.0)->Tag(), {0, 1, 0, 0, 0}, {1, 2, 3}},
        {"ellipse", nxhost::createEllipse(part(), Point3d(-1, 0, 2), 5, 3, 0, 1, tilted)->Tag(), {0, 0, 1, 0, 0}, {-1, 0, 2}},
        {"parabola", nxhost::createParabola(part(), Point3d(2, 2, 0), 1.5, -2, 2, tilted)->Tag(), {0, 0, 0, 1, 0}, {2, 2, 0}},
        {"hyperbola", nxhost::createHyperbola(part(), Point3d(0, 5, 0), 2, 1, -1, 1)->Tag(), {0, 0, 0, 0, 1}, {0, 5, 0}},
        {"spline", nxhost::createSpline(part(), {Point3d(0, 0, 0), Point3d(1, 1, 0), Point3d(2, 0, 0), Point3d(3, 1, 0)}, 3)->Tag(),
         {0, 0, 0, 0, 0}, {NAN, NAN, NAN}},
        {"circular edge", rim->Tag(), {0, 1, 0, 0, 0}, {7, 8, NAN}},
        {"linear edge", seam->Tag(), {1, 0, 0, 0, 0}, {NAN, NAN, NAN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UF_EVAL_p_t evaluator = nullptr;
        ASSERT_EQ(UF_EVAL_initialize(c.object, &evaluator), 0);
        const Kinds kinds = kindsOf(evaluator);
        EXPECT_EQ(kinds, c.kinds);
        const std::array<double, 3> centre = centreOf(evaluator, kinds);
        for (std::size_t i = 0; i < 3; ++i) {
            // A NaN in the expected centre means that coordinate is not checked; for a line or
            // spline all three are skipped.
            if (!std::isnan(c.centre[i])) {
                EXPECT_NEAR(centre[i], c.centre[i], 1e-9) << "coordinate " << i;
            }
        }
        EXPECT_EQ(UF_EVAL_free(evaluator), 0);
    }
}

TEST_F(CurveEvaluation, TheParabolaRecordGivesTheVertexAndTheFocalLength) {
    UfSession uf;
    NXOpen::Parabola* parabola = nxhost::createParabola(part(), Point3d(1, 1, 1), 0.25, -3, 3);
    UF_EVAL_p_t evaluator = nullptr;
    ASSERT_EQ(UF_EVAL_initialize(parabola->Tag(), &evaluator), 0);
    UF_EVAL_parabola_t record{};
    ASSERT_EQ(UF_EVAL_ask_parabola(evaluator, &record), 0);
    EXPECT_EQ(record.k1, 0.25);
    EXPECT_EQ(record.limits[0], -3.0);
    EXPECT_EQ(record.limits[1], 3.0);
    double point[3];
    // With t = 2 and k1 = 0.25 the point lies 4 / (4 x 0.25) = 4 along the axis and 2 across it,
    // giving X = 5 and Y = 3.
    ASSERT_EQ(UF_EVAL_evaluate(evaluator, 0, 2.0, point, nullptr), 0);
    // vertex + t²/(4 k1) along the axis + t across it
    EXPECT_NEAR(point[0], 1.0 + 4.0 / 1.0, 1e-12);
    EXPECT_NEAR(point[1], 1.0 + 2.0, 1e-12);
    EXPECT_EQ(UF_EVAL_free(evaluator), 0);
}

TEST_F(CurveEvaluation, AnEvaluatorKeepsTheCurveAsItWasAndIsFreedOnce) {
    UfSession uf;
    NXOpen::Arc* arc = nxhost::testing::arc(Point3d(3, 0, 0), 2, 0, 1);
    UF_EVAL_p_t evaluator = nullptr;
    ASSERT_EQ(UF_EVAL_initialize(arc->Tag(), &evaluator), 0);
    EXPECT_EQ(nxhost::openEvaluatorCount(), 1);
    // The curve is deleted while the evaluator is still open; the evaluator must still answer from
    // what it read at initialisation.
    ASSERT_EQ(UF_OBJ_delete_object(arc->Tag()), 0);
    UF_EVAL_arc_t record{};
    EXPECT_EQ(UF_EVAL_ask_arc(evaluator, &record), 0);
    EXPECT_EQ(record.center[0], 3.0);
    UF_EVAL_ellipse_t wrongKind{};
    // Asking for a record of another kind is an operation failure, not a bad argument.
    EXPECT_EQ(UF_EVAL_ask_ellipse(evaluator, &wrongKind), UF_err_operation_failed);
    EXPECT_EQ(UF_EVAL_free(evaluator), 0);
    EXPECT_EQ(nxhost::openEvaluatorCount(), 0);
    // Freeing the same evaluator twice is refused as bad argument one, and so is any query on it
    // after the free.
    EXPECT_EQ(UF_EVAL_free(evaluator), UF_err_bad_parameter_number_1);
    logical answer = FALSE;
    EXPECT_EQ(UF_EVAL_is_arc(evaluator, &answer), UF_err_bad_parameter_number_1);
}

TEST_F(CurveEvaluation, ObjectsThatAreNoCurveCannotBeEvaluated) {
    NXOpen::Body* cube = nxhost::testing::block(Point3d(0, 0, 0), 1, 1, 1);
    UF_EVAL_p_t evaluator = reinterpret_cast<UF_EVAL_p_t>(&evaluator);
    // No UfSession exists yet, so even a real edge is refused.
    EXPECT_EQ(UF_EVAL_initialize(cube->GetEdges().front()->Tag(), &evaluator), UF_err_program_not_initialized);
    UfSession uf;
    // A body, a face, tag zero and a very large tag are all refused as bad tags.
    for (tag_t object : {cube->Tag(), cube->GetFaces().front()->Tag(), tag_t{0}, tag_t{4000000000u}}) {
        EXPECT_EQ(UF_EVAL_initialize(object, &evaluator), UF_err_bad_tag);
        EXPECT_EQ(evaluator, nullptr);
    }
    // None of the failed initialisations left an evaluator open.
    EXPECT_EQ(nxhost::openEvaluatorCount(), 0);
}

}  // namespace
