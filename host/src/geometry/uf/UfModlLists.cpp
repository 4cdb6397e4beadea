// Face and edge neighbourhood queries and the object lists they hand out. A list is a block of the
// session's host allocations, so a list never given back shows in the test fixture's count.
#include <algorithm>
#include <map>
#include <vector>

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

#include "core/Tags.hxx"
#include "core/UfCall.hxx"
#include "geometry/kernel/FaceLoops.hxx"
#include "geometry/model/BodyObject.hxx"
#include "geometry/model/ModelSection.hxx"
#include "uf/uf_modl.h"

namespace nxhost {
namespace {
// Maps each handed-out list handle to its tags; the handle's address is the only key, and the
// entry lasts until UF_MODL_delete_list.
struct UfLists {
    std::map<const void*, std::vector<tag_t>> items;
};

uf_list_p_t newList(std::vector<tag_t> items) {
    // A one-byte host allocation gives each list a distinct address to key the map; its contents
    // are never used.
    void* handle = state().allocations.bytes(1);
    areaState<UfLists>().items[handle] = std::move(items);
    return static_cast<uf_list_p_t>(handle);
}

// Null is returned for any handle not in the map, including null and deleted handles, so every
// list call can reject them as parameter 1.
const std::vector<tag_t>* listItems(uf_list_p_t list) {
    auto& lists = areaState<UfLists>().items;
    auto it = lists.find(list);
    return it == lists.end() ? nullptr : &it->second;
}

// The faces of the face's body that share an edge with it, each once, in the order its loops meet
// them (outer loop first, each loop edge by edge), so a pocket's floor lists its walls in turn
// around the pocket.
std::vector<tag_t> adjacentFaces(const FaceObject& face) {
    struct Neighbour {
        const FaceObject* face;
        // The neighbour's edges, gathered once so each loop edge of the face is found by lookup
        // instead of walking the neighbour again.
        TopTools_IndexedMapOfShape edges;
    };
    std::vector<Neighbour> others;
    for (const auto& other : face.body().faces())
        if (other.get() != &face) others.push_back({other.get(), subShapes(other->shape(), TopAbs_EDGE)});
    std::vector<tag_t> adjacent;
    for (const TopoDS_Edge& edge : loopEdges(TopoDS::Face(face.shape()))) {
        for (const Neighbour& other : others) {
            if (!other.edges.Contains(edge)) continue;
            const tag_t tag = other.face->Tag();
            // The linear search keeps first-seen order: a neighbour meeting the face along several
            // edges is listed at its first edge only.
            if (std::find(adjacent.begin(), adjacent.end(), tag) == adjacent.end()) adjacent.push_back(tag);
        }
    }
    return adjacent;
}
}  // namespace
}  // namespace nxhost

extern "C" {

int UF_MODL_ask_adjac_faces(tag_t face, uf_list_p_t* adjacent_faces) try {
    if (int status = nxhost::ufEnter("UF_MODL_ask_adjac_faces")) return status;
    auto* object = nxhost::findTagAs<nxhost::FaceObject>(face);
    if (object == nullptr) return UF_err_bad_tag;
    if (adjacent_faces == nullptr) return UF_err_bad_parameter_number_2;
    *adjacent_faces = nxhost::newList(nxhost::adjacentFaces(*object));
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_MODL_ask_adjac_faces");
}

int UF_MODL_ask_shared_edges(tag_t face1, tag_t face2, uf_list_p_t* shared_edges) try {
    if (int status = nxhost::ufEnter("UF_MODL_ask_shared_edges")) return status;
    auto* first = nxhost::findTagAs<nxhost::FaceObject>(face1);
    if (first == nullptr) return UF_err_bad_parameter_number_1;
    auto* second = nxhost::findTagAs<nxhost::FaceObject>(face2);
    if (second == nullptr) return UF_err_bad_parameter_number_2;
    if (shared_edges == nullptr) return UF_err_bad_parameter_number_3;
    std::vector<tag_t> shared;
    // Faces of different bodies share no edges; the list is then empty but is still allocated.
    if (&first->body() == &second->body()) {
        const TopTools_IndexedMapOfShape a = nxhost::subShapes(first->shape(), TopAbs_EDGE);
        const TopTools_IndexedMapOfShape b = nxhost::subShapes(second->shape(), TopAbs_EDGE);
        // Walking the body's edges, rather than a face's, gives each shared edge in the body's
        // order together with its tag.
        for (const auto& edge : first->body().edges())
            if (a.Contains(edge->shape()) && b.Contains(edge->shape())) shared.push_back(edge->Tag());
    }
    *shared_edges = nxhost::newList(std::move(shared));
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_MODL_ask_shared_edges");
}

int UF_MODL_ask_list_count(uf_list_p_t list, int* count) try {
    if (int status = nxhost::ufEnter("UF_MODL_ask_list_count")) return status;
    const std::vector<tag_t>* items = nxhost::listItems(list);
    if (items == nullptr) return UF_err_bad_parameter_number_1;
    if (count == nullptr) return UF_err_bad_parameter_number_2;
    *count = static_cast<int>(items->size());
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_MODL_ask_list_count");
}

int UF_MODL_ask_list_item(uf_list_p_t list, int index, tag_t* object) try {
    if (int status = nxhost::ufEnter("UF_MODL_ask_list_item")) return status;
    const std::vector<tag_t>* items = nxhost::listItems(list);
    if (items == nullptr) return UF_err_bad_parameter_number_1;
    // Indexes are zero-based, so a list of 3 items takes 0 to 2.
    if (index < 0 || static_cast<std::size_t>(index) >= items->size()) return UF_err_bad_parameter_number_2;
    if (object == nullptr) return UF_err_bad_parameter_number_3;
    *object = (*items)[static_cast<std::size_t>(index)];
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_MODL_ask_list_item");
}

int UF_MODL_delete_list(uf_list_p_t* list) try {
    if (int status = nxhost::ufEnter("UF_MODL_delete_list")) return status;
    if (list == nullptr || nxhost::listItems(*list) == nullptr) return UF_err_bad_parameter_number_1;
    // The map entry is erased before the block is freed, and the caller's handle is then cleared,
    // so a second delete through it fails as parameter 1.
    nxhost::areaState<nxhost::UfLists>().items.erase(*list);
    nxhost::state().allocations.free(*list);
    *list = nullptr;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_MODL_delete_list");
}

int UF_MODL_ask_edge_verts(tag_t edge, double point1[3], double point2[3], int* vertex_count) try {
    if (int status = nxhost::ufEnter("UF_MODL_ask_edge_verts")) return status;
    auto* object = nxhost::findTagAs<nxhost::EdgeObject>(edge);
    if (object == nullptr) return UF_err_bad_tag;
    // All three output pointers share parameter 2's error code.
    if (point1 == nullptr || point2 == nullptr || vertex_count == nullptr) return UF_err_bad_parameter_number_2;
    TopoDS_Vertex first, last;
    // Standard_True takes the edge's orientation into account, so point1 is where the edge starts
    // as oriented.
    TopExp::Vertices(TopoDS::Edge(object->shape()), first, last, Standard_True);
    // An edge that lacks either vertex reports 0 vertices and leaves both points unwritten.
    if (first.IsNull() || last.IsNull()) {
        *vertex_count = 0;
        return 0;
    }
    nxhost::toArray(BRep_Tool::Pnt(first).XYZ(), point1);
    nxhost::toArray(BRep_Tool::Pnt(last).XYZ(), point2);
    *vertex_count = first.IsSame(last) ? 1 : 2;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_MODL_ask_edge_verts");
}
}
