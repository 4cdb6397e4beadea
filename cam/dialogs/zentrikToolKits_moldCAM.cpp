/*
 * Builds the mould-machining dialog: initialize_cb looks up its blocks by name, and dialogShown_cb
 * fills the step table with six fixed-width columns and two hard-coded rows. Apply and update do
 * nothing and answer 0, and OK answers what Apply answers. Of the blocks looked up, only
 * tree_control0 is used afterwards.
 */
#include "cam/dialogs/zentrikToolKits_moldCAM.hpp"

#include "common/DialogFrame.hpp"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

// Shared by every instance and set again by each constructor.
Session* zentrikToolKits_moldCAM::theSession = nullptr;
UI* zentrikToolKits_moldCAM::theUI = nullptr;

namespace {

// One table column: the header text and its width.
struct StepColumn {
    const char* title;
    int width;
};
// Column ids are the indices.
constexpr StepColumn kStepColumns[] = {{"序号", 40}, {"加工方法", 80}, {"刀具", 80}, {"余量", 80}, {"深度", 80}, {"选择对象", 80}};
// kStepColumns and each row of kStepRows must both hold this many entries; the row array's type
// ties the rows to it, but the column list is sized by its initializer alone.
constexpr int kStepColumnCount = 6;
// Each row lists its cells by column index, the number column first.
constexpr const char* kStepRows[][kStepColumnCount] = {
    {"1", "型腔铣", "D52R5", "0.002", "0.05", "face"},
    {"2", "深度等高铣", "D52R5", "0.002", "0.05", "面"},
};
// The table keeps its number column in view when scrolled sideways.
constexpr int kFrozenColumn = 1;
// The first row has an unticked check box and the palette's colour 211.
constexpr int kFirstRowState = 1;
constexpr int kFirstRowColor = 211;

// Cell 0 becomes the node's display text, shown in column 0, and the other cells go to their own
// columns; with no parent and no sibling the node is added last at the top level, so rows keep the
// order of the calls.
Node* insertStepRow(Tree& tree, const char* const (&cells)[kStepColumnCount]) {
    Node* node = tree.CreateNode(cells[0]);
    tree.InsertNode(node, nullptr, nullptr, Tree::NodeInsertOptionLast);
    for (int column = 1; column < kStepColumnCount; ++column) node->SetColumnDisplayText(column, cells[column]);
    return node;
}

}  // namespace

zentrikToolKits_moldCAM::zentrikToolKits_moldCAM() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "zentrikToolKits_moldCAM.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &zentrikToolKits_moldCAM::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &zentrikToolKits_moldCAM::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &zentrikToolKits_moldCAM::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrikToolKits_moldCAM::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrikToolKits_moldCAM::dialogShown_cb));
}

zentrikToolKits_moldCAM::~zentrikToolKits_moldCAM() {
    delete theDialog;
    theDialog = nullptr;
}

int zentrikToolKits_moldCAM::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

PropertyList* zentrikToolKits_moldCAM::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}

void zentrikToolKits_moldCAM::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        groupsetting = lookup.find<Group>("groupsetting", "Group");
        enumMachineType = lookup.find<Enumeration>("enumMachineType", "Enumeration");
        groupFunction = lookup.find<Group>("groupFunction", "Group");
        tree_controlFunction = lookup.find<Tree>("tree_controlFunction", "Tree");
        drawingArea0 = lookup.find<DrawingArea>("drawingArea0", "DrawingArea");
        scrolledWindow = lookup.find<ScrolledWindow>("scrolledWindow", "ScrolledWindow");
        groupStep = lookup.find<Group>("groupStep", "Group");
        tree_control0 = lookup.find<Tree>("tree_control0", "Tree");
        lookup.reportMissing();
    });
}

void zentrikToolKits_moldCAM::dialogShown_cb() {
    zentrik::guardCallback(theUI, [&] {
        // The table is required here because the rows below are written into it straight away.
        Tree& steps = zentrik::requireBlock(tree_control0, "tree_control0");
        // Columns are inserted before any node, since the rows set text in columns 1 to 5.
        for (int column = 0; column < kStepColumnCount; ++column)
            steps.InsertColumn(column, kStepColumns[column].title, kStepColumns[column].width);
        // Constant width keeps each column at the width listed in kStepColumns.
        for (int column = 0; column < kStepColumnCount; ++column)
            steps.SetColumnResizePolicy(column, Tree::ColumnResizePolicyConstantWidth);
        steps.SetScrollFrozenColumn(kFrozenColumn);
        Node* first = insertStepRow(steps, kStepRows[0]);
        first->SetState(kFirstRowState);
        first->SetForegroundColor(kFirstRowColor);
        // The second row keeps the default state and colour.
        insertStepRow(steps, kStepRows[1]);
    });
}

// No block change needs handling, so updates always answer 0.
int zentrikToolKits_moldCAM::update_cb(UIBlock* /*block*/) { return 0; }

// Nothing is applied to the part; answering 0 lets OK close the dialog.
int zentrikToolKits_moldCAM::apply_cb() { return 0; }

int zentrikToolKits_moldCAM::ok_cb() {
    // OK answers Apply's 0 unless the guard catches a throw, when it answers 1.
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}
