// A part's attributes through the object interface: reading a missing attribute or one of the
// other type is refused, as the host refuses it; user attributes are strings without category.
#include "NXOpen/BasePart.hxx"
#include "NXOpen/NXException.hxx"
#include "attributes/AttributesSection.hxx"
#include "nxhost/Faults.hxx"
#include "uf/uf.h"

namespace NXOpen {

namespace {
// Missing attributes, attributes of the other type and untitled attributes all raise this one
// status, so only the message tells them apart.
constexpr int kNoSuchAttribute = 512008;

// Finds the title in the part's attributes section and returns the stored entry. It throws when no
// entry has that title, and also when the entry's type differs from the type asked for; the
// message names which of the two it is.
const nxhost::PartAttribute& attributeOf(BasePart& part, const NXString& title, nxhost::PartAttribute::Type type) {
    const nxhost::PartAttribute* found = part.Contents().section<nxhost::AttributesSection>().find(title.str());
    if (found == nullptr)
        throw NXException(kNoSuchAttribute, "The part " + part.FullPath().str() + " has no attribute " + title.str());
    if (found->type != type)
        throw NXException(kNoSuchAttribute, "The attribute " + title.str() + " of the part " + part.FullPath().str() +
                                                (type == nxhost::PartAttribute::Type::String ? " is not a string" : " is not a number"));
    return *found;
}
}  // namespace

// The index is not read. A missing title answers false for every type, and AttributeTypeAny
// accepts either stored type.
bool BasePart::HasUserAttribute(const NXString& title, AttributeType type, int /*index*/) {
    const nxhost::PartAttribute* found = Contents().section<nxhost::AttributesSection>().find(title.str());
    if (found == nullptr) return false;
    switch (type) {
        case AttributeTypeAny: return true;
        case AttributeTypeReal: return found->type == nxhost::PartAttribute::Type::Number;
        case AttributeTypeString: return found->type == nxhost::PartAttribute::Type::String;
    }
    // Reached only for a type value outside the three enumerators handled above.
    return false;
}

NXString BasePart::GetStringAttribute(const NXString& title) {
    nxhost::faultPoint("BasePart::GetStringAttribute");
    return NXString(attributeOf(*this, title, nxhost::PartAttribute::Type::String).text);
}

double BasePart::GetRealAttribute(const NXString& title) {
    nxhost::faultPoint("BasePart::GetRealAttribute");
    return attributeOf(*this, title, nxhost::PartAttribute::Type::Number).number;
}

// Only plain string attributes are written: the index must be -1. An existing attribute of the
// same title is replaced in its place by one with an empty category and String type, even if it
// held a number.
void BasePart::SetUserAttribute(const NXString& title, int index, const NXString& value, UpdateOption option) {
    nxhost::faultPoint("BasePart::SetUserAttribute");
    if (title.empty()) throw NXException(kNoSuchAttribute, "An attribute needs a title");
    if (index != -1) throw NXException(UF_err_bad_parameter_number_2, "The stand-in keeps no attribute arrays: the index is -1");
    // Both accepted options are treated alike: the change is stored at once and the option is only
    // checked.
    if (option != UpdateOptionNow && option != UpdateOptionLater)
        throw NXException(UF_err_bad_parameter_number_4, "Update option " + std::to_string(static_cast<int>(option)) +
                                                            " is not an option of this host");
    nxhost::PartAttribute attribute;
    attribute.title = title.str();
    attribute.text = value.str();
    Contents().section<nxhost::AttributesSection>().set(attribute);
    MarkModified();
}

}  // namespace NXOpen
