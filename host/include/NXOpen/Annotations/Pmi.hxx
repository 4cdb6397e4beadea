#pragma once

#include <memory>
#include <vector>

#include "NXOpen/NXObject.hxx"

namespace NXOpen {
namespace Annotations {
class Annotation;

// One piece of product and manufacturing information of a part. It is shown by its display
// instances: annotations of one kind, each in views of its own.
class Pmi : public NXObject {
public:
    Pmi();
    ~Pmi() override;

    // The display instances in the order they were made; empty for a PMI that is not shown.
    std::vector<Annotation*> GetDisplayInstances() const;

    // Host side.
    void AddDisplayInstance(std::unique_ptr<Annotation> instance);

private:
    std::vector<std::unique_ptr<Annotation>> instances_;
};

}  // namespace Annotations
}  // namespace NXOpen
