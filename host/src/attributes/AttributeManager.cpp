/*
 * Session hands out one AttributeManager for the whole process. Its builder factory rejects a null
 * part, a null object in the list and any operation but None or Create, then returns a builder
 * over the objects. The part is only checked, never passed on.
 */
#include "NXOpen/AttributeManager.hxx"

#include "NXOpen/BasePart.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/Faults.hxx"
#include "uf/uf.h"

namespace NXOpen {

NXOpen::AttributeManager* Session::AttributeManager() {
    // A function-local static is made on the first call and shared by every later call.
    static NXOpen::AttributeManager manager;
    return &manager;
}

AttributePropertiesBuilder* AttributeManager::CreateAttributePropertiesBuilder(
    BasePart* part, const std::vector<NXObject*>& objects, AttributePropertiesBuilder::OperationType operation) {
    nxhost::faultPoint("AttributeManager::CreateAttributePropertiesBuilder");
    if (part == nullptr) throw NXException(UF_err_bad_parameter_number_1, "An attribute builder needs a part");
    for (const NXObject* object : objects)
        if (object == nullptr) throw NXException(UF_err_bad_parameter_number_1, "The object list of an attribute builder holds a null object");
    // Only the None and Create operations are accepted.
    if (operation != AttributePropertiesBuilder::OperationTypeNone && operation != AttributePropertiesBuilder::OperationTypeCreate)
        throw NXException(UF_err_bad_parameter_number_1,
                          "Attribute builder operation " + std::to_string(static_cast<int>(operation)) + " is not one of this host");
    return new AttributePropertiesBuilder(objects);
}

}  // namespace NXOpen
