// The work part's lettering preferences through the procedural interface.
#include <stdexcept>

#include "NXOpen/Part.hxx"
#include "core/HostState.hxx"
#include "core/UfCall.hxx"
#include "drafting/DraftingSection.hxx"
#include "uf/uf_drf.h"

namespace {
nxhost::DraftingSection* workDrafting() {
    NXOpen::Part* work = nxhost::state().work;
    return work ? &work->Contents().section<nxhost::DraftingSection>() : nullptr;
}
}  // namespace

extern "C" {

int UF_DRF_ask_lettering_preferences(UF_DRF_lettering_preferences_t* lettering_preferences) try {
    if (int status = nxhost::ufEnter("UF_DRF_ask_lettering_preferences")) return status;
    if (lettering_preferences == nullptr) return UF_err_bad_parameter_number_1;
    nxhost::DraftingSection* drafting = workDrafting();
    if (drafting == nullptr) return UF_DRF_err_no_work_part;
    const nxhost::LetteringPreferences& lettering = drafting->lettering();
    lettering_preferences->dimension_font = lettering.dimensionFont;
    lettering_preferences->appended_font = lettering.appendedFont;
    lettering_preferences->tolerance_font = lettering.toleranceFont;
    lettering_preferences->general_font = lettering.generalFont;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRF_ask_lettering_preferences");
}

int UF_DRF_set_lettering_preferences(const UF_DRF_lettering_preferences_t* lettering_preferences) try {
    if (int status = nxhost::ufEnter("UF_DRF_set_lettering_preferences")) return status;
    if (lettering_preferences == nullptr) return UF_err_bad_parameter_number_1;
    nxhost::DraftingSection* drafting = workDrafting();
    if (drafting == nullptr) return UF_DRF_err_no_work_part;
    nxhost::LetteringPreferences lettering;
    lettering.dimensionFont = lettering_preferences->dimension_font;
    lettering.appendedFont = lettering_preferences->appended_font;
    lettering.toleranceFont = lettering_preferences->tolerance_font;
    lettering.generalFont = lettering_preferences->general_font;
    try {
        drafting->setLettering(lettering);
    } catch (const std::runtime_error&) {
        return UF_DRF_err_invalid_preference;
    }
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRF_set_lettering_preferences");
}
}
