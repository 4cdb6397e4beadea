#include "toolkit/modelling/zentrikToolKits_createFullArc.hpp"

#include <optional>
#include <vector>

#include "common/DialogFrame.hpp"
#include "common/FormattedText.hpp"
#include "common/UfSession.hpp"
#include "toolkit/modelling/CurveEvaluator.hpp"
#include "uf/uf_curve.h"
#include "uf/uf_modl.h"
#include "uf/uf_obj.h"
#include "uf/uf_ui.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

Session* zentrikToolKits_createFullArc::theSession = nullptr;
UI* zentrikToolKits_createFullArc::theUI = nullptr;

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kDegreesPerRadian = 57.29577951308235;
constexpr int kPreviewColor = 103;
// An arc that spans 2π less than this is taken to be a full circle: it has no complement.
constexpr double kFullTurnTolerance = 1e-9;

bool isOn(const Toggle* toggle, const char* blockId) { return zentrik::requireBlock(toggle, blockId).Value(); }

constexpr const char* kArcDataFailedMessage = "Get Arc Data failed!";
constexpr const char* kNoComplementMessage = "The selected arc is a full circle: it has no complement arc!";

bool spansFullTurn(const UF_CURVE_arc_t& arc) { return arc.end_angle - arc.start_angle >= kTwoPi - kFullTurnTolerance; }

// Whether the arc is a full circle; nothing when its data cannot be read.
std::optional<bool> isFullCircle(unsigned int arc) {
    UF_CURVE_arc_t data{};
    if (UF_CURVE_ask_arc_data(arc, &data) != 0) return std::nullopt;
    return spansFullTurn(data);
}

void showArcInformation(UI* ui, const UF_CURVE_arc_t& arc) {
    const std::string text = zentrik::formatText(
        "半 径 = %9f\n直 径 = %9f\n增量角 = %9f\n起始角 = %9f\n终止角 = %9f\n", arc.radius, 2.0 * arc.radius,
        (arc.end_angle - arc.start_angle) * kDegreesPerRadian, arc.start_angle * kDegreesPerRadian,
        arc.end_angle * kDegreesPerRadian);
    ui->NXMessageBox()->Show("选择的圆弧边界信息", NXMessageBox::DialogTypeInformation, text);
}

}  // namespace

zentrikToolKits_createFullArc::zentrikToolKits_createFullArc() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "zentrikToolKits_createFullArc.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &zentrikToolKits_createFullArc::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &zentrikToolKits_createFullArc::ok_cb));
    theDialog->AddFilterHandler(make_callback(this, &zentrikToolKits_createFullArc::filter_cb));
    theDialog->AddUpdateHandler(make_callback(this, &zentrikToolKits_createFullArc::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrikToolKits_createFullArc::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrikToolKits_createFullArc::dialogShown_cb));
}

zentrikToolKits_createFullArc::~zentrikToolKits_createFullArc() {
    delete theDialog;
    theDialog = nullptr;
}

int zentrikToolKits_createFullArc::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

void zentrikToolKits_createFullArc::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        groupSelect = lookup.find<Group>("groupSelect", "Group");
        edge_select = lookup.find<CurveCollector>("edge_select", "CurveCollector");
        group = lookup.find<Group>("group", "Group");
        toggleInfor = lookup.find<Toggle>("toggleInfor", "Toggle");
        toggleFullArc = lookup.find<Toggle>("toggleFullArc", "Toggle");
        toggleComplement = lookup.find<Toggle>("toggleComplement", "Toggle");
        lookup.reportMissing();
    });
}

void zentrikToolKits_createFullArc::dialogShown_cb() {}

int zentrikToolKits_createFullArc::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] {
        zentrik::UfSession ufSession;
        const bool full = isOn(toggleFullArc, "toggleFullArc");
        const bool complement = isOn(toggleComplement, "toggleComplement");
        if (!full && !complement && !isOn(toggleInfor, "toggleInfor")) {
            uc1601("Please select one option to use the function!", 1);
            return 1;
        }
        deletePreviews();
        const unsigned int arc = firstSelectedArc();
        if (arc == 0) return 0;
        // Every requested arc is checked before any is made: a refused one would otherwise leave the
        // others made, and the next OK would make them a second time.
        if (full || complement) {
            const std::optional<bool> fullCircle = isFullCircle(arc);
            if (!fullCircle) {
                for (bool asked : {full, complement})
                    if (asked) uc1601(kArcDataFailedMessage, 1);
                return 1;
            }
            if (complement && *fullCircle) {
                uc1601(kNoComplementMessage, 1);
                return 1;
            }
        }
        // Every requested arc counts: one that could not be made keeps the dialog open.
        bool failed = false;
        unsigned int made = 0;
        if (full) failed = createFullArc(arc, FullCircle, &made) != 0 || failed;
        if (complement) failed = createFullArc(arc, ComplementArc, &made) != 0 || failed;
        return failed ? 1 : 0;
    });
}

int zentrikToolKits_createFullArc::ok_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

int zentrikToolKits_createFullArc::update_cb(UIBlock* block) {
    return zentrik::guardCallback(theUI, 0, [&] {
        if (block == edge_select || block == toggleInfor || block == toggleFullArc || block == toggleComplement)
            updateArcCreate();
        return 0;
    });
}

int zentrikToolKits_createFullArc::filter_cb(UIBlock* /*block*/, TaggedObject* selectObject) {
    zentrik::UfSession ufSession;
    return zentrik::CurveEvaluator(selectObject->Tag()).isArc() ? 1 : 0;
}

PropertyList* zentrikToolKits_createFullArc::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}

int zentrikToolKits_createFullArc::createFullArc(unsigned int arc, int kind, unsigned int* newArc) {
    if (newArc != nullptr) *newArc = 0;
    return zentrik::guardCallback(theUI, 1, [&] {
        zentrik::UfSession ufSession;
        UF_CURVE_arc_t data{};
        if (UF_CURVE_ask_arc_data(arc, &data) != 0) {
            uc1601(kArcDataFailedMessage, 1);
            return 1;
        }
        switch (kind) {
            case FullCircle:
                data.start_angle = 0.0;
                data.end_angle = kTwoPi;
                break;
            case ComplementArc: {
                // A full circle leaves nothing to close: no empty arc is made.
                if (spansFullTurn(data)) {
                    uc1601(kNoComplementMessage, 1);
                    return 1;
                }
                const double start = data.start_angle;
                data.start_angle = data.end_angle;
                data.end_angle = start + kTwoPi;
                break;
            }
            case ArcInformation:
                showArcInformation(theUI, data);
                return 0;
            default:
                return 1;
        }
        tag_t made = NULL_TAG;
        const int status = UF_CURVE_create_arc(&data, &made);
        if (newArc != nullptr) *newArc = status == 0 ? made : 0;
        return status;
    });
}

void zentrikToolKits_createFullArc::updateArcCreate() {
    zentrik::UfSession ufSession;
    deletePreviews();
    const unsigned int arc = firstSelectedArc();
    if (arc == 0) return;
    if (isOn(toggleFullArc, "toggleFullArc")) {
        createFullArc(arc, FullCircle, &fullArcPreview);
        if (fullArcPreview != 0) UF_OBJ_set_color(fullArcPreview, kPreviewColor);
    }
    // A full circle has no complement to preview; Apply says so, once, when the user asks for it.
    if (isOn(toggleComplement, "toggleComplement") && isFullCircle(arc) != std::optional<bool>(true)) {
        createFullArc(arc, ComplementArc, &complementPreview);
        if (complementPreview != 0) UF_OBJ_set_color(complementPreview, kPreviewColor);
    }
    if (isOn(toggleInfor, "toggleInfor")) {
        unsigned int none = 0;
        createFullArc(arc, ArcInformation, &none);
    }
}

void zentrikToolKits_createFullArc::deletePreviews() {
    for (unsigned int* preview : {&fullArcPreview, &complementPreview}) {
        if (*preview == 0) continue;
        // A preview the user deleted himself is gone already; either way it is no longer ours.
        if (UF_OBJ_delete_object(*preview) == 0) UF_MODL_update();
        *preview = 0;
    }
}

unsigned int zentrikToolKits_createFullArc::firstSelectedArc() const {
    const std::vector<TaggedObject*> selected = zentrik::requireBlock(edge_select, "edge_select").GetSelectedObjects();
    return selected.empty() ? 0 : selected.front()->Tag();
}
