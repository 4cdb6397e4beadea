// What a feature control frame holds besides its characteristic and text: where it stands, its
// leaders and its one row of tolerance and datum references. The frame builders fill these and
// the part saves them.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace NXOpen {
class BasePart;
}

namespace nxhost {

struct DatumReferenceValues {
    std::string letter;
    int materialCondition = 0;  // Annotations::DatumReferenceMaterialCondition
    bool freeState = false;
    bool projected = false;
    std::string extendedText;
    bool operator==(const DatumReferenceValues& other) const;
};

struct FrameRowValues {
    int zoneShape = 0;  // Annotations::ToleranceZoneShape
    std::string toleranceValue;
    int materialModifier = 0;  // Annotations::ToleranceMaterialModifier
    bool freeState = false;
    bool tangentPlane = false;
    bool projected = false;
    std::string projectedValue;
    bool circleU = false;
    std::string circleUValue;
    bool statistical = false;
    bool maximum = false;
    std::string maximumValue;
    std::array<DatumReferenceValues, 3> datums;  // primary, secondary, tertiary
    bool operator==(const FrameRowValues& other) const;
};

struct LeaderValues {
    int arrowhead = 0;
    int verticalAttachment = 0;
    int stubSide = 0;
    // The object the leader points to, as `nxhost info` names it ("" for none), and the name of
    // the view the leader lies in ("" for none).
    std::string terminator;
    std::string view;
    std::array<double, 3> point{};
    int jogs = 0;
    bool operator==(const LeaderValues& other) const;
};

struct FrameValues {
    int anchor = 0;       // Annotations::OriginBuilder::AlignmentPosition
    int planeMethod = 0;  // Annotations::OriginBuilder::PlaneMethod
    std::array<double, 3> origin{};
    std::vector<LeaderValues> leaders;
    FrameRowValues row;
    bool operator==(const FrameValues& other) const;
};

// The frames on the part's drawing, in the order they were made.
struct DraftingFrame {
    int characteristic = 0;
    std::vector<std::string> text;
    FrameValues values;
};
std::vector<DraftingFrame> draftingFramesOf(NXOpen::BasePart& part);

}  // namespace nxhost
