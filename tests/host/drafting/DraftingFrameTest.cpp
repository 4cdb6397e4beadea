// Feature control frames on a drawing: the builder's pieces, what a commit keeps, the values it
// refuses, saving and loading, `nxhost info`.
#include <cmath>
#include <memory>

#include "DraftingParts.hxx"
#include "HostTest.hxx"
#include "TestGeometry.hxx"
#include "NXOpen/Annotations/AnnotationManager.hxx"
#include "NXOpen/Annotations/Dimension.hxx"
#include "NXOpen/Annotations/DimensionCollection.hxx"
#include "NXOpen/Annotations/DraftingFcf.hxx"
#include "NXOpen/Annotations/DraftingFeatureControlFrameBuilder.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/Drafting.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/OpenBuilders.hxx"
#include "uf/uf_object_types.h"

namespace {

using namespace NXOpen;
using namespace NXOpen::Annotations;
using nxhost::testing::HostTest;
using nxhost::testing::UfSession;
using nxhost::testing::readFile;

// Fixture whose parts are all created in a scratch directory it owns; tests get new display parts
// through newPart() and file paths through path().
class DraftingFrameTest : public HostTest {
protected:
    // Creates a new display part at the scratch path for name and returns it by reference; units
    // default to millimetres, and the range test passes inches to check the inch-part bound.
    Part& newPart(const std::string& name, BasePart::Units units = BasePart::UnitsMillimeters) {
        return *Session::GetSession()->Parts()->NewDisplay(scratch_.file(name), units);
    }
    // Gives the scratch path without making a part, for tests that need the file after the part is
    // closed.
    std::string path(const std::string& name) const { return scratch_.file(name); }

    // A flatness frame 0.005 with datums A, B(M) and C, pointing at the dimension.
    static void fill(Part& part, DraftingFeatureControlFrameBuilder& builder, DisplayableObject* target) {
        // Anchor, text and plane go on first; the leader is built, appended, and only then given
        // its stub side and end, so those later calls change the same object the builder's leader
        // list holds.
        builder.Origin()->SetAnchor(OriginBuilder::AlignmentPositionMidCenter);
        builder.Text()->SetText({"<My Feature Control Frame>"});
        builder.Origin()->Plane()->SetPlaneMethod(OriginBuilder::PlaneMethodModelView);
        LeaderData* leader = part.Annotations()->CreateLeaderData();
        leader->SetArrowhead(LeaderData::ArrowheadTypeFilledArrow);
        leader->SetVerticalAttachment(LeaderData::VerticalAttachmentCenter);
        builder.Leader()->Leaders()->Append(leader);
        leader->SetStubSide(LeaderData::StubSideRight);
        // The leader ends on the target at (10,20,0), which describePart shows as "leader to D30
        // at 10,20,0".
        leader->Leader()->SetValue(target, nullptr, Point3d(10, 20, 0));
        leader->Jogs()->Clear();
        // The origin (50,60,0) is what values.origin reads back after commit and what the range
        // test overwrites per case.
        builder.Origin()->Origin()->SetValue(nullptr, nullptr, Point3d(50, 60, 0));
        builder.SetCharacteristic(PmiFeatureControlFrameBuilder::FcfCharacteristicFlatness);
        // A new builder has exactly one row, index 0; FindItem(1) throws, as the refused-values
        // test checks.
        FeatureControlFrameDataBuilder* row = builder.FeatureControlFrameDataList()->FindItem(0);
        // Diameter zone, tolerance 0.005, maximum material condition and projection 12 together
        // appear in the info text as "Ø0.005(M)(P)12".
        row->SetZoneShape(ToleranceZoneShapeDiameter);
        row->SetToleranceValue("0.005");
        row->SetMaterialModifier(ToleranceMaterialModifierMaximumMaterialCondition);
        row->SetProjected(true);
        row->SetProjectedValue("12");
        // The three datum slots come back as datums[0], [1] and [2]; only the secondary gets a
        // material condition and projection, shown as "B(M)(P)".
        row->PrimaryDatumReference()->SetLetter("A");
        row->SecondaryDatumReference()->SetLetter("B");
        row->SecondaryDatumReference()->SetMaterialCondition(DatumReferenceMaterialConditionMaximumMaterialCondition);
        row->SecondaryDatumReference()->SetProjected(true);
        row->TertiaryDatumReference()->SetLetter("C");
        // The tertiary datum's extended text follows its letter in the info text as "C ext".
        row->SetTertiaryDatumExtendedText("ext");
    }

private:
    nxhost::testing::ScratchDir scratch_;
};

// The dimension labelled "D30" is the leader's target; the committed leader reports that text as
// its terminator, and describePart uses it in "leader to D30".
TEST_F(DraftingFrameTest, ACommittedFrameKeepsWhatTheBuilderWasGiven) {
    UfSession uf;
    Part& part = newPart("frame.prt");
    Annotations::Dimension& dimension = nxhost::createDimension(part, {UF_dim_horizontal_subtype, 30, {0, 0, 0}, "D30"});
    // nullptr asks for a builder that makes a new frame; passing an existing dimension instead
    // throws, as the refused-values test checks.
    DraftingFeatureControlFrameBuilder* builder = part.Annotations()->CreateDraftingFeatureControlFrameBuilder(nullptr);
    fill(part, *builder, &dimension);
    // Commit returns the made object; Destroy releases the builder while the frame stays in the
    // part.
    NXObject* made = builder->Commit();
    builder->Destroy();

    // The made object must be a DraftingFcf; ASSERT stops the test before a null is dereferenced.
    auto* frame = dynamic_cast<DraftingFcf*>(made);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetText(), std::vector<NXString>{"<My Feature Control Frame>"});
    // draftingFramesOf lists every frame in the part, so a size of one shows the commit made
    // exactly one.
    const std::vector<nxhost::DraftingFrame> frames = nxhost::draftingFramesOf(part);
    ASSERT_EQ(frames.size(), 1u);
    const nxhost::FrameValues& values = frames[0].values;
    EXPECT_EQ(frames[0].characteristic, 1);
    EXPECT_EQ(values.anchor, 4);
    EXPECT_EQ(values.origin, (std::array<double, 3>{50, 60, 0}));
    ASSERT_EQ(values.leaders.size(), 1u);
    EXPECT_EQ(values.leaders[0].terminator, "D30");
    EXPECT_EQ(values.leaders[0].arrowhead, 3);
    EXPECT_EQ(values.leaders[0].stubSide, 2);
    EXPECT_EQ(values.row.zoneShape, ToleranceZoneShapeDiameter);
    EXPECT_EQ(values.row.toleranceValue, "0.005");
    EXPECT_TRUE(values.row.projected);
    EXPECT_EQ(values.row.datums[0].letter, "A");
    EXPECT_EQ(values.row.datums[1].letter, "B");
    EXPECT_TRUE(values.row.datums[1].projected);
    // Projection was set only on the secondary datum, so the primary must stay unprojected.
    EXPECT_FALSE(values.row.datums[0].projected);
    EXPECT_EQ(values.row.datums[2].extendedText, "ext");
    // Committing a frame marks the part modified.
    EXPECT_TRUE(part.IsModified());

    // The frame's info line joins characteristic, tolerance cell and each datum cell with " | "
    // and ends with the origin after "at".
    const std::string info = nxhost::describePart(part);
    EXPECT_NE(info.find("feature control frame: flatness | Ø0.005(M)(P)12 | A | B(M)(P) | C ext at 50,60,0"),
              std::string::npos) << info;
    EXPECT_NE(info.find("leader to D30 at 10,20,0"), std::string::npos) << info;
}

TEST_F(DraftingFrameTest, FramesAreSavedWithThePartAndLoadedWhole) {
    UfSession uf;
    const std::string file = path("saved.prt");
    // Captured inside the block and kept after the part is closed, for comparison with what
    // loading gives.
    std::vector<nxhost::DraftingFrame> before;
    {
        Part& part = newPart("saved.prt");
        Annotations::Dimension& dimension = nxhost::createDimension(part, {UF_dim_horizontal_subtype, 30, {0, 0, 0}, "D30"});
        // The function-pointer deleter calls Destroy on the builder when the block ends, however
        // it is left; the captureless lambda converts to that pointer type.
        std::unique_ptr<DraftingFeatureControlFrameBuilder, void (*)(DraftingFeatureControlFrameBuilder*)> builder(
            part.Annotations()->CreateDraftingFeatureControlFrameBuilder(nullptr), [](auto* b) { b->Destroy(); });
        fill(part, *builder, &dimension);
        builder->Commit();
        before = nxhost::draftingFramesOf(part);
        // Save before Close writes the frame to the file that is then read and reopened.
        part.Save();
        Session::GetSession()->Parts()->Close(&part);
    }
    // The saved bytes are kept so the second save can be checked as identical.
    const std::string saved = readFile(file);
    Part& part = nxhost::testing::openWorkPart(file);
    const std::vector<nxhost::DraftingFrame> after = nxhost::draftingFramesOf(part);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].characteristic, before[0].characteristic);
    EXPECT_EQ(after[0].text, before[0].text);
    // The values are compared whole with ==, covering origin, leaders and row at once.
    EXPECT_TRUE(after[0].values == before[0].values);
    // Saving the loaded part unchanged must reproduce the same bytes, so a load and save neither
    // lose nor add anything.
    part.Save();
    EXPECT_EQ(readFile(file), saved);
}

TEST_F(DraftingFrameTest, RefusedValuesAndAFrameWithoutLeaderObject) {
    UfSession uf;
    // Every call below is expected to raise a host error, so those errors are allowed in this
    // test.
    allowHostErrors();
    Part& part = newPart("refused.prt");
    DraftingFeatureControlFrameBuilder* builder = part.Annotations()->CreateDraftingFeatureControlFrameBuilder(nullptr);
    FeatureControlFrameDataBuilder* row = builder->FeatureControlFrameDataList()->FindItem(0);
    // A new builder has only row 0; asking for row 1 throws.
    EXPECT_THROW(builder->FeatureControlFrameDataList()->FindItem(1), NXException);
    // Each setter below is given a value it refuses, and throws instead of storing it.
    EXPECT_THROW(row->SetZoneShape(static_cast<ToleranceZoneShape>(4)), NXException);
    EXPECT_THROW(row->SetMaterialModifier(static_cast<ToleranceMaterialModifier>(-1)), NXException);
    EXPECT_THROW(row->PrimaryDatumReference()->SetMaterialCondition(static_cast<DatumReferenceMaterialCondition>(4)),
                 NXException);
    EXPECT_THROW(builder->Origin()->Plane()->SetPlaneMethod(static_cast<OriginBuilder::PlaneMethod>(5)), NXException);
    EXPECT_THROW(builder->Origin()->SetAnchor(static_cast<OriginBuilder::AlignmentPosition>(9)), NXException);
    EXPECT_THROW(builder->SetCharacteristic(static_cast<PmiFeatureControlFrameBuilder::FcfCharacteristic>(15)), NXException);
    // A null leader is refused, and so is appending the same leader a second time, so the list
    // never holds one leader twice.
    EXPECT_THROW(builder->Leader()->Leaders()->Append(nullptr), NXException);
    LeaderData* leader = part.Annotations()->CreateLeaderData();
    builder->Leader()->Leaders()->Append(leader);
    EXPECT_THROW(builder->Leader()->Leaders()->Append(leader), NXException);
    EXPECT_THROW(leader->SetArrowhead(static_cast<LeaderData::ArrowheadType>(5)), NXException);
    // A NaN coordinate in the origin is refused.
    EXPECT_THROW(builder->Origin()->Origin()->SetValue(nullptr, nullptr, Point3d(std::nan(""), 0, 0)), NXException);
    EXPECT_THROW(builder->Commit(), NXException);  // the leader points at nothing
    builder->Destroy();
    // After the failed commit and Destroy, the part holds no frame.
    EXPECT_TRUE(nxhost::draftingFramesOf(part).empty());
    // A dimension cannot be the object a frame builder edits, so creating the builder from one
    // throws.
    EXPECT_THROW(part.Annotations()->CreateDraftingFeatureControlFrameBuilder(
                     &nxhost::createDimension(part, {UF_dim_horizontal_subtype, 30, {0, 0, 0}, "D"})),
                 NXException);
}

// The frame's origin and its leader's end are positions like any other: outside the modelling range
// the commit is refused, naming the range in the part's units, and nothing is made.
TEST_F(DraftingFrameTest, AFramePlacedOutsideTheModellingRangeIsRefusedNamingTheRange) {
    UfSession uf;
    allowHostErrors();
    // Each case gives units, frame origin, leader end and the exact Commit message, or null when
    // the frame must be made; the millimetre bound holds on its edge (±1000000 accepted, 1000001
    // refused), and the inch bound is named as 1000000 / 25.4 = 39370.08, shown as 39370.1, so
    // 39370 is inside and 40000 outside.
    const struct {
        const char* name;
        BasePart::Units units;
        Point3d origin;
        Point3d leaderEnd;
        const char* refusal;  // null when the frame is made
    } cases[] = {
        {"origin just beyond the range", BasePart::UnitsMillimeters, {1000001, 60, 0}, {10, 20, 0},
         "The feature control frame's origin lies outside the modelling range of ±1000000 mm"},
        {"origin at 1e308", BasePart::UnitsMillimeters, {1e308, 60, 0}, {10, 20, 0},
         "The feature control frame's origin lies outside the modelling range of ±1000000 mm"},
        {"leader ending beyond the range", BasePart::UnitsMillimeters, {50, 60, 0}, {10, -1e308, 0},
         "The end of the feature control frame's leader lies outside the modelling range of ±1000000 mm"},
        {"origin beyond the range of an inch part", BasePart::UnitsInches, {0, 0, 40000}, {10, 20, 0},
         "The feature control frame's origin lies outside the modelling range of ±39370.1 in"},
        {"origin and leader on the range's edge", BasePart::UnitsMillimeters, {1000000, -1000000, 0}, {-1000000, 1000000, 0},
         nullptr},
        {"the same place in an inch part", BasePart::UnitsInches, {39370, 60, 0}, {10, 20, 0}, nullptr},
    };
    // Numbers each case's part file far1.prt, far2.prt and so on, so no two cases share a file.
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Part& part = newPart("far" + std::to_string(++number) + ".prt", c.units);
        Annotations::Dimension& dimension = nxhost::createDimension(part, {UF_dim_horizontal_subtype, 30, {0, 0, 0}, "D30"});
        DraftingFeatureControlFrameBuilder* builder = part.Annotations()->CreateDraftingFeatureControlFrameBuilder(nullptr);
        fill(part, *builder, &dimension);
        // The case's origin and leader end replace the ones fill set; the leader is the first in
        // the builder's list, which fill made the only one.
        builder->Origin()->Origin()->SetValue(nullptr, nullptr, c.origin);
        builder->Leader()->Leaders()->Items().front()->Leader()->SetValue(&dimension, nullptr, c.leaderEnd);
        // Stays empty when Commit succeeds; otherwise takes the exception's message for
        // comparison.
        std::string refusal;
        try {
            builder->Commit();
        } catch (const NXException& e) {
            refusal = e.what();
        }
        // Destroy runs on both paths, after the try, so a refused commit still releases the
        // builder.
        builder->Destroy();
        if (c.refusal == nullptr) {
            EXPECT_EQ(refusal, "");
            ASSERT_EQ(nxhost::draftingFramesOf(part).size(), 1u);
            // A made frame keeps the origin exactly as given, including on the range's edge.
            EXPECT_EQ(nxhost::draftingFramesOf(part)[0].values.origin, (std::array<double, 3>{c.origin.X, c.origin.Y, c.origin.Z}));
        } else {
            EXPECT_EQ(refusal, c.refusal);
            EXPECT_TRUE(nxhost::draftingFramesOf(part).empty());
            // A refused frame must also leave no frame line in describePart's output.
            EXPECT_EQ(nxhost::describePart(part).find("feature control frame"), std::string::npos);
        }
    }
}

}  // namespace
