#pragma once

#include <vector>

#include "NXOpen/TaggedObject.hxx"

namespace NXOpen {
class SelectionIntentRule;

// A selection collector: the objects its rules select.
class ScCollector : public TaggedObject {
public:
    // Replaces the rules by these; createRulesWoUpdate is accepted and changes nothing here.
    void ReplaceRules(const std::vector<SelectionIntentRule*>& rules, bool createRulesWoUpdate);
    std::vector<SelectionIntentRule*> GetRules() const { return rules_; }
    // The alive objects the rules select, rule by rule.
    std::vector<TaggedObject*> GetObjects() const;

    // Host side: made by the part's collector collection.
    ScCollector() = default;

private:
    std::vector<SelectionIntentRule*> rules_;
};

}  // namespace NXOpen
