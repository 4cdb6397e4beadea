// One drawing dimension as `nxhost info` prints it: kind, size, tolerance, appended text and the
// preference entries that differ from a new dimension's.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "NXOpen/Annotations/Dimension.hxx"

namespace nxhost {

// `sheet` names the drawing sheet the dimension stands on; empty when it has none of its own.
void describeDimension(std::ostream& out, const NXOpen::Annotations::Dimension& dimension, std::size_t index,
                       const std::string& sheet);

}  // namespace nxhost
