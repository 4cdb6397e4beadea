// Drawing calls of the procedural interface.
#include <stdexcept>
#include <vector>

#include "core/HostAllocations.hxx"
#include "core/HostState.hxx"
#include "core/Tags.hxx"
#include "core/TextCheck.hxx"
#include "core/UfCall.hxx"
#include "drawings/DrawingsSection.hxx"
#include "uf/uf.h"
#include "uf/uf_draw.h"
#include "uf/uf_obj.h"

namespace {
// The work part's drawing of a tag, or the code the call returns.
int sheetOf(tag_t tag, nxhost::DrawingSheet*& sheet) {
    // Checks run in this order: no work part, then an unknown tag, then a tag that is not a
    // drawing, then a drawing that is not the work part's.
    if (nxhost::state().work == nullptr) return UF_DRAW_err_no_work_part;
    if (nxhost::findTag(tag) == nullptr) return UF_err_bad_tag;
    sheet = nxhost::findTagAs<nxhost::DrawingSheet>(tag);
    if (sheet == nullptr) return UF_DRAW_err_not_drawing;
    // A drawing that belongs to another part is refused as not a drawing of this part.
    for (const auto& own : nxhost::drawingsOf(*nxhost::state().work).sheets())
        if (own.get() == sheet) return 0;
    return UF_DRAW_err_not_drawing;
}
}  // namespace

extern "C" {

int UF_DRAW_create_drawing(const char* name, UF_DRAW_info_p_t drawing_info, tag_t* drawing_tag) try {
    if (int status = nxhost::ufEnter("UF_DRAW_create_drawing")) return status;
    // A null name, or one that refuseNonUtf8 rejects, is reported against the first parameter.
    if (name == nullptr || nxhost::refuseNonUtf8("UF_DRAW_create_drawing", name)) return UF_err_bad_parameter_number_1;
    if (drawing_info == nullptr) return UF_err_bad_parameter_number_2;
    if (drawing_tag == nullptr) return UF_err_bad_parameter_number_3;
    *drawing_tag = NULL_TAG;
    NXOpen::Part* work = nxhost::state().work;
    if (work == nullptr) return UF_DRAW_err_no_work_part;
    nxhost::DrawingsSection& drawings = nxhost::drawingsOf(*work);
    const std::string text(name);
    nxhost::SheetInfo info;
    info.sizeState = drawing_info->size_state;
    // custom_size[0] is stored as the height and custom_size[1] as the length;
    // UF_DRAW_ask_drawing_info maps them back the same way.
    info.height = drawing_info->size.custom_size[0];
    info.length = drawing_info->size.custom_size[1];
    info.scale = drawing_info->drawing_scale;
    info.units = drawing_info->units;
    info.projection = drawing_info->projection_angle;
    try {
        nxhost::checkSheet(text, info);
    } catch (const std::invalid_argument&) {
        // checkSheet gives no reason for a refusal. An empty name, or one longer than
        // UF_OBJ_NAME_LEN, is reported as a bad name, and any other refusal as bad info.
        return text.empty() || text.size() > UF_OBJ_NAME_LEN ? UF_DRAW_err_invalid_name : UF_DRAW_err_invalid_info;
    }
    // The duplicate check comes after validation, so an invalid sheet is reported as invalid even
    // when its name is already taken.
    if (drawings.findSheet(text) != nullptr) return UF_DRAW_err_duplicate_name;
    *drawing_tag = drawings.addSheet(text, info).Tag();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRAW_create_drawing");
}

int UF_DRAW_ask_drawings(int* num_drawings, tag_t** drawing_tags) try {
    if (int status = nxhost::ufEnter("UF_DRAW_ask_drawings")) return status;
    if (num_drawings == nullptr) return UF_err_bad_parameter_number_1;
    if (drawing_tags == nullptr) return UF_err_bad_parameter_number_2;
    *num_drawings = 0;
    *drawing_tags = nullptr;
    NXOpen::Part* work = nxhost::state().work;
    if (work == nullptr) return UF_DRAW_err_no_work_part;
    std::vector<tag_t> tags;
    // Tags are returned in the order sheets() holds them.
    for (const auto& sheet : nxhost::drawingsOf(*work).sheets()) tags.push_back(sheet->Tag());
    *num_drawings = static_cast<int>(tags.size());
    *drawing_tags = nxhost::state().allocations.tagList(tags);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRAW_ask_drawings");
}

int UF_DRAW_open_drawing(tag_t drawing_tag) try {
    if (int status = nxhost::ufEnter("UF_DRAW_open_drawing")) return status;
    nxhost::DrawingSheet* sheet = nullptr;
    if (int status = sheetOf(drawing_tag, sheet)) return status;
    nxhost::drawingsOf(*nxhost::state().work).open(*sheet);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRAW_open_drawing");
}

int UF_DRAW_ask_current_drawing(tag_t* drawing_tag) try {
    if (int status = nxhost::ufEnter("UF_DRAW_ask_current_drawing")) return status;
    if (drawing_tag == nullptr) return UF_err_bad_parameter_number_1;
    *drawing_tag = NULL_TAG;
    NXOpen::Part* work = nxhost::state().work;
    if (work == nullptr) return UF_DRAW_err_no_work_part;
    // With no current drawing, the call succeeds and the output stays NULL_TAG.
    if (const nxhost::DrawingSheet* current = nxhost::drawingsOf(*work).current()) *drawing_tag = current->Tag();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRAW_ask_current_drawing");
}

int UF_DRAW_ask_drawing_info(tag_t drawing_tag, UF_DRAW_info_t* drawing_info) try {
    if (int status = nxhost::ufEnter("UF_DRAW_ask_drawing_info")) return status;
    // The output pointer is checked before the tag, so a null output is reported even when the tag
    // is also bad.
    if (drawing_info == nullptr) return UF_err_bad_parameter_number_2;
    nxhost::DrawingSheet* sheet = nullptr;
    if (int status = sheetOf(drawing_tag, sheet)) return status;
    const nxhost::SheetInfo& info = sheet->info();
    *drawing_info = UF_DRAW_info_t{};
    drawing_info->size_state = info.sizeState;
    drawing_info->size.custom_size[0] = info.height;
    drawing_info->size.custom_size[1] = info.length;
    drawing_info->drawing_scale = info.scale;
    drawing_info->units = info.units;
    drawing_info->projection_angle = info.projection;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRAW_ask_drawing_info");
}
}
