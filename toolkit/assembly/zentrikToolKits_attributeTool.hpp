// The product attribute tool: writes code, sequence number, name, heat treatment, material, stock
// size and weight of the work part as attributes of the product category. When it opens it sorts
// the part by its bodies (none, sheets only, one material, none or several materials), which
// decides whether a density is asked for; a button fills material, stock size and weight from the
// model.
#pragma once

#include <functional>
#include <string>

#include "NXOpen/AttributePropertiesBuilder.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Button.hxx"
#include "NXOpen/BlockStyler/DoubleBlock.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/IntegerBlock.hxx"
#include "NXOpen/BlockStyler/Label.hxx"
#include "NXOpen/BlockStyler/StringBlock.hxx"
#include "NXOpen/BlockStyler/Toggle.hxx"
#include "common/Export.hpp"

class ZENTRIK_EXPORT zentrikToolKits_attributeTool {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrikToolKits_attributeTool();
    ~zentrikToolKits_attributeTool();
    zentrikToolKits_attributeTool(const zentrikToolKits_attributeTool&) = delete;
    zentrikToolKits_attributeTool& operator=(const zentrikToolKits_attributeTool&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // One attribute of the product category on the work part.
    void createStringAttributes(const NXOpen::NXString& title, const NXOpen::NXString& value);
    void createNumberAttributes(const NXOpen::NXString& title, double value, const NXOpen::NXString& units);

    // The body tests of the opening: any body at all; no solid (also with no body); a solid and
    // every solid with a material.
    bool hasSolidbody();
    bool isAllSheetBody();
    bool hasMaterial();
    // The part's material attribute while hasMaterial holds, else empty.
    NXOpen::NXString getMaterial();
    // Gives the work part's bodies the density of the density field.
    void setDenisty();
    // The mass of the work part (kg); 0 with no body or only sheets.
    double getMass();
    // The stock-size text of the work part, from the size precision field.
    NXOpen::NXString getStockSize();
    // Runs the stock-size builder once with that precision.
    void getBoundingBox(int precision);

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Group* group0 = nullptr;
    NXOpen::BlockStyler::StringBlock* string0 = nullptr;
    NXOpen::BlockStyler::StringBlock* string01 = nullptr;
    NXOpen::BlockStyler::StringBlock* string011 = nullptr;
    NXOpen::BlockStyler::Group* group1 = nullptr;
    NXOpen::BlockStyler::DoubleBlock* double0 = nullptr;
    NXOpen::BlockStyler::StringBlock* string01111 = nullptr;
    NXOpen::BlockStyler::StringBlock* string0111 = nullptr;
    NXOpen::BlockStyler::StringBlock* string011111 = nullptr;
    NXOpen::BlockStyler::Group* group = nullptr;
    NXOpen::BlockStyler::IntegerBlock* integer0 = nullptr;
    NXOpen::BlockStyler::Toggle* toggle0 = nullptr;
    NXOpen::BlockStyler::Button* button0 = nullptr;
    NXOpen::BlockStyler::Label* label0 = nullptr;
    NXOpen::BlockStyler::StringBlock* string01112 = nullptr;

private:
    // How the part's bodies stood when the dialog opened.
    enum class BodyState { NoBody, SheetsOnly, OneMaterial, NoOrSeveralMaterials };

    // The calculate button: material, stock size and weight.
    void calculate();
    // A string attribute of the work part, or fallback when the part has none of that title.
    NXOpen::NXString stringAttributeOr(const char* title, const char* fallback);
    // One attribute of the product category on the work part, its type and value set by setValue.
    void writeAttribute(const NXOpen::NXString& title,
                        const std::function<void(NXOpen::AttributePropertiesBuilder&)>& setValue);
    // The text of a field as the attributes take it.
    NXOpen::NXString fieldText(NXOpen::BlockStyler::StringBlock* field, const char* blockId);

    NXOpen::Part* workPart_ = nullptr;
    BodyState bodyState_ = BodyState::NoBody;
    NXOpen::NXString code_;
    NXOpen::NXString sequence_;
    NXOpen::NXString name_;
    NXOpen::NXString heatTreatment_;
    NXOpen::NXString material_;
    NXOpen::NXString size_;
    std::string massText_ = "0.00";
};
