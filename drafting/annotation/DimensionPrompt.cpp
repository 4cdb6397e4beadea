#include "drafting/annotation/DimensionPrompt.hpp"

#include "NXOpen/Selection.hxx"
#include "uf/uf_object_types.h"

namespace zentrik {

std::vector<NXOpen::TaggedObject*> selectDimensionObjects(NXOpen::UI& ui) {
    using NXOpen::Selection;
    std::vector<NXOpen::TaggedObject*> objects;
    ui.SelectionManager()->SelectTaggedObjects("Select any Dimensions:", "Select objects", Selection::SelectionScopeWorkPart,
                                               Selection::SelectionActionClearAndEnableSpecific, false, false,
                                               {Selection::MaskTriple(UF_dimension_type, 0, 0)}, objects);
    return objects;
}

}  // namespace zentrik
