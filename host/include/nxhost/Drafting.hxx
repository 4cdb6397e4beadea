// Making drawing dimensions for tests, samples and the runner, and reading what the object
// interface does not show.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "uf/uf_object_types.h"

namespace NXOpen {
class BasePart;
namespace Annotations {
class Dimension;
}
}  // namespace NXOpen

namespace nxhost {

struct DimensionSpec {
    DimensionSpec(int subtype_ = UF_dim_horizontal_subtype, double size_ = 10.0, std::array<double, 3> origin_ = {},
                  std::string name_ = {})
        : subtype(subtype_), size(size_), origin(origin_), name(std::move(name_)) {}

    int subtype;                    // the kind (uf/uf_object_types.h)
    double size;                    // part units; degrees for an angular dimension
    std::array<double, 3> origin;   // where its text stands on the drawing
    std::string name;
};

// Adds a dimension with a new dimension's tolerance and preferences to the part; throws
// NXOpen::NXException for a kind this host does not make or a size that is not positive.
NXOpen::Annotations::Dimension& createDimension(NXOpen::BasePart& part, const DimensionSpec& spec);

// The space between the dimension and its appended text, as a factor of the text size.
double appendedTextSpaceFactor(const NXOpen::Annotations::Dimension& dimension);

// The dimension as a user reads it on the drawing: the text before, the radius or diameter symbol,
// the value, the tolerance and the text after, for example "2X Ø30 +0.05/0".
std::string dimensionReading(const NXOpen::Annotations::Dimension& dimension);

}  // namespace nxhost
