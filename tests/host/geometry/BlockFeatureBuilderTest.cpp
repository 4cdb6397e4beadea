// The block feature builder: a block from its origin, lengths given as text and orientation; an
// edit of the same feature; booleans with one target, worked again from the target's earlier shape
// when a combined block is edited; and the refusals that change nothing.
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NXOpen/Body.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/Expression.hxx"
#include "NXOpen/Face.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/Features/BlockFeatureBuilder.hxx"
#include "NXOpen/Features/BodyFeature.hxx"
#include "NXOpen/Features/Feature.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "TestGeometry.hxx"
#include "nxhost/BodyVolume.hxx"
#include "nxhost/OpenBuilders.hxx"
#include "uf/uf_modl.h"

namespace {

using NXOpen::Body;
using NXOpen::Point3d;
using NXOpen::Vector3d;
using NXOpen::Features::BlockFeatureBuilder;
using NXOpen::Features::Feature;
using nxhost::testing::ModelTest;
using Box = std::array<double, 6>;

// Deleter for the builder's unique_ptr: it calls the builder's own Destroy instead of delete. Each
// builder a test opens is therefore released when its scope ends, even when an assertion returns
// early or a commit throws. The refusal cases depend on this when they expect no builder left
// open.
struct Destroy {
    void operator()(BlockFeatureBuilder* builder) const { builder->Destroy(); }
};
using Builder = std::unique_ptr<BlockFeatureBuilder, Destroy>;

class BlockFeatureBuilderTest : public ModelTest {
protected:
    // Opens a builder through the work part's feature collection. A null feature starts a new
    // block; a given feature starts an edit of that feature. The Builder owns the result, so a
    // temporary such as open()->SetType(...) is destroyed at the end of its statement.
    Builder open(Feature* block = nullptr) { return Builder(part().Features()->CreateBlockFeatureBuilder(block)); }

    // Makes a block with the builder's default orientation and no boolean. The builder is
    // destroyed on return. The dynamic_cast gives null if Commit hands back something that is not
    // a Feature.
    Feature* make(const Point3d& origin, const char* length, const char* width, const char* height) {
        Builder builder = open();
        builder->SetOriginAndLengths(origin, length, width, height);
        return dynamic_cast<Feature*>(builder->Commit());
    }

    // Compares two six-entry boxes entry by entry within 1e-6 and reports each failing index. The
    // expectations in this file list the minimum x, y, z first and then the maximum x, y, z.
    static void expectBox(const Box& actual, const Box& expected) {
        for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6) << "box entry " << i;
    }

    // Returns the work part's bodies in the collection's order. The refusal test reads entry 1 as
    // the block, which it makes second, after the far block.
    std::vector<Body*> bodies() { return part().Bodies()->ToArray(); }
};

TEST_F(BlockFeatureBuilderTest, ABlockIsMadeFromItsOriginLengthTextsAndOrientation) {
    Builder builder = open();
    // A new builder starts in the origin-and-edge-lengths type. The refusal cases show that
    // switching to two diagonal points throws.
    EXPECT_EQ(builder->Type(), BlockFeatureBuilder::TypesOriginAndEdgeLengths);
    // Lengths go in as expression text, not numbers. The same strings come back below as the
    // feature's expressions.
    builder->SetOriginAndLengths(Point3d(10, 0, 0), "40", "20", "12.5");
    // Turned 90 degrees about Z; the Y given is not square to X and is made so.
    builder->SetOrientation(Vector3d(0, 2, 0), Vector3d(-1, 1, 0));
    auto* feature = dynamic_cast<Feature*>(builder->Commit());
    ASSERT_NE(feature, nullptr);
    EXPECT_EQ(feature->FeatureType().str(), "BLOCK");
    ASSERT_EQ(bodies().size(), 1u);
    // X along +Y and Y along -X put the length of 40 on world Y and the width of 20 on world -X
    // from x = 10. So x runs from 10 - 20 = -10 to 10, y from 0 to 40, and z from 0 to the height
    // of 12.5.
    expectBox(nxhost::testing::workPartBodyBoxes()[0], {-10, 0, 0, 10, 40, 12.5});
    std::vector<std::string> texts;
    // The expressions come back in length, width, height order, the order SetOriginAndLengths
    // takes them.
    for (NXOpen::Expression* expression : feature->GetExpressions()) texts.push_back(expression->RightHandSide().str());
    EXPECT_EQ(texts, (std::vector<std::string>{"40", "20", "12.5"}));

    // A builder on the feature reads what it was made with, the orientation made unit and square.
    Builder reading = open(feature);
    EXPECT_DOUBLE_EQ(reading->Origin().X, 10);
    EXPECT_DOUBLE_EQ(reading->Length()->Value(), 40);
    EXPECT_DOUBLE_EQ(reading->Height()->Value(), 12.5);
    Vector3d x, y;
    reading->GetOrientation(x, y);
    EXPECT_NEAR(x.Y, 1, 1e-12);
    // (0, 2, 0) scaled to unit is (0, 1, 0). (-1, 1, 0) with its part along that X removed leaves
    // (-1, 0, 0), already of unit length. So y.X is -1 and y.Y is 0.
    EXPECT_NEAR(y.X, -1, 1e-12);
    EXPECT_NEAR(y.Y, 0, 1e-12);
}

// An edit gives the same feature and body their new shape; the faces keep their tags.
TEST_F(BlockFeatureBuilderTest, AnEditReshapesTheSameBodyKeepingItsFaces) {
    Feature* feature = make(Point3d(0, 0, 0), "10", "10", "10");
    Body* body = bodies().front();
    std::vector<tag_t> faces;
    // The face tags are recorded before the edit, so the check after it compares identity and not
    // just the count of faces.
    for (NXOpen::Face* face : body->GetFaces()) faces.push_back(face->Tag());
    Builder builder = open(feature);
    builder->SetOriginAndLengths(Point3d(-5, 0, 0), "25", "10", "10");
    // Committing an edit returns the very feature it was opened on, not a new one.
    EXPECT_EQ(builder->Commit(), feature);
    ASSERT_EQ(bodies().size(), 1u);
    EXPECT_EQ(bodies().front(), body);
    std::vector<tag_t> after;
    for (NXOpen::Face* face : body->GetFaces()) after.push_back(face->Tag());
    // The vectors are compared in order, so the faces must keep both their tags and their order.
    EXPECT_EQ(after, faces);
    // An origin at x = -5 with a length of 25 gives x from -5 to 20. Width and height stay 10.
    expectBox(nxhost::testing::workPartBodyBoxes()[0], {-5, 0, 0, 20, 10, 10});
    // The first expression is the length, so its text is now "25".
    EXPECT_EQ(feature->GetExpressions().front()->RightHandSide().str(), "25");
}

// A united block edited later is worked again from the target as it was: the union follows the
// block, and going back to create gives the target back its own shape.
TEST_F(BlockFeatureBuilderTest, ACombinedBlockIsWorkedAgainFromItsTargetsEarlierShape) {
    // The plate reaches past the block on every side, so none of the block's sides merges with one of its.
    Body* plate = nxhost::testing::block(Point3d(-20, -20, -10), 100, 100, 10);
    // The 10-cube sits on the plate's top face at z = 0, inside the plate's x and y span of -20 to
    // 80.
    Feature* feature = make(Point3d(0, 0, 0), "10", "10", "10");
    {
        Builder builder = open(feature);
        // The unite is set on an edit of an existing block, not when the block is made.
        builder->BooleanOption()->SetType(Feature::BooleanTypeUnite);
        builder->BooleanOption()->SetTargetBodies({plate});
        builder->Commit();
    }
    // After the unite a single body remains: the block's own body is absorbed into the plate.
    ASSERT_EQ(bodies().size(), 1u);
    // The plate is 100 × 100 × 10 = 100000 and the cube adds 10 × 10 × 10 = 1000.
    EXPECT_NEAR(nxhost::bodyVolume(*plate), 100000 + 1000, 1e-6);
    // The block answers with its five free sides only, not with the plate's faces.
    {
        // The cube's bottom face lies on the plate's top, so the feature reports only its other
        // five faces.
        const std::vector<NXOpen::Face*> faces = dynamic_cast<NXOpen::Features::BodyFeature&>(*feature).GetFaces();
        EXPECT_EQ(faces.size(), 5u);
        EXPECT_GT(plate->GetFaces().size(), faces.size());
        nxhost::testing::UfSession uf;
        for (NXOpen::Face* face : faces) {
            int type = 0, sense = 0;
            double point[3], direction[3], box[6], radius = 0, radiusData = 0;
            // A nonzero return from UF_MODL_ask_face_data fails the test before any point is
            // looked at.
            ASSERT_EQ(UF_MODL_ask_face_data(face->Tag(), &type, point, direction, box, &radius, &radiusData, &sense), 0);
            // Each face's reported point must lie within the cube's 0 to 10 range in every
            // coordinate. A plate face could report a point out at -20, -10 or 80.
            for (double coordinate : point) {
                EXPECT_GE(coordinate, -1e-9);
                EXPECT_LE(coordinate, 10 + 1e-9);
            }
        }
    }
    {
        Builder builder = open(feature);
        EXPECT_EQ(builder->BooleanOption()->Type(), Feature::BooleanTypeUnite) << "the builder reads the feature's boolean";
        // The height goes from 10 to 30, so the united volume should become 100000 + 10 × 10 × 30
        // = 103000.
        builder->SetOriginAndLengths(Point3d(0, 0, 0), "10", "10", "30");
        builder->Commit();
    }
    ASSERT_EQ(bodies().size(), 1u);
    EXPECT_NEAR(nxhost::bodyVolume(*plate), 100000 + 3000, 1e-6);
    {
        Builder builder = open(feature);
        // Switching back to create must give the plate back exactly its 100000 and leave the block
        // as a separate 3000 body, last in the list.
        builder->BooleanOption()->SetType(Feature::BooleanTypeCreate);
        builder->Commit();
    }
    ASSERT_EQ(bodies().size(), 2u);
    EXPECT_NEAR(nxhost::bodyVolume(*plate), 100000, 1e-6);
    EXPECT_NEAR(nxhost::bodyVolume(*bodies().back()), 3000, 1e-6);
}

// The combined block and its target's earlier shape survive a save and a load.
TEST_F(BlockFeatureBuilderTest, ACombinedBlockIsEditedAgainAfterTheSaveAndLoad) {
    // The plate spans z from -10 to 0, so the block made next only touches its top and the
    // subtract removes nothing yet.
    Body* plate = nxhost::testing::block(Point3d(0, 0, -10), 100, 100, 10);
    Feature* feature = make(Point3d(0, 0, 0), "10", "10", "10");
    {
        Builder builder = open(feature);
        builder->BooleanOption()->SetType(Feature::BooleanTypeSubtract);
        builder->BooleanOption()->SetTargetBodies({plate});
        builder->Commit();
    }
    // The path is taken before the parts are closed, since part() no longer names an open part
    // afterwards.
    const std::string path = part().FullPath().str();
    part().Save();
    NXOpen::PartCollection* parts = NXOpen::Session::GetSession()->Parts();
    // Every open part is closed, so the Open below reads the saved file and not a part still in
    // memory.
    for (NXOpen::BasePart* open : parts->ToArray()) parts->Close(open);
    auto* reopened = dynamic_cast<NXOpen::Part*>(parts->Open(path));
    ASSERT_NE(reopened, nullptr);
    parts->SetWork(reopened);
    Feature* block = nullptr;
    for (Feature* candidate : reopened->Features()->ToArray())
        if (candidate->FeatureType().str() == "BLOCK" && candidate->Timestamp() == 2) block = candidate;
    ASSERT_NE(block, nullptr);
    Builder builder(reopened->Features()->CreateBlockFeatureBuilder(block));
    // Moving the block down to z from -10 to -5 cuts 10 × 10 × 5 = 500 out of the plate. That only
    // comes out right if the plate's shape before the subtract was read back from the file.
    builder->SetOriginAndLengths(Point3d(0, 0, -10), "10", "10", "5");
    builder->Commit();
    ASSERT_EQ(reopened->Bodies()->ToArray().size(), 1u);
    EXPECT_NEAR(nxhost::bodyVolume(*reopened->Bodies()->ToArray().front()), 100000 - 500, 1e-6);
}

// What the builder refuses leaves the model as it was.
TEST_F(BlockFeatureBuilderTest, RefusalsChangeNothing) {
    // The far block spans x from 500 to 510, well away from the 0 to 10 block.
    Body* far = nxhost::testing::block(Point3d(500, 0, 0), 10, 10, 10);
    Feature* feature = make(Point3d(0, 0, 0), "10", "10", "10");
    Feature* cylinderLike = nullptr;
    nxhost::testing::cylinder(Point3d(200, 0, 0), Vector3d(0, 0, 1), 10, 10);
    // The last feature typed CYLINDER is kept, giving the refusal case a feature of another kind
    // to open a block builder on.
    for (Feature* candidate : part().Features()->ToArray())
        if (candidate->FeatureType().str() == "CYLINDER") cylinderLike = candidate;
    ASSERT_NE(cylinderLike, nullptr);
    const struct {
        const char* name;
        std::function<void()> run;
    } cases[] = {
        {"a length of 0", [&] { auto b = open(feature); b->SetOriginAndLengths(Point3d(), "0", "10", "10"); b->Commit(); }},
        {"a negative width", [&] { auto b = open(feature); b->SetOriginAndLengths(Point3d(), "10", "-1", "10"); b->Commit(); }},
        {"a length that is no number", [&] { auto b = open(feature); b->SetOriginAndLengths(Point3d(), "ten", "10", "10"); b->Commit(); }},
        {"parallel axes", [&] { auto b = open(feature); b->SetOrientation(Vector3d(1, 0, 0), Vector3d(2, 0, 0)); b->Commit(); }},
        {"a unite without target", [&] { auto b = open(feature); b->BooleanOption()->SetType(Feature::BooleanTypeUnite); b->Commit(); }},
        {"the block as its own target", [&] {
             auto b = open(feature);
             b->BooleanOption()->SetType(Feature::BooleanTypeUnite);
             // bodies()[1] is the block's own body, since the far block was made first. The block
             // is asked to unite with itself.
             b->BooleanOption()->SetTargetBodies({bodies()[1]});
             b->Commit();
         }},
        {"an intersection that leaves nothing", [&] {
             auto b = open(feature);
             b->BooleanOption()->SetType(Feature::BooleanTypeIntersect);
             // The far block and the 0 to 10 block share no volume, so the intersection would
             // leave nothing.
             b->BooleanOption()->SetTargetBodies({far});
             b->Commit();
         }},
        {"an edit past the modelling range",
         [&] { auto b = open(feature); b->SetOriginAndLengths(Point3d(999995, 0, 0), "10", "10", "10"); b->Commit(); }},
        {"another block type", [&] { open()->SetType(BlockFeatureBuilder::TypesTwoDiagonalPoints); }},
        {"a builder on a cylinder", [&] { open(cylinderLike); }},
    };
    // For every case the model must stay as before: three bodies (the far block, the block and the
    // cylinder), the block's box and its length text "10" unchanged. No builder may remain open,
    // which also shows the Destroy deleter ran while the exception unwound.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.run(), NXOpen::NXException);
        ASSERT_EQ(bodies().size(), 3u);
        expectBox(nxhost::testing::workPartBodyBoxes()[1], {0, 0, 0, 10, 10, 10});
        EXPECT_EQ(feature->GetExpressions().front()->RightHandSide().str(), "10");
        EXPECT_EQ(nxhost::openBuilderCount(), 0);
    }
}

}  // namespace
