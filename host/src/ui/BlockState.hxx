// A block's host-side state: its id, type and typed properties.
#pragma once

#include <array>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "NXOpen/NXException.hxx"
#include "uf/uf_defs.h"

namespace NXOpen::BlockStyler {
class BlockDialog;
}

namespace nxhost {

// Objects a block holds (a selection), kept as tags so an object that died since is noticed.
using ObjectList = std::vector<tag_t>;
// A point or vector of three coordinates.
using Triple = std::array<double, 3>;

// Whole numbers a block holds as one value (a colour picker's colour indices).
using IntegerList = std::vector<int>;

using PropertyValue = std::variant<bool, int, double, std::string, std::vector<std::string>, ObjectList, Triple, IntegerList>;

// "Logical", "Integer", "Double", "String", "Strings", "TaggedObjects", "Point", "Integers".
const char* propertyTypeName(const PropertyValue& value);
std::string formatProperty(const PropertyValue& value);

constexpr int kPropertyError = 1040;

class BlockState {
public:
    BlockState(std::string id, std::string type, NXOpen::BlockStyler::BlockDialog* dialog)
        : id_(std::move(id)), type_(std::move(type)), dialog_(dialog) {}

    const std::string& id() const { return id_; }
    const std::string& type() const { return type_; }
    NXOpen::BlockStyler::BlockDialog* dialog() const { return dialog_; }

    void declare(const std::string& name, PropertyValue initial) { properties_[name] = std::move(initial); }
    bool has(const std::string& name) const { return properties_.count(name) != 0; }
    const std::map<std::string, PropertyValue>& properties() const { return properties_; }

    template <typename T>
    const T& get(const std::string& name) const {
        const PropertyValue& value = find(name);
        if (const T* typed = std::get_if<T>(&value)) return *typed;
        throw NXOpen::NXException(kPropertyError, mismatch(name, value));
    }

    template <typename T>
    void set(const std::string& name, T value) {
        PropertyValue& slot = find(name);
        if (!std::holds_alternative<T>(slot)) throw NXOpen::NXException(kPropertyError, mismatch(name, slot));
        slot = std::move(value);
    }

    // Sets a property of any declared type from a value of the same type.
    void assign(const std::string& name, const PropertyValue& value);

private:
    const PropertyValue& find(const std::string& name) const;
    PropertyValue& find(const std::string& name);
    std::string mismatch(const std::string& name, const PropertyValue& declared) const;

    std::string id_;
    std::string type_;
    NXOpen::BlockStyler::BlockDialog* dialog_;
    std::map<std::string, PropertyValue> properties_;
};

}  // namespace nxhost
