// A part's drafting objects: its drawing dimensions, its font table and its lettering
// preferences, saved with the part and listed by `nxhost info`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "NXOpen/Annotations/AnnotationManager.hxx"
#include "NXOpen/Annotations/Dimension.hxx"
#include "NXOpen/Annotations/DimensionCollection.hxx"
#include "NXOpen/Annotations/DraftingFcf.hxx"
#include "drafting/LetteringPreferences.hxx"
#include "fonts/FontTable.hxx"
#include "parts/PartContents.hxx"

namespace nxhost {

struct DimensionRecord;

class DraftingSection : public PartSection {
public:
    static constexpr const char* kSectionName = "drafting";

    explicit DraftingSection(NXOpen::BasePart& owner)
        : owner_(owner), fonts_(owner), collection_(owner), annotations_(owner) {}

    // Throws NXOpen::NXException for a kind this host does not make or a record it refuses.
    NXOpen::Annotations::Dimension& addDimension(const DimensionRecord& record, const std::string& name);
    const std::vector<std::unique_ptr<NXOpen::Annotations::Dimension>>& dimensions() const { return dimensions_; }

    NXOpen::Annotations::DraftingFcf& addFrame(const DraftingFrame& frame);
    const std::vector<std::unique_ptr<NXOpen::Annotations::DraftingFcf>>& frames() const { return frames_; }

    FontTable& fonts() { return fonts_; }
    const FontTable& fonts() const { return fonts_; }
    const LetteringPreferences& lettering() const { return lettering_; }
    // Throws std::runtime_error, and changes nothing, for a font the font table does not have.
    void setLettering(const LetteringPreferences& lettering);

    NXOpen::Annotations::DimensionCollection& collection() { return collection_; }
    NXOpen::Annotations::AnnotationManager& annotations() { return annotations_; }

    // A part with only the standard fonts and the initial lettering has nothing to save.
    bool empty() const override { return dimensions_.empty() && frames_.empty() && fonts_.standard() && lettering_ == LetteringPreferences{}; }
    nlohmann::json save() const override;
    void load(const nlohmann::json& data) override;
    void linkAfterLoad() override;
    void describe(std::ostream& out) const override;
    void listObjects(std::vector<const NXOpen::TaggedObject*>& objects) const override;

private:
    // An annotation read from the file and the name of its sheet, found once the drawings are read.
    struct PendingSheet {
        NXOpen::Annotations::Annotation* annotation;
        std::string name;
        std::string where;
    };
    // Remembers the entry's sheet, when it names one, for linkAfterLoad.
    void noteSheet(const nlohmann::json& entry, NXOpen::Annotations::Annotation& annotation, const std::string& where);

    NXOpen::BasePart& owner_;
    FontTable fonts_;
    LetteringPreferences lettering_;
    std::vector<std::unique_ptr<NXOpen::Annotations::Dimension>> dimensions_;
    std::vector<std::unique_ptr<NXOpen::Annotations::DraftingFcf>> frames_;
    NXOpen::Annotations::DimensionCollection collection_;
    NXOpen::Annotations::AnnotationManager annotations_;
    std::vector<PendingSheet> pendingSheets_;
};

// Throws std::runtime_error naming the fault when the record is not one the host would hold.
void checkDimensionRecord(const DimensionRecord& record);

}  // namespace nxhost
