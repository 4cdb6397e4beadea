// Everything a dimension holds besides its tag and name (a PMI dimension, which no drawing shows, has
// no subtype and no size).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "drafting/DraftingPreferences.hxx"

namespace nxhost {

// The colour the host gives new dimensions (a palette index).
constexpr int kNewDimensionColor = 186;

struct DimensionRecord {
    int subtype = 0;      // the kind (uf/uf_object_types.h)
    double size = 0.0;    // ComputedSize: part units, degrees for an angle
    std::array<double, 3> origin{};
    DraftingPreferences preferences = DraftingPreferences::initial();  // tolerance type in mpi[6]
    std::string fitDeviation = "H";  // limit-and-fit fields
    int fitGrade = 7;
    int fitStyle = 0;
    std::vector<std::string> before;  // appended text
    std::vector<std::string> after;
    std::vector<std::string> above;
    std::vector<std::string> below;
    double appendedTextSpaceFactor = 1.0;
    std::vector<std::string> mainText;  // the value's text and the dual (second unit) text, as shown
    std::vector<std::string> dualText;
};

}  // namespace nxhost
