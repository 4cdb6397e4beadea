// The geometric tolerance tables the feature control frame dialogs show, and the mappings from
// their enumerations to the host's frame values. Both dialog classes delegate here.
#pragma once

#include <string>

#include "NXOpen/Annotations/FeatureControlFrameKinds.hxx"
#include "NXOpen/Annotations/PmiFeatureControlFrameBuilder.hxx"
#include "NXOpen/BlockStyler/Enumeration.hxx"
#include "NXOpen/BlockStyler/Label.hxx"
#include "NXOpen/BlockStyler/Tree.hxx"

namespace zentrik {

constexpr int kToleranceCharacteristics = 14;  // members of the characteristic enumeration
constexpr int kToleranceTreeColumns = 14;
constexpr int kToleranceLabelColumnWidth = 140;
constexpr const char* kToleranceTableFolder = "SP_tolerance";

// The table file of a characteristic index, null outside 0..13.
const char* toleranceTableFile(int characteristic);

// Cuts trailing zeros and then a trailing point off a decimal text, in place; a text without a
// point is left as it is. Null is ignored.
void removeZero(char* text);

// A value field of a table (micrometres, read as atof reads) as the millimetre text a cell shows.
std::string toleranceCellText(const std::string& field);

// Loads the table of the characteristic chosen in `type` into `tree` and shows the
// characteristic's bitmap and name on `label`. A missing, unreadable or empty file is reported
// in a message box and leaves the tree with no titles and no rows.
void fillToleranceTree(NXOpen::BlockStyler::Enumeration* type, NXOpen::BlockStyler::Label* label,
                       NXOpen::BlockStyler::Tree* tree);

// fullPath := <zentrikToolKits_Dir>/configurations/SP_tolerance/<fileName>; false, fullPath
// untouched, when the host gives no value for the variable or fileName is null.
bool makeToleranceTablePath(const char* fileName, std::string& fullPath);

// Dialog enumeration values to host values. Values no layout can give map to the host's first
// value (the characteristic: "other").
NXOpen::Annotations::PmiFeatureControlFrameBuilder::FcfCharacteristic fcfCharacteristicOf(int value);
NXOpen::Annotations::ToleranceZoneShape toleranceZoneShapeOf(int value);
NXOpen::Annotations::ToleranceMaterialModifier toleranceMaterialModifierOf(int value);
NXOpen::Annotations::DatumReferenceMaterialCondition datumMaterialConditionOf(int value);

// The "Value" of an enumeration block read through its property list, as the mappings take it.
int enumerationValue(NXOpen::BlockStyler::UIBlock* block);

}  // namespace zentrik
