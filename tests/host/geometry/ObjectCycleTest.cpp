// Cycling through a part's objects of one type: every object of the type in that part once, in a
// fixed order, then NULL_TAG; nothing of other types or other parts.
#include <vector>

#include "HostTest.hxx"
#include "NXOpen/Annotations/Dimension.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/Line.hxx"
#include "NXOpen/Session.hxx"
#include "TestGeometry.hxx"
#include "nxhost/Drafting.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/ModelFactory.hxx"
#include "uf/uf.h"
#include "uf/uf_obj.h"
#include "uf/uf_object_types.h"

namespace {

using namespace NXOpen;
using nxhost::testing::HostTest;
using nxhost::testing::UfSession;

class ObjectCycleTest : public HostTest {
protected:
    // Opens a new millimetre display part inside the fixture's scratch directory.
    Part& newPart(const std::string& name) {
        return *Session::GetSession()->Parts()->NewDisplay(scratch_.file(name), BasePart::UnitsMillimeters);
    }
    // Every object the cycle gives, until NULL_TAG (at most a hundred, so a cycle that never ends
    // fails instead of hanging).
    static std::vector<tag_t> cycle(const Part& part, int type) {
        std::vector<tag_t> objects;
        // NULL_TAG starts the cycle; each call then moves object on from the tag it holds.
        tag_t object = NULL_TAG;
        // The cap of 100 steps turns a cycle that never ends into a failure instead of a hang.
        for (int step = 0; step < 100; ++step) {
            EXPECT_EQ(UF_OBJ_cycle_objs_in_part(part.Tag(), type, &object), 0);
            if (object == NULL_TAG) return objects;
            objects.push_back(object);
        }
        ADD_FAILURE() << "the cycle did not end";
        return objects;
    }

private:
    nxhost::testing::ScratchDir scratch_;
};

// The dimension in the other part comes first, so part's cycle must skip objects of other parts.
TEST_F(ObjectCycleTest, EachTypeGivesItsObjectsOfThePartInOrder) {
    UfSession uf;
    Part& other = newPart("other.prt");
    nxhost::createDimension(other, {UF_dim_radius_subtype, 3});
    Part& part = newPart("drawing.prt");
    const tag_t first = nxhost::createDimension(part, {UF_dim_horizontal_subtype, 10}).Tag();
    const tag_t second = nxhost::createDimension(part, {UF_dim_radius_subtype, 4}).Tag();
    Body* block = nxhost::createBlock(part, Point3d(0, 0, 0), 10, 20, 30);
    Line* line = nxhost::createLine(part, Point3d(0, 0, 0), Point3d(5, 0, 0));

    EXPECT_EQ(cycle(part, UF_dimension_type), (std::vector<tag_t>{first, second}));
    EXPECT_EQ(cycle(part, UF_solid_type), (std::vector<tag_t>{block->Tag()})) << "faces and edges are not cycled";
    EXPECT_EQ(cycle(part, UF_line_type), (std::vector<tag_t>{line->Tag()}));
    // One font table is expected although this test made none.
    EXPECT_EQ(cycle(part, UF_font_table_type).size(), 1u);
    EXPECT_TRUE(cycle(part, UF_spline_type).empty());
    EXPECT_EQ(cycle(other, UF_dimension_type).size(), 1u);
}

TEST_F(ObjectCycleTest, APartThatNeverHadDraftingObjectsStillHasItsFontTable) {
    UfSession uf;
    Part& part = newPart("model.prt");
    nxhost::createBlock(part, Point3d(0, 0, 0), 1, 1, 1);
    EXPECT_EQ(cycle(part, UF_font_table_type).size(), 1u);
    EXPECT_TRUE(cycle(part, UF_dimension_type).empty());
}

// Refusals: a null position is parameter 3, a dimension's tag given as the part is a bad tag, and
// a position that is no font table of the part is refused and left as it was.
TEST_F(ObjectCycleTest, BadPartsTagsAndPositionsAreRefused) {
    UfSession uf;
    Part& part = newPart("drawing.prt");
    const tag_t dimension = nxhost::createDimension(part, {}).Tag();
    tag_t object = NULL_TAG;
    EXPECT_EQ(UF_OBJ_cycle_objs_in_part(part.Tag(), UF_dimension_type, nullptr), UF_err_bad_parameter_number_3);
    EXPECT_EQ(UF_OBJ_cycle_objs_in_part(dimension, UF_dimension_type, &object), UF_err_bad_tag) << "not a part";
    object = dimension;
    EXPECT_EQ(UF_OBJ_cycle_objs_in_part(part.Tag(), UF_font_table_type, &object), UF_err_bad_parameter_number_3)
        << "the position is no font table of the part";
    EXPECT_EQ(object, dimension);
    const tag_t closed = part.Tag();
    Session::GetSession()->Parts()->Close(&part);
    object = NULL_TAG;
    // After Close, the part's old tag is refused as a bad tag.
    EXPECT_EQ(UF_OBJ_cycle_objs_in_part(closed, UF_dimension_type, &object), UF_err_bad_tag);
}

}  // namespace
