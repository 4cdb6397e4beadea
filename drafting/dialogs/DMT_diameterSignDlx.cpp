/*
 * Sets diameter or radius symbols on the selected drawing dimensions. initialize_cb finds the
 * blocks and limits selection to cylindrical, diameter, hole and radius dimensions. dialogShown_cb
 * and update_cb keep the visible fields in step with enumType and the toggles, and update_cb also
 * copies each new selection into selectedObjects and selectedTags. apply_cb, which ok_cb also
 * runs, refuses an empty selection or an over-long own symbol. It then goes through the tags with
 * one index into both vectors, calling setSymbol and, when a before or after toggle is on,
 * DIASIGN_set_append_pref and DIASIGN_addAppenedText.
 */
#include "drafting/dialogs/DMT_diameterSignDlx.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Selection.hxx"
#include "NXOpen/Annotations/AppendedTextEditorBuilder.hxx"
#include "NXOpen/Annotations/Dimension.hxx"
#include "NXOpen/Annotations/DimensionCollection.hxx"
#include "common/DialogFrame.hpp"
#include "common/OwnedBuilder.hpp"
#include "drafting/annotation/AppendedTextAt.hpp"
#include "drafting/dialogs/ConfigNumber.hpp"
#include "drafting/dialogs/DimensionPreferences.hpp"
#include "drafting/dialogs/SelectedDimensions.hpp"
#include "uf/uf.h"
#include "uf/uf_drf.h"
#include "uf/uf_obj.h"
#include "uf/uf_object_types.h"
#include "uf/uf_ui.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

// Each constructor overwrites these, so they stay null until the first dialog object is made and
// are shared by every instance.
Session* DMT_diameterSignDlx::theSession = nullptr;
UI* DMT_diameterSignDlx::theUI = nullptr;

namespace {

// Shown by apply_cb when selectedTags is empty.
constexpr const char* kNoDimensionMessage = "没有选中尺寸，请选中尺寸后操作";
// Shown by apply_cb when the own symbol is longer than kSymbolTextMaxBytes, before any dimension
// is touched.
constexpr const char* kOwnSymbolTooLongMessage = "自定义符号太长：最多26个字节（一个汉字占3个字节），请缩短后操作";

// The values of enumType's members. When enumType holds any other value and no own symbol is set,
// setSymbol writes nothing.
constexpr int kDiameterType = 0;
constexpr int kRadiusType = 1;

// Symbol texts by enumeration member.
constexpr const char* kDiameterSymbols[] = {"M", "DIA", "ST", "<o>", "S<o>"};
// Indexed by the enumRadius member. The list has four entries, so member 4 gets nullptr from
// symbolAt and setSymbol leaves that dimension unwritten.
constexpr const char* kRadiusSymbols[] = {"SR", "CR", "RAD", "R"};

// The configured symbol preferences and the real entry each one goes to.
struct ConfiguredEntry {
    // The config.dat key whose number getConfigNumber reads.
    const char* key;
    int entry;
};
// Each key's number is written into the preferences.mpr entry beside it. Keys absent from
// config.dat leave that entry as read from the dimension.
constexpr ConfiguredEntry kConfiguredEntries[] = {
    {"DIASIGN_PREF_SIZE", zentrik::drf::kSymbolSize},
    {"DIASIGN_PREF_ASPECT", zentrik::drf::kSymbolAspect},
    {"DIASIGN_PREF_SPACE", zentrik::drf::kSymbolSpace},
    {"DIASIGN_SIGN_DISTANCE", zentrik::drf::kSymbolDistance},
};
// Read by DIASIGN_set_append_pref, not through kConfiguredEntries, because it sets the
// appended-text space factor rather than a preference entry.
constexpr const char* kSpaceFactorKey = "DIASIGN_PREF_DISTANCE";
// The host takes only a positive space factor; a configured 0 or less becomes this.
constexpr double kSmallestSpaceFactor = 0.0001;

// The longest symbol text the preference buffers hold.
constexpr std::size_t kSymbolTextMaxBytes = UF_DRF_SYMBOL_TEXT_BUFSIZE - 1;

// Copies a symbol text that fits into its preference buffer.
void setSymbolText(char (&buffer)[UF_DRF_SYMBOL_TEXT_BUFSIZE], const std::string& text) {
    // The limit is in bytes, so a multibyte character counts several. With a buffer of N bytes, a
    // text of N-1 bytes fits with its terminator, and N bytes throws.
    if (text.size() > kSymbolTextMaxBytes) throw std::length_error("The symbol text \"" + text + "\" is too long");
    // size() + 1 also copies the terminating null from c_str().
    std::memcpy(buffer, text.c_str(), text.size() + 1);
}

// N comes from the array reference, so each table's own length bounds the index.
template <std::size_t N>
const char* symbolAt(const char* const (&symbols)[N], int member) {
    // A negative or too-large member gives nullptr instead of reading past the table.
    return member >= 0 && member < static_cast<int>(N) ? symbols[member] : nullptr;
}

}  // namespace

// Builds the dialog from the .dlx file and registers the five callbacks on this object. The object
// must outlive the dialog it shows.
DMT_diameterSignDlx::DMT_diameterSignDlx() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "DMT_diameterSignDlx.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &DMT_diameterSignDlx::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &DMT_diameterSignDlx::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &DMT_diameterSignDlx::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &DMT_diameterSignDlx::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &DMT_diameterSignDlx::dialogShown_cb));
}

// The dialog is owned here alone; copying is deleted so it is deleted once.
DMT_diameterSignDlx::~DMT_diameterSignDlx() {
    delete theDialog;
    theDialog = nullptr;
}

// Answers 0 whatever happens while the dialog is shown.
int DMT_diameterSignDlx::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

void DMT_diameterSignDlx::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        groupMethod = lookup.find<Group>("groupMethod", "Group");
        enumType = lookup.find<Enumeration>("enumType", "Enumeration");
        selectionDimension = lookup.find<SelectObject>("selectionDimension", "SelectObject");
        enumDia = lookup.find<Enumeration>("enumDia", "Enumeration");
        enumRadius = lookup.find<Enumeration>("enumRadius", "Enumeration");
        groupDefine = lookup.find<Group>("groupDefine", "Group");
        toggleDefine = lookup.find<Toggle>("toggleDefine", "Toggle");
        stringDefine = lookup.find<StringBlock>("stringDefine", "String");
        togglePre = lookup.find<Toggle>("togglePre", "Toggle");
        stringPre = lookup.find<StringBlock>("stringPre", "String");
        togglePost = lookup.find<Toggle>("togglePost", "Toggle");
        stringPost = lookup.find<StringBlock>("stringPost", "String");
        lookup.reportMissing();

        // Cylindrical, diameter, hole and radius dimensions: the kinds that carry these symbols.
        std::unique_ptr<PropertyList> properties(selectionDimension->GetProperties());
        properties->SetSelectionFilter("SelectionFilter", Selection::SelectionActionClearAndEnableSpecific,
                                       {Selection::MaskTriple(UF_dimension_type, UF_dim_cylindrical_subtype, 0),
                                        Selection::MaskTriple(UF_dimension_type, UF_dim_diameter_subtype, 0),
                                        Selection::MaskTriple(UF_dimension_type, UF_dim_hole_subtype, 0),
                                        Selection::MaskTriple(UF_dimension_type, UF_dim_radius_subtype, 0)});
    });
}

// Runs all four display methods once, so the initial visibility and enablement match the values
// the blocks open with, before any update_cb.
void DMT_diameterSignDlx::dialogShown_cb() {
    zentrik::guardCallback(theUI, [&] {
        UITypeDisplay();
        UIDefineDisplay();
        UIPreDisplay();
        UIPostDisplay();
    });
}

// Member 0 shows the diameter list; every other value shows the radius list.
void DMT_diameterSignDlx::UITypeDisplay() {
    const bool diameter = zentrik::requireBlock(enumType, "enumType").Value() == kDiameterType;
    zentrik::requireBlock(enumDia, "enumDia").SetShow(diameter);
    zentrik::requireBlock(enumRadius, "enumRadius").SetShow(!diameter);
}

void DMT_diameterSignDlx::UIDefineDisplay() {
    const bool own = zentrik::requireBlock(toggleDefine, "toggleDefine").Value();
    zentrik::requireBlock(stringDefine, "stringDefine").SetShow(own);
    zentrik::requireBlock(enumDia, "enumDia").SetEnable(!own);
    zentrik::requireBlock(enumRadius, "enumRadius").SetEnable(!own);
}

void DMT_diameterSignDlx::UIPreDisplay() {
    zentrik::requireBlock(stringPre, "stringPre").SetShow(zentrik::requireBlock(togglePre, "togglePre").Value());
}

void DMT_diameterSignDlx::UIPostDisplay() {
    zentrik::requireBlock(stringPost, "stringPost").SetShow(zentrik::requireBlock(togglePost, "togglePost").Value());
}

// Answers 0 for every block. Blocks not listed here change nothing until apply.
int DMT_diameterSignDlx::update_cb(UIBlock* block) {
    return zentrik::guardCallback(theUI, 0, [&] {
        if (block == enumType)
            UITypeDisplay();
        else if (block == selectionDimension)
            zentrik::takeSelection(*selectionDimension, selectedObjects, selectedTags);
        else if (block == toggleDefine)
            UIDefineDisplay();
        else if (block == togglePre)
            UIPreDisplay();
        else if (block == togglePost)
            UIPostDisplay();
        return 0;
    });
}

// On a refused apply it answers 1. Otherwise it answers 0 even when setSymbol skips a dimension.
int DMT_diameterSignDlx::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] {
        // Nothing selected: the dialog stays open for a selection.
        if (selectedTags.empty()) {
            uc1601(kNoDimensionMessage, 1);
            return 1;
        }
        std::string ownSymbol;
        if (zentrik::requireBlock(toggleDefine, "toggleDefine").Value()) {
            ownSymbol = zentrik::requireBlock(stringDefine, "stringDefine").Value().str();
            // Refused before any dimension changes, so no dimension gets half of the command.
            if (ownSymbol.size() > kSymbolTextMaxBytes) {
                uc1601(kOwnSymbolTooLongMessage, 1);
                return 1;
            }
        }
        // Both toggles are read once for the whole loop.
        const bool before = zentrik::requireBlock(togglePre, "togglePre").Value();
        const bool after = zentrik::requireBlock(togglePost, "togglePost").Value();
        for (std::size_t i = 0; i < selectedTags.size(); ++i) {
            // ownSymbol is empty when toggleDefine is off, and setSymbol then takes the symbol
            // from the lists.
            setSymbol(selectedTags[i], ownSymbol);
            // Each dimension gets its appended texts once, whichever toggles are on.
            if (before || after) {
                // The spacing is set before the texts are written, on the same dimension.
                DIASIGN_set_append_pref(selectedTags[i]);
                // A one-element vector keeps selectedObjects[i] paired with the tag just written.
                DIASIGN_addAppenedText({selectedObjects[i]});
            }
        }
        return 0;
    });
}

void DMT_diameterSignDlx::setSymbol(tag_t dimension, const std::string& ownSymbol) {
    zentrik::DimensionPreferences preferences;
    // A dimension the host cannot read keeps its values: nothing read, nothing written.
    if (preferences.read(dimension) != 0) return;
    // Set before the branches, so every dimension that gets written carries it, even when only the
    // radius text changes.
    preferences.mpi[zentrik::drf::kDiameterSymbolKind] = zentrik::drf::kSymbolFromText;
    // A key that is missing or no number leaves the dimension's own value.
    for (const ConfiguredEntry& configured : kConfiguredEntries)
        zentrik::getConfigNumber(configured.key, preferences.mpr[configured.entry]);

    const int type = zentrik::requireBlock(enumType, "enumType").Value();
    const int diameterMember = zentrik::requireBlock(enumDia, "enumDia").Value();
    const int radiusMember = zentrik::requireBlock(enumRadius, "enumRadius").Value();
    // An own symbol goes into both the radius and diameter texts, on any selected subtype, and
    // overrides both lists.
    if (zentrik::requireBlock(toggleDefine, "toggleDefine").Value()) {
        preferences.mpi[zentrik::drf::kRadiusSymbolKind] = zentrik::drf::kSymbolFromText;
        setSymbolText(preferences.radiusText, ownSymbol);
        setSymbolText(preferences.diameterText, ownSymbol);
        preferences.write(dimension);
    } else if (type == kDiameterType) {
        const char* symbol = symbolAt(kDiameterSymbols, diameterMember);
        // A member outside kDiameterSymbols leaves the dimension unwritten.
        if (symbol == nullptr) return;
        setSymbolText(preferences.diameterText, symbol);
        preferences.write(dimension);
    } else if (type == kRadiusType) {
        int objectType = 0;
        int subtype = 0;
        const char* symbol = symbolAt(kRadiusSymbols, radiusMember);
        // Only a radius dimension shows a radius symbol.
        if (symbol == nullptr || UF_OBJ_ask_type_and_subtype(dimension, &objectType, &subtype) != 0 ||
            subtype != UF_dim_radius_subtype)
            return;
        // The radius kind is marked only here and in the own-symbol branch; the diameter branch
        // leaves it as read.
        preferences.mpi[zentrik::drf::kRadiusSymbolKind] = zentrik::drf::kSymbolFromText;
        setSymbolText(preferences.radiusText, symbol);
        preferences.write(dimension);
    }
}

void DMT_diameterSignDlx::DIASIGN_set_append_pref(tag_t dimension) {
    // A null tag returns before config.dat is read.
    if (dimension == NULL_TAG) return;
    double factor = 0;
    // A key that is missing or no number leaves the dimension's own spacing.
    if (!zentrik::getConfigNumber(kSpaceFactorKey, factor)) return;
    // A configured -2 is written as 0.0001; 0.5 is written as 0.5.
    UF_DRF_set_dim_appended_text_space_factor(dimension, std::max(factor, kSmallestSpaceFactor));
}

// Objects that are not Dimensions are skipped. Each dimension gets its own builder, committed
// before the next. A thrown error stops the remaining objects, is shown to the user, and the
// method still answers 0.
int DMT_diameterSignDlx::DIASIGN_addAppenedText(const std::vector<TaggedObject*>& objects) {
    try {
        const bool before = zentrik::requireBlock(togglePre, "togglePre").Value();
        const bool after = zentrik::requireBlock(togglePost, "togglePost").Value();
        for (TaggedObject* object : objects) {
            auto* dimension = dynamic_cast<Annotations::Dimension*>(object);
            if (dimension == nullptr) continue;
            // Looked up for each dimension; with no work part the loop ends in the error handler.
            Part* workPart = theSession->Parts()->Work();
            if (workPart == nullptr) throw std::runtime_error("There is no work part for the dimension's appended text");
            zentrik::OwnedBuilder<Annotations::AppendedTextEditorBuilder> builder(
                workPart->Dimensions()->CreateAppendedTextEditorBuilder(dimension));
            Annotations::AppendedTextBuilder* text = builder->AppendedTextBuilder();
            // Only a side whose toggle is on is set, so the other side keeps what the dimension
            // already had.
            if (before) text->SetBefore({zentrik::requireBlock(stringPre, "stringPre").Value()});
            if (after) text->SetAfter({zentrik::requireBlock(stringPost, "stringPost").Value()});
            builder->Commit();
        }
    } catch (const std::exception& error) {
        zentrik::showBlockStylerError(theUI, error);
    }
    return 0;
}

int DMT_diameterSignDlx::DIASIGN_add_append_txt(tag_t dimension, const NXString& text, int location) {
    // Passes the locale form of text and location on unchanged.
    return zentrik::setAppendedTextAt(dimension, text.GetLocaleText(), location);
}

int DMT_diameterSignDlx::ok_cb() {
    // Runs the same checks as apply. A refusal answers 1, and apply's answer passes through
    // unchanged.
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

PropertyList* DMT_diameterSignDlx::GetBlockProperties(const char* blockId) { return theDialog->GetBlockProperties(blockId); }
