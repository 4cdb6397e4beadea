#include "drafting/dialogs/DMT_commonTolDlx.hpp"

#include <algorithm>
#include <memory>

#include "common/CommaLists.hpp"
#include "common/ConfigStore.hpp"
#include "common/DialogFrame.hpp"
#include "drafting/annotation/DimensionPrompt.hpp"
#include "drafting/dialogs/DecimalPlaces.hpp"
#include "drafting/dialogs/DimensionPreferences.hpp"
#include "drafting/dialogs/SelectedDimensions.hpp"
#include "uf/uf_object_types.h"
#include "uf/uf_ui.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

Session* DMT_commonTolDlx::theSession = nullptr;
UI* DMT_commonTolDlx::theUI = nullptr;

namespace {

constexpr const char* kNoDimensionMessage = "没有选中尺寸，请选中后操作！";
constexpr const char* kUpperBelowLowerMessage = "上偏差不能小于下偏差，请重新输入！";
constexpr const char* kPresetsKey = "COMMON_TOLVALUE";

// The pages of the tab control: what a preset stands for, and the typed pair.
constexpr int kUpperPage = 0;
constexpr int kLowerPage = 1;
constexpr int kEqualPage = 2;
constexpr int kTypedPage = 3;

// Tolerance types as the preference entry mpi[6] holds them (the type plus 1).
constexpr int kUnilateralAbove = 6;
constexpr int kUnilateralBelow = 7;
constexpr int kBilateralOneLine = 4;
constexpr int kBilateralTwoLines = 5;

// A tolerance shown above or below the value is half the value's size; a plus-minus one beside it
// is as large as the value.
constexpr double kStackedToleranceSize = 0.5;
constexpr double kBesideToleranceSize = 1.0;

struct PagePreset {
    int page;
    bool upperIsPreset;   // mpr[24] = v, else 0
    bool lowerIsPreset;   // mpr[25] = v (equal) or -v (lower), else 0
    bool lowerNegative;
    int toleranceType;
    double sizeFactor;
};

constexpr PagePreset kPagePresets[] = {
    {kUpperPage, true, false, false, kUnilateralAbove, kStackedToleranceSize},
    {kLowerPage, false, true, true, kUnilateralBelow, kStackedToleranceSize},
    {kEqualPage, true, true, false, kBilateralOneLine, kBesideToleranceSize},
};

const PagePreset* pagePreset(int page) {
    for (const PagePreset& preset : kPagePresets)
        if (preset.page == page) return &preset;
    return nullptr;
}

}  // namespace

DMT_commonTolDlx::DMT_commonTolDlx() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "DMT_commonTolDlx.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddUpdateHandler(make_callback(this, &DMT_commonTolDlx::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &DMT_commonTolDlx::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &DMT_commonTolDlx::dialogShown_cb));
}

DMT_commonTolDlx::~DMT_commonTolDlx() {
    delete theDialog;
    theDialog = nullptr;
}

int DMT_commonTolDlx::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

void DMT_commonTolDlx::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        tabControl = lookup.find<TabControl>("tabControl", "TabControl");
        tabUpTol = lookup.find<Group>("tabUpTol", "Group");
        tabDownTol = lookup.find<Group>("tabDownTol", "Group");
        tabEqualTol = lookup.find<Group>("tabEqualTol", "Group");
        tabDoubleTol = lookup.find<Group>("tabDoubleTol", "Group");
        selectionDim = lookup.find<SelectObject>("selectionDim", "SelectObject");
        group = lookup.find<Group>("group", "Group");
        groupDoubleTol = lookup.find<Group>("groupDoubleTol", "Group");
        button00 = lookup.find<Button>("button00", "Button");
        button01 = lookup.find<Button>("button01", "Button");
        button02 = lookup.find<Button>("button02", "Button");
        button03 = lookup.find<Button>("button03", "Button");
        button04 = lookup.find<Button>("button04", "Button");
        button05 = lookup.find<Button>("button05", "Button");
        button06 = lookup.find<Button>("button06", "Button");
        button07 = lookup.find<Button>("button07", "Button");
        button08 = lookup.find<Button>("button08", "Button");
        button09 = lookup.find<Button>("button09", "Button");
        group1 = lookup.find<Group>("group1", "Group");
        doubleUpper = lookup.find<DoubleBlock>("doubleUpper", "Double");
        toggleupperMinus = lookup.find<Toggle>("toggleupperMinus", "Toggle");
        doubleLower = lookup.find<DoubleBlock>("doubleLower", "Double");
        toggleupperMinus1 = lookup.find<Toggle>("toggleupperMinus1", "Toggle");
        separator0 = lookup.find<Separator>("separator0", "Separator");
        buttonEdit = lookup.find<Button>("buttonEdit", "Button");
        lookup.reportMissing();

        tabControl->SetRetainValue(false);
        tabControl->SetActivePage(kUpperPage);
        selectionDim->AddFilter(UF_dimension_type, 0, 0);

        std::string presets;
        if (zentrik::getConfigValue(kPresetsKey, presets) != 0) return;
        // There are ten buttons: items past the tenth have none to caption and are left out.
        const std::vector<Button*> buttons = presetButtons();
        const int count = std::min(zentrik::countCommaItems(presets), static_cast<int>(buttons.size()));
        for (int i = 0; i < count; ++i) {
            std::string caption;
            zentrik::getCommaItem(presets, i, caption);
            buttons[static_cast<std::size_t>(i)]->SetLabel(caption);
        }
    });
}

void DMT_commonTolDlx::dialogShown_cb() {
    zentrik::guardCallback(theUI, [&] { UIDisplay(); });
}

void DMT_commonTolDlx::UIDisplay() {
    const int page = zentrik::requireBlock(tabControl, "tabControl").ActivePage();
    Group& typed = zentrik::requireBlock(group1, "group1");
    Group& presets = zentrik::requireBlock(groupDoubleTol, "groupDoubleTol");
    if (page >= kUpperPage && page <= kEqualPage) {
        typed.SetShow(false);
        presets.SetShow(true);
    } else if (page == kTypedPage) {
        typed.SetShow(true);
        presets.SetShow(false);
        zentrik::requireBlock(doubleUpper, "doubleUpper").Focus();
    }
}

int DMT_commonTolDlx::update_cb(UIBlock* block) {
    return zentrik::guardCallback(theUI, 0, [&] {
        UIDisplay();
        const std::vector<Button*> buttons = presetButtons();
        if (block == selectionDim) {
            zentrik::takeSelection(*selectionDim, selectedObjects, selectedTags);
        } else if (std::find(buttons.begin(), buttons.end(), block) != buttons.end()) {
            setDimTolerance(static_cast<Button*>(block));
        } else if (block == toggleupperMinus) {
            zentrik::requireBlock(doubleUpper, "doubleUpper").SetBitmap(toggleupperMinus->Value() ? "minus" : "plus");
        } else if (block == toggleupperMinus1) {
            zentrik::requireBlock(doubleLower, "doubleLower").SetBitmap(toggleupperMinus1->Value() ? "plus" : "minus");
        } else if (block == buttonEdit) {
            setDimTolerance_edit();
        }
        return 0;
    });
}

bool DMT_commonTolDlx::haveDimensions() const {
    if (!selectedTags.empty()) return true;
    uc1601(kNoDimensionMessage, 1);
    return false;
}

void DMT_commonTolDlx::setDimTolerance(Button* button) {
    if (!haveDimensions()) return;
    const std::string caption = zentrik::requireBlock(button, "button00").Label().str();
    std::string numberText;
    const double value = zentrik::leadingNumber(caption, numberText);
    int decimals = 0;
    askDecimalPlace(caption, decimals);
    for (tag_t tag : selectedTags) {
        const PagePreset* preset = pagePreset(zentrik::requireBlock(tabControl, "tabControl").ActivePage());
        zentrik::DimensionPreferences preferences;
        // A dimension the host cannot read keeps its values: nothing read, nothing written.
        if (preset == nullptr || preferences.read(tag) != 0) continue;
        preferences.mpi[zentrik::drf::kToleranceDecimals] = decimals;
        preferences.mpr[zentrik::drf::kUpperTolerance] = preset->upperIsPreset ? value : 0.0;
        preferences.mpr[zentrik::drf::kLowerTolerance] =
            preset->lowerIsPreset ? (preset->lowerNegative ? -value : value) : 0.0;
        preferences.mpi[zentrik::drf::kToleranceType] = preset->toleranceType;
        preferences.mpr[zentrik::drf::kToleranceTextSize] =
            preferences.mpr[zentrik::drf::kDimensionTextSize] * preset->sizeFactor;
        preferences.write(tag);
    }
}

void DMT_commonTolDlx::setDimTolerance_edit() {
    if (!haveDimensions()) return;
    const double upperValue = zentrik::requireBlock(doubleUpper, "doubleUpper").Value();
    const double lowerValue = zentrik::requireBlock(doubleLower, "doubleLower").Value();
    const bool upperNegative = zentrik::requireBlock(toggleupperMinus, "toggleupperMinus").Value();
    const bool lowerPositive = zentrik::requireBlock(toggleupperMinus1, "toggleupperMinus1").Value();
    const double upper = upperNegative ? -upperValue : upperValue;
    const double lower = lowerPositive ? lowerValue : -lowerValue;
    const int page = zentrik::requireBlock(tabControl, "tabControl").ActivePage();
    // A pair whose upper deviation lies below the lower one is no tolerance zone: the dimensions
    // keep what they had.
    // Only the typed page writes a pair; the others leave the dimensions as they are.
    if (page != kTypedPage) return;
    if (upper < lower) {
        uc1601(kUpperBelowLowerMessage, 1);
        return;
    }
    int upperDecimals = 0;
    int lowerDecimals = 0;
    askDecimalPlace(zentrik::shortestNumberText(upperValue), upperDecimals);
    askDecimalPlace(zentrik::shortestNumberText(lowerValue), lowerDecimals);
    for (tag_t tag : selectedTags) {
        zentrik::DimensionPreferences preferences;
        if (preferences.read(tag) != 0) continue;
        preferences.mpi[zentrik::drf::kToleranceDecimals] = std::max(upperDecimals, lowerDecimals);
        preferences.mpr[zentrik::drf::kUpperTolerance] = upper;
        preferences.mpr[zentrik::drf::kLowerTolerance] = lower;
        preferences.mpi[zentrik::drf::kToleranceType] = kBilateralTwoLines;
        preferences.mpr[zentrik::drf::kToleranceTextSize] =
            preferences.mpr[zentrik::drf::kDimensionTextSize] * kStackedToleranceSize;
        preferences.write(tag);
    }
}

void DMT_commonTolDlx::askDecimalPlace(const std::string& text, int& count) const {
    // Only the number's own digits count: a unit written after it ("0.05mm") adds no places, and a
    // number in exponent notation counts as written out in full.
    std::string numberText;
    zentrik::leadingNumber(text, numberText);
    count = zentrik::fixedDecimalPlaces(numberText);
}

std::vector<TaggedObject*> DMT_commonTolDlx::select_dimension_objects() { return zentrik::selectDimensionObjects(*theUI); }

PropertyList* DMT_commonTolDlx::GetBlockProperties(const char* blockId) { return theDialog->GetBlockProperties(blockId); }

std::vector<Button*> DMT_commonTolDlx::presetButtons() const {
    return {button00, button01, button02, button03, button04, button05, button06, button07, button08, button09};
}
