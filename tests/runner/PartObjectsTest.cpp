// The change report's matching of objects between two descriptions of a part, on descriptions
// small enough to read: lines without a tag are known by their place and words, repeated lines by
// their order, and a section described alike both times holds no change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PartObjects.hxx"

namespace {

using nxhost::runner::PartObjects;
using Lines = std::vector<std::string>;

TEST(PartObjects, RepeatedLinesAreToldApartByTheirOrder) {
    const PartObjects::Sections twice = {{"attributes", "attributes:\n  [notes] remark = a\n  [notes] remark = a\n"}};
    const PartObjects::Sections once = {{"attributes", "attributes:\n  [notes] remark = a\n"}};
    const PartObjects::Sections secondChanged = {{"attributes", "attributes:\n  [notes] remark = a\n  [notes] remark = b\n"}};
    EXPECT_EQ(PartObjects::changesBetween(twice, once), Lines{"deleted: attributes > [notes] remark = a"});
    EXPECT_EQ(PartObjects::changesBetween(once, twice), Lines{"created: attributes > [notes] remark = a"});
    EXPECT_EQ(PartObjects::changesBetween(twice, twice), Lines{});
    const Lines edited = PartObjects::changesBetween(twice, secondChanged);
    ASSERT_EQ(edited.size(), 1u) << ::testing::PrintToString(edited);
    EXPECT_EQ(edited.front().rfind("changed: attributes > [notes] remark = b", 0), 0u) << edited.front();
}

TEST(PartObjects, OnlySectionsDescribedOtherwiseAreCompared) {
    const PartObjects::Sections before = {{"model", "  body:0 (tag 5): solid, colour 87\n"}, {"pmi", "PMI: 1\n  pmi:0 (tag 9): note\n"}};
    const PartObjects::Sections after = {{"model", "  body:0 (tag 5): solid, colour 36\n"}, {"pmi", "PMI: 1\n  pmi:0 (tag 9): note\n"}};
    const PartObjects::Sections sheetAdded = {before[0], before[1], {"drawings", "  drawing \"SHEET1\"\n"}};
    const Lines changed = PartObjects::changesBetween(before, after);
    ASSERT_EQ(changed.size(), 1u) << ::testing::PrintToString(changed);
    EXPECT_EQ(changed.front().rfind("changed: body:0 (tag 5): solid, colour 36", 0), 0u) << changed.front();
    EXPECT_EQ(PartObjects::changesBetween(before, sheetAdded), Lines{"created: drawing \"SHEET1\""});
    EXPECT_EQ(PartObjects::changesBetween(sheetAdded, before), Lines{"deleted: drawing \"SHEET1\""});
}

// A tagged object is itself wherever it is listed: its place in its kind, and a face's pick point
// (which any change of its body's shape may move), are no change of its own.
TEST(PartObjects, PlacesAndPickPointsAreNoChange) {
    const PartObjects::Sections before = {{"model", "  body:1 (tag 5): solid, colour 87\n    face:3 (tag 7): planar face of body:1, colour 87, at (1, 2, 3)\n"}};
    const PartObjects::Sections after = {{"model", "  body:0 (tag 5): solid, colour 87\n    face:0 (tag 7): planar face of body:0, colour 87, at (4, 5, 6)\n"}};
    EXPECT_EQ(PartObjects::changesBetween(before, after), Lines{});
}

}  // namespace
