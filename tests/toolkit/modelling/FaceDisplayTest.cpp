// Face translucency and face colour: the faces chosen change and no other; translucency follows
// every change at once under its own undo mark, once the session's translucency display is on.
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "ModellingTest.hxx"
#include "NXOpen/Edge.hxx"
#include "NXOpen/Face.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostSession.hxx"

namespace {

using NXOpen::Face;
using NXOpen::Point3d;
using nxhost::EventKind;
using zentrik::testing::ModellingTest;
using Texts = std::vector<std::string>;

constexpr const char* kTranslucencyButton = "ZENTRIK_CHANGETRANSLUCENCY_BTN";
constexpr const char* kColorButton = "ZENTRIK_COLORFACE_BTN";
constexpr const char* kLayout = "zentrikToolkits_changeTranslucency.dlx";
constexpr const char* kMark = "Change Face Translucency";
// The block of every test: 10 x 20 x 30 from the origin.
constexpr const char* kTopFace = "face@5,10,30";
constexpr const char* kFrontFace = "face@10,10,15";

struct Look {
    int translucency;
    int width;
    int colour;
    bool operator==(const Look& other) const {
        return translucency == other.translucency && width == other.width && colour == other.colour;
    }
};

std::ostream& operator<<(std::ostream& out, const Look& look) {
    return out << "translucency " << look.translucency << ", width " << look.width << ", colour " << look.colour;
}

class FaceDisplay : public ModellingTest {
protected:
    void SetUp() override {
        ModellingTest::SetUp();
        body_ = nxhost::testing::block(Point3d(0, 0, 0), 10, 20, 30);
        untouched_ = lookOf(*body_->GetFaces().front());
    }

    static Look lookOf(const Face& face) { return {face.Translucency(), static_cast<int>(face.LineWidth()), face.Color()}; }

    Look lookAt(const std::string& pick) const {
        Face* face = faceAt(pick.substr(pick.find('@') + 1));
        if (face == nullptr) {
            ADD_FAILURE() << "no face at " << pick;
            return {};
        }
        return lookOf(*face);
    }

    // The faces that differ from a new face's look.
    int changedFaces() const {
        int changed = 0;
        for (Face* face : body_->GetFaces()) changed += !(lookOf(*face) == untouched_);
        return changed;
    }

    static Texts undoMarks() {
        Texts marks;
        for (const nxhost::HostEvent& event : nxhost::eventsOf(EventKind::UndoMark)) marks.push_back(event.text);
        return marks;
    }

    static int dialogsShown(const char* layout) {
        int shown = 0;
        for (const nxhost::HostEvent& event : nxhost::eventsOf(EventKind::DialogShown)) shown += event.title == layout;
        return shown;
    }

    NXOpen::Body* body_ = nullptr;
    Look untouched_{};

private:
    // The face of the block on whose bounding plane the point "x,y,z" lies.
    Face* faceAt(const std::string& coordinates) const {
        double p[3] = {};
        if (std::sscanf(coordinates.c_str(), "%lf,%lf,%lf", &p[0], &p[1], &p[2]) != 3) return nullptr;
        const double low[3] = {0, 0, 0}, high[3] = {10, 20, 30};
        for (int axis = 0; axis < 3; ++axis)
            for (double bound : {low[axis], high[axis]})
                if (p[axis] == bound) return faceOnPlane(axis, bound);
        return nullptr;
    }

    Face* faceOnPlane(int axis, double bound) const {
        for (Face* face : body_->GetFaces()) {
            NXOpen::Point3d first, second;
            bool onPlane = true;
            for (NXOpen::Edge* edge : face->GetEdges()) {
                edge->GetVertices(&first, &second);
                const double a[3] = {first.X, first.Y, first.Z}, b[3] = {second.X, second.Y, second.Z};
                onPlane = onPlane && a[axis] == bound && b[axis] == bound;
            }
            if (onPlane) return face;
        }
        return nullptr;
    }
};

// Choosing faces and changing the value each apply the translucency at once, with line width 5,
// to the chosen faces only; OK applies it once more. Every change leaves its own mark.
TEST_F(FaceDisplay, TranslucencyFollowsEverySelectionAndValueChangeOnTheChosenFacesOnly) {
    nxhost::user().select("faceSelect", {kTopFace, kFrontFace}).set("integer0", "70").ok();
    press(kTranslucencyButton);
    EXPECT_EQ(lookAt(kTopFace), (Look{70, 5, untouched_.colour})) << transcript();
    EXPECT_EQ(lookAt(kFrontFace), (Look{70, 5, untouched_.colour}));
    EXPECT_EQ(changedFaces(), 2);
    EXPECT_EQ(body_->Translucency(), 0) << "the body itself keeps its look";
    EXPECT_EQ(undoMarks(), (Texts{kMark, kMark, kMark}));
    EXPECT_TRUE(boxes().empty()) << transcript();
    EXPECT_EQ(closedBy(), "OK");
}

// The layout's starting value reaches the faces as soon as they are chosen, before any value change;
// Cancel takes nothing back.
TEST_F(FaceDisplay, TranslucencyChangesStayWhenTheDialogIsCancelled) {
    nxhost::user().select("faceSelect", {kTopFace}).cancel();
    press(kTranslucencyButton);
    EXPECT_EQ(lookAt(kTopFace).translucency, 50);
    EXPECT_EQ(changedFaces(), 1);
    EXPECT_EQ(undoMarks(), Texts{kMark});
}

// With no face chosen each value change still sets its mark and changes nothing.
TEST_F(FaceDisplay, ValueChangesWithNoFaceChosenSetAMarkEachAndChangeNothing) {
    nxhost::user().set("integer0", "10").set("integer0", "20").set("integer0", "30").close();
    press(kTranslucencyButton);
    EXPECT_EQ(undoMarks(), (Texts{kMark, kMark, kMark}));
    EXPECT_EQ(changedFaces(), 0);
    EXPECT_TRUE(boxes().empty()) << transcript();
}

// The translucency display decides whether the dialog opens: on, at once; off, only after the user
// agrees to switch it on.
TEST_F(FaceDisplay, TranslucencyDisplayIsSwitchedOnOnlyWithTheUsersConsent) {
    struct Case {
        const char* name;
        bool displayOn;
        const char* answer;  // null: no question is expected
        bool displayAfter;
        int dialogs;
        Texts boxTexts;
    };
    const std::string question = "Zentrik面透明: 检测到当前系统透明度设置未开启，确认要开启吗?";
    const std::string warning = "Zentrik面透明: 检测到当前系统透明度设置未开启，此功能无效";
    const Case cases[] = {
        {"already on", true, nullptr, true, 1, {}},
        {"off, yes", false, "yes", true, 1, {question}},
        {"off, no", false, "no", false, 0, {question, warning}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nxhost::resetSession();
        openNewPart();
        nxhost::setTranslucencyDisplay(c.displayOn);
        if (c.answer) nxhost::user().answer(c.answer);
        if (c.dialogs > 0) nxhost::user().cancel();
        press(kTranslucencyButton);
        EXPECT_EQ(nxhost::translucencyDisplay(), c.displayAfter);
        EXPECT_EQ(dialogsShown(kLayout), c.dialogs);
        EXPECT_EQ(boxTexts(), c.boxTexts) << transcript();
    }
    const auto boxesSeen = boxes();
    ASSERT_EQ(boxesSeen.size(), 2u);
    EXPECT_EQ(boxesSeen[0].code, 3) << "a question";
    EXPECT_EQ(boxesSeen[1].code, 1) << "a warning";
}

// A host failure in the change is shown in the "Block Styler" box; the dialog stays open and the
// next change works.
TEST_F(FaceDisplay, AFailedTranslucencyChangeIsShownAndTheDialogGoesOn) {
    nxhost::injectFault("DisplayModification::Apply", nxhost::FaultKind::HostException);
    nxhost::user().select("faceSelect", {kTopFace}).set("integer0", "40").ok();
    press(kTranslucencyButton);
    ASSERT_EQ(boxes().size(), 1u) << transcript();
    EXPECT_EQ(boxes()[0].title, "Block Styler");
    EXPECT_EQ(boxes()[0].code, 0);
    EXPECT_EQ(lookAt(kTopFace).translucency, 40);
    EXPECT_EQ(closedBy(), "OK");
}

// The colour reaches the chosen faces on Apply or OK only; their translucency and width, the other
// faces and the body stay as they were, and no mark is set.
TEST_F(FaceDisplay, ColourGoesToTheChosenFacesOnApplyOnly) {
    struct Case {
        const char* name;
        const char* close;  // "ok" or "cancel"
        int expectedColour;
    };
    const Case cases[] = {{"ok", "ok", 36}, {"cancel", "cancel", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nxhost::resetSession();
        openNewPart();
        body_ = nxhost::testing::block(Point3d(0, 0, 0), 10, 20, 30);
        auto& script = nxhost::user().select("face_select0", {kTopFace}).set("colorPicker0", "36");
        if (std::string(c.close) == "ok") script.ok(); else script.cancel();
        press(kColorButton);
        const int expected = c.expectedColour ? c.expectedColour : untouched_.colour;
        EXPECT_EQ(lookAt(kTopFace), (Look{0, untouched_.width, expected})) << transcript();
        EXPECT_EQ(changedFaces(), c.expectedColour ? 1 : 0);
        EXPECT_EQ(body_->Color(), untouched_.colour);
        EXPECT_TRUE(undoMarks().empty());
        EXPECT_TRUE(boxes().empty()) << transcript();
    }
}

// The picker offers only the palette's colours: it keeps the one it had (36 from the layout).
TEST_F(FaceDisplay, ThePickerRefusesAColourOutsideThePalette) {
    allowScriptErrors();
    nxhost::user().select("face_select0", {kTopFace}).set("colorPicker0", "217").ok();
    press(kColorButton);
    EXPECT_EQ(scriptErrors().size(), 1u);
    EXPECT_EQ(lookAt(kTopFace).colour, 36);
    EXPECT_EQ(changedFaces(), 1);
}

}  // namespace
