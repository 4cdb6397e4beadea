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

    // Host side. The host's own reads go through DisplayInstances, so that a fault armed for a
    // plug-in's call is not taken by the host's saving or listing.
    void AddDisplayInstance(std::unique_ptr<Annotation> instance);
    const std::vector<std::unique_ptr<Annotation>>& DisplayInstances() const { return instances_; }

private:
    std::vector<std::unique_ptr<Annotation>> instances_;
};

}  // namespace Annotations
}  // namespace NXOpen
