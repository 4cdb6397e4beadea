// Smart unite: of the selected bodies, every pair that touches (minimum distance exactly 0) is
// united, pair by pair in selection order, each by a boolean unite feature of its own.
#pragma once

#include <string>

#include "NXOpen/Body.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/BodyCollector.hxx"
#include "NXOpen/BlockStyler/DoubleBlock.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "common/Export.hpp"

class ZENTRIK_EXPORT zentrikToolKits_SmartUnite {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrikToolKits_SmartUnite();
    ~zentrikToolKits_SmartUnite();
    zentrikToolKits_SmartUnite(const zentrikToolKits_SmartUnite&) = delete;
    zentrikToolKits_SmartUnite& operator=(const zentrikToolKits_SmartUnite&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // Unites the tool body into the target body: 0 with the united body's tag in outputBodyTag, or 1
    // after a failure (outputBodyTag not written).
    int performUnit(NXOpen::Body* targetBody, NXOpen::Body* toolBody, tag_t* outputBodyTag);

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Group* group0 = nullptr;
    NXOpen::BlockStyler::BodyCollector* bodySelect0 = nullptr;
    NXOpen::BlockStyler::DoubleBlock* double0 = nullptr;
    NXOpen::Part* workPart = nullptr;

private:
    // The help context goes once for the one push, whether by an Apply or when the dialog closes.
    void popHelpContext();

    bool helpContextPushed_ = false;
};
