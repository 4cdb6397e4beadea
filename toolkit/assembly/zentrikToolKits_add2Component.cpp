#include "toolkit/assembly/zentrikToolKits_add2Component.hpp"

#include <memory>
#include <vector>

#include "NXOpen/Assemblies/Component.hxx"
#include "common/DialogFrame.hpp"
#include "common/UfSession.hpp"
#include "toolkit/assembly/BodyTransfer.hpp"
#include "uf/uf_assem.h"
#include "uf/uf_object_types.h"
#include "uf/uf_ui.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

Session* zentrikToolKits_add2Component::theSession = nullptr;
UI* zentrikToolKits_add2Component::theUI = nullptr;

namespace {

constexpr const char* kNoComponent = "请选择要加入实体的组件！";
constexpr const char* kNoBody = "请选择要加入组件的实体！";
constexpr const char* kComponentNotLoaded = "所选组件没有加载！";

int refuse(const char* message) {
    uc1601(message, 1);
    return 1;
}

TaggedObject* firstSelected(SelectObject* block, const char* blockId) {
    const std::unique_ptr<PropertyList> properties(zentrik::requireBlock(block, blockId).GetProperties());
    const std::vector<TaggedObject*> selected = properties->GetTaggedObjectVector("SelectedObjects");
    return selected.empty() ? nullptr : selected.front();
}

}  // namespace

zentrikToolKits_add2Component::zentrikToolKits_add2Component() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "zentrikToolKits_add2Component.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &zentrikToolKits_add2Component::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &zentrikToolKits_add2Component::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &zentrikToolKits_add2Component::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrikToolKits_add2Component::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrikToolKits_add2Component::dialogShown_cb));
}

zentrikToolKits_add2Component::~zentrikToolKits_add2Component() {
    delete theDialog;
    theDialog = nullptr;
}

int zentrikToolKits_add2Component::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

void zentrikToolKits_add2Component::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        group = lookup.find<Group>("group", "Group");
        selectionObject = lookup.find<SelectObject>("selectionObject", "SelectObject");
        selectionParent = lookup.find<SelectObject>("selectionParent", "SelectObject");
        group1 = lookup.find<Group>("group1", "Group");
        toggleAssociate = lookup.find<Toggle>("toggleAssociate", "Toggle");
        toggleDeleteObjects = lookup.find<Toggle>("toggleDeleteObjects", "Toggle");
        lookup.reportMissing();
    });
}

void zentrikToolKits_add2Component::dialogShown_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::requireBlock(selectionObject, "selectionObject").AddFilter(UF_solid_type, 0, 0);
        zentrik::requireBlock(selectionParent, "selectionParent").AddFilter(UF_component_type, 0, 0);
        zentrik::requireBlock(toggleAssociate, "toggleAssociate").SetValue(false);
        zentrik::requireBlock(toggleDeleteObjects, "toggleDeleteObjects").SetValue(true);
    });
}

int zentrikToolKits_add2Component::update_cb(UIBlock* block) {
    return zentrik::guardCallback(theUI, 0, [&] {
        if (block == toggleAssociate) {
            if (toggleAssociate->Value()) zentrik::requireBlock(toggleDeleteObjects, "toggleDeleteObjects").SetValue(false);
        } else if (block == toggleDeleteObjects) {
            if (toggleDeleteObjects->Value()) zentrik::requireBlock(toggleAssociate, "toggleAssociate").SetValue(false);
        }
        return 0;
    });
}

int zentrikToolKits_add2Component::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return addBody(); });
}

int zentrikToolKits_add2Component::ok_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

PropertyList* zentrikToolKits_add2Component::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}

int zentrikToolKits_add2Component::addBody() {
    zentrik::UfSession uf;
    TaggedObject* body = firstSelected(selectionObject, "selectionObject");
    auto* component = dynamic_cast<Assemblies::Component*>(firstSelected(selectionParent, "selectionParent"));
    // Both selections are needed: nothing is linked without a body and a component to take it.
    if (component == nullptr) return refuse(kNoComponent);
    if (body == nullptr) return refuse(kNoBody);
    const tag_t target = UF_ASSEM_ask_prototype_of_occ(component->Tag());
    if (target == NULL_TAG) return refuse(kComponentNotLoaded);

    const zentrik::WorkPartRestore restore(UF_ASSEM_ask_work_part());
    int recorded = UF_ASSEM_set_work_part(target);
    zentrik::BodyTransfer transfer;
    transfer.selected = body->Tag();
    transfer.targetPart = target;
    transfer.targetComponent = component->Tag();
    transfer.associate = zentrik::requireBlock(toggleAssociate, "toggleAssociate").Value();
    transfer.deleteSource = zentrik::requireBlock(toggleDeleteObjects, "toggleDeleteObjects").Value();
    recorded = zentrik::transferBody(transfer);
    return recorded;
}
