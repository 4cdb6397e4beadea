// A dimension's drafting preferences as the procedural interface reads and writes them whole: 100
// integer entries, 70 real entries and the radius and diameter symbol texts. The wizard's dialogs
// change the entries they own and write the rest back as read.
#pragma once

#include "uf/uf_defs.h"
#include "uf/uf_drf.h"

namespace zentrik {

// Entries the wizard writes, by what the host's drafting preferences give them.
namespace drf {
constexpr int kToleranceDecimals = 4;    // mpi: decimal places of the tolerance
constexpr int kToleranceType = 6;        // mpi: tolerance type + 1
constexpr int kRadiusSymbolKind = 17;    // mpi: which radius symbol shows
constexpr int kDiameterSymbolKind = 18;  // mpi: which diameter symbol shows
constexpr int kSymbolFromText = 3;       // mpi[17], mpi[18]: the symbol text of the preferences
constexpr int kUpperTolerance = 24;      // mpr: upper deviation
constexpr int kLowerTolerance = 25;      // mpr: lower deviation, with its sign
constexpr int kDimensionTextSize = 32;   // mpr: character size of the value
constexpr int kToleranceTextSize = 36;   // mpr: character size of the tolerance
constexpr int kSymbolSize = 40;          // mpr: character size of the symbol
constexpr int kSymbolAspect = 41;        // mpr: aspect ratio of the symbol's characters
constexpr int kSymbolSpace = 42;         // mpr: space between the symbol's characters
constexpr int kSymbolDistance = 48;      // mpr: distance from the symbol to the value
}  // namespace drf

struct DimensionPreferences {
    int mpi[UF_DRF_OBJECT_INTEGER_PREFERENCES] = {};
    double mpr[UF_DRF_OBJECT_REAL_PREFERENCES] = {};
    char radiusText[UF_DRF_SYMBOL_TEXT_BUFSIZE] = {};
    char diameterText[UF_DRF_SYMBOL_TEXT_BUFSIZE] = {};

    // The UF return code; on failure the arrays are not the dimension's and must not be written.
    int read(tag_t dimension);
    int write(tag_t dimension) const;
};

}  // namespace zentrik
