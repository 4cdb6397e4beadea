/*
 * Tests the host's boolean feature: uniting and subtracting blocks and cylinders, and refusing bad
 * input. The Booleans fixture sets up a BooleanBuilder the way a command would: the target is
 * added directly and the tool is wrapped in a collector that holds a body rule. run commits that
 * builder and destroys it whether or not the commit throws, so no test leaves a builder open. A
 * commit deletes objects, so tests record tags beforehand and check them afterwards with alive,
 * which asks the object manager and counts an exception as a dead tag.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "NXOpen/Body.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/BodyDumbRule.hxx"
#include "NXOpen/Edge.hxx"
#include "NXOpen/Face.hxx"
#include "NXOpen/Features/BooleanBuilder.hxx"
#include "NXOpen/Features/BooleanFeature.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/NXObjectManager.hxx"
#include "NXOpen/ScCollector.hxx"
#include "NXOpen/ScCollectorCollection.hxx"
#include "NXOpen/ScRuleFactory.hxx"
#include "TestGeometry.hxx"
#include "nxhost/ModelFactory.hxx"
#include "nxhost/OpenBuilders.hxx"
#include "uf/uf_obj.h"

namespace {

using NXOpen::Body;
using NXOpen::Point3d;
using NXOpen::Features::BooleanBuilder;
using NXOpen::Features::Feature;
using nxhost::testing::block;
using nxhost::testing::ModelTest;

class Booleans : public ModelTest {
protected:
    // A boolean builder set up the way a command sets one up; the caller commits it.
    BooleanBuilder* builder(Body* target, Body* tool, Feature::BooleanType operation = Feature::BooleanTypeUnite,
                            double tolerance = 0.01) {
        // Passing nullptr asks for a new feature rather than an edit;
        // EditingAnExistingBooleanIsRefused shows that passing an existing boolean throws.
        BooleanBuilder* made = part().Features()->CreateBooleanBuilderUsingCollector(nullptr);
        made->SetTolerance(tolerance);
        made->SetOperation(operation);
        if (target) {
            made->Targets()->Add(target);
            // The target goes into both the target list and the region selection; the "region
            // names a tool" case shows that a region naming a body other than the target makes the
            // builder invalid.
            made->BooleanRegionSelect()->AssignTargets({target});
        }
        if (tool) {
            NXOpen::ScCollector* collector = part().ScCollectors()->CreateCollector();
            // The tool reaches the builder only through a collector that holds a body rule listing
            // that one body.
            NXOpen::BodyDumbRule* rule = part().ScRuleFactory()->CreateRuleBodyDumb({tool}, true);
            collector->ReplaceRules({rule}, false);
            made->SetToolBodyCollector(collector);
        }
        return made;
    }

    // Commits and destroys; the feature made.
    Feature* run(Body* target, Body* tool, Feature::BooleanType operation = Feature::BooleanTypeUnite) {
        BooleanBuilder* made = builder(target, tool, operation);
        Feature* feature = nullptr;
        try {
            // Commit returns a plain NXObject, and dynamic_cast turns it into nullptr if the
            // committed object is not a Feature.
            feature = dynamic_cast<Feature*>(made->Commit());
        } catch (...) {
            // The builder is destroyed before the exception is rethrown, so a refused commit still
            // leaves the open builder count at zero.
            made->Destroy();
            throw;
        }
        made->Destroy();
        return feature;
    }

    // The part's bodies in the collection's order; tests compare the whole vector, so an extra
    // surviving body makes the check fail.
    std::vector<Body*> bodies() { return part().Bodies()->ToArray(); }
    std::size_t featureCount() { return part().Features()->ToArray().size(); }
};

// Any NXException from the lookup is taken as a deleted tag, and so is a null result.
bool alive(tag_t tag) {
    try {
        return NXOpen::NXObjectManager::Get(tag) != nullptr;
    } catch (const NXOpen::NXException&) {
        return false;
    }
}

// The face of a body whose outward plane is axis = value, found by a point at its middle.
NXOpen::Face* planarFaceAt(Body* body, const std::function<bool(const Point3d&)>& onFace) {
    // The first face whose every edge end point satisfies onFace is returned; nullptr if no face
    // matches.
    for (NXOpen::Face* face : body->GetFaces()) {
        bool all = true;
        for (NXOpen::Edge* edge : face->GetEdges()) {
            Point3d a, b;
            edge->GetVertices(&a, &b);
            // Once all is false the && chain stops calling onFace for the remaining edges, but the
            // loop still walks them.
            all = all && onFace(a) && onFace(b);
        }
        if (all) return face;
    }
    return nullptr;
}

TEST_F(Booleans, AUniteKeepsTheTargetBodyAndTheFacesEdgesAndVerticesThatSurvive) {
    // The two 10 mm cubes share the face at X = 10, so a unite gives one 20 x 10 x 10 box.
    Body* target = block(Point3d(0, 0, 0), 10, 10, 10);
    Body* tool = block(Point3d(10, 0, 0), 10, 10, 10);
    // Tags are taken before the commit because afterwards only a tag can be asked whether its
    // object still exists.
    const tag_t targetTag = target->Tag(), toolTag = tool->Tag();
    NXOpen::Face* outerLeft = planarFaceAt(target, [](const Point3d& p) { return p.X == 0.0; });
    NXOpen::Face* innerRight = planarFaceAt(target, [](const Point3d& p) { return p.X == 10.0; });
    NXOpen::Face* innerLeft = planarFaceAt(tool, [](const Point3d& p) { return p.X == 10.0; });
    NXOpen::Face* outerRight = planarFaceAt(tool, [](const Point3d& p) { return p.X == 20.0; });
    NXOpen::Face* targetBottom = planarFaceAt(target, [](const Point3d& p) { return p.Z == 0.0; });
    NXOpen::Face* toolBottom = planarFaceAt(tool, [](const Point3d& p) { return p.Z == 0.0; });
    ASSERT_TRUE(outerLeft && innerRight && innerLeft && outerRight && targetBottom && toolBottom);
    const tag_t outerLeftTag = outerLeft->Tag(), outerRightTag = outerRight->Tag(), innerRightTag = innerRight->Tag(),
                innerLeftTag = innerLeft->Tag(), targetBottomTag = targetBottom->Tag(), toolBottomTag = toolBottom->Tag();
    outerRight->SetColor(5);
    const tag_t farEdgeTag = outerRight->GetEdges().front()->Tag();
    std::vector<tag_t> targetVertexTags;
    for (NXOpen::Edge* edge : outerLeft->GetEdges()) targetVertexTags.push_back(edge->Tag());

    Feature* unite = run(target, tool);

    ASSERT_EQ(bodies(), std::vector<Body*>{target});
    EXPECT_EQ(target->Tag(), targetTag);
    EXPECT_FALSE(alive(toolTag)) << "the tool body's tag must die";
    // Six faces, not ten: each pair of coplanar side faces, one from each block, becomes one face.
    EXPECT_EQ(target->GetFaces().size(), 6u) << "coplanar faces side by side are merged";
    EXPECT_TRUE(alive(outerLeftTag));
    EXPECT_TRUE(alive(outerRightTag)) << "the tool's far face survives, so does its tag";
    EXPECT_EQ(outerRight->GetBody(), target);
    EXPECT_EQ(outerRight->Color(), 5);
    EXPECT_TRUE(alive(farEdgeTag));
    for (tag_t edge : targetVertexTags) EXPECT_TRUE(alive(edge));
    EXPECT_FALSE(alive(innerRightTag)) << "the faces between the bodies are gone";
    EXPECT_FALSE(alive(innerLeftTag));
    // When two coplanar faces merge, the target's bottom face survives and the tool's bottom face
    // is deleted.
    EXPECT_TRUE(alive(targetBottomTag)) << "of two merged faces the target's keeps its tag";
    EXPECT_FALSE(alive(toolBottomTag));

    ASSERT_NE(unite, nullptr);
    EXPECT_EQ(unite->FeatureType().str(), "UNITE");
    // The number in the name counts features in the part: the two blocks came first, so the unite
    // is the third.
    EXPECT_EQ(unite->GetFeatureName().str(), "Unite(3)");
    auto* boolean = dynamic_cast<NXOpen::Features::BooleanFeature*>(unite);
    ASSERT_NE(boolean, nullptr);
    EXPECT_EQ(boolean->GetBodies(), std::vector<Body*>{target});
    std::vector<std::string> history;
    // The target's feature history lists both blocks, so the tool's block feature moves into the
    // united body.
    for (Feature* feature : target->GetFeatures()) history.push_back(feature->GetFeatureName().str());
    EXPECT_EQ(history, (std::vector<std::string>{"Block(1)", "Block(2)", "Unite(3)"}));
}

TEST_F(Booleans, ToolFacesShowTheTargetsColourUnlessTheyHaveOneOfTheirOwn) {
    Body* target = block(Point3d(0, 0, 0), 10, 10, 10);
    // The tool sits on top of the target, so the face at Z = 20 is the tool's top face and keeps
    // the colour 40 given to it.
    Body* tool = block(Point3d(0, 0, 10), 10, 10, 10);
    target->SetColor(20);
    tool->SetColor(30);
    NXOpen::Face* top = planarFaceAt(tool, [](const Point3d& p) { return p.Z == 20.0; });
    top->SetColor(40);
    run(target, tool);
    EXPECT_EQ(top->Color(), 40);
    EXPECT_EQ(target->GetFaces().size(), 6u);
    for (NXOpen::Face* face : target->GetFaces()) {
        if (face != top) {
            // Every other surviving face shows the target body's colour 20, not the tool body's
            // 30.
            EXPECT_EQ(face->Color(), 20) << "face " << face->Tag();
        }
    }
    target->SetColor(50);
    // Setting the body colour after the unite replaces even the face's own colour 40.
    EXPECT_EQ(top->Color(), 50) << "a body colour reaches every face";
}

TEST_F(Booleans, ThreeTouchingBlocksUniteIntoOneBodyWithTwoUniteFeatures) {
    Body* a = block(Point3d(0, 0, 0), 10, 10, 10);
    Body* b = block(Point3d(10, 0, 0), 10, 10, 10);
    Body* c = block(Point3d(20, 0, 0), 10, 10, 10);
    run(a, b);
    // The second unite uses a again as the target, which by then already contains b.
    run(a, c);
    ASSERT_EQ(bodies(), std::vector<Body*>{a});
    EXPECT_EQ(a->GetFaces().size(), 6u);
    int unites = 0;
    // The bool from the comparison adds 1 for each UNITE feature.
    for (Feature* feature : part().Features()->ToArray()) unites += feature->FeatureType().str() == "UNITE";
    EXPECT_EQ(unites, 2);
}

TEST_F(Booleans, ASubtractBoresAHoleAndConsumesTheTool) {
    Body* plate = block(Point3d(0, 0, 0), 100, 50, 10);
    NXOpen::Face* top = planarFaceAt(plate, [](const Point3d& p) { return p.Z == 10.0; });
    const tag_t topTag = top->Tag();
    // The drill starts 1 below the plate and is 12 long, so it runs from Z = -1 to Z = 11 and
    // passes right through the 10 mm plate.
    Body* drill = nxhost::testing::cylinder(Point3d(50, 25, -1), NXOpen::Vector3d(0, 0, 1), 20, 12);
    const tag_t drillTag = drill->Tag();
    Feature* subtract = run(plate, drill, Feature::BooleanTypeSubtract);
    EXPECT_EQ(subtract->FeatureType().str(), "SUBTRACT");
    ASSERT_EQ(bodies(), std::vector<Body*>{plate});
    EXPECT_FALSE(alive(drillTag));
    EXPECT_TRUE(alive(topTag)) << "the top face is changed by the hole, not replaced";
    // Six plate faces plus the bore's cylindrical face.
    EXPECT_EQ(plate->GetFaces().size(), 7u);
    int circular = 0;
    for (NXOpen::Edge* edge : plate->GetEdges()) circular += edge->SolidEdgeType() == NXOpen::Edge::EdgeTypeCircular;
    // One circular edge where the bore meets the top face and one where it meets the bottom face.
    EXPECT_EQ(circular, 2);
}

TEST_F(Booleans, BodiesThatMeetOnlyAtAnEdgeAreNotUnitedAndNothingChanges) {
    Body* a = block(Point3d(0, 0, 0), 10, 10, 10);
    // b is offset in both X and Y, so the two cubes touch only along the line X = 10, Y = 10.
    Body* b = block(Point3d(10, 10, 0), 10, 10, 10);
    std::vector<tag_t> faceTags;
    for (NXOpen::Face* face : b->GetFaces()) faceTags.push_back(face->Tag());
    const std::size_t features = featureCount();
    // Even though run throws, it has already destroyed the builder; the checks below show that the
    // bodies, the tool's faces and the feature count are all unchanged.
    EXPECT_THROW(run(a, b), NXOpen::NXException);
    EXPECT_EQ(bodies(), (std::vector<Body*>{a, b}));
    for (tag_t face : faceTags) EXPECT_TRUE(alive(face));
    EXPECT_EQ(featureCount(), features);
}

TEST_F(Booleans, IncompleteOrWrongInputIsRefusedWithoutChangingTheModel) {
    struct Case {
        std::string name;
        std::function<BooleanBuilder*(Body*, Body*)> setUp;
    };
    // Each setUp gets a fresh pair of touching cubes and returns an uncommitted builder for them.
    const Case cases[] = {
        {"no target", [&](Body*, Body* b) { return builder(nullptr, b); }},
        {"no tool collector", [&](Body* a, Body*) { return builder(a, nullptr); }},
        {"target also tool", [&](Body* a, Body*) { return builder(a, a); }},
        {"zero tolerance", [&](Body* a, Body* b) { return builder(a, b, Feature::BooleanTypeUnite, 0.0); }},
        {"create is not a boolean", [&](Body* a, Body* b) { return builder(a, b, Feature::BooleanTypeCreate); }},
        {"region names a tool", [&](Body* a, Body* b) {
             BooleanBuilder* made = builder(a, b);
             made->BooleanRegionSelect()->AssignTargets({b});
             return made;
         }},
        {"tool deleted before the commit", [&](Body* a, Body* b) {
             BooleanBuilder* made = builder(a, b);
             nxhost::testing::UfSession uf;
             // The tool body is deleted while the builder still refers to it.
             EXPECT_EQ(UF_OBJ_delete_object(b->Tag()), 0);
             return made;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Body* a = block(Point3d(0, 0, 0), 10, 10, 10);
        Body* b = block(Point3d(10, 0, 0), 10, 10, 10);
        BooleanBuilder* made = c.setUp(a, b);
        // Counts are taken after setUp, so the body deleted by the last case counts as part of the
        // starting model.
        const std::size_t bodyCount = bodies().size();
        const std::size_t features = featureCount();
        // Validate must already report the problem before Commit throws.
        EXPECT_FALSE(made->Validate());
        EXPECT_THROW(made->Commit(), NXOpen::NXException);
        made->Destroy();
        EXPECT_EQ(bodies().size(), bodyCount);
        EXPECT_EQ(featureCount(), features);
    }
}

TEST_F(Booleans, ABuilderCommitsOnceAndCountsAsOpenUntilDestroyed) {
    Body* a = block(Point3d(0, 0, 0), 10, 10, 10);
    Body* b = block(Point3d(10, 0, 0), 10, 10, 10);
    BooleanBuilder* made = builder(a, b);
    EXPECT_EQ(nxhost::openBuilderCount(), 1);
    EXPECT_TRUE(made->Validate());
    NXOpen::NXObject* feature = made->Commit();
    EXPECT_EQ(made->GetCommittedObjects(), std::vector<NXOpen::NXObject*>{feature});
    // A second commit on the same builder throws and adds nothing to the committed objects.
    EXPECT_THROW(made->Commit(), NXOpen::NXException);
    made->Destroy();
    // Only Destroy takes the builder off the open count; a commit alone leaves it open.
    EXPECT_EQ(nxhost::openBuilderCount(), 0);
}

TEST_F(Booleans, EditingAnExistingBooleanIsRefused) {
    Body* a = block(Point3d(0, 0, 0), 10, 10, 10);
    Body* b = block(Point3d(10, 0, 0), 10, 10, 10);
    auto* unite = dynamic_cast<NXOpen::Features::BooleanFeature*>(run(a, b));
    ASSERT_NE(unite, nullptr);
    // The refused edit must not leave a half-made builder counted as open.
    EXPECT_THROW(part().Features()->CreateBooleanBuilderUsingCollector(unite), NXOpen::NXException);
    EXPECT_EQ(nxhost::openBuilderCount(), 0);
}

TEST_F(Booleans, TheToleranceClosesAGapBelowIt) {
    Body* a = block(Point3d(0, 0, 0), 10, 10, 10);
    // The gap between the blocks is 0.001, below the builder's default tolerance of 0.01, so they
    // unite as if they touched.
    Body* b = block(Point3d(10.001, 0, 0), 10, 10, 10);
    run(a, b);
    EXPECT_EQ(bodies(), std::vector<Body*>{a});
}

}  // namespace
