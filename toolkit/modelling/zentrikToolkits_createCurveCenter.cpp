/*
 * Creates a point at the centre of each selected arc, ellipse or hyperbola, or at the vertex of a
 * parabola. filter_cb admits only curves of those four kinds into the collector. Apply loops over
 * the selection and calls createCenterPoint for each curve, which reads the centre through
 * centreOf and creates the point. Each curve is handled on its own, so one curve's failure is
 * reported and the loop goes on.
 */
#include "toolkit/modelling/zentrikToolkits_createCurveCenter.hpp"

#include <string>

#include "common/DialogFrame.hpp"
#include "common/UfSession.hpp"
#include "toolkit/modelling/CurveEvaluator.hpp"
#include "uf/uf_curve.h"
#include "uf/uf_obj.h"
#include "uf/uf_ui.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

Session* zentrikToolkits_createCurveCenter::theSession = nullptr;
UI* zentrikToolkits_createCurveCenter::theUI = nullptr;

namespace {

// The centre member of the record of the curve's kind, asked in the order arc, ellipse, parabola,
// hyperbola: the centre of an arc, ellipse or hyperbola and the vertex of a parabola. The status
// of the record's query, or 1 when the curve is of none of the four kinds (kindFound false).
int centreOf(const zentrik::CurveEvaluator& evaluator, double centre[3], bool& kindFound) {
    // Set to true first so that each early return for a matched kind leaves it true; only the
    // fall-through case clears it.
    kindFound = true;
    // The centre is copied even when the query fails; the record was zero-initialised, so the
    // caller must check the status rather than the centre.
    auto copyCentre = [&](const double* from) {
        for (int i = 0; i < 3; ++i) centre[i] = from[i];
    };
    if (evaluator.isArc()) {
        UF_EVAL_arc_t arc{};
        const int status = UF_EVAL_ask_arc(evaluator.get(), &arc);
        copyCentre(arc.center);
        return status;
    }
    if (evaluator.isEllipse()) {
        UF_EVAL_ellipse_t ellipse{};
        const int status = UF_EVAL_ask_ellipse(evaluator.get(), &ellipse);
        copyCentre(ellipse.center);
        return status;
    }
    if (evaluator.isParabola()) {
        UF_EVAL_parabola_t parabola{};
        const int status = UF_EVAL_ask_parabola(evaluator.get(), &parabola);
        copyCentre(parabola.center);
        return status;
    }
    if (evaluator.isHyperbola()) {
        UF_EVAL_hyperbola_t hyperbola{};
        const int status = UF_EVAL_ask_hyperbola(evaluator.get(), &hyperbola);
        copyCentre(hyperbola.center);
        return status;
    }
    kindFound = false;
    return 1;
}

// How a message names the curve: its name when it has one, else its tag.
std::string curveLabel(tag_t curve) {
    // A curve with no readable name is shown by its tag number, for example tag 4711 becomes
    // "#4711".
    char name[UF_OBJ_NAME_BUFSIZE] = "";
    if (UF_OBJ_ask_name(curve, name) == 0) return std::string("\"") + name + "\"";
    return "#" + std::to_string(curve);
}

}  // namespace

zentrikToolkits_createCurveCenter::zentrikToolkits_createCurveCenter() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "zentrikToolkits_createCurveCenter.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &zentrikToolkits_createCurveCenter::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &zentrikToolkits_createCurveCenter::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &zentrikToolkits_createCurveCenter::update_cb));
    // This dialog also registers a selection filter, which keeps unsupported curve types out of
    // the collector.
    theDialog->AddFilterHandler(make_callback(this, &zentrikToolkits_createCurveCenter::filter_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrikToolkits_createCurveCenter::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrikToolkits_createCurveCenter::dialogShown_cb));
}

zentrikToolkits_createCurveCenter::~zentrikToolkits_createCurveCenter() {
    delete theDialog;
    theDialog = nullptr;
}

int zentrikToolkits_createCurveCenter::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

void zentrikToolkits_createCurveCenter::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        group0 = lookup.find<Group>("group0", "Group");
        edge_select0 = lookup.find<CurveCollector>("edge_select0", "CurveCollector");
        lookup.reportMissing();
    });
}

void zentrikToolkits_createCurveCenter::dialogShown_cb() {}

int zentrikToolkits_createCurveCenter::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] {
        const std::vector<TaggedObject*> curves = zentrik::requireBlock(edge_select0, "edge_select0").GetSelectedObjects();
        // An empty selection creates nothing and returns 0.
        if (curves.empty()) return 0;
        zentrik::UfSession ufSession;
        // Each curve's result is ignored, so one failing curve does not stop the points for the
        // rest.
        for (TaggedObject* curve : curves) createCenterPoint(curve->Tag());
        return 0;
    });
}

int zentrikToolkits_createCurveCenter::ok_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

int zentrikToolkits_createCurveCenter::update_cb(UIBlock* /*block*/) { return 0; }

// Returns 1 to accept a candidate and 0 to reject it; a new evaluator is built for each candidate
// tested.
int zentrikToolkits_createCurveCenter::filter_cb(UIBlock* /*block*/, TaggedObject* selectObject) {
    zentrik::UfSession ufSession;
    const zentrik::CurveEvaluator evaluator(selectObject->Tag());
    return evaluator.isArc() || evaluator.isEllipse() || evaluator.isParabola() || evaluator.isHyperbola() ? 1 : 0;
}

PropertyList* zentrikToolkits_createCurveCenter::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}

int zentrikToolkits_createCurveCenter::createCenterPoint(unsigned int curve) {
    return zentrik::guardCallback(theUI, 1, [&] {
        zentrik::UfSession ufSession;
        double centre[3] = {0.0, 0.0, 0.0};
        bool kindFound = false;
        int status = 0;
        {
            const zentrik::CurveEvaluator evaluator(curve);
            status = centreOf(evaluator, centre, kindFound);
        }
        // Reached only for curves outside the four kinds, which the filter normally rejects.
        if (!kindFound) {
            uc1601("没有找到符合要求的曲线", 1);
            return 1;
        }
        // A record the host could not read gives no centre: no point rather than one at the origin,
        // and the user is told which curve got none.
        if (status != 0) {
            const std::string message = "无法读取曲线 " + curveLabel(curve) + " 的数据，没有创建中心点";
            uc1601(message.c_str(), 1);
            return 1;
        }
        tag_t point = NULL_TAG;
        // The status of the point creation is returned, so a nonzero result also reaches apply_cb,
        // which ignores it; the new point's tag is not kept.
        return UF_CURVE_create_point(centre, &point);
    });
}
