// Remove highlighting and remove parameters: the two commands without dialog that change the parts.
#include <string>
#include <vector>

#include "ModellingTest.hxx"
#include "NXOpen/Arc.hxx"
#include "NXOpen/Edge.hxx"
#include "NXOpen/Face.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/ModelFactory.hxx"
#include "nxhost/OpenBuilders.hxx"

namespace {

using NXOpen::Point3d;
using nxhost::EventKind;
using nxhost::testing::radians;
using zentrik::testing::ModellingTest;
using Messages = std::vector<std::string>;

// The whole text of the one message expected after parameters are removed; it is compared exactly,
// so any change to the command's wording must be made here too.
constexpr const char* kRemovedMessage = "所有的体,曲线和点对象参数全部移除成功!";

// Each undo mark the host recorded is turned into "text (code)", for example "Zentrik Remove
// Parameters (0)", so one vector comparison checks the name, the code and how many marks were set.
std::vector<std::string> undoMarks() {
    std::vector<std::string> marks;
    for (const nxhost::HostEvent& event : nxhost::eventsOf(EventKind::UndoMark))
        marks.push_back(event.text + " (" + std::to_string(event.code) + ")");
    return marks;
}

// A body, one of its faces, one of its edges and an arc are lit in the first part, and a point in
// a second part that then becomes the work part; all of them must go dark, so the command must
// reach past the work part.
TEST_F(ModellingTest, RemoveHighlightClearsEveryObjectOfEveryOpenPart) {
    NXOpen::Body* body = nxhost::testing::block(Point3d(0, 0, 0), 10, 10, 10);
    NXOpen::Arc* arc = nxhost::testing::arc(Point3d(0, 0, 20), 5, 0, radians(90));
    NXOpen::Part& first = part();
    NXOpen::Face* face = body->GetFaces().front();
    NXOpen::Edge* edge = body->GetEdges().back();
    std::vector<NXOpen::DisplayableObject*> lit = {body, face, edge, arc};

    // A second part, now the work and display part, with highlighting of its own.
    NXOpen::Part& second = nxhost::testing::openNewModelPart(scratch().file("second.prt"));
    NXOpen::Point* point = nxhost::createPoint(second, Point3d(1, 2, 3));
    lit.push_back(point);
    for (NXOpen::DisplayableObject* object : lit) object->Highlight();
    // If opening the second part had returned the first one, the test would no longer prove
    // anything about a second part.
    ASSERT_NE(&first, &second);

    press("ZENTRIK_REMOVEHIGHLIGHT_BTN");
    // The tag is streamed so that a failure names the object that is still lit.
    for (NXOpen::DisplayableObject* object : lit) EXPECT_FALSE(object->IsHighlighted()) << object->Tag();
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(boxes().empty());
}

// The block and the cylinder each make one feature, while the arc and the point are made without a
// feature check. After the press the feature list is empty, yet all four tags live on and the
// counts stay at 2 bodies, 1 curve and 1 point: features go, geometry stays.
TEST_F(ModellingTest, RemoveParametersFreesBodiesCurvesAndPointsOfTheirFeatures) {
    NXOpen::Body* body = nxhost::testing::block(Point3d(0, 0, 0), 10, 20, 30);
    NXOpen::Body* drum = nxhost::testing::cylinder(Point3d(50, 0, 0), NXOpen::Vector3d(0, 0, 1), 10, 5);
    NXOpen::Arc* arc = nxhost::testing::arc(Point3d(0, 0, 50), 5, 0, radians(90));
    NXOpen::Point* point = nxhost::createPoint(part(), Point3d(1, 2, 3));
    const std::vector<tag_t> tags = {body->Tag(), drum->Tag(), arc->Tag(), point->Tag()};
    // Without these two features at the start, an empty feature list after the press would prove
    // nothing.
    ASSERT_EQ(featureCount("BLOCK"), 1);
    ASSERT_EQ(featureCount("CYLINDER"), 1);

    press("ZENTRIK_REMOVEPARAM_BTN");

    EXPECT_EQ(messages(), Messages{kRemovedMessage});
    EXPECT_EQ(undoMarks(), std::vector<std::string>{"Zentrik Remove Parameters (0)"});
    EXPECT_TRUE(part().Features()->ToArray().empty()) << "every feature made only freed objects";
    for (tag_t tag : tags) EXPECT_TRUE(alive(tag)) << tag;
    EXPECT_EQ(bodies().size(), 2u);
    EXPECT_EQ(curves().size(), 1u);
    EXPECT_EQ(points().size(), 1u);
}

// Even with nothing to free, the undo mark is set once with code 0, no message appears and no
// builder is left open.
TEST_F(ModellingTest, RemoveParametersOnAnEmptyPartSetsTheMarkAndSaysNothing) {
    press("ZENTRIK_REMOVEPARAM_BTN");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(undoMarks(), std::vector<std::string>{"Zentrik Remove Parameters (0)"});
    EXPECT_EQ(nxhost::openBuilderCount(), 0);
}

// What escapes the command reaches the entry's box; the builder is destroyed on the way out.
TEST_F(ModellingTest, RemoveParametersReleasesItsBuilderWhenTheCommitFails) {
    nxhost::testing::block(Point3d(0, 0, 0), 10, 20, 30);
    // The fault is a host exception with code 7, raised at the builder's commit, so the command
    // body throws after the builder exists.
    nxhost::injectFault("RemoveParametersBuilder::Commit", nxhost::FaultKind::HostException, 7);
    press("ZENTRIK_REMOVEPARAM_BTN");
    const std::vector<nxhost::HostEvent> shown = boxes();
    ASSERT_EQ(shown.size(), 1u) << transcript();
    // The box title shows that the host exception reached the entry's box as an NXException.
    EXPECT_EQ(shown[0].title, "NXException");
    EXPECT_TRUE(messages().empty());
    // The failed commit freed nothing: the block feature is still there.
    EXPECT_EQ(featureCount("BLOCK"), 1);
    // A count of 0 shows the builder was destroyed even though the commit threw.
    EXPECT_EQ(nxhost::openBuilderCount(), 0);
}

}  // namespace
