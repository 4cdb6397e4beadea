/*
 * Sets the translucency of the selected faces. Show makes sure the session's translucency display
 * is on, asking the user first, and shows the dialog only once it is on. After that, each change
 * of the face selection or the integer value, and each Apply or OK, passes the current selection
 * and value to zentrikToolkits_changeTranslucencyFunctions. That function sets an undo mark and
 * applies a display modification to the selection's display targets.
 */
#include "toolkit/modelling/zentrikToolkits_changeTranslucency.hpp"

#include <memory>

#include "NXOpen/DisplayModification.hxx"
#include "NXOpen/DisplayableObject.hxx"
#include "NXOpen/Preferences/SessionVisualizationVisual.hxx"
#include "common/DialogFrame.hpp"
#include "toolkit/modelling/DisplayTargets.hpp"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

Session* zentrikToolkits_changeTranslucency::theSession = nullptr;
UI* zentrikToolkits_changeTranslucency::theUI = nullptr;

namespace {
// Title used for both the question and the warning boxes in Show.
constexpr const char* kBoxTitle = "Zentrik面透明";
}  // namespace

zentrikToolkits_changeTranslucency::zentrikToolkits_changeTranslucency() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "zentrikToolkits_changeTranslucency.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &zentrikToolkits_changeTranslucency::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &zentrikToolkits_changeTranslucency::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &zentrikToolkits_changeTranslucency::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrikToolkits_changeTranslucency::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrikToolkits_changeTranslucency::dialogShown_cb));
}

zentrikToolkits_changeTranslucency::~zentrikToolkits_changeTranslucency() {
    delete theDialog;
    theDialog = nullptr;
}

int zentrikToolkits_changeTranslucency::Show() {
    return zentrik::guardCallback(theUI, 0, [&] {
        Preferences::SessionVisualizationVisual* visual = theUI->VisualizationVisualPreferences();
        if (!visual->Translucency()) {
            const int answer = theUI->NXMessageBox()->Show(kBoxTitle, NXMessageBox::DialogTypeQuestion,
                                                           "检测到当前系统透明度设置未开启，确认要开启吗?");
            // Any answer other than 1 leaves the preference off, shows a warning and returns 1
            // without showing the dialog.
            if (answer != 1) {
                theUI->NXMessageBox()->Show(kBoxTitle, NXMessageBox::DialogTypeWarning, "检测到当前系统透明度设置未开启，此功能无效");
                return 1;
            }
            // Switched on before the dialog appears, so the first change made through the dialog
            // is already visible.
            visual->SetTranslucency(true);
        }
        theDialog->Show();
        return 0;
    });
}

void zentrikToolkits_changeTranslucency::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        groupSelection = lookup.find<Group>("groupSelection", "Group");
        faceSelect = lookup.find<FaceCollector>("faceSelect", "FaceCollector");
        group = lookup.find<Group>("group", "Group");
        integer0 = lookup.find<IntegerBlock>("integer0", "Integer");
        lookup.reportMissing();
    });
}

void zentrikToolkits_changeTranslucency::dialogShown_cb() {}

// Reads the current selection and value at the moment of the call, so each update works on the
// dialog's present state.
int zentrikToolkits_changeTranslucency::applySelection() {
    return zentrikToolkits_changeTranslucencyFunctions(zentrik::requireBlock(faceSelect, "faceSelect").GetSelectedObjects(),
                                                       zentrik::requireBlock(integer0, "integer0").Value());
}

int zentrikToolkits_changeTranslucency::update_cb(UIBlock* block) {
    zentrik::guardCallback(theUI, [&] {
        // Only the face collector and the integer block trigger a change; any other block, or a
        // null block, does nothing. The return is 0 in every case.
        if (block != nullptr && (block == faceSelect || block == integer0)) applySelection();
    });
    return 0;
}

int zentrikToolkits_changeTranslucency::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] {
        // The result of applySelection is not passed on; a failure there has already been shown by
        // zentrikToolkits_changeTranslucencyFunctions.
        applySelection();
        return 0;
    });
}

int zentrikToolkits_changeTranslucency::ok_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

PropertyList* zentrikToolkits_changeTranslucency::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}

int zentrikToolkits_changeTranslucency::zentrikToolkits_changeTranslucencyFunctions(const std::vector<TaggedObject*>& objects,
                                                                                    int translucency) {
    try {
        // A separate undo mark per call, so each live change from update_cb can be undone on its
        // own.
        theSession->SetUndoMark(Session::MarkVisibilityVisible, "Change Face Translucency");
        std::unique_ptr<DisplayModification> modification(theSession->DisplayManager()->NewDisplayModification());
        // Only the given objects change, not all faces of their bodies or their owning parts. The
        // line width is set to one along with the translucency.
        modification->SetApplyToAllFaces(false);
        modification->SetApplyToOwningParts(false);
        modification->SetNewWidth(DisplayableObject::ObjectWidthOne);
        modification->SetNewTranslucency(translucency);
        modification->Apply(zentrik::displayTargets(objects));
        return 0;
    } catch (const std::exception& error) {
        zentrik::showBlockStylerError(theUI, error);
        return 1;
    }
}
