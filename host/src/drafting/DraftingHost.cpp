/*
 * Creates dimensions in a part's drafting section from a spec, and reads a dimension's
 * appended-text space factor from its record.
 */
#include "nxhost/Drafting.hxx"

#include "NXOpen/BasePart.hxx"
#include "drafting/DimensionRecord.hxx"
#include "drafting/DraftingSection.hxx"

namespace nxhost {

NXOpen::Annotations::Dimension& createDimension(NXOpen::BasePart& part, const DimensionSpec& spec) {
    // Fields the spec does not set keep the record's defaults, and addDimension checks the whole
    // record before anything is stored.
    DimensionRecord record;
    record.subtype = spec.subtype;
    record.size = spec.size;
    record.origin = spec.origin;
    return part.Contents().section<DraftingSection>().addDimension(record, spec.name);
}

double appendedTextSpaceFactor(const NXOpen::Annotations::Dimension& dimension) {
    return dimension.Record().appendedTextSpaceFactor;
}

}  // namespace nxhost
