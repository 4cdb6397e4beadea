/*
 * Puts an ISO limit-and-fit tolerance on the first selected dimension. Four tab pages offer hole
 * zones, shaft zones, hole-basis fits and shaft-basis fits, each from a button grid laid out from
 * a CSV file found through the install directory. updateUI fills the page's default symbol, limits
 * and title for the active page and basic size, then lays out the grid. A grid press copies the
 * button's caption into stringSymbol, recomputes the limits and writes a note. A selection takes
 * the basic size from the dimension. apply_cb checks the symbol, strips any old fit prefix, then
 * writes either the limit-and-fit tolerance (zone pages) or a fit prefix on the first after-text
 * line (fit pages), and puts the dimension back if the host throws part-way.
 */
#include "drafting/dialogs/DMT_fitTolerance.hpp"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Selection.hxx"
#include "NXOpen/Annotations/AnnotationManager.hxx"
#include "NXOpen/Annotations/AppendedText.hxx"
#include "common/DialogFrame.hpp"
#include "common/FormattedText.hpp"
#include "common/InstallPaths.hpp"
#include "common/TextModeLines.hpp"
#include "drafting/fit/FitNoteGroups.hpp"
#include "drafting/fit/FitSymbols.hpp"
#include "uf/uf.h"
#include "uf/uf_drf.h"
#include "uf/uf_obj.h"
#include "uf/uf_ui.h"
#include "uf/uf_object_types.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;
using zentrik::DMT_TOL_FIT_type_e;

// Each constructor overwrites these, so they are shared by all instances.
Session* DMT_fitTolerance::theSession = nullptr;
UI* DMT_fitTolerance::theUI = nullptr;

namespace {

// The basic sizes the deviation tables cover, in millimetres; the grid files split at 500.
constexpr double kLargestBasicSize = 3150.0;
// Sizes up to and including 500 take the _500 files: a size of 500 gets dmt_tol_hole_zone_500.csv,
// and 500.1 gets the 3150 file.
constexpr double kSmallSizesBound = 500.0;
// The basic size shown, and left editable, while no dimension is selected.
constexpr double kBasicSizeWithoutDimension = 100.0;
constexpr int kScrolledWindowWidth = 800;

// What a page shows for a size range before the user picks anything.
struct PageDefaults {
    // File name joined onto the install directory by fitTablePathIn.
    const char* gridFile;
    // Caption written to groupTitle.
    const char* title;
    // Symbol, upper limit and lower limit written into stringSymbol, doubleUpper and doublelower
    // each time updateUI runs.
    const char* symbol;
    double upper;
    double lower;
    bool styleEnabled;  // the display style applies to zones only
};

const PageDefaults kHoleZonesTo500 = {"dmt_tol_hole_zone_500.csv",
                                      "基本尺寸至500mm的孔的常用公差带【标注!优先使用；标注*常用】", "H1", 0.0025, 0, true};
const PageDefaults kHoleZonesTo3150 = {"dmt_tol_hole_zone_3150.csv", "基本尺寸大于500至3150mm的孔的常用公差带", "G6",
                                       0.066, 0.022, true};
const PageDefaults kShaftZonesTo500 = {"dmt_tol_axis_zone_500.csv",
                                       "基本尺寸至500mm的轴的常用公差带【标注!优先使用；标注*常用】", "h1", 0, -0.0025, true};
const PageDefaults kShaftZonesTo3150 = {"dmt_tol_axis_zone_3150.csv", "基本尺寸大于500至3150mm的轴的常用公差带", "g6",
                                        -0.022, -0.066, true};
const PageDefaults kHoleBasisFits = {
    "dmt_fit_hole_zone.csv",
    "【标注!优先使用】H6/n5、H7/p6在基本尺寸小于或等于3mm和H8/r7在尺寸小于或等于100mm，为过渡配合", "H6/f5", 0.073, 0.036,
    false};
const PageDefaults kShaftBasisFits = {"dmt_fit_axis_zone.csv", "【标注!优先使用】", "F6/h5", 0.073, 0.036, false};

// Fit pages ignore size. An unknown page gets nullptr, and updateUI then stops before touching the
// title or grid.
const PageDefaults* pageDefaults(int page, double size) {
    const bool small = size <= kSmallSizesBound;
    switch (page) {
        case zentrik::DMT_TOL_FIT_HOLE_ZONE: return small ? &kHoleZonesTo500 : &kHoleZonesTo3150;
        case zentrik::DMT_TOL_FIT_SHAFT_ZONE: return small ? &kShaftZonesTo500 : &kShaftZonesTo3150;
        case zentrik::DMT_TOL_FIT_HOLE_BASIS: return &kHoleBasisFits;
        case zentrik::DMT_TOL_FIT_SHAFT_BASIS: return &kShaftBasisFits;
        default: return nullptr;
    }
}

// Zone pages write the dimension's own limit-and-fit values; the two fit pages write an
// appended-text prefix instead.
bool isZonePage(int page) { return page == zentrik::DMT_TOL_FIT_HOLE_ZONE || page == zentrik::DMT_TOL_FIT_SHAFT_ZONE; }

// A grid caption of nothing but blanks is a button no layout labelled.
bool isBlankCaption(const std::string& caption) { return caption.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

// The host hands out appended text as copies the caller deletes.
using AppendedTextCopy = std::unique_ptr<Annotations::AppendedText>;

// An ISO fit sizes a length: linear, diameter and radius dimensions take one, an angle does not.
bool takesAFit(const Annotations::Dimension& dimension) {
    int type = 0;
    int subtype = 0;
    // A failed query or an object that is not a dimension counts as taking no fit.
    if (UF_OBJ_ask_type_and_subtype(dimension.Tag(), &type, &subtype) != 0 || type != UF_dimension_type) return false;
    switch (subtype) {
        case UF_dim_horizontal_subtype:
        case UF_dim_vertical_subtype:
        case UF_dim_parallel_subtype:
        case UF_dim_cylindrical_subtype:
        case UF_dim_perpendicular_subtype:
        case UF_dim_radius_subtype:
        case UF_dim_diameter_subtype:
        case UF_dim_hole_subtype: return true;
        default: return false;
    }
}

// What apply may change on a dimension, kept so that a failure part-way puts it all back.
class DimensionFitState {
public:
    // All five values are copied when the object is built, before apply changes anything.
    // appended_ is null when the dimension has no appended text.
    explicit DimensionFitState(const Annotations::Dimension& dimension)
        : toleranceType_(dimension.GetToleranceType()),
          deviation_(dimension.GetLimitFitDeviation()),
          grade_(dimension.GetLimitFitGrade()),
          style_(dimension.GetLimitFitDisplayStyle()),
          appended_(dimension.GetAppendedText()) {}

    // The appended text is put back first and the tolerance type last. With no saved text and no
    // work part, the appended text is left as it is.
    void restore(Annotations::Dimension& dimension, Part* workPart) const {
        if (appended_) {
            dimension.SetAppendedText(appended_.get());
        } else if (workPart != nullptr) {
            // An empty appended text is how a dimension is given none.
            const AppendedTextCopy none(workPart->Annotations()->NewAppendedText());
            dimension.SetAppendedText(none.get());
        }
        dimension.SetLimitFitDeviation(deviation_);
        dimension.SetLimitFitGrade(grade_);
        dimension.SetLimitFitDisplayStyle(style_);
        dimension.SetToleranceType(toleranceType_);
    }

private:
    Annotations::ToleranceType toleranceType_;
    NXString deviation_;
    int grade_;
    Annotations::FitDisplayStyle style_;
    AppendedTextCopy appended_;
};

// Only the first object of a selection is ever used. A non-dimension throws, which ends the
// calling callback.
Annotations::Dimension& firstDimension(const std::vector<TaggedObject*>& selected) {
    auto* dimension = dynamic_cast<Annotations::Dimension*>(selected.front());
    if (dimension == nullptr) throw std::runtime_error("The selected object is not a dimension");
    return *dimension;
}

}  // namespace

// Builds the dialog from its .dlx file and registers the five callbacks on this object.
DMT_fitTolerance::DMT_fitTolerance() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "DMT_fitTolerance.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &DMT_fitTolerance::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &DMT_fitTolerance::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &DMT_fitTolerance::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &DMT_fitTolerance::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &DMT_fitTolerance::dialogShown_cb));
}

// The dialog is owned here alone; copying is deleted.
DMT_fitTolerance::~DMT_fitTolerance() {
    delete theDialog;
    theDialog = nullptr;
}

// Answers 0 whatever happens while the dialog is shown.
int DMT_fitTolerance::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

// Token pasting and stringizing give member and id the same text: index 12 becomes button012 =
// lookup.find<Button>("button012", "Button").
#define DMT_FIT_FIND_GRID_BUTTON(index) button0##index = lookup.find<Button>("button0" #index, "Button");

void DMT_fitTolerance::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        tabControl = lookup.find<TabControl>("tabControl", "TabControl");
        tabPageHole = lookup.find<Group>("tabPageHole", "Group");
        tabPageAxis = lookup.find<Group>("tabPageAxis", "Group");
        tabPageHoleFit = lookup.find<Group>("tabPageHoleFit", "Group");
        tabPageAxisFit = lookup.find<Group>("tabPageAxisFit", "Group");
        scrolledWindow = lookup.find<ScrolledWindow>("scrolledWindow", "ScrolledWindow");
        groupTitle = lookup.find<Group>("groupTitle", "Group");
        DMT_FIT_GRID_BUTTONS(DMT_FIT_FIND_GRID_BUTTON)
        selectionDim = lookup.find<SelectObject>("selectionDim", "SelectObject");
        groupInfo = lookup.find<Group>("groupInfo", "Group");
        groupSetting = lookup.find<Group>("groupSetting", "Group");
        doubleBaseDim = lookup.find<DoubleBlock>("doubleBaseDim", "Double");
        doubleUpper = lookup.find<DoubleBlock>("doubleUpper", "Double");
        stringSymbol = lookup.find<StringBlock>("stringSymbol", "String");
        doublelower = lookup.find<DoubleBlock>("doublelower", "Double");
        enumStyle = lookup.find<Enumeration>("enumStyle", "Enumeration");
        groupTip = lookup.find<Group>("groupTip", "Group");
        multiline_string0 = lookup.find<MultilineString>("multiline_string0", "MultilineString");
        labelNote = lookup.find<Label>("labelNote", "Label");
        lookup.reportMissing();

        // Opens on the hole-zone page. Turning retained values off keeps the page and basic size
        // from a previous session from coming back.
        tabControl->SetActivePage(zentrik::DMT_TOL_FIT_HOLE_ZONE);
        tabControl->SetRetainValue(false);
        doubleBaseDim->SetRetainValue(false);
        scrolledWindow->SetWidth(kScrolledWindowWidth);
        // Fills buttonGrid row by row: block id number = row * kFitGridColumns + column. With 10
        // columns, row 1 column 2 would be "button012". Every button starts shown with a blank
        // label.
        for (int row = 0; row < zentrik::kFitGridRows; ++row) {
            for (int column = 0; column < zentrik::kFitGridColumns; ++column) {
                const std::string id = zentrik::formatText("button0%d", row * zentrik::kFitGridColumns + column);
                Button* button = dynamic_cast<Button*>(theDialog->TopBlock()->FindBlock(id));
                buttonGrid[row][column] = &zentrik::requireBlock(button, id.c_str());
                button->SetShow(true);
                button->SetLabel(" ");
            }
        }
    });
}

#undef DMT_FIT_FIND_GRID_BUTTON

void DMT_fitTolerance::dialogShown_cb() {
    zentrik::guardCallback(theUI, [&] {
        // The filter is set here rather than in initialize_cb, and it clears all other selectable
        // types.
        std::unique_ptr<PropertyList> properties(zentrik::requireBlock(selectionDim, "selectionDim").GetProperties());
        properties->SetSelectionFilter("SelectionFilter", Selection::SelectionActionClearAndEnableSpecific,
                                       {Selection::MaskTriple(UF_dimension_type, -1, UF_solid_type)});
        // Runs once so the opening page shows its defaults and grid.
        updateUI();
    });
}

// Clears the note and shows every button again, so buttons hidden by the previous layout return
// before this one runs. It then overwrites the symbol and limits with the page defaults, which
// discards any symbol the user typed.
void DMT_fitTolerance::updateUI() {
    zentrik::requireBlock(labelNote, "labelNote").SetLabel("");
    for (auto& row : buttonGrid)
        for (Button* button : row) zentrik::requireBlock(button, "button0").SetShow(true);

    const double size = zentrik::requireBlock(doubleBaseDim, "doubleBaseDim").Value();
    const int page = zentrik::requireBlock(tabControl, "tabControl").ActivePage();
    // 0 and 3200 are refused with a message and leave the defaults and grid as they were; 3150 is
    // accepted.
    if (size <= 0 || size > kLargestBasicSize) {
        theUI->NXMessageBox()->Show("Block Styler", NXMessageBox::DialogTypeError, "尺寸范围不正确！");
        return;
    }
    const PageDefaults* defaults = pageDefaults(page, size);
    if (defaults == nullptr) return;
    gridTitle = defaults->title;
    zentrik::requireBlock(groupTitle, "groupTitle").SetLabel(gridTitle);
    zentrik::requireBlock(stringSymbol, "stringSymbol").SetValue(defaults->symbol);
    zentrik::requireBlock(doubleUpper, "doubleUpper").SetValue(defaults->upper);
    zentrik::requireBlock(doublelower, "doublelower").SetValue(defaults->lower);
    zentrik::requireBlock(enumStyle, "enumStyle").SetEnable(defaults->styleEnabled);

    std::string path;
    // With no install directory, the defaults are written but the grid keeps its old captions.
    if (!MakeFullPath(defaults->gridFile, path)) return;
    layOutGrid(path);
}

void DMT_fitTolerance::layOutGrid(const std::string& path) {
    const std::optional<std::vector<std::string>> lines = zentrik::readTextModeLines(path);
    // An unreadable file returns before the captions are cleared, so the old grid stays.
    if (!lines) return;
    // Every caption starts blank, so nothing of the page laid out before stays on a button this
    // file does not reach.
    for (auto& row : buttonGrid)
        for (Button* button : row) button->SetLabel(" ");

    int row = 0;
    for (const std::string& line : *lines) {
        // Rows beyond the grid are dropped. Empty lines are skipped without using up a row.
        if (row >= zentrik::kFitGridRows) break;
        if (line.empty()) continue;
        int column = 0;
        for (const std::string& text : zentrik::gridLineCells(line)) {
            // Cells beyond the grid's columns are dropped.
            if (column >= zentrik::kFitGridColumns) break;
            const zentrik::GridCell cell = zentrik::readGridCell(text);
            Button* button = buttonGrid[row][column];
            // A cell with any other action leaves its button shown with a blank caption.
            if (cell.action == zentrik::GridCell::Action::Hide) button->SetShow(false);
            if (cell.action == zentrik::GridCell::Action::Caption) button->SetLabel(cell.caption);
            ++column;
        }
        ++row;
    }
}

bool DMT_fitTolerance::MakeFullPath(const std::string& fileName, std::string& path) const {
    char* installDir = nullptr;
    // Fails when the variable cannot be translated, translates to null, or translates to an empty
    // string.
    if (UF_translate_variable(zentrik::kInstallDirVariable, &installDir) != 0 || installDir == nullptr || *installDir == '\0')
        return false;
    path = zentrik::fitTablePathIn(installDir, fileName);
    return true;
}

int DMT_fitTolerance::update_cb(UIBlock* block) {
    return zentrik::guardCallback(theUI, 0, [&] {
        // A page change or a typed size lays the grid out again.
        if (block == tabControl || block == doubleBaseDim) {
            updateUI();
        } else if (block == selectionDim) {
            // Runs before updateUI so the grid is chosen from the selected dimension's size.
            UpdateDimension();
            updateUI();
        } else if (Button* button = gridButton(block)) {
            std::string text = button->Label().str();
            // A button no layout labelled offers no symbol.
            if (isBlankCaption(text)) return 0;
            const std::string::size_type preferred = text.find('!');
            // The caption's markers are cut off: "!H7" gives "H7", and "*g6" gives "g6". When
            // nothing remains, such as from "!", stringSymbol keeps its value.
            if (preferred != std::string::npos) text = text.substr(preferred + 1);
            const std::string::size_type common = text.find('*');
            if (common != std::string::npos) text = text.substr(common + 1);
            if (!text.empty()) zentrik::requireBlock(stringSymbol, "stringSymbol").SetValue(text);
            // The limits are recomputed, and the note cleared and rewritten, from the new symbol.
            Update_tolerance_fit_value();
            zentrik::requireBlock(labelNote, "labelNote").SetLabel("");
            SetNoteString();
        }
        return 0;
    });
}

// A linear search over the grid. It answers null for any block that is not a grid button.
Button* DMT_fitTolerance::gridButton(const UIBlock* block) const {
    if (block == nullptr) return nullptr;
    for (const auto& row : buttonGrid)
        for (Button* button : row)
            if (button == block) return button;
    return nullptr;
}

void DMT_fitTolerance::UpdateDimension() {
    DoubleBlock& baseDim = zentrik::requireBlock(doubleBaseDim, "doubleBaseDim");
    const std::vector<TaggedObject*> selected = zentrik::requireBlock(selectionDim, "selectionDim").GetSelectedObjects();
    if (selected.empty()) {
        // With no selection the size goes back to 100 and stays editable.
        baseDim.SetValue(kBasicSizeWithoutDimension);
        baseDim.SetEnable(true);
        return;
    }
    Annotations::Dimension& dimension = firstDimension(selected);
    redisplayDimension(dimension);
    // The first selected dimension's measured size becomes the basic size and is locked.
    baseDim.SetValue(dimension.ComputedSize());
    baseDim.SetEnable(false);
}

void DMT_fitTolerance::GetCondition(std::string& symbol, double& size, DMT_TOL_FIT_type_e& type) {
    std::unique_ptr<PropertyList> properties(zentrik::requireBlock(stringSymbol, "stringSymbol").GetProperties());
    symbol = properties->GetString("Value").str();
    size = zentrik::requireBlock(doubleBaseDim, "doubleBaseDim").Value();
    // The active page index is cast straight to the fit type.
    type = static_cast<DMT_TOL_FIT_type_e>(zentrik::requireBlock(tabControl, "tabControl").ActivePage());
}

void DMT_fitTolerance::Update_tolerance_fit_value() {
    const int page = zentrik::requireBlock(tabControl, "tabControl").ActivePage();
    // A page outside the four known pages leaves both limits unchanged.
    if (page < zentrik::DMT_TOL_FIT_HOLE_ZONE || page > zentrik::DMT_TOL_FIT_SHAFT_BASIS) return;
    double limits[2] = {0, 0};
    zentrik::computeFitLimits(page, zentrik::requireBlock(doubleBaseDim, "doubleBaseDim").Value(),
                              zentrik::requireBlock(stringSymbol, "stringSymbol").Value().str(), limits);
    // limits[0] is the upper deviation, limits[1] the lower.
    zentrik::requireBlock(doubleUpper, "doubleUpper").SetValue(limits[0]);
    zentrik::requireBlock(doublelower, "doublelower").SetValue(limits[1]);
}

void DMT_fitTolerance::SetNoteString() {
    const int page = zentrik::requireBlock(tabControl, "tabControl").ActivePage();
    const std::string symbol = zentrik::requireBlock(stringSymbol, "stringSymbol").Value().str();
    Label& note = zentrik::requireBlock(labelNote, "labelNote");
    if (isZonePage(page)) {
        note.SetLabel(zentrik::zoneNote(page, symbol, zentrik::requireBlock(doubleUpper, "doubleUpper").Value(),
                                        zentrik::requireBlock(doublelower, "doublelower").Value()));
    } else if (page == zentrik::DMT_TOL_FIT_HOLE_BASIS || page == zentrik::DMT_TOL_FIT_SHAFT_BASIS) {
        // The fit pages keep their note in fitNoteText as well as on the label.
        fitNoteText.clear();
        fitNoteText = zentrik::fitNote(page, symbol);
        note.SetLabel(fitNoteText);
    }
}

bool DMT_fitTolerance::ParseSymbol(std::string& symbol, DMT_TOL_FIT_type_e type, std::string& deviation,
                                   std::int16_t& grade) const {
    // The three wrappers pass Show, so each refusal shows its message before answering false.
    return zentrik::parseZoneSymbol(symbol, type, deviation, grade, zentrik::SymbolMessages::Show);
}

bool DMT_fitTolerance::ValidDeviation(const std::string& letters, DMT_TOL_FIT_type_e type) const {
    return zentrik::validDeviation(letters, type, zentrik::SymbolMessages::Show);
}

bool DMT_fitTolerance::ValidGrade(const std::string& text, std::int16_t& grade) const {
    return zentrik::validGrade(text, grade, zentrik::SymbolMessages::Show);
}

int DMT_fitTolerance::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] {
        const std::vector<TaggedObject*> selected = zentrik::requireBlock(selectionDim, "selectionDim").GetSelectedObjects();
        // An empty selection answers 0 with nothing done, unlike a refused symbol, which answers
        // 1.
        if (selected.empty()) return 0;
        std::string symbol;
        double size = 0;
        DMT_TOL_FIT_type_e type = zentrik::DMT_TOL_FIT_HOLE_ZONE;
        GetCondition(symbol, size, type);
        Annotations::Dimension& dimension = firstDimension(selected);
        if (!takesAFit(dimension)) {
            uc1601("公差配合只能标注在线性、直径或半径尺寸上", 1);
            return 1;
        }

        // The symbol is checked before anything on the dimension changes: a refused apply leaves
        // the dimension as it was.
        std::string deviation;
        std::int16_t grade = 0;
        if (isZonePage(type)) {
            if (!ParseSymbol(symbol, type, deviation, grade)) return 1;
        } else {
            std::string holeZone;
            std::string shaftZone;
            // On fit pages this only checks the symbol; SetFit parses it again for writing.
            if (!zentrik::parseFitSymbol(symbol, holeZone, shaftZone, zentrik::SymbolMessages::Show)) return 1;
        }

        // A host failure part-way would leave the dimension half changed although apply reports the
        // failure: what it held is put back before the failure goes on to the user.
        const DimensionFitState before(dimension);
        int result = 0;
        try {
            // Run on both page kinds, so a fit prefix from an earlier apply is stripped before the
            // new tolerance or prefix goes on.
            RemoveFit(&dimension);
            if (isZonePage(type)) {
                dimension.SetToleranceType(Annotations::ToleranceTypeLimitAndFit);
                std::unique_ptr<PropertyList> style(zentrik::requireBlock(enumStyle, "enumStyle").GetProperties());
                // The display style is read through enumStyle's "Value" property and cast to the
                // host's style enumeration.
                dimension.SetLimitFitDisplayStyle(static_cast<Annotations::FitDisplayStyle>(style->GetEnum("Value")));
                dimension.SetLimitFitDeviation(deviation);
                dimension.SetLimitFitGrade(grade);
            } else {
                result = SetFit(&dimension, symbol);
            }
        } catch (...) {
            // Any exception from the host puts back all five saved values, then is rethrown to the
            // caller.
            before.restore(dimension, theSession->Parts()->Work());
            throw;
        }
        redisplayDimension(dimension);
        return result;
    });
}

int DMT_fitTolerance::ok_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

PropertyList* DMT_fitTolerance::GetBlockProperties(const char* blockId) { return theDialog->GetBlockProperties(blockId); }

// Sets the tolerance type to none, so a fit shows only as text. The fitPrefix text goes in front
// of the first after-text line, or becomes the only line when there is none. Other lines are kept.
// Answers -1 for a null dimension, 1 for a refused symbol, 0 otherwise.
int DMT_fitTolerance::SetFit(Annotations::Dimension* dimension, std::string symbol) const {
    if (dimension == nullptr) return -1;
    std::string holeZone;
    std::string shaftZone;
    if (!zentrik::parseFitSymbol(symbol, holeZone, shaftZone, zentrik::SymbolMessages::Show)) return 1;
    const std::string fit = zentrik::fitPrefix(holeZone, shaftZone);

    dimension->SetToleranceType(Annotations::ToleranceTypeNone);
    AppendedTextCopy appended(dimension->GetAppendedText());
    std::vector<NXString> lines;
    if (appended) {
        lines = appended->GetAfterText();
    } else {
        Part* workPart = theSession->Parts()->Work();
        if (workPart == nullptr) throw std::runtime_error("There is no work part for the dimension's text");
        // A dimension without appended text gets a new one from the work part.
        appended.reset(workPart->Annotations()->NewAppendedText());
    }
    if (lines.empty())
        lines.emplace_back(fit);
    else
        lines.front() = NXString(fit + lines.front().str());
    appended->SetAfterText(lines);
    dimension->SetAppendedText(appended.get());
    return 0;
}

// Only the first after-text line is touched. No appended text, or no after lines, leaves the
// dimension unwritten.
void DMT_fitTolerance::RemoveFit(Annotations::Dimension* dimension) const {
    if (dimension == nullptr) return;
    AppendedTextCopy appended(dimension->GetAppendedText());
    if (!appended) return;
    std::vector<NXString> lines = appended->GetAfterText();
    if (lines.empty()) return;
    lines.front() = NXString(zentrik::withoutFitPrefix(lines.front().str()));
    appended->SetAfterText(lines);
    dimension->SetAppendedText(appended.get());
}

void DMT_fitTolerance::redisplayDimension(Annotations::Dimension& dimension) {
    double origin[3] = {0, 0, 0};
    // The dimension's own origin is written back unchanged; when the read fails, nothing is
    // written.
    if (UF_DRF_ask_origin(dimension.Tag(), origin) == 0) UF_DRF_set_origin(dimension.Tag(), origin);
}
