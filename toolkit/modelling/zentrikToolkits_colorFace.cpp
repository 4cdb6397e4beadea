/*
 * Gives the selected faces the colour chosen in the picker when Apply or OK is pressed. apply_cb
 * reads the selected objects and the picker's integer values from the blocks' property lists. It
 * uses the first value as the new colour in a display modification, which is applied only to the
 * selection's display targets and not to whole bodies or owning parts. initialize_cb must have
 * found the blocks first; block changes do nothing.
 */
#include "toolkit/modelling/zentrikToolkits_colorFace.hpp"

#include <memory>
#include <stdexcept>
#include <vector>

#include "NXOpen/DisplayModification.hxx"
#include "NXOpen/BlockStyler/PropertyList.hxx"
#include "common/DialogFrame.hpp"
#include "toolkit/modelling/DisplayTargets.hpp"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

Session* zentrikToolkits_colorFace::theSession = nullptr;
UI* zentrikToolkits_colorFace::theUI = nullptr;

zentrikToolkits_colorFace::zentrikToolkits_colorFace() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "zentrikToolkits_colorFace.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &zentrikToolkits_colorFace::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &zentrikToolkits_colorFace::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &zentrikToolkits_colorFace::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrikToolkits_colorFace::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrikToolkits_colorFace::dialogShown_cb));
}

zentrikToolkits_colorFace::~zentrikToolkits_colorFace() {
    delete theDialog;
    theDialog = nullptr;
}

int zentrikToolkits_colorFace::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

void zentrikToolkits_colorFace::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        group0 = lookup.find<Group>("group0", "Group");
        face_select0 = lookup.find<FaceCollector>("face_select0", "FaceCollector");
        colorPicker0 = lookup.find<ObjectColorPicker>("colorPicker0", "ObjectColorPicker");
        lookup.reportMissing();
    });
}

void zentrikToolkits_colorFace::dialogShown_cb() {}

int zentrikToolkits_colorFace::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] {
        // Both property lists are held by unique_ptr and released when apply_cb returns; the
        // objects and values read from them are copies in vectors.
        const std::unique_ptr<PropertyList> faceProperties(zentrik::requireBlock(face_select0, "face_select0").GetProperties());
        const std::vector<TaggedObject*> objects = faceProperties->GetTaggedObjectVector("SelectedObjects");
        const std::unique_ptr<PropertyList> colorProperties(zentrik::requireBlock(colorPicker0, "colorPicker0").GetProperties());
        const std::vector<int> colors = colorProperties->GetIntegerVector("Value");
        // The picker's first entry is the colour; a picker without one has nothing to give.
        if (colors.empty()) throw std::runtime_error("No colour is picked");
        std::unique_ptr<DisplayModification> modification(theSession->DisplayManager()->NewDisplayModification());
        modification->SetApplyToAllFaces(false);
        modification->SetApplyToOwningParts(false);
        modification->SetNewColor(colors.front());
        // The selected objects are converted to display targets before the colour is applied; an
        // empty selection still gets an Apply call.
        modification->Apply(zentrik::displayTargets(objects));
        return 0;
    });
}

int zentrikToolkits_colorFace::ok_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

// Picking a face or a colour changes nothing until Apply or OK.
int zentrikToolkits_colorFace::update_cb(UIBlock* /*block*/) { return 0; }

PropertyList* zentrikToolkits_colorFace::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}
