// The drawing sheet a drawing annotation (a dimension, a feature control frame) stands on: the sheet
// that was open when it was made, whichever sheet is open later. One made while no sheet was open,
// or read from a part saved before annotations kept their sheet, stands on whichever sheet is open.
#pragma once

#include <string>

#include "NXOpen/Annotations/Annotation.hxx"
#include "NXOpen/BasePart.hxx"
#include "drawings/DrawingSheet.hxx"

namespace nxhost {

// Gives the annotation the part's open sheet, when the part has one open.
void placeOnOpenSheet(NXOpen::BasePart& part, NXOpen::Annotations::Annotation& annotation);

// Whether the annotation is drawn on the sheet; `open` tells whether the sheet is the part's open one.
bool standsOn(const NXOpen::Annotations::Annotation& annotation, const DrawingSheet& sheet, bool open);

// The name of the annotation's sheet, as the part file and `nxhost info` give it; empty when it has
// none.
std::string sheetNameOf(const NXOpen::Annotations::Annotation& annotation);

// Gives the annotation the part's sheet of that name (letter case aside); throws std::runtime_error
// when the part has no such sheet.
void placeOnSheetNamed(NXOpen::BasePart& part, NXOpen::Annotations::Annotation& annotation, const std::string& name);

}  // namespace nxhost
