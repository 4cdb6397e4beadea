#include "toolkit/modelling/BodyContact.hpp"

#include <algorithm>

#include "NXOpen/Edge.hxx"
#include "uf/uf_modl.h"

namespace zentrik {

namespace {
// Boxes closer than this may still hold bodies the measurement finds touching: it is above the
// kernel's own tolerance, below which a distance is 0.0.
constexpr double kSmallestMargin = 1e-6;
constexpr int kInside = 1;
constexpr int kOnBoundary = 3;
}  // namespace

BodyContact::BodyContact(double tolerance) : margin_(std::max(tolerance, kSmallestMargin)) {}

const std::optional<BodyContact::Box>& BodyContact::boxOf(tag_t body) {
    auto found = boxes_.find(body);
    if (found != boxes_.end()) return found->second;
    Box box{};
    std::optional<Box> known;
    if (UF_MODL_ask_bounding_box(body, box.data()) == 0) known = box;
    return boxes_.emplace(body, known).first->second;
}

const std::vector<NXOpen::Point3d>& BodyContact::cornersOf(NXOpen::Body& body) {
    auto found = corners_.find(body.Tag());
    if (found != corners_.end()) return found->second;
    std::vector<NXOpen::Point3d> corners;
    for (NXOpen::Edge* edge : body.GetEdges()) {
        NXOpen::Point3d start, end;
        edge->GetVertices(&start, &end);
        corners.push_back(start);
        corners.push_back(end);
    }
    return corners_.emplace(body.Tag(), std::move(corners)).first->second;
}

bool BodyContact::cornerOnOrIn(const std::vector<NXOpen::Point3d>& corners, tag_t body) {
    for (const NXOpen::Point3d& corner : corners) {
        double point[3] = {corner.X, corner.Y, corner.Z};
        int place = 0;
        if (UF_MODL_ask_point_containment(point, body, &place) == 0 && (place == kInside || place == kOnBoundary))
            return true;
    }
    return false;
}

void BodyContact::forget(tag_t body) {
    boxes_.erase(body);
    corners_.erase(body);
}

std::optional<bool> BodyContact::touching(NXOpen::Body& first, NXOpen::Body& second) {
    const std::optional<Box>& a = boxOf(first.Tag());
    const std::optional<Box>& b = boxOf(second.Tag());
    if (!a || !b) return std::nullopt;
    for (int axis = 0; axis < 3; ++axis)
        if ((*a)[axis] > (*b)[axis + 3] + margin_ || (*b)[axis] > (*a)[axis + 3] + margin_) return false;
    if (cornerOnOrIn(cornersOf(second), first.Tag()) || cornerOnOrIn(cornersOf(first), second.Tag())) return true;
    return std::nullopt;
}

}  // namespace zentrik
