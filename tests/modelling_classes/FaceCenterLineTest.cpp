// Face centre lines, run by constructing the command as its caller does: two lines through the
// face's point along the WCS X and Y directions, each spanning the face's box in WCS coordinates
// with the extension at both ends, after two information messages.
#include <string>
#include <vector>

#include "NXOpen/Body.hxx"
#include "NXOpen/CurveCollection.hxx"
#include "NXOpen/Face.hxx"
#include "NXOpen/Line.hxx"
#include "NXOpen/PointCollection.hxx"
#include "NXOpen/WCS.hxx"
#include "TestGeometry.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ScriptedUser.hxx"
#include "toolkit/modelling/zentrikToolKits_faceCenterLine.hpp"

namespace {

using NXOpen::Point3d;
using nxhost::testing::ModelTest;
using nxhost::testing::radians;
using Texts = std::vector<std::string>;

struct Segment {
    Point3d start;
    Point3d end;
};

class FaceCenterLine : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // A plate of 100 x 60 x 10 from the origin; its top face is the one the lines go on.
        nxhost::testing::block(Point3d(0, 0, 0), 100, 60, 10);
    }

    static int run() {
        zentrikToolKits_faceCenterLine command;
        return command.Show();
    }

    std::vector<Segment> lines() {
        std::vector<Segment> found;
        for (NXOpen::Curve* curve : nxhost::testing::workPart().Curves()->ToArray())
            if (auto* line = dynamic_cast<NXOpen::Line*>(curve)) found.push_back({line->StartPoint(), line->EndPoint()});
        return found;
    }

    static void expectPoint(const Point3d& actual, const Point3d& expected) {
        EXPECT_NEAR(actual.X, expected.X, 1e-9);
        EXPECT_NEAR(actual.Y, expected.Y, 1e-9);
        EXPECT_NEAR(actual.Z, expected.Z, 1e-9);
    }
};

// The WCS decides the lines' directions and the box they span, wherever its origin lies.
TEST_F(FaceCenterLine, LinesSpanTheFaceBoxAlongTheWcsAxesWithTheExtension) {
    struct Case {
        const char* name;
        Point3d wcsOrigin;
        double wcsTurn;  // degrees about Z
        const char* extension;
        Segment along;   // the XC line
        Segment across;  // the YC line
    };
    const Case cases[] = {
        {"absolute WCS, extension 5", Point3d(0, 0, 0), 0, "5", {Point3d(-5, 30, 10), Point3d(105, 30, 10)},
         {Point3d(50, -5, 10), Point3d(50, 65, 10)}},
        {"extension 0 ends on the box", Point3d(0, 0, 0), 0, "0", {Point3d(0, 30, 10), Point3d(100, 30, 10)},
         {Point3d(50, 0, 10), Point3d(50, 60, 10)}},
        {"WCS moved away", Point3d(300, -200, 40), 0, "5", {Point3d(-5, 30, 10), Point3d(105, 30, 10)},
         {Point3d(50, -5, 10), Point3d(50, 65, 10)}},
        // XC is the absolute Y axis, YC the absolute -X axis.
        {"WCS turned by 90 degrees", Point3d(300, -200, 40), 90, "5", {Point3d(50, -5, 10), Point3d(50, 65, 10)},
         {Point3d(105, 30, 10), Point3d(-5, 30, 10)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nxhost::resetSession();
        nxhost::testing::openNewModelPart(scratch().file("case" + std::to_string(&c - cases) + ".prt"));
        nxhost::testing::block(Point3d(0, 0, 0), 100, 60, 10);
        nxhost::testing::workPart().WCS()->SetOriginAndMatrix(c.wcsOrigin, nxhost::testing::rotationAboutZ(radians(c.wcsTurn)));
        nxhost::user().select("face_select0", {"face@50,30,10"}).set("doubleExtension", c.extension).ok();
        run();
        const std::vector<Segment> made = lines();
        ASSERT_EQ(made.size(), 2u) << transcript();
        expectPoint(made[0].start, c.along.start);
        expectPoint(made[0].end, c.along.end);
        expectPoint(made[1].start, c.across.start);
        expectPoint(made[1].end, c.across.end);
        EXPECT_EQ(nxhost::testing::workPart().Points()->ToArray().size(), 2u) << "a start point for each line";
        EXPECT_EQ(closedBy(), "OK");
    }
}

// Both information messages come on every apply, before any geometry: a failing point still
// follows them.
TEST_F(FaceCenterLine, TheFaceDataIsShownBeforeAnyGeometryIsMade) {
    nxhost::injectFault("PointCollection::CreatePoint", nxhost::FaultKind::HostException);
    nxhost::user().select("face_select0", {"face@50,30,10"}).set("doubleExtension", "5").apply().ok();
    run();
    const Texts info = {"type:22,point:50.000000,30.000000,10.000000,dir:0.000000,0.000000,1.000000,radius:0.000000",
                        "box:0.000000,0.000000,10.000000,100.000000,60.000000,10.000000"};
    EXPECT_EQ(messages(), (Texts{info[0], info[1], info[0], info[1]})) << transcript();
    ASSERT_EQ(boxes().size(), 1u) << "the failed point of the first apply";
    EXPECT_EQ(boxes()[0].title, "Block Styler");
    EXPECT_EQ(lines().size(), 2u) << "the second apply made its lines";
}

// Without a face nothing is drawn and OK keeps the dialog open.
TEST_F(FaceCenterLine, NoFaceSelectedDrawsNothing) {
    nxhost::user().ok();
    run();
    EXPECT_TRUE(lines().empty());
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(closedBy(), "Close") << "OK was refused; the script ran out";
}

}  // namespace
