/*
 * Collects a drawing-sheet layout in a Block Styler dialog and, on OK or Apply, checks it, fills
 * sheetData, and can create a drafting sheet with its border, frame and optional marks. The
 * constructor loads the dialog file and registers the callbacks; initialize_cb binds the blocks,
 * dialogShown_cb sets their first visibility and values, and update_cb keeps dependent blocks in
 * step as the user edits. apply_cb is the single path to creation: validation, then reading every
 * block into sheetData, then CreateSheet, then a summary in the listing window. CreateSheet names
 * the sheet, opens it in drafting, and calls the drawing helpers, which share sheetData and the
 * current drawing's size.
 */
#include "toolkit/drawing/DMT_CreateSheet.hpp"

#include <cmath>
#include <vector>

#include "NXOpen/DraftingManager.hxx"
#include "NXOpen/NXMessageBox.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "common/AsciiCase.hpp"
#include "common/BlankTrimming.hpp"
#include "common/DialogFrame.hpp"
#include "common/FormattedText.hpp"
#include "common/HostMemory.hpp"
#include "common/UfSession.hpp"
#include "toolkit/drawing/SheetFormats.hpp"
#include "uf/uf.h"
#include "uf/uf_curve.h"
#include "uf/uf_draw.h"
#include "uf/uf_drf.h"
#include "uf/uf_group.h"
#include "uf/uf_obj.h"
#include "uf/uf_ui.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

Session* DMT_CreateSheet::theSession = nullptr;
UI* DMT_CreateSheet::theUI = nullptr;

namespace {

// Sheet names are this prefix followed by a counter, e.g. ZENTRIK_SHEET3.
constexpr const char* kSheetPrefix = "ZENTRIK_SHEET";
// Shown by CreateSheet when no sheet could be made.
constexpr const char* kCreateFailed = "创建图纸失败!";
// Colour number given to the border, frame, centre marks and direction sign.
constexpr int kFurnitureColour = 36;
// Host line widths.
constexpr int kThinWidth = 0;
// Used for the paper's edge; kThinWidth is used for the frame and the marks.
constexpr int kThickWidth = 2;
// Used only to turn the cut-sign angles from degrees into radians.
constexpr double kPi = 3.14159265358979323846;
// The largest paper side and the scales a sheet may take: far beyond them the sheet's furniture
// cannot be drawn and a scale means nothing on paper.
constexpr double kLongestSide = 10000;
// apply_cb refuses any scale outside these two limits.
constexpr double kSmallestScale = 1.0 / 10000;
constexpr double kLargestScale = 10000;

// Lets a caller test whether the last member is chosen.
int memberCount(const Enumeration& enumeration) { return static_cast<int>(enumeration.GetEnumMembers().size()); }

// Each refusal in apply_cb goes through this error box.
void refusal(UI* ui, const char* text) { ui->NXMessageBox()->Show("Block Styler", NXMessageBox::DialogTypeError, text); }

// A text of an enumeration: the member's text, trimmed of surrounding blanks.
std::string chosenText(const Enumeration& enumeration) {
    // An empty text is returned as it is; any other text is trimmed first.
    std::string text = enumeration.ValueAsString().GetLocaleText();
    return text.empty() ? text : zentrik::trimBlanks(text);
}

}  // namespace

// Callbacks are registered before the dialog is shown, so Show needs no further set-up.
DMT_CreateSheet::DMT_CreateSheet() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "DMT_CreateSheet.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &DMT_CreateSheet::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &DMT_CreateSheet::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &DMT_CreateSheet::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &DMT_CreateSheet::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &DMT_CreateSheet::dialogShown_cb));
    // apply_cb writes its summary to this window.
    theListing = theSession->ListingWindow();
}

DMT_CreateSheet::~DMT_CreateSheet() {
    // The dialog is owned by this object and freed with it.
    delete theDialog;
    theDialog = nullptr;
}

int DMT_CreateSheet::Show() {
    // Blocks until the dialog is closed.
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

void DMT_CreateSheet::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        // Each block is looked up by its id and its type; reportMissing runs once all lookups are
        // done.
        zentrik::BlockLookup lookup(theDialog);
        groupAction = lookup.find<Group>("groupAction", "Group");
        enumAction = lookup.find<Enumeration>("enumAction", "Enumeration");
        enumType = lookup.find<Enumeration>("enumType", "Enumeration");
        enumMaster = lookup.find<Enumeration>("enumMaster", "Enumeration");
        groupOrg = lookup.find<Group>("groupOrg", "Group");
        groupSize = lookup.find<Group>("groupSize", "Group");
        enumSizeType = lookup.find<Enumeration>("enumSizeType", "Enumeration");
        enumSheetSize = lookup.find<Enumeration>("enumSheetSize", "Enumeration");
        doubleSizeLength = lookup.find<DoubleBlock>("doubleSizeLength", "Double");
        doubleSizeWidth = lookup.find<DoubleBlock>("doubleSizeWidth", "Double");
        enumSheetScale = lookup.find<Enumeration>("enumSheetScale", "Enumeration");
        doubleScaleUp = lookup.find<DoubleBlock>("doubleScaleUp", "Double");
        labelScale = lookup.find<Label>("labelScale", "Label");
        doubleScaleDown = lookup.find<DoubleBlock>("doubleScaleDown", "Double");
        groupPreview = lookup.find<Group>("groupPreview", "Group");
        drawingAreaPreview = lookup.find<DrawingArea>("drawingAreaPreview", "DrawingArea");
        group = lookup.find<Group>("group", "Group");
        groupAdd1 = lookup.find<Group>("groupAdd1", "Group");
        toggleVertixSign = lookup.find<Toggle>("toggleVertixSign", "Toggle");
        toggleMiddleSign = lookup.find<Toggle>("toggleMiddleSign", "Toggle");
        toggleMarginSign = lookup.find<Toggle>("toggleMarginSign", "Toggle");
        toggleDirectionSign = lookup.find<Toggle>("toggleDirectionSign", "Toggle");
        toggleSlopeSign = lookup.find<Toggle>("toggleSlopeSign", "Toggle");
        togglePerpendSign = lookup.find<Toggle>("togglePerpendSign", "Toggle");
        toggleSplitArea = lookup.find<Toggle>("toggleSplitArea", "Toggle");
        separator0 = lookup.find<Separator>("separator0", "Separator");
        integerSplitLengthCount = lookup.find<IntegerBlock>("integerSplitLengthCount", "Integer");
        integerSplitWidthCount = lookup.find<IntegerBlock>("integerSplitWidthCount", "Integer");
        groupAdd2 = lookup.find<Group>("groupAdd2", "Group");
        toggleDaihao = lookup.find<Toggle>("toggleDaihao", "Toggle");
        enumDaihao = lookup.find<Enumeration>("enumDaihao", "Enumeration");
        toggleBeizhu = lookup.find<Toggle>("toggleBeizhu", "Toggle");
        enumBeizhu = lookup.find<Enumeration>("enumBeizhu", "Enumeration");
        toggleFujia = lookup.find<Toggle>("toggleFujia", "Toggle");
        enumFujia = lookup.find<Enumeration>("enumFujia", "Enumeration");
        toggleBiaoti = lookup.find<Toggle>("toggleBiaoti", "Toggle");
        enumBiaoti = lookup.find<Enumeration>("enumBiaoti", "Enumeration");
        lookup.reportMissing();
    });
}

void DMT_CreateSheet::dialogShown_cb() {
    zentrik::guardCallback(theUI, [&] {
        // The visibility and enable states are set first; initiate_data then resets sheetData, and
        // SetSheetSizeType reads the size choice the blocks now show.
        setUIForSheetScale();
        setUIForSheetSize();
        setUIForSheetSplitArea();
        setUIForCutSign();
        initiate_data();
        SetSheetSizeType();
    });
}

int DMT_CreateSheet::update_cb(UIBlock* block) {
    return zentrik::guardCallback(theUI, 0, [&] {
        // Run on every update, whatever block changed, so the typed-scale fields follow the scale
        // list.
        setUIForSheetScale();
        if (block == enumSizeType || block == enumSheetSize) {
            setUIForSheetSize();
        } else if (block == toggleSlopeSign) {
            // The slope and perpendicular marks exclude each other: the toggle just switched on
            // clears the other.
            if (toggleSlopeSign->Value()) zentrik::requireBlock(togglePerpendSign, "togglePerpendSign").SetValue(false);
        } else if (block == togglePerpendSign) {
            if (togglePerpendSign->Value()) zentrik::requireBlock(toggleSlopeSign, "toggleSlopeSign").SetValue(false);
        } else if (block == toggleSplitArea) {
            setUIForSheetSplitArea();
        }
        return 0;
    });
}

void DMT_CreateSheet::setUIForSheetScale() {
    const Enumeration& scales = zentrik::requireBlock(enumSheetScale, "enumSheetScale");
    // The last member of the scale list means a typed scale, e.g. value 5 in a list of 6 members.
    const bool typed = scales.Value() == memberCount(scales) - 1;
    zentrik::requireBlock(doubleScaleUp, "doubleScaleUp").SetShow(typed);
    zentrik::requireBlock(labelScale, "labelScale").SetShow(typed);
    zentrik::requireBlock(doubleScaleDown, "doubleScaleDown").SetShow(typed);
}

void DMT_CreateSheet::setUIForSheetSize() {
    DoubleBlock& length = zentrik::requireBlock(doubleSizeLength, "doubleSizeLength");
    DoubleBlock& width = zentrik::requireBlock(doubleSizeWidth, "doubleSizeWidth");
    Enumeration& sizes = zentrik::requireBlock(enumSheetSize, "enumSheetSize");
    // Type 0 takes the length and width from the chosen listed size and locks them; any other type
    // unlocks them and locks the list.
    if (zentrik::requireBlock(enumSizeType, "enumSizeType").Value() == 0) {
        double listedLength = 0.0, listedWidth = 0.0;
        getSheetSizeValue(sizes.ValueAsString().GetLocaleText(), listedLength, listedWidth);
        length.SetValue(listedLength);
        width.SetValue(listedWidth);
        length.SetEnable(false);
        width.SetEnable(false);
        sizes.SetEnable(true);
    } else {
        // Starting values for a user-defined size; the user may then change them.
        length.SetValue(841);
        width.SetValue(1189);
        length.SetEnable(true);
        width.SetEnable(true);
        sizes.SetEnable(false);
    }
}

void DMT_CreateSheet::setUIForSheetSplitArea() {
    IntegerBlock& alongLength = zentrik::requireBlock(integerSplitLengthCount, "integerSplitLengthCount");
    IntegerBlock& alongWidth = zentrik::requireBlock(integerSplitWidthCount, "integerSplitWidthCount");
    if (!zentrik::requireBlock(toggleSplitArea, "toggleSplitArea").Value()) {
        // With zones off, both counts go back to 0 and cannot be edited.
        alongLength.SetValue(0);
        alongWidth.SetValue(0);
        alongLength.SetEnable(false);
        alongWidth.SetEnable(false);
    } else {
        alongLength.SetEnable(true);
        alongWidth.SetEnable(true);
    }
}

void DMT_CreateSheet::setUIForCutSign() {
    Toggle& slope = zentrik::requireBlock(toggleSlopeSign, "toggleSlopeSign");
    Toggle& perpend = zentrik::requireBlock(togglePerpendSign, "togglePerpendSign");
    // When both are on, the slope mark is kept: the second test then finds the perpendicular
    // toggle already off.
    if (slope.Value()) perpend.SetValue(false);
    if (perpend.Value()) slope.SetValue(false);
}

void DMT_CreateSheet::initiate_data() {
    // Clears every field, then sets scale 1 and switches all four text items on.
    sheetData = sheetSetData{};
    sheetData.scale = 1.0;
    sheetData.drawingCodeFlag = 1;
    sheetData.remarkFlag = 1;
    sheetData.additionalFlag = 1;
    sheetData.titleFlag = 1;
}

void DMT_CreateSheet::getSheetSizeValue(const std::string& text, double& length, double& width) {
    // Reads the length and width out of the listed size text.
    zentrik::parseSheetSizeText(text, length, width);
}

double DMT_CreateSheet::getScaleFormString() {
    const Enumeration& scales = zentrik::requireBlock(enumSheetScale, "enumSheetScale");
    // A typed scale is up divided by down, e.g. 1 and 2 give 0.5; a zero down gives infinity or
    // NaN, which apply_cb refuses as not finite.
    if (scales.Value() == memberCount(scales) - 1)
        return zentrik::requireBlock(doubleScaleUp, "doubleScaleUp").Value() / zentrik::requireBlock(doubleScaleDown, "doubleScaleDown").Value();
    // Otherwise the scale is read from the chosen member's text.
    return zentrik::parseScaleText(scales.ValueAsString().GetLocaleText());
}

void DMT_CreateSheet::SetSheetSizeType() {
    // Any type but the first is user-defined; the first takes the sheet type matching the listed
    // size text.
    if (zentrik::requireBlock(enumSizeType, "enumSizeType").Value() != 0)
        sheetData.sheetType = "UserDefined";
    else
        sheetData.sheetType = zentrik::sheetTypeOfSizeText(zentrik::requireBlock(enumSheetSize, "enumSheetSize").ValueAsString().GetLocaleText());
}

void DMT_CreateSheet::SetSheetMarginValue() {
    // Margins depend on sheetType, so SetSheetSizeType must run before this.
    sheetData.bindingMargin = zentrik::requireBlock(toggleMarginSign, "toggleMarginSign").Value() ? 1 : 0;
    // Margins are stored as left, top, right, bottom in margins[0] to margins[3].
    const zentrik::SheetMargins margins = zentrik::marginsForSheetType(sheetData.sheetType, sheetData.bindingMargin == 1);
    sheetData.margins[0] = margins.left;
    sheetData.margins[1] = margins.top;
    sheetData.margins[2] = margins.right;
    sheetData.margins[3] = margins.bottom;
}

int DMT_CreateSheet::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] {
        // Starts from an empty record, so text fields whose toggle is off stay empty.
        sheetData = sheetSetData{};
        double length = zentrik::requireBlock(doubleSizeLength, "doubleSizeLength").Value();
        double width = zentrik::requireBlock(doubleSizeWidth, "doubleSizeWidth").Value();
        // Each refusal keeps the dialog open, so the user can correct the value.
        if (length < 180) {
            // The minimum checks run on the values as entered, before the upright swap.
            refusal(theUI, "长度不能小于180");
            return 1;
        }
        if (width < 160) {
            refusal(theUI, "宽度不能小于160");
            return 1;
        }
        // Written so that a value that is no number is refused too.
        if (!(length <= kLongestSide)) {
            refusal(theUI, "长度不能大于10000");
            return 1;
        }
        if (!(width <= kLongestSide)) {
            refusal(theUI, "宽度不能大于10000");
            return 1;
        }
        // Taken after the size checks, so a size refusal comes first.
        sheetData.scale = getScaleFormString();
        // Catches NaN, infinity, zero and negative results, e.g. a typed 1:0.
        if (!std::isfinite(sheetData.scale) || sheetData.scale <= 0.0) {
            refusal(theUI, "比例必须大于0");
            return 1;
        }
        if (sheetData.scale < kSmallestScale || sheetData.scale > kLargestScale) {
            refusal(theUI, "比例必须在1:10000和10000:1之间");
            return 1;
        }
        // Each toggle is stored as 1 when on and 0 when off.
        sheetData.upright = zentrik::requireBlock(toggleVertixSign, "toggleVertixSign").Value() ? 1 : 0;
        sheetData.centreMarks = zentrik::requireBlock(toggleMiddleSign, "toggleMiddleSign").Value() ? 1 : 0;
        sheetData.bindingMargin = zentrik::requireBlock(toggleMarginSign, "toggleMarginSign").Value() ? 1 : 0;
        sheetData.directionSign = zentrik::requireBlock(toggleDirectionSign, "toggleDirectionSign").Value() ? 1 : 0;
        sheetData.triangleMarks = zentrik::requireBlock(toggleSlopeSign, "toggleSlopeSign").Value() ? 1 : 0;
        sheetData.barMarks = zentrik::requireBlock(togglePerpendSign, "togglePerpendSign").Value() ? 1 : 0;
        SetSheetSizeType();
        // An upright sheet swaps the two sides, e.g. 420 by 297 is stored as length 297 and width
        // 420; the frame, marks and zones then use the swapped values.
        if (sheetData.upright == 1) std::swap(length, width);
        sheetData.length = length;
        sheetData.width = width;
        SetSheetMarginValue();

        // Each row ties a text item's toggle and list to its flag and text in sheetData.
        const struct {
            Toggle* toggle;
            const char* toggleId;
            Enumeration* texts;
            const char* textsId;
            int* flag;
            std::string* text;
        } texts[] = {
            {toggleDaihao, "toggleDaihao", enumDaihao, "enumDaihao", &sheetData.drawingCodeFlag, &sheetData.drawingCode},
            {toggleFujia, "toggleFujia", enumFujia, "enumFujia", &sheetData.additionalFlag, &sheetData.additional},
            {toggleBeizhu, "toggleBeizhu", enumBeizhu, "enumBeizhu", &sheetData.remarkFlag, &sheetData.remark},
            {toggleBiaoti, "toggleBiaoti", enumBiaoti, "enumBiaoti", &sheetData.titleFlag, &sheetData.title},
        };
        // An item whose toggle is off gets flag 0 and keeps an empty text.
        for (const auto& entry : texts) {
            *entry.flag = zentrik::requireBlock(entry.toggle, entry.toggleId).Value() ? 1 : 0;
            if (*entry.flag == 1) *entry.text = chosenText(zentrik::requireBlock(entry.texts, entry.textsId));
        }

        // The counts are read even with zones off, when setUIForSheetSplitArea has set them to 0.
        sheetData.zones = zentrik::requireBlock(toggleSplitArea, "toggleSplitArea").Value() ? 1 : 0;
        sheetData.zonesAlongLength = zentrik::requireBlock(integerSplitLengthCount, "integerSplitLengthCount").Value();
        sheetData.zonesAlongWidth = zentrik::requireBlock(integerSplitWidthCount, "integerSplitWidthCount").Value();
        if (sheetData.zones == 1) {
            const int alongLength = sheetData.zonesAlongLength;
            const int alongWidth = sheetData.zonesAlongWidth;
            // An odd count in either direction is refused first.
            if (alongLength % 2 != 0 || alongWidth % 2 != 0) {
                refusal(theUI, "分区数必须是偶数");
                return 1;
            }
            // 0 and negative even counts pass the even test and are refused here, so each count is
            // at least 2.
            if (alongLength < 1 || alongWidth < 1) {
                refusal(theUI, "分区数必须大于0");
                return 1;
            }
            // Zones are measured on the stored sides, after any swap: e.g. 841 over 16 gives 52.56
            // and 594 over 12 gives 49.5, both within 25 to 75.
            const double zoneLength = sheetData.length / alongLength;
            const double zoneWidth = sheetData.width / alongWidth;
            if (zoneLength > 75 || zoneLength < 25 || zoneWidth > 75 || zoneWidth < 25) {
                refusal(theUI, "分区大小必须在25和75之间");
                return 1;
            }
        }
        // CreateSheet makes a drawing only when this is 0.
        sheetData.masterOption = zentrik::requireBlock(enumMaster, "enumMaster").Value();

        // Only action 0 creates a sheet; other actions just record and list the choices. A failed
        // creation keeps the dialog open after its own message.
        if (zentrik::requireBlock(enumAction, "enumAction").Value() == 0 && CreateSheet(sheetData, true) != 0) return 1;

        // Lists the settings of the record just filled, sheet made or not.
        theListing->Close();
        theListing->WriteLine(zentrik::formatText("SheetType:%s,length:%f,Width:%f,Scale:%f", sheetData.sheetType.c_str(),
                                                  sheetData.length, sheetData.width, sheetData.scale));
        theListing->WriteLine(zentrik::formatText("VerPosi:%d,MiddleSign:%d,MarginSign:%d", sheetData.upright,
                                                  sheetData.centreMarks, sheetData.bindingMargin));
        theListing->WriteLine(zentrik::formatText("DirectionSign:%d,SlopeSign:%d,PerpendSign:%d", sheetData.directionSign,
                                                  sheetData.triangleMarks, sheetData.barMarks));
        theListing->WriteLine(zentrik::formatText("dhl:%s,bzl:%s,fjl:%s,btl:%s", sheetData.drawingCode.c_str(), sheetData.remark.c_str(),
                                                  sheetData.additional.c_str(), sheetData.title.c_str()));
        theListing->WriteLine(zentrik::formatText("%f,%f,%f,%f", sheetData.margins[0], sheetData.margins[1], sheetData.margins[2],
                                                  sheetData.margins[3]));
        return 0;
    });
}

int DMT_CreateSheet::ok_cb() {
    // Runs the same checks and creation as Apply, so a refusal keeps the dialog open here too.
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

PropertyList* DMT_CreateSheet::GetBlockProperties(const char* blockId) { return theDialog->GetBlockProperties(blockId); }

// Returns 0 once the sheet is open and drawn; 1 after the failure message, with nothing drawn.
int DMT_CreateSheet::CreateSheet(sheetSetData& data, bool /*unused*/) {
    zentrik::UfSession ufSession;
    std::string name = kSheetPrefix;
    tag_t drawing = NULL_TAG;
    // A part whose drawings cannot be listed has no free name to offer: no drawing is made.
    if (ask_drawing_name(name) == 0) {
        data.sheetName = name;
        if (data.masterOption == 0) {
            UF_DRAW_info_t info{};
            info.size_state = UF_DRAW_CUSTOM_SIZE;
            // Width goes in custom_size[0] and length in custom_size[1]; currentSheetSize reads
            // them back in the same order.
            info.size.custom_size[0] = data.width;
            info.size.custom_size[1] = data.length;
            info.drawing_scale = data.scale;
            info.units = UF_PART_METRIC;
            info.projection_angle = UF_DRAW_FIRST_ANGLE_PROJECTION;
            if (UF_DRAW_create_drawing(name.c_str(), &info, &drawing) != 0) drawing = NULL_TAG;
        }
    }
    // A name that cannot be found, a master option other than 0 or a failed creation all end here.
    if (drawing == NULL_TAG) {
        uc1601(kCreateFailed, 1);
        return 1;
    }
    // The sheet is opened first because the triangle and bar marks read their size from the
    // current drawing.
    UF_DRAW_open_drawing(drawing);
    theSession->ApplicationSwitchImmediate("UG_APP_DRAFTING");
    theSession->Parts()->Work()->Drafting()->EnterDraftingApplication();
    // The border and frame are always drawn; each mark is drawn only when its flag is 1. The
    // helpers' results are not checked.
    CreateSheetBaseLine(data, kFurnitureColour);
    if (data.centreMarks == 1) CreateSheetCenterLine(data, kFurnitureColour);
    if (data.directionSign == 1) CreateSheetDirectionSign(data, kFurnitureColour);
    if (data.triangleMarks == 1) CreateTriangleSign(data);
    if (data.barMarks == 1) CreateRectangleSign(data);
    return 0;
}

int DMT_CreateSheet::ask_drawing_name(std::string& name) {
    const std::string prefix = name;
    // Tries prefix 1, 2 and so on: with ZENTRIK_SHEET1 and ZENTRIK_SHEET2 present the name becomes
    // ZENTRIK_SHEET3. The loop ends only on a free name or a failed check.
    for (long long n = 1;; ++n) {
        const std::string candidate = prefix + std::to_string(n);
        int exists = 1;
        if (is_exist_drawing_name(candidate.c_str(), &exists) != 0) return 1;
        if (exists == 0) {
            name = candidate;
            return 0;
        }
    }
}

int DMT_CreateSheet::is_exist_drawing_name(const char* name, int* exists) {
    *exists = 1;
    if (name == nullptr) return -1;
    zentrik::HostArray<tag_t> drawings;
    // -1 when the part's drawings cannot be listed.
    if (UF_DRAW_ask_drawings(drawings.countAddress(), drawings.dataAddress()) != 0) return -1;
    // Names are compared in ASCII upper case, so sheet1 matches SHEET1.
    const std::string wanted = zentrik::toUpperAscii(name);
    *exists = 0;
    for (tag_t drawing : drawings) {
        char drawingName[UF_OBJ_NAME_BUFSIZE] = {};
        // A drawing whose name cannot be read is skipped.
        if (UF_OBJ_ask_name(drawing, drawingName) == 0 && zentrik::toUpperAscii(drawingName) == wanted) {
            *exists = 1;
            break;
        }
    }
    return 0;
}

void DMT_CreateSheet::styleLine(tag_t line, int colour, int width) {
    UF_OBJ_set_line_width(line, width);
    UF_OBJ_set_color(line, colour);
}

void DMT_CreateSheet::groupObjects(const sheetSetData& data, const tag_t* objects, int count, const char* suffix) {
    // No group is made when nothing was drawn.
    if (count < 1) return;
    tag_t made = NULL_TAG;
    // The group is named only if it was made, e.g. ZENTRIK_SHEET3_Frame.
    if (UF_GROUP_create_group(objects, count, &made) == 0)
        UF_OBJ_set_name(made, zentrik::formatText("%s_%s", data.sheetName.c_str(), suffix).c_str());
}

int DMT_CreateSheet::create_line(const double start[2], const double end[2], tag_t* line) {
    // Value-initialised, so both points lie at z = 0.
    UF_CURVE_line_t record{};
    record.start_point[0] = start[0];
    record.start_point[1] = start[1];
    record.end_point[0] = end[0];
    record.end_point[1] = end[1];
    return UF_CURVE_create_line(&record, line);
}

namespace {
struct SheetLine {
    double start[2];
    double end[2];
};

// Draws the lines with the width and colour; the tags of those made are appended to made.
template <typename Draw, typename Style>
void drawLines(const std::vector<SheetLine>& lines, Draw&& draw, Style&& style, int width, std::vector<tag_t>& made) {
    for (const SheetLine& line : lines) {
        tag_t tag = NULL_TAG;
        // A line that fails is skipped: it is neither styled nor grouped.
        if (draw(line.start, line.end, &tag) != 0) continue;
        style(tag, width);
        made.push_back(tag);
    }
}
}  // namespace

int DMT_CreateSheet::CreateSheetBaseLine(sheetSetData& data, int colour) {
    const double L = data.length, W = data.width;
    const double l = data.margins[0], t = data.margins[1], r = data.margins[2], b = data.margins[3];
    // The border runs along the paper's edge, x along the length and y along the width.
    const std::vector<SheetLine> border = {{{0, 0}, {0, W}}, {{0, W}, {L, W}}, {{L, W}, {L, 0}}, {{L, 0}, {0, 0}}};
    // The frame is inset by the margins: e.g. L 420, W 297, left margin 25 and the others 10 give
    // corners (25,10) and (410,287).
    const std::vector<SheetLine> frame = {
        {{l, b}, {l, W - t}}, {{l, W - t}, {L - r, W - t}}, {{L - r, W - t}, {L - r, b}}, {{L - r, b}, {l, b}}};
    std::vector<tag_t> made;
    const auto draw = [&](const double* s, const double* e, tag_t* tag) { return create_line(s, e, tag); };
    const auto style = [&](tag_t tag, int width) { styleLine(tag, colour, width); };
    // Border and frame lines go into one "Frame" group.
    drawLines(border, draw, style, kThickWidth, made);
    drawLines(frame, draw, style, kThinWidth, made);
    groupObjects(data, made.data(), static_cast<int>(made.size()), "Frame");
    return 0;
}

int DMT_CreateSheet::CreateSheetCenterLine(sheetSetData& data, int colour) {
    const double L = data.length, W = data.width;
    const double l = data.margins[0], t = data.margins[1], r = data.margins[2], b = data.margins[3];
    // Each mark runs from the paper's edge across its own side's frame line.
    const std::vector<SheetLine> marks = {
        {{0, W / 2}, {l + 5, W / 2}},
        {{L - r - 5, W / 2}, {L, W / 2}},
        {{L / 2, W}, {L / 2, W - t - 5}},
        {{L / 2, L < 360 ? b : b + 5}, {L / 2, 0}},
    };
    std::vector<tag_t> made;
    drawLines(
        marks, [&](const double* s, const double* e, tag_t* tag) { return create_line(s, e, tag); },
        [&](tag_t tag, int width) { styleLine(tag, colour, width); }, kThinWidth, made);
    groupObjects(data, made.data(), static_cast<int>(made.size()), "CenterSign");
    return 0;
}

int DMT_CreateSheet::CreateSheetDirectionSign(sheetSetData& data, int colour) {
    const double L = data.length;
    const double b = data.margins[3];
    // An equilateral triangle of height 6, tip down, across the bottom frame line.
    const double halfSide = 6.0 / std::sqrt(3.0);
    const double p1[2] = {L / 2, b - 3}, p2[2] = {L / 2 + halfSide, b + 3}, p3[2] = {L / 2 - halfSide, b + 3};
    const std::vector<SheetLine> sides = {{{p1[0], p1[1]}, {p2[0], p2[1]}}, {{p1[0], p1[1]}, {p3[0], p3[1]}}, {{p2[0], p2[1]}, {p3[0], p3[1]}}};
    std::vector<tag_t> made;
    drawLines(
        sides, [&](const double* s, const double* e, tag_t* tag) { return create_line(s, e, tag); },
        [&](tag_t tag, int width) { styleLine(tag, colour, width); }, kThinWidth, made);
    groupObjects(data, made.data(), static_cast<int>(made.size()), "DirectionSign");
    return 0;
}

int DMT_CreateSheet::createCutSign(double size, const double point[2], double angle, tag_t* sign) {
    *sign = NULL_TAG;
    UF_DRF_assortpart_arc_t arc;
    UF_DRF_assortpart_arrow_t arrow;
    UF_DRF_assortpart_line_t line;
    UF_DRF_assortpart_text_t text;
    UF_DRF_init_assortpart_arc(&arc);
    UF_DRF_init_assortpart_arrow(&arrow);
    UF_DRF_init_assortpart_line(&line);
    UF_DRF_init_assortpart_text(&text);
    arrow.num_arrows = 1;
    arrow.arrows[0].arrow_type = UF_DRF_ASSORTPART_FILLED_ARROW;
    arrow.arrows[0].arrow_x = point[0];
    arrow.arrows[0].arrow_y = point[1];
    // The angle is given in degrees and turned to radians here.
    arrow.arrows[0].arrow_angle = angle * kPi / 180.0;

    // A filled arrowhead with a right angle at its tip and sides of length size.
    int mpi[UF_DRF_OBJECT_INTEGER_PREFERENCES] = {};
    double mpr[UF_DRF_OBJECT_REAL_PREFERENCES] = {};
    char radius[UF_DRF_SYMBOL_TEXT_BUFSIZE] = {};
    char diameter[UF_DRF_SYMBOL_TEXT_BUFSIZE] = {};
    // Asked first so that only the four entries set below change and every other drafting
    // preference keeps its current value.
    if (int status = UF_DRF_ask_preferences(mpi, mpr, radius, diameter)) return status;
    mpi[UF_DRF_PREF_ARROWHEAD_FILLED] = 1;
    mpi[UF_DRF_PREF_ARROWHEAD_OUTLINED] = 1;
    // An arrowhead of length size/√2 with a 90° included angle has sides of length size, e.g. 10
    // gives a length of about 7.07.
    mpr[UF_DRF_PREF_ARROWHEAD_LENGTH] = size / std::sqrt(2.0);
    mpr[UF_DRF_PREF_ARROWHEAD_ANGLE] = 90;
    // Set before creation so that the arrow takes this shape; the preferences are left as set.
    if (int status = UF_DRF_set_preferences(mpi, mpr, radius, diameter)) return status;
    return UF_DRF_create_assortpart_dim(&arc, &arrow, &line, &text, sign);
}

bool DMT_CreateSheet::currentSheetSize(double& width, double& length) {
    tag_t drawing = NULL_TAG;
    UF_DRAW_ask_current_drawing(&drawing);
    // With no current drawing there is no size to read, and the triangle and bar marks are not
    // drawn.
    if (drawing == NULL_TAG) return false;
    UF_DRAW_info_t info{};
    if (UF_DRAW_ask_drawing_info(drawing, &info) != 0) return false;
    width = info.size.custom_size[0];
    length = info.size.custom_size[1];
    return true;
}

int DMT_CreateSheet::CreateTriangleSign(sheetSetData& data) {
    double Sw = 0.0, Sl = 0.0;
    if (!currentSheetSize(Sw, Sl)) return 1;
    const struct {
        double point[2];
        double angle;
    } corners[] = {{{0, 0}, 45}, {{Sl, 0}, 135}, {{Sl, Sw}, 225}, {{0, Sw}, 315}};
    std::vector<tag_t> made;
    for (const auto& corner : corners) {
        tag_t sign = NULL_TAG;
        if (createCutSign(10, corner.point, corner.angle, &sign) == 0) made.push_back(sign);
    }
    groupObjects(data, made.data(), static_cast<int>(made.size()), "TriangleSign");
    return 0;
}

int DMT_CreateSheet::CreateRectangle(const double origin[2], int direction, tag_t signs[10]) {
    // Each failed sign leaves its entry as NULL_TAG and adds one to the count returned.
    int failures = 0;
    for (int i = 0; i < 10; ++i) {
        const bool even = i % 2 == 0;
        double point[2];
        double angle;
        // Direction 1 builds a strip 2 wide and 10 high: even signs on x0 at 45°, odd signs on
        // x0+2 at 225°, e.g. (0,0), (2,2), (0,2), (2,4) up to (2,10).
        if (direction == 1) {
            point[0] = origin[0] + (even ? 0 : 2);
            point[1] = origin[1] + (even ? i : i + 1);
            angle = even ? 45 : 225;
        } else {
            // Any other direction builds a strip 10 long and 2 high: even signs on y0 at 315°, odd
            // signs on y0-2 at 135°, e.g. (0,0), (2,-2), (2,0) up to (10,-2).
            point[0] = origin[0] + (even ? i : i + 1);
            point[1] = origin[1] + (even ? 0 : -2);
            angle = even ? 315 : 135;
        }
        if (createCutSign(2, point, angle, &signs[i]) != 0) ++failures;
    }
    return failures;
}

int DMT_CreateSheet::CreateRectangleSign(sheetSetData& data) {
    double Sw = 0.0, Sl = 0.0;
    if (!currentSheetSize(Sw, Sl)) return 1;
    const struct {
        double origin[2];
        int direction;
    } bars[] = {{{0, 0}, 1},       {{0, Sw - 10}, 1}, {{Sl - 2, Sw - 10}, 1}, {{Sl - 2, 0}, 1},
                {{0, 2}, 0},       {{0, Sw}, 0},      {{Sl - 10, Sw}, 0},     {{Sl - 10, 2}, 0}};
    std::vector<tag_t> made;
    for (const auto& bar : bars) {
        tag_t signs[10] = {};
        // The failure count is not used; failed entries stay NULL_TAG and are left out below.
        CreateRectangle(bar.origin, bar.direction, signs);
        for (tag_t sign : signs)
            if (sign != NULL_TAG) made.push_back(sign);
    }
    groupObjects(data, made.data(), static_cast<int>(made.size()), "RectangleSign");
    return 0;
}
