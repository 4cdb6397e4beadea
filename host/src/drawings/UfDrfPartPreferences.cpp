// The work part's current drafting preferences through the procedural interface.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/HostState.hxx"
#include "core/UfCall.hxx"
#include "drawings/DrawingsSection.hxx"
#include "uf/uf.h"
#include "uf/uf_drf.h"

extern "C" {

int UF_DRF_ask_preferences(int mpi_array[UF_DRF_OBJECT_INTEGER_PREFERENCES], double mpr_array[UF_DRF_OBJECT_REAL_PREFERENCES],
                           char radius_value[UF_DRF_SYMBOL_TEXT_BUFSIZE], char diameter_value[UF_DRF_SYMBOL_TEXT_BUFSIZE]) try {
    if (int status = nxhost::ufEnter("UF_DRF_ask_preferences")) return status;
    // Parameters are checked in order, so the first null pointer decides the error number.
    if (!mpi_array) return UF_err_bad_parameter_number_1;
    if (!mpr_array) return UF_err_bad_parameter_number_2;
    if (!radius_value) return UF_err_bad_parameter_number_3;
    if (!diameter_value) return UF_err_bad_parameter_number_4;
    NXOpen::Part* work = nxhost::state().work;
    if (work == nullptr) return UF_DRF_err_no_work_part;
    const nxhost::DraftingPreferences& preferences = nxhost::drawingsOf(*work).preferences();
    // Every stored value is copied out; the caller's arrays must hold
    // UF_DRF_OBJECT_INTEGER_PREFERENCES integers and UF_DRF_OBJECT_REAL_PREFERENCES reals.
    std::copy(preferences.integers.begin(), preferences.integers.end(), mpi_array);
    std::copy(preferences.reals.begin(), preferences.reals.end(), mpr_array);
    // The host holds no symbol text longer than its buffer (setPreferences checks it).
    std::memcpy(radius_value, preferences.radiusSymbol.c_str(), preferences.radiusSymbol.size() + 1);
    std::memcpy(diameter_value, preferences.diameterSymbol.c_str(), preferences.diameterSymbol.size() + 1);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRF_ask_preferences");
}

int UF_DRF_set_preferences(const int mpi_array[UF_DRF_OBJECT_INTEGER_PREFERENCES],
                           const double mpr_array[UF_DRF_OBJECT_REAL_PREFERENCES],
                           const char radius_value[UF_DRF_SYMBOL_TEXT_BUFSIZE],
                           const char diameter_value[UF_DRF_SYMBOL_TEXT_BUFSIZE]) try {
    if (int status = nxhost::ufEnter("UF_DRF_set_preferences")) return status;
    if (!mpi_array) return UF_err_bad_parameter_number_1;
    if (!mpr_array) return UF_err_bad_parameter_number_2;
    if (!radius_value) return UF_err_bad_parameter_number_3;
    if (!diameter_value) return UF_err_bad_parameter_number_4;
    NXOpen::Part* work = nxhost::state().work;
    if (work == nullptr) return UF_DRF_err_no_work_part;
    // A fresh record is filled from the caller's values alone and handed to setPreferences as a
    // whole.
    nxhost::DraftingPreferences preferences;
    std::copy(mpi_array, mpi_array + UF_DRF_OBJECT_INTEGER_PREFERENCES, preferences.integers.begin());
    std::copy(mpr_array, mpr_array + UF_DRF_OBJECT_REAL_PREFERENCES, preferences.reals.begin());
    // A text that does not end within its buffer is too long; nothing past the buffer is read.
    const void* radiusEnd = std::memchr(radius_value, '\0', UF_DRF_SYMBOL_TEXT_BUFSIZE);
    const void* diameterEnd = std::memchr(diameter_value, '\0', UF_DRF_SYMBOL_TEXT_BUFSIZE);
    if (radiusEnd == nullptr || diameterEnd == nullptr) return UF_DRF_err_text_too_long;
    // The stored text stops before the NUL, so it excludes the terminator.
    preferences.radiusSymbol.assign(radius_value, static_cast<const char*>(radiusEnd));
    preferences.diameterSymbol.assign(diameter_value, static_cast<const char*>(diameterEnd));
    try {
        nxhost::drawingsOf(*work).setPreferences(preferences);
    } catch (const nxhost::PreferenceRefused& refused) {
        // A refused text is reported as too long; any other refusal is reported as an invalid
        // preference.
        return refused.textTooLong() ? UF_DRF_err_text_too_long : UF_DRF_err_invalid_preference;
    }
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRF_set_preferences");
}
}
