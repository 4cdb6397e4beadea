// The part's ways into its drafting objects.
#include "NXOpen/Part.hxx"
#include "drafting/DraftingSection.hxx"

namespace NXOpen {

Annotations::AnnotationManager* Part::Annotations() {
    return &Contents().section<nxhost::DraftingSection>().annotations();
}

Annotations::DimensionCollection* Part::Dimensions() { return &Contents().section<nxhost::DraftingSection>().collection(); }

}  // namespace NXOpen
