#pragma once

#include <memory>
#include <vector>

#include "NXOpen/MathTypes.hxx"
#include "nxhost/FeatureControlFrames.hxx"

namespace NXOpen {
class DisplayableObject;
class View;

namespace Annotations {

// One leader of an annotation: its arrowhead, how it meets the text, the object it points to and
// its jogs. Made by AnnotationManager::CreateLeaderData, which keeps it; a leader builder's list
// uses it.
class LeaderData {
public:
    // Host codes of the kinds this host draws.
    enum ArrowheadType { ArrowheadTypeNone = 0, ArrowheadTypeClosed = 1, ArrowheadTypeOpen = 2, ArrowheadTypeFilledArrow = 3, ArrowheadTypeDot = 4 };
    enum VerticalAttachment { VerticalAttachmentTop = 0, VerticalAttachmentCenter = 1, VerticalAttachmentBottom = 2 };
    enum StubSide { StubSideInferred = 0, StubSideLeft = 1, StubSideRight = 2 };

    // The object the leader points to.
    class Terminator {
    public:
        explicit Terminator(nxhost::LeaderValues& values) : values_(values) {}
        // A null object clears the terminator. Throws NXException for a point that is not finite.
        void SetValue(DisplayableObject* object, View* view, const Point3d& point);
        DisplayableObject* Value() const { return object_; }
    private:
        nxhost::LeaderValues& values_;
        DisplayableObject* object_ = nullptr;
    };

    // The bends of the leader; the host keeps only how many there are.
    class Jogs {
    public:
        explicit Jogs(nxhost::LeaderValues& values) : values_(values) {}
        void Clear() { values_.jogs = 0; }
    private:
        nxhost::LeaderValues& values_;
    };

    LeaderData() : terminator_(values_), jogs_(values_) {}
    LeaderData(const LeaderData&) = delete;
    LeaderData& operator=(const LeaderData&) = delete;

    // These throw NXException for a value outside the table.
    void SetArrowhead(ArrowheadType type);
    void SetVerticalAttachment(VerticalAttachment attachment);
    void SetStubSide(StubSide side);
    Terminator* Leader() { return &terminator_; }
    Jogs* Jogs() { return &jogs_; }

    const nxhost::LeaderValues& Values() const { return values_; }

private:
    nxhost::LeaderValues values_;
    Terminator terminator_;
    class Jogs jogs_;
};

// The leaders of an annotation builder.
class LeaderBuilder {
public:
    class LeaderDataList {
    public:
        // Throws NXException for null or a leader the list holds already.
        void Append(LeaderData* leader);
        const std::vector<LeaderData*>& Items() const { return leaders_; }
    private:
        std::vector<LeaderData*> leaders_;
    };

    LeaderBuilder() = default;
    LeaderBuilder(const LeaderBuilder&) = delete;
    LeaderBuilder& operator=(const LeaderBuilder&) = delete;
    LeaderDataList* Leaders() { return &leaders_; }

private:
    LeaderDataList leaders_;
};

}  // namespace Annotations
}  // namespace NXOpen
