#pragma once

namespace NXOpen {
namespace Annotations {
class PmiCollection;

// The PMI of a part (Part::PmiManager).
class PmiManager {
public:
    explicit PmiManager(PmiCollection& pmis) : pmis_(pmis) {}
    PmiManager(const PmiManager&) = delete;
    PmiManager& operator=(const PmiManager&) = delete;

    PmiCollection* Pmis() const { return &pmis_; }

private:
    PmiCollection& pmis_;
};

}  // namespace Annotations
}  // namespace NXOpen
