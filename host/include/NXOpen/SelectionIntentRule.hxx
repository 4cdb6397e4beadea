#pragma once

namespace NXOpen {

// A rule that says which objects a selection collector holds.
class SelectionIntentRule {
public:
    virtual ~SelectionIntentRule() = default;
    SelectionIntentRule(const SelectionIntentRule&) = delete;
    SelectionIntentRule& operator=(const SelectionIntentRule&) = delete;

protected:
    SelectionIntentRule() = default;
};

}  // namespace NXOpen
