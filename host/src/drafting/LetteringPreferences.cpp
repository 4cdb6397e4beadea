#include "drafting/LetteringPreferences.hxx"

#include <limits>
#include <optional>
#include <stdexcept>

#include "fonts/FontTable.hxx"
#include "parts/JsonIntegers.hxx"

namespace nxhost {

namespace {
struct Field {
    const char* name;
    int LetteringPreferences::*font;
};
constexpr Field kFields[] = {
    {"dimension", &LetteringPreferences::dimensionFont},
    {"appended", &LetteringPreferences::appendedFont},
    {"tolerance", &LetteringPreferences::toleranceFont},
    {"general", &LetteringPreferences::generalFont},
};
}  // namespace

void checkLettering(const LetteringPreferences& lettering, const FontTable& fonts) {
    for (const Field& field : kFields)
        if (!fonts.hasIndex(lettering.*field.font))
            throw std::runtime_error(std::string("the ") + field.name + " lettering font " +
                                     std::to_string(lettering.*field.font) + " is not in the part's font table of " +
                                     std::to_string(fonts.count()) + " fonts");
}

nlohmann::json letteringToJson(const LetteringPreferences& lettering) {
    nlohmann::json data = nlohmann::json::object();
    for (const Field& field : kFields) data[field.name] = lettering.*field.font;
    return data;
}

LetteringPreferences letteringFromJson(const nlohmann::json& data) {
    if (!data.is_object()) throw std::runtime_error("lettering: not an object");
    LetteringPreferences lettering;
    for (const auto& [key, value] : data.items()) {
        const Field* found = nullptr;
        for (const Field& field : kFields)
            if (key == field.name) found = &field;
        if (found == nullptr) throw std::runtime_error("lettering: unknown field \"" + key + "\"");
        if (!value.is_number_integer()) throw std::runtime_error("lettering: \"" + key + "\" is not a whole number");
        const std::optional<long long> index = integerIn(value, 1, std::numeric_limits<int>::max());
        if (!index) throw std::runtime_error("lettering: \"" + key + "\" is not a font index");
        lettering.*found->font = static_cast<int>(*index);
    }
    return lettering;
}

std::string describeLettering(const LetteringPreferences& lettering, const FontTable& fonts) {
    std::string text;
    for (const Field& field : kFields) {
        const int index = lettering.*field.font;
        text += std::string(text.empty() ? "" : ", ") + field.name + " " + std::to_string(index);
        if (fonts.hasIndex(index)) text += " " + fonts.names()[static_cast<std::size_t>(index - 1)];
    }
    return text;
}

}  // namespace nxhost
