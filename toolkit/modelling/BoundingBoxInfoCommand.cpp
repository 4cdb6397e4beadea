/*
 * Lets the user pick one solid body and writes its box sizes to the listing window, first along
 * the WCS axes and then along the absolute axes. The constructor stores the session and UI in
 * file-level pointers and fills the public members from them. execute picks the body and stops on
 * a null pick. It creates a zentrik::UfSession before the procedural box queries, then prints a
 * header, each box text after a dash line, and a closing double line. Every print opens the
 * listing window first when it is closed, so nothing depends on it being open beforehand.
 */
#include "toolkit/modelling/BoundingBoxInfoCommand.hpp"

#include <vector>

#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "common/FormattedText.hpp"
#include "common/UfSession.hpp"
#include "uf/uf_csys.h"
#include "uf/uf_modl.h"
#include "uf/uf_object_types.h"

using namespace NXOpen;

namespace {
// File-level rather than members, so every instance in this file shares them; each constructor
// sets them again.
Session* theSession = nullptr;
UI* theUI = nullptr;

const std::string kDashLine(60, '-');
const std::string kDoubleLine(60, '=');

// The box text along the WCS axes; a plain failure line when the host cannot give the box, so the
// listing never shows sizes it does not have.
std::string wcsBoxText(tag_t object) {
    tag_t wcs = NULL_TAG;
    double corner[3] = {0, 0, 0};
    double directions[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    double distances[3] = {0, 0, 0};
    // When the WCS cannot be asked, the box is never queried; distances are the extents along the
    // three WCS axes.
    if (UF_CSYS_ask_wcs(&wcs) != 0 ||
        UF_MODL_ask_bounding_box_aligned(object, wcs, false, corner, directions, distances) != 0)
        return "工作坐标系WCS的边界尺寸查询失败!\n";
    return zentrik::formatText("工作坐标系WCS的边界尺寸为:\nX方向 = %f\nY方向 = %f\nZ方向 = %f\n", distances[0], distances[1],
                               distances[2]);
}

std::string absoluteBoxText(tag_t object) {
    double box[6] = {0, 0, 0, 0, 0, 0};
    if (UF_MODL_ask_bounding_box(object, box) != 0) return "绝对坐标系的边界尺寸查询失败!\n";
    // box holds minimum x, y, z then maximum x, y, z, so a box from x 10 to x 35 prints X = 25.
    return zentrik::formatText("绝对坐标系的边界尺寸为:\nX方向 = %f\nY方向 = %f\nZ方向 = %f\n", box[3] - box[0], box[4] - box[1],
                               box[5] - box[2]);
}
}  // namespace

BoundingBoxInfoCommand::BoundingBoxInfoCommand() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    workPart = theSession->Parts()->Work();
    displayPart = theSession->Parts()->Display();
    selectionManager = theUI->SelectionManager();
    messageBox = theUI->NXMessageBox();
    listingWindow = theSession->ListingWindow();
}

BoundingBoxInfoCommand::~BoundingBoxInfoCommand() = default;

TaggedObject* BoundingBoxInfoCommand::selectObject() {
    // Only solid-type objects can be picked at the prompt.
    const std::vector<Selection::MaskTriple> masks = {Selection::MaskTriple(UF_solid_type, 0, 0)};
    TaggedObject* object = nullptr;
    Point3d cursor;
    const Selection::Response response =
        selectionManager->SelectTaggedObject("Select an object :", "Select object", Selection::SelectionScopeWorkPart,
                                             Selection::SelectionActionClearAndEnableSpecific, false, false, masks, &object, &cursor);
    // Any response other than a picked object gives null, so execute prints nothing at all.
    return response == Selection::ResponseObjectSelected ? object : nullptr;
}

void BoundingBoxInfoCommand::execute() {
    TaggedObject* object = selectObject();
    if (object == nullptr) return;
    zentrik::UfSession ufSession;
    // The WCS text is worked out before the header is printed; the absolute text is worked out
    // after the first dash line.
    const std::string wcsText = wcsBoxText(object->Tag());
    print("ZentrikNX工具包边界信息列表：\n");
    print(kDashLine.c_str());
    print(wcsText.c_str());
    const std::string absoluteText = absoluteBoxText(object->Tag());
    print(kDashLine.c_str());
    print(absoluteText.c_str());
    print(kDoubleLine.c_str());
}

void BoundingBoxInfoCommand::print(const NXString& text) {
    if (!listingWindow->IsOpen()) listingWindow->Open();
    listingWindow->WriteLine(text);
}

// The std::string is taken in the locale's encoding before it reaches the NXString overload.
void BoundingBoxInfoCommand::print(const std::string& text) { print(NXString(text, NXString::ModeLocale)); }

// Calls that pass .c_str(), including the two box texts in execute, resolve to this overload
// rather than the std::string one.
void BoundingBoxInfoCommand::print(const char* text) { print(NXString(text)); }
