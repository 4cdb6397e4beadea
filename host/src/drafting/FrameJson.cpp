#include "drafting/FrameJson.hxx"

#include <cmath>
#include <stdexcept>

#include "drafting/FrameCells.hxx"
#include "parts/JsonIntegers.hxx"

namespace nxhost {

namespace {
using Json = nlohmann::json;

const char* const kCharacteristics[] = {"straightness", "flatness", "circularity", "cylindricity",
                                        "profile of a line", "profile of a surface", "angularity",
                                        "perpendicularity", "parallelism", "position", "concentricity",
                                        "symmetry", "circular runout", "total runout", "other"};
const char* const kModifiers[] = {"", "(L)", "(M)", "(S)"};
const FrameSymbols kWordSymbols = {kCharacteristics, kModifiers, "(F)", "(T)", "(P)", " U", "(ST)"};
// More bends than a leader could show are a damaged file, not a leader.
constexpr int kMostJogs = 1000;
const char* const kPlaneMethods[] = {"model view", "XY", "XZ", "YZ", "user-defined"};

int bounded(const Json& data, const char* key, int last) {
    const Json& value = data.at(key);
    if (!value.is_number_integer()) throw std::runtime_error(std::string("\"") + key + "\" is not an integer");
    const std::optional<long long> number = integerIn(value, 0, last);
    if (!number) throw std::runtime_error(std::string("\"") + key + "\" is outside the host's table");
    return static_cast<int>(*number);
}

std::array<double, 3> point(const Json& data, const char* key) {
    const std::array<double, 3> values = data.at(key).get<std::array<double, 3>>();
    for (double value : values)
        if (!std::isfinite(value)) throw std::runtime_error(std::string("\"") + key + "\" is not a finite point");
    return values;
}

Json datumJson(const DatumReferenceValues& datum) {
    return {{"letter", datum.letter}, {"materialCondition", datum.materialCondition}, {"freeState", datum.freeState},
            {"projected", datum.projected}, {"extendedText", datum.extendedText}};
}

DatumReferenceValues datumFromJson(const Json& data) {
    DatumReferenceValues datum;
    datum.letter = data.at("letter").get<std::string>();
    datum.materialCondition = bounded(data, "materialCondition", 3);
    datum.freeState = data.at("freeState").get<bool>();
    datum.projected = data.at("projected").get<bool>();
    datum.extendedText = data.at("extendedText").get<std::string>();
    return datum;
}

}  // namespace

Json frameValuesToJson(const FrameValues& values) {
    const FrameRowValues& row = values.row;
    Json leaders = Json::array();
    for (const LeaderValues& leader : values.leaders)
        leaders.push_back({{"arrowhead", leader.arrowhead}, {"verticalAttachment", leader.verticalAttachment},
                           {"stubSide", leader.stubSide}, {"terminator", leader.terminator}, {"view", leader.view},
                           {"point", leader.point}, {"jogs", leader.jogs}});
    Json datums = Json::array();
    for (const DatumReferenceValues& datum : row.datums) datums.push_back(datumJson(datum));
    Json data = {{"anchor", values.anchor},
                 {"planeMethod", values.planeMethod},
                 {"origin", values.origin},
                 {"leaders", leaders},
                 {"row",
                  {{"zoneShape", row.zoneShape}, {"toleranceValue", row.toleranceValue},
                   {"materialModifier", row.materialModifier}, {"freeState", row.freeState},
                   {"tangentPlane", row.tangentPlane}, {"projected", row.projected}, {"projectedValue", row.projectedValue},
                   {"circleU", row.circleU}, {"circleUValue", row.circleUValue}, {"statistical", row.statistical},
                   {"maximum", row.maximum}, {"maximumValue", row.maximumValue}, {"datums", datums}}}};
    // Only PMI frames have these; drawing frames keep the fields they always had.
    if (values.userPlane) data["userPlane"] = *values.userPlane;
    if (!values.associatedObjects.empty()) data["associatedObjects"] = values.associatedObjects;
    return data;
}

Json frameToJson(const DraftingFrame& frame) {
    Json data = frameValuesToJson(frame.values);
    data["characteristic"] = frame.characteristic;
    data["text"] = frame.text;
    return data;
}

FrameValues frameValuesFromJson(const Json& data) {
    try {
        FrameValues values;
        values.anchor = bounded(data, "anchor", 8);
        values.planeMethod = bounded(data, "planeMethod", 4);
        values.origin = point(data, "origin");
        if (data.contains("userPlane")) {
            const std::array<double, 12> plane = data.at("userPlane").get<std::array<double, 12>>();
            for (double value : plane)
                if (!std::isfinite(value)) throw std::runtime_error("\"userPlane\" is not finite");
            values.userPlane = plane;
        }
        if (data.contains("associatedObjects"))
            values.associatedObjects = data.at("associatedObjects").get<std::vector<std::string>>();
        for (const Json& entry : data.at("leaders")) {
            LeaderValues leader;
            leader.arrowhead = bounded(entry, "arrowhead", 4);
            leader.verticalAttachment = bounded(entry, "verticalAttachment", 2);
            leader.stubSide = bounded(entry, "stubSide", 2);
            leader.terminator = entry.at("terminator").get<std::string>();
            leader.view = entry.at("view").get<std::string>();
            leader.point = point(entry, "point");
            leader.jogs = bounded(entry, "jogs", kMostJogs);
            values.leaders.push_back(leader);
        }
        const Json& rowData = data.at("row");
        FrameRowValues& row = values.row;
        row.zoneShape = bounded(rowData, "zoneShape", 3);
        row.toleranceValue = rowData.at("toleranceValue").get<std::string>();
        row.materialModifier = bounded(rowData, "materialModifier", 3);
        row.freeState = rowData.at("freeState").get<bool>();
        row.tangentPlane = rowData.at("tangentPlane").get<bool>();
        row.projected = rowData.at("projected").get<bool>();
        row.projectedValue = rowData.at("projectedValue").get<std::string>();
        row.circleU = rowData.at("circleU").get<bool>();
        row.circleUValue = rowData.at("circleUValue").get<std::string>();
        row.statistical = rowData.at("statistical").get<bool>();
        row.maximum = rowData.at("maximum").get<bool>();
        row.maximumValue = rowData.at("maximumValue").get<std::string>();
        const Json& datums = rowData.at("datums");
        if (!datums.is_array() || datums.size() != row.datums.size())
            throw std::runtime_error("\"datums\" is not a list of three datum references");
        for (std::size_t index = 0; index < row.datums.size(); ++index) row.datums[index] = datumFromJson(datums[index]);
        return values;
    } catch (const Json::exception& e) {
        throw std::runtime_error(std::string("feature control frame: ") + e.what());
    }
}

DraftingFrame frameFromJson(const Json& data) {
    try {
        DraftingFrame frame;
        frame.characteristic = bounded(data, "characteristic", 14);
        frame.text = data.at("text").get<std::vector<std::string>>();
        frame.values = frameValuesFromJson(data);
        return frame;
    } catch (const Json::exception& e) {
        throw std::runtime_error(std::string("feature control frame: ") + e.what());
    }
}

void describeFrame(std::ostream& out, const DraftingFrame& frame, int indent, const std::string& sheet) {
    const std::string first(static_cast<std::size_t>(indent), ' ');
    const std::string more = first + "  ";
    const std::vector<std::string> cells = frameCells(frame, kWordSymbols);
    out << first << "feature control frame: ";
    for (std::size_t i = 0; i < cells.size(); ++i) out << (i == 0 ? "" : " | ") << cells[i];
    out << " at " << frame.values.origin[0] << "," << frame.values.origin[1] << "," << frame.values.origin[2];
    if (!sheet.empty()) out << " on sheet " << sheet;
    out << "\n";
    if (frame.values.planeMethod != 0) {
        out << more << "plane " << kPlaneMethods[frame.values.planeMethod];
        if (const auto& plane = frame.values.userPlane)
            out << " at " << (*plane)[0] << "," << (*plane)[1] << "," << (*plane)[2] << " normal " << (*plane)[9] << ","
                << (*plane)[10] << "," << (*plane)[11];
        out << "\n";
    }
    if (!frame.values.associatedObjects.empty()) {
        out << more << "associated with";
        for (const std::string& object : frame.values.associatedObjects) out << " " << object;
        out << "\n";
    }
    for (const LeaderValues& leader : frame.values.leaders) {
        out << more << "leader to " << (leader.terminator.empty() ? "nothing" : leader.terminator);
        if (!leader.view.empty()) out << " in view " << leader.view;
        out << " at " << leader.point[0] << "," << leader.point[1] << "," << leader.point[2] << "\n";
    }
}

bool DatumReferenceValues::operator==(const DatumReferenceValues& o) const {
    return letter == o.letter && materialCondition == o.materialCondition && freeState == o.freeState &&
           projected == o.projected && extendedText == o.extendedText;
}

bool FrameRowValues::operator==(const FrameRowValues& o) const {
    return zoneShape == o.zoneShape && toleranceValue == o.toleranceValue && materialModifier == o.materialModifier &&
           freeState == o.freeState && tangentPlane == o.tangentPlane && projected == o.projected &&
           projectedValue == o.projectedValue && circleU == o.circleU && circleUValue == o.circleUValue &&
           statistical == o.statistical && maximum == o.maximum && maximumValue == o.maximumValue && datums == o.datums;
}

bool LeaderValues::operator==(const LeaderValues& o) const {
    return arrowhead == o.arrowhead && verticalAttachment == o.verticalAttachment && stubSide == o.stubSide &&
           terminator == o.terminator && view == o.view && point == o.point && jogs == o.jogs;
}

bool FrameValues::operator==(const FrameValues& o) const {
    return anchor == o.anchor && planeMethod == o.planeMethod && userPlane == o.userPlane && origin == o.origin &&
           leaders == o.leaders && associatedObjects == o.associatedObjects && row == o.row;
}

}  // namespace nxhost
