#include "geometry/model/TopologyHistory.hxx"

#include <TopTools_ListOfShape.hxx>

namespace nxhost {

namespace {
struct Slots {
    TopTools_IndexedMapOfShape shapes;
    std::vector<bool> claimed;
};

template <typename Object>
void carry(Owned<Object>& pool, const std::vector<OperationResult>& results, TopAbs_ShapeEnum type,
           const BRepTools_History& history, std::vector<Owned<Object>>& placed) {
    std::vector<Slots> slots(results.size());
    for (std::size_t r = 0; r < results.size(); ++r) {
        slots[r].shapes = subShapes(results[r].shape, type);
        slots[r].claimed.assign(static_cast<std::size_t>(slots[r].shapes.Extent()) + 1, false);
        placed[r].resize(static_cast<std::size_t>(slots[r].shapes.Extent()));
    }
    for (std::unique_ptr<Object>& object : pool) {
        const TopoDS_Shape old = object->shape();
        if (history.IsRemoved(old)) continue;
        TopTools_ListOfShape images = history.Modified(old);
        if (images.IsEmpty()) images.Append(old);
        bool kept = false;
        for (TopTools_ListOfShape::Iterator image(images); image.More() && !kept; image.Next()) {
            for (std::size_t r = 0; r < results.size() && !kept; ++r) {
                const int index = slots[r].shapes.FindIndex(image.Value());
                if (index == 0 || slots[r].claimed[static_cast<std::size_t>(index)]) continue;
                slots[r].claimed[static_cast<std::size_t>(index)] = true;
                object->relocate(*results[r].body, slots[r].shapes(index), results[r].body->Color());
                placed[r][static_cast<std::size_t>(index - 1)] = std::move(object);
                kept = true;
            }
        }
    }
    for (std::size_t r = 0; r < results.size(); ++r)
        for (int index = 1; index <= slots[r].shapes.Extent(); ++index)
            if (!placed[r][static_cast<std::size_t>(index - 1)])
                placed[r][static_cast<std::size_t>(index - 1)] =
                    std::make_unique<Object>(*results[r].body, slots[r].shapes(index), results[r].body->Color());
}
}  // namespace

void carryTopology(const std::vector<BodyObject*>& sources, const std::vector<OperationResult>& results,
                   const BRepTools_History& history) {
    Topology pool;
    for (BodyObject* source : sources) {
        Topology taken = source->releaseTopology();
        for (auto& face : taken.faces) pool.faces.push_back(std::move(face));
        for (auto& edge : taken.edges) pool.edges.push_back(std::move(edge));
        for (auto& vertex : taken.vertices) pool.vertices.push_back(std::move(vertex));
    }
    std::vector<Owned<FaceObject>> faces(results.size());
    std::vector<Owned<EdgeObject>> edges(results.size());
    std::vector<Owned<VertexObject>> vertices(results.size());
    carry(pool.faces, results, TopAbs_FACE, history, faces);
    carry(pool.edges, results, TopAbs_EDGE, history, edges);
    carry(pool.vertices, results, TopAbs_VERTEX, history, vertices);
    for (std::size_t r = 0; r < results.size(); ++r)
        results[r].body->adopt(results[r].shape, Topology{std::move(faces[r]), std::move(edges[r]), std::move(vertices[r])});
    // What is left in the pool had no place in any result: those objects die here, with their tags.
}

Handle(BRepTools_History) sameOrderHistory(const TopoDS_Shape& oldShape, const TopoDS_Shape& newShape) {
    Handle(BRepTools_History) history = new BRepTools_History();
    for (TopAbs_ShapeEnum type : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX}) {
        const TopTools_IndexedMapOfShape from = subShapes(oldShape, type);
        const TopTools_IndexedMapOfShape to = subShapes(newShape, type);
        if (from.Extent() != to.Extent()) continue;
        for (int i = 1; i <= from.Extent(); ++i) history->AddModified(from(i), to(i));
    }
    return history;
}

}  // namespace nxhost
