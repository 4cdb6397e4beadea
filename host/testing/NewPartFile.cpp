/*
 * Writes one part file: creates it as the new display part, lets fill add objects, saves and
 * closes it, then restores the earlier display and work parts.
 */
#include "NewPartFile.hxx"

#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"

namespace nxhost::testing {

void writeNewPart(const std::string& path, int units, const std::function<void(NXOpen::Part&)>& fill) {
    NXOpen::PartCollection* parts = NXOpen::Session::GetSession()->Parts();
    NXOpen::BasePart* previousDisplay = parts->Display();
    NXOpen::Part* previousWork = parts->Work();
    NXOpen::Part* part =
        parts->NewDisplay(path, units == 2 ? NXOpen::BasePart::UnitsInches : NXOpen::BasePart::UnitsMillimeters);
    try {
        fill(*part);
        part->Save();
    } catch (...) {
        parts->Close(part);
        throw;
    }
    parts->Close(part);
    // The earlier display part was held as a BasePart; the cast passes null when it was not a
    // Part.
    parts->SetDisplay(dynamic_cast<NXOpen::Part*>(previousDisplay));
    parts->SetWork(previousWork);
}

}  // namespace nxhost::testing
