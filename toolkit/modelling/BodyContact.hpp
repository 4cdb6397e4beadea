// The cheap, exact answers to whether two bodies touch, asked before measuring their distance: bodies
// whose boxes are apart cannot touch, and a corner of one lying in or on the other touches it.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "NXOpen/Body.hxx"
#include "NXOpen/MathTypes.hxx"
#include "uf/uf_defs.h"

namespace zentrik {

class BodyContact {
public:
    // tolerance: how far apart boxes must be before their bodies certainly do not touch.
    explicit BodyContact(double tolerance);

    // True when the bodies certainly touch (their distance is 0.0), false when they certainly do
    // not, nothing when only a measurement can tell. Needs the procedural interface open.
    std::optional<bool> touching(NXOpen::Body& first, NXOpen::Body& second);
    // What was learnt about the body is out of date (a boolean changed it and it kept its tag).
    void forget(tag_t body);

private:
    using Box = std::array<double, 6>;  // minimum x, y, z, then maximum x, y, z
    const std::optional<Box>& boxOf(tag_t body);
    const std::vector<NXOpen::Point3d>& cornersOf(NXOpen::Body& body);
    static bool cornerOnOrIn(const std::vector<NXOpen::Point3d>& corners, tag_t body);

    double margin_;
    std::map<tag_t, std::optional<Box>> boxes_;
    std::map<tag_t, std::vector<NXOpen::Point3d>> corners_;
};

}  // namespace zentrik
