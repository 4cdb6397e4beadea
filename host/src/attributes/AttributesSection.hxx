// The attributes of a part, saved with it, in the order they were first written.
#pragma once

#include <vector>

#include "attributes/PartAttribute.hxx"
#include "parts/PartContents.hxx"

namespace nxhost {

class AttributesSection : public PartSection {
public:
    static constexpr const char* kSectionName = "attributes";

    bool empty() const override { return attributes_.empty(); }
    nlohmann::json save() const override;
    void load(const nlohmann::json& data) override;
    void describe(std::ostream& out) const override;

    const std::vector<PartAttribute>& attributes() const { return attributes_; }
    // Null when the part has no attribute of that title.
    const PartAttribute* find(const std::string& title) const;
    // Adds the attribute, or replaces the one of the same title where it stands.
    void set(PartAttribute attribute);

private:
    std::vector<PartAttribute> attributes_;
};

}  // namespace nxhost
