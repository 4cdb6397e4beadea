// Split product: makes a new component part under the work part or a picked component and moves
// the selected body into it by a WAVE link, which may be kept, and the source body may be deleted.
#pragma once

#include <string>

#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Enumeration.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/IntegerBlock.hxx"
#include "NXOpen/BlockStyler/SelectObject.hxx"
#include "NXOpen/BlockStyler/StringBlock.hxx"
#include "NXOpen/BlockStyler/Toggle.hxx"
#include "common/Export.hpp"

class ZENTRIK_EXPORT zentrikToolKits_splitProduct {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrikToolKits_splitProduct();
    ~zentrikToolKits_splitProduct();
    zentrikToolKits_splitProduct(const zentrikToolKits_splitProduct&) = delete;
    zentrikToolKits_splitProduct& operator=(const zentrikToolKits_splitProduct&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // The whole operation: 1 when refused, else the status of the last procedural call recorded.
    int createNewComponent();

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Group* group = nullptr;
    NXOpen::BlockStyler::SelectObject* selectionObject = nullptr;
    NXOpen::BlockStyler::SelectObject* selectionParent = nullptr;
    NXOpen::BlockStyler::Group* groupNewComp = nullptr;
    NXOpen::BlockStyler::StringBlock* stringNewPartName = nullptr;
    NXOpen::BlockStyler::Enumeration* enumParentNode = nullptr;
    NXOpen::BlockStyler::Enumeration* LayerSetting = nullptr;
    NXOpen::BlockStyler::IntegerBlock* integerLayer = nullptr;
    NXOpen::BlockStyler::Enumeration* enumReferenceSet = nullptr;
    NXOpen::BlockStyler::StringBlock* stringReferenceSet = nullptr;
    NXOpen::BlockStyler::Toggle* toggleDeleteObjects = nullptr;
    NXOpen::BlockStyler::Toggle* toggleAssociate = nullptr;
    NXOpen::BlockStyler::Group* group1 = nullptr;
    NXOpen::BlockStyler::Enumeration* enumOrigin = nullptr;
};
