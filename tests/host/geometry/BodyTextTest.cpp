// Body text (BREP) as part files hold it: every shape the kernel writes passes the check before the
// kernel reads it again; damaged text is refused with what is wrong and where, never read; a
// checksum written with each body finds damage; a kernel failure becomes the host's own error.
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_Triangulation.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Vertex.hxx>
#include <nlohmann/json.hpp>

#include "NXOpen/Body.hxx"
#include "NXOpen/Edge.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "TestGeometry.hxx"
#include "geometry/kernel/BrepChecksum.hxx"
#include "geometry/kernel/BrepText.hxx"
#include "geometry/model/BodyObject.hxx"
#include "geometry/model/ModelSection.hxx"

namespace {

using nxhost::testing::ModelTest;
using nxhost::testing::readFile;
using nxhost::testing::writeFile;

// Shapes of every kind of record the kernel writes: analytic, B-spline, Bezier, trimmed and offset
// curves and surfaces, extrusions and revolutions, located shapes, continuity between faces.
TopoDS_Shape everyKindOfRecord() {
    BRep_Builder builder;
    TopoDS_Compound all;
    builder.MakeCompound(all);
    builder.Add(all, BRepPrimAPI_MakeBox(10, 20, 30).Shape());
    gp_Trsf move;
    move.SetTranslation(gp_Vec(5, 5, 5));
    gp_Trsf turn;
    turn.SetRotation(gp::OZ(), 0.3);
    // The cylinder is moved twice, a translation and then a rotation of 0.3 about Z, so the
    // written text carries location records.
    builder.Add(all, BRepPrimAPI_MakeCylinder(3, 8).Shape().Moved(TopLoc_Location(move)).Moved(TopLoc_Location(turn)));
    builder.Add(all, BRepPrimAPI_MakeSphere(4).Shape());
    builder.Add(all, BRepPrimAPI_MakeTorus(10, 2).Shape());
    builder.Add(all, BRepPrimAPI_MakeCone(4, 1, 6).Shape());
    TColgp_Array1OfPnt poles(1, 4);
    // The poles are (i, 0.1·i², 0) for i from 1 to 4, points along a parabola.
    for (int i = 1; i <= 4; ++i) poles(i) = gp_Pnt(i, 0.1 * i * i, 0);
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = 0;
    knots(2) = 1;
    TColStd_Array1OfInteger multiplicities(1, 2);
    // A multiplicity of 4 at both knots with degree 3 satisfies 4 + 4 = 4 poles + 3 + 1, giving a
    // single cubic span.
    multiplicities.Init(4);
    Handle(Geom_BSplineCurve) spline = new Geom_BSplineCurve(poles, knots, multiplicities, 3);
    // Extruding the spline edge 5 along Z gives a surface built from a curve and a direction.
    builder.Add(all, BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeEdge(spline).Edge(), gp_Vec(0, 0, 5)).Shape());
    Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(gp_Pnt(20, 0, 0), gp::DY()), 3);
    // The circle of radius 3 at (20, 0, 0), in a plane with normal DY, is revolved about the Z
    // axis.
    builder.Add(all, BRepPrimAPI_MakeRevol(BRepBuilderAPI_MakeEdge(circle).Edge(), gp::OZ()).Shape());
    Handle(Geom_TrimmedCurve) arc = new Geom_TrimmedCurve(new Geom_Ellipse(gp::XOY(), 5, 3), 0, 2);
    // An ellipse arc trimmed to parameters 0 to 2 is offset by 1, with DZ as the offset's
    // reference direction.
    builder.Add(all, BRepBuilderAPI_MakeEdge(new Geom_OffsetCurve(arc, 1, gp::DZ())).Edge());
    TColgp_Array2OfPnt net(1, 3, 1, 3);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) net(i, j) = gp_Pnt(i, j, (i * j) % 2);
    // The Bezier surface is offset by 0.5, and the face is made on that offset surface with
    // tolerance 1e-6.
    builder.Add(all, BRepBuilderAPI_MakeFace(new Geom_OffsetSurface(new Geom_BezierSurface(net), 0.5), 1e-6).Face());
    TColgp_Array1OfPnt bezier(1, 3);
    bezier(1) = gp_Pnt(0, 0, 0);
    bezier(2) = gp_Pnt(1, 2, 0);
    bezier(3) = gp_Pnt(3, 0, 1);
    builder.Add(all, BRepBuilderAPI_MakeEdge(new Geom_BezierCurve(bezier)).Edge());
    const TopoDS_Shape fused = BRepAlgoAPI_Fuse(BRepPrimAPI_MakeBox(10, 10, 10).Shape(),
                                                BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(10, 5, 5), gp::DX()), 3, 5).Shape())
                                   .Shape();
    // Fusing a box with a cylinder on its x = 10 side gives a body whose faces meet along new
    // intersection edges.
    builder.Add(all, fused);
    const TopoDS_Shape cube = BRepPrimAPI_MakeBox(10, 10, 10).Shape();
    BRepFilletAPI_MakeFillet fillet(cube);
    // A fillet of radius 2 on the cube's first explored edge adds the blend face.
    fillet.Add(2, TopoDS::Edge(TopExp_Explorer(cube, TopAbs_EDGE).Current()));
    builder.Add(all, fillet.Shape());
    // Vertices that know where they lie on a face and on a face's edge.
    const TopoDS_Face square = BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), 0, 1, 0, 1).Face();
    TopoDS_Vertex first;
    TopoDS_Vertex last;
    TopExp::Vertices(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Edge(), first, last);
    // The first vertex is also given a point at parameters (0.25, 0.75) on the square face.
    builder.UpdateVertex(first, 0.25, 0.75, square, 1e-7);
    // The last vertex is also given parameter 0.5 on the square's first edge, as that edge lies on
    // the face.
    builder.UpdateVertex(last, 0.5, TopoDS::Edge(TopExp_Explorer(square, TopAbs_EDGE).Current()), square, 1e-7);
    builder.Add(all, square);
    builder.Add(all, first);
    builder.Add(all, last);
    return all;
}

// A face with a triangulation and an edge with a polygon, the records a meshed shape adds.
TopoDS_Shape meshedFace() {
    TopoDS_Face face = BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), 0, 1, 0, 1).Face();
    // The mesh has 4 nodes and 2 triangles. Standard_True makes it hold UV nodes as well, which
    // are set below.
    Handle(Poly_Triangulation) mesh = new Poly_Triangulation(4, 2, Standard_True);
    const gp_Pnt corners[] = {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0)};
    for (int i = 0; i < 4; ++i) {
        mesh->SetNode(i + 1, corners[i]);
        mesh->SetUVNode(i + 1, gp_Pnt2d(corners[i].X(), corners[i].Y()));
    }
    // The two triangles (1, 2, 3) and (1, 3, 4) split the unit square along its diagonal.
    mesh->SetTriangle(1, Poly_Triangle(1, 2, 3));
    mesh->SetTriangle(2, Poly_Triangle(1, 3, 4));
    BRep_Builder builder;
    builder.UpdateFace(face, mesh);
    TColgp_Array1OfPnt nodes(1, 2);
    nodes(1) = corners[0];
    nodes(2) = corners[1];
    // The face's first edge gets a 3D polygon of two nodes from (0, 0, 0) to (1, 0, 0).
    builder.UpdateEdge(TopoDS::Edge(TopExp_Explorer(face, TopAbs_EDGE).Current()), new Poly_Polygon3D(nodes));
    return face;
}

std::string written(const TopoDS_Shape& shape, TopTools_FormatVersion version, bool meshes) {
    std::ostringstream out;
    // The classic locale keeps numbers written with '.' and no digit grouping, whatever the global
    // locale is.
    out.imbue(std::locale::classic());
    // meshes decides whether triangulations are written. Normals are never written.
    BRepTools::Write(shape, out, meshes, Standard_False, version);
    return out.str();
}

TEST(BodyText, EveryShapeTheKernelWritesIsReadBackInEachFormatVersion) {
    const struct {
        const char* name;
        TopoDS_Shape shape;
        bool meshes;
    } shapes[] = {{"every kind of record", everyKindOfRecord(), false}, {"a meshed face", meshedFace(), true}};
    // Every shape is written in each of the three format versions and must read back with the same
    // count of faces, edges and vertices.
    for (const auto& shape : shapes)
        for (TopTools_FormatVersion version :
             {TopTools_FormatVersion_VERSION_1, TopTools_FormatVersion_VERSION_2, TopTools_FormatVersion_VERSION_3}) {
            const std::string text = written(shape.shape, version, shape.meshes);
            try {
                const TopoDS_Shape read = nxhost::shapeFromText(text);
                for (TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX})
                    EXPECT_EQ(nxhost::subShapes(read, kind).Extent(), nxhost::subShapes(shape.shape, kind).Extent())
                        << shape.name << ", version " << version;
            } catch (const std::runtime_error& e) {
                // A refusal is reported as a failure naming the shape and version, and the loop
                // goes on to the remaining versions.
                ADD_FAILURE() << shape.name << ", version " << version << ": " << e.what();
            }
        }
}

// A small body written by the kernel, and the ways text like it arrives damaged.
const std::string kEdge =
    "\nCASCADE Topology V1, (c) Matra-Datavision\n"
    "Locations 0\nCurve2ds 0\nCurves 1\n1 0 0 0 1 0 0 \nPolygon3D 0\nPolygonOnTriangulations 0\nSurfaces 0\n"
    "Triangulations 0\n\nTShapes 3\nVe\n1e-07\n1 0 0\n0 0\n\n0101101\n*\nVe\n1e-07\n0 0 0\n0 0\n\n0101101\n*\n"
    "Ed\n 1e-07 1 1 0\n1  1 0 0 1\n0\n\n0101000\n+2 0 -3 0 *\n\n+1 0 \n";

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Only the first occurrence is replaced. A piece missing from the sample throws logic_error, which
// escapes the runtime_error catch and fails the test instead of quietly testing unchanged text.
std::string replaced(std::string text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    if (at == std::string::npos) throw std::logic_error("the sample has no \"" + what + "\"");
    return text.replace(at, what.size(), with);
}

TEST(BodyText, DamagedTextIsRefusedBeforeTheKernelReadsIt) {
    // The undamaged sample reads, so each refusal below comes from its one change.
    ASSERT_NO_THROW(nxhost::shapeFromText(kEdge));
    const struct {
        const char* damage;
        std::string text;
        const char* expected;
    } cases[] = {
        {"a word in an edge's curve record", replaced(kEdge, "1  1 0 0 1", "1  x 0 0 1"), "line 29: the curve index is not an integer"},
        {"a word for a real", replaced(kEdge, "1 0 0 0 1 0 0", "1 0 0 0 1 0 nan"), "line 6: the line is not a number"},
        {"a huge count", replaced(kEdge, "Curves 1", "Curves 2000000000"), "2000000000 curves are more than the text holds"},
        {"a huge B-spline", replaced(kEdge, "1 0 0 0 1 0 0", "7 0 0 3 900000000 2"), "900000000 poles are more than the text holds"},
        {"a negative count", replaced(kEdge, "TShapes 3", "TShapes -3"), "a negative count of shapes"},
        {"an offset curve without its basis", replaced(kEdge, "1 0 0 0 1 0 0", "9 1 0 0 1 0"), "unknown curve kind"},
        {"a trimmed curve cut short", kEdge.substr(0, kEdge.find("1 0 0 0 1 0 0")) + "8 0 1\n", "the text ends too early"},
        {"an offset surface without its basis", replaced(kEdge, "Surfaces 0", "Surfaces 1\n11 1\n0"), "unknown surface kind"},
        {"trimmed curves nested without end", replaced(kEdge, "1 0 0 0 1 0 0", repeated("8 0 1 ", 33) + "1 0 0 0 1 0 0"), "nest too deep"},
        {"a curve index past the table", replaced(kEdge, "1  1 0 0 1", "1  5 0 0 1"), "the curve index 5 is not between 0 and 1"},
        {"a location index past the table", replaced(kEdge, "1  1 0 0 1", "1  1 4 0 1"), "the location index 4 is not between 0 and 0"},
        {"an edge representation without its end", replaced(kEdge, "1  1 0 0 1\n0\n", "1  1 0 0 1\n"), "the edge representation 101000 is not between 0 and 7"},
        {"a sub-shape named before it is read", replaced(kEdge, "+2 0 -3 0 *", "+1 0 -3 0 *"), "names no shape read before it"},
        {"a vertex holding an edge",
         replaced(replaced(replaced(kEdge, "TShapes 3", "TShapes 4"), "+2 0 -3 0 *", "+3 0 -4 0 *"), "\n+1 0 \n",
                  "Ve\n1e-07\n0 0 0\n0 0\n\n0101101\n+2 0 *\n\n+1 0 \n"),
         "a shape holds a sub-shape of a kind it cannot hold"},
        {"flags that are not flags", replaced(kEdge, "0101000", "01010001"), "the shape's flags are not seven 0s and 1s"},
        {"an unknown shape kind", replaced(kEdge, "Ed\n", "Xx\n"), "unknown shape kind \"Xx\""},
        {"text after the shape", kEdge + "+1 0\n", "text follows the shape"},
        {"no header", replaced(kEdge, "CASCADE Topology V1", "CASCADE Topology V9"), "it does not start with a BREP header"},
        {"a missing section", replaced(kEdge, "Polygon3D 0\n", ""), "\"Polygon3D\" is missing"},
        {"a truncated text", kEdge.substr(0, kEdge.find("0101000")), "the text ends too early"},
        {"an edge without geometry", replaced(kEdge, "1  1 0 0 1\n0\n", "0\n"), "an edge without a curve"},
    };
    // Every case must throw runtime_error with the expected words somewhere in its message. A case
    // that reads is a failure, and any other exception type escapes and fails the test.
    for (const auto& c : cases) {
        try {
            nxhost::shapeFromText(c.text);
            ADD_FAILURE() << c.damage << ": read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.damage << ": " << e.what();
        }
    }
}

TEST(BodyText, TheChecksumIsTheCrc32OfTheText) {
    // The CRC-32 check value of zip and PNG.
    EXPECT_EQ(nxhost::brepChecksum("123456789"), "crc32:cbf43926");
    EXPECT_EQ(nxhost::brepChecksum(""), "crc32:00000000");
}

class BodyChecksum : public ModelTest {
protected:
    // A saved part with one block, and its file as JSON.
    nlohmann::json savedBlock() {
        // The path is taken while the part is still open, since closeAll below closes it.
        const std::string path = part().FullPath().str();
        nxhost::testing::block(NXOpen::Point3d(0, 0, 0), 10, 20, 30);
        part().Save();
        // Closing all parts means the later opens read the file on disk.
        closeAll();
        return nlohmann::json::parse(readFile(path));
    }

    static void closeAll() {
        NXOpen::PartCollection* parts = NXOpen::Session::GetSession()->Parts();
        for (NXOpen::BasePart* open : parts->ToArray()) parts->Close(open);
    }

    // The message of opening the file, or empty when it opens.
    static std::string openRefusal(const std::string& path) {
        // Returns the empty string when the file opens, after closing everything again so the next
        // call also reads from disk. Only NXException is turned into its message; anything else
        // propagates.
        try {
            NXOpen::Session::GetSession()->Parts()->Open(path);
            closeAll();
            return {};
        } catch (const NXOpen::NXException& e) {
            return e.what();
        }
    }
};

TEST_F(BodyChecksum, EachBodyIsSavedWithTheChecksumOfItsText) {
    const nlohmann::json saved = savedBlock();
    // Bodies are stored under sections, then model, then bodies, each holding its BREP text and
    // its checksum.
    const nlohmann::json& body = saved["sections"]["model"]["bodies"][0];
    EXPECT_EQ(body["brepChecksum"], nxhost::brepChecksum(body["brep"].get<std::string>()));
}

TEST_F(BodyChecksum, DamageTheChecksumFindsIsRefusedAndOlderFilesWithoutOneStillOpen) {
    const std::string path = part().FullPath().str();
    nlohmann::json file = savedBlock();
    nlohmann::json& body = file["sections"]["model"]["bodies"][0];
    const std::string text = body["brep"].get<std::string>();
    // A changed coordinate keeps the text well-formed: only the checksum can tell.
    const std::size_t corner = text.find("\n10 ");
    ASSERT_NE(corner, std::string::npos);
    std::string damaged = text;
    // The "10" becomes "70", still a valid number, so only the checksum differs.
    damaged[corner + 1] = '7';
    // The file as saved opens before it is damaged.
    ASSERT_EQ(openRefusal(path), "");

    body["brep"] = damaged;
    writeFile(path, file.dump(2));
    EXPECT_EQ(openRefusal(path), "Cannot open part " + path +
                                     ": the model section: body 0's BREP text is damaged: it does not match its checksum");

    // A body with its original text and no brepChecksum field must open, as files written without
    // checksums do.
    body.erase("brepChecksum");
    body["brep"] = text;
    writeFile(path, file.dump(2));
    EXPECT_EQ(openRefusal(path), "");
}

TEST_F(ModelTest, AKernelFailureInsideACommandIsAHostException) {
    // An edge the kernel cannot describe, put into the model the way an operation would.
    const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Edge();
    // Clearing the edge's curve representations leaves an edge with no geometry for the kernel to
    // describe.
    Handle(BRep_TEdge)::DownCast(edge.TShape())->ChangeCurves().Clear();
    nxhost::BodyObject& body = nxhost::modelOf(part()).addBody(edge);
    ASSERT_EQ(body.GetEdges().size(), 1u);
    NXOpen::Edge* bare = body.GetEdges().front();
    try {
        // Asking this edge's type must raise the host's NXException carrying the host's message,
        // not let the kernel's own error through.
        bare->SolidEdgeType();
        ADD_FAILURE() << "answered";
    } catch (const NXOpen::NXException& e) {
        EXPECT_NE(std::string(e.what()).find("The geometry kernel cannot tell the edge's type"), std::string::npos) << e.what();
    }
    // Measuring the edge's length fails the same way with an NXException.
    EXPECT_THROW(bare->GetLength(), NXOpen::NXException);
}

}  // namespace
