// Drafting calls of the procedural interface.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "NXOpen/Annotations/Dimension.hxx"
#include "core/HostAllocations.hxx"
#include "core/HostState.hxx"
#include "core/Tags.hxx"
#include "core/UfCall.hxx"
#include "drafting/DimensionRecord.hxx"
#include "uf/uf.h"
#include "uf/uf_drf.h"

namespace {
using NXOpen::Annotations::Dimension;

// The drafting object of a tag, or the error code the call returns.
int drafting(tag_t tag, Dimension*& object) {
    if (nxhost::findTag(tag) == nullptr) return UF_err_bad_tag;
    object = nxhost::findTagAs<Dimension>(tag);
    return object == nullptr ? UF_DRF_err_not_drafting_object : 0;
}

// Copies a symbol text into its 27-byte buffer; the host never holds a longer one.
void copySymbol(const std::string& text, char* buffer) {
    std::memcpy(buffer, text.c_str(), text.size() + 1);
}

// Reads a caller's symbol text without running past its buffer: a text with no terminating zero
// within the buffer, or one that fills it, is too long.
bool readSymbol(const char* buffer, std::string& text) {
    const void* end = std::memchr(buffer, '\0', UF_DRF_SYMBOL_TEXT_BUFSIZE);
    if (end == nullptr) return false;
    text.assign(buffer, static_cast<const char*>(end));
    return true;
}
}  // namespace

extern "C" {

int UF_DRF_ask_object_preferences(tag_t drf_object, int mpi_array[UF_DRF_OBJECT_INTEGER_PREFERENCES],
                                  double mpr_array[UF_DRF_OBJECT_REAL_PREFERENCES],
                                  char radius_value[UF_DRF_SYMBOL_TEXT_BUFSIZE],
                                  char diameter_value[UF_DRF_SYMBOL_TEXT_BUFSIZE]) try {
    if (int status = nxhost::ufEnter("UF_DRF_ask_object_preferences")) return status;
    if (!mpi_array) return UF_err_bad_parameter_number_2;
    if (!mpr_array) return UF_err_bad_parameter_number_3;
    if (!radius_value) return UF_err_bad_parameter_number_4;
    if (!diameter_value) return UF_err_bad_parameter_number_5;
    Dimension* dimension = nullptr;
    if (int status = drafting(drf_object, dimension)) return status;
    const nxhost::DraftingPreferences& preferences = dimension->Record().preferences;
    std::copy(preferences.integers.begin(), preferences.integers.end(), mpi_array);
    std::copy(preferences.reals.begin(), preferences.reals.end(), mpr_array);
    copySymbol(preferences.radiusSymbol, radius_value);
    copySymbol(preferences.diameterSymbol, diameter_value);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRF_ask_object_preferences");
}

int UF_DRF_set_object_preferences(tag_t drf_object, const int mpi_array[UF_DRF_OBJECT_INTEGER_PREFERENCES],
                                  const double mpr_array[UF_DRF_OBJECT_REAL_PREFERENCES],
                                  const char radius_value[UF_DRF_SYMBOL_TEXT_BUFSIZE],
                                  const char diameter_value[UF_DRF_SYMBOL_TEXT_BUFSIZE]) try {
    if (int status = nxhost::ufEnter("UF_DRF_set_object_preferences")) return status;
    if (!mpi_array) return UF_err_bad_parameter_number_2;
    if (!mpr_array) return UF_err_bad_parameter_number_3;
    if (!radius_value) return UF_err_bad_parameter_number_4;
    if (!diameter_value) return UF_err_bad_parameter_number_5;
    Dimension* dimension = nullptr;
    if (int status = drafting(drf_object, dimension)) return status;
    nxhost::DraftingPreferences preferences;
    std::copy(mpi_array, mpi_array + UF_DRF_OBJECT_INTEGER_PREFERENCES, preferences.integers.begin());
    std::copy(mpr_array, mpr_array + UF_DRF_OBJECT_REAL_PREFERENCES, preferences.reals.begin());
    if (!readSymbol(radius_value, preferences.radiusSymbol) || !readSymbol(diameter_value, preferences.diameterSymbol))
        return UF_DRF_err_text_too_long;
    try {
        nxhost::checkPreferences(preferences);
    } catch (const nxhost::PreferenceRefused& refused) {
        return refused.textTooLong() ? UF_DRF_err_text_too_long : UF_DRF_err_invalid_preference;
    }
    dimension->Record().preferences = preferences;
    dimension->Changed();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRF_set_object_preferences");
}

int UF_DRF_set_dim_appended_text_space_factor(tag_t dimension_tag, double space_factor) try {
    if (int status = nxhost::ufEnter("UF_DRF_set_dim_appended_text_space_factor")) return status;
    Dimension* dimension = nullptr;
    if (int status = drafting(dimension_tag, dimension)) return status;
    if (!std::isfinite(space_factor) || space_factor <= 0) return UF_DRF_err_invalid_value;
    dimension->Record().appendedTextSpaceFactor = space_factor;
    dimension->Changed();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRF_set_dim_appended_text_space_factor");
}

int UF_DRF_ask_appended_text(tag_t dimension_tag, int* num_text, UF_DRF_appended_text_p_t* appended_text) try {
    if (int status = nxhost::ufEnter("UF_DRF_ask_appended_text")) return status;
    if (num_text == nullptr) return UF_err_bad_parameter_number_2;
    if (appended_text == nullptr) return UF_err_bad_parameter_number_3;
    *num_text = 0;
    *appended_text = nullptr;
    Dimension* dimension = nullptr;
    if (int status = drafting(dimension_tag, dimension)) return status;
    nxhost::HostAllocations& memory = nxhost::state().allocations;
    std::vector<UF_DRF_appended_text_t> entries;
    const std::pair<int, const std::vector<std::string>*> places[] = {
        {UF_DRF_APPENDED_TEXT_BEFORE, &dimension->Record().before}, {UF_DRF_APPENDED_TEXT_AFTER, &dimension->Record().after}};
    for (const auto& [location, lines] : places)
        if (!lines->empty()) entries.push_back({location, static_cast<int>(lines->size()), memory.textList(*lines)});
    *num_text = static_cast<int>(entries.size());
    *appended_text = memory.records(entries);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRF_ask_appended_text");
}

int UF_DRF_set_appended_text(tag_t dimension_tag, int num_text, const UF_DRF_appended_text_t* appended_text) try {
    if (int status = nxhost::ufEnter("UF_DRF_set_appended_text")) return status;
    if (num_text < 0) return UF_err_bad_parameter_number_2;
    if (num_text > 0 && appended_text == nullptr) return UF_err_bad_parameter_number_3;
    Dimension* dimension = nullptr;
    if (int status = drafting(dimension_tag, dimension)) return status;
    std::vector<std::string> before;
    std::vector<std::string> after;
    bool given[3] = {false, false, false};
    for (int i = 0; i < num_text; ++i) {
        const UF_DRF_appended_text_t& entry = appended_text[i];
        if (entry.location != UF_DRF_APPENDED_TEXT_BEFORE && entry.location != UF_DRF_APPENDED_TEXT_AFTER)
            return UF_err_bad_parameter_number_3;
        if (given[entry.location] || entry.num_lines < 0 || (entry.num_lines > 0 && entry.text == nullptr))
            return UF_err_bad_parameter_number_3;
        given[entry.location] = true;
        std::vector<std::string>& lines = entry.location == UF_DRF_APPENDED_TEXT_BEFORE ? before : after;
        for (int line = 0; line < entry.num_lines; ++line) {
            if (entry.text[line] == nullptr) return UF_err_bad_parameter_number_3;
            lines.emplace_back(entry.text[line]);
        }
    }
    dimension->Record().before = std::move(before);
    dimension->Record().after = std::move(after);
    dimension->Changed();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRF_set_appended_text");
}

int UF_DRF_ask_origin(tag_t drf_object, double origin[3]) try {
    if (int status = nxhost::ufEnter("UF_DRF_ask_origin")) return status;
    if (origin == nullptr) return UF_err_bad_parameter_number_2;
    Dimension* dimension = nullptr;
    if (int status = drafting(drf_object, dimension)) return status;
    std::copy(dimension->Record().origin.begin(), dimension->Record().origin.end(), origin);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRF_ask_origin");
}

int UF_DRF_set_origin(tag_t drf_object, const double origin[3]) try {
    if (int status = nxhost::ufEnter("UF_DRF_set_origin")) return status;
    if (origin == nullptr) return UF_err_bad_parameter_number_2;
    Dimension* dimension = nullptr;
    if (int status = drafting(drf_object, dimension)) return status;
    if (!std::isfinite(origin[0]) || !std::isfinite(origin[1]) || !std::isfinite(origin[2])) return UF_DRF_err_invalid_value;
    std::copy(origin, origin + 3, dimension->Record().origin.begin());
    dimension->Changed();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_DRF_set_origin");
}
}
