#pragma once

#include <memory>
#include <vector>

#include "NXOpen/Builder.hxx"
#include "NXOpen/Features/Feature.hxx"
#include "NXOpen/GeometricUtilities/BooleanRegionSelectBuilder.hxx"
#include "NXOpen/SelectBodyList.hxx"

namespace NXOpen {
class ScCollector;

namespace Features {

// Unites, subtracts or intersects bodies as a new boolean feature. The first target body keeps its
// tag; the tool bodies are consumed and their tags die. Faces and edges keep their tags where the
// kernel's history says they survive.
class BooleanBuilder : public Builder {
public:
    Feature::BooleanType Operation() const { return operation_; }
    void SetOperation(Feature::BooleanType operation) { operation_ = operation; }
    // The distance within which the kernel takes two bodies to meet.
    double Tolerance() const { return tolerance_; }
    void SetTolerance(double tolerance) { tolerance_ = tolerance; }
    SelectBodyList* Targets() { return &targets_; }
    ScCollector* ToolBodyCollector() const;
    void SetToolBodyCollector(ScCollector* collector);
    GeometricUtilities::BooleanRegionSelectBuilder* BooleanRegionSelect() { return &regions_; }

    // Throws NXException when the input is incomplete or the kernel fails; then nothing changed.
    NXObject* Commit() override;
    Feature* CommitFeature();
    bool Validate() override;
    std::vector<NXObject*> GetCommittedObjects() const override;

    // Host side: made by the part's feature collection.
    BooleanBuilder(tag_t part, double tolerance) : part_(part), tolerance_(tolerance) {}

private:
    tag_t part_;
    Feature::BooleanType operation_ = Feature::BooleanTypeUnite;
    double tolerance_;
    SelectBodyList targets_;
    tag_t toolCollector_ = 0;
    GeometricUtilities::BooleanRegionSelectBuilder regions_;
    tag_t committed_ = 0;
};

}  // namespace Features
}  // namespace NXOpen
