#include "nxhost/HostSession.hxx"

#include <sstream>

#include "NXOpen/NXException.hxx"
#include "NXOpen/Session.hxx"
#include "core/FileNames.hxx"
#include "core/HostState.hxx"
#include "geometry/model/ModelSection.hxx"
#include "parts/PartContents.hxx"
#include "uf/uf_part.h"

namespace nxhost {

void resetSession() { replaceState(); }

void setApplicationModule(int module) { state().applicationModule = module; }
int applicationModule() { return state().applicationModule; }

void createEmptyPartFile(const std::string& path, int units, bool replace) {
    const std::string leaf = path.substr(path.find_last_of('/') + 1);
    if (isReservedDeviceName(leaf))
        throw NXOpen::NXException(UF_PART_err_bad_file,
                                  "Cannot create part " + path + ": the platform keeps the name " + leaf + " for a device");
    if (!replace && nameTaken(path, false))
        throw NXOpen::NXException(UF_PART_err_bad_file, "Cannot create part " + path + ": a file of that name exists already");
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

std::vector<std::pair<std::string, std::string>> describeSections(NXOpen::Part& part) {
    // Every part has a model (its tolerance, WCS and work view), even one whose file left it out.
    part.Contents().section(ModelSection::kSectionName);
    return part.Contents().describeEach(ModelSection::kSectionName);
}

std::vector<std::string> checkPart(const NXOpen::BasePart& part) { return part.Contents().check(); }

}  // namespace nxhost
