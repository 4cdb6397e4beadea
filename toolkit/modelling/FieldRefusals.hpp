// The dialog fields whose value the model refused, each with its refusal as the user saw it. A
// refused value stays in its field while the model keeps the value before it, so the work that
// would use the model shows the refusal again instead of making what the field does not say.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace zentrik {

class FieldRefusals {
public:
    // The field's value was refused; `show` shows the refusal again.
    void refuse(const void* field, std::function<void()> show);
    // The field's value was taken: the field holds no refusal any more.
    void accept(const void* field);
    // Shows the refusal of the field refused first and answers true; false when no field holds one.
    bool showAgain() const;

private:
    std::vector<std::pair<const void*, std::function<void()>>> refusals_;
};

}  // namespace zentrik
