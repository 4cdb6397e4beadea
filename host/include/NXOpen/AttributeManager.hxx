#pragma once

#include <vector>

#include "NXOpen/AttributePropertiesBuilder.hxx"

namespace NXOpen {

class AttributeManager {
public:
    // A builder that writes an attribute on the objects (parts) of the list; the caller destroys
    // it. Throws NXException for a null part, a null object in the list or an operation code the
    // host does not know.
    AttributePropertiesBuilder* CreateAttributePropertiesBuilder(BasePart* part, const std::vector<NXObject*>& objects,
                                                                 AttributePropertiesBuilder::OperationType operation);
};

}  // namespace NXOpen
