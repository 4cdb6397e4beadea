// Full arc and complement arc: the full circle of a selected arc, the arc that closes it to a circle,
// or both, with previews while the dialog is open, and the arc's sizes in an information box.
#pragma once

#include <string>

#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/CurveCollector.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/Toggle.hxx"
#include "common/Export.hpp"

class ZENTRIK_EXPORT zentrikToolKits_createFullArc {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    // What createFullArc makes of the arc.
    enum ArcKind { FullCircle = 1, ComplementArc = 2, ArcInformation = 3 };

    zentrikToolKits_createFullArc();
    ~zentrikToolKits_createFullArc();
    zentrikToolKits_createFullArc(const zentrikToolKits_createFullArc&) = delete;
    zentrikToolKits_createFullArc& operator=(const zentrikToolKits_createFullArc&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    int filter_cb(NXOpen::BlockStyler::UIBlock* block, NXOpen::TaggedObject* selectObject);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // Makes the full circle (1) or the complement (2) of the arc, keeping its matrix, centre and
    // radius, or shows its information box (3). 0 when done; otherwise the failing host status, or 1.
    // newArc (may be null) receives the new arc's tag, 0 when none was made.
    int createFullArc(unsigned int arc, int kind, unsigned int* newArc);
    // Deletes the previews and builds those the toggles ask for again.
    void updateArcCreate();

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Group* groupSelect = nullptr;
    NXOpen::BlockStyler::CurveCollector* edge_select = nullptr;
    NXOpen::BlockStyler::Group* group = nullptr;
    NXOpen::BlockStyler::Toggle* toggleInfor = nullptr;
    NXOpen::BlockStyler::Toggle* toggleFullArc = nullptr;
    NXOpen::BlockStyler::Toggle* toggleComplement = nullptr;

    // The previews in the part, 0 when there is none.
    unsigned int fullArcPreview = 0;
    unsigned int complementPreview = 0;

private:
    void deletePreviews();
    // The first selected arc's tag, 0 when nothing is selected.
    unsigned int firstSelectedArc() const;
};
