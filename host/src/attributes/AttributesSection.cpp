/*
 * AttributesSection keeps one part's attributes in order, keyed by title. It registers itself
 * under kSectionName during static initialisation, so every part's contents can make one. save
 * writes a JSON array of objects with category, title, type and value, plus units for numbers.
 * load reads the same form back, checking each entry, and describe prints one line per attribute.
 */
#include "attributes/AttributesSection.hxx"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace nxhost {

namespace {
// Runs once while this file's statics are initialised; the flag itself is never read.
const bool registered = [] {
    PartContents::registerSection(AttributesSection::kSectionName,
                                  [](NXOpen::BasePart&) { return std::make_unique<AttributesSection>(); });
    return true;
}();

// Throws a runtime_error naming the entry and the key when the key is missing or is not a JSON
// string.
std::string text(const nlohmann::json& entry, const char* key, const std::string& where) {
    if (!entry.contains(key) || !entry[key].is_string()) throw std::runtime_error(where + " has no text \"" + key + "\"");
    return entry[key].get<std::string>();
}
}  // namespace

const PartAttribute* AttributesSection::find(const std::string& title) const {
    auto it = std::find_if(attributes_.begin(), attributes_.end(), [&](const auto& attribute) { return attribute.title == title; });
    return it == attributes_.end() ? nullptr : &*it;
}

// Keeps the order: a new title is appended, and an existing one is replaced in place.
void AttributesSection::set(PartAttribute attribute) {
    auto it = std::find_if(attributes_.begin(), attributes_.end(),
                           [&](const auto& existing) { return existing.title == attribute.title; });
    if (it == attributes_.end())
        attributes_.push_back(std::move(attribute));
    else
        *it = std::move(attribute);
}

nlohmann::json AttributesSection::save() const {
    nlohmann::json list = nlohmann::json::array();
    for (const PartAttribute& attribute : attributes_) {
        nlohmann::json entry = {{"category", attribute.category}, {"title", attribute.title}};
        if (attribute.type == PartAttribute::Type::String) {
            entry["type"] = "string";
            entry["value"] = attribute.text;
        } else {
            entry["type"] = "number";
            entry["value"] = attribute.number;
            entry["units"] = attribute.units;
        }
        list.push_back(std::move(entry));
    }
    return list;
}

// Appends to whatever the section already holds and stops at the first bad entry, keeping the
// entries read before it. The entry label counts from the current size, so the third entry of an
// empty section is "attribute 3".
void AttributesSection::load(const nlohmann::json& data) {
    if (!data.is_array()) throw std::runtime_error("\"attributes\" is not a list");
    for (const nlohmann::json& entry : data) {
        const std::string where = "attribute " + std::to_string(attributes_.size() + 1);
        if (!entry.is_object()) throw std::runtime_error(where + " is not an object");
        PartAttribute attribute;
        attribute.category = text(entry, "category", where);
        attribute.title = text(entry, "title", where);
        // Unlike set, load rejects an empty title and a repeated title, whether the repeat is
        // within this list or with an attribute already held.
        if (attribute.title.empty()) throw std::runtime_error(where + " has an empty title");
        if (find(attribute.title)) throw std::runtime_error(where + " repeats the title \"" + attribute.title + "\"");
        const std::string type = text(entry, "type", where);
        if (type == "string") {
            attribute.text = text(entry, "value", where);
        } else if (type == "number") {
            // Any JSON number is accepted, and an integer is read as a double.
            if (!entry.contains("value") || !entry["value"].is_number()) throw std::runtime_error(where + " has no number value");
            attribute.type = PartAttribute::Type::Number;
            attribute.number = entry["value"].get<double>();
            attribute.units = text(entry, "units", where);
        } else {
            throw std::runtime_error(where + " has the unknown type \"" + type + "\"");
        }
        attributes_.push_back(std::move(attribute));
    }
}

void AttributesSection::describe(std::ostream& out) const {
    out << "  attributes:\n";
    for (const PartAttribute& attribute : attributes_) {
        out << "    [" << attribute.category << "] " << attribute.title << " = ";
        if (attribute.type == PartAttribute::Type::String) {
            out << "\"" << attribute.text << "\" (string)\n";
        } else {
            // %g keeps short forms; for example, 12.5 prints "12.5" and 1e20 prints "1e+20", both
            // far inside 32 bytes. Units follow after one space, but only when they are not empty.
            char number[32];
            std::snprintf(number, sizeof number, "%g", attribute.number);
            out << number << (attribute.units.empty() ? "" : " " + attribute.units) << " (number)\n";
        }
    }
}

}  // namespace nxhost
