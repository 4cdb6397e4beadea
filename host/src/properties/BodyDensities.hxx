// The densities of a part's bodies, saved with it as its "materials" section: for each body that
// has one, the material assigned to it (may be none) and the density mass calculations use. A body
// without a record weighs with the host's default density. The analysis, properties and tooling
// managers of the part live here too.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "NXOpen/GeometricAnalysis/AnalysisManager.hxx"
#include "NXOpen/MassPropertiesBuilder.hxx"
#include "NXOpen/Tooling/StockSizeBuilder.hxx"
#include "parts/PartContents.hxx"
#include "uf/uf_defs.h"

namespace NXOpen {
class Body;
}

namespace nxhost {

struct BodyDensity {
    tag_t body = NULL_TAG;
    std::string material;  // empty: no material assigned
    double density = 0.0;  // kg/m³
};

class BodyDensities : public PartSection {
public:
    static constexpr const char* kSectionName = "materials";

    explicit BodyDensities(NXOpen::BasePart& owner);

    bool empty() const override;
    nlohmann::json save() const override;
    void load(const nlohmann::json& data) override;
    void describe(std::ostream& out) const override;
    void linkAfterLoad() override { resolve(); }
    // Once the part carries its material attributes, they stay true to its bodies.
    void bodiesChanged() override;

    // The record of a live body of the part; null when it has none.
    const BodyDensity* find(tag_t body) const;
    // The density a mass calculation uses for the body (kg/m³).
    double densityOf(tag_t body) const;
    void assignMaterial(tag_t body, const std::string& material, double density);
    // Gives the body the density; its material, if any, stays named.
    void setDensity(tag_t body, double density);

    NXOpen::GeometricAnalysis::AnalysisManager& analysisManager() { return analysis_; }
    NXOpen::PropertiesManager& propertiesManager() { return properties_; }
    NXOpen::Tooling::ToolingManager& toolingManager() { return tooling_; }

private:
    struct Pending {
        std::size_t bodyIndex;
        std::string material;
        double density;
    };
    // Records read from the file name bodies by their place in the model, which is read after
    // this section: they are tied to the bodies on first use.
    void resolve() const;
    BodyDensity& recordOf(tag_t body);
    // Rewrites the part's "Material" and "MaterialMissingAssignments" attributes.
    void refreshMaterialAttributes();

    NXOpen::BasePart& owner_;
    mutable std::vector<Pending> pending_;
    mutable std::vector<BodyDensity> records_;
    NXOpen::GeometricAnalysis::AnalysisManager analysis_;
    NXOpen::PropertiesManager properties_;
    NXOpen::Tooling::ToolingManager tooling_;
};

BodyDensities& densitiesOf(NXOpen::BasePart& part);

}  // namespace nxhost
