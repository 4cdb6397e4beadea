/*
 * Keeps refusals in the order their fields were refused. refuse first drops any earlier refusal of
 * the same field, so each field holds at most one, and a field refused again moves to the back.
 */
#include "toolkit/modelling/FieldRefusals.hpp"

#include <algorithm>

namespace zentrik {

void FieldRefusals::refuse(const void* field, std::function<void()> show) {
    accept(field);
    refusals_.emplace_back(field, std::move(show));
}

void FieldRefusals::accept(const void* field) {
    refusals_.erase(std::remove_if(refusals_.begin(), refusals_.end(), [field](const auto& refusal) { return refusal.first == field; }),
                    refusals_.end());
}

bool FieldRefusals::showAgain() const {
    if (refusals_.empty()) return false;
    // The front entry is the oldest refusal still held.
    refusals_.front().second();
    return true;
}

}  // namespace zentrik
