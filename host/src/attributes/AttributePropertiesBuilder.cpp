/*
 * AttributePropertiesBuilder collects a title, a type and a value, and applies them when
 * committed. Commit requires a title and, for numbers, a finite value, and requires every object
 * to be a part. It then sets the same attribute in each part's AttributesSection, marks each part
 * modified and returns nullptr.
 */
#include "NXOpen/AttributePropertiesBuilder.hxx"

#include <cmath>

#include "NXOpen/BasePart.hxx"
#include "NXOpen/NXException.hxx"
#include "attributes/AttributesSection.hxx"
#include "nxhost/Faults.hxx"
#include "uf/uf.h"

namespace NXOpen {

namespace {
constexpr int kAttributeError = 1090;
}

AttributePropertiesBuilder::AttributePropertiesBuilder(std::vector<NXObject*> objects) : objects_(std::move(objects)) {}

// Only number and string types are accepted.
void AttributePropertiesBuilder::SetDataType(DataTypeOptions type) {
    if (type != DataTypeOptionsNumber && type != DataTypeOptionsString)
        throw NXException(UF_err_bad_parameter_number_1,
                          "Attribute data type " + std::to_string(static_cast<int>(type)) + " is not one this host keeps");
    type_ = type;
}

NXObject* AttributePropertiesBuilder::Commit() {
    nxhost::faultPoint("AttributePropertiesBuilder::Commit");
    if (title_.empty()) throw NXException(kAttributeError, "An attribute needs a title");
    // NaN and infinities are rejected for numbers; string values are not checked.
    if (type_ == DataTypeOptionsNumber && !std::isfinite(numberValue_))
        throw NXException(kAttributeError, "The number attribute " + title_ + " has no finite value");
    std::vector<BasePart*> parts;
    // Every object is checked before any part is changed, so a single non-part object leaves all
    // the parts untouched.
    for (NXObject* object : objects_) {
        auto* part = dynamic_cast<BasePart*>(object);
        if (part == nullptr) throw NXException(kAttributeError, "Attributes are kept on parts only; the object list holds another object");
        parts.push_back(part);
    }
    nxhost::PartAttribute attribute;
    attribute.category = category_;
    attribute.title = title_;
    if (type_ == DataTypeOptionsNumber) {
        attribute.type = nxhost::PartAttribute::Type::Number;
        attribute.number = numberValue_;
        attribute.units = units_;
    } else {
        // Units apply only to numbers and are dropped for strings.
        attribute.text = stringValue_;
    }
    for (BasePart* part : parts) {
        // set replaces an attribute that has the same title, so committing twice updates rather
        // than duplicates.
        part->Contents().section<nxhost::AttributesSection>().set(attribute);
        part->MarkModified();
    }
    return nullptr;
}

}  // namespace NXOpen
