// Face and edge neighbourhood queries, their lists, face data, layer states and feature sets of
// the procedural interface.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "NXOpen/Body.hxx"
#include "NXOpen/Edge.hxx"
#include "NXOpen/Face.hxx"
#include "NXOpen/Features/Feature.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/Session.hxx"
#include "TestGeometry.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ModelFactory.hxx"
#include "uf/uf.h"
#include "uf/uf_layer.h"
#include "uf/uf_modl.h"

namespace {

using NXOpen::Point3d;
using nxhost::testing::ModelTest;
using nxhost::testing::UfSession;

class FaceQueries : public ModelTest {
protected:
    // The face of the block whose outward normal is the axis direction given.
    static NXOpen::Face* faceFacing(NXOpen::Body& body, int axis, double sign) {
        for (NXOpen::Face* face : body.GetFaces()) {
            double point[3], dir[3];
            int type = 0;
            if (UF_MODL_ask_face_data(face->Tag(), &type, point, dir, nullptr, nullptr, nullptr, nullptr) != 0) continue;
            if (dir[axis] * sign > 0.999) return face;
        }
        return nullptr;
    }

    static std::vector<tag_t> itemsOf(uf_list_p_t list) {
        std::vector<tag_t> items;
        int count = 0;
        EXPECT_EQ(UF_MODL_ask_list_count(list, &count), 0);
        for (int i = 0; i < count; ++i) {
            tag_t item = NULL_TAG;
            EXPECT_EQ(UF_MODL_ask_list_item(list, i, &item), 0);
            items.push_back(item);
        }
        return items;
    }
};

// A planar face reports its centre of area, its outward normal and its exact box; a cylinder its
// axis and radius.
TEST_F(FaceQueries, FaceDataPlacesPlanesAndCylinders) {
    UfSession uf;
    NXOpen::Body* block = nxhost::testing::block(Point3d(0, 0, 0), 100, 60, 10);
    NXOpen::Body* cylinder = nxhost::testing::cylinder(Point3d(200, 0, 0), NXOpen::Vector3d(0, 0, 1), 20, 30);
    NXOpen::Face* top = faceFacing(*block, 2, 1.0);
    ASSERT_NE(top, nullptr);
    int type = 0, sense = 0;
    double point[3], dir[3], box[6], radius = -1, data = -1;
    ASSERT_EQ(UF_MODL_ask_face_data(top->Tag(), &type, point, dir, box, &radius, &data, &sense), 0);
    EXPECT_EQ(type, UF_MODL_PLANAR_FACE);
    EXPECT_NEAR(point[0], 50, 1e-9);
    EXPECT_NEAR(point[1], 30, 1e-9);
    EXPECT_NEAR(point[2], 10, 1e-9);
    EXPECT_EQ(std::vector<double>(box, box + 6), (std::vector<double>{0, 0, 10, 100, 60, 10}));
    EXPECT_EQ(radius, 0.0);

    NXOpen::Face* side = nullptr;
    for (NXOpen::Face* face : cylinder->GetFaces())
        if (face->SolidFaceType() == NXOpen::Face::FaceTypeCylindrical) side = face;
    ASSERT_NE(side, nullptr);
    ASSERT_EQ(UF_MODL_ask_face_data(side->Tag(), &type, point, dir, box, &radius, &data, &sense), 0);
    EXPECT_EQ(type, UF_MODL_CYLINDRICAL_FACE);
    EXPECT_NEAR(radius, 10, 1e-9);
    EXPECT_NEAR(point[0], 200, 1e-9);
    EXPECT_NEAR(std::abs(dir[2]), 1, 1e-9);

    EXPECT_EQ(UF_MODL_ask_face_data(block->Tag(), &type, point, dir, box, &radius, &data, &sense), UF_err_bad_tag);
}

// The top of a block has its four sides as neighbours; two sides meeting at a corner share one
// edge, opposite sides none. Every list goes back through UF_MODL_delete_list (the fixture counts).
TEST_F(FaceQueries, NeighboursAndSharedEdgesOfABlock) {
    UfSession uf;
    NXOpen::Body* block = nxhost::testing::block(Point3d(0, 0, 0), 10, 20, 30);
    NXOpen::Face* top = faceFacing(*block, 2, 1.0);
    NXOpen::Face* east = faceFacing(*block, 0, 1.0);
    NXOpen::Face* west = faceFacing(*block, 0, -1.0);
    NXOpen::Face* north = faceFacing(*block, 1, 1.0);
    uf_list_p_t adjacent = nullptr;
    ASSERT_EQ(UF_MODL_ask_adjac_faces(top->Tag(), &adjacent), 0);
    std::vector<tag_t> neighbours = itemsOf(adjacent);
    EXPECT_EQ(neighbours.size(), 4u);
    EXPECT_EQ(std::count(neighbours.begin(), neighbours.end(), top->Tag()), 0);
    EXPECT_EQ(UF_MODL_delete_list(&adjacent), 0);
    EXPECT_EQ(adjacent, nullptr);

    uf_list_p_t shared = nullptr;
    ASSERT_EQ(UF_MODL_ask_shared_edges(east->Tag(), north->Tag(), &shared), 0);
    const std::vector<tag_t> corner = itemsOf(shared);
    ASSERT_EQ(corner.size(), 1u);
    double start[3], end[3];
    int vertices = 0;
    ASSERT_EQ(UF_MODL_ask_edge_verts(corner[0], start, end, &vertices), 0);
    EXPECT_EQ(vertices, 2);
    EXPECT_EQ(start[0], 10);
    EXPECT_EQ(start[1], 20);
    EXPECT_EQ(std::abs(end[2] - start[2]), 30);
    EXPECT_EQ(UF_MODL_delete_list(&shared), 0);

    ASSERT_EQ(UF_MODL_ask_shared_edges(east->Tag(), west->Tag(), &shared), 0);
    EXPECT_TRUE(itemsOf(shared).empty());
    EXPECT_EQ(UF_MODL_delete_list(&shared), 0);

    EXPECT_EQ(UF_MODL_delete_list(&shared), UF_err_bad_parameter_number_1) << "a list goes back once";
}

// Neighbours come in the order of the face's loops, the outer loop first, each loop edge by edge:
// every neighbour shares an edge with the next one of its loop, the last with the first.
TEST_F(FaceQueries, NeighboursComeLoopByLoopInTheirOrderAroundTheFace) {
    UfSession uf;
    NXOpen::Body* plate = nxhost::testing::block(Point3d(0, 0, 0), 100, 80, 20);
    nxhost::combineBodies(part(), plate, nxhost::testing::block(Point3d(20, 20, 10), 60, 40, 15),
                          NXOpen::Features::Feature::BooleanTypeSubtract);
    const auto boxOf = [](tag_t face) {
        int type = 0, sense = 0;
        double point[3], dir[3], radius = 0, data = 0;
        std::array<double, 6> box{};
        EXPECT_EQ(UF_MODL_ask_face_data(face, &type, point, dir, box.data(), &radius, &data, &sense), 0);
        return box;
    };
    // The neighbours of the flat face at that height whose box starts at (x, y).
    const auto neighboursOf = [&](double x, double y, double z) {
        tag_t face = NULL_TAG;
        for (NXOpen::Face* candidate : plate->GetFaces()) {
            const std::array<double, 6> box = boxOf(candidate->Tag());
            if (box[0] == x && box[1] == y && box[2] == z && box[5] == z) face = candidate->Tag();
        }
        EXPECT_NE(face, NULL_TAG);
        uf_list_p_t list = nullptr;
        EXPECT_EQ(UF_MODL_ask_adjac_faces(face, &list), 0);
        std::vector<tag_t> items = itemsOf(list);
        EXPECT_EQ(UF_MODL_delete_list(&list), 0);
        return items;
    };
    const auto sharesAnEdge = [](tag_t a, tag_t b) {
        uf_list_p_t shared = nullptr;
        EXPECT_EQ(UF_MODL_ask_shared_edges(a, b, &shared), 0);
        const bool any = !itemsOf(shared).empty();
        EXPECT_EQ(UF_MODL_delete_list(&shared), 0);
        return any;
    };
    // Whether the faces make a closed ring, each touching the next.
    const auto ring = [&](const std::vector<tag_t>& faces) {
        for (std::size_t i = 0; i < faces.size(); ++i)
            if (!sharesAnEdge(faces[i], faces[(i + 1) % faces.size()])) return false;
        return true;
    };
    const auto inPocket = [&](tag_t face) {
        const std::array<double, 6> box = boxOf(face);
        return box[0] >= 20 && box[3] <= 80 && box[1] >= 20 && box[4] <= 60;
    };

    const std::vector<tag_t> floor = neighboursOf(20, 20, 10);
    ASSERT_EQ(floor.size(), 4u);
    EXPECT_TRUE(ring(floor)) << "the pocket's walls in turn around the floor";

    const std::vector<tag_t> top = neighboursOf(0, 0, 20);
    ASSERT_EQ(top.size(), 8u);
    const std::vector<tag_t> outer(top.begin(), top.begin() + 4), inner(top.begin() + 4, top.end());
    EXPECT_TRUE(std::none_of(outer.begin(), outer.end(), inPocket)) << "the outer loop's walls come first";
    EXPECT_TRUE(std::all_of(inner.begin(), inner.end(), inPocket));
    EXPECT_TRUE(ring(outer));
    EXPECT_TRUE(ring(inner));
}

TEST_F(FaceQueries, AClosedEdgeHasOneVertex) {
    UfSession uf;
    NXOpen::Body* cylinder = nxhost::testing::cylinder(Point3d(0, 0, 0), NXOpen::Vector3d(0, 0, 1), 20, 30);
    for (NXOpen::Edge* edge : cylinder->GetEdges()) {
        if (edge->SolidEdgeType() != NXOpen::Edge::EdgeTypeCircular) continue;
        double start[3], end[3];
        int vertices = 0;
        ASSERT_EQ(UF_MODL_ask_edge_verts(edge->Tag(), start, end, &vertices), 0);
        EXPECT_EQ(vertices, 1);
    }
}

// Layer states: the work layer takes no other status until another layer is the work layer; the
// states are saved with the part.
TEST_F(FaceQueries, LayerStatesFollowTheWorkLayerRuleAndAreSaved) {
    UfSession uf;
    int status = -1;
    EXPECT_EQ(UF_LAYER_ask_status(1, &status), 0);
    EXPECT_EQ(status, UF_LAYER_WORK_LAYER);
    EXPECT_EQ(UF_LAYER_set_status(1, UF_LAYER_REFERENCE_LAYER), UF_LAYER_err_work_layer);
    EXPECT_EQ(UF_LAYER_set_status(257, UF_LAYER_REFERENCE_LAYER), UF_err_bad_parameter_number_1);
    EXPECT_EQ(UF_LAYER_set_status(20, 4), UF_err_bad_parameter_number_2);
    EXPECT_EQ(UF_LAYER_set_status(20, UF_LAYER_REFERENCE_LAYER), 0);
    EXPECT_EQ(UF_LAYER_set_status(30, UF_LAYER_INACTIVE_LAYER), 0);
    EXPECT_EQ(UF_LAYER_set_status(5, UF_LAYER_WORK_LAYER), 0);
    EXPECT_EQ(UF_LAYER_set_status(1, UF_LAYER_INACTIVE_LAYER), 0) << "layer 1 is no longer the work layer";
    const std::string info = nxhost::describePart(part());
    EXPECT_NE(info.find("layers: work layer 5, layer 1 invisible, layer 20 visible only, layer 30 invisible"), std::string::npos)
        << info;
}

// A feature set names features of the work part only, and at least one.
TEST_F(FaceQueries, FeatureSetsTakeFeaturesOfTheWorkPart) {
    UfSession uf;
    nxhost::testing::block(Point3d(0, 0, 0), 10, 10, 10);
    nxhost::testing::block(Point3d(20, 0, 0), 10, 10, 10);
    std::vector<tag_t> members;
    for (NXOpen::Features::Feature* feature : part().Features()->ToArray()) members.push_back(feature->Tag());
    tag_t set = NULL_TAG;
    EXPECT_EQ(UF_MODL_create_set_of_feature("S", members.data(), 0, 1, &set), UF_err_bad_parameter_number_3);
    const tag_t notAFeature = part().Tag();
    EXPECT_EQ(UF_MODL_create_set_of_feature("S", &notAFeature, 1, 1, &set), UF_err_bad_parameter_number_2);
    ASSERT_EQ(UF_MODL_create_set_of_feature("Pair", members.data(), 2, 1, &set), 0);
    const std::string info = nxhost::describePart(part());
    EXPECT_NE(info.find("\"Pair\": FEATURE_SET, members 1 2 (hidden)"), std::string::npos) << info;
}

}  // namespace
