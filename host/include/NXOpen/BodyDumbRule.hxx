#pragma once

#include <vector>

#include "NXOpen/SelectionIntentRule.hxx"
#include "uf/uf_defs.h"

namespace NXOpen {

// A rule holding a fixed list of bodies.
class BodyDumbRule : public SelectionIntentRule {
public:
    // Host side: made by the part's rule factory.
    BodyDumbRule(std::vector<tag_t> bodies, bool includeSheetBodies)
        : bodies_(std::move(bodies)), includeSheetBodies_(includeSheetBodies) {}
    const std::vector<tag_t>& Bodies() const { return bodies_; }
    bool IncludeSheetBodies() const { return includeSheetBodies_; }

private:
    std::vector<tag_t> bodies_;
    bool includeSheetBodies_;
};

}  // namespace NXOpen
