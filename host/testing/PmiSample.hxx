// The sample PMI: a part with sixteen PMI of many kinds (notes, a label, dimensions with each kind
// of tolerance, frames, datums, a weld, symbols, a region) in four model views and one in none.
// examples/pmi/pmi_sample.prt holds it; make_pmi_sample writes that file again.
#pragma once

#include <string>
#include <vector>

#include "nxhost/Pmi.hxx"

namespace NXOpen {
class BasePart;
}

namespace nxhost::testing {

// The sample's PMI, in order.
const std::vector<PmiSpec>& samplePmi();
// Gives the part the sample PMI after any it has.
void addSamplePmi(NXOpen::BasePart& part);
// Writes a metric part file holding only the sample PMI; the session's parts are as before.
void writePmiSamplePart(const std::string& path);
// The committed sample of the source tree.
std::string pmiSamplePath();

}  // namespace nxhost::testing
