// Dimensions in selection blocks and selection prompts: named by the scripted user, admitted or
// refused by the drafting masks the drafting dialogs set.
#include <string>
#include <vector>

#include "DialogDirs.hxx"
#include "TestGeometry.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Selection.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/Annotations/Dimension.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/SelectObject.hxx"
#include "nxhost/Drafting.hxx"
#include "uf/uf.h"
#include "uf/uf_obj.h"

namespace {

using NXOpen::Point3d;
using NXOpen::Selection;
using NXOpen::TaggedObject;
using NXOpen::Annotations::Dimension;
using NXOpen::BlockStyler::BlockDialog;
using NXOpen::BlockStyler::SelectObject;
using NXOpen::BlockStyler::UIBlock;
using nxhost::testing::ModelTest;

// Layout written to dimensions.dlx by the fixture; selectionDim is the id DimensionCommand looks
// up and the scripted user selects in.
constexpr const char* kLayout = R"(<dialog title="Dimensions">
  <block id="selectionDim" type="SelectObject"/>
</dialog>
)";

// How a drafting command gives its selection block the filter.
enum class FilterBy { AddFilter, PropertyList, None };

// A drafting command built on that layout: it installs its masks in the way FilterBy names when
// the dialog initializes, records the selected names at each update, and can refuse one object
// from the filter callback.
class DimensionCommand {
public:
    // All three callbacks are bound to this, so the object must outlive show(); copying is deleted
    // because a copy would delete the same dialog a second time.
    DimensionCommand(FilterBy how, std::vector<Selection::MaskTriple> masks)
        : dialog_(NXOpen::UI::GetUI()->CreateDialog("dimensions.dlx")), how_(how), masks_(std::move(masks)) {
        dialog_->AddInitializeHandler(NXOpen::make_callback(this, &DimensionCommand::initialize));
        dialog_->AddUpdateHandler(NXOpen::make_callback(this, &DimensionCommand::update));
        dialog_->AddFilterHandler(NXOpen::make_callback(this, &DimensionCommand::filter));
    }
    ~DimensionCommand() { delete dialog_; }
    DimensionCommand(const DimensionCommand&) = delete;
    DimensionCommand& operator=(const DimensionCommand&) = delete;

    // Runs the dialog; the actions queued through nxhost::user() before this call drive its
    // updates.
    void show() { dialog_->Show(); }

    std::vector<std::string> selected;  // names of the selected objects at each change
    // Holds the pick point of the latest update only; earlier ones are overwritten.
    Point3d pickPoint;
    // Set this to an object's tag to have the filter callback refuse that object.
    tag_t rejectedByCallback = NULL_TAG;

private:
    // Looks the block up by id on each use; the cast yields null if the block with that id is not
    // a SelectObject.
    SelectObject* selection() { return dynamic_cast<SelectObject*>(dialog_->TopBlock()->FindBlock("selectionDim")); }

    // AddFilter adds the masks one call at a time, while PropertyList sets exactly masks_ in one
    // call with ClearAndEnableSpecific. None touches nothing, which leaves a block that admits any
    // object, as the no-filter test expects.
    void initialize() {
        if (how_ == FilterBy::AddFilter) {
            for (const Selection::MaskTriple& mask : masks_) selection()->AddFilter(mask.Type, mask.Subtype, mask.SolidBodySubtype);
        } else if (how_ == FilterBy::PropertyList) {
            std::unique_ptr<NXOpen::BlockStyler::PropertyList> properties(selection()->GetProperties());
            properties->SetSelectionFilter("SelectionFilter", Selection::SelectionActionClearAndEnableSpecific, masks_);
        }
    }
    // Builds one space-separated string from the whole current selection, with "?" for any object
    // that is not a Dimension. One string is pushed per update, so five names picked in one select
    // give a single entry.
    int update(UIBlock*) {
        std::string names;
        for (TaggedObject* object : selection()->GetSelectedObjects()) {
            auto* dimension = dynamic_cast<Dimension*>(object);
            names += (names.empty() ? "" : " ") + (dimension ? dimension->Name().str() : std::string("?"));
        }
        selected.push_back(names);
        pickPoint = selection()->PickPoint();
        return 0;
    }
    // Returning 0 refuses the object and 1 admits it.
    int filter(UIBlock*, TaggedObject* object) { return object->Tag() == rejectedByCallback ? 0 : 1; }

    BlockDialog* dialog_;
    FilterBy how_;
    std::vector<Selection::MaskTriple> masks_;
};

// Fixture with four named dimensions and one solid block. Creation order gives the kind indices
// dimension:0 to dimension:3 (W80, D30, R12, H25), and the origins are the points that
// "dimension@x,y,z" names match.
class DimensionSelection : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        dialogDirs_.write("dimensions.dlx", kLayout);
        nxhost::createDimension(part(), {UF_dim_horizontal_subtype, 80, {100, 20, 0}, "W80"});
        nxhost::createDimension(part(), {UF_dim_diameter_subtype, 30, {120, 80, 0}, "D30"});
        radius_ = &nxhost::createDimension(part(), {UF_dim_radius_subtype, 12, {60, 40, 0}, "R12"});
        nxhost::createDimension(part(), {UF_dim_hole_subtype, 25, {150, 60, 0}, "H25"});
        body_ = nxhost::testing::block(Point3d(0, 0, 0), 10, 10, 10);
        body_->SetName("Body1");
    }
    // Returns the texts of every selection refusal recorded so far in the test, so the count grows
    // across commands and prompts.
    std::vector<std::string> refusals() {
        std::vector<std::string> texts;
        for (const nxhost::HostEvent& event : nxhost::eventsOf(nxhost::EventKind::SelectionRefused)) texts.push_back(event.text);
        return texts;
    }
    Dimension* radius_ = nullptr;
    NXOpen::Body* body_ = nullptr;

private:
    nxhost::testing::DialogDirs dialogDirs_;
};

// Two ways to set the filter times two type-26 masks make four showings. Each time the four
// dimensions arrive in one update and only the body is refused. Because refusals accumulate, their
// count is compared with the running number of showings, and the newest one must name Body1.
TEST_F(DimensionSelection, TheDimensionMaskAdmitsEveryDimensionAndNothingElse) {
    std::size_t showings = 0;
    for (FilterBy how : {FilterBy::AddFilter, FilterBy::PropertyList}) {
        for (const Selection::MaskTriple& mask : {Selection::MaskTriple(26, 0, 0), Selection::MaskTriple(26, -1, 70)}) {
            SCOPED_TRACE(std::to_string(mask.Subtype) + "," + std::to_string(mask.SolidBodySubtype));
            DimensionCommand command(how, {mask});
            nxhost::user().select("selectionDim", {"W80", "D30", "R12", "H25", "Body1"}).close();
            command.show();
            ++showings;
            EXPECT_EQ(command.selected, std::vector<std::string>{"W80 D30 R12 H25"});
            ASSERT_EQ(refusals().size(), showings) << "the body is refused each time";
            EXPECT_NE(refusals().back().find("Body1"), std::string::npos) << refusals().back();
        }
    }
}

// Without a filter the body is admitted too and reads as "?".
TEST_F(DimensionSelection, WithoutAFilterEverythingIsAdmitted) {
    DimensionCommand command(FilterBy::None, {});
    nxhost::user().select("selectionDim", {"D30", "Body1"}).close();
    command.show();
    EXPECT_EQ(command.selected, std::vector<std::string>{"D30 ?"});
}

// With these four subtype masks, W80 is the one refused; its single refusal text names both the
// kind and the object.
TEST_F(DimensionSelection, SubtypeMasksAdmitOnlyTheirKinds) {
    // The diameter and radius kinds a symbol command offers.
    DimensionCommand command(FilterBy::PropertyList, {{26, 4, 0}, {26, 10, 0}, {26, 11, 0}, {26, 9, 0}});
    nxhost::user().select("selectionDim", {"W80", "D30", "R12", "H25"}).close();
    command.show();
    EXPECT_EQ(command.selected, std::vector<std::string>{"D30 R12 H25"});
    ASSERT_EQ(refusals().size(), 1u);
    EXPECT_NE(refusals()[0].find("dimension"), std::string::npos) << refusals()[0];
    EXPECT_NE(refusals()[0].find("W80"), std::string::npos) << refusals()[0];
}

// A type-70 mask admits the body, read as "?", and refuses D30.
TEST_F(DimensionSelection, SolidMasksDoNotAdmitDimensions) {
    DimensionCommand command(FilterBy::AddFilter, {{70, 0, 0}});
    nxhost::user().select("selectionDim", {"D30", "Body1"}).close();
    command.show();
    EXPECT_EQ(command.selected, std::vector<std::string>{"?"});
}

// Three scripted selects give three updates. dimension:2 is the third made, R12, and "@120,80,0"
// matches D30's origin. The last select's pick point is the origin of H25, the last name in it.
TEST_F(DimensionSelection, DimensionsAreNamedByKindAndIndexOrAtTheirText) {
    DimensionCommand command(FilterBy::AddFilter, {{26, 0, 0}});
    nxhost::user()
        .select("selectionDim", {"dimension:2"})
        .select("selectionDim", {"dimension@120,80,0"})
        .select("selectionDim", {"dimension:0", "dimension:3"})
        .close();
    command.show();
    EXPECT_EQ(command.selected, (std::vector<std::string>{"R12", "D30", "W80 H25"}));
    EXPECT_EQ(command.pickPoint.X, 150);
    EXPECT_EQ(command.pickPoint.Y, 60);
}

// dimension:4 asks for a fifth dimension when there are four, and no dimension has its origin at
// (0,0,0). Both are reported as script errors in that order, no update happens, and selected stays
// empty.
TEST_F(DimensionSelection, WordsThatNameNoDimensionAreScriptErrors) {
    allowScriptErrors();
    DimensionCommand command(FilterBy::AddFilter, {{26, 0, 0}});
    nxhost::user()
        .select("selectionDim", {"dimension:4"})
        .select("selectionDim", {"dimension@0,0,0"})
        .close();
    command.show();
    EXPECT_TRUE(command.selected.empty());
    const std::vector<std::string> errors = scriptErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("4 object(s) of kind dimension"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("no dimension lies at"), std::string::npos) << errors[1];
}

// The mask admits R12, but the callback refuses its tag, so only D30 remains; the masks and the
// callback both apply.
TEST_F(DimensionSelection, TheFilterCallbackIsAskedForDimensionsToo) {
    DimensionCommand command(FilterBy::AddFilter, {{26, 0, 0}});
    command.rejectedByCallback = radius_->Tag();
    nxhost::user().select("selectionDim", {"R12", "D30"}).close();
    command.show();
    EXPECT_EQ(command.selected, std::vector<std::string>{"D30"});
}

// Naming H25 returns ResponseObjectSelectedByName, while picking at R12's origin returns
// ResponseObjectSelected and the same object pointer that createDimension gave.
TEST_F(DimensionSelection, ASelectionPromptRestrictedToDimensions) {
    TaggedObject* object = nullptr;
    Point3d cursor;
    auto prompt = [&] {
        return NXOpen::UI::GetUI()->SelectionManager()->SelectTaggedObject(
            "Select any Dimensions:", "Select objects", Selection::SelectionScopeWorkPart,
            Selection::SelectionActionClearAndEnableSpecific, false, false, {Selection::MaskTriple(26, 0, 0)}, &object, &cursor);
    };
    nxhost::user().selectAtPrompt({"H25"});
    EXPECT_EQ(prompt(), Selection::ResponseObjectSelectedByName);
    ASSERT_NE(dynamic_cast<Dimension*>(object), nullptr);
    EXPECT_EQ(dynamic_cast<Dimension*>(object)->ComputedSize(), 25);

    nxhost::user().selectAtPrompt({"dimension@60,40,0"});
    EXPECT_EQ(prompt(), Selection::ResponseObjectSelected);
    EXPECT_EQ(object, radius_);
}

// The UF type and subtype codes tell the radius dimension and the solid body apart.
TEST_F(DimensionSelection, TypeCodesOfDimensionsAndOfOtherObjects) {
    nxhost::testing::UfSession uf;
    int type = 0, subtype = 0;
    ASSERT_EQ(UF_OBJ_ask_type_and_subtype(radius_->Tag(), &type, &subtype), 0);
    EXPECT_EQ(type, UF_dimension_type);
    EXPECT_EQ(subtype, UF_dim_radius_subtype);
    ASSERT_EQ(UF_OBJ_ask_type_and_subtype(body_->Tag(), &type, &subtype), 0);
    EXPECT_EQ(type, UF_solid_type);
    EXPECT_EQ(subtype, UF_solid_body_subtype);
}

}  // namespace

namespace {

// A second unnamed namespace in the same file is the same namespace, so the DimensionSelection
// fixture is visible here. One objects vector is shared by every prompt, and each prompt answers
// from what the scripted user queued just before it.
TEST_F(DimensionSelection, AModalSelectionOfSeveralDimensions) {
    std::vector<TaggedObject*> objects;
    auto prompt = [&](Selection::SelectionAction action, const std::vector<Selection::MaskTriple>& masks) {
        return NXOpen::UI::GetUI()->SelectionManager()->SelectTaggedObjects("Select any Dimensions:", "Select objects",
                                                                            Selection::SelectionScopeWorkPart, action, false,
                                                                            false, masks, objects);
    };
    auto names = [&] {
        std::string text;
        for (TaggedObject* object : objects) {
            auto* dimension = dynamic_cast<Dimension*>(object);
            text += (text.empty() ? "" : " ") + (dimension ? dimension->Name().str() : std::string("?"));
        }
        return text;
    };
    // picked holds the queued names, selected the expected names with "?" for non-dimensions, and
    // refused the refusals that case adds. In the first case R12 picked twice appears once and
    // Body1 is refused. EnableAll with no masks admits the body, and a case whose only pick is
    // refused still returns ResponseOk with no objects.
    const struct {
        const char* name;
        Selection::SelectionAction action;
        std::vector<Selection::MaskTriple> masks;
        std::vector<std::string> picked;
        const char* selected;
        std::size_t refused;
    } cases[] = {
        {"every dimension", Selection::SelectionActionClearAndEnableSpecific, {{26, 0, 0}}, {"R12", "Body1", "D30", "R12"}, "R12 D30", 1},
        {"radius dimensions", Selection::SelectionActionClearAndEnableSpecific, {{26, 9, 0}}, {"W80", "R12"}, "R12", 1},
        {"anything", Selection::SelectionActionEnableAll, {}, {"H25", "Body1"}, "H25 ?", 0},
        {"nothing admitted", Selection::SelectionActionClearAndEnableSpecific, {{26, 0, 0}}, {"Body1"}, "", 1},
    };
    // Running total, because refusals() counts the whole test.
    std::size_t refusedSoFar = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nxhost::user().selectAtPrompt(c.picked);
        EXPECT_EQ(prompt(c.action, c.masks), Selection::ResponseOk);
        EXPECT_EQ(names(), c.selected);
        refusedSoFar += c.refused;
        EXPECT_EQ(refusals().size(), refusedSoFar);
    }
    // On cancel the prompt returns ResponseCancel and leaves objects empty.
    nxhost::user().cancel();
    EXPECT_EQ(prompt(Selection::SelectionActionClearAndEnableSpecific, {{26, 0, 0}}), Selection::ResponseCancel);
    EXPECT_TRUE(objects.empty());
    // An action value of 1 with no masks makes the prompt throw; no user action is queued for this
    // call.
    EXPECT_THROW(prompt(static_cast<Selection::SelectionAction>(1), {}), NXOpen::NXException);
}

}  // namespace
