// Assorted-part drafting objects of the procedural interface: arrowheads drawn on the current sheet.
#include <cmath>
#include <memory>
#include <vector>

#include "core/HostState.hxx"
#include "core/UfCall.hxx"
#include "drafting/DimensionRecord.hxx"
#include "drawings/DrawingsSection.hxx"
#include "uf/uf.h"
#include "uf/uf_drf.h"

extern "C" {

// Value-initialising leaves the count at zero. UF_DRF_create_assortpart_dim requires zero arcs,
// lines and texts, so a caller passes these records initialised and unfilled.
int UF_DRF_init_assortpart_arc(UF_DRF_assortpart_arc_t* arc) try {
    if (int status = nxhost::ufEnter("UF_DRF_init_assortpart_arc")) return status;
    if (arc == nullptr) return UF_err_bad_parameter_number_1;
    *arc = UF_DRF_assortpart_arc_t{};
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRF_init_assortpart_arc");
}

int UF_DRF_init_assortpart_arrow(UF_DRF_assortpart_arrow_t* arrow) try {
    if (int status = nxhost::ufEnter("UF_DRF_init_assortpart_arrow")) return status;
    if (arrow == nullptr) return UF_err_bad_parameter_number_1;
    *arrow = UF_DRF_assortpart_arrow_t{};
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRF_init_assortpart_arrow");
}

int UF_DRF_init_assortpart_line(UF_DRF_assortpart_line_t* line) try {
    if (int status = nxhost::ufEnter("UF_DRF_init_assortpart_line")) return status;
    if (line == nullptr) return UF_err_bad_parameter_number_1;
    *line = UF_DRF_assortpart_line_t{};
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRF_init_assortpart_line");
}

int UF_DRF_init_assortpart_text(UF_DRF_assortpart_text_t* text) try {
    if (int status = nxhost::ufEnter("UF_DRF_init_assortpart_text")) return status;
    if (text == nullptr) return UF_err_bad_parameter_number_1;
    *text = UF_DRF_assortpart_text_t{};
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRF_init_assortpart_text");
}

int UF_DRF_create_assortpart_dim(const UF_DRF_assortpart_arc_t* arc, const UF_DRF_assortpart_arrow_t* arrow,
                                 const UF_DRF_assortpart_line_t* line, const UF_DRF_assortpart_text_t* text, tag_t* object) try {
    if (int status = nxhost::ufEnter("UF_DRF_create_assortpart_dim")) return status;
    // The object pointer is checked and cleared first, so every later refusal leaves NULL_TAG.
    if (object == nullptr) return UF_err_bad_parameter_number_5;
    *object = NULL_TAG;
    // Only arrowheads can be created: arcs, lines and texts must each have a count of zero.
    if (arc == nullptr || arc->num_arcs != 0) return UF_err_bad_parameter_number_1;
    // Between 1 and UF_DRF_MAX_ASSORTPART_ARROWS arrowheads are accepted.
    if (arrow == nullptr || arrow->num_arrows < 1 || arrow->num_arrows > UF_DRF_MAX_ASSORTPART_ARROWS)
        return UF_err_bad_parameter_number_2;
    if (line == nullptr || line->num_lines != 0) return UF_err_bad_parameter_number_3;
    if (text == nullptr || text->num_text != 0) return UF_err_bad_parameter_number_4;
    NXOpen::Part* work = nxhost::state().work;
    if (work == nullptr) return UF_DRF_err_no_work_part;
    nxhost::DrawingsSection& drawings = nxhost::drawingsOf(*work);
    // Arrowheads go onto the current sheet, so one must be open.
    if (drawings.current() == nullptr) return UF_DRF_err_no_current_drawing;

    // Each arrowhead takes the part's arrowhead preferences as they are now.
    const nxhost::DraftingPreferences& preferences = drawings.preferences();
    std::vector<nxhost::SheetArrow> arrows;
    for (int i = 0; i < arrow->num_arrows; ++i) {
        const UF_DRF_assortpart_arrow_info_t& given = arrow->arrows[i];
        // Only filled arrows with finite position and angle are accepted. Arrows are collected
        // locally, so one bad arrow refuses the whole call and adds nothing to the sheet.
        if (given.arrow_type != UF_DRF_ASSORTPART_FILLED_ARROW || !std::isfinite(given.arrow_x) || !std::isfinite(given.arrow_y) ||
            !std::isfinite(given.arrow_angle))
            return UF_err_bad_parameter_number_2;
        nxhost::SheetArrow made;
        made.x = given.arrow_x;
        made.y = given.arrow_y;
        made.angle = given.arrow_angle;
        // Length and included angle are copied at creation, so later preference changes do not
        // alter existing arrowheads.
        made.length = preferences.reals[UF_DRF_PREF_ARROWHEAD_LENGTH];
        made.includedAngle = preferences.reals[UF_DRF_PREF_ARROWHEAD_ANGLE];
        // Only a preference value of exactly 1 turns filling or outlining on; any other value
        // turns it off.
        made.filled = preferences.integers[UF_DRF_PREF_ARROWHEAD_FILLED] == 1;
        made.outlined = preferences.integers[UF_DRF_PREF_ARROWHEAD_OUTLINED] == 1;
        arrows.push_back(made);
    }
    *object = drawings.current()->addMark(std::make_unique<nxhost::SheetMark>(nxhost::kNewDimensionColor, std::move(arrows))).Tag();
    drawings.noteChange();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRF_create_assortpart_dim");
}
}
