/*
 * Owns a part's drawing dimensions, drawing feature control frames, font table and lettering
 * preferences. It saves, loads, describes and lists them as the part's drafting section,
 * registered under kSectionName. Dimensions pass checkDimensionRecord before their kind's factory
 * builds them, both when added and when loaded. Loading only records each annotation's sheet name;
 * linkAfterLoad places them and empties that record. Additions and lettering changes mark the part
 * modified, while loading does not.
 */
#include "drafting/DraftingSection.hxx"

#include <cmath>

#include "NXOpen/BasePart.hxx"
#include "NXOpen/NXException.hxx"
#include "drafting/DimensionDescription.hxx"
#include "drafting/DimensionJson.hxx"
#include "drafting/DimensionKinds.hxx"
#include "drafting/DimensionRecord.hxx"
#include "drafting/DraftingCodes.hxx"
#include "drafting/FrameJson.hxx"
#include "drawings/AnnotationSheet.hxx"

namespace nxhost {

namespace {
// The code of the NXException that addDimension throws for a refused record.
constexpr int kDraftingError = 1311;
constexpr const char* kSheetField = "sheet";

// An annotation's sheet is written only when it has one, so parts without sheets read as before.
nlohmann::json withSheet(nlohmann::json data, const NXOpen::Annotations::Annotation& annotation) {
    if (const std::string sheet = sheetNameOf(annotation); !sheet.empty()) data[kSheetField] = sheet;
    return data;
}

// Evaluating this initialiser registers the section factory once, when this translation unit's
// statics are initialised.
const bool registered = [] {
    PartContents::registerSection(DraftingSection::kSectionName, [](NXOpen::BasePart& owner) {
        return std::make_unique<DraftingSection>(owner);
    });
    return true;
}();
}  // namespace

// Throws std::runtime_error on the first field it refuses. The subtype is checked first, so
// callers that pass this check can use dimensionKindBySubtype's result without a null test.
void checkDimensionRecord(const DimensionRecord& record) {
    if (dimensionKindBySubtype(record.subtype) == nullptr)
        throw std::runtime_error("no dimension kind has the subtype " + std::to_string(record.subtype));
    if (!std::isfinite(record.size) || record.size <= 0)
        throw std::runtime_error("a dimension's size must be a positive number");
    for (double coordinate : record.origin)
        if (!std::isfinite(coordinate)) throw std::runtime_error("a dimension's origin must be finite");
    checkPreferences(record.preferences);
    if (!isDeviation(record.fitDeviation)) throw std::runtime_error("\"" + record.fitDeviation + "\" is not a fit deviation");
    if (!isFitGrade(record.fitGrade)) throw std::runtime_error(std::to_string(record.fitGrade) + " is not a fit grade");
    if (!isFitDisplayStyle(record.fitStyle))
        throw std::runtime_error(std::to_string(record.fitStyle) + " is not a fit display style");
    if (!std::isfinite(record.appendedTextSpaceFactor) || record.appendedTextSpaceFactor <= 0)
        throw std::runtime_error("the appended-text space factor must be a positive number");
}

NXOpen::Annotations::Dimension& DraftingSection::addDimension(const DimensionRecord& record, const std::string& name) {
    try {
        checkDimensionRecord(record);
    } catch (const std::runtime_error& e) {
        // Any record failure becomes NXException 1311 whose message is "Cannot create the
        // dimension: " followed by the check's message, e.g. "...no dimension kind has the subtype
        // 99".
        throw NXOpen::NXException(kDraftingError, std::string("Cannot create the dimension: ") + e.what());
    }
    std::unique_ptr<NXOpen::Annotations::Dimension> dimension = dimensionKindBySubtype(record.subtype)->make(owner_, record);
    dimension->SetName(name);
    placeOnOpenSheet(owner_, *dimension);
    // The returned reference stays valid as the list grows, because the vector holds unique
    // pointers and only the pointers move.
    dimensions_.push_back(std::move(dimension));
    owner_.MarkModified();
    return *dimensions_.back();
}

NXOpen::Annotations::DraftingFcf& DraftingSection::addFrame(const DraftingFrame& frame) {
    // Nothing about the frame is checked here. The frame builder's Commit checks the leaders and
    // the modelling range before calling this.
    frames_.push_back(std::make_unique<NXOpen::Annotations::DraftingFcf>(frame));
    placeOnOpenSheet(owner_, *frames_.back());
    owner_.MarkModified();
    return *frames_.back();
}

void DraftingSection::setLettering(const LetteringPreferences& lettering) {
    // The lettering is checked against the current font table before the comparison, so refused
    // lettering throws even when it equals what is stored. An equal value leaves the part
    // unmarked.
    checkLettering(lettering, fonts_);
    if (lettering == lettering_) return;
    lettering_ = lettering;
    owner_.MarkModified();
}

nlohmann::json DraftingSection::save() const {
    // "dimensions" is always written, as an empty list when there are none. Frames, fonts and
    // lettering are written only when they differ from what an empty part has.
    nlohmann::json dimensions = nlohmann::json::array();
    for (const auto& dimension : dimensions_) dimensions.push_back(withSheet(dimensionToJson(*dimension), *dimension));
    nlohmann::json data = {{"dimensions", dimensions}};
    if (!frames_.empty()) {
        nlohmann::json frames = nlohmann::json::array();
        for (const auto& frame : frames_) frames.push_back(withSheet(frameToJson(frame->Frame()), *frame));
        data["frames"] = frames;
    }
    // The standard fonts and the initial lettering are what a part without them has.
    if (!fonts_.standard()) data["fonts"] = fonts_.save();
    if (lettering_ != LetteringPreferences{}) data["lettering"] = letteringToJson(lettering_);
    return data;
}

void DraftingSection::load(const nlohmann::json& data) {
    // Any key other than the four known ones makes the whole section fail to load.
    if (!data.is_object()) throw std::runtime_error("drafting: not an object");
    for (const auto& [key, value] : data.items())
        if (key != "dimensions" && key != "fonts" && key != "lettering" && key != "frames")
            throw std::runtime_error("drafting: unknown field \"" + key + "\"");
    // The font table first: the lettering names fonts of it.
    if (data.contains("fonts")) fonts_.load(data["fonts"]);
    if (data.contains("lettering")) {
        try {
            LetteringPreferences lettering = letteringFromJson(data["lettering"]);
            checkLettering(lettering, fonts_);
            lettering_ = lettering;
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(std::string("drafting: ") + e.what());
        }
    }
    // A missing list reads as empty, which matches save writing no "frames" field when there are
    // no frames.
    const nlohmann::json& dimensions = data.value("dimensions", nlohmann::json::array());
    if (!dimensions.is_array()) throw std::runtime_error("drafting: \"dimensions\" is not a list");
    std::size_t index = 0;
    for (const nlohmann::json& entry : dimensions) {
        try {
            // Each entry is read, checked and built before it is stored. A failure is rethrown
            // naming its index, e.g. "drafting: dimension 2: ...", and the entries loaded before
            // it stay in dimensions_.
            StoredDimension stored = dimensionFromJson(entry);
            checkDimensionRecord(stored.record);
            std::unique_ptr<NXOpen::Annotations::Dimension> dimension =
                dimensionKindBySubtype(stored.record.subtype)->make(owner_, stored.record);
            dimension->SetName(stored.name);
            dimension->SetColor(stored.color);
            dimension->SetLayer(stored.layer);
            noteSheet(entry, *dimension, "dimension " + std::to_string(index));
            dimensions_.push_back(std::move(dimension));
        } catch (const std::exception& e) {
            throw std::runtime_error("drafting: dimension " + std::to_string(index) + ": " + e.what());
        }
        ++index;
    }
    const nlohmann::json& frames = data.value("frames", nlohmann::json::array());
    if (!frames.is_array()) throw std::runtime_error("drafting: \"frames\" is not a list");
    index = 0;
    for (const nlohmann::json& entry : frames) {
        try {
            auto frame = std::make_unique<NXOpen::Annotations::DraftingFcf>(frameFromJson(entry));
            noteSheet(entry, *frame, "frame " + std::to_string(index));
            frames_.push_back(std::move(frame));
        } catch (const std::exception& e) {
            throw std::runtime_error("drafting: frame " + std::to_string(index) + ": " + e.what());
        }
        ++index;
    }
}

void DraftingSection::noteSheet(const nlohmann::json& entry, NXOpen::Annotations::Annotation& annotation, const std::string& where) {
    // Entries without a sheet field are accepted, matching withSheet omitting the field for an
    // annotation on no sheet.
    if (!entry.contains(kSheetField)) return;
    const nlohmann::json& sheet = entry[kSheetField];
    if (!sheet.is_string()) throw std::runtime_error("\"sheet\" is not a sheet's name");
    // The pointer refers to the object owned by its unique pointer, so it stays valid after the
    // caller moves that pointer into its list.
    pendingSheets_.push_back({&annotation, sheet.get<std::string>(), where});
}

void DraftingSection::linkAfterLoad() {
    // Moving the list out and then clearing it means a second call places nothing, and a throw
    // leaves no pending entries behind. The clear is needed because a moved-from vector's contents
    // are unspecified.
    const std::vector<PendingSheet> pending = std::move(pendingSheets_);
    pendingSheets_.clear();
    for (const PendingSheet& placed : pending) {
        try {
            // A placement failure is rethrown with the position recorded by noteSheet, e.g.
            // "drafting: frame 0: ...".
            placeOnSheetNamed(owner_, *placed.annotation, placed.name);
        } catch (const std::runtime_error& e) {
            throw std::runtime_error("drafting: " + placed.where + ": " + e.what());
        }
    }
}

void DraftingSection::describe(std::ostream& out) const {
    out << "  fonts: " << fonts_.listing() << "\n";
    out << "  lettering fonts: " << describeLettering(lettering_, fonts_) << "\n";
    out << "  dimensions: " << dimensions_.size() << "\n";
    // Numbered as a script counts them ("dimension:0").
    for (std::size_t i = 0; i < dimensions_.size(); ++i) describeDimension(out, *dimensions_[i], i, sheetNameOf(*dimensions_[i]));
    if (!frames_.empty()) out << "  feature control frames: " << frames_.size() << "\n";
    for (const auto& frame : frames_) describeFrame(out, frame->Frame(), 4, sheetNameOf(*frame));
}

void DraftingSection::listObjects(std::vector<const NXOpen::TaggedObject*>& objects) const {
    // The font table comes first, followed by dimensions and then frames, each in stored order.
    objects.push_back(&fonts_);
    for (const auto& dimension : dimensions_) objects.push_back(dimension.get());
    for (const auto& frame : frames_) objects.push_back(frame.get());
}

std::vector<DraftingFrame> draftingFramesOf(NXOpen::BasePart& part) {
    std::vector<DraftingFrame> frames;
    // Collects copies of the frames' data, so changing the returned vector leaves the part
    // unchanged.
    for (const auto& frame : part.Contents().section<DraftingSection>().frames()) frames.push_back(frame->Frame());
    return frames;
}

}  // namespace nxhost
