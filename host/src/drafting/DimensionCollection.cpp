#include "NXOpen/Annotations/DimensionCollection.hxx"

#include "NXOpen/BasePart.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Annotations/AppendedTextEditorBuilder.hxx"
#include "drafting/DraftingSection.hxx"
#include "nxhost/Faults.hxx"

namespace NXOpen::Annotations {

namespace {
constexpr int kCollectionError = 1312;
}

AppendedTextEditorBuilder* DimensionCollection::CreateAppendedTextEditorBuilder(Dimension* dimension) {
    nxhost::faultPoint("DimensionCollection::CreateAppendedTextEditorBuilder");
    if (dimension == nullptr) throw NXException(kCollectionError, "No dimension given for the appended-text editor");
    if (&dimension->OwningPart() != &owner_)
        throw NXException(kCollectionError, "Dimension " + std::to_string(dimension->Tag()) + " is not a dimension of this part");
    return new AppendedTextEditorBuilder(*dimension);
}

std::vector<Dimension*> DimensionCollection::ToArray() const {
    std::vector<Dimension*> all;
    for (const auto& dimension : owner_.Contents().section<nxhost::DraftingSection>().dimensions()) all.push_back(dimension.get());
    return all;
}

}  // namespace NXOpen::Annotations
