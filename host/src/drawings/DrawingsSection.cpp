#include "drawings/DrawingsSection.hxx"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "NXOpen/Part.hxx"
#include "core/HostState.hxx"
#include "core/Tags.hxx"
#include "geometry/model/ModelSection.hxx"
#include "geometry/model/NumberText.hxx"
#include "geometry/model/ObjectTypes.hxx"
#include "parts/JsonIntegers.hxx"
#include "uf/uf_draw.h"
#include "uf/uf_obj.h"

namespace nxhost {

namespace {
const bool registered = [] {
    PartContents::registerSection(DrawingsSection::kSectionName,
                                  [](NXOpen::BasePart& owner) { return std::make_unique<DrawingsSection>(owner); });
    return true;
}();

constexpr double kPi = 3.14159265358979323846;

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool finitePositive(double value) { return std::isfinite(value) && value > 0.0; }

// The arrowhead entries this host reads when it draws assorted-part objects, with what they mean.
struct ArrowEntry {
    bool integer;
    int index;
    const char* meaning;
    double initial;
};
constexpr ArrowEntry kArrowEntries[] = {
    {true, UF_DRF_PREF_ARROWHEAD_FILLED, "arrowheads filled", 0},
    {true, UF_DRF_PREF_ARROWHEAD_OUTLINED, "arrowhead outline drawn", 1},
    {false, UF_DRF_PREF_ARROWHEAD_LENGTH, "arrowhead length", 3.0},
    {false, UF_DRF_PREF_ARROWHEAD_ANGLE, "arrowhead included angle", 30.0},
};

std::string meaningOf(bool integer, int index) {
    for (const ArrowEntry& entry : kArrowEntries)
        if (entry.integer == integer && entry.index == index) return entry.meaning;
    return entryMeaning(integer, index);
}

void checkArrowEntries(const DraftingPreferences& preferences) {
    for (int index : {UF_DRF_PREF_ARROWHEAD_FILLED, UF_DRF_PREF_ARROWHEAD_OUTLINED}) {
        const int value = preferences.integers[static_cast<std::size_t>(index)];
        if (value != 0 && value != 1)
            throw PreferenceRefused(false, entryName(true, index) + " (" + meaningOf(true, index) + ") cannot be " + std::to_string(value));
    }
    const double length = preferences.reals[UF_DRF_PREF_ARROWHEAD_LENGTH];
    if (!finitePositive(length))
        throw PreferenceRefused(false, entryName(false, UF_DRF_PREF_ARROWHEAD_LENGTH) + " (arrowhead length) must be above 0");
    const double angle = preferences.reals[UF_DRF_PREF_ARROWHEAD_ANGLE];
    if (!(angle > 0.0 && angle < 180.0))
        throw PreferenceRefused(false, entryName(false, UF_DRF_PREF_ARROWHEAD_ANGLE) +
                                           " (arrowhead included angle) must lie above 0 and below 180 degrees");
}

int curveIndex(const ModelSection& model, tag_t tag) {
    const auto& curves = model.curves();
    for (std::size_t i = 0; i < curves.size(); ++i)
        if (curves[i]->Tag() == tag) return static_cast<int>(i);
    return -1;
}

double number(const nlohmann::json& data, const char* key, const std::string& where) {
    if (!data.contains(key) || !data[key].is_number()) throw std::runtime_error(where + ": \"" + key + "\" is not a number");
    return data[key].get<double>();
}

int whole(const nlohmann::json& data, const char* key, const std::string& where) {
    const std::optional<int> value = data.contains(key) ? intValue(data[key]) : std::nullopt;
    if (!value) throw std::runtime_error(where + ": \"" + key + "\" is not a whole number");
    return *value;
}

nlohmann::json saveArrow(const SheetArrow& arrow) {
    return {{"x", arrow.x},           {"y", arrow.y},
            {"angle", arrow.angle},   {"length", arrow.length},
            {"included", arrow.includedAngle}, {"filled", arrow.filled},
            {"outlined", arrow.outlined}};
}

SheetArrow loadArrow(const nlohmann::json& data, const std::string& where) {
    if (!data.is_object()) throw std::runtime_error(where + ": an arrow is not an object");
    SheetArrow arrow;
    arrow.x = number(data, "x", where);
    arrow.y = number(data, "y", where);
    arrow.angle = number(data, "angle", where);
    arrow.length = number(data, "length", where);
    arrow.includedAngle = number(data, "included", where);
    if (!data.contains("filled") || !data["filled"].is_boolean() || !data.contains("outlined") || !data["outlined"].is_boolean())
        throw std::runtime_error(where + ": an arrow needs \"filled\" and \"outlined\" as true or false");
    arrow.filled = data["filled"].get<bool>();
    arrow.outlined = data["outlined"].get<bool>();
    if (!std::isfinite(arrow.x) || !std::isfinite(arrow.y) || !std::isfinite(arrow.angle) || !finitePositive(arrow.length) ||
        !(arrow.includedAngle > 0.0 && arrow.includedAngle < 180.0))
        throw std::runtime_error(where + ": an arrow's position, length or angle is out of range");
    return arrow;
}

const char* projectionName(int projection) {
    return projection == UF_DRAW_FIRST_ANGLE_PROJECTION ? "first-angle" : "third-angle";
}
}  // namespace

void checkSheet(const std::string& name, const SheetInfo& info) {
    if (name.empty()) throw std::invalid_argument("a drawing needs a name");
    if (name.size() > UF_OBJ_NAME_LEN)
        throw std::invalid_argument("the drawing name is " + std::to_string(name.size()) + " bytes long; at most " +
                                    std::to_string(UF_OBJ_NAME_LEN) + " fit");
    if (info.sizeState != UF_DRAW_CUSTOM_SIZE) throw std::invalid_argument("this host makes drawings of a custom size only");
    if (!finitePositive(info.height) || !finitePositive(info.length))
        throw std::invalid_argument("a drawing's length and height must be numbers above 0");
    if (!finitePositive(info.scale)) throw std::invalid_argument("a drawing's scale must be a number above 0");
    if (info.units != UF_PART_METRIC && info.units != UF_PART_ENGLISH)
        throw std::invalid_argument("a drawing's units are 1 (metric) or 2 (inch), not " + std::to_string(info.units));
    if (info.projection != UF_DRAW_THIRD_ANGLE_PROJECTION && info.projection != UF_DRAW_FIRST_ANGLE_PROJECTION)
        throw std::invalid_argument("a drawing's projection angle is 1 (third angle) or 2 (first angle), not " +
                                    std::to_string(info.projection));
}

DrawingsSection::DrawingsSection(NXOpen::BasePart& part)
    : part_(part), manager_(dynamic_cast<NXOpen::Part&>(part)), preferences_(initialPreferences()) {}

DraftingPreferences DrawingsSection::initialPreferences() {
    DraftingPreferences preferences = DraftingPreferences::initial();
    for (const ArrowEntry& entry : kArrowEntries) {
        if (entry.integer)
            preferences.integers[static_cast<std::size_t>(entry.index)] = static_cast<int>(entry.initial);
        else
            preferences.reals[static_cast<std::size_t>(entry.index)] = entry.initial;
    }
    return preferences;
}

void DrawingsSection::setPreferences(const DraftingPreferences& preferences) {
    checkPreferences(preferences);
    checkArrowEntries(preferences);
    preferences_ = preferences;
    noteChange();
}

DrawingSheet& DrawingsSection::addSheet(const std::string& name, const SheetInfo& info) {
    checkSheet(name, info);
    if (findSheet(name) != nullptr) throw std::invalid_argument("the part has a drawing named " + name + " already");
    sheets_.push_back(std::make_unique<DrawingSheet>(name, info));
    noteChange();
    return *sheets_.back();
}

DrawingSheet* DrawingsSection::findSheet(const std::string& name) const {
    const std::string wanted = upper(name);
    for (const auto& sheet : sheets_)
        if (upper(sheet->Name().str()) == wanted) return sheet.get();
    return nullptr;
}

std::vector<const SheetMark*> DrawingsSection::allMarks() const {
    std::vector<const SheetMark*> marks;
    for (const auto& sheet : sheets_)
        for (const auto& mark : sheet->marks()) marks.push_back(mark.get());
    return marks;
}

bool DrawingsSection::empty() const {
    if (!sheets_.empty()) return false;
    const DraftingPreferences initial = initialPreferences();
    return preferences_.integers == initial.integers && preferences_.reals == initial.reals &&
           preferences_.radiusSymbol == initial.radiusSymbol && preferences_.diameterSymbol == initial.diameterSymbol;
}

nlohmann::json DrawingsSection::save() const {
    const ModelSection& model = modelOf(part_);
    nlohmann::json sheets = nlohmann::json::array();
    for (const auto& sheet : sheets_) {
        const SheetInfo& info = sheet->info();
        nlohmann::json lines = nlohmann::json::array();
        for (tag_t line : sheet->lines())
            if (const int index = curveIndex(model, line); index >= 0) lines.push_back("curve:" + std::to_string(index));
        nlohmann::json marks = nlohmann::json::array();
        for (const auto& mark : sheet->marks()) {
            nlohmann::json arrows = nlohmann::json::array();
            for (const SheetArrow& arrow : mark->arrows()) arrows.push_back(saveArrow(arrow));
            marks.push_back({{"color", mark->Color()}, {"arrows", arrows}});
        }
        sheets.push_back({{"name", sheet->Name().str()},
                          {"height", info.height},
                          {"length", info.length},
                          {"scale", info.scale},
                          {"units", info.units},
                          {"projection", info.projection},
                          {"lines", lines},
                          {"marks", marks}});
    }
    nlohmann::json data{{"sheets", sheets}};
    if (current_ != nullptr) data["current"] = current_->Name().str();
    // Only the preference entries that differ from a new part's are written.
    const DraftingPreferences initial = initialPreferences();
    nlohmann::json integers = nlohmann::json::object();
    nlohmann::json reals = nlohmann::json::object();
    for (std::size_t i = 0; i < initial.integers.size(); ++i)
        if (preferences_.integers[i] != initial.integers[i]) integers[std::to_string(i)] = preferences_.integers[i];
    for (std::size_t i = 0; i < initial.reals.size(); ++i)
        if (preferences_.reals[i] != initial.reals[i]) reals[std::to_string(i)] = preferences_.reals[i];
    data["preferences"] = {{"integers", integers}, {"reals", reals}, {"radius", preferences_.radiusSymbol},
                           {"diameter", preferences_.diameterSymbol}};
    return data;
}

void DrawingsSection::load(const nlohmann::json& data) {
    loading_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{loading_};
    const std::string where = "drawings";
    if (!data.is_object() || !data.contains("sheets") || !data["sheets"].is_array())
        throw std::runtime_error(where + ": needs a list of sheets");
    for (const nlohmann::json& entry : data["sheets"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
            throw std::runtime_error(where + ": a sheet needs a name");
        const std::string name = entry["name"].get<std::string>();
        const std::string at = where + ": sheet " + name;
        SheetInfo info;
        info.height = number(entry, "height", at);
        info.length = number(entry, "length", at);
        info.scale = number(entry, "scale", at);
        info.units = whole(entry, "units", at);
        info.projection = whole(entry, "projection", at);
        DrawingSheet* sheet = nullptr;
        try {
            sheet = &addSheet(name, info);
        } catch (const std::invalid_argument& e) {
            throw std::runtime_error(at + ": " + e.what());
        }
        if (!entry.contains("lines") || !entry["lines"].is_array() || !entry.contains("marks") || !entry["marks"].is_array())
            throw std::runtime_error(at + ": needs lists of lines and marks");
        std::vector<std::string> lines;
        for (const nlohmann::json& line : entry["lines"]) {
            if (!line.is_string()) throw std::runtime_error(at + ": a line is not a reference");
            lines.push_back(line.get<std::string>());
        }
        pendingLines_.emplace_back(sheet, std::move(lines));
        for (const nlohmann::json& mark : entry["marks"]) {
            if (!mark.is_object() || !mark.contains("arrows") || !mark["arrows"].is_array() || mark["arrows"].empty() ||
                mark["arrows"].size() > UF_DRF_MAX_ASSORTPART_ARROWS)
                throw std::runtime_error(at + ": a mark needs 1 to " + std::to_string(UF_DRF_MAX_ASSORTPART_ARROWS) + " arrows");
            const int color = whole(mark, "color", at);
            if (color < 1 || color > 216) throw std::runtime_error(at + ": a mark's colour is not a palette index");
            std::vector<SheetArrow> arrows;
            for (const nlohmann::json& arrow : mark["arrows"]) arrows.push_back(loadArrow(arrow, at));
            sheet->addMark(std::make_unique<SheetMark>(color, std::move(arrows)));
        }
    }
    if (data.contains("current")) {
        if (!data["current"].is_string() || (current_ = findSheet(data["current"].get<std::string>())) == nullptr)
            throw std::runtime_error(where + ": the current sheet is not one of the part's sheets");
    }
    if (data.contains("preferences")) {
        const nlohmann::json& stored = data["preferences"];
        DraftingPreferences preferences = initialPreferences();
        if (!stored.is_object() || !stored.contains("integers") || !stored["integers"].is_object() || !stored.contains("reals") ||
            !stored["reals"].is_object() || !stored.contains("radius") || !stored["radius"].is_string() ||
            !stored.contains("diameter") || !stored["diameter"].is_string())
            throw std::runtime_error(where + ": the preferences need integer and real entries and both symbol texts");
        auto slot = [&](const std::string& key, std::size_t size) {
            const std::optional<long long> index = integerIn(nlohmann::json::parse(key, nullptr, false), 0, static_cast<long long>(size) - 1);
            if (!index) throw std::runtime_error(where + ": preference entry \"" + key + "\" does not exist");
            return static_cast<std::size_t>(*index);
        };
        for (const auto& [key, value] : stored["integers"].items()) {
            const std::optional<int> number = intValue(value);
            if (!number) throw std::runtime_error(where + ": preference mpi[" + key + "] is not a whole number");
            preferences.integers[slot(key, preferences.integers.size())] = *number;
        }
        for (const auto& [key, value] : stored["reals"].items()) {
            if (!value.is_number()) throw std::runtime_error(where + ": preference mpr[" + key + "] is not a number");
            preferences.reals[slot(key, preferences.reals.size())] = value.get<double>();
        }
        preferences.radiusSymbol = stored["radius"].get<std::string>();
        preferences.diameterSymbol = stored["diameter"].get<std::string>();
        try {
            setPreferences(preferences);
        } catch (const PreferenceRefused& e) {
            throw std::runtime_error(where + ": " + e.what());
        }
    }
}

void DrawingsSection::linkAfterLoad() {
    const auto pending = std::move(pendingLines_);
    pendingLines_.clear();
    if (pending.empty()) return;
    const ModelSection& model = modelOf(part_);
    for (const auto& [sheet, references] : pending)
        for (const std::string& reference : references) {
            std::optional<long long> index;
            if (reference.rfind("curve:", 0) == 0 && !model.curves().empty())
                index = integerIn(nlohmann::json::parse(reference.substr(6), nullptr, false), 0,
                                  static_cast<long long>(model.curves().size()) - 1);
            if (!index)
                throw std::runtime_error("drawings: line \"" + reference + "\" of sheet " + sheet->Name().str() + " is not a curve of the part");
            sheet->addLine(model.curves()[static_cast<std::size_t>(*index)]->Tag());
        }
}

void DrawingsSection::describe(std::ostream& out) const {
    std::size_t markNumber = 0;  // counted over every sheet, as "mark:N" names them
    for (const auto& sheet : sheets_) {
        const SheetInfo& info = sheet->info();
        out << "drawing " << sheet->Tag() << " \"" << sheet->Name().str() << "\"" << (sheet.get() == current_ ? " (open)" : "")
            << ": " << shortestText(info.length) << " x " << shortestText(info.height) << " (length x width), scale "
            << shortestText(info.scale) << ", " << (info.units == UF_PART_METRIC ? "metric" : "inch") << ", "
            << projectionName(info.projection) << " projection\n";
        const ModelSection& model = modelOf(part_);
        for (tag_t tag : sheet->lines()) {
            const auto* line = findTagAs<NXOpen::DisplayableObject>(tag);
            const int index = curveIndex(model, tag);
            if (line == nullptr || index < 0) continue;
            const CurveRecord& record = curveSourceOf(dynamic_cast<const NXOpen::Curve&>(*line)).record();
            const LineRecord* segment = std::get_if<LineRecord>(&record);
            if (segment == nullptr) continue;
            out << "  curve:" << index << " (tag " << tag << "): line (" << shortestText(segment->start[0]) << ", "
                << shortestText(segment->start[1]) << ") to (" << shortestText(segment->end[0]) << ", " << shortestText(segment->end[1])
                << "), width " << static_cast<int>(line->LineWidth()) << ", colour " << line->Color() << "\n";
        }
        for (const auto& mark : sheet->marks()) {
            out << "  mark:" << markNumber++ << " (tag " << mark->Tag() << "):";
            for (const SheetArrow& arrow : mark->arrows())
                out << " arrowhead at (" << shortestText(arrow.x) << ", " << shortestText(arrow.y) << ") towards "
                    << shortestText(std::round(arrow.angle * 180.0 / kPi * 1e6) / 1e6) << " deg, length " << shortestText(arrow.length)
                    << ", included " << shortestText(arrow.includedAngle) << " deg" << (arrow.filled ? ", filled" : "") << ";";
            out << "\n";
        }
    }
    const DraftingPreferences initial = initialPreferences();
    for (std::size_t i = 0; i < initial.integers.size(); ++i)
        if (preferences_.integers[i] != initial.integers[i])
            out << "drafting preference " << entryName(true, static_cast<int>(i)) << " (" << meaningOf(true, static_cast<int>(i))
                << ") = " << preferences_.integers[i] << "\n";
    for (std::size_t i = 0; i < initial.reals.size(); ++i)
        if (preferences_.reals[i] != initial.reals[i])
            out << "drafting preference " << entryName(false, static_cast<int>(i)) << " (" << meaningOf(false, static_cast<int>(i))
                << ") = " << shortestText(preferences_.reals[i]) << "\n";
}

void DrawingsSection::listObjects(std::vector<const NXOpen::TaggedObject*>& objects) const {
    for (const auto& sheet : sheets_) {
        objects.push_back(sheet.get());
        for (const auto& mark : sheet->marks()) objects.push_back(mark.get());
    }
}

DrawingsSection& drawingsOf(NXOpen::BasePart& part) { return part.Contents().section<DrawingsSection>(); }

void placeOnCurrentSheet(NXOpen::Part& part, tag_t line) {
    if (state().applicationModule != UF_APP_DRAFTING) return;
    DrawingsSection& drawings = drawingsOf(part);
    if (drawings.inDrafting() && drawings.current() != nullptr) {
        drawings.current()->addLine(line);
        drawings.noteChange();
    }
}

}  // namespace nxhost
