/*
 * Lists a face's boundary edges once each: the outer wire first, then every other wire in the
 * face's order. Each wire is walked in connection order with BRepTools_WireExplorer, and a plain
 * edge explorer then adds any edge the walk did not reach.
 */
#include "geometry/kernel/FaceLoops.hxx"

#include <algorithm>

#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

namespace nxhost {

namespace {
void addOnce(std::vector<TopoDS_Edge>& edges, const TopoDS_Edge& edge) {
    // IsSame ignores orientation, so the two uses of a seam count as one edge. The search is
    // linear, so the whole list costs time quadratic in the number of edges.
    if (std::none_of(edges.begin(), edges.end(), [&](const TopoDS_Edge& known) { return known.IsSame(edge); }))
        edges.push_back(edge);
}

void addLoop(std::vector<TopoDS_Edge>& edges, const TopoDS_Wire& wire, const TopoDS_Face& face) {
    for (BRepTools_WireExplorer walk(wire, face); walk.More(); walk.Next()) addOnce(edges, walk.Current());
    // A loop the walk cannot follow through (a broken one) still gives every edge it holds.
    for (TopExp_Explorer edge(wire, TopAbs_EDGE); edge.More(); edge.Next()) addOnce(edges, TopoDS::Edge(edge.Current()));
}
}  // namespace

std::vector<TopoDS_Edge> loopEdges(const TopoDS_Face& face) {
    std::vector<TopoDS_Edge> edges;
    const TopoDS_Wire outer = BRepTools::OuterWire(face);
    // A face without wires gives a null outer wire, and the list then stays empty.
    if (!outer.IsNull()) addLoop(edges, outer, face);
    for (TopExp_Explorer wire(face, TopAbs_WIRE); wire.More(); wire.Next())
        if (!wire.Current().IsSame(outer)) addLoop(edges, TopoDS::Wire(wire.Current()), face);
    return edges;
}

}  // namespace nxhost
