// Measurements of a part that stay in it: a length measured over a collector's curves, kept as a
// measurement feature whose expression holds the length.
#pragma once

#include "NXOpen/Builder.hxx"
#include "NXOpen/NXString.hxx"
#include "NXOpen/ScCollector.hxx"
#include "NXOpen/SelectionIntentRule.hxx"

namespace NXOpen {
class DisplayableObject;
class Expression;

// Curves from a start curve or edge along the chain tangent to it. The stand-in's chain is the start
// object alone: its curves and edges meet no tangent neighbour it would follow.
class EdgeTangentRule : public SelectionIntentRule {
public:
    // Host side: made by the part's rule factory.
    explicit EdgeTangentRule(tag_t start) : start_(start) {}
    tag_t Start() const { return start_; }

private:
    tag_t start_;
};

// Sets up a distance or length measurement.
class MeasureDistanceBuilder : public Builder {
public:
    ScCollector* LengthCollector() { return &collector_; }
    // The builder only gathers what a measurement is made on; committing it makes nothing.
    NXObject* Commit() override { return nullptr; }

private:
    ScCollector collector_;
};

// A length measured once over the collector's curves and edges.
class MeasureLength : public TaggedObject {
public:
    double Value() const { return value_; }
    // The measurement feature with its expression; the expression's value is the length in the
    // unit asked for. Throws NXException when the part is no longer open.
    Expression* CreateMeasureExpression();

    // Host side: made by the part's measure manager.
    MeasureLength(tag_t part, double value, std::string unit) : part_(part), value_(value), unit_(std::move(unit)) {}

private:
    tag_t part_;
    double value_;
    std::string unit_;
    Expression* expression_ = nullptr;
};

class MeasureManager {
public:
    MeasureDistanceBuilder* CreateMeasureDistanceBuilder(NXObject* measure);
    // The length of the collector's curves and edges in the unit ("MilliMeter" or "Inch"). Throws
    // NXException for another unit or a collector with nothing to measure.
    MeasureLength* NewLength(const NXString& unit, ScCollector* collector);

    // Host side: each part has one.
    explicit MeasureManager(tag_t part) : part_(part) {}
    MeasureManager(const MeasureManager&) = delete;
    MeasureManager& operator=(const MeasureManager&) = delete;

private:
    tag_t part_;
};

}  // namespace NXOpen
