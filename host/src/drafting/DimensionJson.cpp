#include "drafting/DimensionJson.hxx"

#include <optional>
#include <set>
#include <stdexcept>

#include "drafting/DimensionKinds.hxx"
#include "parts/JsonIntegers.hxx"

namespace nxhost {

namespace {
using nlohmann::json;

const json& field(const json& data, const char* name) {
    if (!data.contains(name)) throw std::runtime_error(std::string("\"") + name + "\" is missing");
    return data.at(name);
}

[[noreturn]] void wrongType(const std::string& name, const char* expected) {
    throw std::runtime_error("\"" + name + "\" is not " + expected);
}

double number(const json& value, const std::string& name) {
    if (!value.is_number()) wrongType(name, "a number");
    return value.get<double>();
}

int integer(const json& value, const std::string& name) {
    const std::optional<int> whole = intValue(value);
    if (!whole) wrongType(name, "a whole number in range");
    return *whole;
}

std::string text(const json& value, const std::string& name) {
    if (!value.is_string()) wrongType(name, "a text");
    return value.get<std::string>();
}

std::vector<std::string> lines(const json& value, const std::string& name) {
    if (!value.is_array()) wrongType(name, "a list of lines");
    std::vector<std::string> result;
    for (const json& line : value) result.push_back(text(line, name));
    return result;
}

void onlyFields(const json& data, const std::string& where, std::set<std::string> known) {
    if (!data.is_object()) wrongType(where, "an object");
    for (const auto& [key, value] : data.items())
        if (known.count(key) == 0) throw std::runtime_error("unknown field \"" + key + "\" in " + where);
}

// Sparse entries: {"6": 12, "4": 3}.
template <typename Array, typename Read>
void readEntries(const json& data, const std::string& where, Array& entries, Read read) {
    if (!data.is_object()) wrongType(where, "an object");
    for (const auto& [key, value] : data.items()) {
        std::size_t used = 0;
        int index = -1;
        try {
            index = std::stoi(key, &used);
        } catch (const std::exception&) {
        }
        if (used != key.size() || index < 0 || static_cast<std::size_t>(index) >= entries.size())
            throw std::runtime_error("\"" + key + "\" is not an entry of " + where);
        entries[static_cast<std::size_t>(index)] = read(value, where + "[" + key + "]");
    }
}
}  // namespace

json dimensionToJson(const NXOpen::Annotations::Dimension& dimension) {
    const DimensionRecord& record = dimension.Record();
    const DraftingPreferences initial = DraftingPreferences::initial();
    json integers = json::object();
    json reals = json::object();
    for (std::size_t i = 0; i < record.preferences.integers.size(); ++i)
        if (record.preferences.integers[i] != initial.integers[i]) integers[std::to_string(i)] = record.preferences.integers[i];
    for (std::size_t i = 0; i < record.preferences.reals.size(); ++i)
        if (record.preferences.reals[i] != initial.reals[i]) reals[std::to_string(i)] = record.preferences.reals[i];

    json appended = {{"before", record.before}, {"after", record.after}, {"spaceFactor", record.appendedTextSpaceFactor}};
    if (!record.above.empty()) appended["above"] = record.above;
    if (!record.below.empty()) appended["below"] = record.below;
    json stored = {
        {"name", dimension.Name().str()},
        {"color", dimension.Color()},
        {"layer", dimension.Layer()},
        {"kind", dimensionKindBySubtype(record.subtype)->name},
        {"size", record.size},
        {"origin", record.origin},
        {"limitFit", {{"deviation", record.fitDeviation}, {"grade", record.fitGrade}, {"style", record.fitStyle}}},
        {"appendedText", appended},
        {"preferences",
         {{"integers", integers},
          {"reals", reals},
          {"radiusSymbol", record.preferences.radiusSymbol},
          {"diameterSymbol", record.preferences.diameterSymbol}}},
    };
    // Texts the dimension shows are written only when it has them.
    if (!record.mainText.empty()) stored["mainText"] = record.mainText;
    if (!record.dualText.empty()) stored["dualText"] = record.dualText;
    return stored;
}

StoredDimension dimensionFromJson(const json& data) {
    // The sheet names an object of another section: the drafting section reads it.
    onlyFields(data, "the dimension",
               {"name", "color", "layer", "kind", "size", "origin", "limitFit", "appendedText", "preferences", "mainText",
                "dualText", "sheet"});
    StoredDimension stored;
    DimensionRecord& record = stored.record;
    if (data.contains("name")) stored.name = text(data.at("name"), "name");
    if (data.contains("color")) stored.color = integer(data.at("color"), "color");
    if (data.contains("layer")) stored.layer = integer(data.at("layer"), "layer");

    const std::string kind = text(field(data, "kind"), "kind");
    const DimensionKind* known = dimensionKindByName(kind);
    if (known == nullptr) throw std::runtime_error("\"" + kind + "\" is not a dimension kind (" + dimensionKindNames() + ")");
    record.subtype = known->subtype;
    record.size = number(field(data, "size"), "size");

    if (data.contains("origin")) {
        const json& origin = data.at("origin");
        if (!origin.is_array() || origin.size() != 3) wrongType("origin", "three numbers");
        for (std::size_t i = 0; i < 3; ++i) record.origin[i] = number(origin[i], "origin");
    }
    if (data.contains("limitFit")) {
        const json& fit = data.at("limitFit");
        onlyFields(fit, "limitFit", {"deviation", "grade", "style"});
        if (fit.contains("deviation")) record.fitDeviation = text(fit.at("deviation"), "limitFit.deviation");
        if (fit.contains("grade")) record.fitGrade = integer(fit.at("grade"), "limitFit.grade");
        if (fit.contains("style")) record.fitStyle = integer(fit.at("style"), "limitFit.style");
    }
    if (data.contains("appendedText")) {
        const json& appended = data.at("appendedText");
        onlyFields(appended, "appendedText", {"before", "after", "above", "below", "spaceFactor"});
        if (appended.contains("before")) record.before = lines(appended.at("before"), "appendedText.before");
        if (appended.contains("after")) record.after = lines(appended.at("after"), "appendedText.after");
        if (appended.contains("above")) record.above = lines(appended.at("above"), "appendedText.above");
        if (appended.contains("below")) record.below = lines(appended.at("below"), "appendedText.below");
        if (appended.contains("spaceFactor"))
            record.appendedTextSpaceFactor = number(appended.at("spaceFactor"), "appendedText.spaceFactor");
    }
    if (data.contains("mainText")) record.mainText = lines(data.at("mainText"), "mainText");
    if (data.contains("dualText")) record.dualText = lines(data.at("dualText"), "dualText");
    if (data.contains("preferences")) {
        const json& preferences = data.at("preferences");
        onlyFields(preferences, "preferences", {"integers", "reals", "radiusSymbol", "diameterSymbol"});
        if (preferences.contains("integers"))
            readEntries(preferences.at("integers"), "preferences.integers", record.preferences.integers, integer);
        if (preferences.contains("reals"))
            readEntries(preferences.at("reals"), "preferences.reals", record.preferences.reals, number);
        if (preferences.contains("radiusSymbol"))
            record.preferences.radiusSymbol = text(preferences.at("radiusSymbol"), "preferences.radiusSymbol");
        if (preferences.contains("diameterSymbol"))
            record.preferences.diameterSymbol = text(preferences.at("diameterSymbol"), "preferences.diameterSymbol");
    }
    return stored;
}

}  // namespace nxhost
