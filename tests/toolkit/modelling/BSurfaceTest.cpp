// B-surface from faces: each selected face becomes a B-spline sheet of one extract feature, on the
// chosen layer in the chosen colour, the layer then visible; a failed extraction changes nothing
// and keeps the dialog open.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ModellingTest.hxx"
#include "NXOpen/Edge.hxx"
#include "NXOpen/Face.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostSession.hxx"
#include "uf/uf_layer.h"

namespace {

using NXOpen::Body;
using NXOpen::Face;
using NXOpen::Point3d;
using nxhost::EventKind;
using zentrik::testing::ModellingTest;
using Texts = std::vector<std::string>;

constexpr const char* kButton = "ZENTRIK_BSURFACE_BTN";
// The block of every test: 10 x 20 x 30 from the origin.
constexpr const char* kTopFace = "face@5,10,30";     // 10 x 20
constexpr const char* kFrontFace = "face@10,10,15";  // 20 x 30

class BSurface : public ModellingTest {
protected:
    void SetUp() override {
        ModellingTest::SetUp();
        block_ = nxhost::testing::block(Point3d(0, 0, 0), 10, 20, 30);
    }

    std::vector<Body*> sheets() const {
        std::vector<Body*> found;
        for (Body* body : bodies())
            if (body->IsSheetBody()) found.push_back(body);
        return found;
    }

    static double perimeter(const Body& sheet) {
        double length = 0;
        for (NXOpen::Edge* edge : sheet.GetEdges()) length += edge->GetLength();
        return length;
    }

    static int layerStatus(int layer) {
        nxhost::testing::UfSession uf;
        int status = -1;
        EXPECT_EQ(UF_LAYER_ask_status(layer, &status), 0);
        return status;
    }

    int hiddenFaces() const {
        int hidden = 0;
        for (Face* face : block_->GetFaces()) hidden += face->IsBlanked();
        return hidden;
    }

    static Texts markSteps() {
        Texts steps;
        for (const nxhost::HostEvent& event : nxhost::events())
            if (event.kind == EventKind::UndoMark || event.kind == EventKind::UndoMarkRenamed) steps.push_back(event.text);
        return steps;
    }

    Body* block_ = nullptr;
};

// Two faces give two B-spline sheets with the faces' outlines, on the layer in the colour; the
// layer becomes visible only, and with hiding on the two faces are hidden.
TEST_F(BSurface, SelectedFacesBecomeBSurfaceSheetsOnTheLayerInTheColour) {
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hiding" : "not hiding");
        nxhost::resetSession();
        openNewPart();
        block_ = nxhost::testing::block(Point3d(0, 0, 0), 10, 20, 30);
        nxhost::user()
            .select("face_select0", {kTopFace, kFrontFace})
            .set("layer0", "20")
            .set("colorPicker0", "36")
            .set("toggle0", hide ? "on" : "off")
            .ok();
        press(kButton);
        const std::vector<Body*> made = sheets();
        ASSERT_EQ(made.size(), 2u) << transcript();
        EXPECT_NEAR(perimeter(*made[0]), 60.0, 1e-6);
        EXPECT_NEAR(perimeter(*made[1]), 100.0, 1e-6);
        for (Body* sheet : made) {
            ASSERT_EQ(sheet->GetFaces().size(), 1u);
            EXPECT_EQ(sheet->GetFaces()[0]->SolidFaceType(), Face::FaceTypeParametric) << "a B-spline surface";
            EXPECT_EQ(sheet->Layer(), 20);
            EXPECT_EQ(sheet->Color(), 36);
        }
        EXPECT_EQ(featureCount("EXTRACT_FACE"), 1);
        EXPECT_EQ(layerStatus(20), UF_LAYER_REFERENCE_LAYER);
        EXPECT_EQ(hiddenFaces(), hide ? 2 : 0);
        EXPECT_EQ(block_->Layer(), 1) << "the solid stays where it was";
        EXPECT_EQ(markSteps(), (Texts{"Start", "Extract Geometry Dialog", "Extract Geometry"}));
        EXPECT_EQ(closedBy(), "OK");
        EXPECT_TRUE(boxes().empty()) << transcript();
    }
}

// The work layer as the target: the sheets land on it and OK closes; the host gives the work layer
// no other status, so it stays the work layer.
TEST_F(BSurface, TheWorkLayerAsTargetKeepsItTheWorkLayerAndOkCloses) {
    nxhost::user().select("face_select0", {kTopFace}).set("layer0", "1").set("colorPicker0", "36").ok();
    press(kButton);
    const std::vector<Body*> made = sheets();
    ASSERT_EQ(made.size(), 1u) << transcript();
    EXPECT_EQ(made[0]->Layer(), 1);
    EXPECT_EQ(made[0]->Color(), 36);
    EXPECT_EQ(layerStatus(1), UF_LAYER_WORK_LAYER);
    EXPECT_EQ(closedBy(), "OK");
    EXPECT_TRUE(boxes().empty()) << transcript();
}

// Each Apply makes a feature of its own from the selection of the moment.
TEST_F(BSurface, EveryApplyMakesItsOwnFeature) {
    nxhost::user().select("face_select0", {kTopFace}).apply().select("face_select0", {kFrontFace}).ok();
    press(kButton);
    EXPECT_EQ(featureCount("EXTRACT_FACE"), 2);
    using Box = std::array<double, 6>;
    // The block, then the sheet of the top and the sheet of the front face.
    const std::vector<Box> bodyBoxes = nxhost::testing::workPartBodyBoxes();
    ASSERT_EQ(bodyBoxes.size(), 3u);
    const Box expected[] = {{0, 0, 30, 10, 20, 30}, {10, 0, 0, 10, 20, 30}};
    for (std::size_t sheet = 0; sheet < 2; ++sheet)
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_NEAR(bodyBoxes[sheet + 1][i], expected[sheet][i], 1e-6) << "sheet " << sheet << ", entry " << i;
}

// Nothing selected, or an extraction the host refuses or that makes nothing: no sheet, no layer change, the dialog stays open.
TEST_F(BSurface, NothingToExtractOrAFailedExtractionKeepsTheDialogOpenAndChangesNoLayer) {
    struct Case {
        const char* name;
        bool select;
        std::optional<nxhost::FaultKind> fault;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"no face", false, std::nullopt, 0},
        {"the host refuses", true, nxhost::FaultKind::HostException, 1},
        {"the commit makes nothing", true, nxhost::FaultKind::NothingMade, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nxhost::resetSession();
        openNewPart();
        block_ = nxhost::testing::block(Point3d(0, 0, 0), 10, 20, 30);
        if (c.fault) nxhost::injectFault("ExtractFaceBuilder::Commit", *c.fault);
        if (c.select) nxhost::user().select("face_select0", {kTopFace});
        nxhost::user().set("layer0", "20").ok();
        press(kButton);
        EXPECT_TRUE(sheets().empty());
        EXPECT_EQ(featureCount("EXTRACT_FACE"), 0);
        EXPECT_EQ(layerStatus(20), UF_LAYER_ACTIVE_LAYER);
        EXPECT_EQ(hiddenFaces(), 0);
        EXPECT_EQ(closedBy(), "Close") << "OK was refused; the script ran out";
        EXPECT_EQ(boxes().size(), c.boxes) << transcript();
    }
}

}  // namespace
