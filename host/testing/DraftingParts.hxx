// Test parts with drawing dimensions, and the sample drawing part: examples/drafting/dimensions.prt
// holds it, make_drafting_sample writes that file again.
#pragma once

#include <string>
#include <vector>

#include "NXOpen/Part.hxx"
#include "nxhost/Drafting.hxx"

namespace nxhost::testing {

// Writes a part file (units 1 metric, 2 inch) holding these dimensions and nothing else; the
// session's work and display parts stay as they were.
void writeDimensionPart(const std::string& path, const std::vector<DimensionSpec>& dimensions, int units = 1);

// Opens a part file and makes it the work and display part.
NXOpen::Part& openWorkPart(const std::string& path);

// Writes a part file at path whose drafting section is the JSON text section and expects opening
// it to be refused with a message that holds reason.
void expectDraftingSectionRefused(const std::string& path, const std::string& section, const std::string& reason);

// The sample drawing: diameter 30 (a size on a range bound of the fit tables), horizontal 80,
// radius 12, hole 25 whose text after is "MAX", cylindrical 600 (a size over 500).
void writeDraftingSamplePart(const std::string& path);
// The committed sample of the source tree.
std::string draftingSamplePath();

}  // namespace nxhost::testing
