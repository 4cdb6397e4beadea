#include "drafting/FrameJson.hxx"

#include <cmath>
#include <stdexcept>

namespace nxhost {

namespace {
using Json = nlohmann::json;

const char* const kCharacteristics[] = {"straightness", "flatness", "circularity", "cylindricity",
                                        "profile of a line", "profile of a surface", "angularity",
                                        "perpendicularity", "parallelism", "position", "concentricity",
                                        "symmetry", "circular runout", "total runout", "other"};
const char* const kZoneShapes[] = {"", "SØ", "Ø", "□"};
const char* const kModifiers[] = {"", "(L)", "(M)", "(S)"};

int bounded(const Json& data, const char* key, int last) {
    const Json& value = data.at(key);
    if (!value.is_number_integer()) throw std::runtime_error(std::string("\"") + key + "\" is not an integer");
    const int number = value.get<int>();
    if (number < 0 || number > last) throw std::runtime_error(std::string("\"") + key + "\" is outside the host's table");
    return number;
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

std::string datumText(const DatumReferenceValues& datum) {
    std::string text = datum.letter + kModifiers[datum.materialCondition];
    if (datum.freeState) text += "(F)";
    if (datum.projected) text += "(P)";
    if (!datum.extendedText.empty()) text += " " + datum.extendedText;
    return text;
}
}  // namespace

Json frameToJson(const DraftingFrame& frame) {
    const FrameRowValues& row = frame.values.row;
    Json leaders = Json::array();
    for (const LeaderValues& leader : frame.values.leaders)
        leaders.push_back({{"arrowhead", leader.arrowhead}, {"verticalAttachment", leader.verticalAttachment},
                           {"stubSide", leader.stubSide}, {"terminator", leader.terminator}, {"view", leader.view},
                           {"point", leader.point}, {"jogs", leader.jogs}});
    Json datums = Json::array();
    for (const DatumReferenceValues& datum : row.datums) datums.push_back(datumJson(datum));
    return {{"characteristic", frame.characteristic},
            {"text", frame.text},
            {"anchor", frame.values.anchor},
            {"planeMethod", frame.values.planeMethod},
            {"origin", frame.values.origin},
            {"leaders", leaders},
            {"row",
             {{"zoneShape", row.zoneShape}, {"toleranceValue", row.toleranceValue},
              {"materialModifier", row.materialModifier}, {"freeState", row.freeState},
              {"tangentPlane", row.tangentPlane}, {"projected", row.projected}, {"projectedValue", row.projectedValue},
              {"circleU", row.circleU}, {"circleUValue", row.circleUValue}, {"statistical", row.statistical},
              {"maximum", row.maximum}, {"maximumValue", row.maximumValue}, {"datums", datums}}}};
}

DraftingFrame frameFromJson(const Json& data) {
    try {
        DraftingFrame frame;
        frame.characteristic = bounded(data, "characteristic", 14);
        frame.text = data.at("text").get<std::vector<std::string>>();
        frame.values.anchor = bounded(data, "anchor", 8);
        frame.values.planeMethod = bounded(data, "planeMethod", 4);
        frame.values.origin = point(data, "origin");
        for (const Json& entry : data.at("leaders")) {
            LeaderValues leader;
            leader.arrowhead = bounded(entry, "arrowhead", 4);
            leader.verticalAttachment = bounded(entry, "verticalAttachment", 2);
            leader.stubSide = bounded(entry, "stubSide", 2);
            leader.terminator = entry.at("terminator").get<std::string>();
            leader.view = entry.at("view").get<std::string>();
            leader.point = point(entry, "point");
            leader.jogs = entry.at("jogs").get<int>();
            frame.values.leaders.push_back(leader);
        }
        const Json& rowData = data.at("row");
        FrameRowValues& row = frame.values.row;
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
        return frame;
    } catch (const Json::exception& e) {
        throw std::runtime_error(std::string("feature control frame: ") + e.what());
    }
}

void describeFrame(std::ostream& out, const DraftingFrame& frame) {
    const FrameRowValues& row = frame.values.row;
    out << "    feature control frame: " << kCharacteristics[frame.characteristic] << " | "
        << kZoneShapes[row.zoneShape] << row.toleranceValue << kModifiers[row.materialModifier];
    if (row.freeState) out << "(F)";
    if (row.tangentPlane) out << "(T)";
    if (row.projected) out << "(P)" << row.projectedValue;
    if (row.circleU) out << " U" << row.circleUValue;
    if (row.statistical) out << "(ST)";
    if (row.maximum) out << " MAX " << row.maximumValue;
    for (const DatumReferenceValues& datum : row.datums)
        if (!datum.letter.empty() || !datum.extendedText.empty()) out << " | " << datumText(datum);
    out << " at " << frame.values.origin[0] << "," << frame.values.origin[1] << "," << frame.values.origin[2] << "\n";
    for (const LeaderValues& leader : frame.values.leaders) {
        out << "      leader to " << (leader.terminator.empty() ? "nothing" : leader.terminator);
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
    return anchor == o.anchor && planeMethod == o.planeMethod && origin == o.origin && leaders == o.leaders && row == o.row;
}

}  // namespace nxhost
