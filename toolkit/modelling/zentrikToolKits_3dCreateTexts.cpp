/*
 * Drives a Block Styler dialog that places a text feature in the work part and extrudes it into a
 * preview body. When the dialog is shown, a settings file fills the lists of the four string
 * fields, and createInitialWords commits a text on the WCS. After that, each change to a field,
 * move of the manipulator or face pick edits that feature through editText under a visible undo
 * mark. A failed edit is filed per field in refusedFields. Preview, the distance field and Apply
 * rebuild or make the extrusion along the frame's Z axis, but first show any refusal still held.
 * With toggleAss on, Apply removes the parameters of both features, clears both pointers and sets
 * parametersRemoved, after which edits, picks and Preview do nothing and OK only closes.
 */
#include "toolkit/modelling/zentrikToolKits_3dCreateTexts.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "NXOpen/Body.hxx"
#include "NXOpen/CoordinateSystemCollection.hxx"
#include "NXOpen/CurveFeatureRule.hxx"
#include "NXOpen/Direction.hxx"
#include "NXOpen/ExpressionCollection.hxx"
#include "NXOpen/Face.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/Features/RemoveParametersBuilder.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/NXMatrix.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Preferences/PartModeling.hxx"
#include "NXOpen/Preferences/PartPreferences.hxx"
#include "NXOpen/ScRuleFactory.hxx"
#include "NXOpen/Section.hxx"
#include "NXOpen/Selection.hxx"
#include "NXOpen/UpdateManager.hxx"
#include "NXOpen/WCS.hxx"
#include "NXOpen/Xform.hxx"
#include "common/DialogFrame.hpp"
#include "common/FileLineReaders.hpp"
#include "common/InstallPaths.hpp"
#include "common/OwnedBuilder.hpp"
#include "common/TextSplitting.hpp"
#include "common/UfSession.hpp"
#include "uf/uf.h"
#include "uf/uf_cfi.h"
#include "uf/uf_modl.h"
#include "uf/uf_mtx.h"
#include "uf/uf_object_types.h"
#include "uf/uf_ui.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

// Static and set by each constructor; every method reaches the session and UI through them.
Session* zentrikToolKits_3dCreateTexts::theSession = nullptr;
UI* zentrikToolKits_3dCreateTexts::theUI = nullptr;

namespace {
// Joined to the configurations directory; the file must hold exactly four comma-separated lines.
constexpr const char* kSettingsFile = "3dTextSettings.dat";
// The text, font and size used by createInitialWords when the matching field is empty.
constexpr const char* kDefaultText = "Zentrik";
constexpr const char* kDefaultFont = "宋体";
constexpr const char* kDefaultSize = "5";
// Name of the visible undo mark set before each text edit.
constexpr const char* kEditMark = "Edit Feature Parameters";
// Name of the mark set before the removal of parameters; it is named again with the same text
// after the removal commits.
constexpr const char* kRemoveMark = "Remove Parameters";
// The section's chaining, distance and angle tolerances and the extrusion's distance tolerance.
constexpr double kChainingTolerance = 0.02413;
constexpr double kDistanceTolerance = 0.0254;
constexpr double kAngleTolerance = 0.5;

// The leading decimal number of a text, as atof reads it; 0 when the text begins with none.
double leadingNumber(const NXString& text) { return std::strtod(text.GetLocaleText(), nullptr); }

// A value counts as empty only when its string is empty, so a field holding a space keeps the
// space; an empty size field gives "5" and so a height of 5.0.
NXString orDefault(const NXString& value, const char* fallback) { return value.str().empty() ? NXString(fallback) : value; }

// The whole text as a finite number in the C locale. A leading plus sign is a user's way to write
// a positive number, which from_chars does not take; "inf" and "nan" are no distance.
bool isFiniteNumber(const std::string& text) {
    // The caller must pass non-empty text; text[1] on a one-character string reads the terminator.
    // "+5" skips the plus and parses "5", while "+-5" keeps the plus and fails.
    const bool plus = text[0] == '+' && text[1] != '-';
    const char* first = text.data() + (plus ? 1 : 0);
    const char* last = text.data() + text.size();
    double value = 0.0;
    // from_chars ignores the global locale and stops at the first character it cannot use.
    // "12.5abc" ends at 'a', not at last, so it is refused.
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && std::isfinite(value);
}

// The character height, with the width at 100 % of it.
void setHeight(Features::TextBuilder& builder, double size) {
    builder.FrameOnPlane()->Height()->SetValue(size);
    // A width scale of 100 makes each character as wide as the height factor allows.
    builder.FrameOnPlane()->SetWScale(100.0);
}

// A refused edit as the frame shows it: the host's text in the "Block Styler" box.
std::function<void()> boxRefusal(UI* ui, const std::exception& error) {
    // The message is copied because the caught exception does not outlive the catch; each showing
    // builds a new runtime_error from the copy.
    return [ui, text = std::string(error.what())] { zentrik::showBlockStylerError(ui, std::runtime_error(text)); };
}

// Why an extrusion distance cannot be used, or empty when it can: it must be a finite number or the
// name of one of the part's expressions. Checked before anything is built, so the user reads what
// to type rather than a kernel expression error.
std::string distanceRefusal(Part& part, const NXString& distance) {
    const std::string& text = distance.str();
    // An empty distance is checked before isFiniteNumber, which must not see empty text.
    if (text.empty()) return "拉伸高度为空，请输入距离或表达式名称";
    if (isFiniteNumber(text)) return {};
    try {
        // Only NXException is caught here, so any other exception from the lookup passes up to the
        // caller. For example, "p5" is accepted only when the part has an expression named p5.
        part.Expressions()->FindObject(distance);
        return {};
    } catch (const NXException&) {
        return "拉伸高度既不是数字，也不是已有表达式的名称:" + text;
    }
}

// What every preview extrusion is: a self-intersecting section allowed, the distance tolerance, a
// new body, from the start to the end expression.
void setExtrudeOptions(Features::ExtrudeBuilder& builder, const NXString& start, const NXString& end) {
    builder.AllowSelfIntersectingSection(true);
    builder.SetDistanceTolerance(kDistanceTolerance);
    // Each preview extrusion makes its own body and is not united with an existing one.
    builder.BooleanOption()->SetType(Features::Feature::BooleanTypeCreate);
    builder.Limits()->StartExtend()->Value()->SetRightHandSide(start);
    builder.Limits()->EndExtend()->Value()->SetRightHandSide(end);
}

// A builder kept in a command member while it is open: the member is cleared with the builder.
template <typename BuilderType>
class HeldBuilder {
public:
    // For the guard's lifetime, the command's member points at the builder that the guard owns.
    HeldBuilder(BuilderType*& member, BuilderType* builder) : member_(member), owned_(builder) { member_ = builder; }
    // The destructor body runs before owned_ is destroyed, so the member is already null when the
    // builder goes.
    ~HeldBuilder() { member_ = nullptr; }
    HeldBuilder(const HeldBuilder&) = delete;
    HeldBuilder& operator=(const HeldBuilder&) = delete;
    BuilderType* operator->() const { return owned_.get(); }
    BuilderType* get() const { return owned_.get(); }

private:
    // A reference to a command member, so the guard must not outlive the command.
    BuilderType*& member_;
    zentrik::OwnedBuilder<BuilderType> owned_;
};
}  // namespace

// Creates the dialog from its dlx file and registers the five callbacks; workPart is the work part
// at construction and is used by every later edit.
zentrikToolKits_3dCreateTexts::zentrikToolKits_3dCreateTexts() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "zentrikToolKits_3dCreateTexts.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &zentrikToolKits_3dCreateTexts::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &zentrikToolKits_3dCreateTexts::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &zentrikToolKits_3dCreateTexts::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrikToolKits_3dCreateTexts::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrikToolKits_3dCreateTexts::dialogShown_cb));
    workPart = theSession->Parts()->Work();
}

zentrikToolKits_3dCreateTexts::~zentrikToolKits_3dCreateTexts() {
    // Only the dialog is deleted here; the builders were released by their HeldBuilder guards, and
    // the features stay in the part.
    delete theDialog;
    theDialog = nullptr;
    // The text feature and the preview stay in the part.
    textBuilder = nullptr;
    textFeature = nullptr;
    extrudeBuilder = nullptr;
    previewExtrude = nullptr;
}

int zentrikToolKits_3dCreateTexts::Show() {
    // Show answers 0 whatever the dialog or guardCallback did.
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

void zentrikToolKits_3dCreateTexts::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        group0 = lookup.find<Group>("group0", "Group");
        face_select0 = lookup.find<FaceCollector>("face_select0", "FaceCollector");
        manip0 = lookup.find<SpecifyOrientation>("manip0", "SpecifyOrientation");
        groupSet = lookup.find<Group>("groupSet", "Group");
        stringText = lookup.find<StringBlock>("stringText", "String");
        stringSize = lookup.find<StringBlock>("stringSize", "String");
        stringType = lookup.find<StringBlock>("stringType", "String");
        stringHeight = lookup.find<StringBlock>("stringHeight", "String");
        toggleAss = lookup.find<Toggle>("toggleAss", "Toggle");
        buttonPreview = lookup.find<Button>("buttonPreview", "Button");
        groupMore = lookup.find<Group>("groupMore", "Group");
        buttonName = lookup.find<Button>("buttonName", "Button");
        buttonPartName = lookup.find<Button>("buttonPartName", "Button");
        buttonMaterial = lookup.find<Button>("buttonMaterial", "Button");
        buttonDate = lookup.find<Button>("buttonDate", "Button");
        buttonVendor = lookup.find<Button>("buttonVendor", "Button");
        buttonNumber = lookup.find<Button>("buttonNumber", "Button");
        buttonComment = lookup.find<Button>("buttonComment", "Button");
        buttonWeight = lookup.find<Button>("buttonWeight", "Button");
        selection0 = lookup.find<SelectObject>("selection0", "SelectObject");
        lookup.reportMissing();
        // Any face of a body.
        std::unique_ptr<PropertyList> properties(selection0->GetProperties());
        properties->SetSelectionFilter("SelectionFilter", Selection::SelectionActionClearAndEnableSpecific,
                                       {Selection::MaskTriple(UF_solid_type, -1, UF_UI_SEL_FEATURE_ANY_FACE)});
    });
}

void zentrikToolKits_3dCreateTexts::dialogShown_cb() {
    zentrik::guardCallback(theUI, [&] {
        // Preview stays hidden until a face is picked; placeOnFacePick shows it again.
        zentrik::requireBlock(buttonPreview, "buttonPreview").SetShow(false);
        std::string settingsPath;
        zentrik::joinPath(zentrik::getConfigurationsDir().GetLocaleText(), kSettingsFile, settingsPath);
        {
            zentrik::UfSession ufSession;
            int status = 0;
            UF_CFI_ask_file_exist(settingsPath.c_str(), &status);
            // A status of 1 is treated as a missing file.
            if (status == 1) {
                uc1601(("没有找到配置文件:" + settingsPath).c_str(), 1);
                // Returning here skips createInitialWords, so textFeature stays null and every
                // later edit, pick, Preview and Apply does nothing.
                return;
            }
            std::vector<NXString> lines;
            zentrik::readSettingsFileLines(settingsPath.c_str(), lines);
            // The lines are, in order, the text, size, font and distance lists.
            if (lines.size() != 4) {
                uc1601(("配置文件行数错误:" + settingsPath).c_str(), 1);
                return;
            }
            textLine = lines[0].GetLocaleText();
            sizeLine = lines[1].GetLocaleText();
            fontLine = lines[2].GetLocaleText();
            heightLine = lines[3].GetLocaleText();
            // Each line is split on commas into the items its field offers, so "5,8,10" gives
            // three sizes.
            zentrik::splitString(",", textLine.c_str(), textList);
            zentrik::splitString(",", sizeLine.c_str(), sizeList);
            zentrik::splitString(",", fontLine.c_str(), fontList);
            zentrik::splitString(",", heightLine.c_str(), heightList);
            // Every block goes through requireBlock before the four are used directly, and each
            // list is emptied before being set.
            for (StringBlock* block : {stringText, stringSize, stringType, stringHeight})
                zentrik::requireBlock(block, "string").SetListItems({});
            stringText->SetListItems(textList);
            stringSize->SetListItems(sizeList);
            stringType->SetListItems(fontList);
            stringHeight->SetListItems(heightList);
            // The first distance offered is the one used until the user picks another.
            if (!heightList.empty() && !heightList.front().str().empty()) stringHeight->SetValue(heightList.front());
            // The split lists are emptied once the blocks have them; the four raw lines stay in
            // their members.
            textList.clear();
            sizeList.clear();
            fontList.clear();
            heightList.clear();
        }
        // Runs after the UfSession scope above has closed.
        createInitialWords();
    });
}

// Commits the first text, centred on its anchor, from the field values or the defaults, framed on
// the WCS. On failure it shows the error and answers 1, leaving textFeature unchanged.
int zentrikToolKits_3dCreateTexts::createInitialWords() {
    try {
        HeldBuilder<Features::TextBuilder> builder(textBuilder, workPart->Features()->CreateTextBuilder(nullptr));
        builder->FrameOnPlane()->SetAnchorLocation(Features::TextFrameBuilder::AnchorLocationMidCenter);
        const NXString text = orDefault(zentrik::requireBlock(stringText, "stringText").Value(), kDefaultText);
        const NXString font = orDefault(zentrik::requireBlock(stringType, "stringType").Value(), kDefaultFont);
        const NXString size = orDefault(zentrik::requireBlock(stringSize, "stringSize").Value(), kDefaultSize);
        builder->SetTextString(text);
        builder->SelectFont(font, Features::TextBuilder::ScriptOptionsChineseSimplified);
        // leadingNumber turns "5mm" into 5.0 and "abc" into 0.0.
        setHeight(*builder.get(), leadingNumber(size));
        builder->FrameOnPlane()->SetCoordinateSystem(workPart->WCS()->CoordinateSystem());
        builder->FrameOnPlane()->UpdateOnCoordinateSystem();
        // If the committed object is not a Text, textFeature becomes null and later edits do
        // nothing.
        textFeature = dynamic_cast<Features::Text*>(builder->Commit());
        return 0;
    } catch (const std::exception& error) {
        zentrik::showBlockStylerError(theUI, error);
        return 1;
    }
}

// Sets a visible mark, runs the edit and updates the model to that mark. On any std::exception,
// refused turns the error into a closure that is kept in lastRefusal and shown at once, so
// noteField can file it afterwards. The mark stays in place on failure.
template <typename Edit, typename Refused>
int zentrikToolKits_3dCreateTexts::editUnderMark(const char* markName, Edit&& edit, Refused&& refused) {
    try {
        const Session::UndoMarkId mark = theSession->SetUndoMark(Session::MarkVisibilityVisible, markName);
        edit();
        theSession->UpdateManager()->DoUpdate(mark);
        workPart->Preferences()->Modeling()->SetUpdatePending(false);
        return 0;
    } catch (const std::exception& error) {
        lastRefusal = refused(error);
        lastRefusal();
        return 1;
    }
}

template <typename Change, typename Refused>
int zentrikToolKits_3dCreateTexts::editText(Change&& change, Refused&& refused) {
    // Cleared first so that a success, or the early return below, leaves it empty and noteField
    // then accepts the field.
    lastRefusal = nullptr;
    // No text feature (the settings failed, or its parameters were removed): nothing to edit, no mark.
    if (textFeature == nullptr) return 1;
    return editUnderMark(
        kEditMark,
        [&] {
            // Opens a builder on the existing feature; the committed result replaces textFeature,
            // so later edits open the newest one.
            HeldBuilder<Features::TextBuilder> builder(textBuilder, workPart->Features()->CreateTextBuilder(textFeature));
            change(*builder.get());
            textFeature = dynamic_cast<Features::Text*>(builder->Commit());
        },
        refused);
}

template <typename Change>
int zentrikToolKits_3dCreateTexts::editText(Change&& change) {
    // The default refusal shows the host's message in the Block Styler box.
    return editText(change, [this](const std::exception& error) { return boxRefusal(theUI, error); });
}

// The refusal names the text as typed. For example, "abc" becomes height 0.0, and if the host
// refuses that, the message shows "abc" with the host's reason.
int zentrikToolKits_3dCreateTexts::resizeText(const NXString& typed) {
    return editText([&](Features::TextBuilder& builder) { setHeight(builder, leadingNumber(typed)); },
                    [&typed](const std::exception& error) -> std::function<void()> {
                        // The height as the user typed it, and why the text cannot have it.
                        const std::string message = "字符高度无法生成文字:" + typed.str() + " (" + error.what() + ")";
                        return [message] { uc1601(message.c_str(), 1); };
                    });
}

// Must run straight after the edit for that field, since it reads that edit's lastRefusal. A
// refused size files a refusal under stringSize, and a later accepted size removes it.
void zentrikToolKits_3dCreateTexts::noteField(const void* field) {
    if (lastRefusal)
        refusedFields.refuse(field, lastRefusal);
    else
        refusedFields.accept(field);
}

// The frame moves onto csys and is updated onto it.
int zentrikToolKits_3dCreateTexts::updateTextByMani(CartesianCoordinateSystem* csys) {
    return editText([&](Features::TextBuilder& builder) {
        builder.FrameOnPlane()->SetCoordinateSystem(csys);
        builder.FrameOnPlane()->UpdateOnCoordinateSystem();
    });
}

int zentrikToolKits_3dCreateTexts::updateTextName(const NXString& text) {
    return editText([&](Features::TextBuilder& builder) { builder.SetTextString(text); });
}

int zentrikToolKits_3dCreateTexts::updateFontname(const NXString& font) {
    return editText([&](Features::TextBuilder& builder) {
        builder.SelectFont(font, Features::TextBuilder::ScriptOptionsChineseSimplified);
    });
}

int zentrikToolKits_3dCreateTexts::updateTextSize(double size) {
    return editText([&](Features::TextBuilder& builder) { setHeight(builder, size); });
}

// All four changes go under one mark and one commit, so a failure in any of them refuses them all.
int zentrikToolKits_3dCreateTexts::updateTextALL(CartesianCoordinateSystem* csys, const NXString& text, const NXString& font,
                                                 double size) {
    return editText([&](Features::TextBuilder& builder) {
        builder.FrameOnPlane()->SetCoordinateSystem(csys);
        builder.FrameOnPlane()->UpdateOnCoordinateSystem();
        builder.SetTextString(text);
        builder.SelectFont(font, Features::TextBuilder::ScriptOptionsChineseSimplified);
        setHeight(builder, size);
    });
}

// Extrudes the text feature's curves along the frame's Z axis, from start to end, into a new
// preview body. The text feature and the distance are checked before any builder exists, so a
// refusal leaves nothing half built. On an exception the error is shown and previewExtrude is left
// as it was.
int zentrikToolKits_3dCreateTexts::createExtrude(const NXString& start, const NXString& end) {
    try {
        // The text feature is checked before any builder is made.
        if (textFeature == nullptr) {
            uc1601("Create Preview Failed!", 1);
            return 1;
        }
        if (refuseDistance(end)) return 1;
        HeldBuilder<Features::ExtrudeBuilder> builder(extrudeBuilder, workPart->Features()->CreateExtrudeBuilder(nullptr));
        // The section takes the chaining, distance and angle tolerances in that order.
        Section* section = workPart->Sections()->CreateSection(kChainingTolerance, kDistanceTolerance, kAngleTolerance);
        builder->SetSection(section);
        setExtrudeOptions(*builder.get(), start, end);

        section->AllowSelfIntersection(true);
        // The section holds every curve of the text feature.
        CurveFeatureRule* rule = workPart->ScRuleFactory()->CreateRuleCurveFeature({textFeature});
        section->AddToSection({rule}, nullptr, nullptr, nullptr, Point3d(0.0, 0.0, 0.0), Section::ModeCreate, false);

        // The frame's Z axis, through the manipulator's origin, is the extrusion's direction.
        HeldBuilder<Features::TextBuilder> frame(textBuilder, workPart->Features()->CreateTextBuilder(textFeature));
        const Matrix3x3 orientation = frame->FrameOnPlane()->CoordinateSystem()->Orientation()->Element();
        Direction* direction = workPart->Directions()->CreateDirection(zentrik::requireBlock(manip0, "manip0").Origin(),
                                                                       Vector3d(orientation.Zx, orientation.Zy, orientation.Zz),
                                                                       SmartObject::UpdateOptionWithinModeling);
        builder->SetDirection(direction);
        builder->Limits()->StartExtend()->Value()->SetRightHandSide(start);
        builder->Limits()->EndExtend()->Value()->SetRightHandSide(end);
        builder->SetParentFeatureInternal(false);
        // A commit result that is not an Extrude leaves previewExtrude null.
        previewExtrude = dynamic_cast<Features::Extrude*>(builder->Commit());
        return 0;
    } catch (const std::exception& error) {
        zentrik::showBlockStylerError(theUI, error);
        return 1;
    }
}

// Edits the preview's limits in place under its own mark, and does nothing when there is no
// preview or the distance is refused.
int zentrikToolKits_3dCreateTexts::editExtrude(const NXString& start, const NXString& end) {
    if (previewExtrude == nullptr || refuseDistance(end)) return 1;
    return editUnderMark(
        "Edit ext Feature Parameters",
        [&] {
            HeldBuilder<Features::ExtrudeBuilder> builder(extrudeBuilder, workPart->Features()->CreateExtrudeBuilder(previewExtrude));
            setExtrudeOptions(*builder.get(), start, end);
            builder->SetParentFeatureInternal(false);
            previewExtrude = dynamic_cast<Features::Extrude*>(builder->Commit());
        },
        [this](const std::exception& error) { return boxRefusal(theUI, error); });
}

// Shows the reason and answers true when the distance cannot be used. "12" and the name of an
// existing expression pass; "abc" with no such expression is refused.
bool zentrikToolKits_3dCreateTexts::refuseDistance(const NXString& distance) {
    const std::string refusal = distanceRefusal(*workPart, distance);
    if (refusal.empty()) return false;
    uc1601(refusal.c_str(), 1);
    return true;
}

// With no preview, no mark is set. Otherwise an invisible mark comes first and a visible one is
// used for the update. The invisible mark is deleted afterwards, so only the visible "Delete" mark
// remains.
void zentrikToolKits_3dCreateTexts::deleteExturdeFeature() {
    if (previewExtrude == nullptr) return;
    const Session::UndoMarkId hidden = theSession->SetUndoMark(Session::MarkVisibilityInvisible, "Delete");
    theSession->UpdateManager()->ClearErrorList();
    const Session::UndoMarkId mark = theSession->SetUndoMark(Session::MarkVisibilityVisible, "Delete");
    theSession->UpdateManager()->AddToDeleteList(previewExtrude);
    theSession->UpdateManager()->DoUpdate(mark);
    theSession->DeleteUndoMark(hidden, nullptr);
    // Cleared so that later calls do nothing and Apply makes a new extrusion.
    previewExtrude = nullptr;
}

// Needs both features. Each is opened and committed in its builder, then the text's entities and
// the extrusion's bodies go to one remove-parameters builder. The inner scope releases the two
// builders before the mark is renamed. On an exception the pointers and parametersRemoved are left
// as they were.
int zentrikToolKits_3dCreateTexts::removeParameters() {
    try {
        if (textFeature == nullptr || previewExtrude == nullptr) return 1;
        const Session::UndoMarkId mark = theSession->SetUndoMark(Session::MarkVisibilityVisible, kRemoveMark);
        zentrik::OwnedBuilder<Features::RemoveParametersBuilder> remover(workPart->Features()->CreateRemoveParametersBuilder());
        {
            HeldBuilder<Features::TextBuilder> text(textBuilder, workPart->Features()->CreateTextBuilder(textFeature));
            HeldBuilder<Features::ExtrudeBuilder> extrude(extrudeBuilder, workPart->Features()->CreateExtrudeBuilder(previewExtrude));
            text->Commit();
            extrude->Commit();
            for (NXObject* entity : textFeature->GetEntities()) remover->Objects()->Add(entity);
            for (Body* body : previewExtrude->GetBodies()) remover->Objects()->Add(body);
            remover->Commit();
        }
        theSession->SetUndoMarkName(mark, kRemoveMark);
        // The features are gone: later edits, picks and Preview have nothing to work on.
        textFeature = nullptr;
        previewExtrude = nullptr;
        parametersRemoved = true;
        return 0;
    } catch (const std::exception& error) {
        zentrik::showBlockStylerError(theUI, error);
        return 1;
    }
}

void zentrikToolKits_3dCreateTexts::placeOn(const Point3d& origin, const Vector3d& xAxis, const Vector3d& yAxis) {
    // The scale 1.0 keeps the text its own size; the answer of updateTextByMani is ignored.
    Xform* xform = workPart->Xforms()->CreateXform(origin, xAxis, yAxis, SmartObject::UpdateOptionWithinModeling, 1.0);
    CartesianCoordinateSystem* csys = workPart->CoordinateSystems()->CreateCoordinateSystem(xform, SmartObject::UpdateOptionWithinModeling);
    updateTextByMani(csys);
}

void zentrikToolKits_3dCreateTexts::placeOnFacePick() {
    SelectObject& selection = zentrik::requireBlock(selection0, "selection0");
    Button& preview = zentrik::requireBlock(buttonPreview, "buttonPreview");
    const std::vector<TaggedObject*> selected = selection.GetSelectedObjects();
    // Clearing the selection hides Preview and leaves the text where it is.
    if (selected.empty()) {
        preview.SetShow(false);
        return;
    }
    // Without a text feature a pick has nothing to place and leaves no mark.
    if (textFeature == nullptr) return;
    // The old preview no longer matches the text once it moves, so it is deleted before anything
    // else.
    deleteExturdeFeature();
    preview.SetShow(true);
    auto* face = dynamic_cast<Face*>(selected.front());
    if (face == nullptr) throw std::runtime_error("The selected object is not a face");
    Point3d pick = selection.PickPoint();
    double reference[3] = {pick.X, pick.Y, pick.Z};
    double parameters[2] = {};
    double facePoint[3] = {};
    double normal[3] = {};
    double matrix[9] = {};
    {
        zentrik::UfSession ufSession;
        // The pick point is projected onto the face to find its parameters, the face's normal is
        // asked there, and the normal becomes the Z axis of a matrix whose X and Y axes are
        // perpendicular to it.
        if (UF_MODL_ask_face_parm_2(face->Tag(), reference, parameters, facePoint) != 0 ||
            UF_MODL_ask_face_props(face->Tag(), parameters, facePoint, nullptr, nullptr, nullptr, nullptr, normal, nullptr) != 0 ||
            UF_MTX3_initialize_z(normal, matrix) != 0)
            throw std::runtime_error("The picked face gives no normal at the pick point");
    }
    Matrix3x3 orientation;
    // The matrix rows are the X, Y and Z axes in that order, e.g. matrix[6..8] is the normal.
    orientation.Xx = matrix[0], orientation.Xy = matrix[1], orientation.Xz = matrix[2];
    orientation.Yx = matrix[3], orientation.Yy = matrix[4], orientation.Yz = matrix[5];
    orientation.Zx = matrix[6], orientation.Zy = matrix[7], orientation.Zz = matrix[8];
    // The frame sits at the pick point itself, not at the projected facePoint.
    Xform* xform = workPart->Xforms()->CreateXform(pick, orientation, SmartObject::UpdateOptionWithinModeling, 1.0);
    CartesianCoordinateSystem* csys = workPart->CoordinateSystems()->CreateCoordinateSystem(xform, SmartObject::UpdateOptionWithinModeling);
    updateTextByMani(csys);
    SpecifyOrientation& manipulator = zentrik::requireBlock(manip0, "manip0");
    // The manipulator follows the new frame, so a later drag starts from the face placement.
    manipulator.SetOrigin(csys->Origin());
    const Matrix3x3 axes = csys->Orientation()->Element();
    manipulator.SetOrientation(Vector3d(axes.Xx, axes.Xy, axes.Xz), Vector3d(axes.Yx, axes.Yy, axes.Yz));
}

int zentrikToolKits_3dCreateTexts::update_cb(UIBlock* block) {
    return zentrik::guardCallback(theUI, 0, [&] {
        if (block == selection0) {
            placeOnFacePick();
        } else if (block == manip0) {
            // After its parameters were removed there is no text to move and no preview to delete.
            if (textFeature == nullptr) return 0;
            // The preview is deleted after the move here, while a face pick deletes it before.
            placeOn(manip0->Origin(), manip0->XAxis(), manip0->YAxis());
            deleteExturdeFeature();
        } else if (block == stringText) {
            // Each string field edits the text and then files or clears its refusal.
            updateTextName(stringText->Value());
            noteField(stringText);
        } else if (block == stringSize) {
            resizeText(stringSize->Value());
            noteField(stringSize);
        } else if (block == stringType) {
            updateFontname(stringType->Value());
            noteField(stringType);
        } else if (block == stringHeight || block == buttonPreview) {
            // After a removal of parameters Preview has no text to extrude and does nothing.
            if (parametersRemoved) return 0;
            // A field holds what the text refused: the text is not what the dialog shows.
            if (refusedFields.showAgain()) return 0;
            deleteExturdeFeature();
            // The preview always runs from "0" to whatever the distance field holds.
            createExtrude("0", zentrik::requireBlock(stringHeight, "stringHeight").Value());
        }
        return 0;
    });
}

int zentrikToolKits_3dCreateTexts::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] {
        if (textFeature == nullptr) return 1;
        // A field holds what the text refused: making the text as it stands would not make what
        // the dialog shows.
        if (refusedFields.showAgain()) return 1;
        int result = 0;
        // An existing preview is kept as it is; a new one is made only when there is none.
        if (previewExtrude == nullptr) result = createExtrude("0", zentrik::requireBlock(stringHeight, "stringHeight").Value());
        // This answer replaces the creation's. If creation fails, previewExtrude is still null, so
        // removeParameters also answers 1.
        if (zentrik::requireBlock(toggleAss, "toggleAss").Value()) result = removeParameters();
        return result;
    });
}

int zentrikToolKits_3dCreateTexts::ok_cb() {
    // After an Apply that removed the parameters the work is done and in the part: OK only closes.
    return zentrik::guardCallback(theUI, 1, [&] { return parametersRemoved ? 0 : apply_cb(); });
}

// Hands back the block's property list straight from the dialog.
PropertyList* zentrikToolKits_3dCreateTexts::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}
