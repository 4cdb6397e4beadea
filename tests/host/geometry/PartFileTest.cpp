/*
 * Checks that a saved part reads back with its bodies, faces, curves, points, features,
 * expressions, WCS, view and tolerance intact, that reloading and saving again gives the same
 * bytes, and that the description `describePart` prints names each face and edge so a script can
 * pick it by name or by the printed point. The `PartFile` fixture builds one model holding
 * something of each kind, and `reopen` closes every open part before opening a file, so each check
 * sees only what the file itself held. A file whose model section is damaged must be refused with
 * an exception naming the cause, and no part may be left open.
 */
#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <TopoDS_Face.hxx>
#include <gp.hxx>
#include <gp_Pln.hxx>
#include <nlohmann/json.hpp>

#include "NXOpen/PartSaveStatus.hxx"
#include "NXOpen/Arc.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/CartesianCoordinateSystem.hxx"
#include "NXOpen/CurveCollection.hxx"
#include "NXOpen/Edge.hxx"
#include "NXOpen/ExpressionCollection.hxx"
#include "NXOpen/Face.hxx"
#include "NXOpen/Line.hxx"
#include "NXOpen/CoordinateSystemCollection.hxx"
#include "NXOpen/CurveFeatureRule.hxx"
#include "NXOpen/Direction.hxx"
#include "NXOpen/Features/ExtrudeBuilder.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/Features/TextBuilder.hxx"
#include "NXOpen/ScRuleFactory.hxx"
#include "NXOpen/Section.hxx"
#include "NXOpen/Xform.hxx"
#include "NXOpen/ModelingView.hxx"
#include "NXOpen/ModelingViewCollection.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/NXObjectManager.hxx"
#include "NXOpen/Point.hxx"
#include "NXOpen/PointCollection.hxx"
#include "NXOpen/Preferences/PartPreferences.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/WCS.hxx"
#include "TestGeometry.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ModelFactory.hxx"
#include "geometry/model/ModelSection.hxx"
#include "geometry/selection/ObjectResolver.hxx"

namespace {

using NXOpen::Point3d;
using nxhost::testing::ModelTest;
using nxhost::testing::radians;
using nxhost::testing::readFile;
using nxhost::testing::writeFile;

class PartFile : public ModelTest {
protected:
    // The text 5 high in Arial on the XY plane at the origin given, extruded 1 along Z.
    void addExtrudedText(const std::string& string, const Point3d& origin) {
        // Passing null makes the builder create a new text feature; its frame lies on a coordinate
        // system built from an Xform whose X and Y axes are absolute X and Y at `origin`.
        NXOpen::Features::TextBuilder* text = part().Features()->CreateTextBuilder(nullptr);
        text->SetTextString(string);
        text->SelectFont("Arial", NXOpen::Features::TextBuilder::ScriptOptionsWestern);
        text->FrameOnPlane()->Height()->SetValue(5);
        NXOpen::Xform* xform = part().Xforms()->CreateXform(origin, NXOpen::Vector3d(1, 0, 0), NXOpen::Vector3d(0, 1, 0),
                                                            NXOpen::SmartObject::UpdateOptionWithinModeling, 1.0);
        text->FrameOnPlane()->SetCoordinateSystem(
            part().CoordinateSystems()->CreateCoordinateSystem(xform, NXOpen::SmartObject::UpdateOptionWithinModeling));
        text->FrameOnPlane()->UpdateOnCoordinateSystem();
        // Commit returns the text feature, cast to `Feature` so the curve-feature rule puts all
        // the letters' outline curves into the section.
        NXOpen::NXObject* letters = text->Commit();
        text->Destroy();
        NXOpen::Features::ExtrudeBuilder* extrude = part().Features()->CreateExtrudeBuilder(nullptr);
        NXOpen::Section* section = part().Sections()->CreateSection(0.02413, 0.0254, 0.5);
        section->AddToSection({part().ScRuleFactory()->CreateRuleCurveFeature({dynamic_cast<NXOpen::Features::Feature*>(letters)})},
                              nullptr, nullptr, nullptr, Point3d(), NXOpen::Section::ModeCreate, false);
        extrude->SetSection(section);
        // The direction is taken at `origin` along +Z.
        extrude->SetDirection(part().Directions()->CreateDirection(origin, NXOpen::Vector3d(0, 0, 1),
                                                                   NXOpen::SmartObject::UpdateOptionWithinModeling));
        // With start 0 and end 1 the solid runs from the text plane up to one unit along Z.
        extrude->Limits()->StartExtend()->Value()->SetRightHandSide("0");
        extrude->Limits()->EndExtend()->Value()->SetRightHandSide("1");
        extrude->Commit();
        extrude->Destroy();
    }

    // A part with something of every kind the model saves.
    void buildModel() {
        // The plate spans x 0 to 100; the lug spans x 100 to 120, so uniting them makes one solid
        // 120 long.
        NXOpen::Body* plate = nxhost::testing::block(Point3d(0, 0, 0), 100, 50, 10);
        plate->SetName("Plate");
        plate->SetColor(42);
        plate->SetLayer(7);
        NXOpen::Body* lug = nxhost::testing::block(Point3d(100, 0, 0), 20, 50, 10);
        uniteInto(plate, lug);
        NXOpen::Edge* corner = nullptr;
        // Picks the vertical edge at the corner x = 0, y = 0, running z 0 to 10; if several
        // matched the last would win, and the assertion stops the build if none did.
        for (NXOpen::Edge* edge : plate->GetEdges()) {
            Point3d a, b;
            edge->GetVertices(&a, &b);
            if (a.X == 0 && b.X == 0 && a.Y == 0 && b.Y == 0) corner = edge;
        }
        ASSERT_NE(corner, nullptr);
        nxhost::createEdgeBlend(*corner, 5);
        // Only this one face gets its own style; the others keep the body's colour 42 and no
        // translucency, which the reload test checks on the last face.
        NXOpen::Face* top = plate->GetFaces().front();
        top->SetColor(130);
        top->SetName("TopFace");
        top->SetTranslucency(60);
        top->SetLineWidth(NXOpen::DisplayableObject::ObjectWidthOne);
        // A separate solid well above the plate, so the part ends with three bodies: the united
        // plate, this cube and the sheet.
        nxhost::testing::block(Point3d(0, 0, 50), 5, 5, 5)->SetName("Cube");
        nxhost::createSheet(part(), Point3d(0, 0, -20), 30, 40);
        nxhost::testing::arc(Point3d(1, 2, 3), 4, radians(30), radians(120))->SetName("Arc1");
        // Curves come back in creation order: arc, line, ellipse, spline, which is why the reload
        // test reads the line's colour 3 from the second curve.
        nxhost::createLine(part(), Point3d(0, 0, 0), Point3d(0.1, 0.2, 0.3))->SetColor(3);
        nxhost::createEllipse(part(), Point3d(0, 0, 0), 5, 2, 0, 2, nxhost::testing::rotationAboutZ(0.3));
        nxhost::createSpline(part(), {Point3d(0, 0, 0), Point3d(1, 3, 0), Point3d(2, -1, 1), Point3d(3, 0, 0)}, 2);
        // A third has no exact binary value; the reload test compares it exactly, so the file must
        // keep every bit of the double.
        nxhost::createPoint(part(), Point3d(1.0 / 3.0, 2, 3))->SetName("P");
        part().WCS()->SetOriginAndMatrix(Point3d(5, 6, 7), nxhost::testing::rotationAboutZ(radians(90)));
        part().ModelingViews()->WorkView()->Orient(NXOpen::View::CannedIsometric, NXOpen::View::ScaleAdjustmentFit);
        part().Preferences()->Modeling()->SetDistanceToleranceData(0.005);
    }

    void uniteInto(NXOpen::Body* target, NXOpen::Body* tool);

    // Closing every part first drops all objects of the earlier load, so tags taken before can no
    // longer be resolved; the reopened part is made the display part and returned.
    NXOpen::Part& reopen(const std::string& path) {
        NXOpen::PartCollection* parts = NXOpen::Session::GetSession()->Parts();
        for (NXOpen::BasePart* open : parts->ToArray()) parts->Close(open);
        auto* reopened = dynamic_cast<NXOpen::Part*>(parts->Open(path));
        parts->SetDisplay(reopened);
        return *reopened;
    }
};

}  // namespace

#include "NXOpen/BodyDumbRule.hxx"
#include "NXOpen/Features/BooleanBuilder.hxx"
#include "NXOpen/ScCollector.hxx"
#include "NXOpen/ScCollectorCollection.hxx"
#include "NXOpen/ScRuleFactory.hxx"

namespace {

// Unites the tool into the target: the tool body is collected by a body-dumb rule and the builder
// is committed with its default operation, which the history check below names `Unite`.
void PartFile::uniteInto(NXOpen::Body* target, NXOpen::Body* tool) {
    NXOpen::Features::BooleanBuilder* builder = part().Features()->CreateBooleanBuilderUsingCollector(nullptr);
    builder->Targets()->Add(target);
    NXOpen::ScCollector* collector = part().ScCollectors()->CreateCollector();
    collector->ReplaceRules({part().ScRuleFactory()->CreateRuleBodyDumb({tool}, true)}, false);
    builder->SetToolBodyCollector(collector);
    builder->Commit();
    builder->Destroy();
}

// The saved bytes of the first file are the reference; the reopened part is saved under a new
// name, then that copy is reopened and saved in place, and both results must equal the reference
// byte for byte.
TEST_F(PartFile, LoadingAndSavingAgainGivesTheSameFile) {
    buildModel();
    const std::string first = part().FullPath().str();
    part().Save();
    const std::string saved = readFile(first);

    NXOpen::Part& reopened = reopen(first);
    const std::string second = scratch().file("second.prt");
    // `SaveAs` hands back a save status the caller owns and does not need here.
    delete reopened.SaveAs(second);
    EXPECT_TRUE(readFile(second) == saved) << "the file changed when it was loaded and saved";
    reopen(second).Save();
    EXPECT_TRUE(readFile(second) == saved) << "the file changed on the second round";
}

TEST_F(PartFile, KeepsEveryObjectWithItsNameColourAndPlace) {
    buildModel();
    const std::string before = nxhost::describePart(part());
    std::vector<tag_t> oldTags;
    // Tags are recorded before the reload so the test can show they do not survive it.
    for (NXOpen::Body* body : part().Bodies()->ToArray()) oldTags.push_back(body->Tag());
    part().Save();
    NXOpen::Part& reopened = reopen(part().FullPath().str());

    // Tags belong to the session that made them, so after the reload each old tag must fail to
    // resolve.
    for (tag_t tag : oldTags) EXPECT_THROW(NXOpen::NXObjectManager::Get(tag), NXOpen::NXException) << "tags belong to a session";
    const std::vector<NXOpen::Body*> bodies = reopened.Bodies()->ToArray();
    // Three bodies: the plate with the lug united into it, the cube and the sheet.
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0]->Name().str(), "Plate");
    EXPECT_EQ(bodies[0]->Color(), 42);
    EXPECT_EQ(bodies[0]->Layer(), 7);
    EXPECT_TRUE(bodies[0]->IsSolidBody());
    EXPECT_TRUE(bodies[2]->IsSheetBody());
    EXPECT_EQ(bodies[0]->GetFaces().front()->Name().str(), "TopFace");
    EXPECT_EQ(bodies[0]->GetFaces().front()->Color(), 130);
    EXPECT_EQ(bodies[0]->GetFaces().front()->Translucency(), 60);
    EXPECT_EQ(bodies[0]->GetFaces().front()->LineWidth(), NXOpen::DisplayableObject::ObjectWidthOne);
    EXPECT_EQ(bodies[0]->GetFaces().back()->Translucency(), 0);
    EXPECT_EQ(bodies[0]->GetFaces().back()->Color(), 42);
    std::vector<std::string> history;
    for (NXOpen::Features::Feature* feature : bodies[0]->GetFeatures()) history.push_back(feature->GetFeatureName().str());
    // The history lists the two blocks, the unite and the blend, numbered in the order they were
    // made.
    EXPECT_EQ(history, (std::vector<std::string>{"Block(1)", "Block(2)", "Unite(3)", "Edge Blend(4)"}));
    // The blend radius set in `buildModel` must come back through the expression the blend made.
    EXPECT_EQ(reopened.Expressions()->FindObject("p6")->Value(), 5.0) << "the blend radius";

    const std::vector<NXOpen::Curve*> curves = reopened.Curves()->ToArray();
    ASSERT_EQ(curves.size(), 4u);
    auto* arc = dynamic_cast<NXOpen::Arc*>(curves[0]);
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->Name().str(), "Arc1");
    EXPECT_EQ(arc->StartAngle(), radians(30));
    EXPECT_EQ(curves[1]->Color(), 3);
    EXPECT_EQ(reopened.Points()->ToArray().front()->Coordinates().X, 1.0 / 3.0);
    EXPECT_EQ(reopened.WCS()->Origin().Y, 6.0);
    EXPECT_EQ(reopened.Preferences()->Modeling()->DistanceToleranceData(), 0.005);

    // Everything but the tags reads back the same.
    auto withoutTags = [](const std::string& text) {
        // Tag numbers change on reload, so numbers after these words are replaced; for example
        // "(tag 1234)" becomes "(tag #)", and a whole output list such as "outputs 12 13" becomes
        // "outputs #".
        static const std::regex tagged("(tag|expression|wcs|csys) [0-9]+");
        static const std::regex outputs("outputs [0-9 ]+");
        return std::regex_replace(std::regex_replace(text, tagged, "$1 #"), outputs, "outputs #");
    };
    EXPECT_EQ(withoutTags(nxhost::describePart(reopened)), withoutTags(before));
}

TEST_F(PartFile, InfoListsObjectsWithTagsTypesColoursAndBoxes) {
    NXOpen::Body* body = nxhost::testing::block(Point3d(0, 0, 0), 100, 50, 20);
    body->SetName("Body1");
    nxhost::testing::arc(Point3d(0, 0, 0), 10, 0, radians(90));
    const std::string info = nxhost::describePart(part());
    // A new block gets colour 87 and layer 1, and a 100 × 50 × 20 box from the origin gives 6
    // faces, 12 edges and 8 vertices.
    EXPECT_NE(info.find("body:0 (tag " + std::to_string(body->Tag()) + ") \"Body1\": solid, colour 87, layer 1, box (0, 0, 0) - (100, 50, 20), "
                        "6 faces, 12 edges, 8 vertices"),
              std::string::npos)
        << info;
    EXPECT_NE(info.find(": planar face of body:0, colour 87, at "), std::string::npos) << info;
    EXPECT_NE(info.find(": arc, colour 186, layer 1, box (0, 0, 0) - (10, 10, 0)"), std::string::npos) << info;
    // A feature's line lists the tags of the bodies it outputs, here the block's own tag.
    EXPECT_NE(info.find("Block(1): BLOCK, outputs " + std::to_string(body->Tag())), std::string::npos) << info;
    EXPECT_NE(info.find("expression"), std::string::npos) << info;
}

// What info calls face:3 a script's face:3 names too, and the point info prints beside each face
// and edge picks that same face or edge: on blended, united and curved bodies alike, and on extruded
// letters, whose faces are rings with holes and ruled strips along the glyph outlines.
// A body's line ends with its volume (a solid's) and area in the part's units.
TEST_F(PartFile, InfoGivesEachBodysVolumeAndAreaInThePartsUnits) {
    // Volume 100 × 50 × 20 = 100000; area 2 × (100·50 + 100·20 + 50·20) = 16000. The 10 × 10
    // square sheet below has area 100 and no volume.
    nxhost::testing::block(Point3d(0, 0, 0), 100, 50, 20);
    TopoDS_Face square = BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), 0, 10, 0, 10).Face();
    nxhost::modelOf(part()).addBody(square);
    const std::string millimetres = nxhost::describePart(part());
    EXPECT_NE(millimetres.find("(100, 50, 20), 6 faces, 12 edges, 8 vertices, volume 100000 mm³, area 16000 mm²\n"), std::string::npos)
        << millimetres;
    EXPECT_NE(millimetres.find("sheet, colour 87, layer 1, box (0, 0, 0) - (10, 10, 0), 1 faces, 4 edges, 4 vertices, area 100 mm²\n"),
              std::string::npos)
        << millimetres;

    // The part is opened with unit code 2, and its lines are expected in inches: a 1 × 2 × 3 block
    // gives volume 6 and area 2 × (2 + 3 + 6) = 22.
    NXOpen::Part& inch = nxhost::testing::openNewModelPart(scratch().file("inch.prt"), 2);
    nxhost::createBlock(inch, Point3d(0, 0, 0), 1, 2, 3);
    const std::string inches = nxhost::describePart(inch);
    EXPECT_NE(inches.find("8 vertices, volume 6 in³, area 22 in²\n"), std::string::npos) << inches;
}

TEST_F(PartFile, InfoNamesAndPointsPickTheObjectsTheyDescribe) {
    buildModel();
    nxhost::testing::cylinder(Point3d(200, 0, 0), NXOpen::Vector3d(0, 0, 1), 20, 30);
    addExtrudedText("e中", Point3d(0, 200, 0));
    const std::string info = nxhost::describePart(part());
    // Captures the name such as `face:3`, its kind, its tag and the three coordinates of the
    // trailing ", at (x, y, z)".
    static const std::regex described("^ *((face|edge):[0-9]+) \\(tag ([0-9]+)\\).*, at \\(([^,]+), ([^,]+), ([^)]+)\\)$");
    std::size_t faces = 0, edges = 0;
    std::istringstream lines(info);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch found;
        if (!std::regex_match(line, found, described)) continue;
        const std::string tag = found[3].str();
        const std::string pick = found[2].str() + "@" + found[4].str() + "," + found[5].str() + "," + found[6].str();
        SCOPED_TRACE(line);
        EXPECT_EQ(std::to_string(nxhost::resolveObject(found[1].str()).object->Tag()), tag);
        // A failing pick is recorded as a failure and the loop goes on, so every face and edge is
        // checked in one run.
        try {
            EXPECT_EQ(std::to_string(nxhost::resolveObject(pick).object->Tag()), tag) << pick;
        } catch (const std::exception& e) {
            ADD_FAILURE() << pick << ": " << e.what();
        }
        ++(found[2].str() == "face" ? faces : edges);
    }
    // The counts of described faces and edges must equal those of all bodies, so no face or edge
    // may be left out of the description.
    std::size_t facesMade = 0, edgesMade = 0;
    for (NXOpen::Body* body : part().Bodies()->ToArray()) {
        facesMade += body->GetFaces().size();
        edgesMade += body->GetEdges().size();
    }
    EXPECT_EQ(faces, facesMade) << info;
    EXPECT_EQ(edges, edgesMade) << info;
}

// A part with no model objects saves no `model` key under `sections` at all.
TEST_F(PartFile, AnEmptyModelWritesNoModelSection) {
    part().Save();
    const nlohmann::json file = nlohmann::json::parse(readFile(part().FullPath().str()));
    EXPECT_FALSE(file["sections"].contains("model"));
}

// Each case copies the good JSON, damages one thing in its model section, writes it and tries to
// open it; the exception text must hold the case's reason.
TEST_F(PartFile, AFileWithABrokenModelIsRefusedWithTheReason) {
    nxhost::testing::block(Point3d(0, 0, 0), 10, 10, 10);
    nxhost::testing::arc(Point3d(0, 0, 0), 10, 0, 1);
    part().Save();
    const nlohmann::json good = nlohmann::json::parse(readFile(part().FullPath().str()));
    struct Case {
        std::string name;
        std::function<void(nlohmann::json&)> breakIt;
        std::string reason;
    };
    const Case cases[] = {
        {"garbage BREP", [](nlohmann::json& m) { m["bodies"][0]["brep"] = "not a shape"; }, "BREP"},
        {"unknown curve", [](nlohmann::json& m) { m["curves"][0]["curve"]["kind"] = "clothoid"; }, "clothoid"},
        {"arc of no length", [](nlohmann::json& m) { m["curves"][0]["curve"]["endAngle"] = 0; }, "arc"},
        {"feature output missing", [](nlohmann::json& m) { m["features"][0]["outputs"][0] = "body:9"; }, "body:9"},
        {"skewed WCS", [](nlohmann::json& m) { m["wcs"]["orientation"][0] = 2; }, "rotation"},
        {"face index out of range",
         [](nlohmann::json& m) { m["bodies"][0]["faces"] = {{{"index", 99}, {"color", 1}, {"name", ""}}}; }, "99"},
        {"colour outside the palette", [](nlohmann::json& m) { m["bodies"][0]["color"] = 999; }, "palette"},
        {"missing list", [](nlohmann::json& m) { m.erase("points"); }, "points"},
    };
    NXOpen::PartCollection* parts = NXOpen::Session::GetSession()->Parts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json broken = good;
        c.breakIt(broken["sections"]["model"]);
        const std::string path = scratch().file("broken.prt");
        writeFile(path, broken.dump(2));
        // Counted before the open so that a refused file that still left a part open would show up
        // in the check below.
        const std::size_t open = parts->ToArray().size();
        try {
            parts->Open(path);
            ADD_FAILURE() << "the broken part was opened";
        } catch (const NXOpen::NXException& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        EXPECT_EQ(parts->ToArray().size(), open);
    }
}

}  // namespace
