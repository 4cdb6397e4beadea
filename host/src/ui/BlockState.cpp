/*
 * Gives BlockState's typed properties their checks and text. find looks up a name and throws an
 * NXException with kPropertyError when that name was never declared. assign and the header's set
 * refuse a value whose variant alternative differs from the declared one. formatProperty renders
 * any value for recorded events.
 */
#include "ui/BlockState.hxx"

#include <cstdio>

namespace nxhost {

const char* propertyTypeName(const PropertyValue& value) {
    // The cases follow the variant's alternative order; index 7, IntegerList, falls to default.
    switch (value.index()) {
        case 0: return "Logical";
        case 1: return "Integer";
        case 2: return "Double";
        case 3: return "String";
        case 4: return "Strings";
        case 5: return "TaggedObjects";
        case 6: return "Point";
        default: return "Integers";
    }
}

std::string formatProperty(const PropertyValue& value) {
    if (const bool* logical = std::get_if<bool>(&value)) return *logical ? "true" : "false";
    if (const int* integer = std::get_if<int>(&value)) return std::to_string(*integer);
    if (const double* real = std::get_if<double>(&value)) {
        char text[64];
        // %g prints 0.5 as 0.5 and 1000000 as 1e+06.
        std::snprintf(text, sizeof text, "%g", *real);
        return text;
    }
    if (const std::string* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
    if (const ObjectList* objects = std::get_if<ObjectList>(&value)) {
        std::string tags = "[";
        // size() > 1 means an item already follows the bracket, so the first item gets no comma:
        // tags {3, 5} give "[tag 3, tag 5]".
        for (tag_t tag : *objects) tags += (tags.size() > 1 ? ", " : "") + std::string("tag ") + std::to_string(tag);
        return tags + "]";
    }
    if (const Triple* triple = std::get_if<Triple>(&value)) {
        char text[128];
        std::snprintf(text, sizeof text, "(%g, %g, %g)", (*triple)[0], (*triple)[1], (*triple)[2]);
        return text;
    }
    if (const IntegerList* integers = std::get_if<IntegerList>(&value)) {
        std::string list = "[";
        for (int integer : *integers) list += (list.size() > 1 ? ", " : "") + std::to_string(integer);
        return list + "]";
    }
    // Only the vector<string> alternative reaches this point.
    std::string list = "[";
    for (const std::string& item : std::get<std::vector<std::string>>(value)) {
        if (list.size() > 1) list += ", ";
        list += "\"" + item + "\"";
    }
    return list + "]";
}

void BlockState::assign(const std::string& name, const PropertyValue& value) {
    PropertyValue& slot = find(name);
    // A property's declared type is fixed: assigning an int to a Logical property throws rather
    // than changing its type.
    if (slot.index() != value.index()) throw NXOpen::NXException(kPropertyError, mismatch(name, slot));
    slot = value;
}

const PropertyValue& BlockState::find(const std::string& name) const {
    auto it = properties_.find(name);
    if (it == properties_.end())
        throw NXOpen::NXException(kPropertyError, "Block " + id_ + " (" + type_ + ") has no property " + name);
    return it->second;
}

PropertyValue& BlockState::find(const std::string& name) {
    // The non-const lookup reuses the const one; removing const is valid because this object is
    // not const here.
    return const_cast<PropertyValue&>(static_cast<const BlockState&>(*this).find(name));
}

std::string BlockState::mismatch(const std::string& name, const PropertyValue& declared) const {
    return "Property " + name + " of block " + id_ + " is of type " + propertyTypeName(declared);
}

}  // namespace nxhost
