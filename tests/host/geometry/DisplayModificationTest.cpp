// Display modifications: colour, translucency and width reach the objects given (a body's faces
// only when asked), a value the host has no meaning for changes nothing, and the look is shown by
// `nxhost info`.
#include <functional>
#include <memory>
#include <string>

#include "NXOpen/Body.hxx"
#include "NXOpen/DisplayModification.hxx"
#include "NXOpen/Face.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Session.hxx"
#include "TestGeometry.hxx"
#include "nxhost/HostSession.hxx"

namespace {

using NXOpen::DisplayableObject;
using NXOpen::DisplayModification;
using NXOpen::Point3d;
using nxhost::testing::ModelTest;

// The modification is owned by the unique_ptr and freed when the pointer goes out of scope.
std::unique_ptr<DisplayModification> newModification() {
    return std::unique_ptr<DisplayModification>(NXOpen::Session::GetSession()->DisplayManager()->NewDisplayModification());
}

using DisplayModificationTest = ModelTest;

TEST_F(DisplayModificationTest, ABodysFacesChangeWithItOnlyWhenAllFacesAreAsked) {
    // The same change is made once without and once with applyToAllFaces, each time on a new
    // block.
    for (bool allFaces : {false, true}) {
        SCOPED_TRACE(allFaces ? "all faces" : "body only");
        NXOpen::Body* body = nxhost::testing::block(Point3d(0, 0, 0), 10, 10, 10);
        auto modification = newModification();
        modification->SetApplyToAllFaces(allFaces);
        modification->SetNewTranslucency(80);
        modification->SetNewWidth(DisplayableObject::ObjectWidthThick);
        modification->SetNewColor(4);
        modification->Apply({body});
        EXPECT_EQ(body->Translucency(), 80);
        EXPECT_EQ(body->LineWidth(), DisplayableObject::ObjectWidthThick);
        for (NXOpen::Face* face : body->GetFaces()) {
            // Translucency reaches the faces only when applyToAllFaces is set, but colour reaches
            // them in both runs.
            EXPECT_EQ(face->Translucency(), allFaces ? 80 : 0);
            EXPECT_EQ(face->Color(), 4) << "a body's colour always reaches its faces";
        }
    }
}

TEST_F(DisplayModificationTest, WhatIsNotSetStaysAsItIs) {
    NXOpen::Body* body = nxhost::testing::block(Point3d(0, 0, 0), 10, 10, 10);
    NXOpen::Face* face = body->GetFaces().front();
    face->SetTranslucency(30);
    auto modification = newModification();
    modification->SetNewColor(9);
    modification->Apply({face});
    EXPECT_EQ(face->Color(), 9);
    EXPECT_EQ(face->Translucency(), 30);
    // The face's width stays the normal width of a new object.
    EXPECT_EQ(face->LineWidth(), DisplayableObject::ObjectWidthNormal);
}

// Every value is checked before any object changes.
TEST_F(DisplayModificationTest, AValueOrObjectTheHostCannotTakeChangesNoObject) {
    struct Case {
        const char* name;
        std::function<void(DisplayModification&)> set;
    };
    const Case cases[] = {
        {"translucency above 100", [](DisplayModification& m) { m.SetNewTranslucency(101); }},
        {"translucency below 0", [](DisplayModification& m) { m.SetNewTranslucency(-1); }},
        {"colour 0", [](DisplayModification& m) { m.SetNewColor(0); }},
        {"colour 217", [](DisplayModification& m) { m.SetNewColor(217); }},
        {"width code 3", [](DisplayModification& m) { m.SetNewWidth(static_cast<DisplayableObject::ObjectWidth>(3)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NXOpen::Body* body = nxhost::testing::block(Point3d(0, 0, 0), 10, 10, 10);
        NXOpen::Face* first = body->GetFaces().front();
        NXOpen::Face* second = body->GetFaces().back();
        const std::vector<DisplayableObject*> objects{first, second};
        auto modification = newModification();
        // A valid colour is set first so that the checks can see whether any part of a refused
        // change got through.
        modification->SetNewColor(5);
        c.set(*modification);
        // Apply throws because of the one bad value, and neither face gets even the valid colour
        // 5.
        EXPECT_THROW(modification->Apply(objects), NXOpen::NXException);
        for (NXOpen::Face* face : {first, second}) {
            EXPECT_EQ(face->Translucency(), 0);
            EXPECT_NE(face->Color(), 5);
        }
    }
}

TEST_F(DisplayModificationTest, InfoShowsTranslucencyAndWidthWhereTheyDifferFromANewObjects) {
    NXOpen::Body* body = nxhost::testing::block(Point3d(0, 0, 0), 10, 10, 10);
    NXOpen::Face* face = body->GetFaces().front();
    auto modification = newModification();
    modification->SetNewTranslucency(65);
    modification->SetNewWidth(DisplayableObject::ObjectWidthOne);
    modification->Apply({face});
    const std::string info = nxhost::describePart(part());
    // The face's line in the info output names it by tag and shows the translucency and width that
    // were applied.
    EXPECT_NE(info.find("(tag " + std::to_string(face->Tag()) + "): planar face of body:0, colour 87, translucency 65, width 5"),
              std::string::npos)
        << info;
    // The search starts one character after the first match, so finding nothing shows that no
    // other object reports a translucency.
    EXPECT_EQ(info.find("translucency", info.find("translucency") + 1), std::string::npos) << "only the one face" << info;
}

}  // namespace
