/*
 * Creates a new component part in the folder of its parent part and can move one selected solid
 * body into it. The constructor loads the dialog layout and registers the callbacks. initialize_cb
 * finds the blocks, dialogShown_cb sets the selection filters and starting values, and update_cb
 * keeps dependent fields shown or hidden and the two toggles from both being on. apply_cb and
 * ok_cb both run createNewComponent. That method finds the parent, checks the name and target
 * path, commits a CreateNewComponentBuilder under an undo mark, then passes the body to
 * transferBody with the new part as the work part.
 */
#include "toolkit/assembly/zentrikToolKits_splitProduct.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "NXOpen/FileNew.hxx"
#include "NXOpen/NXObjectManager.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Assemblies/Component.hxx"
#include "NXOpen/Assemblies/CreateNewComponentBuilder.hxx"
#include "common/DialogFrame.hpp"
#include "common/OwnedBuilder.hpp"
#include "common/OwnedUndoMark.hpp"
#include "common/UfSession.hpp"
#include "toolkit/assembly/BodyTransfer.hpp"
#include "toolkit/assembly/FileNameText.hpp"
#include "uf/uf_assem.h"
#include "uf/uf_cfi.h"
#include "uf/uf_object_types.h"
#include "uf/uf_ui.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

// Static pointers shared by all instances; each constructor sets them again.
Session* zentrikToolKits_splitProduct::theSession = nullptr;
UI* zentrikToolKits_splitProduct::theUI = nullptr;

namespace {

// Name of the invisible undo mark that createNewComponent sets before it builds the component.
constexpr const char* kUndoMark = "New Component File";
constexpr const char* kNoName = "部件名不能为空";
constexpr const char* kNoBody = "没有选择对象，只创建空装配节点";
constexpr const char* kParentNotLoaded = "所选父组件没有加载！";
constexpr const char* kNameNotAFileName =
    "部件名会成为文件名：不能是“.”或“..”，不能含有 \\ / : * ? \" < > | 或控制字符，首尾也不能是空格或点，也不能是设备名（con、prn、aux、nul、com1–com9、lpt1–lpt9）！";
constexpr const char* kPathTooLong = "新部件的文件路径太长！";
// Template settings that createNewComponent passes to FileNew for every new part.
constexpr const char* kApplicationName = "ModelTemplate";
constexpr int kMillimetres = 1;

// Shows the message in a host message box and returns 1. That is the status createNewComponent
// answers for any refusal, so callers write recorded = refuse(...).
int refuse(const std::string& message) {
    uc1601(message.c_str(), 1);
    return 1;
}

// The first selected object of a selection block; null when none is selected.
TaggedObject* firstSelected(SelectObject* block, const char* blockId) {
    // The property list is freed when this returns. Only the front of the selection is used, and
    // any further selected objects are ignored.
    const std::unique_ptr<PropertyList> properties(zentrik::requireBlock(block, blockId).GetProperties());
    const std::vector<TaggedObject*> selected = properties->GetTaggedObjectVector("SelectedObjects");
    return selected.empty() ? nullptr : selected.front();
}

// Whether the host finds a file at path; a failed query counts as found, so nothing is overwritten.
bool fileMayExist(const std::string& path) {
    // If the query fails, its nonzero return is enough to answer true. Only a successful call that
    // sets missing to nonzero (e.g. returns 0 with missing 1) yields false.
    int missing = 0;
    return UF_CFI_ask_file_exist(path.c_str(), &missing) != 0 || missing == 0;
}

}  // namespace

// Creates the dialog from the layout file and registers five handlers. The dialog is owned by this
// object and deleted in the destructor.
zentrikToolKits_splitProduct::zentrikToolKits_splitProduct() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "zentrikToolKits_splitProduct.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &zentrikToolKits_splitProduct::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &zentrikToolKits_splitProduct::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &zentrikToolKits_splitProduct::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrikToolKits_splitProduct::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrikToolKits_splitProduct::dialogShown_cb));
}

zentrikToolKits_splitProduct::~zentrikToolKits_splitProduct() {
    delete theDialog;
    theDialog = nullptr;
}

// Exceptions from Show are caught by guardCallback; the result is always 0.
int zentrikToolKits_splitProduct::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

void zentrikToolKits_splitProduct::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        group = lookup.find<Group>("group", "Group");
        selectionObject = lookup.find<SelectObject>("selectionObject", "SelectObject");
        selectionParent = lookup.find<SelectObject>("selectionParent", "SelectObject");
        groupNewComp = lookup.find<Group>("groupNewComp", "Group");
        stringNewPartName = lookup.find<StringBlock>("stringNewPartName", "String");
        enumParentNode = lookup.find<Enumeration>("enumParentNode", "Enumeration");
        LayerSetting = lookup.find<Enumeration>("LayerSetting", "Enumeration");
        integerLayer = lookup.find<IntegerBlock>("integerLayer", "Integer");
        enumReferenceSet = lookup.find<Enumeration>("enumReferenceSet", "Enumeration");
        stringReferenceSet = lookup.find<StringBlock>("stringReferenceSet", "String");
        toggleDeleteObjects = lookup.find<Toggle>("toggleDeleteObjects", "Toggle");
        toggleAssociate = lookup.find<Toggle>("toggleAssociate", "Toggle");
        group1 = lookup.find<Group>("group1", "Group");
        enumOrigin = lookup.find<Enumeration>("enumOrigin", "Enumeration");
        lookup.reportMissing();
    });
}

void zentrikToolKits_splitProduct::dialogShown_cb() {
    zentrik::guardCallback(theUI, [&] {
        // Restricts selectionObject to solids and selectionParent to components, which matches the
        // Component cast in createNewComponent. Delete starts on and associate starts off, the
        // same state update_cb keeps.
        zentrik::requireBlock(selectionObject, "selectionObject").AddFilter(UF_solid_type, 0, 0);
        zentrik::requireBlock(selectionParent, "selectionParent").AddFilter(UF_component_type, 0, 0);
        zentrik::requireBlock(toggleAssociate, "toggleAssociate").SetValue(false);
        zentrik::requireBlock(toggleDeleteObjects, "toggleDeleteObjects").SetValue(true);
        // Value 2 is the branch in createNewComponent that reads the reference-set name and the
        // layer number. These fields are shown only then.
        zentrik::requireBlock(stringReferenceSet, "stringReferenceSet")
            .SetShow(zentrik::requireBlock(enumReferenceSet, "enumReferenceSet").Value() == 2);
        zentrik::requireBlock(integerLayer, "integerLayer").SetShow(zentrik::requireBlock(LayerSetting, "LayerSetting").Value() == 2);
    });
}

int zentrikToolKits_splitProduct::update_cb(UIBlock* block) {
    return zentrik::guardCallback(theUI, 0, [&] {
        // Always answers 0. Turning either toggle on turns the other off; turning one off changes
        // nothing, so both may end up off.
        if (block == LayerSetting) {
            zentrik::requireBlock(integerLayer, "integerLayer").SetShow(LayerSetting->Value() == 2);
        } else if (block == enumReferenceSet) {
            zentrik::requireBlock(stringReferenceSet, "stringReferenceSet").SetShow(enumReferenceSet->Value() == 2);
        } else if (block == toggleDeleteObjects) {
            if (toggleDeleteObjects->Value()) zentrik::requireBlock(toggleAssociate, "toggleAssociate").SetValue(false);
        } else if (block == toggleAssociate) {
            if (toggleAssociate->Value()) zentrik::requireBlock(toggleDeleteObjects, "toggleDeleteObjects").SetValue(false);
        }
        return 0;
    });
}

// Answers createNewComponent's status, or 1 when guardCallback catches an exception.
int zentrikToolKits_splitProduct::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] {
        zentrik::UfSession uf;
        return createNewComponent();
    });
}

// OK runs the same work as Apply, so both buttons create the component.
int zentrikToolKits_splitProduct::ok_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

PropertyList* zentrikToolKits_splitProduct::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}

// recorded holds the status of the latest call that set it. This value is what the method returns,
// including after a caught exception.
int zentrikToolKits_splitProduct::createNewComponent() {
    int recorded = 0;
    zentrik::UfSession uf;
    // Read before any work part change so that WorkPartRestore gets the user's own work part.
    const tag_t remembered = UF_ASSEM_ask_work_part();
    // The work part the user had comes back however the operation ends.
    const zentrik::WorkPartRestore restore(remembered);
    zentrik::guardCallback(theUI, [&] {
        // With no component picked, the parent is the current work part. A picked component whose
        // prototype is null has no loaded part, so the attempt is refused.
        tag_t parent = remembered;
        auto* pickedParent = dynamic_cast<Assemblies::Component*>(firstSelected(selectionParent, "selectionParent"));
        if (pickedParent != nullptr) {
            parent = UF_ASSEM_ask_prototype_of_occ(pickedParent->Tag());
            if (parent == NULL_TAG) {
                recorded = refuse(kParentNotLoaded);
                return;
            }
            // The picked component's part becomes the work part before the builder runs; this
            // call's status is recorded.
            recorded = UF_ASSEM_set_work_part(parent);
        }
        // A parent tag that is not a Part throws. guardCallback catches the throw, and the method
        // then returns whatever recorded held.
        auto* parentPart = dynamic_cast<Part*>(NXObjectManager::Get(parent));
        if (parentPart == nullptr) throw std::runtime_error("The parent of the new component is not an open part");

        // Every refusal or failure below but the empty name takes the mark away again with the rest of
        // the attempt.
        zentrik::OwnedUndoMark mark(theSession, Session::MarkVisibilityInvisible, kUndoMark);
        std::vector<char> folder(MAX_FSPEC_BUFSIZE, '\0');
        std::vector<char> parentName(MAX_FSPEC_BUFSIZE, '\0');
        // Splits the parent's full path into its folder and file name. The new file is placed in
        // that folder.
        recorded = uc4576(parentPart->FullPath().GetUTF8Text(), UF_CFI_PART_FILE_TYPE, folder.data(), parentName.data());

        const NXString newName = zentrik::requireBlock(stringNewPartName, "stringNewPartName").Value();
        const std::string name = newName.GetUTF8Text();
        if (name.empty()) {
            // No name typed leaves the mark where it is, as this command always has: the undo list
            // shows where the attempt began.
            mark.keep();
            recorded = refuse(kNoName);
            return;
        }
        // The name becomes the new file's name in the parent's folder: a name that would put it
        // elsewhere, or that a file system alters, is refused before anything is made.
        if (!zentrik::isPlainFileName(name)) {
            recorded = refuse(kNameNotAFileName);
            return;
        }
        std::vector<char> newFileSpec(MAX_FSPEC_BUFSIZE, '\0');
        // Joins the parent's folder, part file type and typed name into one file spec. Any nonzero
        // status is reported to the user as a path that is too long.
        if (uc4575(folder.data(), UF_CFI_PART_FILE_TYPE, name.c_str(), newFileSpec.data()) != 0) {
            recorded = refuse(kPathTooLong);
            return;
        }
        const std::string newFile = newFileSpec.data();
        // A refusal here also covers the case where the existence query itself failed.
        if (fileMayExist(newFile)) {
            recorded = refuse("部件文件已经存在，不会覆盖，请换一个部件名：" + newFile);
            return;
        }

        // The FileNew builder is owned here until release() hands it to the component builder.
        zentrik::OwnedBuilder<FileNew> fileNew(theSession->Parts()->FileNew());
        fileNew->SetTemplateFileName(FileNew::kPlainMetricTemplate);
        fileNew->SetApplicationName(kApplicationName);
        fileNew->SetUnits(kMillimetres);
        fileNew->SetRelationType("");
        fileNew->SetUsesMasterModel("No");
        fileNew->SetTemplateType(FileNew::TemplateTypeItem);
        fileNew->SetNewFileName(NXString(newFile, NXString::ModeUTF8));
        fileNew->SetMasterFileName("");
        fileNew->SetUseBlankTemplate(false);
        // The new part is only attached as a component and is not made the displayed part.
        fileNew->SetMakeDisplayedPart(false);

        Assemblies::Component* newComponent = nullptr;
        {
            const zentrik::OwnedBuilder<Assemblies::CreateNewComponentBuilder> builder(
                parentPart->AssemblyManager()->CreateNewComponentBuilder());
            builder->SetNewComponentName(newName);
            // Index 0 gives the model reference set, 1 the entire part, and any other value a
            // named set taken from stringReferenceSet.
            const int referenceSet = zentrik::requireBlock(enumReferenceSet, "enumReferenceSet").Value();
            if (referenceSet == 0) {
                builder->SetReferenceSet(Assemblies::CreateNewComponentBuilder::ComponentReferenceSetTypeModel);
            } else if (referenceSet == 1) {
                builder->SetReferenceSet(Assemblies::CreateNewComponentBuilder::ComponentReferenceSetTypeEntirePartOnly);
            } else {
                builder->SetReferenceSet(Assemblies::CreateNewComponentBuilder::ComponentReferenceSetTypeOther);
                builder->SetReferenceSetName(zentrik::requireBlock(stringReferenceSet, "stringReferenceSet").Value());
            }
            // Index 0 keeps the original layer, 1 uses the work layer, and any other value uses
            // the number in integerLayer.
            const int layer = zentrik::requireBlock(LayerSetting, "LayerSetting").Value();
            if (layer == 0) {
                builder->SetLayerOption(Assemblies::CreateNewComponentBuilder::ComponentLayerOptionTypeOriginal);
            } else if (layer == 1) {
                builder->SetLayerOption(Assemblies::CreateNewComponentBuilder::ComponentLayerOptionTypeWork);
            } else {
                builder->SetLayerOption(Assemblies::CreateNewComponentBuilder::ComponentLayerOptionTypeAsSpecified);
                builder->SetLayerNumber(zentrik::requireBlock(integerLayer, "integerLayer").Value());
            }
            // enumOrigin 0 places the component at the absolute origin; any other value places it
            // at the WCS.
            builder->SetComponentOrigin(zentrik::requireBlock(enumOrigin, "enumOrigin").Value() == 0
                                            ? Assemblies::CreateNewComponentBuilder::ComponentOriginTypeAbsolute
                                            : Assemblies::CreateNewComponentBuilder::ComponentOriginTypeWcs);
            builder->SetDefiningObjectsAdded(true);
            // After release, fileNew no longer deletes the builder; the component builder holds it
            // from here on. The builder itself is freed when this block closes, after Commit.
            builder->SetNewFile(fileNew.release());
            newComponent = dynamic_cast<Assemblies::Component*>(builder->Commit());
        }
        mark.remove();
        // A Commit result that is null or not a component is reported by throwing.
        if (newComponent == nullptr) throw std::runtime_error("The new component was not made");

        TaggedObject* body = firstSelected(selectionObject, "selectionObject");
        Toggle& associate = zentrik::requireBlock(toggleAssociate, "toggleAssociate");
        Toggle& deleteObjects = zentrik::requireBlock(toggleDeleteObjects, "toggleDeleteObjects");
        // With no body selected, the empty component stays in the assembly and both toggles are
        // hidden. recorded keeps its last status.
        if (body == nullptr) {
            associate.SetShow(false);
            deleteObjects.SetShow(false);
            uc1601(kNoBody, 1);
            return;
        }
        // With a body selected, associate stays visible while delete is hidden, and both values
        // are read from the toggles.
        associate.SetShow(true);
        deleteObjects.SetShow(false);

        // The new part is made the work part before the body is moved into it.
        const tag_t newPart = UF_ASSEM_ask_prototype_of_occ(newComponent->Tag());
        recorded = UF_ASSEM_set_work_part(newPart);
        // Where the new component shows in the displayed assembly: under the picked parent there.
        tag_t shownComponent = newComponent->Tag();
        // When a parent component was picked, a child of it whose prototype is the new part
        // replaces the builder's occurrence. If several children match, the last one wins.
        if (pickedParent != nullptr) {
            for (Assemblies::Component* child : pickedParent->GetChildren())
                if (UF_ASSEM_ask_prototype_of_occ(child->Tag()) == newPart) shownComponent = child->Tag();
        }
        // transferBody's status becomes the method's result.
        zentrik::BodyTransfer transfer;
        transfer.selected = body->Tag();
        transfer.targetPart = newPart;
        transfer.targetComponent = shownComponent;
        transfer.associate = associate.Value();
        transfer.deleteSource = deleteObjects.Value();
        recorded = zentrik::transferBody(transfer);
    });
    return recorded;
}
