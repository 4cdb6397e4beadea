#include "toolkit/assembly/zentrikToolKits_attributeTool.hpp"

#include <cstdlib>
#include <functional>
#include <locale>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "NXOpen/AttributeManager.hxx"
#include "NXOpen/AttributePropertiesBuilder.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/MassPropertiesBuilder.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/UpdateManager.hxx"
#include "NXOpen/GeometricAnalysis/AnalysisManager.hxx"
#include "NXOpen/GeometricAnalysis/SolidDensity.hxx"
#include "NXOpen/Tooling/StockSizeBuilder.hxx"
#include "common/DialogFrame.hpp"
#include "common/OwnedBuilder.hpp"
#include "common/OwnedUndoMark.hpp"
#include "uf/uf_ui.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

Session* zentrikToolKits_attributeTool::theSession = nullptr;
UI* zentrikToolKits_attributeTool::theUI = nullptr;

namespace {

constexpr const char* kCategory = "zentrik产品属性";
constexpr const char* kWeightUnits = "Kilogram";
constexpr const char* kNoSize = "000 X 000 X 000";
constexpr const char* kNoMass = "0.00";
constexpr const char* kSizeConnection = "X";
constexpr const char* kMassUndoMark = "Mass Properties";

constexpr const char* kNoBodyText = "无实体，质量自动设置为零";
constexpr const char* kSheetsOnlyText = "全为片体,质量自动设置为零";
constexpr const char* kOneMaterialText = "只有一种材料，重量来自材料";
constexpr const char* kMaterialsText = "没有附加材料或者多材料附加，重量叠加计算";
constexpr const char* kSheetsOnlyBitmap = "check";
constexpr const char* kDensityNotPositive = "密度必须大于零，请输入材料密度！";

constexpr double kMassAccuracy = 0.99;

NXString locale(const char* text) { return NXString(text, NXString::ModeLocale); }

// The mark the mass update runs for: the session's newest visible mark, or, when there is none, an
// invisible one of this command's own that is deleted again on every way out.
class MassUpdateMark {
public:
    explicit MassUpdateMark(Session* session) {
        try {
            mark_ = session->GetNewestUndoMark(Session::MarkVisibilityVisible);
        } catch (const NXException&) {
            owned_.emplace(session, Session::MarkVisibilityInvisible, kMassUndoMark);
            mark_ = owned_->id();
        }
    }

    Session::UndoMarkId id() const { return mark_; }

private:
    Session::UndoMarkId mark_ = 0;
    std::optional<zentrik::OwnedUndoMark> owned_;
};

// The leading number of a text as the C library reads it; 0 when it has none.
double leadingNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

std::string defaultStreamText(double value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

}  // namespace

zentrikToolKits_attributeTool::zentrikToolKits_attributeTool() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    workPart_ = theSession->Parts()->Work();
    theDlxFileName = "zentrikToolKits_attributeTool.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &zentrikToolKits_attributeTool::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &zentrikToolKits_attributeTool::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &zentrikToolKits_attributeTool::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrikToolKits_attributeTool::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrikToolKits_attributeTool::dialogShown_cb));
}

zentrikToolKits_attributeTool::~zentrikToolKits_attributeTool() {
    delete theDialog;
    theDialog = nullptr;
}

int zentrikToolKits_attributeTool::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

void zentrikToolKits_attributeTool::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        group0 = lookup.find<Group>("group0", "Group");
        string0 = lookup.find<StringBlock>("string0", "String");
        string01 = lookup.find<StringBlock>("string01", "String");
        string011 = lookup.find<StringBlock>("string011", "String");
        group1 = lookup.find<Group>("group1", "Group");
        double0 = lookup.find<DoubleBlock>("double0", "Double");
        string01111 = lookup.find<StringBlock>("string01111", "String");
        string0111 = lookup.find<StringBlock>("string0111", "String");
        string011111 = lookup.find<StringBlock>("string011111", "String");
        group = lookup.find<Group>("group", "Group");
        integer0 = lookup.find<IntegerBlock>("integer0", "Integer");
        toggle0 = lookup.find<Toggle>("toggle0", "Toggle");
        button0 = lookup.find<Button>("button0", "Button");
        label0 = lookup.find<Label>("label0", "Label");
        string01112 = lookup.find<StringBlock>("string01112", "String");
        lookup.reportMissing();

        group->SetShow(false);
        toggle0->SetShow(false);
        if (!hasSolidbody()) {
            bodyState_ = BodyState::NoBody;
            label0->SetLabel(locale(kNoBodyText));
            double0->SetShow(false);
            button0->SetShow(false);
            group->SetShow(false);
            integer0->SetShow(false);
            string01111->SetValue(NXString(massText_));
            string011111->SetValue(locale(kNoSize));
        } else if (isAllSheetBody()) {
            bodyState_ = BodyState::SheetsOnly;
            label0->SetLabel(locale(kSheetsOnlyText));
            double0->SetShow(false);
            button0->SetShow(true);
            group->SetShow(false);
            integer0->SetShow(true);
            string01111->SetValue(NXString(massText_));
            label0->SetBitmap(locale(kSheetsOnlyBitmap));
        } else if (hasMaterial()) {
            bodyState_ = BodyState::OneMaterial;
            label0->SetLabel(locale(kOneMaterialText));
            double0->SetShow(false);
        } else {
            bodyState_ = BodyState::NoOrSeveralMaterials;
            label0->SetLabel(locale(kMaterialsText));
            double0->SetShow(true);
            string0111->SetValue(NXString(" "));
        }
    });
}

void zentrikToolKits_attributeTool::dialogShown_cb() {}

int zentrikToolKits_attributeTool::update_cb(UIBlock* block) {
    return zentrik::guardCallback(theUI, 0, [&] {
        if (block == integer0) {
            zentrik::requireBlock(string011111, "string011111").SetValue(getStockSize());
        } else if (block == button0) {
            calculate();
        }
        // The text fields, the density and the hidden toggle take effect on apply.
        return 0;
    });
}

void zentrikToolKits_attributeTool::calculate() {
    // The density field weighs every solid where the part has no single material: a density of
    // zero or less would write a weight that is plainly wrong. It is refused before the fields or
    // the part's stock size are touched, so a refusal leaves everything as it was.
    const bool sheetsOnly = isAllSheetBody();
    if (!sheetsOnly && bodyState_ != BodyState::OneMaterial && zentrik::requireBlock(double0, "double0").Value() <= 0.0) {
        uc1601(kDensityNotPositive, 1);
        return;
    }
    zentrik::requireBlock(string0111, "string0111").SetValue(getMaterial());
    zentrik::requireBlock(string011111, "string011111").SetValue(getStockSize());
    if (sheetsOnly) {
        getMass();
        zentrik::requireBlock(string01111, "string01111").SetValue(NXString(massText_));
        return;
    }
    massText_ = defaultStreamText(getMass());
    zentrik::requireBlock(string01111, "string01111").SetValue(NXString(massText_));
}

int zentrikToolKits_attributeTool::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] {
        code_ = fieldText(string0, "string0");
        sequence_ = fieldText(string01, "string01");
        name_ = fieldText(string011, "string011");
        heatTreatment_ = fieldText(string01112, "string01112");
        material_ = fieldText(string0111, "string0111");
        size_ = fieldText(string011111, "string011111");
        // The weight field is read like the others, but the weight written is the computed one.
        fieldText(string01111, "string01111");
        createStringAttributes(locale("代号"), code_);
        createStringAttributes(locale("序号"), sequence_);
        createStringAttributes(locale("名称"), name_);
        createStringAttributes(locale("热处理"), heatTreatment_);
        createStringAttributes(locale("材料"), material_);
        createStringAttributes(locale("最大边界尺寸"), size_);
        createNumberAttributes(locale("重量"), leadingNumber(massText_), locale(kWeightUnits));
        return 0;
    });
}

int zentrikToolKits_attributeTool::ok_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

PropertyList* zentrikToolKits_attributeTool::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}

NXString zentrikToolKits_attributeTool::fieldText(StringBlock* field, const char* blockId) {
    const std::unique_ptr<PropertyList> properties(zentrik::requireBlock(field, blockId).GetProperties());
    return properties->GetString("WideValue");
}

void zentrikToolKits_attributeTool::createStringAttributes(const NXString& title, const NXString& value) {
    writeAttribute(title, [&](AttributePropertiesBuilder& builder) {
        builder.SetDataType(AttributePropertiesBuilder::DataTypeOptionsString);
        builder.SetStringValue(value);
    });
}

void zentrikToolKits_attributeTool::createNumberAttributes(const NXString& title, double value, const NXString& units) {
    writeAttribute(title, [&](AttributePropertiesBuilder& builder) {
        builder.SetDataType(AttributePropertiesBuilder::DataTypeOptionsNumber);
        builder.SetUnits(units);
        builder.SetNumberValue(value);
    });
}

void zentrikToolKits_attributeTool::writeAttribute(const NXString& title,
                                                   const std::function<void(AttributePropertiesBuilder&)>& setValue) {
    const std::vector<NXObject*> objects{workPart_};
    const zentrik::OwnedBuilder<AttributePropertiesBuilder> builder(theSession->AttributeManager()->CreateAttributePropertiesBuilder(
        workPart_, objects, AttributePropertiesBuilder::OperationTypeNone));
    builder->SetCategory(locale(kCategory));
    builder->SetTitle(title);
    setValue(*builder);
    builder->Commit();
}

bool zentrikToolKits_attributeTool::hasSolidbody() { return !workPart_->Bodies()->ToArray().empty(); }

bool zentrikToolKits_attributeTool::isAllSheetBody() {
    for (Body* body : workPart_->Bodies()->ToArray())
        if (body->IsSolidBody()) return false;
    return true;
}

bool zentrikToolKits_attributeTool::hasMaterial() {
    // A part whose material was never looked at has no such attribute: it counts as one without a
    // single material.
    return hasSolidbody() && stringAttributeOr("MaterialMissingAssignments", "").GetLocaleText() == std::string("FALSE");
}

NXString zentrikToolKits_attributeTool::getMaterial() {
    if (!hasMaterial()) return NXString("");
    return stringAttributeOr("Material", "");
}

NXString zentrikToolKits_attributeTool::stringAttributeOr(const char* title, const char* fallback) {
    if (!workPart_->HasUserAttribute(locale(title), BasePart::AttributeTypeString, -1)) return locale(fallback);
    return workPart_->GetStringAttribute(locale(title));
}

void zentrikToolKits_attributeTool::setDenisty() {
    const std::vector<Body*> bodies = workPart_->Bodies()->ToArray();
    if (bodies.empty()) return;
    const zentrik::OwnedBuilder<GeometricAnalysis::SolidDensity> density(workPart_->AnalysisManager()->CreateSolidDensityObject());
    const std::unique_ptr<PropertyList> properties(zentrik::requireBlock(double0, "double0").GetProperties());
    density->SetDensity(properties->GetDouble("Value"));
    density->SetUnits(GeometricAnalysis::SolidDensity::UnitsTypeKgPerM3);
    density->Solids()->Add(bodies);
    density->Commit();
}

double zentrikToolKits_attributeTool::getMass() {
    if (!hasSolidbody() || isAllSheetBody()) return 0.0;
    // Where the part has its one material, the material's density weighs it: the density field
    // would overwrite what the material gave the bodies.
    if (bodyState_ != BodyState::OneMaterial) setDenisty();
    const MassUpdateMark mark(theSession);
    {
        const std::vector<NXObject*> objects{workPart_};
        const zentrik::OwnedBuilder<MassPropertiesBuilder> builder(workPart_->PropertiesManager()->CreateMassPropertiesBuilder(objects));
        builder->SetUpdateOnSave(MassPropertiesBuilder::UpdateOptionSave);
        builder->SetLoadPartialComponents(true);
        builder->SetAccuracy(kMassAccuracy);
        builder->UpdateNow();
        builder->Commit();
        theSession->UpdateManager()->DoUpdate(mark.id());
    }
    if (!workPart_->HasUserAttribute(locale("MassPropMass"), BasePart::AttributeTypeReal, -1)) return 0.0;
    return workPart_->GetRealAttribute(locale("MassPropMass"));
}

NXString zentrikToolKits_attributeTool::getStockSize() {
    const int precision = zentrik::requireBlock(integer0, "integer0").Value();
    getBoundingBox(precision);
    getBoundingBox(precision);
    return stringAttributeOr("MW_STOCK_SIZE", kNoSize);
}

void zentrikToolKits_attributeTool::getBoundingBox(int precision) {
    const std::vector<Body*> bodies = workPart_->Bodies()->ToArray();
    const zentrik::OwnedBuilder<Tooling::StockSizeBuilder> builder(
        workPart_->ToolingManager()->StockSizeCollection()->CreateStockSizeBuilder(nullptr));
    builder->SetSizePrecision(precision);
    builder->SetConnectionString(locale(kSizeConnection));
    builder->SetReferenceCsysType(Tooling::StockSizeBuilder::ReferenceCsysTypeAbsolute);
    Point3d corner;
    double lengths[3] = {0.0, 0.0, 0.0};
    Matrix3x3 orientation;
    builder->CalculateBoxSize(&corner, lengths, &orientation);
    builder->SetFitFaceStatus(false);
    builder->SetType(Tooling::StockSizeBuilder::TypesBlock);
    builder->BodySelection()->Add(bodies);
    builder->UpdateStockSizeString();
    builder->Commit();
}
