/*
 * Drives a block-styler dialog, built from a layout held in this file, through the host's scripted
 * user. Each test queues select, ok or close actions on nxhost::user() before Show, and the dialog
 * plays them against its selection blocks. SelectionCommand wires apply, update and filter
 * callbacks and records what each one sees. The SelectionBlocks fixture writes the layout file and
 * makes two blocks, an arc and a line before each test. The expectations check what each block
 * ends up holding, the refusals and script errors the host logs, and how set selections treat
 * duplicates and deleted objects.
 */
#include <map>
#include <string>
#include <vector>

#include "NXOpen/Arc.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/SelectObject.hxx"
#include "NXOpen/Face.hxx"
#include "NXOpen/Line.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/UI.hxx"
#include "DialogDirs.hxx"
#include "TestGeometry.hxx"
#include "nxhost/ModelFactory.hxx"
#include "uf/uf.h"
#include "uf/uf_obj.h"

namespace {

using NXOpen::Point3d;
using NXOpen::TaggedObject;
using NXOpen::BlockStyler::BlockDialog;
using NXOpen::BlockStyler::SelectionBlock;
using NXOpen::BlockStyler::UIBlock;
using nxhost::testing::ModelTest;
using nxhost::testing::radians;

// Four selection blocks in one group. Their ids are the names that the scripted actions, the
// callbacks and refusal titles use. Only selection0 carries a SelectionFilter property.
constexpr const char* kLayout = R"(<dialog title="Selections">
  <block id="group0" type="Group">
    <block id="bodySelect0" type="BodyCollector"/>
    <block id="edge_select" type="CurveCollector"/>
    <block id="faces" type="FaceCollector"/>
    <block id="selection0" type="SelectObject">
      <property name="SelectionFilter"><item>70,-1,20</item></property>
    </block>
  </block>
</dialog>
)";

// A dialog command as the plug-ins write them: its apply callback notes what every block holds, its
// filter callback takes only arcs into edge_select.
class SelectionCommand {
public:
    // The dialog is loaded from the file that the fixture's SetUp writes, so a SelectionCommand
    // must be made inside a test. The handlers hold this, and the destructor deletes dialog_,
    // which is why copying is deleted: a copy would delete the dialog twice.
    SelectionCommand() : dialog_(NXOpen::UI::GetUI()->CreateDialog("selectionTest.dlx")) {
        dialog_->AddApplyHandler(NXOpen::make_callback(this, &SelectionCommand::apply));
        dialog_->AddUpdateHandler(NXOpen::make_callback(this, &SelectionCommand::update));
        dialog_->AddFilterHandler(NXOpen::make_callback(this, &SelectionCommand::filter));
    }
    ~SelectionCommand() { delete dialog_; }
    SelectionCommand(const SelectionCommand&) = delete;
    SelectionCommand& operator=(const SelectionCommand&) = delete;

    void show() { dialog_->Show(); }

    // Filled only by apply and keyed by block id. Indexing an id that apply never ran for yields
    // an empty vector.
    std::map<std::string, std::vector<TaggedObject*>> selected;
    Point3d pickPoint;
    // Block names in the order their update callback fired, one per accepted select action.
    std::vector<std::string> updates;
    // Block names in the order the filter callback was asked, one per object that passed the
    // block's own kind check.
    std::vector<std::string> filtered;

private:
    // The result is used unchecked by apply, so every id listed there must name a selection block
    // in the layout.
    SelectionBlock* block(const char* id) { return dynamic_cast<SelectionBlock*>(dialog_->TopBlock()->FindBlock(id)); }

    int apply() {
        // Every block is read on apply, so a test can inspect any block's final selection.
        for (const char* id : {"bodySelect0", "edge_select", "faces", "selection0"}) selected[id] = block(id)->GetSelectedObjects();
        pickPoint = dynamic_cast<NXOpen::BlockStyler::SelectObject*>(block("selection0"))->PickPoint();
        return 0;
    }
    int update(UIBlock* changed) {
        updates.push_back(changed->Name().str());
        return 0;
    }
    int filter(UIBlock* asking, TaggedObject* object) {
        filtered.push_back(asking->Name().str());
        // Any block other than edge_select accepts everything. edge_select accepts only an Arc, so
        // the line and the edge in the filter test get 0 and are refused.
        return asking->Name().str() != "edge_select" || dynamic_cast<NXOpen::Arc*>(object) != nullptr;
    }

    BlockDialog* dialog_;
};

class SelectionBlocks : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        dialogDirs_.write("selectionTest.dlx", kLayout);
        left_ = nxhost::testing::block(Point3d(0, 0, 0), 10, 10, 10);
        left_->SetName("Body1");
        right_ = nxhost::testing::block(Point3d(20, 0, 0), 10, 10, 10);
        arc_ = nxhost::testing::arc(Point3d(0, 0, 30), 5, 0, radians(90));
        line_ = nxhost::createLine(part(), Point3d(0, 0, 40), Point3d(10, 0, 40));
    }
    // Each refusal reads "block id: text", which lets tests check both the refusing block and the
    // reason.
    std::vector<std::string> refusals() {
        std::vector<std::string> texts;
        for (const nxhost::HostEvent& event : nxhost::eventsOf(nxhost::EventKind::SelectionRefused))
            texts.push_back(event.title + ": " + event.text);
        return texts;
    }

    NXOpen::Body* left_ = nullptr;
    NXOpen::Body* right_ = nullptr;
    NXOpen::Arc* arc_ = nullptr;
    NXOpen::Line* line_ = nullptr;

private:
    nxhost::testing::DialogDirs dialogDirs_;
};

TEST_F(SelectionBlocks, TheUserSelectsByNameByKindAndIndexAndByPointInTheOrderGiven) {
    SelectionCommand command;
    // Three word forms are used: by point, by name and by kind with an index. The objects come
    // back in the order given, right_ then left_. One select action gives one update.
    nxhost::user().select("bodySelect0", {"body@25,5,5", "Body1"}).ok();
    command.show();
    EXPECT_EQ(command.selected["bodySelect0"], (std::vector<TaggedObject*>{right_, left_}));
    EXPECT_EQ(command.updates, std::vector<std::string>{"bodySelect0"});

    SelectionCommand again;
    // The second action replaces the first, and its repeated "body:1" is taken once.
    nxhost::user().select("bodySelect0", {"Body1"}).select("bodySelect0", {"body:1", "body:1"}).ok();
    again.show();
    EXPECT_EQ(again.selected["bodySelect0"], std::vector<TaggedObject*>{right_}) << "a selection replaces the one before";
}

TEST_F(SelectionBlocks, ABlockTakesOnlyItsKindOfObject) {
    SelectionCommand command;
    // Each block drops the word of the wrong kind and keeps the rest, and each drop is logged as a
    // refusal under that block's id.
    nxhost::user().select("bodySelect0", {"face@5,5,10", "Body1"}).select("faces", {"face@5,5,10", "edge:0"}).ok();
    command.show();
    EXPECT_EQ(command.selected["bodySelect0"], std::vector<TaggedObject*>{left_});
    ASSERT_EQ(command.selected["faces"].size(), 1u);
    EXPECT_NE(dynamic_cast<NXOpen::Face*>(command.selected["faces"].front()), nullptr);
    const std::vector<std::string> refused = refusals();
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[0].rfind("bodySelect0: face ", 0), 0u) << refused[0];
    EXPECT_NE(refused[0].find("takes bodies only"), std::string::npos) << refused[0];
    EXPECT_EQ(refused[1].rfind("faces: edge ", 0), 0u) << refused[1];
}

TEST_F(SelectionBlocks, TheDialogsFilterCallbackDecidesForTheObjectsTheBlockTakes) {
    SelectionCommand command;
    nxhost::user().select("edge_select", {"arc:0", "line:0", "edge:0", "Body1"}).ok();
    command.show();
    EXPECT_EQ(command.selected["edge_select"], std::vector<TaggedObject*>{arc_});
    // The body fails the block's kind check first, so the filter never sees it. The arc passes,
    // while the line and the edge are rejected by the filter.
    EXPECT_EQ(command.filtered, (std::vector<std::string>{"edge_select", "edge_select", "edge_select"}))
        << "the callback is asked about the arc, the line and the edge, not about the body";
    const std::vector<std::string> refused = refusals();
    ASSERT_EQ(refused.size(), 3u);
    EXPECT_NE(refused[0].find("filter callback rejected"), std::string::npos) << refused[0];
    EXPECT_NE(refused[2].find("takes curves and edges only"), std::string::npos) << refused[2];
}

TEST_F(SelectionBlocks, TheSelectionFilterOfTheLayoutAdmitsFacesOnlyAndThePickPointIsKept) {
    SelectionCommand command;
    // The layout's filter refuses the body, and the face is taken with the written coordinates as
    // its pick point.
    nxhost::user().select("selection0", {"body:0"}).select("selection0", {"face@5,2.5,10"}).ok();
    command.show();
    ASSERT_EQ(command.selected["selection0"].size(), 1u);
    EXPECT_NE(dynamic_cast<NXOpen::Face*>(command.selected["selection0"].front()), nullptr);
    EXPECT_EQ(command.pickPoint.X, 5.0);
    EXPECT_EQ(command.pickPoint.Y, 2.5);
    EXPECT_EQ(command.pickPoint.Z, 10.0);
    ASSERT_EQ(refusals().size(), 1u);
    EXPECT_NE(refusals()[0].find("selection filter does not admit"), std::string::npos);
}

TEST_F(SelectionBlocks, WordsThatNameNoSingleObjectAreScriptErrorsAndChangeNothing) {
    // The first action selects left_. Each of the six that follow names no single object: an
    // unknown name, a point on no body, a corner where several faces meet, an index past the two
    // bodies, an unknown kind read as a name, and two coordinates. Each one logs a script error
    // and changes nothing.
    allowScriptErrors();
    SelectionCommand command;
    nxhost::user()
        .select("bodySelect0", {"Body1"})
        .select("bodySelect0", {"body:0", "NoSuchBody"})
        .select("bodySelect0", {"body@10.5,5,5"})
        .select("bodySelect0", {"face@10,10,10"})
        .select("bodySelect0", {"body:7"})
        .select("bodySelect0", {"gear:0"})
        .select("bodySelect0", {"body@1,2"})
        .ok();
    command.show();
    EXPECT_EQ(command.selected["bodySelect0"], std::vector<TaggedObject*>{left_});
    const std::vector<std::string> errors = scriptErrors();
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_NE(errors[0].find("no object is named \"NoSuchBody\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("no body lies at (10.5, 5, 5)"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("pick a point on one of them only"), std::string::npos) << errors[2];
    EXPECT_NE(errors[3].find("has 2 object(s) of kind body"), std::string::npos) << errors[3];
    EXPECT_NE(errors[4].find("no object is named \"gear:0\""), std::string::npos) << "not a kind, so a name: " << errors[4];
    EXPECT_NE(errors[5].find("is not a point x,y,z"), std::string::npos) << errors[5];
    EXPECT_EQ(command.updates, std::vector<std::string>{"bodySelect0"}) << "refused actions call no update";
}

TEST_F(SelectionBlocks, TheCommandSetsFiltersAndSelectionsAndDeletedObjectsLeaveThem) {
    // No SelectionCommand, so no callbacks. The queued close lets Show return at once.
    NXOpen::BlockStyler::BlockDialog* dialog = NXOpen::UI::GetUI()->CreateDialog("selectionTest.dlx");
    nxhost::user().close();
    dialog->Show();
    auto* selection = dynamic_cast<SelectionBlock*>(dialog->TopBlock()->FindBlock("selection0"));
    ASSERT_NE(selection, nullptr);
    EXPECT_NO_THROW(selection->SetSelectionFilter(NXOpen::Selection::SelectionActionClearAndEnableSpecific,
                                                  {NXOpen::Selection::MaskTriple(70, 0, 0)}));
    // This cast action value is refused with an NXException.
    EXPECT_THROW(selection->SetSelectionFilter(static_cast<NXOpen::Selection::SelectionAction>(1), {}), NXOpen::NXException);
    // The repeated left_ is kept once, at its first place.
    selection->SetSelectedObjects({left_, right_, left_});
    EXPECT_EQ(selection->GetSelectedObjects(), (std::vector<TaggedObject*>{left_, right_}));
    {
        nxhost::testing::UfSession uf;
        // The UF call needs a live UfSession, so the session is scoped around it. Deleting right_
        // drops it from the block's selection.
        EXPECT_EQ(UF_OBJ_delete_object(right_->Tag()), 0);
    }
    EXPECT_EQ(selection->GetSelectedObjects(), std::vector<TaggedObject*>{left_});
    delete dialog;
}

}  // namespace
