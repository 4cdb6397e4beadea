// The PMI the benchmarks fill a part with: notes, dimensions, frames and datums in turn, each shown
// in a view of its own, so that every column of the PMI table has work to do.
#pragma once

#include <vector>

#include "nxhost/Pmi.hxx"

namespace zentrik::bench {

std::vector<nxhost::PmiSpec> pmiKindsInTurn();

}  // namespace zentrik::bench
