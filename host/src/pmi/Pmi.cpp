#include "NXOpen/Annotations/Pmi.hxx"

#include "NXOpen/Annotations/Annotation.hxx"
#include "NXOpen/Annotations/PmiCollection.hxx"
#include "nxhost/Faults.hxx"
#include "pmi/PmiSection.hxx"

namespace NXOpen::Annotations {

Pmi::Pmi() = default;
Pmi::~Pmi() = default;

std::vector<Annotation*> Pmi::GetDisplayInstances() const {
    nxhost::faultPoint("Pmi::GetDisplayInstances");
    std::vector<Annotation*> instances;
    for (const auto& instance : instances_) instances.push_back(instance.get());
    return instances;
}

void Pmi::AddDisplayInstance(std::unique_ptr<Annotation> instance) { instances_.push_back(std::move(instance)); }

Pmi* PmiCollection::iterator::operator*() const { return collection_->section_.pmis().at(index_).get(); }

PmiCollection::iterator PmiCollection::end() const { return iterator(this, section_.pmis().size()); }

}  // namespace NXOpen::Annotations
