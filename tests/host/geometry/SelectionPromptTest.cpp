/*
 * Checks the host's SelectionManager prompts, for one object and for several, against scripted
 * answers. Each test queues selectAtPrompt, cancel or ok on nxhost::user() before the call that
 * prompts, and that call uses the action up. The fixture makes a named block, an arc and a point
 * before each test. selectOneBody and selectAny wrap the two prompt calls with fixed messages,
 * scope, masks and types. The expectations cover response codes, the returned objects,
 * highlighting, logged prompt and refusal events, script errors, and NXException for scopes,
 * actions and types the host refuses.
 */
#include <string>
#include <vector>

#include "NXOpen/Arc.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/Face.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Point.hxx"
#include "NXOpen/Selection.hxx"
#include "NXOpen/UI.hxx"
#include "TestGeometry.hxx"
#include "nxhost/ModelFactory.hxx"

namespace {

using NXOpen::Point3d;
using NXOpen::Selection;
using NXOpen::TaggedObject;
using nxhost::testing::ModelTest;

class SelectionPrompts : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The block spans 100 by 50 by 20, so (50,25,20) is the middle of its top face and serves
        // both "body@" and "face@" words.
        body_ = nxhost::testing::block(Point3d(0, 0, 0), 100, 50, 20);
        body_->SetName("Body1");
        arc_ = nxhost::testing::arc(Point3d(0, 0, 50), 5, 0, 1);
        point_ = nxhost::createPoint(part(), Point3d(0, 0, 80));
    }

    // As the bounding-box listing asks for one body.
    Selection::Response selectOneBody(TaggedObject** object, Point3d* cursor) {
        return NXOpen::UI::GetUI()->SelectionManager()->SelectTaggedObject(
            "Select an object :", "Select object", Selection::SelectionScopeWorkPart,
            Selection::SelectionActionClearAndEnableSpecific, false, false, {Selection::MaskTriple(70, 0, 0)}, object, cursor);
    }

    // As the view commands ask for any objects.
    Selection::Response selectAny(std::vector<TaggedObject*>& objects, bool keepHighlighted = false) {
        // Features, faces, curves and bodies only, so a point answer is not offered.
        const std::vector<Selection::SelectionType> types = {Selection::SelectionTypeFeatures, Selection::SelectionTypeFaces,
                                                             Selection::SelectionTypeCurves, Selection::SelectionTypeBodies};
        return NXOpen::UI::GetUI()->SelectionManager()->SelectTaggedObjects("Select any objects:", "Select objects",
                                                                            Selection::SelectionScopeWorkPart, keepHighlighted,
                                                                            types, objects);
    }

    NXOpen::Body* body_ = nullptr;
    NXOpen::Arc* arc_ = nullptr;
    NXOpen::Point* point_ = nullptr;
};

TEST_F(SelectionPrompts, ASingleSelectionTellsHowTheObjectWasSelected) {
    struct Case {
        std::string word;
        Selection::Response response;
    };
    // Selecting by name gives its own response, while selecting by kind and index or by point
    // gives the plain one.
    const Case cases[] = {{"Body1", Selection::ResponseObjectSelectedByName},
                          {"body:0", Selection::ResponseObjectSelected},
                          {"body@50,25,20", Selection::ResponseObjectSelected}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        nxhost::user().selectAtPrompt({c.word});
        TaggedObject* object = nullptr;
        Point3d cursor(-1, -1, -1);
        EXPECT_EQ(selectOneBody(&object, &cursor), c.response);
        EXPECT_EQ(object, body_);
        EXPECT_FALSE(body_->IsHighlighted());
    }
    // One prompt event is logged per call, with the title and message passed by selectOneBody.
    const std::vector<nxhost::HostEvent> prompts = nxhost::eventsOf(nxhost::EventKind::SelectionPrompt);
    ASSERT_EQ(prompts.size(), 3u);
    EXPECT_EQ(prompts[0].title, "Select object");
    EXPECT_NE(prompts[0].text.find("Select an object :"), std::string::npos);
    EXPECT_EQ(prompts[0].code, 4);
}

TEST_F(SelectionPrompts, ThePickedPointIsTheCursor) {
    nxhost::user().selectAtPrompt({"body@50,25,20"});
    TaggedObject* object = nullptr;
    Point3d cursor;
    selectOneBody(&object, &cursor);
    // The cursor receives the coordinates written in the "body@" word.
    EXPECT_EQ(cursor.X, 50.0);
    EXPECT_EQ(cursor.Z, 20.0);
}

TEST_F(SelectionPrompts, CancelOrAnObjectTheMasksRefuseGivesNoObject) {
    // The object starts as body_ so the test shows both cancel and a refused face overwrite it
    // with null.
    TaggedObject* object = body_;
    nxhost::user().cancel();
    EXPECT_EQ(selectOneBody(&object, nullptr), Selection::ResponseCancel);
    EXPECT_EQ(object, nullptr);
    object = body_;
    nxhost::user().selectAtPrompt({"face@50,25,20"});
    EXPECT_EQ(selectOneBody(&object, nullptr), Selection::ResponseCancel);
    EXPECT_EQ(object, nullptr);
    ASSERT_EQ(nxhost::eventsOf(nxhost::EventKind::SelectionRefused).size(), 1u);
    EXPECT_NE(nxhost::eventsOf(nxhost::EventKind::SelectionRefused)[0].text.find("masks do not admit"), std::string::npos);
}

// Four prompts end in Cancel, each with a script error: nothing queued, two words for one object,
// a name that matches nothing, and an ok action.
TEST_F(SelectionPrompts, APromptWithoutAnAnswerIsCancelledAndReported) {
    allowScriptErrors();
    TaggedObject* object = nullptr;
    EXPECT_EQ(selectOneBody(&object, nullptr), Selection::ResponseCancel);
    nxhost::user().selectAtPrompt({"Body1", "body:0"});
    EXPECT_EQ(selectOneBody(&object, nullptr), Selection::ResponseCancel);
    nxhost::user().selectAtPrompt({"NoSuchThing"});
    EXPECT_EQ(selectOneBody(&object, nullptr), Selection::ResponseCancel);
    nxhost::user().ok();
    EXPECT_EQ(selectOneBody(&object, nullptr), Selection::ResponseCancel);
    EXPECT_EQ(scriptErrors().size(), 4u);
    EXPECT_EQ(nxhost::user().size(), 1u) << "an action the prompt does not take is left for what follows";
    // This empties the queue of the ok that the prompt left behind.
    nxhost::user().clear();
}

TEST_F(SelectionPrompts, AMultipleSelectionOffersTheKindsAskedFor) {
    // The point is not offered and the second "Body1" is taken once. The rest come back in the
    // order given.
    nxhost::user().selectAtPrompt({"feature:0", "face@50,25,20", "arc:0", "point:0", "Body1", "Body1"});
    std::vector<TaggedObject*> objects;
    EXPECT_EQ(selectAny(objects), Selection::ResponseOk);
    ASSERT_EQ(objects.size(), 4u) << "the point is not offered and the body is taken once";
    EXPECT_EQ(objects[0], part().Features()->ToArray().front());
    EXPECT_NE(dynamic_cast<NXOpen::Face*>(objects[1]), nullptr);
    EXPECT_EQ(objects[2], arc_);
    EXPECT_EQ(objects[3], body_);
    EXPECT_FALSE(body_->IsHighlighted());

    nxhost::user().selectAtPrompt({"Body1"});
    // With keepHighlighted true, the selected body stays highlighted after the prompt.
    EXPECT_EQ(selectAny(objects, true), Selection::ResponseOk);
    EXPECT_TRUE(body_->IsHighlighted()) << "kept highlighted";

    nxhost::user().cancel();
    // The cancel clears the vector that still held the previous selection.
    EXPECT_EQ(selectAny(objects), Selection::ResponseCancel);
    EXPECT_TRUE(objects.empty());
}

TEST_F(SelectionPrompts, ScopesActionsAndTypesTheHostDoesNotOfferAreRefused) {
    std::vector<TaggedObject*> objects;
    // Each cast value, a scope, a type and an action, is refused with an NXException.
    EXPECT_THROW(NXOpen::UI::GetUI()->SelectionManager()->SelectTaggedObjects(
                     "m", "t", static_cast<Selection::SelectionScope>(1), false, {Selection::SelectionTypeBodies}, objects),
                 NXOpen::NXException);
    EXPECT_THROW(NXOpen::UI::GetUI()->SelectionManager()->SelectTaggedObjects(
                     "m", "t", Selection::SelectionScopeWorkPart, false, {static_cast<Selection::SelectionType>(6)}, objects),
                 NXOpen::NXException);
    TaggedObject* object = nullptr;
    EXPECT_THROW(NXOpen::UI::GetUI()->SelectionManager()->SelectTaggedObject(
                     "m", "t", Selection::SelectionScopeWorkPart, static_cast<Selection::SelectionAction>(2), false, false, {},
                     &object, nullptr),
                 NXOpen::NXException);
}

}  // namespace
