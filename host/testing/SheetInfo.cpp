/*
 * Fills a procedural drawing-info record for a custom-size, metric, first-angle sheet at a given
 * scale.
 */
#include "SheetInfo.hxx"

namespace nxhost::testing {

UF_DRAW_info_t customSheetInfo(double length, double width, double scale) {
    UF_DRAW_info_t info{};
    info.size_state = UF_DRAW_CUSTOM_SIZE;
    // Width goes first: customSheetInfo(420, 297) stores {297, 420}.
    info.size.custom_size[0] = width;
    info.size.custom_size[1] = length;
    info.drawing_scale = scale;
    info.units = UF_PART_METRIC;
    info.projection_angle = UF_DRAW_FIRST_ANGLE_PROJECTION;
    return info;
}

}  // namespace nxhost::testing
