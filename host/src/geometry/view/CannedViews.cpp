#include "geometry/view/CannedViews.hxx"

#include <cmath>
#include <stdexcept>

#include <gp_Dir.hxx>

namespace nxhost {

namespace {
// A view looking along -z with absolute Z as up, or absolute Y for the views along Z.
Values9 lookingFrom(const gp_Dir& towardsViewer, const gp_Dir& up) {
    const gp_Dir x = up.Crossed(towardsViewer);
    const gp_Dir y = towardsViewer.Crossed(x);
    return {x.X(), x.Y(), x.Z(), y.X(), y.Y(), y.Z(), towardsViewer.X(), towardsViewer.Y(), towardsViewer.Z()};
}
}  // namespace

Values9 cannedMatrix(int code) {
    const gp_Dir z(0, 0, 1);
    switch (code) {
        case 0: return {1, 0, 0, 0, 1, 0, 0, 0, 1};     // top: looking down -Z
        case 1: return {1, 0, 0, 0, 0, 1, 0, -1, 0};    // front: looking along +Y
        case 2: return {0, 1, 0, 0, 0, 1, 1, 0, 0};     // right: looking along -X
        case 3: return {-1, 0, 0, 0, 0, 1, 0, 1, 0};    // back: looking along -Y
        case 4: return {1, 0, 0, 0, -1, 0, 0, 0, -1};   // bottom: looking up +Z
        case 5: return {0, -1, 0, 0, 0, 1, -1, 0, 0};   // left: looking along +X
        case 6: return lookingFrom(gp_Dir(1, 1, 1), z);  // isometric
        case 7: return lookingFrom(gp_Dir(1.0, 0.5, 0.7), z);  // trimetric
        default: break;
    }
    throw std::out_of_range("there is no canned view " + std::to_string(code));
}

const char* cannedName(int code) {
    static const char* const names[kCannedViewCount] = {"top", "front", "right", "back", "bottom", "left", "isometric", "trimetric"};
    if (code < 0 || code >= kCannedViewCount) throw std::out_of_range("there is no canned view " + std::to_string(code));
    return names[code];
}

int closestCanned(const Values9& rows) {
    int best = 0;
    double bestAgreement = -10.0;
    for (int code = 0; code < kCannedViewCount; ++code) {
        const Values9 canned = cannedMatrix(code);
        double agreement = 0.0;
        for (std::size_t i = 0; i < rows.size(); ++i) agreement += rows[i] * canned[i];
        if (agreement > bestAgreement + 1e-12) {
            best = code;
            bestAgreement = agreement;
        }
    }
    return best;
}

std::string viewOrientationName(const NXOpen::Matrix3x3& matrix) {
    const Values9 rows = toValues(matrix);
    for (int code = 0; code < kCannedViewCount; ++code) {
        const Values9 canned = cannedMatrix(code);
        bool same = true;
        for (std::size_t i = 0; i < rows.size(); ++i) same = same && std::abs(rows[i] - canned[i]) <= 1e-9;
        if (same) return cannedName(code);
    }
    return "custom";
}

}  // namespace nxhost
