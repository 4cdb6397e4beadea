// One drawing dimension as `nxhost info` prints it: kind, size, tolerance, appended text and the
// preference entries that differ from a new dimension's.
#pragma once

#include <cstddef>
#include <ostream>

#include "NXOpen/Annotations/Dimension.hxx"

namespace nxhost {

void describeDimension(std::ostream& out, const NXOpen::Annotations::Dimension& dimension, std::size_t index);

}  // namespace nxhost
