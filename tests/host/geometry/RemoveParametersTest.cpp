/*
 * Checks the remove-parameters command on the model host. A builder is committed for bodies,
 * curves and points, after which their features and expressions are gone while the objects stay,
 * with the same tags and faces. The fixture's everything() gathers the part's objects for each
 * builder. Objects are added before Validate and Commit, and Destroy follows either. The tests
 * also cover a builder with nothing to work on, a builder handed a feature, and a builder that
 * lists only one of two bodies.
 */
#include <string>
#include <vector>

#include "NXOpen/Arc.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/CurveCollection.hxx"
#include "NXOpen/ExpressionCollection.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/Features/RemoveParametersBuilder.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Point.hxx"
#include "NXOpen/PointCollection.hxx"
#include "TestGeometry.hxx"
#include "nxhost/ModelFactory.hxx"

namespace {

using NXOpen::Point3d;
using NXOpen::Features::RemoveParametersBuilder;
using nxhost::testing::ModelTest;

class RemoveParameters : public ModelTest {
protected:
    // All bodies, then curves, then points, as the remove-parameters command collects them.
    std::vector<NXOpen::NXObject*> everything() {
        std::vector<NXOpen::NXObject*> objects;
        for (NXOpen::Body* body : part().Bodies()->ToArray()) objects.push_back(body);
        for (NXOpen::Curve* curve : part().Curves()->ToArray()) objects.push_back(curve);
        for (NXOpen::Point* point : part().Points()->ToArray()) objects.push_back(point);
        return objects;
    }
};

// The tag and face count are taken before the commit so the body can be shown to be the same
// object, unchanged, afterwards.
TEST_F(RemoveParameters, DeletesTheFeaturesAndExpressionsAndKeepsTheObjects) {
    NXOpen::Body* body = nxhost::testing::block(Point3d(0, 0, 0), 10, 10, 10);
    NXOpen::Body* drum = nxhost::testing::cylinder(Point3d(50, 0, 0), NXOpen::Vector3d(0, 0, 1), 10, 10);
    nxhost::testing::arc(Point3d(0, 0, 0), 5, 0, 1);
    nxhost::createPoint(part(), Point3d(1, 2, 3));
    const tag_t bodyTag = body->Tag();
    const std::size_t faces = body->GetFaces().size();

    RemoveParametersBuilder* builder = part().Features()->CreateRemoveParametersBuilder();
    builder->Objects()->Add(everything());
    EXPECT_TRUE(builder->Validate());
    // The command makes no feature of its own, so Commit gives null.
    EXPECT_EQ(builder->Commit(), nullptr);
    builder->Destroy();

    // The cylinder was listed too, so no feature and no expression of either solid is left.
    EXPECT_TRUE(part().Features()->ToArray().empty());
    EXPECT_TRUE(part().Expressions()->ToArray().empty());
    EXPECT_EQ(part().Bodies()->ToArray(), (std::vector<NXOpen::Body*>{body, drum}));
    EXPECT_EQ(body->Tag(), bodyTag);
    EXPECT_EQ(body->GetFaces().size(), faces);
    EXPECT_TRUE(body->GetFeatures().empty());
    EXPECT_EQ(part().Curves()->ToArray().size(), 1u);
}

// On the empty part everything() returns an empty list, so Validate fails and Commit throws.
TEST_F(RemoveParameters, ABuilderWithNothingToWorkOnDoesNotValidate) {
    RemoveParametersBuilder* builder = part().Features()->CreateRemoveParametersBuilder();
    builder->Objects()->Add(everything());
    EXPECT_FALSE(builder->Validate()) << "a part without bodies, curves or points";
    EXPECT_THROW(builder->Commit(), NXOpen::NXException);
    builder->Destroy();

    NXOpen::Body* body = nxhost::testing::block(Point3d(0, 0, 0), 10, 10, 10);
    RemoveParametersBuilder* withFeature = part().Features()->CreateRemoveParametersBuilder();
    withFeature->Objects()->Add(part().Features()->ToArray().front());
    // The builder is destroyed without a commit, so the block keeps its one feature.
    EXPECT_FALSE(withFeature->Validate()) << "features are not among the objects it takes";
    withFeature->Destroy();
    EXPECT_EQ(body->GetFeatures().size(), 1u);
}

TEST_F(RemoveParameters, OnlyTheListedObjectsLoseTheirFeatures) {
    NXOpen::Body* freed = nxhost::testing::block(Point3d(0, 0, 0), 10, 10, 10);
    NXOpen::Body* kept = nxhost::testing::block(Point3d(50, 0, 0), 10, 10, 10);
    RemoveParametersBuilder* builder = part().Features()->CreateRemoveParametersBuilder();
    builder->Objects()->Add(freed);
    builder->Commit();
    builder->Destroy();
    EXPECT_TRUE(freed->GetFeatures().empty());
    ASSERT_EQ(kept->GetFeatures().size(), 1u);
    // The unlisted block keeps its feature with three expressions, and those three are all the
    // part holds, so the listed block's expressions went with its feature.
    EXPECT_EQ(kept->GetFeatures().front()->GetExpressions().size(), 3u);
    EXPECT_EQ(part().Expressions()->ToArray().size(), 3u);
}

}  // namespace
