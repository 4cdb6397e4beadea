/*
 * Reads and writes all of a dimension's preference arrays in one UF call each, returning that
 * call's code unchanged.
 */
#include "drafting/dialogs/DimensionPreferences.hpp"

namespace zentrik {

int DimensionPreferences::read(tag_t dimension) {
    return UF_DRF_ask_object_preferences(dimension, mpi, mpr, radiusText, diameterText);
}

int DimensionPreferences::write(tag_t dimension) const {
    return UF_DRF_set_object_preferences(dimension, mpi, mpr, radiusText, diameterText);
}

}  // namespace zentrik
