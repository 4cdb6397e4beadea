/*
 * Draws two straight lines across a selected face, one along the WCS X direction and one along the
 * WCS Y direction. Apply takes the first selected object, requires it to be a Face and passes it
 * to createPlanarCenterLines. That method reads the face's point, direction and box, measures the
 * face's extent in WCS coordinates, and calls createLine once per direction. Each line lies on a
 * new plane through the face's point and starts at a new point there. The block pointers are
 * filled by initialize_cb, so the dialog must be initialised before Apply or OK reads them.
 */
#include "toolkit/modelling/zentrikToolKits_faceCenterLine.hpp"

#include <stdexcept>
#include <vector>

#include "NXOpen/Features/AssociativeLineBuilder.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/PlaneCollection.hxx"
#include "NXOpen/PointCollection.hxx"
#include "common/DialogFrame.hpp"
#include "common/FormattedText.hpp"
#include "common/OwnedBuilder.hpp"
#include "common/UfSession.hpp"
#include "uf/uf_csys.h"
#include "uf/uf_modl.h"
#include "uf/uf_ui.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

// Shared by every instance and set again by each constructor, so they hold the session and UI of
// the most recently built dialog.
Session* zentrikToolKits_faceCenterLine::theSession = nullptr;
UI* zentrikToolKits_faceCenterLine::theUI = nullptr;

namespace {
// A procedural call that failed ends the lines with the host's status.
void require(int status, const char* call) {
    // Any nonzero status becomes a std::runtime_error naming the call and the status.
    // createPlanarCenterLines catches it and shows it, so the remaining steps are skipped.
    if (status != 0) throw std::runtime_error(zentrik::formatText("%s failed with status %d", call, status));
}
}  // namespace

// Each handler is bound to this object, so the object must live as long as the dialog it creates
// and later deletes.
zentrikToolKits_faceCenterLine::zentrikToolKits_faceCenterLine() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "zentrikToolKits_faceCenterLine.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &zentrikToolKits_faceCenterLine::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &zentrikToolKits_faceCenterLine::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &zentrikToolKits_faceCenterLine::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrikToolKits_faceCenterLine::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrikToolKits_faceCenterLine::dialogShown_cb));
}

zentrikToolKits_faceCenterLine::~zentrikToolKits_faceCenterLine() {
    delete theDialog;
    theDialog = nullptr;
}

// Returns 0 whatever happens; anything thrown while showing is left to guardCallback.
int zentrikToolKits_faceCenterLine::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

// Each block is found by its id and type name. Any pointer the lookup cannot fill stays null, and
// later code reaches the blocks through requireBlock.
void zentrikToolKits_faceCenterLine::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        group0 = lookup.find<Group>("group0", "Group");
        face_select0 = lookup.find<FaceCollector>("face_select0", "FaceCollector");
        group = lookup.find<Group>("group", "Group");
        lineColorFontWidth0 = lookup.find<LineColorFontWidth>("lineColorFontWidth0", "LineColorFontWidth");
        doubleExtension = lookup.find<DoubleBlock>("doubleExtension", "Double");
        lookup.reportMissing();
    });
}

void zentrikToolKits_faceCenterLine::dialogShown_cb() {}

// Only the first selected object is used; further selections are ignored. A first object that is
// not a Face throws, and the guard reports it.
int zentrikToolKits_faceCenterLine::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] {
        const std::vector<TaggedObject*> selected = zentrik::requireBlock(face_select0, "face_select0").GetSelectedObjects();
        // Without a face there is nothing to draw on: the dialog stays open.
        if (selected.empty()) return 1;
        auto* face = dynamic_cast<Face*>(selected.front());
        if (face == nullptr) throw std::runtime_error("The selected object is not a face");
        return createPlanarCenterLines(face);
    });
}

// OK does exactly the work of Apply and returns its result.
int zentrikToolKits_faceCenterLine::ok_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

// Changes to any block, including the extension value, trigger nothing until Apply.
int zentrikToolKits_faceCenterLine::update_cb(UIBlock* /*block*/) { return 0; }

PropertyList* zentrikToolKits_faceCenterLine::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}

// Worked example: WCS box corner x = 10, box size 40, face point x = 30, extension 5. The start is
// 10 - 5 - 30 = -25 and the end is 10 + 40 + 5 - 30 = 25, so the line spans 50, which is the box
// width plus the extension at each end.
int zentrikToolKits_faceCenterLine::createPlanarCenterLines(Face* face) {
    try {
        // The extension is read once and used at both ends of both lines.
        const double e = zentrik::requireBlock(doubleExtension, "doubleExtension").Value();
        zentrik::UfSession ufSession;
        int type = 0, normalDirection = 0;
        double point[3] = {}, dir[3] = {}, box[6] = {}, radius = 0, radiusData = 0;
        require(UF_MODL_ask_face_data(face->Tag(), &type, point, dir, box, &radius, &radiusData, &normalDirection),
                "UF_MODL_ask_face_data");
        // Every run first shows the face's type, point, direction and radius, and then its box, in
        // two message boxes before any line is drawn.
        uc1601(zentrik::formatText("type:%d,point:%f,%f,%f,dir:%f,%f,%f,radius:%f", type, point[0], point[1], point[2], dir[0], dir[1],
                                   dir[2], radius)
                   .c_str(),
               1);
        uc1601(zentrik::formatText("box:%f,%f,%f,%f,%f,%f", box[0], box[1], box[2], box[3], box[4], box[5]).c_str(), 1);

        // The lines run along the WCS axes, so their limits are measured in WCS coordinates: from
        // the face's box there, less the extension, to its far side plus the extension, each as a
        // signed distance from the face's point.
        tag_t wcs = NULL_TAG;
        require(UF_CSYS_ask_wcs(&wcs), "UF_CSYS_ask_wcs");
        double corner[3] = {}, directions[3][3] = {}, sizes[3] = {};
        // The corner comes back in absolute coordinates and the sizes along the WCS axes, so the
        // corner is mapped into WCS below before the sizes are added to it.
        require(UF_MODL_ask_bounding_box_aligned(face->Tag(), wcs, false, corner, directions, sizes),
                "UF_MODL_ask_bounding_box_aligned");
        double low[3] = {}, at[3] = {};
        require(UF_CSYS_map_point(UF_CSYS_ROOT_COORDS, corner, UF_CSYS_ROOT_WCS_COORDS, low), "UF_CSYS_map_point");
        // The face's point goes through the same mapping, so subtracting it turns box coordinates
        // into signed distances from that point along each WCS axis.
        require(UF_CSYS_map_point(UF_CSYS_ROOT_COORDS, point, UF_CSYS_ROOT_WCS_COORDS, at), "UF_CSYS_map_point");

        Part* workPart = theSession->Parts()->Work();
        const Point3d p(point[0], point[1], point[2]);
        const Vector3d n(dir[0], dir[1], dir[2]);
        // Two separate points are created at the same location, one as the start of each line.
        Point* first = workPart->Points()->CreatePoint(p);
        Point* second = workPart->Points()->CreatePoint(p);
        // This line's result is dropped: a failure here is shown by createLine, and the second
        // line is still attempted. The method's return value is the second line's result only.
        createLine(p, n, first, Features::AssociativeLineBuilder::EndOptionAlongXc, low[0] - e - at[0], low[0] + sizes[0] + e - at[0]);
        return createLine(p, n, second, Features::AssociativeLineBuilder::EndOptionAlongYc, low[1] - e - at[1],
                          low[1] + sizes[1] + e - at[1]);
    } catch (const std::exception& error) {
        zentrik::showBlockStylerError(theUI, error);
        return 1;
    }
}

int zentrikToolKits_faceCenterLine::createLine(const Point3d& point, const Vector3d& normal, Point* startPoint, int endOption,
                                               double startDistance, double endDistance) {
    try {
        Part* workPart = theSession->Parts()->Work();
        zentrik::OwnedBuilder<Features::AssociativeLineBuilder> builder(workPart->BaseFeatures()->CreateAssociativeLineBuilder(nullptr));
        // A new plane through the point, with the face's direction as its normal, is created on
        // every call, so each Apply adds two planes.
        Plane* plane = workPart->Planes()->CreatePlane(point, normal, SmartObject::UpdateOptionWithinModeling);
        builder->SetSupportPlane(plane);
        // The end option arrives as an int and is cast back to the builder's enum; it fixes the
        // direction (XC or YC) the line runs in.
        builder->SetEndPointOptions(static_cast<Features::AssociativeLineBuilder::EndOption>(endOption));
        builder->SetStartPointOptions(Features::AssociativeLineBuilder::StartOptionPoint);
        builder->SetStartPoint(startPoint);
        builder->SetStartLimit(Features::AssociativeLineBuilder::LimitOptionValue, startDistance);
        builder->SetEndLimit(Features::AssociativeLineBuilder::LimitOptionValue, endDistance);
        // The line is not associative, so it does not follow later edits of its plane or start
        // point.
        builder->SetAssociative(false);
        builder->Commit();
        return 0;
    } catch (const std::exception& error) {
        zentrik::showBlockStylerError(theUI, error);
        return 1;
    }
}
