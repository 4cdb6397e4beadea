#include "nxhost/HostSession.hxx"

#include <sstream>

#include "NXOpen/Session.hxx"
#include "core/HostState.hxx"
#include "parts/PartContents.hxx"

namespace nxhost {

void resetSession() { replaceState(); }

void setApplicationModule(int module) { state().applicationModule = module; }
int applicationModule() { return state().applicationModule; }

void createEmptyPartFile(const std::string& path, int units) {
    NXOpen::PartCollection* parts = NXOpen::Session::GetSession()->Parts();
    NXOpen::Part* previousDisplay = parts->Display();
    NXOpen::Part* previousWork = parts->Work();
    NXOpen::Part* part = parts->NewDisplay(
        path, units == 2 ? NXOpen::BasePart::UnitsInches : NXOpen::BasePart::UnitsMillimeters);
    try {
        part->Save();
    } catch (...) {
        parts->Close(part);
        throw;
    }
    parts->Close(part);
    state().display = previousDisplay;
    state().work = previousWork;
}

std::string describePart(const NXOpen::Part& part) {
    std::ostringstream out;
    out << "part " << part.FullPath().str() << "\n";
    out << "  units: " << (part.PartUnits() == NXOpen::BasePart::UnitsInches ? "inches" : "millimeters") << "\n";
    part.Contents().describe(out);
    return out.str();
}

}  // namespace nxhost
