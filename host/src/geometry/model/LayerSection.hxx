// The layer states of a part, kept as its "layers" section: which layer is the work layer and the
// status of every layer set to other than selectable (uf/uf_layer.h codes).
#pragma once

#include <map>

#include "parts/PartContents.hxx"

namespace nxhost {

class LayerSection final : public PartSection {
public:
    static constexpr const char* kSectionName = "layers";

    explicit LayerSection(NXOpen::BasePart& part) : part_(part) {}

    int status(int layer) const;
    // The layer new objects go to.
    int workLayer() const { return workLayer_; }
    // Throws std::invalid_argument for a layer or status out of range, or another status on the
    // work layer.
    void setStatus(int layer, int status);

    bool empty() const override;
    nlohmann::json save() const override;
    void load(const nlohmann::json& data) override;
    void describe(std::ostream& out) const override;

private:
    NXOpen::BasePart& part_;
    int workLayer_ = 1;
    std::map<int, int> statuses_;  // layers other than the work layer that are not selectable
};

}  // namespace nxhost
