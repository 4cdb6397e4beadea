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

// A dimension's lines are values of it, however they read: only a count at the head of a section
// ("dimensions: 2") holds nothing of its own.
TEST(PartObjects, ADimensionsReadingIsAValueEvenWhereItIsANumber) {
    const PartObjects::Sections before = {
        {"drafting", "  dimensions: 1\n    dimension:0 (tag 12) \"W80\": horizontal 80 at (10, 0, 0), colour 1, layer 1\n"
                     "      tolerance: none\n      reads: 80\n"}};
    const PartObjects::Sections after = {
        {"drafting", "  dimensions: 1\n    dimension:0 (tag 12) \"W80\": horizontal 80 at (10, 0, 0), colour 1, layer 1\n"
                     "      tolerance: bilateral, upper 0.02, lower -0.02, 2 decimals\n      reads: 80 +0.02/-0.02\n"}};
    EXPECT_EQ(PartObjects::changesBetween(before, after),
              (Lines{"changed: dimensions > dimension:0 \"W80\" > tolerance: bilateral, upper 0.02, lower -0.02, 2 decimals "
                     "(none → bilateral, upper 0.02, lower -0.02, 2 decimals)",
                     "changed: dimensions > dimension:0 \"W80\" > reads: 80 +0.02/-0.02 (80 → 80 +0.02/-0.02)"}));
    EXPECT_EQ(PartObjects::changesBetween(after, before),
              (Lines{"changed: dimensions > dimension:0 \"W80\" > tolerance: none (bilateral, upper 0.02, lower -0.02, 2 decimals → none)",
                     "changed: dimensions > dimension:0 \"W80\" > reads: 80 (80 +0.02/-0.02 → 80)"}));
}

// An object deleted before another of its kind moves the later one's place, not its tag: the later
// one and the lines it holds are no change.
TEST(PartObjects, AnObjectDeletedBeforeAnotherLeavesTheLaterOneUnchanged) {
    const std::string w80 = "horizontal 80 at (10, 0, 0), colour 1, layer 1\n      tolerance: none\n      reads: 80\n";
    const PartObjects::Sections before = {
        {"drafting", "  dimensions: 2\n    dimension:0 (tag 9) \"D30\": diameter 30 at (0, 0, 0), colour 1, layer 1\n"
                     "      tolerance: bilateral, upper 0.05, lower 0, 2 decimals\n      reads: Ø30 +0.05/0\n"
                     "    dimension:1 (tag 12) \"W80\": " + w80}};
    const PartObjects::Sections after = {{"drafting", "  dimensions: 1\n    dimension:0 (tag 12) \"W80\": " + w80}};
    EXPECT_EQ(PartObjects::changesBetween(before, after),
              (Lines{"deleted: dimensions > dimension:0 (tag 9) \"D30\": diameter 30 at (0, 0, 0), colour 1, layer 1",
                     "deleted: dimensions > dimension:0 \"D30\" > tolerance: bilateral, upper 0.05, lower 0, 2 decimals",
                     "deleted: dimensions > dimension:0 \"D30\" > reads: Ø30 +0.05/0"}));
}

// A body whose shape changed tells its volume and area, and which of its faces and edges went and
// came; a new or deleted body's own line tells its faces and edges, and a body described alike
// holds no change whatever tags its faces have. Each face and edge names its body by its place in
// its own description (the deleted body:0 before, the reshaped body:0 after).
TEST(PartObjects, AReshapedBodyTellsItsMeasuresAndTheFacesAndEdgesThatWentAndCame) {
    const std::string block = "solid, colour 87, layer 1, box (100, 0, 0) - (110, 10, 10), 6 faces, 12 edges, 8 vertices, "
                              "volume 1000 mm³, area 600 mm²";
    const std::string plate = "solid, colour 87, layer 1, box (0, 0, 0) - (80, 40, 20), 6 faces, 12 edges, 8 vertices, ";
    const PartObjects::Sections before = {{"model",
                                           "  body:0 (tag 4): " + block + "\n"
                                           "  body:1 (tag 5): " + plate + "volume 64000 mm³, area 11200 mm²\n"
                                           "  body:2 (tag 6): " + block + "\n"
                                           "    face:0 (tag 10): planar face of body:0, colour 87, at (100, 5, 5)\n"
                                           "    face:1 (tag 7): planar face of body:1, colour 87, at (1, 2, 3)\n"
                                           "    face:2 (tag 8): planar face of body:1, colour 87, at (4, 5, 6)\n"
                                           "    face:3 (tag 20): planar face of body:2, colour 87, at (100, 5, 5)\n"
                                           "    edge:0 (tag 11): linear edge of body:0, colour 87, at (100, 0, 0)\n"
                                           "    edge:1 (tag 9): linear edge of body:1, colour 87, at (0, 0, 0)\n"}};
    const PartObjects::Sections after = {{"model",
                                          "  body:0 (tag 5): " + plate + "volume 63819 mm³, area 11290 mm²\n"
                                          "  body:1 (tag 6): " + block + "\n"
                                          "  body:2 (tag 40): " + block + "\n"
                                          "    face:0 (tag 7): planar face of body:0, colour 87, at (1, 2, 4)\n"
                                          "    face:1 (tag 30): cylindrical face of body:0, colour 87, at (2, 2, 10)\n"
                                          "    face:2 (tag 22): planar face of body:1, colour 87, at (100, 5, 5)\n"
                                          "    face:3 (tag 41): planar face of body:2, colour 87, at (100, 5, 5)\n"
                                          "    edge:0 (tag 31): circular edge of body:0, colour 87, at (2, 2, 20)\n"
                                          "    edge:1 (tag 42): linear edge of body:2, colour 87, at (100, 0, 0)\n"}};
    EXPECT_EQ(PartObjects::changesBetween(before, after),
              (Lines{"changed: body:0 (tag 5): " + plate + "volume 63819 mm³, area 11290 mm² "
                     "(volume 64000 mm³, area 11200 mm² → volume 63819 mm³, area 11290 mm²)",
                     "created: body:2 (tag 40): " + block,
                     "created: face:1 (tag 30): cylindrical face of body:0, colour 87, at (2, 2, 10)",
                     "created: edge:0 (tag 31): circular edge of body:0, colour 87, at (2, 2, 20)",
                     "deleted: body:0 (tag 4): " + block,
                     "deleted: face:2 (tag 8): planar face of body:1, colour 87, at (4, 5, 6)",
                     "deleted: edge:1 (tag 9): linear edge of body:1, colour 87, at (0, 0, 0)"}));
}

}  // namespace
