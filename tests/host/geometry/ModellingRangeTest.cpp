// The modelling range: geometry the host would make or place outside ±1,000,000 mm (the same length
// in inches in an inch part) is refused with a message naming the range, before anything is made;
// procedural calls answer it as a status. Geometry inside the range is made as always.
#include <cmath>
#include <functional>
#include <string>

#include "NXOpen/Body.hxx"
#include "NXOpen/CartesianCoordinateSystem.hxx"
#include "NXOpen/Features/AssociativeLineBuilder.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/Features/MoveObjectBuilder.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/PointCollection.hxx"
#include "NXOpen/WCS.hxx"
#include "TestGeometry.hxx"
#include "geometry/kernel/ExactBox.hxx"
#include "geometry/model/BodyObject.hxx"
#include "geometry/model/ModelSection.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/ModelFactory.hxx"
#include "uf/uf.h"
#include "uf/uf_curve.h"

namespace {

using NXOpen::Point3d;
using nxhost::testing::ModelTest;
using nxhost::testing::UfSession;

// Text that every refusal in a millimetre part must contain; the inch part's message shows its
// length in inches instead.
constexpr const char* kMillimetreRange = "outside the modelling range of ±1000000 mm";

class ModellingRange : public ModelTest {
protected:
    nxhost::ModelSection& model() { return nxhost::modelOf(part()); }
    // True only while the part's model has no bodies, curves or points.
    bool madeNothing() { return model().bodies().empty() && model().curves().empty() && model().points().empty(); }
};

// Every case must throw NXException naming the range, leave the model empty and leave the WCS
// origin's Y at 0.
TEST_F(ModellingRange, ObjectInterfaceCallsRefuseFarGeometryAndMakeNothing) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    // "Reaching past" cases: 999995 + 10 = 1000005 for the block, and 600000 + 500000 = 1100000
    // for the circle's far side.
    const Case cases[] = {
        {"a point far away", [&] { part().Points()->CreatePoint(Point3d(1e20, 0, 0)); }},
        {"a point just outside", [&] { nxhost::createPoint(part(), Point3d(0, -1000000.5, 0)); }},
        {"a block at 1e300", [&] { nxhost::testing::block(Point3d(1e300, 0, 0), 10, 10, 10); }},
        {"a block reaching past the range", [&] { nxhost::testing::block(Point3d(999995, 0, 0), 10, 10, 10); }},
        {"a line ending outside", [&] { nxhost::createLine(part(), Point3d(0, 0, 0), Point3d(0, 0, 2e6)); }},
        {"an arc around the range", [&] { nxhost::testing::arc(Point3d(0, 0, 0), 2e6, 0, 1); }},
        // Centre and radius each fit; the circle's far side does not.
        {"a circle centred inside reaching past the range", [&] { nxhost::testing::arc(Point3d(600000, 0, 0), 500000, 0, 2 * M_PI); }},
        {"the WCS moved far away", [&] { part().WCS()->SetOriginAndMatrix(Point3d(0, 1e101, 0), NXOpen::Matrix3x3()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.make();
            // Reached only if make() returned instead of throwing.
            ADD_FAILURE() << "not refused";
        } catch (const NXOpen::NXException& e) {
            EXPECT_NE(std::string(e.what()).find(kMillimetreRange), std::string::npos) << e.what();
        }
        // Checked after each case, so anything a refused call left behind fails under that case's
        // trace.
        EXPECT_TRUE(madeNothing());
        // Shows that the WCS case did not move the origin toward Y = 1e101.
        EXPECT_EQ(part().WCS()->Origin().Y, 0);
    }
}

// Boundary values are accepted: the block ends at 999990, the point sits exactly at -1000000 and
// the line ends at 999999. The two curves are the line and the arc.
TEST_F(ModellingRange, GeometryInsideTheRangeIsMade) {
    nxhost::testing::block(Point3d(999980, 0, 0), 10, 10, 10);
    nxhost::createPoint(part(), Point3d(-1000000, 0, 0));
    nxhost::createLine(part(), Point3d(0, 0, 0), Point3d(0, 0, 999999));
    // A circle lying flat a hair inside the range's face: its sphere would not fit, the circle does.
    nxhost::testing::arc(Point3d(0, 0, 999995), 10, 0, 2 * M_PI);
    EXPECT_EQ(model().bodies().size(), 1u);
    EXPECT_EQ(model().points().size(), 1u);
    EXPECT_EQ(model().curves().size(), 2u);
}

// 1000000 mm / 25.4 = 39370.08 in, shown as 39370.1, so 39370 fits and 39371 is refused.
TEST_F(ModellingRange, AnInchPartsRangeIsTheSameLengthInInches) {
    NXOpen::Part& inch = nxhost::testing::openNewModelPart(scratch().file("inch.prt"), 2);
    nxhost::createPoint(inch, Point3d(39370, 0, 0));
    try {
        nxhost::createPoint(inch, Point3d(39371, 0, 0));
        ADD_FAILURE() << "not refused";
    } catch (const NXOpen::NXException& e) {
        EXPECT_NE(std::string(e.what()).find("outside the modelling range of ±39370.1 in"), std::string::npos) << e.what();
    }
    // Only the first point was made in the inch part.
    EXPECT_EQ(nxhost::modelOf(inch).points().size(), 1u);
}

// A procedural call answers far geometry with a status and a host error naming the call; it makes
// nothing and throws nothing.
TEST_F(ModellingRange, ProceduralCallsAnswerAStatus) {
    // Host errors are an expected outcome of the refusals here.
    allowHostErrors();
    UfSession uf;
    UF_CURVE_line_t line{{0, 0, 0}, {1e101, 0, 0}};
    double point[3] = {0, 0, -2e6};
    // Both cases share made, which starts as NULL_TAG and must stay NULL_TAG.
    tag_t made = NULL_TAG;
    const struct {
        const char* call;
        std::function<int()> run;
    } cases[] = {
        {"UF_CURVE_create_line", [&] { return UF_CURVE_create_line(&line, &made); }},
        {"UF_CURVE_create_point", [&] { return UF_CURVE_create_point(point, &made); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        int status = 0;
        // The status is assigned inside the check, so an exception fails the test instead of
        // escaping it.
        EXPECT_NO_THROW(status = c.run());
        EXPECT_NE(status, 0);
        EXPECT_EQ(made, NULL_TAG);
        bool named = false;
        // Looks for a host error that starts with the call's name and ": " (rfind at 0 tests the
        // prefix) and also names the range; an event from the other call does not carry this
        // call's prefix.
        for (const nxhost::HostEvent& event : nxhost::eventsOf(nxhost::EventKind::HostError))
            named = named || (event.text.rfind(std::string(c.call) + ": ", 0) == 0 && event.text.find(kMillimetreRange) != std::string::npos);
        EXPECT_TRUE(named) << transcript();
    }
    EXPECT_TRUE(madeNothing());
}

// A move that would take one of its bodies out of the range moves none of them.
TEST_F(ModellingRange, AMoveLeavingTheRangeMovesNothing) {
    NXOpen::Body* near = nxhost::testing::block(Point3d(0, 0, 0), 10, 10, 10);
    NXOpen::Body* far = nxhost::testing::block(Point3d(5000, 0, 0), 10, 10, 10);
    const nxhost::Values9 identity{1, 0, 0, 0, 1, 0, 0, 0, 1};
    NXOpen::CartesianCoordinateSystem& from = model().addCoordinateSystem(gp_Pnt(0, 0, 0), identity);
    NXOpen::CartesianCoordinateSystem& to = model().addCoordinateSystem(gp_Pnt(999000, 0, 0), identity);
    // Reads a body's lowest x from the exact box of its shape.
    const auto xOf = [](NXOpen::Body* body) { return nxhost::exactBox(static_cast<nxhost::BodyObject*>(body)->shape()).min.X(); };
    NXOpen::Features::MoveObjectBuilder* builder = part().BaseFeatures()->CreateMoveObjectBuilder(nullptr);
    builder->ObjectToMoveObject()->Add(near);
    builder->ObjectToMoveObject()->Add(far);
    builder->TransformMotion()->SetOption(NXOpen::GeometricUtilities::ModlMotion::OptionsCsysToCsys);
    builder->TransformMotion()->SetFromCsys(&from);
    builder->TransformMotion()->SetToCsys(&to);
    try {
        builder->Commit();
        ADD_FAILURE() << "not refused";
    } catch (const NXOpen::NXException& e) {
        EXPECT_NE(std::string(e.what()).find(kMillimetreRange), std::string::npos) << e.what();
    }
    // The builder is destroyed after the failed commit as well.
    builder->Destroy();
    EXPECT_EQ(xOf(near), 0);
    EXPECT_EQ(xOf(far), 5000);
    // Only the two block features remain.
    EXPECT_EQ(part().Features()->ToArray().size(), 2u) << "no move feature";
}

}  // namespace
