#include "drawings/AnnotationSheet.hxx"

#include <stdexcept>

#include "core/Tags.hxx"
#include "drawings/DrawingsSection.hxx"

namespace nxhost {

void placeOnOpenSheet(NXOpen::BasePart& part, NXOpen::Annotations::Annotation& annotation) {
    if (const DrawingSheet* open = drawingsOf(part).current()) annotation.PlaceOnSheet(open->Tag());
}

bool standsOn(const NXOpen::Annotations::Annotation& annotation, const DrawingSheet& sheet, bool open) {
    return annotation.Sheet() == NULL_TAG ? open : annotation.Sheet() == sheet.Tag();
}

std::string sheetNameOf(const NXOpen::Annotations::Annotation& annotation) {
    const auto* sheet = findTagAs<DrawingSheet>(annotation.Sheet());
    return sheet == nullptr ? std::string() : sheet->Name().str();
}

void placeOnSheetNamed(NXOpen::BasePart& part, NXOpen::Annotations::Annotation& annotation, const std::string& name) {
    const DrawingSheet* sheet = drawingsOf(part).findSheet(name);
    if (sheet == nullptr) throw std::runtime_error("the sheet \"" + name + "\" is not one of the part's sheets");
    annotation.PlaceOnSheet(sheet->Tag());
}

}  // namespace nxhost
